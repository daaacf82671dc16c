#include "cardslot/cards/WrexaSyncSource.h"

#include <algorithm>
#include <initializer_list>

namespace Tervane::Wrexa::WrexaSyncSource {

std::string text(uint8_t source)
{
    switch (source) {
    case SyncToHost:
        return "SyncToHost";
    case WordClock:
        return "WordClock";
    case FreeRun48K:
        return "FreeRun48K";
    default:
        return "Port " + std::to_string(source);
    }
}

bool isAllowed(uint32_t cardType, uint8_t source)
{
    auto among = [source](std::initializer_list<uint8_t> options) {
        return std::find(options.begin(), options.end(), source) != options.end();
    };
    switch (cardType) {
    case 20:
    case 24:
        return among({SyncToHost, WordClock, 0, 1});
    case 23:
        return among({SyncToHost, WordClock, 0, 1, 2, 3, 4, 5, 6, 7});
    case 25:
        return among({SyncToHost, 0});
    case 27:
    case 28:
    case 29:
    case 31:
    case 37:
        return among({SyncToHost, WordClock, 0});
    default:
        return among({SyncToHost, FreeRun48K, WordClock});
    }
}

} // namespace Tervane::Wrexa::WrexaSyncSource
