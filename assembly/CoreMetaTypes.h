#pragma once

#include <QStringList>

namespace OrvennaCore {

// The names under which the core value types are registered with the meta-type system, in
// registration order.
QStringList coreMetaTypeNames();

// Registers every core value type under its name; registering again has no further effect.
void registerCoreMetaTypes();

} // namespace OrvennaCore
