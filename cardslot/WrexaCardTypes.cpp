/*
 * Maps card type codes to fixed display names through one switch.
 */
#include "cardslot/WrexaCardTypes.h"

namespace Tervane::Wrexa {

// The result points to a string literal, so it stays valid for the whole run and must not be
// freed.
const char *cardTypeName(int cardType)
{
    using namespace WrexaCardTypes;
    switch (cardType) {
    case None:
        return "None";
    case MadiB:
        return "Madi-B";
    case Adc:
        return "ADC";
    case Dac:
        return "DAC";
    case Aes:
        return "Aes";
    case MadiC:
        return "Madi-C";
    case Waves:
        return "Waves";
    case Aviom:
        return "Aviom";
    case Dante:
        return "Dante";
    case Optocore:
        return "Optocore";
    case Pellion:
        return "Pellion";
    case Mic:
        return "Mic";
    case Dante6496:
        return "Dante 64@96";
    case Tarnak:
        return "Tarnak";
    case Amm:
        return "AMM";
    case Me:
        return "ME";
    case Klang:
        return "KLANG";
    case Avb:
        return "AVB";
    // Codes in a gap end here: 35, for example, lies between Me and Klang and has no constant.
    default:
        return "Unknown";
    }
}

} // namespace Tervane::Wrexa
