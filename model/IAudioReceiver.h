#pragma once

#include "ChannelCopyProperties.h"
#include "ICopyableAudioReceiver.h"
#include "ModelTypes.h"

#include <QObject>

#include <memory>

namespace OrvennaCore {

class IReceiverSocket;

// The audio input of a channel, block or effect over its receiver sockets.
class IAudioReceiver : public QObject, public Orvenna::Core::ICopyableAudioReceiver
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual std::weak_ptr<IReceiverSocket> leftSocket() const = 0;
    virtual std::weak_ptr<IReceiverSocket> rightSocket() const = 0;
    virtual std::weak_ptr<IReceiverSocket> centreSocket() const = 0;
    // Empty when there is none.
    virtual std::shared_ptr<IReceiverSocket> firstSocket() const = 0;

    // Mono uses the first socket alone, other modes two sockets, three-socket modes the centre too.
    virtual void setStereoMode(Orvenna::Core::ChannelMode mode) = 0;
    // Passed to every receiver socket.
    virtual void setEnabled(bool enabled) = 0;
    // Nothing when other is this receiver or no flag is set; else first to first, second to second.
    virtual void copyFrom(const Orvenna::Core::ICopyableAudioReceiver *other,
                          const Orvenna::Core::CopyFlagGroup2 &inputSocketFlags) = 0;
};

} // namespace OrvennaCore
