#pragma once

#include "CoreObject.h"

#include <QString>

namespace OrvennaCore {

// The level and switch from one matrix input to one matrix bus.
class IMatrixBusSend : public CoreObject
{
    Q_OBJECT
public:
    using CoreObject::CoreObject;

    virtual quint16 matrixInputNumber() const = 0;
    virtual quint16 busNumber() const = 0;
    virtual quint16 busChannelNumber() const = 0;
    virtual QString busName() const = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual float gain() const = 0;
    virtual void setGain(float gain) = 0;

signals:
    void nameChanged();
    void enabledChanged(bool enabled);
    void gainChanged(float new_gain);
};

} // namespace OrvennaCore
