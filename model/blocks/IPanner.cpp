/*
 * Gives the panner its starting values and then links its three properties to their signals.
 */
#include "model/blocks/IPanner.h"

#include "model/property/ValueChangeObservers.h"

namespace Orvenna::Core {

IPanner::IPanner(OrvennaCore::IConsoleState *consoleState, int dataScope, QObject *parent)
    : CoreObject(consoleState, dataScope, parent)
{
    // Initial values, before anyone observes.
    balanceProperty.set(0.0f, false, 0);
    lcrBlendProperty.set(0.0f, false, 0);
    // Starts at the bottom of its range, not at 0 like the other two.
    lrmSendGainProperty.set(Limits::Pan::LrmSendGain::minimum, false, 0);

    // Connected last; moved above the set calls, the observers would be in place while the
    // starting values are written.
    balanceProperty.addObserver(Common::makeMemberObserver<float>(this, &IPanner::balanceChanged));
    lcrBlendProperty.addObserver(Common::makeMemberObserver<float>(this, &IPanner::lcrBlendChanged));
    lrmSendGainProperty.addObserver(Common::makeMemberObserver<float>(this, &IPanner::lrmSendGainChanged));
}

} // namespace Orvenna::Core
