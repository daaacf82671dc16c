/*
 * Wires the input block's properties to its Qt signals. Each of the seven properties gets an
 * observer that emits the matching signal, while polarity is also routed through the object's own
 * setter and getter.
 */
#include "model/blocks/IInput.h"

#include "model/property/ValueChangeObservers.h"

namespace OrvennaCore {

using Orvenna::Common::makeMemberObserver;

IInput::IInput(IConsoleState *consoleState, int dataScope, QObject *parent)
    : CoreObject(consoleState, dataScope, parent),
      polarityProperty(this, &IInput::applyPolarity, &IInput::currentPolarity)
{
    // The observers point back at this object; the properties are its members, so neither is left
    // without the other.
    gainTrackingEnabledProperty.addObserver(
        makeMemberObserver<bool>(this, &IInput::gainTrackingEnabledChanged));
    trimProperty.addObserver(makeMemberObserver<float>(this, &IInput::trimChanged));
    delayProperty.addObserver(makeMemberObserver<float>(this, &IInput::delayChanged));
    delayEnabledProperty.addObserver(makeMemberObserver<bool>(this, &IInput::delayEnabledChanged));
    balanceProperty.addObserver(makeMemberObserver<float>(this, &IInput::balanceChanged));
    widthProperty.addObserver(makeMemberObserver<float>(this, &IInput::widthChanged));
    polarityProperty.addObserver(makeMemberObserver<InputPolarity>(this, &IInput::polarityChanged));
}

} // namespace OrvennaCore
