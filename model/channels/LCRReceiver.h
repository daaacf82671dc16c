#pragma once

#include "model/channels/AudioReceiver.h"

namespace OrvennaCore {

// An audio receiver with a centre socket, asked first by every getter and setter.
class LCRReceiver : public AudioReceiver
{
    Q_OBJECT
public:
    LCRReceiver(std::shared_ptr<IReceiverSocket> left, std::shared_ptr<IReceiverSocket> right,
                std::shared_ptr<IReceiverSocket> centre, QObject *parent = nullptr);

    // The channel mode by number: 0 mono, 1 stereo, 2 LCR, 3 LRM.
    void setMode(int mode);
    int mode() const;
};

} // namespace OrvennaCore
