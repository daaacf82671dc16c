/*
 * Sets both floors of the automixer to their default and then connects the four setting properties
 * to the matching Qt signals.
 */
#include "model/blocks/IAutomixer.h"

#include "model/ModelTypes.h"

#include "model/property/ValueChangeObservers.h"

namespace Orvenna::Core {

using Orvenna::Common::makeMemberObserver;

IAutomixer::IAutomixer(OrvennaCore::IConsoleState *consoleState)
    : CoreObject(consoleState, OrvennaCore::PerSnapshot)
{
    // Stored before any observer is attached, so nobody is told.
    mixerAFloorProperty.set(DefaultFloor, false, Orvenna::Common::DefaultsOrigin);
    mixerBFloorProperty.set(DefaultFloor, false, Orvenna::Common::DefaultsOrigin);

    // From here on, changes reported by a property are passed on as signals of this object. The
    // two switches were given no value above and keep the one their property starts with.
    mixerAEnabledProperty.addObserver(makeMemberObserver<bool>(this, &IAutomixer::mixerAEnabledChanged));
    mixerBEnabledProperty.addObserver(makeMemberObserver<bool>(this, &IAutomixer::mixerBEnabledChanged));
    mixerAFloorProperty.addObserver(makeMemberObserver<float>(this, &IAutomixer::mixerAFloorChanged));
    mixerBFloorProperty.addObserver(makeMemberObserver<float>(this, &IAutomixer::mixerBFloorChanged));
}

} // namespace Orvenna::Core
