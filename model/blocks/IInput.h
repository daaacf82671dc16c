/*
 * Describes the first block of a channel strip as a set of observable properties plus the setters,
 * copy function and slot an implementation supplies. A change to a property reaches listeners
 * through an observer added in the constructor, which emits the signal. Gain tracking enters from
 * the other side, through the trackedGainChanged slot, which receives a difference and not an
 * absolute gain.
 */
#pragma once

#include "model/CoreObject.h"
#include "model/ModelTypes.h"
#include "model/addresses/IOscEntity.h"
#include "model/blocks/InputPolarity.h"
#include "model/copy/ChannelCopyProperties.h"
#include "model/copy/ICopyableInput.h"
#include "model/property/Property.h"

#include <memory>

namespace Orvenna::Core::Limits::Input {

struct Trim
{
    static constexpr float minimum = -40.0f;
    static constexpr float maximum = 40.0f;
};

// Seconds.
struct Delay
{
    static constexpr float minimum = 0.0f;
    static constexpr float maximum = 0.682f;
};

// Centred on 0, so negative values are ordinary input and must not be treated as unset.
struct Balance
{
    static constexpr float minimum = -1.0f;
    static constexpr float maximum = 1.0f;
};

// Signed like the balance: code that reads the width cannot assume a range of 0 to 1.
struct Width
{
    static constexpr float minimum = -1.0f;
    static constexpr float maximum = 1.0f;
};

} // namespace Orvenna::Core::Limits::Input

namespace OrvennaCore {

class IStereoMeter;

// First block of a channel strip: trim, delay, stereo balance and width, polarity, gain tracking.
class IInput : public CoreObject, public Common::IOscEntity, public Orvenna::Core::ICopyableInput
{
    Q_OBJECT
public:
    IInput(IConsoleState *consoleState, int dataScope, QObject *parent = nullptr);

    Orvenna::Common::Property<bool, Orvenna::Common::NoLimits, 0> gainTrackingEnabledProperty;
    Orvenna::Common::Property<float, Orvenna::Core::Limits::Input::Trim, 1> trimProperty;
    Orvenna::Common::Property<float, Orvenna::Core::Limits::Input::Delay, 1> delayProperty;
    Orvenna::Common::Property<bool, Orvenna::Common::NoLimits, 0> delayEnabledProperty;
    Orvenna::Common::Property<float, Orvenna::Core::Limits::Input::Balance, 0> balanceProperty;
    Orvenna::Common::Property<float, Orvenna::Core::Limits::Input::Width, 0> widthProperty;
    // Has no limits of its own: writes go to applyPolarity and reads to currentPolarity, so the
    // implementing class decides what is held.
    Orvenna::Common::CustomSetGetProperty<InputPolarity, Orvenna::Common::OnlyCustomSetGet, 0, 0>
        polarityProperty;

    virtual quint16 addressNumber() const = 0;
    virtual quint16 channelNumber() const = 0;
    virtual ChannelType channelType() const = 0;
    virtual void setStereoMode(Orvenna::Core::ChannelMode mode) = 0;
    virtual void setGainTrackingEnabled(bool enabled) = 0;
    virtual void setTrim(float trim) = 0;
    virtual void setDelay(float delay) = 0;
    virtual void setDelayEnabled(bool enabled) = 0;
    virtual void setBalance(float balance) = 0;
    virtual void setWidth(float width) = 0;
    virtual void setPolarity(InputPolarity polarity) = 0;
    virtual std::shared_ptr<IStereoMeter> meter() const = 0;
    // Takes a group of flags, so parts of the input can be chosen separately, unlike the insert's
    // copy with its single flag.
    virtual void copyFrom(const Orvenna::Core::ICopyableInput *other,
                          const Orvenna::Core::CopyFlagGroup7 &properties) = 0;
    // Owner setter and getter of polarityProperty.
    virtual bool applyPolarity(InputPolarity polarity) = 0;
    virtual InputPolarity currentPolarity() const = 0;

public slots:
    // The routed sender's gain moved by gainDelta dB.
    virtual void trackedGainChanged(float gainDelta) = 0;

signals:
    // Emitted by the constructor's observers. A setter that writes the property and also emits the
    // signal itself would notify listeners twice.
    void gainTrackingEnabledChanged(bool enabled);
    void trimChanged(float trim, float delta);
    void delayChanged(float delay, float delta);
    void delayEnabledChanged(bool enabled);
    void balanceChanged(float balance);
    void widthChanged(float width);
    void polarityChanged(OrvennaCore::InputPolarity polarity);
};

} // namespace OrvennaCore
