/*
 * Abstract QObject factory for a single dynamics processor, whose kind is chosen by the
 * DynamicsType argument.
 */
#pragma once

#include "model/blocks/IDynamicsProcessor.h"

#include <QObject>

namespace OrvennaCore {

class IConsoleState;
class IControllableDynamicsProcessor;
class IDynamicsProcessorOscAddressBuilder;

class IDynamicsProcessorFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual IControllableDynamicsProcessor *
    createDynamicsProcessor(IConsoleState *consoleState, IDynamicsProcessorOscAddressBuilder *builder,
                            quint16 channelNumber, ChannelType channelType, DynamicsType dynamicsType,
                            QObject *parent) = 0;

signals:
    // Listeners receive the IDynamicsProcessor interface, whereas the caller of the create method
    // gets IControllableDynamicsProcessor.
    void dynamicsProcessorCreated(OrvennaCore::IDynamicsProcessor *processor);
};

} // namespace OrvennaCore
