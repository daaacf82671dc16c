/*
 * Gives the tube saturation stage its starting bias and drive and turns later property changes
 * into the matching Qt signals.
 */
#include "model/blocks/IValvix.h"

#include "model/property/ValueChangeObservers.h"

namespace OrvennaCore {

using Orvenna::Common::makeMemberObserver;

// The enabled clamp calls a pure virtual method, so enabledProperty must not be set until the
// derived object is built.
IValvix::IValvix(IConsoleState *consoleState, int dataScope, QObject *parent)
    : CoreObject(consoleState, dataScope, parent),
      enabledProperty([this](const bool &requested) { return checkEnabledLimit(requested); })
{
    // Stored before any observer is attached, so nobody is told.
    biasProperty.set(DefaultBias, false, Orvenna::Common::DefaultsOrigin);
    driveProperty.set(DefaultDrive, false, Orvenna::Common::DefaultsOrigin);

    enabledProperty.addObserver(makeMemberObserver<bool>(this, &IValvix::enabledChanged));
    biasProperty.addObserver(makeMemberObserver<int>(this, &IValvix::biasChanged));
    driveProperty.addObserver(makeMemberObserver<float>(this, &IValvix::driveChanged));
}

} // namespace OrvennaCore
