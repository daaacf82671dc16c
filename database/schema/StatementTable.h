#pragma once

#include <string>

namespace Orvenna {
namespace Database {

// The table an INSERT, REPLACE, UPDATE or DELETE writes to, without quotes; empty for any
// other text.
std::string tableOfStatement(const std::string &sql);

} // namespace Database
} // namespace Orvenna
