/*
 * Turns one mode number into the enabled state of three receiver sockets, and keeps the mode in an
 * atomic so that it can be read from another thread.
 */
#include "LCRReceiver.h"

#include "IReceiverSocket.h"

#include <algorithm>

namespace OrvennaCore {

LCRReceiver::LCRReceiver(std::shared_ptr<IReceiverSocket> left, std::shared_ptr<IReceiverSocket> right,
                         std::shared_ptr<IReceiverSocket> centre, QObject *parent)
    : AudioReceiver(std::move(left), std::move(right), std::move(centre), parent)
{}

void LCRReceiver::setMode(int mode)
{
    // Out-of-range requests are pulled in, not refused: 5 becomes 2 and -1 becomes 0.
    mode = std::clamp(mode, 0, 2);
    m_mode.store(mode);
    // Locked once up front, so that no socket can go away during the loop.
    const std::shared_ptr<IReceiverSocket> sockets[] = {leftSocket().lock(), rightSocket().lock(),
                                                        centreSocket().lock()};
    // Left is in use from mode 0, right from 1, centre from 2.
    const int inUseFrom[] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        const auto &socket = sockets[i];
        if (!socket)
            continue;
        // With mode 1, left (1 >= 0) and right (1 >= 1) are enabled, while centre (1 < 2) is not.
        if (mode >= inUseFrom[i]) {
            socket->setEnabled(true);
        } else {
            socket->clearRoute();
            socket->setEnabled(false);
        }
    }
}

int LCRReceiver::mode() const
{
    return m_mode.load();
}

} // namespace OrvennaCore
