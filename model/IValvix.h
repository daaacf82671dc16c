#pragma once

#include "CoreObject.h"
#include "IOscEntity.h"

namespace OrvennaCore {

// Tube saturation stage; holds a console Valvix unit while enabled.
class IValvix : public CoreObject, public Common::IOscEntity
{
    Q_OBJECT
public:
    using CoreObject::CoreObject;

    virtual void setEnabled(bool enabled) = 0;
};

} // namespace OrvennaCore
