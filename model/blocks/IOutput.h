#pragma once

#include "model/CoreObject.h"
#include "model/ModelTypes.h"
#include "model/addresses/IOscEntity.h"
#include "model/copy/ICopyableOutput.h"
#include "model/property/Property.h"

#include <memory>

namespace Orvenna::Core {
class IAudioSource;
}

namespace Orvenna::Core::Limits::Output {

// Upper bound of the output trim; the lower bound depends on the channel.
struct Trim
{
    static constexpr float maximum = 20.0f;
    static constexpr float lowest = -20.0f;
    static constexpr float soloLowest = -150.0f;
};

} // namespace Orvenna::Core::Limits::Output

namespace OrvennaCore {

class IStereoMeter;

// End of a channel strip: output trim, tap position and the sender sockets of the channel output.
class IOutput : public CoreObject, public Common::IOscEntity, public Orvenna::Core::ICopyableOutput
{
    Q_OBJECT
public:
    IOutput(IConsoleState *consoleState, int dataScope, QObject *parent = nullptr);

    Orvenna::Common::Property<float, Orvenna::Common::CustomLimits, 0> trimProperty;
    // No setter: writers set the property, readers read it.
    Orvenna::Common::Property<ChannelBusSendPosition, Orvenna::Common::CustomLimits, 0>
        outputPositionProperty;

    virtual quint16 addressNumber() const = 0;
    virtual quint16 channelNumber() const = 0;
    virtual ChannelType channelType() const = 0;
    virtual void setStereoMode(Orvenna::Core::ChannelMode mode) = 0;
    virtual float trim() const = 0;
    virtual void setTrim(float trim) = 0;
    virtual Orvenna::Core::IAudioSource *audioSource() const = 0;
    virtual std::shared_ptr<IStereoMeter> meter() const = 0;
    virtual float clampTrim(float trim) const = 0;
    // Clamp of outputPositionProperty: only an input channel taps before the fader.
    virtual ChannelBusSendPosition checkOutputPosition(ChannelBusSendPosition position) const = 0;

signals:
    void trimChanged(float trim);
    void outputPositionChanged(OrvennaCore::ChannelBusSendPosition position);
};

} // namespace OrvennaCore
