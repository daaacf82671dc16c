#pragma once

#include "AudioReceiver.h"

namespace OrvennaCore {

// An audio receiver with a centre socket.
class LCRReceiver : public AudioReceiver
{
    Q_OBJECT
public:
    LCRReceiver(std::shared_ptr<IReceiverSocket> left, std::shared_ptr<IReceiverSocket> right,
                std::shared_ptr<IReceiverSocket> centre, QObject *parent = nullptr);

    // 0 left only, 1 left and right, 2 all three; sockets not in use are unrouted and disabled.
    void setMode(int mode);
    int mode() const;

private:
    std::atomic<int> m_mode{2};
};

} // namespace OrvennaCore
