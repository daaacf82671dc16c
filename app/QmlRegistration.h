#pragma once

// The program's QML modules. Both steps run once per process, before any QML engine exists.
namespace QmlRegistration {

// The message metatypes, the creatable types and the response-curve and range singletons.
void registerTypes();
// The uncreatable types with the reason QML reports when a file tries to create one.
void registerUncreatableTypes();

} // namespace QmlRegistration
