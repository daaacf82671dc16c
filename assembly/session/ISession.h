/*
 * Defines the session as its users see it: typed channel lists with lookup by type and number,
 * console-wide objects, and settings with getters, setters and change signals. A record is bound
 * first with setSessionData; after that, settings can be kept and read back. Signals without an
 * argument tell listeners to call the matching getter again. A load is bracketed by
 * beginSessionLoad and endSessionLoad, which drive isSessionLoading. The QObject base comes in
 * through ISessionTapTempo, so that class has to stay first in the list of bases.
 */
#pragma once

#include "assembly/macros/ISessionMacros.h"
#include "model/ISessionTapTempo.h"
#include "model/ModelTypes.h"
#include "model/io/SyncSourceOption.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

namespace Orvenna::Core {
class IAutomixer;
class IMeterPreferences;
class ISamplerateSource;
class ISessionData;
} // namespace Orvenna::Core

namespace OrvennaCore {

class IBusChannel;
class IChannel;
class IConsoleState;
class IControlGroupChannel;
class IEffect;
class IGangableChannel;
class IGlobalScope;
class IGlobalTapTempoControl;
class IGraphicEqualiserModel;
class IInputChannel;
class IMatrixInput;
class ISnapshot;
class ISoloChannel;
class ISnapshotDataList;

// GPI trigger values besides a snapshot number.
enum GpiSnapshotTrigger : quint16
{
    // Zero and the two topmost values are taken, which leaves 1 to 65533 for snapshot numbers. A
    // snapshot numbered 65534 could not be selected as a trigger.
    GpiNone = 0,
    GpiFirePrevious = 65534,
    GpiFireNext = 65535,
};

// Everything a session file describes: the channel lists, the console-wide
// objects and the settings kept in the stored session record. Without a
// record every getter gives its fallback and every setter does nothing.
class ISession : public ISessionTapTempo, public ISessionMacros
{
    Q_OBJECT
public:
    using InputChannels = QVector<IInputChannel *>;
    using BusChannels = QVector<IBusChannel *>;
    using SoloChannels = QVector<ISoloChannel *>;
    using ControlGroupChannels = QVector<IControlGroupChannel *>;
    using Effects = QVector<IEffect *>;
    using MatrixInputs = QVector<IMatrixInput *>;

    using ISessionTapTempo::ISessionTapTempo;

    virtual IConsoleState *consoleState() const = 0;

    virtual QString name() const = 0;
    virtual void setName(const QString &name) = 0;
    virtual QString fileUrl() const = 0;
    virtual void setFileUrl(const QString &fileUrl) = 0;

    // The stored switch, unless autosave is temporarily disabled.
    virtual bool autoSaveOn() const = 0;
    // Changes the stored switch even while autosave is temporarily disabled; autoSaveOn then stays
    // false until the disabling is lifted.
    virtual void setAutoSaveOn(bool on) = 0;
    virtual bool autosaveTemporaryDisabled() const = 0;
    // Held in memory and not in the record, so it is not saved with the session and stays in force
    // when another record is bound.
    virtual void setAutosaveTemporaryDisabled(bool disabled) = 0;

    // The stored mark, unless this run set it itself.
    virtual bool crashRecovery() const = 0;
    // Read crashRecovery before calling this, since it answers false once the mark has been set
    // here.
    virtual void markCrashRecovery() = 0;
    virtual void clearCrashRecovery() = 0;

    virtual ISnapshot *sessionSnapshot() const = 0;
    virtual ISnapshotDataList *snapshotDataList() const = 0;
    virtual IGlobalScope *globalScope() const = 0;

    // The lists are returned by reference and live as long as the session. The lookups allow for
    // null entries, so a loop over a list should do the same.
    virtual const InputChannels &inputChannels() const = 0;
    virtual const BusChannels &busChannels() const = 0;
    virtual const SoloChannels &soloChannels() const = 0;
    virtual const BusChannels &matrixChannels() const = 0;
    virtual const ControlGroupChannels &controlGroupChannels() const = 0;
    // May be null, in which case masterFaderChannel can return null too.
    virtual IBusChannel *masterChannel() const = 0;
    virtual IGraphicEqualiserModel *graphicEqualiserModel() const = 0;
    virtual const Effects &effects() const = 0;
    virtual const MatrixInputs &matrixInputs() const = 0;
    // Not const: callers may edit the list in place, but such an edit emits nothing by itself.
    QList<IMacro *> &macros() override = 0;

    // Null for an unknown type or number.
    virtual IChannel *channel(ChannelType type, ushort number) const = 0;
    // Inputs, buses, the master and matrices only.
    virtual IGangableChannel *gangableChannel(ChannelType type, ushort number) const = 0;

    // Binds the record and announces every setting; returns what the sample-rate source answers.
    virtual bool setSessionData(std::shared_ptr<Orvenna::Core::ISessionData> data) = 0;

    virtual bool isSessionLoading() const = 0;
    // Also empties the snapshot data list, so anything still needed from it has to be taken before
    // this call.
    virtual void beginSessionLoad() = 0;
    // Has to follow each beginSessionLoad, after a failed load as well, or isSessionLoading keeps
    // answering true.
    virtual void endSessionLoad() = 0;
    virtual void applySessionDefaults() = 0;

    virtual Orvenna::SyncSourceOption syncSource() const = 0;
    virtual void setSyncSource(Orvenna::SyncSourceOption source) = 0;
    // Falls back to 255 without a record, as the other two brightness getters do.
    virtual int surfaceBrightness() const = 0;
    virtual void setSurfaceBrightness(int brightness) = 0;
    virtual int overBridgeBrightness() const = 0;
    virtual void setOverBridgeBrightness(int brightness) = 0;
    virtual int screenBrightness() const = 0;
    virtual void setScreenBrightness(int brightness) = 0;
    virtual bool auxesToFadersEnabled() const = 0;
    virtual void setAuxesToFadersEnabled(bool enabled) = 0;
    virtual bool automixerWeightsOnFaders() const = 0;
    virtual void setAutomixerWeightsOnFaders(bool enabled) = 0;
    virtual bool soloSelectsChannel() const = 0;
    virtual void setSoloSelectsChannel(bool enabled) = 0;
    virtual bool soloAssignsAuxesToFaders() const = 0;
    virtual void setSoloAssignsAuxesToFaders(bool enabled) = 0;
    virtual bool soloOnChannelBusSetupSelect() const = 0;
    virtual void setSoloOnChannelBusSetupSelect(bool enabled) = 0;
    virtual bool soloOpensControlGroupSpill() const = 0;
    virtual void setSoloOpensControlGroupSpill(bool enabled) = 0;
    virtual bool soloSoloesControlGroupMembers() const = 0;
    virtual void setSoloSoloesControlGroupMembers(bool enabled) = 0;
    virtual qint32 controlGroupSpillPosition() const = 0;
    virtual void setControlGroupSpillPosition(qint32 position) = 0;
    virtual bool animateLayerChange() const = 0;
    virtual void setAnimateLayerChange(bool enabled) = 0;
    virtual bool doubleTapFlattensEqBand() const = 0;
    virtual void setDoubleTapFlattensEqBand(bool enabled) = 0;
    virtual bool disableSnapshotButtons() const = 0;
    virtual void setDisableSnapshotButtons(bool disabled) = 0;
    virtual bool disableMasterMuteButton() const = 0;
    virtual void setDisableMasterMuteButton(bool disabled) = 0;
    virtual bool disableMasterFader() const = 0;
    virtual void setDisableMasterFader(bool disabled) = 0;
    // The stored channel, else the master channel.
    virtual IChannel *masterFaderChannel() const = 0;
    // Null keeps the stored channel, yet the signal is still sent, so listeners must cope with
    // hearing it when nothing has changed.
    virtual void setMasterFaderChannel(IChannel *channel) = 0;

    // This and the sample-rate source may be null: setSessionData tests both before using them.
    virtual std::shared_ptr<Orvenna::Core::IMeterPreferences> meterPreferences() const = 0;
    virtual std::shared_ptr<Orvenna::Core::ISamplerateSource> samplerateSource() const = 0;
    virtual std::shared_ptr<Orvenna::Core::IAutomixer> automixer() const = 0;
    virtual IGlobalTapTempoControl *globalTapTempoControl() const = 0;

    // A GpiSnapshotTrigger value or a snapshot number.
    virtual quint16 gpiSnapshotTrigger() const = 0;
    // The number is not compared with the existing snapshots, so whoever acts on the trigger has
    // to handle one that does not exist.
    virtual void setGpiSnapshotTrigger(quint16 trigger) = 0;

signals:
    void nameChanged(const QString &name);
    void fileUrlChanged(const QString &fileUrl);
    // Also sent when temporary disabling is switched, with the resulting autoSaveOn value,
    // although the stored switch is unchanged.
    void autoSaveOnChanged(bool on);
    void autosaveTemporaryDisableChanged();
    void sessionLoadingStateChanged(bool is_loading);
    // Sent when a record is bound.
    void macrosChanged();
    void syncSourceChanged(Orvenna::SyncSourceOption newSyncSource);
    void surfaceBrightnessChanged(int brightness);
    void overBridgeBrightnessChanged(int brightness);
    void screenBrightnessChanged(int brightness);
    void auxesToFadersEnabledChanged();
    void automixerWeightsOnFadersChanged();
    void soloSelectsChannelChanged();
    void soloAssignsAuxesToFadersChanged();
    void soloOnChannelBusSetupSelectChanged();
    void soloOpensControlGroupSpillChanged();
    void soloSoloesControlGroupMembersChanged();
    void controlGroupSpillPositionChanged();
    void animateLayerChangeChanged();
    void doubleTapFlattensEqBandChanged();
    void disableSnapshotButtonsChanged();
    void disableMasterMuteButtonChanged();
    void disableMasterFaderChanged();
    void masterFaderChannelChanged();
    void gpiSnapshotTriggerChanged();
};

} // namespace OrvennaCore
