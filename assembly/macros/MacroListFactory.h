#pragma once

#include "assembly/macros/IMacroListFactory.h"

namespace OrvennaCore {

// A session starts without macros.
class MacroListFactory : public IMacroListFactory
{
public:
    QList<IMacro *> createMacros() override;
};

} // namespace OrvennaCore
