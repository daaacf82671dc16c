#pragma once

#include "CoreObject.h"

namespace OrvennaCore {

// A source feeding the matrix buses.
class IMatrixInput : public CoreObject
{
    Q_OBJECT
public:
    using CoreObject::CoreObject;

    // From 0.
    virtual quint16 matrixInputNumber() const = 0;
};

} // namespace OrvennaCore
