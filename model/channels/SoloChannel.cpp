/*
 * Runs the strip of a solo bus: it registers as observer on the watched channels, and
 * soloChanged() takes their reports and updates the global solo state. In single-solo mode a newly
 * soloed channel makes clearSolos() release the others on this bus. Setting pre-fader listen or
 * the stereo mode releases solos too, before the new value is applied. During the console's
 * initial defaults the setters go through even for unchanged values, so listeners receive the
 * starting state.
 */
#include "model/channels/SoloChannel.h"

#include <algorithm>

namespace OrvennaCore {

SoloChannel::SoloChannel(IConsoleState *consoleState, ushort channelNumber, ushort addressNumber,
                         const SoloChannelBlocks &blocks, IAudioReceiver *altSource, int soloBus,
                         std::vector<IChannel *> soloables, IChannelLoadScope *loadScope, QObject *parent)
    : AudioChannel<ISoloChannel>(consoleState, addressNumber, channelNumber, loadScope, SessionOnly, parent,
                                 blocks.input, nullptr, blocks.output, blocks.preInsert, blocks.postInsert,
                                 blocks.equaliser, blocks.multiBandDynamics, blocks.keyedDynamics,
                                 blocks.panner),
      m_altSource(altSource), m_soloBus(soloBus), m_soloables([&soloables] {
          // Null entries are removed before the conversion, so the constructor body can call each
          // channel unchecked. The list was passed by value, so the caller's own vector is
          // untouched.
          soloables.erase(std::remove(soloables.begin(), soloables.end(), nullptr), soloables.end());
          return std::vector<QPointer<IChannel>>(soloables.begin(), soloables.end());
      }())
{
    for (IChannel *channel : m_soloables)
        channel->addSoloObserver(this);
}

// The watched channels are not owned; those still there stop telling this bus.
SoloChannel::~SoloChannel()
{
    for (IChannel *channel : m_soloables) {
        if (channel)
            channel->removeSoloObserver(this);
    }
}

IAudioReceiver *SoloChannel::altSource() const
{
    return m_altSource;
}

bool SoloChannel::preFaderListenEnabled() const
{
    return m_preFaderListenEnabled.load();
}

void SoloChannel::setPreFaderListenEnabled(bool enabled)
{
    if (enabled == m_preFaderListenEnabled.load() && !consoleApplyingInitialDefaults())
        return;
    // Solos are released while the old listen setting is still in place; the new one is stored and
    // announced afterwards.
    clearSolos(nullptr);
    m_preFaderListenEnabled.store(enabled);
    emit preFaderListenEnabledChanged(enabled);
}

int SoloChannel::soloBus() const
{
    return m_soloBus;
}

SoloMode SoloChannel::soloMode() const
{
    return m_soloMode.load();
}

void SoloChannel::setSoloMode(SoloMode mode)
{
    // A value outside the two modes is dropped, so m_soloMode holds one of them.
    if (mode != SingleSolo && mode != MultiSolo)
        return;
    const SoloMode old = m_soloMode.load();
    if (mode == old && !consoleApplyingInitialDefaults())
        return;
    m_soloMode.store(mode);
    emit soloModeChanged(old, mode);
}

int SoloChannel::soloEnabledCount() const
{
    // Counted afresh on each call, so there is no counter to keep in step; a destroyed channel
    // reads as null and is left out.
    return int(std::count_if(m_soloables.begin(), m_soloables.end(),
                             [](const QPointer<IChannel> &channel) { return channel && channel->soloed(); }));
}

bool SoloChannel::globalSoloState() const
{
    return m_globalSoloState.load();
}

bool SoloChannel::onThisBus(SoloBusType target) const
{
    // Both-buses on either side matches: a channel aimed at both is on this bus whatever its
    // number, and a bus that is itself both accepts every target.
    return target == m_soloBus || target == BothSoloBuses || m_soloBus == BothSoloBuses;
}

void SoloChannel::clearSolos(IChannel *except)
{
    if (except && except->controlGroupSoloed())
        return;
    for (IChannel *channel : m_soloables) {
        // The test uses the channel's own solo, whereas soloEnabledCount() goes by soloed().
        if (channel && channel != except && channel->ownSoloed() && onThisBus(channel->soloTargetBus()))
            channel->setSoloed(false);
    }
    if (consoleApplyingInitialDefaults())
        emit globalSoloStateChanged(false);
}

void SoloChannel::soloChanged(ISoloable *channel, bool soloed)
{
    const int count = soloEnabledCount();
    if (soloed) {
        if (channel && m_soloMode.load() == SingleSolo) {
            const SoloBusType target = channel->soloTargetBus();
            if (target == m_soloBus || target == BothSoloBuses)
                clearSolos(qobject_cast<IChannel *>(channel));
        }
        // exchange() returns the former value, so the signal marks a change only. In multi-solo
        // mode, soloing two channels in turn sends true once, and false follows when the count is
        // back at 0.
        if (!m_globalSoloState.exchange(true))
            emit globalSoloStateChanged(true);
    } else if (count == 0 && m_globalSoloState.exchange(false)) {
        emit globalSoloStateChanged(false);
    }
}

bool SoloChannel::soloed() const
{
    return false;
}

void SoloChannel::setSoloed(bool) {}

void SoloChannel::setMuted(bool) {}

bool SoloChannel::muted() const
{
    return false;
}

ChannelType SoloChannel::channelType() const
{
    return SoloChannelType;
}

ChannelType SoloChannel::memberChannelType() const
{
    return SoloChannelType;
}

Orvenna::Core::ChannelCopyProperties SoloChannel::copyProperties() const
{
    return Orvenna::Core::ChannelCopyProperties::forSoloChannel();
}

// The mute of a solo channel cannot be set, by a copy neither.
void SoloChannel::copyFrom(const Orvenna::Core::ICopyableChannel *source,
                           const Orvenna::Core::ChannelCopyProperties &properties,
                           Orvenna::Core::ICopyLimitReporter *reporter)
{
    // copyProperties() hands out a record with mute set, so the flag is cleared on a local copy
    // before the base class sees it.
    Orvenna::Core::ChannelCopyProperties withoutMute = properties;
    withoutMute.mute = false;
    AudioChannel::copyFrom(source, withoutMute, reporter);
}

// The output trim takes the request first; it reaches further than the fader.
float SoloChannel::applyFaderGain(float gain)
{
    if (IOutput *block = output())
        block->setTrim(gain);
    // The caller gets the fader's result, not the trim's.
    return AudioChannel::applyFaderGain(gain);
}

bool SoloChannel::applyStereoMode(Orvenna::Core::ChannelMode mode)
{
    clearSolos(nullptr);
    return AudioChannel::applyStereoMode(mode);
}

Orvenna::Core::ChannelMode SoloChannel::defaultStereoMode() const
{
    return Orvenna::Core::Stereo;
}

QString SoloChannel::defaultName() const
{
    return QStringLiteral("Solo %1").arg(channelNumber());
}

void SoloChannel::setDefaults()
{
    AudioChannel::setDefaults();
    const bool initial = consoleApplyingInitialDefaults();
    // The defaults are pre-fader listen on and multi-solo; each is written only if it differs, or
    // in any case during the initial defaults.
    if (!m_preFaderListenEnabled.load() || initial) {
        clearSolos(nullptr);
        m_preFaderListenEnabled.store(true);
        emit preFaderListenEnabledChanged(true);
    }
    const SoloMode old = m_soloMode.load();
    if (old != MultiSolo || initial) {
        m_soloMode.store(MultiSolo);
        emit soloModeChanged(old, MultiSolo);
    }
}

std::vector<IChannel *> SoloChannel::watchedChannels() const
{
    std::vector<IChannel *> live;
    // Destroyed channels are skipped: with three watched and the second gone, the result holds the
    // first and third.
    for (IChannel *channel : m_soloables) {
        if (channel)
            live.push_back(channel);
    }
    return live;
}

} // namespace OrvennaCore
