#pragma once

namespace Orvenna::Core {

class ICopyableReceiverSocket;

// What an audio receiver offers to be copied from: its left, right and centre sockets.
class ICopyableAudioReceiver
{
public:
    virtual ~ICopyableAudioReceiver() = default;
    // Null when the receiver has no such socket.
    virtual const ICopyableReceiverSocket *copyableFirstSocket() const = 0;
    virtual const ICopyableReceiverSocket *copyableSecondSocket() const = 0;
    virtual const ICopyableReceiverSocket *copyableCentreSocket() const = 0;
};

} // namespace Orvenna::Core
