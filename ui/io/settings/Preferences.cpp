/*
 * Carries preference reads and writes between QML and the core session. Most methods forward
 * directly, while brightness writes are filtered and the sample rate and sync source are converted
 * between UI and core enums. The master-fader channel takes a round trip: the setter hands the
 * core channel to the session, the session signals the change, and the slot looks up the matching
 * UI wrapper before telling QML.
 */
#include "ui/io/settings/Preferences.h"

#include "ui/channels/channels/Channel.h"
#include "ui/channels/console/IUiChannelResolver.h"

#include "assembly/session/ISession.h"
#include "model/io/ISamplerateSource.h"
#include "ui/UiLog.h"

#include <QDebug>
#include <QtGlobal>

namespace UserInterface {

namespace {

// Used for the debug log only, so the texts are not translated. It takes an int so that a number
// outside the enum still gets a text, "Unknown".
const char *syncSourceName(int source)
{
    switch (source) {
    case Preferences::SyncSourceInternal:
        return "Internal";
    case Preferences::SyncSourceWordClock:
        return "Word Clock (BNC)";
    case Preferences::SyncSourceLocalAes:
        return "Local AES";
    case Preferences::SyncSourceWrexa1:
        return "Wrexa 1";
    case Preferences::SyncSourceWrexa2:
        return "Wrexa 2";
    default:
        return "Unknown";
    }
}

// Nothing when the value is the current one; else kept to 0 .. 255 and handed on.
template <typename Setter> void writeBrightness(int current, int brightness, Setter set)
{
    // The comparison uses the value as given, before it is limited. With a current value of 100, a
    // request for 300 is handed on as 255 and one for -5 as 0, while 100 stops here.
    if (brightness == current)
        return;
    set(qBound(0, brightness, 255));
}

} // namespace

// Session and meter are borrowed, while the resolver is shared. The session must not be null: it
// is connected to here and dereferenced unchecked by the other methods.
Preferences::Preferences(OrvennaCore::ISession *session, Orvenna::UI::MeterPreferences *meter,
                         std::shared_ptr<IUiChannelResolver> channelResolver, QObject *parent)
    : QObject(parent), m_session(session), m_meter(meter), m_channelResolver(std::move(channelResolver))
{
    // Only later changes arrive this way; the constructor does not look up the current channel, so
    // the wrapper is null until the slot first runs.
    connect(session, &OrvennaCore::ISession::masterFaderChannelChanged, this,
            &Preferences::onMasterFaderChannelChanged);
}

bool Preferences::auxesToFadersEnabled() const
{
    return m_session->auxesToFadersEnabled();
}

void Preferences::setAuxesToFadersEnabled(bool value)
{
    m_session->setAuxesToFadersEnabled(value);
}

bool Preferences::automixerWeightsOnFaders() const
{
    return m_session->automixerWeightsOnFaders();
}

void Preferences::setAutomixerWeightsOnFaders(bool value)
{
    m_session->setAutomixerWeightsOnFaders(value);
}

bool Preferences::soloSelectsChannel() const
{
    return m_session->soloSelectsChannel();
}

void Preferences::setSoloSelectsChannel(bool value)
{
    m_session->setSoloSelectsChannel(value);
}

bool Preferences::soloAssignsAuxesToFaders() const
{
    return m_session->soloAssignsAuxesToFaders();
}

void Preferences::setSoloAssignsAuxesToFaders(bool value)
{
    m_session->setSoloAssignsAuxesToFaders(value);
}

bool Preferences::soloOnChannelBusSetupSelect() const
{
    return m_session->soloOnChannelBusSetupSelect();
}

void Preferences::setSoloOnChannelBusSetupSelect(bool value)
{
    m_session->setSoloOnChannelBusSetupSelect(value);
}

bool Preferences::soloOpensCgSpill() const
{
    // What this class calls Cg is ControlGroup in the session's interface; the same holds for the
    // other Cg methods.
    return m_session->soloOpensControlGroupSpill();
}

void Preferences::setSoloOpensCgSpill(bool value)
{
    m_session->setSoloOpensControlGroupSpill(value);
}

bool Preferences::soloSoloesCgMembers() const
{
    return m_session->soloSoloesControlGroupMembers();
}

void Preferences::setSoloSoloesCgMembers(bool value)
{
    m_session->setSoloSoloesControlGroupMembers(value);
}

bool Preferences::animateLayerChange() const
{
    return m_session->animateLayerChange();
}

void Preferences::setAnimateLayerChange(bool value)
{
    m_session->setAnimateLayerChange(value);
}

bool Preferences::doubleTapFlattensEqBand() const
{
    return m_session->doubleTapFlattensEqBand();
}

void Preferences::setDoubleTapFlattensEqBand(bool value)
{
    m_session->setDoubleTapFlattensEqBand(value);
}

bool Preferences::disableSnapshotButtons() const
{
    return m_session->disableSnapshotButtons();
}

void Preferences::setDisableSnapshotButtons(bool value)
{
    m_session->setDisableSnapshotButtons(value);
}

bool Preferences::disableMasterMuteButton() const
{
    return m_session->disableMasterMuteButton();
}

void Preferences::setDisableMasterMuteButton(bool value)
{
    m_session->setDisableMasterMuteButton(value);
}

bool Preferences::disableMasterFader() const
{
    return m_session->disableMasterFader();
}

void Preferences::setDisableMasterFader(bool value)
{
    m_session->setDisableMasterFader(value);
}

int Preferences::cgSpillPosition() const
{
    return m_session->controlGroupSpillPosition();
}

void Preferences::setCgSpillPosition(int position)
{
    m_session->setControlGroupSpillPosition(position);
}

Preferences::SampleRate Preferences::sampleRate() const
{
    // The cast does no mapping: it relies on the core's rate having the same number as the
    // enumerator, 48000 or 96000.
    return static_cast<SampleRate>(m_session->samplerateSource()->sampleRate());
}

void Preferences::setSampleRate(SampleRate rate)
{
    // There is no default branch, so a value other than the two rates reaches neither the core nor
    // the log.
    switch (rate) {
    case SampleRate48kHz:
        m_session->samplerateSource()->setSampleRate(Orvenna::Core::SampleRate48kHz);
        qCDebug(uiLog) << "AudioSync: Set sample rate to 48kHz";
        break;
    case SampleRate96kHz:
        m_session->samplerateSource()->setSampleRate(Orvenna::Core::SampleRate96kHz);
        qCDebug(uiLog) << "AudioSync: Set sample rate to 96kHz";
        break;
    }
}

Preferences::SyncSource Preferences::syncSource() const
{
    // Relies on the core numbering its sources as SyncSource does; setSyncSource() makes the same
    // assumption in the other direction.
    return static_cast<SyncSource>(m_session->syncSource());
}

void Preferences::setSyncSource(SyncSource source)
{
    m_session->setSyncSource(static_cast<Orvenna::SyncSourceOption>(source));
    // Reads the source back from the session instead of logging the argument, so the log names the
    // source the session actually holds after the write.
    qCDebug(uiLog) << "AudioSync: Selected" << syncSourceName(m_session->syncSource())
                   << "as preferred sync source";
}

int Preferences::surfaceBrightness() const
{
    return m_session->surfaceBrightness();
}

void Preferences::setSurfaceBrightness(int brightness)
{
    // The current value comes from the session, so the test for an unchanged value is made against
    // the core's state and not a local copy.
    writeBrightness(surfaceBrightness(), brightness,
                    [this](int value) { m_session->setSurfaceBrightness(value); });
}

int Preferences::overBridgeBrightness() const
{
    return m_session->overBridgeBrightness();
}

void Preferences::setOverBridgeBrightness(int brightness)
{
    writeBrightness(overBridgeBrightness(), brightness,
                    [this](int value) { m_session->setOverBridgeBrightness(value); });
}

int Preferences::screenBrightness() const
{
    return m_session->screenBrightness();
}

void Preferences::setScreenBrightness(int brightness)
{
    writeBrightness(screenBrightness(), brightness,
                    [this](int value) { m_session->setScreenBrightness(value); });
}

void Preferences::setMasterFaderChannel(Channel *channel)
{
    // A null wrapper is passed on as a null core channel. The cached wrapper is left alone here;
    // it follows when the session signals the change.
    m_session->setMasterFaderChannel(channel ? channel->coreChannel() : nullptr);
}

void Preferences::onMasterFaderChannelChanged()
{
    // The wrapper is replaced before the signal goes out, because QML reads the property again on
    // the signal and would otherwise get the old channel.
    m_masterFaderChannel = m_channelResolver->channelForCore(m_session->masterFaderChannel());
    emit masterFaderChannelChanged();
}

ushort Preferences::gpiSnapshotTrigger() const
{
    return m_session->gpiSnapshotTrigger();
}

void Preferences::setGpiSnapshotTrigger(ushort trigger)
{
    m_session->setGpiSnapshotTrigger(trigger);
}

} // namespace UserInterface
