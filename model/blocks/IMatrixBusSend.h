#pragma once

#include "model/CoreObject.h"

#include <QString>

namespace Orvenna::Core::Limits::MatrixBusSend {

struct Gain
{
    static constexpr float minimum = -90.0f;
    static constexpr float maximum = 10.0f;
};

} // namespace Orvenna::Core::Limits::MatrixBusSend

namespace OrvennaCore {

// The level and switch from one matrix input to one matrix bus.
class IMatrixBusSend : public CoreObject
{
    Q_OBJECT
public:
    using CoreObject::CoreObject;

    // The matrix input's number + 1.
    virtual quint16 matrixInputNumber() const = 0;
    // The bus's; 0, 0 and an empty name without a bus.
    virtual quint16 busNumber() const = 0;
    virtual quint16 busChannelNumber() const = 0;
    virtual QString busName() const = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual float gain() const = 0;
    // Clamps to Limits::MatrixBusSend::Gain.
    virtual void setGain(float gain) = 0;

signals:
    // Follows the bus's name.
    void nameChanged();
    void enabledChanged(bool enabled);
    void gainChanged(float new_gain);
};

} // namespace OrvennaCore
