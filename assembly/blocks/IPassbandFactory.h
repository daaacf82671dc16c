/*
 * Abstract QObject factory for one passband of a channel, with PassbandType choosing which kind is
 * made. It declares no signal, so the returned pointer is the sole notice.
 */
#pragma once

#include "model/blocks/IPassband.h"

#include <QObject>

namespace OrvennaCore {

class IConsoleState;
class IPassbandOscAddressBuilder;

class IPassbandFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual IPassband *createPassband(IConsoleState *consoleState, PassbandType type, quint16 channelNumber,
                                      ChannelType channelType, IPassbandOscAddressBuilder *builder,
                                      QObject *parent) = 0;
};

} // namespace OrvennaCore
