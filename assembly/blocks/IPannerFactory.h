/*
 * Abstract factory for a channel's panner, a plain class without signals.
 */
#pragma once

#include <QtGlobal>

class QObject;

namespace OrvennaCore {
class IConsoleState;
class IOscAddressBuilder;
} // namespace OrvennaCore

namespace Orvenna::Core {

class IPanner;

class IPannerFactory
{
public:
    virtual ~IPannerFactory() = default;

    // channelType and panType are adjacent plain ints, so the compiler accepts them in either
    // order.
    virtual IPanner *createPanner(OrvennaCore::IOscAddressBuilder *builder,
                                  OrvennaCore::IConsoleState *consoleState, quint16 parentId,
                                  quint16 channelNumber, int channelType, int panType, QObject *parent) = 0;
};

} // namespace Orvenna::Core
