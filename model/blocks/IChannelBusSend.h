/*
 * Defines the interface of a channel's send to a bus, where three properties sit in front of
 * values that depend on the bus mode. The properties are bound to the apply, offset and current
 * functions, which a concrete send implements, and observers turn their changes into signals.
 * Separate accessors reach the stored aux and group values directly. CoreObject stands first among
 * the bases because Qt's moc needs the QObject side there.
 */
#pragma once

#include "model/CoreObject.h"
#include "model/ModelTypes.h"
#include "model/addresses/IOscEntity.h"
#include "model/copy/ChannelCopyProperties.h"
#include "model/copy/ICopyableChannelBusSend.h"
#include "model/property/Property.h"

#include <QString>

namespace Orvenna::Core {
class IPanner;
}

namespace OrvennaCore {

class IBusChannelLink;

// One channel's send to one aux, group or master bus. To an aux bus it is a level with
// switch, tap position and panner; to a group or master bus an assignment at unity gain.
class IChannelBusSend : public CoreObject,
                        public Common::IOscEntity,
                        public Orvenna::Core::ICopyableChannelBusSend
{
    Q_OBJECT
public:
    IChannelBusSend(IConsoleState *consoleState, int dataScope, QObject *parent = nullptr);

    // Besides setter and getter this one is bound to offsetGain, so a relative change has its own
    // path through the concrete send.
    Orvenna::Common::Property<float, BusGainLimits, 1> gainProperty;
    Orvenna::Common::Property<bool, Orvenna::Common::OnlyCustomSetGet, 0> enabledProperty;
    Orvenna::Common::Property<ChannelBusSendPosition, Orvenna::Common::OnlyCustomSetGet, 0> positionProperty;

    virtual int addressNumber() const = 0;
    virtual int channelType() const = 0;
    virtual int channelNumber() const = 0;

    virtual quint16 busNumber() const = 0;
    virtual quint16 busChannelNumber() const = 0;
    virtual QString busName() const = 0;

    virtual void setGain(float gain) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void setPosition(ChannelBusSendPosition position) = 0;

    virtual void setBusSoloed(bool soloed) = 0;

    // The wider of the two tests: it covers master mode too, so code that must tell group from
    // master also needs isBusInMasterMode.
    virtual bool isBusInGroupOrMasterMode() const = 0;
    virtual bool isBusInMasterMode() const = 0;

    virtual Orvenna::Core::ChannelMode busStereoMode() const = 0;

    virtual Orvenna::Core::IPanner *panner() const = 0;

    virtual void setOwnerChannel(IBusChannelLink *channel) = 0;

    // The stored values behind the mode-dependent properties.
    virtual float gainInAuxMode() const = 0;
    // Gain has no group counterpart, as a group or master assignment runs at unity gain; the
    // switch is kept once for each mode.
    virtual void setGainInAuxMode(float gain) = 0;
    virtual bool enabledInAuxMode() const = 0;
    virtual void setEnabledInAuxMode(bool enabled) = 0;
    virtual bool enabledInGroupMode() const = 0;
    virtual void setEnabledInGroupMode(bool enabled) = 0;

    // Flags: aux sends, group assigns, enabled, gain, position.
    virtual void copyFrom(const Orvenna::Core::ICopyableChannelBusSend *other,
                          const Orvenna::Core::CopyFlagGroup5 &flags) = 0;

    // Owner side of the properties.
    virtual float applyGain(float gain) = 0;
    virtual float offsetGain(float change) = 0;
    virtual float currentGain() const = 0;
    virtual bool applyEnabled(bool enabled) = 0;
    virtual bool currentEnabled() const = 0;
    // The bool cannot carry a position, so the resulting position has to be read through
    // currentPosition.
    virtual bool applyPosition(ChannelBusSendPosition position) = 0;
    virtual ChannelBusSendPosition currentPosition() const = 0;

signals:
    void gainChanged(float gain, float delta);
    void enabledChanged(bool enabled);
    // The type is written with its namespace because Qt compares string-based signal signatures as
    // text.
    void busSendPositionChanged(OrvennaCore::ChannelBusSendPosition position);
    void nameChanged();
    void stereoModeChanged();
    void isSendingToGroupBusChanged();
    void gainInAuxModeChanged();
    void enabledInAuxModeChanged();
    void enabledInGroupModeChanged();

public slots:
    virtual void onBusModeChanged() = 0;
};

} // namespace OrvennaCore
