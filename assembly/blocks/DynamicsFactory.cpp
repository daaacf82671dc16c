/*
 * Assembles two kinds of dynamics block from parts made by other factories. In both create methods
 * the address builder yields one sub-builder per processor or filter set, the processor and
 * passband factories turn these into parts, and the finished block is announced by a signal before
 * it is returned. The multi-band block gets three processors and a meter of its own; the keyed
 * block gets one processor and a key input socket that is switched along with the side chain.
 */
#include "assembly/blocks/DynamicsFactory.h"

#include "assembly/blocks/IDynamicsProcessorFactory.h"
#include "assembly/blocks/IPassbandFactory.h"
#include "assembly/console/InternalSockets.h"

#include "model/CommonHelpers.h"
#include "model/addresses/IDynamicsOscAddressBuilder.h"
#include "model/addresses/IDynamicsProcessorOscAddressBuilder.h"
#include "model/blocks/IControllableDynamicsProcessor.h"
#include "model/blocks/KeyedDynamics.h"
#include "model/blocks/MultiBandDynamics.h"
#include "model/io/ILocalSocketFactory.h"
#include "model/io/IReceiverSocket.h"
#include "model/meters/IMeterFactory.h"

namespace OrvennaCore {

DynamicsFactory::DynamicsFactory(IDynamicsProcessorFactory *processorFactory,
                                 IPassbandFactory *passbandFactory,
                                 std::shared_ptr<IMeterFactory> meterFactory,
                                 std::shared_ptr<Orvenna::Core::ILocalSocketFactory> socketFactory,
                                 QObject *parent)
    : IDynamicsFactory(parent), m_processorFactory(processorFactory), m_passbandFactory(passbandFactory),
      m_meterFactory(std::move(meterFactory)), m_socketFactory(std::move(socketFactory))
{}

IMultiBandDynamics *DynamicsFactory::createMultiBandDynamics(IConsoleState *consoleState,
                                                             quint16 channelNumber, ChannelType channelType,
                                                             IDynamicsOscAddressBuilder *builder,
                                                             QObject *parent)
{
    // Without an address builder there is no block: the caller gets null and no signal is sent.
    if (!builder)
        return nullptr;
    // Bands 0, 2 and 1, in this order.
    auto *band0 = m_processorFactory->createDynamicsProcessor(
        consoleState, builder->createBand0ProcessorBuilder(), channelNumber, channelType,
        MultiBandDynamicsType, parent);
    // Separate statements fix the creation order; written as constructor arguments, these calls
    // could run in any order.
    auto *band2 = m_processorFactory->createDynamicsProcessor(
        consoleState, builder->createBand2ProcessorBuilder(), channelNumber, channelType,
        MultiBandDynamicsType, parent);
    auto *band1 = m_processorFactory->createDynamicsProcessor(
        consoleState, builder->createBand1ProcessorBuilder(), channelNumber, channelType,
        MultiBandDynamicsType, parent);
    auto *filters =
        m_passbandFactory->createPassband(consoleState, MultiBandFiltersPassband, channelNumber, channelType,
                                          builder->createLowerFiltersBuilder(), parent);
    const QString address = builder->address();
    // The block keeps one meter.
    auto meter = m_meterFactory->createMeter(address);
    // Band 2 comes before band 1 here too. The three processors have the same pointer type, so the
    // compiler would not notice a swap.
    auto *dynamics =
        new MultiBandDynamics(consoleState, address, builder->number(), channelNumber, channelType, band0,
                              band2, band1, filters, std::move(meter), parent);
    // Defaults are set before the signal goes out, so its listeners receive a block that already
    // has them.
    dynamics->setDefaults();
    emit multibandDynamicsCreated(dynamics);
    return dynamics;
}

IKeyedDynamics *DynamicsFactory::createKeyedDynamics(IConsoleState *consoleState, quint16 channelNumber,
                                                     ChannelType channelType,
                                                     IDynamicsOscAddressBuilder *builder,
                                                     IInternalSocketInfo *nameSource, QObject *parent)
{
    if (!builder)
        return nullptr;
    // Kept in a variable because its address is needed again below, as the base of the key input's
    // path.
    IDynamicsProcessorOscAddressBuilder *processorBuilder = builder->createBand3ProcessorBuilder();
    auto *processor = m_processorFactory->createDynamicsProcessor(
        consoleState, processorBuilder, channelNumber, channelType, KeyedDynamicsType, parent);
    auto *keyFilters =
        m_passbandFactory->createPassband(consoleState, KeyFiltersPassband, channelNumber, channelType,
                                          builder->createUpperFiltersBuilder(), parent);
    // The key input shows no level, hence the null meter. Its path extends the processor's
    // address, not the block's.
    auto keyInput = m_socketFactory->createInternalReceiverSocket(
        InternalSockets::DynamicsKeyInputKind,
        ::Common::joinPath(processorBuilder->address(), QStringLiteral("keyinput")), nameSource,
        m_meterFactory->nullMeter(), InternalSockets::MonoKeySide, PerSnapshot);
    auto *dynamics = new KeyedDynamics(consoleState, builder->address(), builder->number(), channelNumber,
                                       channelType, processor, keyFilters, keyInput, parent);

    // The key input follows the side-chain switch.
    const auto followSideChain = [dynamics] {
        // The block hands out a weak reference, so the socket is locked for this call and skipped
        // if it no longer exists.
        if (const auto socket = dynamics->keyInput().lock())
            socket->setEnabled(dynamics->sideChainEnabled());
    };
    // The block is also the context object: Qt drops the connection when the block is destroyed,
    // so the lambda does not outlive the pointer it captured.
    connect(dynamics, &IKeyedDynamics::sideChainEnabledChanged, dynamics, followSideChain);
    // The connection covers later changes only; this call applies the starting state before
    // listeners see the block.
    followSideChain();

    emit keyedDynamicsCreated(dynamics);
    return dynamics;
}

} // namespace OrvennaCore
