/*
 * Declares the trim, switch, bands and gang membership of an equaliser, with the values kept by
 * the implementing class. Trim and switch changes are announced together with a ganging mode.
 */
#pragma once

#include "CoreObject.h"
#include "IGangController.h"
#include "ModelTypes.h"

#include <QVector>

namespace Orvenna::Core {
class IGraphicEqualiserBand;
}

namespace OrvennaCore {

// A console-wide 32-band graphic equaliser that can join a gang.
class IGraphicEqualiser : public CoreObject
{
    Q_OBJECT
public:
    using CoreObject::CoreObject;

    virtual int equaliserNumber() const = 0;
    virtual float outputTrim() const = 0;
    virtual void setOutputTrim(float trim) = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    // The vector is returned by value but holds pointers, so changing a band through it changes
    // the equaliser's own band.
    virtual QVector<Orvenna::Core::IGraphicEqualiserBand *> bands() const = 0;
    virtual IGangController<IGraphicEqualiser> *gangController() const = 0;
    // 0 when not ganged.
    virtual quint64 gangId() const = 0;
    virtual void setGangId(quint64 id) = 0;

signals:
    void outputTrimChanged(float newTrim, float delta, OrvennaCore::GangingMode gangingMode);
    void enabledChanged(bool newValue, OrvennaCore::GangingMode gangingMode);
    // Carries no id; receivers read gangId() for the new one.
    void gangIdChanged();
    // Emitted by the gang side.
    void currentGangChanged();
};

} // namespace OrvennaCore
