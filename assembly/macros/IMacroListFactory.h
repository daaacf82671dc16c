/*
 * Lets a caller obtain a list of macros without knowing how it is built.
 */
#pragma once

#include <QList>

namespace OrvennaCore {

class IMacro;

class IMacroListFactory
{
public:
    virtual ~IMacroListFactory() = default;
    virtual QList<IMacro *> createMacros() = 0;
};

} // namespace OrvennaCore
