/*
 * Declares access to the persisted settings of a whole session. By inheriting the meter and
 * tap-tempo interfaces, one object serves all three roles, and code that needs just one of those
 * groups can take the smaller interface. The change signal is shared by the whole record. QObject
 * has to stay the first base class, because moc requires that of a class with several bases.
 */
#pragma once

#include "model/records/IMeterPreferencesData.h"
#include "model/records/ISessionTapTempoData.h"

#include <QObject>
#include <QString>

namespace Orvenna::Core {

// The stored record of table Session. Every setter stores the value and emits
// dataChanged only when it changed.
class ISessionData : public QObject, public IMeterPreferencesData, public ISessionTapTempoData
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual quint16 defaultSnapshotNumber() const = 0;
    virtual void setDefaultSnapshotNumber(quint16 number) = 0;
    virtual QString name() const = 0;
    virtual void setName(const QString &name) = 0;
    virtual QString fileUrl() const = 0;
    virtual void setFileUrl(const QString &fileUrl) = 0;
    virtual int sampleRate() const = 0;
    virtual void setSampleRate(int sampleRate) = 0;
    virtual int syncSource() const = 0;
    virtual void setSyncSource(int syncSource) = 0;
    virtual int surfaceBrightness() const = 0;
    virtual void setSurfaceBrightness(int brightness) = 0;
    virtual int overBridgeBrightness() const = 0;
    virtual void setOverBridgeBrightness(int brightness) = 0;
    virtual int screenBrightness() const = 0;
    virtual void setScreenBrightness(int brightness) = 0;
    virtual bool autoSaveOn() const = 0;
    virtual void setAutoSaveOn(bool on) = 0;
    virtual bool crashRecovery() const = 0;
    virtual void setCrashRecovery(bool crashRecovery) = 0;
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
    virtual bool soloOpensCgSpill() const = 0;
    virtual void setSoloOpensCgSpill(bool enabled) = 0;
    virtual bool soloSoloesCgMembers() const = 0;
    virtual void setSoloSoloesCgMembers(bool enabled) = 0;
    virtual int controlGroupSpillPosition() const = 0;
    virtual void setControlGroupSpillPosition(int position) = 0;
    virtual bool animateLayerChange() const = 0;
    virtual void setAnimateLayerChange(bool enabled) = 0;
    virtual bool doubleTapFlattensEqBand() const = 0;
    virtual void setDoubleTapFlattensEqBand(bool enabled) = 0;
    // True switches the buttons off, the reverse sense of the enabled flags above. The same holds
    // for the two master flags that follow.
    virtual bool disableSnapshotButtons() const = 0;
    virtual void setDisableSnapshotButtons(bool disabled) = 0;
    virtual bool disableMasterMuteButton() const = 0;
    virtual void setDisableMasterMuteButton(bool disabled) = 0;
    virtual bool disableMasterFader() const = 0;
    virtual void setDisableMasterFader(bool disabled) = 0;
    // Number and type are stored separately but belong together as the address of one channel.
    // When both change, a listener that reacts to dataChanged after the first setter sees the new
    // number with the old type, or the reverse.
    virtual quint16 masterFaderChannelNumber() const = 0;
    virtual void setMasterFaderChannelNumber(quint16 number) = 0;
    // A plain int, so converting to and from a channel type is left to the caller.
    virtual int masterFaderChannelType() const = 0;
    virtual void setMasterFaderChannelType(int type) = 0;
    virtual quint16 gpiSnapshotTrigger() const = 0;
    virtual void setGpiSnapshotTrigger(quint16 trigger) = 0;
    // The card slots' MADI transmit modes and Tarnak card operation modes.
    virtual int wrexaPort1MadiMode() const = 0;
    virtual void setWrexaPort1MadiMode(int mode) = 0;
    virtual int wrexaPort2MadiMode() const = 0;
    virtual void setWrexaPort2MadiMode(int mode) = 0;
    virtual int wrexaTarnakPort1Mode() const = 0;
    virtual void setWrexaTarnakPort1Mode(int mode) = 0;
    virtual int wrexaTarnakPort2Mode() const = 0;
    virtual void setWrexaTarnakPort2Mode(int mode) = 0;

signals:
    // Carries no argument, so a listener is not told which value changed and has to read again the
    // ones it uses. Two setters that both change something give two signals.
    void dataChanged();
};

} // namespace Orvenna::Core
