/*
 * Makes a Passband bounded by the class's two frequency constants and sets its defaults before
 * handing it over.
 */
#include "assembly/blocks/PassbandFactory.h"

#include "model/addresses/IPassbandOscAddressBuilder.h"
#include "model/blocks/Passband.h"

namespace OrvennaCore {

IPassband *PassbandFactory::createPassband(IConsoleState *consoleState, PassbandType type,
                                           quint16 channelNumber, ChannelType channelType,
                                           IPassbandOscAddressBuilder *builder, QObject *parent)
{
    if (!builder)
        return nullptr;
    auto *passband = new Passband(type, channelNumber, channelType, builder->address(), LowerFrequencyBound,
                                  UpperFrequencyBound, consoleState, parent);
    // Runs before the return, so the caller never gets a passband on which setDefaults has not
    // been called.
    passband->setDefaults();
    return passband;
}

} // namespace OrvennaCore
