#pragma once

#include "model/CoreObject.h"
#include "model/IGangController.h"
#include "model/ModelTypes.h"
#include "model/addresses/IOscEntity.h"

#include <QVector>

#include <memory>

namespace Orvenna::Core::Limits::GraphicEqualiser {

struct OutputTrim
{
    static constexpr float minimum = -18.0f;
    static constexpr float maximum = 18.0f;
};

} // namespace Orvenna::Core::Limits::GraphicEqualiser

namespace Orvenna::Core {
class IGraphicEqualiserBand;
}

namespace OrvennaCore {

class IMeter;
class IReceiverSocket;
class ISenderSocket;

// A console-wide 32-band graphic equaliser with an output trim and an on/off switch.
// Its trim and switch signals carry how a gang should follow them: Relative from the
// setters and defaults, Local from copies.
class IGraphicEqualiser : public CoreObject, public Common::IOscEntity
{
    Q_OBJECT
public:
    using CoreObject::CoreObject;

    virtual int equaliserNumber() const = 0;
    virtual float outputTrim() const = 0;
    // Clamps to Limits::GraphicEqualiser::OutputTrim.
    virtual void setOutputTrim(float trim) = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    // Flattens every band, in band order.
    virtual void flatten() = 0;
    // Band 0 first.
    virtual QVector<Orvenna::Core::IGraphicEqualiserBand *> bands() const = 0;
    virtual std::weak_ptr<IMeter> inputMeter() const = 0;
    virtual std::weak_ptr<IMeter> outputMeter() const = 0;
    virtual std::weak_ptr<IReceiverSocket> inputSocket() const = 0;
    virtual std::weak_ptr<ISenderSocket> outputSocket() const = 0;
    // Null when the equaliser was made without a gang controller factory.
    virtual IGangController<IGraphicEqualiser> *gangController() const = 0;
    // The stored gang's id, 0 for none.
    virtual quint64 gangId() const = 0;
    virtual void setGangId(quint64 id) = 0;
    // Switch, trim and then each band from other; false for none or this equaliser.
    virtual bool copyFrom(const IGraphicEqualiser *other) = 0;

signals:
    void outputTrimChanged(float newTrim, float delta, OrvennaCore::GangingMode gangingMode);
    void enabledChanged(bool newValue, OrvennaCore::GangingMode gangingMode);
    void gangIdChanged();
    // Emitted by the gang side when the equaliser joins or leaves a gang.
    void currentGangChanged();
};

} // namespace OrvennaCore
