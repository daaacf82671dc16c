/*
 * Returns an empty list, so macros have to be added afterwards.
 */
#include "assembly/macros/MacroListFactory.h"

namespace OrvennaCore {

QList<IMacro *> MacroListFactory::createMacros()
{
    return {};
}

} // namespace OrvennaCore
