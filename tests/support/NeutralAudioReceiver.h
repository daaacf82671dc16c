/*
 * Implements the whole audio receiver interface with fixed answers and setters that discard their
 * argument. It holds no state, so one instance can serve several users without one affecting
 * another. A subclass overrides just the calls its test cares about.
 */
#pragma once

#include "model/channels/IAudioReceiver.h"
#include "model/io/IReceiverSocket.h"

// A receiver with no sockets and nothing routed, for tests that record what a channel or block asks
// of its input; they override the calls they record.
class NeutralAudioReceiver : public OrvennaCore::IAudioReceiver
{
public:
    // Empty weak pointers lock to null, so code under test takes its path for an absent socket.
    std::weak_ptr<OrvennaCore::IReceiverSocket> leftSocket() const override { return {}; }
    std::weak_ptr<OrvennaCore::IReceiverSocket> rightSocket() const override { return {}; }
    std::weak_ptr<OrvennaCore::IReceiverSocket> centreSocket() const override { return {}; }
    std::shared_ptr<OrvennaCore::IReceiverSocket> firstSocket() const override { return {}; }
    // Discarded like the values of the other setters: a getter here won't show what was set, so a
    // subclass that needs it has to store it.
    void setEnabled(bool) override {}
    void setStereoMode(Orvenna::Core::ChannelMode) override {}
    bool isRouted() const override { return false; }
    bool hasPhantomProperty() const override { return false; }
    bool hasPadProperty() const override { return false; }
    bool hasGainProperty() const override { return false; }
    bool hasFrequencyProperty() const override { return false; }
    bool phantomEnabled() const override { return false; }
    void setPhantomEnabled(bool) override {}
    float gain() const override { return 0.0f; }
    void setGain(float) override {}
    bool padEnabled() const override { return false; }
    void setPadEnabled(bool) override {}
    int frequency() const override { return 20; }
    void setFrequency(int) override {}
    void copyFrom(const Orvenna::Core::ICopyableAudioReceiver *,
                  const Orvenna::Core::CopyFlagGroup2 &) override
    {}
    // Null, so code that copies from this receiver must check for a missing socket before reading
    // it.
    const Orvenna::Core::ICopyableReceiverSocket *copyableFirstSocket() const override { return nullptr; }
    const Orvenna::Core::ICopyableReceiverSocket *copyableSecondSocket() const override { return nullptr; }
    const Orvenna::Core::ICopyableReceiverSocket *copyableCentreSocket() const override { return nullptr; }
};
