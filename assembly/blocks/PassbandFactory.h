/*
 * Declares the passband factory and the frequency range it gives to each passband, whatever its
 * type or channel.
 */
#pragma once

#include "assembly/blocks/IPassbandFactory.h"

namespace OrvennaCore {

class PassbandFactory : public IPassbandFactory
{
    Q_OBJECT
public:
    using IPassbandFactory::IPassbandFactory;

    // Passed as the lower limit, ahead of the upper one, in createPassband.
    static constexpr float LowerFrequencyBound = 20.0f;
    static constexpr float UpperFrequencyBound = 20000.0f;

    IPassband *createPassband(IConsoleState *consoleState, PassbandType type, quint16 channelNumber,
                              ChannelType channelType, IPassbandOscAddressBuilder *builder,
                              QObject *parent) override;
};

} // namespace OrvennaCore
