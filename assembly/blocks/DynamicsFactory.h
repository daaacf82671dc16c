/*
 * Creates multi-band and keyed dynamics blocks for a channel, combining processors, passbands,
 * meters and sockets from the four factories given at construction. It keeps no record of the
 * blocks it makes; they go to the caller and to listeners of the creation signals.
 */
#pragma once

#include "assembly/blocks/IDynamicsFactory.h"

#include <memory>

namespace Orvenna::Core {
class ILocalSocketFactory;
}

namespace OrvennaCore {

class IDynamicsProcessorFactory;
class IMeterFactory;
class IPassbandFactory;

class DynamicsFactory : public IDynamicsFactory
{
    Q_OBJECT
public:
    DynamicsFactory(IDynamicsProcessorFactory *processorFactory, IPassbandFactory *passbandFactory,
                    std::shared_ptr<IMeterFactory> meterFactory,
                    std::shared_ptr<Orvenna::Core::ILocalSocketFactory> socketFactory,
                    QObject *parent = nullptr);

    IMultiBandDynamics *createMultiBandDynamics(IConsoleState *consoleState, quint16 channelNumber,
                                                ChannelType channelType, IDynamicsOscAddressBuilder *builder,
                                                QObject *parent) override;
    IKeyedDynamics *createKeyedDynamics(IConsoleState *consoleState, quint16 channelNumber,
                                        ChannelType channelType, IDynamicsOscAddressBuilder *builder,
                                        IInternalSocketInfo *nameSource, QObject *parent) override;

private:
    // Neither this factory nor the passband factory is owned. The create methods call both without
    // a null check, so they must be set and outlive this object.
    IDynamicsProcessorFactory *const m_processorFactory;
    IPassbandFactory *const m_passbandFactory;
    const std::shared_ptr<IMeterFactory> m_meterFactory;
    const std::shared_ptr<Orvenna::Core::ILocalSocketFactory> m_socketFactory;
};

} // namespace OrvennaCore
