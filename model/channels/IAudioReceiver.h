#pragma once

#include "model/ModelTypes.h"
#include "model/copy/ChannelCopyProperties.h"
#include "model/copy/ICopyableAudioReceiver.h"

#include <QObject>

#include <memory>

namespace OrvennaCore {

class IReceiverSocket;

// The audio input of a channel, block or effect over its receiver sockets. It has no values of
// its own: the getters answer from the senders routed to its sockets, the setters pass on to them.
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

    // Both sockets; the centre socket too while the mode is LCR or LRM.
    virtual void setEnabled(bool enabled) = 0;
    // Mono unroutes and disables the right socket; modes below LCR do the same to the centre.
    virtual void setStereoMode(Orvenna::Core::ChannelMode mode) = 0;

    // The getters read the first routed sender (centre, left, right) offering the property, else the
    // first routed one, else the neutral value.
    virtual bool isRouted() const = 0;
    virtual bool hasPhantomProperty() const = 0;
    virtual bool hasPadProperty() const = 0;
    virtual bool hasGainProperty() const = 0;
    virtual bool hasFrequencyProperty() const = 0;
    virtual bool phantomEnabled() const = 0;
    // Each setter reaches every routed sender, the centre's first.
    virtual void setPhantomEnabled(bool enabled) = 0;
    // dB.
    virtual float gain() const = 0;
    virtual void setGain(float gain) = 0;
    virtual bool padEnabled() const = 0;
    virtual void setPadEnabled(bool enabled) = 0;
    // Hz.
    virtual int frequency() const = 0;
    virtual void setFrequency(int frequency) = 0;

    // Nothing when other is this receiver or no flag is set; else socket to matching socket.
    virtual void copyFrom(const Orvenna::Core::ICopyableAudioReceiver *other,
                          const Orvenna::Core::CopyFlagGroup2 &inputSocketFlags) = 0;

signals:
    void isRoutedChanged();
    void hasPropertyChanged();
    void gainChanged();
    void padEnabledChanged();
    void phantomEnabledChanged();
    void frequencyChanged();
};

} // namespace OrvennaCore
