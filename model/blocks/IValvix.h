/*
 * Defines the interface of the tube saturation stage, with its value ranges, defaults and signals.
 * Bias and drive have fixed ranges, while a request to enable goes through checkEnabledLimit,
 * which a derived class implements because the answer depends on claiming a console unit.
 * Observers attached in the constructor report property changes as signals.
 */
#pragma once

#include "model/CoreObject.h"
#include "model/ModelTypes.h"
#include "model/copy/ChannelCopyProperties.h"
#include "model/copy/ICopyableValvix.h"
#include "model/property/Property.h"

#include <memory>

namespace Orvenna::Core {
class ICopyLimitReporter;
}

namespace Orvenna::Core::Limits::Valvix {

// Whole steps from 0 to 6, with the default of 3 in the middle.
struct Bias
{
    static constexpr int minimum = 0;
    static constexpr int maximum = 6;
};

// Zero lies outside the range; the default of 1.0 lies inside it.
struct Drive
{
    static constexpr float minimum = 0.1f;
    static constexpr float maximum = 50.0f;
};

} // namespace Orvenna::Core::Limits::Valvix

namespace OrvennaCore {

class IStereoMeter;

// Tube saturation stage; holds a console Valvix unit while enabled.
class IValvix : public CoreObject, public Orvenna::Core::ICopyableValvix
{
    Q_OBJECT
public:
    static constexpr int DefaultBias = 3;
    static constexpr float DefaultDrive = 1.0f;

    IValvix(IConsoleState *consoleState, int dataScope, QObject *parent = nullptr);

    // CustomLimits makes this property ask the function given in the constructor instead of using
    // a fixed range.
    Orvenna::Common::Property<bool, Orvenna::Common::CustomLimits, 0> enabledProperty;
    Orvenna::Common::Property<int, Orvenna::Core::Limits::Valvix::Bias, 0> biasProperty;
    Orvenna::Common::Property<float, Orvenna::Core::Limits::Valvix::Drive, 0> driveProperty;

    virtual quint16 addressNumber() const = 0;
    virtual quint16 channelNumber() const = 0;
    virtual ChannelType channelType() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void setBias(int bias) = 0;
    virtual void setDrive(float drive) = 0;
    virtual std::shared_ptr<IStereoMeter> meter() const = 0;
    virtual void copyFrom(const Orvenna::Core::ICopyableValvix *other,
                          const Orvenna::Core::CopyFlagGroup3 &properties,
                          Orvenna::Core::ICopyLimitReporter *reporter) = 0;
    // Clamp of enabledProperty: claims a unit for true, gives it back for false.
    virtual bool checkEnabledLimit(bool requested) = 0;

signals:
    void enabledChanged(bool newValue);
    void biasChanged(int newValue);
    void driveChanged(float newValue);
};

} // namespace OrvennaCore
