/*
 * Declares a panner factory that adds no state of its own, so one instance can serve callers with
 * different console states and parents.
 */
#pragma once

#include "assembly/blocks/IPannerFactory.h"

namespace Orvenna::Core {

class PannerFactory : public IPannerFactory
{
public:
    IPanner *createPanner(OrvennaCore::IOscAddressBuilder *builder, OrvennaCore::IConsoleState *consoleState,
                          quint16 parentId, quint16 channelNumber, int channelType, int panType,
                          QObject *parent) override;
};

} // namespace Orvenna::Core
