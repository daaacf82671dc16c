#pragma once

namespace OrvennaCore {

// The engine message type of an internal socket, by the place it serves.
inline int internalMessageType(int kind)
{
    switch (kind) {
    case 0:
    case 8:
        return 1;
    case 1:
    case 11:
        return 11;
    case 2:
    case 3:
    case 12:
        return 7;
    case 4:
        return 6;
    case 13:
        return 5;
    default:
        return 0;
    }
}

} // namespace OrvennaCore
