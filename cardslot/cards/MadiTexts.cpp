#include "cardslot/cards/MadiTexts.h"

#include <array>

namespace Tervane::Wrexa::MadiText {

namespace {
template <size_t N> std::string pick(const std::array<const char *, N> &texts, uint64_t index)
{
    return index < N ? texts[index] : "Unknown";
}
} // namespace

std::string transmitMode(int32_t mode)
{
    static const std::array<const char *, 8> texts{"Auto",        "QuennetControl",      "Madi48K",
                                                   "Madi96kSmux", "Madi96HighSpeed",     "Auto Smux",
                                                   "Passthrough", "Passthrough 96k Smux"};
    return mode < 0 ? "Unknown" : pick(texts, uint64_t(mode));
}

std::string port(uint32_t port)
{
    static const std::array<const char *, 2> texts{"Port A", "Port B"};
    return port < texts.size() ? texts[port] : "Unknown Port";
}

std::string deviceType(int32_t type)
{
    static const std::array<const char *, 4> texts{"NoDevice", "Rack", "Console", "Generic"};
    return type < 0 ? "Unknown" : pick(texts, uint64_t(type));
}

std::string rackType(uint32_t type)
{
    static const std::array<const char *, 7> texts{"None",        "HosvarRack",       "Gavrin-Rack",
                                                   "Lumbra-Rack", "Gavrin-MiNi Rack", "Gavrin-Nano Rack",
                                                   "Fiskel-Rack"};
    return pick(texts, type);
}

std::string rackCardType(uint32_t type)
{
    static const std::array<const char *, 13> texts{"None",  "AnalogOut", "AnalogIn", "AesOut", "AesIn",
                                                    "Tdif",  "Adat",      "Aes",      "Anet",   "EtherSound",
                                                    "Aes42", "HdSdi",     "Dante"};
    return pick(texts, type);
}

} // namespace Tervane::Wrexa::MadiText
