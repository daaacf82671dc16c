/*
 * Declares the concrete session, which joins lists and objects fixed at construction with settings
 * read from a replaceable record. Every access to the record starts at lockData, which turns the
 * weak reference into a shared one under m_dataMutex; readStored and writeStored build on it.
 * Changes leave as the signals inherited from ISession. The raw pointers are neither owned nor
 * tracked, so what they point to must outlive the session, while the shared pointers keep their
 * objects alive.
 */
#pragma once

#include "assembly/session/ISession.h"
#include "model/SessionTapTempo.h"
#include "model/channels/IControlGroupChannelMemberResolver.h"

#include <atomic>
#include <mutex>

namespace OrvennaCore {

// The session of the console. It keeps the channel lists and the console-wide
// objects the factories made (owning none of them) and a weak reference to the
// stored session record, locked for each call.
class Session : public ISession, public Orvenna::Core::IControlGroupChannelMemberResolver
{
    Q_OBJECT
public:
    // The lists are taken by value and moved into place, so a caller that no longer needs its own
    // can move them in without a copy. Most of the pointers are stored untested; a null console
    // state, snapshot, snapshot data list or master is allowed for where it is used.
    Session(IConsoleState *consoleState, ISnapshot *sessionSnapshot, ISnapshotDataList *snapshotDataList,
            InputChannels inputChannels, BusChannels busChannels, SoloChannels soloChannels,
            BusChannels matrixChannels, ControlGroupChannels controlGroupChannels, IBusChannel *masterChannel,
            IGraphicEqualiserModel *graphicEqualiserModel, Effects effects, MatrixInputs matrixInputs,
            QList<IMacro *> macros, std::shared_ptr<Orvenna::Core::IMeterPreferences> meterPreferences,
            std::shared_ptr<Orvenna::Core::ISamplerateSource> samplerateSource,
            std::shared_ptr<Orvenna::Core::IAutomixer> automixer, IGlobalScope *globalScope,
            QObject *parent = nullptr);

    IConsoleState *consoleState() const override;

    QString name() const override;
    void setName(const QString &name) override;
    QString fileUrl() const override;
    void setFileUrl(const QString &fileUrl) override;

    bool autoSaveOn() const override;
    void setAutoSaveOn(bool on) override;
    bool autosaveTemporaryDisabled() const override;
    void setAutosaveTemporaryDisabled(bool disabled) override;

    bool crashRecovery() const override;
    void markCrashRecovery() override;
    void clearCrashRecovery() override;

    ISnapshot *sessionSnapshot() const override;
    ISnapshotDataList *snapshotDataList() const override;
    IGlobalScope *globalScope() const override;

    // Refers to a const member that is never reassigned, so the reference holds for the session's
    // lifetime.
    const InputChannels &inputChannels() const override;
    const BusChannels &busChannels() const override;
    const SoloChannels &soloChannels() const override;
    const BusChannels &matrixChannels() const override;
    const ControlGroupChannels &controlGroupChannels() const override;
    IBusChannel *masterChannel() const override;
    IGraphicEqualiserModel *graphicEqualiserModel() const override;
    const Effects &effects() const override;
    const MatrixInputs &matrixInputs() const override;
    QList<IMacro *> &macros() override;

    IChannel *channel(ChannelType type, ushort number) const override;
    // Finds no solo or control group channels; use channel for those.
    IGangableChannel *gangableChannel(ChannelType type, ushort number) const override;
    // Inputs, buses, the master (whatever the number) and matrices; null otherwise.
    Orvenna::Core::IControlGroupMember *resolveMember(ChannelType type, ushort number) const override;

    // May be called again to switch records, and with null to unbind; the settings are announced
    // each time.
    bool setSessionData(std::shared_ptr<Orvenna::Core::ISessionData> data) override;

    bool isSessionLoading() const override;
    void beginSessionLoad() override;
    void endSessionLoad() override;
    void applySessionDefaults() override;

    Orvenna::SyncSourceOption syncSource() const override;
    void setSyncSource(Orvenna::SyncSourceOption source) override;
    int surfaceBrightness() const override;
    void setSurfaceBrightness(int brightness) override;
    int overBridgeBrightness() const override;
    void setOverBridgeBrightness(int brightness) override;
    int screenBrightness() const override;
    void setScreenBrightness(int brightness) override;
    bool auxesToFadersEnabled() const override;
    void setAuxesToFadersEnabled(bool enabled) override;
    bool automixerWeightsOnFaders() const override;
    void setAutomixerWeightsOnFaders(bool enabled) override;
    bool soloSelectsChannel() const override;
    void setSoloSelectsChannel(bool enabled) override;
    bool soloAssignsAuxesToFaders() const override;
    void setSoloAssignsAuxesToFaders(bool enabled) override;
    bool soloOnChannelBusSetupSelect() const override;
    void setSoloOnChannelBusSetupSelect(bool enabled) override;
    bool soloOpensControlGroupSpill() const override;
    void setSoloOpensControlGroupSpill(bool enabled) override;
    bool soloSoloesControlGroupMembers() const override;
    void setSoloSoloesControlGroupMembers(bool enabled) override;
    qint32 controlGroupSpillPosition() const override;
    void setControlGroupSpillPosition(qint32 position) override;
    bool animateLayerChange() const override;
    void setAnimateLayerChange(bool enabled) override;
    bool doubleTapFlattensEqBand() const override;
    void setDoubleTapFlattensEqBand(bool enabled) override;
    bool disableSnapshotButtons() const override;
    void setDisableSnapshotButtons(bool disabled) override;
    bool disableMasterMuteButton() const override;
    void setDisableMasterMuteButton(bool disabled) override;
    bool disableMasterFader() const override;
    void setDisableMasterFader(bool disabled) override;
    int globalTapTempo() const override;
    void setGlobalTapTempo(int milliseconds) override;
    bool globalTapTempoEnabled() const override;
    void setGlobalTapTempoEnabled(bool enabled) override;
    IChannel *masterFaderChannel() const override;
    void setMasterFaderChannel(IChannel *channel) override;

    std::shared_ptr<Orvenna::Core::IMeterPreferences> meterPreferences() const override;
    std::shared_ptr<Orvenna::Core::ISamplerateSource> samplerateSource() const override;
    std::shared_ptr<Orvenna::Core::IAutomixer> automixer() const override;
    IGlobalTapTempoControl *globalTapTempoControl() const override;

    quint16 gpiSnapshotTrigger() const override;
    void setGpiSnapshotTrigger(quint16 trigger) override;

    // Fallback for all three brightness settings, used without a record; a stored value is never
    // replaced by it.
    static constexpr int DefaultBrightness = 255;

private:
    // Take the result once per operation and work on that copy. Calling it twice could give two
    // different records if another is bound in between.
    std::shared_ptr<Orvenna::Core::ISessionData> lockData() const;
    // Defined in the source file and not here, so it can be used there alone; the same holds for
    // writeStored.
    template <typename T> T readStored(T (Orvenna::Core::ISessionData::*getter)() const, T fallback) const;
    // True when the record took a changed value.
    template <typename T, typename Argument>
    bool writeStored(T (Orvenna::Core::ISessionData::*getter)() const,
                     void (Orvenna::Core::ISessionData::*setter)(Argument), T value);
    // Slot for the session snapshot's numberChanged, connected once in the constructor.
    void storeDefaultSnapshotNumber();

    // Mutable because const getters lock it too. Guards m_data and nothing else, and must not be
    // held while emitting or calling the record.
    mutable std::mutex m_dataMutex;
    // Weak, so the session does not keep a record alive that its owner has dropped; the settings
    // then return to their fallbacks.
    std::weak_ptr<Orvenna::Core::ISessionData> m_data;
    // Has its own access to the record, so setSessionData must pass each new record to it as well
    // as to m_data.
    SessionTapTempo m_tapTempo;
    // Goes from false to true once and is not reset, not even by clearCrashRecovery or a new
    // record.
    std::atomic<bool> m_crashRecoveryMarked{false};
    // Atomic because it is read and switched without the mutex.
    std::atomic<bool> m_autosaveTemporaryDisabled{false};

    // Holds the loading flag that isSessionLoading reports. May be null.
    IConsoleState *const m_consoleState;
    ISnapshotDataList *const m_snapshotDataList;
    ISnapshot *const m_sessionSnapshot;
    // Const like the other channel lists, so lookups need no lock on the list itself; channels
    // cannot be added or removed after construction.
    const InputChannels m_inputChannels;
    const BusChannels m_busChannels;
    const SoloChannels m_soloChannels;
    const BusChannels m_matrixChannels;
    const ControlGroupChannels m_controlGroupChannels;
    // The fallback of masterFaderChannel. May be null.
    IBusChannel *const m_masterChannel;
    IGraphicEqualiserModel *const m_graphicEqualiserModel;
    const Effects m_effects;
    const MatrixInputs m_matrixInputs;
    // Not const, unlike the lists above, because macros hands it out for editing.
    QList<IMacro *> m_macros;
    IGlobalScope *const m_globalScope;
    // Set in the constructor's body because it is built with a pointer to this session.
    IGlobalTapTempoControl *m_globalTapTempoControl = nullptr;
    // These last three are shared with other holders and are released when the session is
    // destroyed.
    const std::shared_ptr<Orvenna::Core::IMeterPreferences> m_meterPreferences;
    const std::shared_ptr<Orvenna::Core::ISamplerateSource> m_samplerateSource;
    const std::shared_ptr<Orvenna::Core::IAutomixer> m_automixer;
};

} // namespace OrvennaCore
