/*
 * Gives the output's trim and tap position their clamps and forwards their changes as signals.
 */
#include "model/blocks/IOutput.h"

#include "model/property/ValueChangeObservers.h"

namespace OrvennaCore {

using Orvenna::Common::makeMemberObserver;

// Both clamps call functions the derived class implements, so neither property may be written from
// this constructor.
IOutput::IOutput(IConsoleState *consoleState, int dataScope, QObject *parent)
    : CoreObject(consoleState, dataScope, parent),
      trimProperty([this](const float &trim) { return clampTrim(trim); }),
      outputPositionProperty(
          [this](const ChannelBusSendPosition &position) { return checkOutputPosition(position); })
{
    trimProperty.addObserver(makeMemberObserver<float>(this, &IOutput::trimChanged));
    outputPositionProperty.addObserver(
        makeMemberObserver<ChannelBusSendPosition>(this, &IOutput::outputPositionChanged));
}

} // namespace OrvennaCore
