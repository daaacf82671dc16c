#pragma once

namespace Tervane::Wrexa {

// Card type codes of the card status byte.
namespace WrexaCardTypes {
constexpr int None = 0;
constexpr int MadiB = 20;
constexpr int Adc = 21;
constexpr int Dac = 22;
constexpr int Aes = 23;
constexpr int MadiC = 24;
constexpr int Waves = 25;
constexpr int Aviom = 26;
constexpr int Dante = 27;
constexpr int Optocore = 28;
constexpr int Pellion = 29;
constexpr int Mic = 30;
constexpr int Dante6496 = 31;
constexpr int Tarnak = 32;
constexpr int Amm = 33;
constexpr int Me = 34;
constexpr int Klang = 36;
constexpr int Avb = 37;

constexpr bool isMadi(int cardType)
{
    return cardType == MadiB || cardType == MadiC;
}
} // namespace WrexaCardTypes

// The short name of a card type code; "Unknown" for codes without a name.
const char *cardTypeName(int cardType);

} // namespace Tervane::Wrexa
