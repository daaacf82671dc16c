/*
 * Abstract QObject factory for two kinds of channel dynamics block, multi-band and keyed. Both
 * calls take the console state, the channel's number and type, an address builder and a parent,
 * and each kind has its own signal for announcing a new block.
 */
#pragma once

#include "model/ModelTypes.h"

#include <QObject>

namespace OrvennaCore {

class IConsoleState;
class IDynamicsOscAddressBuilder;
class IInternalSocketInfo;
class IKeyedDynamics;
class IMultiBandDynamics;

class IDynamicsFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual IMultiBandDynamics *createMultiBandDynamics(IConsoleState *consoleState, quint16 channelNumber,
                                                        ChannelType channelType,
                                                        IDynamicsOscAddressBuilder *builder,
                                                        QObject *parent) = 0;
    virtual IKeyedDynamics *createKeyedDynamics(IConsoleState *consoleState, quint16 channelNumber,
                                                ChannelType channelType, IDynamicsOscAddressBuilder *builder,
                                                IInternalSocketInfo *nameSource, QObject *parent) = 0;

signals:
    // The argument type carries its namespace because Qt's string-based connections compare
    // signatures as text, so the spelling has to match.
    void multibandDynamicsCreated(OrvennaCore::IMultiBandDynamics *dynamics);
    void keyedDynamicsCreated(OrvennaCore::IKeyedDynamics *dynamics);
};

} // namespace OrvennaCore
