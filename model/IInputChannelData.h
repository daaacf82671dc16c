#pragma once

#include <QString>
#include <QtGlobal>

namespace OrvennaCore {

// Stored record of one input channel in one snapshot (table "Channel", channel type 0).
// Setters store the value and report the change to the repository.
class IInputChannelData
{
public:
    virtual ~IInputChannelData() = default;

    virtual QString name() const = 0;
    virtual void setName(const QString &name) = 0;
    virtual int stereoMode() const = 0;
    virtual void setStereoMode(int mode) = 0;
    virtual float gain() const = 0;
    virtual void setGain(float gain) = 0;
    virtual bool mute() const = 0;
    virtual void setMute(bool mute) = 0;
    virtual QString controlGroupMemberIds() const = 0;
    virtual void setControlGroupMemberIds(const QString &ids) = 0;
    virtual int soloTargetBus() const = 0;
    virtual void setSoloTargetBus(int bus) = 0;
    // 0 when the channel is in no gang.
    virtual quint64 gangId() const = 0;
    virtual void setGangId(quint64 id) = 0;
    virtual int eqDynamicsOrder() const = 0;
    virtual void setEqDynamicsOrder(int order) = 0;
    // Milliseconds.
    virtual qint64 faderCrossfade() const = 0;
    virtual void setFaderCrossfade(qint64 milliseconds) = 0;
    virtual int automixerMode() const = 0;
    virtual void setAutomixerMode(int mode) = 0;
    virtual float automixerWeight() const = 0;
    virtual void setAutomixerWeight(float weight) = 0;
};

} // namespace OrvennaCore
