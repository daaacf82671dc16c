#pragma once

class QObject;

namespace OrvennaCore {
class IAudioReceiver;
}

namespace UserInterface {

class AudioReceiver;

class IAudioReceiverFactory
{
public:
    virtual ~IAudioReceiverFactory() = default;

    // An LcrReceiver when the core receiver has a centre socket.
    virtual AudioReceiver *create(OrvennaCore::IAudioReceiver *receiver, QObject *parent) = 0;
};

} // namespace UserInterface
