/*
 * Contract for making the send that links one channel to one bus, with a signal that lets
 * listeners collect new sends without calling the factory themselves.
 */
#pragma once

#include "model/ModelTypes.h"

#include <QObject>

namespace OrvennaCore {

class IBus;
class IChannelBusSend;
class IConsoleState;
class IOscAddressBuilder;

class IChannelBusSendFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual IChannelBusSend *createChannelBusSend(IOscAddressBuilder *builder, IBus *bus,
                                                  IConsoleState *consoleState, quint16 channelNumber,
                                                  ChannelType channelType, QObject *parent) = 0;

signals:
    // The parameter carries its namespace because Qt's string-based connections compare signatures
    // as text.
    void channelBusSendCreated(OrvennaCore::IChannelBusSend *send);
};

} // namespace OrvennaCore
