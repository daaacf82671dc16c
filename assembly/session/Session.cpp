/*
 * Serves the console's settings from one stored record that is held weakly. A typical getter takes
 * the record through lockData and reads it in readStored, or gives a fallback; a typical setter
 * passes through writeStored and emits its signal if the value changed. setSessionData binds the
 * record and then announces the settings, so that listeners read them again. Channel lookups share
 * findByNumber over lists fixed at construction. The loading flag lives in the console state
 * object, while the autosave and crash recovery flags are atomics kept here, outside the record.
 */
#include "assembly/session/Session.h"

#include "assembly/console/IMeterPreferences.h"
#include "assembly/snapshots/ISnapshot.h"
#include "model/GlobalTapTempoControl.h"
#include "model/IConsoleState.h"
#include "model/blocks/IAutomixer.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IGangableChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/channels/ISoloChannel.h"
#include "model/io/ISamplerateSource.h"
#include "model/records/ISessionData.h"
#include "model/records/ISnapshotDataList.h"

namespace OrvennaCore {

namespace {

// Takes the common base, so pointers to the different channel kinds convert to it and one function
// can read the number.
ushort memberNumber(const Orvenna::Core::IControlGroupMember *member)
{
    return member->channelNumber();
}

// Returns the first match in list order, so a duplicate number hides the later channel, and skips
// null entries. With a list numbered 1, null, 4, asking for 4 returns the third entry and asking
// for 2 returns null.
template <typename Channels>
auto findByNumber(const Channels &channels, ushort number) -> typename Channels::value_type
{
    for (auto *channel : channels) {
        if (channel && memberNumber(channel) == number)
            return channel;
    }
    return nullptr;
}

} // namespace

// Takes the lists over by move and keeps the raw pointers as given, so the objects behind them
// must outlive the session. No record is bound yet: until setSessionData runs, getters answer with
// their fallbacks and setters do nothing.
Session::Session(IConsoleState *consoleState, ISnapshot *sessionSnapshot, ISnapshotDataList *snapshotDataList,
                 InputChannels inputChannels, BusChannels busChannels, SoloChannels soloChannels,
                 BusChannels matrixChannels, ControlGroupChannels controlGroupChannels,
                 IBusChannel *masterChannel, IGraphicEqualiserModel *graphicEqualiserModel, Effects effects,
                 MatrixInputs matrixInputs, QList<IMacro *> macros,
                 std::shared_ptr<Orvenna::Core::IMeterPreferences> meterPreferences,
                 std::shared_ptr<Orvenna::Core::ISamplerateSource> samplerateSource,
                 std::shared_ptr<Orvenna::Core::IAutomixer> automixer, IGlobalScope *globalScope,
                 QObject *parent)
    : ISession(parent), m_consoleState(consoleState), m_snapshotDataList(snapshotDataList),
      m_sessionSnapshot(sessionSnapshot), m_inputChannels(std::move(inputChannels)),
      m_busChannels(std::move(busChannels)), m_soloChannels(std::move(soloChannels)),
      m_matrixChannels(std::move(matrixChannels)), m_controlGroupChannels(std::move(controlGroupChannels)),
      m_masterChannel(masterChannel), m_graphicEqualiserModel(graphicEqualiserModel),
      m_effects(std::move(effects)), m_matrixInputs(std::move(matrixInputs)), m_macros(std::move(macros)),
      m_globalScope(globalScope), m_meterPreferences(std::move(meterPreferences)),
      m_samplerateSource(std::move(samplerateSource)), m_automixer(std::move(automixer))
{
    // Created in the body because it receives this session, whose members are all initialised by
    // now.
    m_globalTapTempoControl = new GlobalTapTempoControl(this, this);
    // The record always names the snapshot last in use.
    if (m_sessionSnapshot)
        connect(m_sessionSnapshot, &ISnapshot::numberChanged, this, &Session::storeDefaultSnapshotNumber,
                Qt::DirectConnection);
}

// The mutex protects just the weak pointer. The shared pointer returned keeps the record alive
// until the caller is done, even if its last owner lets go meanwhile. It is null before a record
// is bound and after the record has been destroyed.
std::shared_ptr<Orvenna::Core::ISessionData> Session::lockData() const
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    return m_data.lock();
}

// T is deduced from the getter's result and from the fallback, so both must have exactly the same
// type. This is why callers convert the fallback, as in quint16(GpiNone).
template <typename T>
T Session::readStored(T (Orvenna::Core::ISessionData::*getter)() const, T fallback) const
{
    const auto data = lockData();
    // The mutex is already released here, so the record may call back into the session without a
    // deadlock.
    return data ? ((*data).*getter)() : fallback;
}

// Argument is deduced apart from T, so a setter may take a const reference where the getter
// returns a value.
template <typename T, typename Argument>
bool Session::writeStored(T (Orvenna::Core::ISessionData::*getter)() const,
                          void (Orvenna::Core::ISessionData::*setter)(Argument), T value)
{
    const auto data = lockData();
    // Comparing first keeps an unchanged value from being written and announced, which also ends
    // loops between a control and its setting. With 200 stored, setting 200 returns false and no
    // signal follows.
    if (!data || ((*data).*getter)() == value)
        return false;
    ((*data).*setter)(value);
    return true;
}

// The connection is direct, so this runs on the thread that emits numberChanged, and the number is
// stored before that emission returns. It is read from the snapshot and not taken from the signal.
void Session::storeDefaultSnapshotNumber()
{
    const auto data = lockData();
    if (data && m_sessionSnapshot)
        data->setDefaultSnapshotNumber(m_sessionSnapshot->number());
}

IConsoleState *Session::consoleState() const
{
    return m_consoleState;
}

QString Session::name() const
{
    return readStored(&Orvenna::Core::ISessionData::name, QString());
}

void Session::setName(const QString &name)
{
    if (writeStored(&Orvenna::Core::ISessionData::name, &Orvenna::Core::ISessionData::setName, name))
        emit nameChanged(name);
}

QString Session::fileUrl() const
{
    return readStored(&Orvenna::Core::ISessionData::fileUrl, QString());
}

void Session::setFileUrl(const QString &fileUrl)
{
    if (writeStored(&Orvenna::Core::ISessionData::fileUrl, &Orvenna::Core::ISessionData::setFileUrl, fileUrl))
        emit fileUrlChanged(fileUrl);
}

bool Session::autoSaveOn() const
{
    // Temporary disabling masks the stored switch without rewriting it, so the user's choice comes
    // back when the mask is lifted. Stored true with the mask set gives false.
    return readStored(&Orvenna::Core::ISessionData::autoSaveOn, false) && !m_autosaveTemporaryDisabled.load();
}

void Session::setAutoSaveOn(bool on)
{
    if (writeStored(&Orvenna::Core::ISessionData::autoSaveOn, &Orvenna::Core::ISessionData::setAutoSaveOn,
                    on))
        emit autoSaveOnChanged(on);
}

bool Session::autosaveTemporaryDisabled() const
{
    return m_autosaveTemporaryDisabled.load();
}

void Session::setAutosaveTemporaryDisabled(bool disabled)
{
    // exchange sets the flag and returns the old value in one atomic step, so when two threads set
    // the same new value, just one of them goes on to emit.
    if (m_autosaveTemporaryDisabled.exchange(disabled) == disabled)
        return;
    emit autosaveTemporaryDisableChanged();
    // Sends the effective state, which may have changed although the stored switch did not. With
    // the switch stored off, this sends false both when disabling and when enabling again.
    emit autoSaveOnChanged(autoSaveOn());
}

bool Session::crashRecovery() const
{
    // Tested before the record, because after markCrashRecovery the stored mark comes from this
    // run and no longer tells how an earlier one ended.
    if (m_crashRecoveryMarked.load())
        return false;
    return readStored(&Orvenna::Core::ISessionData::crashRecovery, false);
}

// Without a record neither the stored mark nor the flag is set, so a record bound later is still
// read for its own mark.
void Session::markCrashRecovery()
{
    const auto data = lockData();
    if (!data)
        return;
    data->setCrashRecovery(true);
    m_crashRecoveryMarked.store(true);
}

// Resets just the stored mark. The flag set by markCrashRecovery stays, so crashRecovery answers
// false after either call.
void Session::clearCrashRecovery()
{
    if (const auto data = lockData())
        data->setCrashRecovery(false);
}

ISnapshot *Session::sessionSnapshot() const
{
    return m_sessionSnapshot;
}

ISnapshotDataList *Session::snapshotDataList() const
{
    return m_snapshotDataList;
}

IGlobalScope *Session::globalScope() const
{
    return m_globalScope;
}

const ISession::InputChannels &Session::inputChannels() const
{
    return m_inputChannels;
}

const ISession::BusChannels &Session::busChannels() const
{
    return m_busChannels;
}

const ISession::SoloChannels &Session::soloChannels() const
{
    return m_soloChannels;
}

const ISession::BusChannels &Session::matrixChannels() const
{
    return m_matrixChannels;
}

const ISession::ControlGroupChannels &Session::controlGroupChannels() const
{
    return m_controlGroupChannels;
}

IBusChannel *Session::masterChannel() const
{
    return m_masterChannel;
}

IGraphicEqualiserModel *Session::graphicEqualiserModel() const
{
    return m_graphicEqualiserModel;
}

const ISession::Effects &Session::effects() const
{
    return m_effects;
}

const ISession::MatrixInputs &Session::matrixInputs() const
{
    return m_matrixInputs;
}

// Callers get the member itself and can change it; macrosChanged is emitted by setSessionData and
// not from here.
QList<IMacro *> &Session::macros()
{
    return m_macros;
}

// Control groups and solo channels are handled here because gangableChannel does not return them;
// other types, unknown ones included, are passed on to it.
IChannel *Session::channel(ChannelType type, ushort number) const
{
    switch (type) {
    case ControlGroupChannelType:
        return findByNumber(m_controlGroupChannels, number);
    case SoloChannelType:
        return findByNumber(m_soloChannels, number);
    default:
        return gangableChannel(type, number);
    }
}

IGangableChannel *Session::gangableChannel(ChannelType type, ushort number) const
{
    switch (type) {
    case InputChannelType:
        return findByNumber(m_inputChannels, number);
    case BusChannelType:
    case MasterChannelType:
        // The master is tried before the bus list, so it wins over a bus that has the same number.
        if (m_masterChannel && memberNumber(m_masterChannel) == number)
            return m_masterChannel;
        return findByNumber(m_busChannels, number);
    case MatrixChannelType:
        return findByNumber(m_matrixChannels, number);
    default:
        return nullptr;
    }
}

// Differs from gangableChannel in two ways: the master is returned without comparing its number,
// and a bus lookup searches the bus list alone, so it does not yield the master by way of a shared
// number.
Orvenna::Core::IControlGroupMember *Session::resolveMember(ChannelType type, ushort number) const
{
    switch (type) {
    case InputChannelType:
        return findByNumber(m_inputChannels, number);
    case BusChannelType:
        return findByNumber(m_busChannels, number);
    case MasterChannelType:
        return m_masterChannel;
    case MatrixChannelType:
        return findByNumber(m_matrixChannels, number);
    default:
        return nullptr;
    }
}

// The parameter holds the record for the whole call, so the getters used below find it alive.
// Afterwards the session has just its weak reference, and someone else must keep the record.
bool Session::setSessionData(std::shared_ptr<Orvenna::Core::ISessionData> data)
{
    {
        // The lock ends with this block. The getters and directly connected slots below take the
        // same mutex, so holding it while emitting would deadlock.
        std::lock_guard<std::mutex> lock(m_dataMutex);
        m_data = data;
    }
    // The tap tempo reaches the record on its own and has to be given it before
    // globalTapTempoChanged goes out, or listeners would read the previous tempo.
    m_tapTempo.setData(data);

    // Sent without comparing old and new values, since a new record may differ in every setting.
    // The values come from the getters, so with null data surfaceBrightnessChanged carries 255 and
    // autoSaveOnChanged carries false.
    emit nameChanged(name());
    emit fileUrlChanged(fileUrl());
    emit autoSaveOnChanged(autoSaveOn());
    emit syncSourceChanged(syncSource());
    emit surfaceBrightnessChanged(surfaceBrightness());
    emit overBridgeBrightnessChanged(overBridgeBrightness());
    emit screenBrightnessChanged(screenBrightness());
    emit auxesToFadersEnabledChanged();
    emit automixerWeightsOnFadersChanged();
    emit soloSelectsChannelChanged();
    emit globalTapTempoChanged();
    emit soloAssignsAuxesToFadersChanged();
    emit soloOnChannelBusSetupSelectChanged();
    emit disableSnapshotButtonsChanged();
    emit disableMasterMuteButtonChanged();
    emit disableMasterFaderChanged();
    emit macrosChanged();
    emit globalTapTempoEnabledChanged();
    emit masterFaderChannelChanged();
    emit soloOpensControlGroupSpillChanged();
    emit soloSoloesControlGroupMembersChanged();
    emit controlGroupSpillPositionChanged();
    emit animateLayerChangeChanged();
    emit doubleTapFlattensEqBandChanged();
    emit gpiSnapshotTriggerChanged();

    // Meter preferences and the sample-rate source get the record after the signals, so a slot run
    // by one of those signals must not expect either to reflect it yet.
    if (m_meterPreferences)
        m_meterPreferences->setSessionData(data);
    // False without a source, even though the record has been bound all the same.
    return m_samplerateSource ? m_samplerateSource->setSessionData(data) : false;
}

bool Session::isSessionLoading() const
{
    // The flag belongs to the console state. Without one the session never counts as loading,
    // although the load signals are still sent.
    return m_consoleState && m_consoleState->sessionLoading();
}

void Session::beginSessionLoad()
{
    // Set before the signal, so that a slot asking isSessionLoading already gets true.
    if (m_consoleState)
        m_consoleState->setSessionLoading(true);
    emit sessionLoadingStateChanged(true);
    // Cleared after the signal, so directly connected listeners know of the load before the list
    // empties.
    if (m_snapshotDataList)
        m_snapshotDataList->clear();
}

void Session::endSessionLoad()
{
    // Cleared before the signal for the same reason as in beginSessionLoad: slots then find the
    // finished state.
    if (m_consoleState)
        m_consoleState->setSessionLoading(false);
    emit sessionLoadingStateChanged(false);
}

void Session::applySessionDefaults()
{
    if (m_consoleState)
        m_consoleState->applySessionDefaults();
}

Orvenna::SyncSourceOption Session::syncSource() const
{
    // The record keeps the source as an int, so the fallback is converted to int to match the
    // getter's type and the result is cast back.
    return static_cast<Orvenna::SyncSourceOption>(
        readStored(&Orvenna::Core::ISessionData::syncSource, int(Orvenna::SyncSourceInternal)));
}

void Session::setSyncSource(Orvenna::SyncSourceOption source)
{
    if (writeStored(&Orvenna::Core::ISessionData::syncSource, &Orvenna::Core::ISessionData::setSyncSource,
                    int(source)))
        emit syncSourceChanged(source);
}

int Session::surfaceBrightness() const
{
    return readStored(&Orvenna::Core::ISessionData::surfaceBrightness, int(DefaultBrightness));
}

void Session::setSurfaceBrightness(int brightness)
{
    // Stored and announced as given, without clamping, so callers are responsible for the range.
    if (writeStored(&Orvenna::Core::ISessionData::surfaceBrightness,
                    &Orvenna::Core::ISessionData::setSurfaceBrightness, brightness))
        emit surfaceBrightnessChanged(brightness);
}

int Session::overBridgeBrightness() const
{
    return readStored(&Orvenna::Core::ISessionData::overBridgeBrightness, int(DefaultBrightness));
}

void Session::setOverBridgeBrightness(int brightness)
{
    if (writeStored(&Orvenna::Core::ISessionData::overBridgeBrightness,
                    &Orvenna::Core::ISessionData::setOverBridgeBrightness, brightness))
        emit overBridgeBrightnessChanged(brightness);
}

int Session::screenBrightness() const
{
    return readStored(&Orvenna::Core::ISessionData::screenBrightness, int(DefaultBrightness));
}

void Session::setScreenBrightness(int brightness)
{
    if (writeStored(&Orvenna::Core::ISessionData::screenBrightness,
                    &Orvenna::Core::ISessionData::setScreenBrightness, brightness))
        emit screenBrightnessChanged(brightness);
}

// Writes the getter and setter of one switch, with false as the fallback. The signal's name is
// pasted from the getter's, so each use needs a signal without arguments called getter plus
// Changed: animateLayerChange emits animateLayerChangeChanged.
#define SESSION_BOOL_SETTING(getter, setter, column, setColumn)                                              \
    bool Session::getter() const                                                                             \
    {                                                                                                        \
        return readStored(&Orvenna::Core::ISessionData::column, false);                                      \
    }                                                                                                        \
    void Session::setter(bool value)                                                                         \
    {                                                                                                        \
        if (writeStored(&Orvenna::Core::ISessionData::column, &Orvenna::Core::ISessionData::setColumn,       \
                        value))                                                                              \
            emit getter##Changed();                                                                          \
    }

// The record's names are passed separately because they can differ from the session's, as
// soloOpensCgSpill does from soloOpensControlGroupSpill.
SESSION_BOOL_SETTING(auxesToFadersEnabled, setAuxesToFadersEnabled, auxesToFadersEnabled,
                     setAuxesToFadersEnabled)
SESSION_BOOL_SETTING(automixerWeightsOnFaders, setAutomixerWeightsOnFaders, automixerWeightsOnFaders,
                     setAutomixerWeightsOnFaders)
SESSION_BOOL_SETTING(soloSelectsChannel, setSoloSelectsChannel, soloSelectsChannel, setSoloSelectsChannel)
SESSION_BOOL_SETTING(soloAssignsAuxesToFaders, setSoloAssignsAuxesToFaders, soloAssignsAuxesToFaders,
                     setSoloAssignsAuxesToFaders)
SESSION_BOOL_SETTING(soloOnChannelBusSetupSelect, setSoloOnChannelBusSetupSelect, soloOnChannelBusSetupSelect,
                     setSoloOnChannelBusSetupSelect)
SESSION_BOOL_SETTING(soloOpensControlGroupSpill, setSoloOpensControlGroupSpill, soloOpensCgSpill,
                     setSoloOpensCgSpill)
SESSION_BOOL_SETTING(soloSoloesControlGroupMembers, setSoloSoloesControlGroupMembers, soloSoloesCgMembers,
                     setSoloSoloesCgMembers)
SESSION_BOOL_SETTING(animateLayerChange, setAnimateLayerChange, animateLayerChange, setAnimateLayerChange)
SESSION_BOOL_SETTING(doubleTapFlattensEqBand, setDoubleTapFlattensEqBand, doubleTapFlattensEqBand,
                     setDoubleTapFlattensEqBand)
SESSION_BOOL_SETTING(disableSnapshotButtons, setDisableSnapshotButtons, disableSnapshotButtons,
                     setDisableSnapshotButtons)
SESSION_BOOL_SETTING(disableMasterMuteButton, setDisableMasterMuteButton, disableMasterMuteButton,
                     setDisableMasterMuteButton)
SESSION_BOOL_SETTING(disableMasterFader, setDisableMasterFader, disableMasterFader, setDisableMasterFader)

#undef SESSION_BOOL_SETTING

qint32 Session::controlGroupSpillPosition() const
{
    return readStored(&Orvenna::Core::ISessionData::controlGroupSpillPosition, 0);
}

void Session::setControlGroupSpillPosition(qint32 position)
{
    if (writeStored(&Orvenna::Core::ISessionData::controlGroupSpillPosition,
                    &Orvenna::Core::ISessionData::setControlGroupSpillPosition, position))
        emit controlGroupSpillPositionChanged();
}

// The tempo and its switch go through m_tapTempo instead of readStored and writeStored.
int Session::globalTapTempo() const
{
    return m_tapTempo.globalTapTempo();
}

void Session::setGlobalTapTempo(int milliseconds)
{
    // The returned bool decides whether the signal is sent, as writeStored's does for the other
    // settings.
    if (m_tapTempo.setGlobalTapTempo(milliseconds))
        emit globalTapTempoChanged();
}

bool Session::globalTapTempoEnabled() const
{
    return m_tapTempo.enabled();
}

void Session::setGlobalTapTempoEnabled(bool enabled)
{
    if (m_tapTempo.setEnabled(enabled))
        emit globalTapTempoEnabledChanged();
}

IChannel *Session::masterFaderChannel() const
{
    // The record is held in data through the lookup, so type and number are read from the same
    // record even if another one is bound meanwhile.
    if (const auto data = lockData()) {
        const auto type = static_cast<ChannelType>(data->masterFaderChannelType());
        // A pair that matches no channel, say number 40 in a list ending at 32, falls through to
        // the master, as a missing record does.
        if (auto *found = channel(type, data->masterFaderChannelNumber()))
            return found;
    }
    return m_masterChannel;
}

void Session::setMasterFaderChannel(IChannel *channel)
{
    const auto data = lockData();
    if (!data)
        return;
    // The channel is stored as type and number and not as a pointer, so it can be found again in a
    // later run. Null leaves the stored pair alone.
    if (channel) {
        data->setMasterFaderChannelType(int(channel->channelType()));
        data->setMasterFaderChannelNumber(memberNumber(channel));
    }
    // Sent without a comparison, also for null or for the channel already stored.
    emit masterFaderChannelChanged();
}

// Returned by value, so the caller shares ownership and may keep the object beyond the session's
// life.
std::shared_ptr<Orvenna::Core::IMeterPreferences> Session::meterPreferences() const
{
    return m_meterPreferences;
}

std::shared_ptr<Orvenna::Core::ISamplerateSource> Session::samplerateSource() const
{
    return m_samplerateSource;
}

std::shared_ptr<Orvenna::Core::IAutomixer> Session::automixer() const
{
    return m_automixer;
}

IGlobalTapTempoControl *Session::globalTapTempoControl() const
{
    return m_globalTapTempoControl;
}

quint16 Session::gpiSnapshotTrigger() const
{
    return readStored(&Orvenna::Core::ISessionData::gpiSnapshotTrigger, quint16(GpiNone));
}

void Session::setGpiSnapshotTrigger(quint16 trigger)
{
    // The three special values and plain snapshot numbers go the same way: 12 is stored as 12, and
    // GpiFireNext as 65535.
    if (writeStored(&Orvenna::Core::ISessionData::gpiSnapshotTrigger,
                    &Orvenna::Core::ISessionData::setGpiSnapshotTrigger, trigger))
        emit gpiSnapshotTriggerChanged();
}

} // namespace OrvennaCore
