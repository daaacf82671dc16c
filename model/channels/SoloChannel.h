#pragma once

#include "model/channels/AudioChannel.h"
#include "model/channels/ISoloBus.h"
#include "model/channels/ISoloChannel.h"

#include <QPointer>

#include <atomic>
#include <vector>

namespace OrvennaCore {

// The blocks of a solo channel; a solo channel has no Valvix block.
struct SoloChannelBlocks
{
    IInput *input = nullptr;
    IOutput *output = nullptr;
    IInsert *preInsert = nullptr;
    IInsert *postInsert = nullptr;
    IEqualiser *equaliser = nullptr;
    IMultiBandDynamics *multiBandDynamics = nullptr;
    IKeyedDynamics *keyedDynamics = nullptr;
    Orvenna::Core::IPanner *panner = nullptr;
};

// The strip of a solo bus. It counts the watched channels that are soloed, keeps the
// global solo state and, in single-solo mode, un-solos the others when one is soloed.
// Its fader drives the output trim, so the bus level follows the fader.
//
// A recall writes the settings from a pool thread, so they are atomic; the watched
// channels are fixed at construction, and one that is destroyed drops out.
class SoloChannel : public AudioChannel<ISoloChannel>, public ISoloBus
{
    Q_OBJECT
public:
    SoloChannel(IConsoleState *consoleState, ushort channelNumber, ushort addressNumber,
                const SoloChannelBlocks &blocks, IAudioReceiver *altSource, int soloBus,
                std::vector<IChannel *> soloables, IChannelLoadScope *loadScope, QObject *parent = nullptr);
    ~SoloChannel() override;

    // The channels this bus watches that still exist, in the order given.
    std::vector<IChannel *> watchedChannels() const;

    // ISoloChannel
    IAudioReceiver *altSource() const override;
    bool preFaderListenEnabled() const override;
    void setPreFaderListenEnabled(bool enabled) override;
    int soloBus() const override;
    SoloMode soloMode() const override;
    void setSoloMode(SoloMode mode) override;
    int soloEnabledCount() const override;
    bool globalSoloState() const override;

    // ISoloBus
    void soloChanged(ISoloable *channel, bool soloed) override;

    // A solo channel is never soloed nor muted.
    bool soloed() const override;
    void setSoloed(bool soloed) override;
    void setMuted(bool muted) override;
    bool muted() const override;

    ChannelType channelType() const override;
    ChannelType memberChannelType() const override;
    Orvenna::Core::ChannelCopyProperties copyProperties() const override;
    void copyFrom(const Orvenna::Core::ICopyableChannel *source,
                  const Orvenna::Core::ChannelCopyProperties &properties,
                  Orvenna::Core::ICopyLimitReporter *reporter) override;
    float applyFaderGain(float gain) override;
    bool applyStereoMode(Orvenna::Core::ChannelMode mode) override;
    Orvenna::Core::ChannelMode defaultStereoMode() const override;
    QString defaultName() const override;

public slots:
    void setDefaults() override;

private:
    // Un-solos the watched channels on this bus, except the given one; nothing when
    // except is soloed through a control group.
    void clearSolos(IChannel *except);
    bool onThisBus(SoloBusType target) const;

    IAudioReceiver *const m_altSource;
    const int m_soloBus;
    const std::vector<QPointer<IChannel>> m_soloables;
    std::atomic<bool> m_preFaderListenEnabled{true};
    std::atomic<SoloMode> m_soloMode{MultiSolo};
    std::atomic<bool> m_globalSoloState{false};
};

} // namespace OrvennaCore
