#pragma once

#include "model/ModelTypes.h"
#include "model/channels/IControlGroupMember.h"
#include "model/channels/ISoloable.h"
#include "model/copy/ICopyableChannel.h"
#include "model/property/Property.h"
#include "model/property/PropertyLimits.h"
#include "model/property/ValueChangeObservers.h"

#include <QString>

#include <chrono>

namespace Orvenna::Core {
class ICopyLimitReporter;
}

namespace OrvennaCore {

class IChannelLoadScope;

// Every channel strip: name, stereo mode, mute, fader and control-group gains, solo, copy.
class IChannel : public ISoloable,
                 public Orvenna::Core::IControlGroupMember,
                 public Orvenna::Core::ICopyableChannel
{
    Q_OBJECT
public:
    using FaderGainProperty = Orvenna::Common::Property<float, OrvennaCore::ChannelGainLimits, 1>;
    using CrossfadeTimeProperty =
        Orvenna::Common::Property<std::chrono::milliseconds, Orvenna::Core::Limits::Channel::Crossfade, 0>;
    using StereoModeProperty =
        Orvenna::Common::Property<Orvenna::Core::ChannelMode, Orvenna::Common::OnlyCustomSetGet, 0>;

    IChannel(IConsoleState *consoleState, int dataScope, QObject *parent = nullptr)
        : ISoloable(consoleState, dataScope, parent),
          faderGainProperty(this, &IChannel::applyFaderGain, &IChannel::offsetFaderGain,
                            &IChannel::currentFaderGain),
          stereoModeProperty(this, &IChannel::applyStereoMode, &IChannel::currentStereoMode)
    {
        faderGainProperty.addObserver(
            Orvenna::Common::makeMemberObserver<float>(this, &IChannel::faderGainChanged));
        crossfadeTimeProperty.addObserver(Orvenna::Common::makeMemberObserver<std::chrono::milliseconds>(
            this, &IChannel::crossfadeTimeChanged));
        stereoModeProperty.addObserver(Orvenna::Common::makeMemberObserver<Orvenna::Core::ChannelMode>(
            this, &IChannel::stereoModeChanged));
    }

    virtual ushort addressNumber() const = 0;
    virtual void setName(const QString &name) = 0;
    // Sum of the fader gains of the channel's control groups.
    virtual float controlGroupGain() const = 0;
    // Fader plus control groups, -150 .. +30 dB.
    virtual float totalGain() const = 0;
    virtual void setFaderGain(float gain) = 0;
    virtual void setFaderTouched(bool touched) = 0;
    // Effective mute, own or by a control group.
    virtual bool totalMuteEnabled() const = 0;
    virtual void setMuted(bool muted) = 0;
    virtual bool inControlGroup() const = 0;
    virtual bool controlGroupMuted() const = 0;
    virtual bool controlGroupSoloed() const = 0;
    // Bracket a recall of this channel; in between it behaves as if in no control group.
    virtual void beginLoad() = 0;
    virtual void endLoad() = 0;
    virtual IChannelLoadScope *loadScope() const = 0;
    virtual void copyFrom(const Orvenna::Core::ICopyableChannel *source,
                          const Orvenna::Core::ChannelCopyProperties &properties,
                          Orvenna::Core::ICopyLimitReporter *reporter) = 0;

    // Owner entries of the fader gain property: clamp and store, returning the change;
    // add a change unclamped; read the stored gain clamped.
    virtual float applyFaderGain(float gain) = 0;
    virtual float offsetFaderGain(float change) = 0;
    virtual float currentFaderGain() const = 0;
    // Owner entries of the stereo mode property.
    virtual bool applyStereoMode(Orvenna::Core::ChannelMode mode) = 0;
    virtual Orvenna::Core::ChannelMode currentStereoMode() const = 0;

    FaderGainProperty faderGainProperty;
    CrossfadeTimeProperty crossfadeTimeProperty;
    StereoModeProperty stereoModeProperty;

signals:
    void nameChanged(const QString &new_name);
    void stereoModeChanged(Orvenna::Core::ChannelMode new_mode);
    void mutedChanged(bool muted, OrvennaCore::GangingMode gangingMode);
    void totalMuteEnabledChanged();
    void faderGainChanged(float gain, float delta);
    void controlGroupGainChanged(float gain);
    void totalGainChanged(float total_gain);
    void crossfadeTimeChanged(std::chrono::milliseconds value);
    void inControlGroupChanged();
    void controlGroupMuteChanged();
    void controlGroupSoloChanged();
};

} // namespace OrvennaCore
