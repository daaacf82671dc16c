#pragma once

#include <cstdint>
#include <string>

namespace Tervane::Wrexa::MadiText {

std::string transmitMode(int32_t mode);
std::string port(uint32_t port);
std::string deviceType(int32_t type);
std::string rackType(uint32_t type);
std::string rackCardType(uint32_t type);

} // namespace Tervane::Wrexa::MadiText
