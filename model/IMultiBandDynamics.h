#pragma once

#include "CoreObject.h"
#include "IOscEntity.h"

namespace OrvennaCore {

// Multiband dynamics; holds a console multiband unit in mode 1.
class IMultiBandDynamics : public CoreObject, public Common::IOscEntity
{
    Q_OBJECT
public:
    using CoreObject::CoreObject;

    virtual void setMode(int mode) = 0;
};

} // namespace OrvennaCore
