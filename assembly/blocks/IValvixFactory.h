/*
 * Abstract QObject factory for a channel's valvix block, addressed through a general address
 * builder, with a signal to announce new ones.
 */
#pragma once

#include "model/ModelTypes.h"

#include <QObject>

namespace OrvennaCore {

class IConsoleState;
class IOscAddressBuilder;
class IValvix;

class IValvixFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual IValvix *createValvix(IConsoleState *consoleState, IOscAddressBuilder *builder,
                                  quint16 channelNumber, ChannelType channelType, QObject *parent) = 0;

signals:
    void valvixCreated(OrvennaCore::IValvix *valvix);
};

} // namespace OrvennaCore
