/*
 * Connects the insert's switch and its two trims to their signals, so writing one of these
 * properties is enough to notify listeners.
 */
#include "model/blocks/IInsert.h"

#include "model/property/ValueChangeObservers.h"

namespace OrvennaCore {

using Orvenna::Common::makeMemberObserver;

IInsert::IInsert(IConsoleState *consoleState, int dataScope, QObject *parent)
    : CoreObject(consoleState, dataScope, parent)
{
    // Values set before this point raise no signal, as nothing observes them yet.
    enabledProperty.addObserver(makeMemberObserver<bool>(this, &IInsert::enabledChanged));
    sendTrimProperty.addObserver(makeMemberObserver<float>(this, &IInsert::sendTrimChanged));
    returnTrimProperty.addObserver(makeMemberObserver<float>(this, &IInsert::returnTrimChanged));
}

} // namespace OrvennaCore
