/*
 * Declares the QML-facing object through which a session's working preferences are read and
 * changed. Each property pairs a getter and setter that go to the core session with a signal that
 * tells QML to read again. Meter values sit in a separate object reached through one constant
 * property. The master-fader channel is the exception to the direct path: its getter returns a
 * stored wrapper that is refreshed from the session's own change signal.
 */
#pragma once

#include <QObject>

#include <memory>

namespace OrvennaCore {
// The OrvennaCore namespace is distinct from Orvenna::Core, which supplies other core types such
// as the sample rate constants.
class ISession;
}

namespace Orvenna::UI {
class MeterPreferences;
}

namespace UserInterface {

class Channel;
// A forward declaration is enough for the shared pointer member, since std::shared_ptr allows an
// incomplete type there.
class IUiChannelResolver;

// The session's working preferences for QML. Every read asks the core session and every write hands
// the value to it; only the master-fader channel's wrapper is kept, as the core last reported it.
class Preferences : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Orvenna::UI::MeterPreferences *meter READ meter CONSTANT)
    Q_PROPERTY(bool auxesToFadersEnabled READ auxesToFadersEnabled WRITE setAuxesToFadersEnabled NOTIFY
                   auxesToFadersEnabledChanged)
    Q_PROPERTY(bool automixerWeightsOnFaders READ automixerWeightsOnFaders WRITE setAutomixerWeightsOnFaders
                   NOTIFY automixerWeightsOnFadersChanged)
    Q_PROPERTY(bool soloSelectsChannel READ soloSelectsChannel WRITE setSoloSelectsChannel NOTIFY
                   soloSelectsChannelChanged)
    Q_PROPERTY(bool soloAssignsAuxesToFaders READ soloAssignsAuxesToFaders WRITE setSoloAssignsAuxesToFaders
                   NOTIFY soloAssignsAuxesToFadersChanged)
    Q_PROPERTY(bool soloOnChannelBusSetupSelect READ soloOnChannelBusSetupSelect WRITE
                   setSoloOnChannelBusSetupSelect NOTIFY soloOnChannelBusSetupSelectChanged)
    Q_PROPERTY(
        bool soloOpensCgSpill READ soloOpensCgSpill WRITE setSoloOpensCgSpill NOTIFY soloOpensCgSpillChanged)
    Q_PROPERTY(bool soloSoloesCgMembers READ soloSoloesCgMembers WRITE setSoloSoloesCgMembers NOTIFY
                   soloSoloesCgMembersChanged)
    Q_PROPERTY(
        int cgSpillPosition READ cgSpillPosition WRITE setCgSpillPosition NOTIFY cgSpillPositionChanged)
    Q_PROPERTY(bool animateLayerChange READ animateLayerChange WRITE setAnimateLayerChange NOTIFY
                   animateLayerChangeChanged)
    Q_PROPERTY(bool doubleTapFlattensEqBand READ doubleTapFlattensEqBand WRITE setDoubleTapFlattensEqBand
                   NOTIFY doubleTapFlattensEqBandChanged)
    Q_PROPERTY(UserInterface::Preferences::SampleRate sampleRate READ sampleRate WRITE setSampleRate NOTIFY
                   sampleRateChanged)
    Q_PROPERTY(UserInterface::Preferences::SyncSource syncSource READ syncSource WRITE setSyncSource NOTIFY
                   syncSourceChanged)
    Q_PROPERTY(int surfaceBrightness READ surfaceBrightness WRITE setSurfaceBrightness NOTIFY
                   surfaceBrightnessChanged)
    Q_PROPERTY(int overBridgeBrightness READ overBridgeBrightness WRITE setOverBridgeBrightness NOTIFY
                   overBridgeBrightnessChanged)
    Q_PROPERTY(
        int screenBrightness READ screenBrightness WRITE setScreenBrightness NOTIFY screenBrightnessChanged)
    Q_PROPERTY(bool disableSnapshotButtons READ disableSnapshotButtons WRITE setDisableSnapshotButtons NOTIFY
                   disableSnapshotButtonsChanged)
    Q_PROPERTY(bool disableMasterMuteButton READ disableMasterMuteButton WRITE setDisableMasterMuteButton
                   NOTIFY disableMasterMuteButtonChanged)
    Q_PROPERTY(bool disableMasterFader READ disableMasterFader WRITE setDisableMasterFader NOTIFY
                   disableMasterFaderChanged)
    Q_PROPERTY(UserInterface::Channel *masterFaderChannel READ masterFaderChannel WRITE setMasterFaderChannel
                   NOTIFY masterFaderChannelChanged)
    Q_PROPERTY(ushort gpiSnapshotTrigger READ gpiSnapshotTrigger WRITE setGpiSnapshotTrigger NOTIFY
                   gpiSnapshotTriggerChanged)

public:
    // The enumerators equal the rates in hertz, and sampleRate() depends on that when it casts the
    // core's number. Changing these values would break the getter.
    enum SampleRate
    {
        SampleRate48kHz = 48000,
        SampleRate96kHz = 96000,
    };
    // Registers the enum so QML can use its names; the property spells the type with its full
    // scope to match.
    Q_ENUM(SampleRate)

    enum SyncSource
    {
        // These numbers are cast to and from the core's sync source without a table, so they must
        // stay in step with the core's enum. A source added here also needs a case in
        // syncSourceName(), or the log shows "Unknown".
        SyncSourceInternal = 0,
        SyncSourceWordClock = 1,
        SyncSourceLocalAes = 2,
        SyncSourceWrexa1 = 3,
        SyncSourceWrexa2 = 4,
    };
    Q_ENUM(SyncSource)

    Preferences(OrvennaCore::ISession *session, Orvenna::UI::MeterPreferences *meter,
                std::shared_ptr<IUiChannelResolver> channelResolver, QObject *parent);

    // The pointer is set once at construction, which is what allows the property to be CONSTANT.
    Orvenna::UI::MeterPreferences *meter() const { return m_meter; }
    // This getter and the other plain switches ask the session on each call, so there is no local
    // copy to keep in step when the core changes a value itself.
    bool auxesToFadersEnabled() const;
    void setAuxesToFadersEnabled(bool value);
    bool automixerWeightsOnFaders() const;
    void setAutomixerWeightsOnFaders(bool value);
    bool soloSelectsChannel() const;
    void setSoloSelectsChannel(bool value);
    bool soloAssignsAuxesToFaders() const;
    void setSoloAssignsAuxesToFaders(bool value);
    bool soloOnChannelBusSetupSelect() const;
    void setSoloOnChannelBusSetupSelect(bool value);
    bool soloOpensCgSpill() const;
    void setSoloOpensCgSpill(bool value);
    bool soloSoloesCgMembers() const;
    void setSoloSoloesCgMembers(bool value);
    bool animateLayerChange() const;
    void setAnimateLayerChange(bool value);
    bool doubleTapFlattensEqBand() const;
    void setDoubleTapFlattensEqBand(bool value);
    bool disableSnapshotButtons() const;
    void setDisableSnapshotButtons(bool value);
    bool disableMasterMuteButton() const;
    void setDisableMasterMuteButton(bool value);
    bool disableMasterFader() const;
    void setDisableMasterFader(bool value);
    int cgSpillPosition() const;
    // The position is handed to the session unchanged; no range is applied on this side.
    void setCgSpillPosition(int position);
    // The result can be a number that matches neither enumerator if the core reports another rate,
    // so callers should not assume only two outcomes.
    SampleRate sampleRate() const;
    // 48000 and 96000 only.
    void setSampleRate(SampleRate rate);
    SyncSource syncSource() const;
    void setSyncSource(SyncSource source);
    // Brightness writes are kept to 0 .. 255.
    int surfaceBrightness() const;
    // A request equal to the session's current value is dropped, so repeated writes from a slider
    // at rest do not reach the core. The other two brightness setters work alike.
    void setSurfaceBrightness(int brightness);
    int overBridgeBrightness() const;
    void setOverBridgeBrightness(int brightness);
    int screenBrightness() const;
    void setScreenBrightness(int brightness);
    // Null until the first change reported by the core, and also whenever the resolver returns
    // null for the session's channel.
    Channel *masterFaderChannel() const { return m_masterFaderChannel; }
    // The wrapper read changes only when the core reports the change.
    void setMasterFaderChannel(Channel *channel);
    ushort gpiSnapshotTrigger() const;
    void setGpiSnapshotTrigger(ushort trigger);

public slots:
    // Connected to the session in the constructor. It takes no argument and asks the session for
    // the channel, so calling it directly also refreshes the wrapper.
    void onMasterFaderChannelChanged();

signals:
    // The signals carry no value; a handler reads the property and gets what the session holds at
    // that moment.
    void auxesToFadersEnabledChanged();
    void automixerWeightsOnFadersChanged();
    void soloSelectsChannelChanged();
    void soloAssignsAuxesToFadersChanged();
    void soloOnChannelBusSetupSelectChanged();
    void soloOpensCgSpillChanged();
    void soloSoloesCgMembersChanged();
    void cgSpillPositionChanged();
    void animateLayerChangeChanged();
    void doubleTapFlattensEqBandChanged();
    void sampleRateChanged();
    void syncSourceChanged();
    void surfaceBrightnessChanged();
    void overBridgeBrightnessChanged();
    void screenBrightnessChanged();
    void disableSnapshotButtonsChanged();
    void disableMasterMuteButtonChanged();
    void disableMasterFaderChanged();
    // Emitted after the stored wrapper has been replaced, even if the lookup gave the same wrapper
    // as before.
    void masterFaderChannelChanged();
    void gpiSnapshotTriggerChanged();

private:
    // Borrowed; the session must stay alive for as long as the getters and setters are used.
    OrvennaCore::ISession *const m_session;
    Orvenna::UI::MeterPreferences *const m_meter;
    // Shared ownership keeps the resolver available for each later channel change.
    const std::shared_ptr<IUiChannelResolver> m_channelResolver;
    // Points to a wrapper obtained from the resolver and is never deleted by this class.
    Channel *m_masterFaderChannel = nullptr;
};

} // namespace UserInterface
