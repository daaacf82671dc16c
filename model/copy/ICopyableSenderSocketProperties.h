#pragma once

namespace Orvenna::Core {

// The input settings of a sender socket as another socket copies them. A socket without one
// of these properties answers its neutral value: trim -18, gain 0, frequency 20, switches off.
class ICopyableSenderSocketProperties
{
public:
    virtual ~ICopyableSenderSocketProperties() = default;
    virtual float trim() const = 0;
    virtual float gain() const = 0;
    virtual bool phantomPower() const = 0;
    virtual bool padEnabled() const = 0;
    virtual int frequency() const = 0;
    virtual bool sampleRateConvert() const = 0;
    virtual bool socketSwitchedToMic() const = 0;
    virtual bool hasTrimProperty() const = 0;
    virtual bool hasGainProperty() const = 0;
    virtual bool hasPhantomPowerProperty() const = 0;
    virtual bool hasPadProperty() const = 0;
    virtual bool hasFrequencyProperty() const = 0;
    virtual bool hasSampleRateConvertProperty() const = 0;
    virtual bool hasMicLineInSwitchProperty() const = 0;
};

} // namespace Orvenna::Core
