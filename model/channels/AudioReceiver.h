/*
 * Declares the receiver that makes a set of sockets look like one audio input with gain, pad,
 * phantom power and frequency. It stores none of those values: the getters and setters go through
 * private helpers that find the routed senders on each call. What it does hold is the sockets,
 * fixed at construction, and the stereo mode.
 */
#pragma once

#include "model/channels/IAudioReceiver.h"

#include <atomic>
#include <vector>

namespace Orvenna::Core {
class ICopyableSenderSocketProperties;
}

namespace OrvennaCore {

class ISenderSocket;

// A channel's, block's or effect's audio input over a left and a right receiver socket, either
// may be absent.
class AudioReceiver : public IAudioReceiver
{
    Q_OBJECT
public:
    AudioReceiver(std::shared_ptr<IReceiverSocket> left, std::shared_ptr<IReceiverSocket> right,
                  QObject *parent = nullptr);

    std::weak_ptr<IReceiverSocket> leftSocket() const override;
    std::weak_ptr<IReceiverSocket> rightSocket() const override;
    std::weak_ptr<IReceiverSocket> centreSocket() const override;
    // A strong reference to the left socket, where leftSocket gives a weak one to the same object.
    std::shared_ptr<IReceiverSocket> firstSocket() const override;

    void setEnabled(bool enabled) override;
    void setStereoMode(Orvenna::Core::ChannelMode mode) override;

    bool isRouted() const override;
    bool hasPhantomProperty() const override;
    bool hasPadProperty() const override;
    bool hasGainProperty() const override;
    bool hasFrequencyProperty() const override;
    bool phantomEnabled() const override;
    void setPhantomEnabled(bool enabled) override;
    float gain() const override;
    void setGain(float gain) override;
    bool padEnabled() const override;
    void setPadEnabled(bool enabled) override;
    int frequency() const override;
    void setFrequency(int frequency) override;

    void copyFrom(const Orvenna::Core::ICopyableAudioReceiver *other,
                  const Orvenna::Core::CopyFlagGroup2 &inputSocketFlags) override;

    const Orvenna::Core::ICopyableReceiverSocket *copyableFirstSocket() const override;
    const Orvenna::Core::ICopyableReceiverSocket *copyableSecondSocket() const override;
    const Orvenna::Core::ICopyableReceiverSocket *copyableCentreSocket() const override;

    Orvenna::Core::ChannelMode stereoMode() const;

protected:
    // Lets a derived receiver supply a centre socket; the public constructor passes null for it.
    AudioReceiver(std::shared_ptr<IReceiverSocket> left, std::shared_ptr<IReceiverSocket> right,
                  std::shared_ptr<IReceiverSocket> centre, QObject *parent);

private:
    using Properties = Orvenna::Core::ICopyableSenderSocketProperties;

    // The live senders routed to the centre, left and right sockets, in that order.
    std::vector<std::shared_ptr<ISenderSocket>> routedSenders() const;
    // The first routed sender offering the property, else the first routed one, else none.
    std::shared_ptr<ISenderSocket> senderFor(bool (Properties::*offers)() const) const;
    // False both when nothing is routed and when no routed sender offers the property.
    bool anyOffers(bool (Properties::*offers)() const) const;
    // The bodies of this template and applyToRouted are in AudioReceiver.cpp, so they can be
    // instantiated there but not from code that merely includes this header.
    template <typename T>
    T routedValue(bool (Properties::*offers)() const, T (Properties::*value)() const, T neutral) const;
    template <typename T> void applyToRouted(void (ISenderSocket::*setter)(T), T value);
    void relaySignals(const std::shared_ptr<IReceiverSocket> &socket);

    // The sockets can't be replaced, so the signal relays made in the constructor need no renewal.
    const std::shared_ptr<IReceiverSocket> m_left;
    const std::shared_ptr<IReceiverSocket> m_right;
    const std::shared_ptr<IReceiverSocket> m_centre;
    // Holds the ChannelMode as an int. Being atomic, it can be read on one thread while another
    // sets it.
    std::atomic<int> m_stereoMode{Orvenna::Core::Mono};
};

} // namespace OrvennaCore
