#pragma once

#include <QStringList>

namespace Orvenna {

// The names under which the plug-in interface's enumerations are registered with the meta-type
// system, in registration order.
QStringList interfaceMetaTypeNames();

// Registers each plug-in interface enumeration as itself under its name; registering again has no
// further effect.
void registerInterfaceMetaTypes();

} // namespace Orvenna
