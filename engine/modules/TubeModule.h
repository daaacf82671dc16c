#pragma once

#include "engine/modules/EmsModule.h"

namespace EMS {

// The tube-saturation stage: bias, drive and on go to the engine's Input module unchanged.
class TubeModule : public EmsModule
{
    Q_OBJECT
public:
    using EmsModule::EmsModule;
};

} // namespace EMS
