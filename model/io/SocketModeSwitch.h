#pragma once

#include "model/ModelTypes.h"

namespace Orvenna::Core {

// The socket modes a channel mode gives to the sockets of a receiver or source.
enum SocketModeOfChannel : int
{
    MonoSocketMode = 0,
    LeftSocketMode = 1,
    RightSocketMode = 2,
    CentreSocketMode = 4,
};

inline bool channelModeUsesCentre(ChannelMode mode)
{
    return mode == LCR || mode == LRM;
}

// Sets the socket modes of a left, right and optional centre socket for the channel mode; retire takes
// a socket out of use (the right one in mono, the centre one below LCR).
template <typename Socket, typename Retire>
void switchSocketModes(Socket *left, Socket *right, Socket *centre, ChannelMode mode, Retire retire)
{
    if (mode == Mono) {
        if (left)
            left->setMode(MonoSocketMode);
        if (right)
            retire(*right);
    } else {
        if (left)
            left->setMode(LeftSocketMode);
        if (right) {
            right->setMode(RightSocketMode);
            right->setEnabled(true);
        }
    }
    if (!centre)
        return;
    if (channelModeUsesCentre(mode)) {
        centre->setMode(mode == LCR ? CentreSocketMode : MonoSocketMode);
        centre->setEnabled(true);
    } else {
        retire(*centre);
    }
}

} // namespace Orvenna::Core
