/*
 * Abstract QObject factory for a channel's input block, with separate entry points for input
 * channels and for bus-like channels. Both take the same arguments and return the same interface.
 */
#pragma once

#include "model/ModelTypes.h"

#include <QObject>

namespace OrvennaCore {

class IConsoleState;
class IInput;
class IInputOscAddressBuilder;

class IInputFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual IInput *createInput(quint16 channelNumber, ChannelType channelType, IConsoleState *consoleState,
                                IInputOscAddressBuilder *builder, QObject *parent) = 0;
    // The same block for bus, master and matrix channels.
    virtual IInput *createBusInput(quint16 channelNumber, ChannelType channelType,
                                   IConsoleState *consoleState, IInputOscAddressBuilder *builder,
                                   QObject *parent) = 0;

signals:
    // The signal does not say which create method was called; a listener gets just the input
    // itself.
    void inputCreated(OrvennaCore::IInput *input);
};

} // namespace OrvennaCore
