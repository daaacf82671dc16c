#pragma once

namespace OrvennaDatabase {

// The socket types of the sender sockets of ports: local analog, AES, signal generator,
// MADI, line and mic/line inputs.
inline bool isInputSocketType(int socketType)
{
    switch (socketType) {
    case 2:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return true;
    default:
        return false;
    }
}

} // namespace OrvennaDatabase
