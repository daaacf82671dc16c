/*
 * Creates a single dynamics processor with its own meter and ties the two together. The address
 * builder supplies number, band index and address; after the creation signal, a handler is
 * connected that sets the meter level whenever the processor reports a new type.
 */
#include "assembly/blocks/DynamicsProcessorFactory.h"

#include "model/addresses/IDynamicsProcessorOscAddressBuilder.h"
#include "model/blocks/DynamicsProcessor.h"
#include "model/meters/IMeter.h"
#include "model/meters/IMeterFactory.h"

namespace OrvennaCore {

namespace {
constexpr quint32 SilentMeterLevel = 0;
constexpr quint32 FullMeterLevel = 255;
} // namespace

DynamicsProcessorFactory::DynamicsProcessorFactory(std::shared_ptr<IMeterFactory> meterFactory,
                                                   QObject *parent)
    : IDynamicsProcessorFactory(parent), m_meterFactory(std::move(meterFactory))
{}

IControllableDynamicsProcessor *DynamicsProcessorFactory::createDynamicsProcessor(
    IConsoleState *consoleState, IDynamicsProcessorOscAddressBuilder *builder, quint16 channelNumber,
    ChannelType channelType, DynamicsType dynamicsType, QObject *parent)
{
    // A null builder gives a null processor, with no meter made and no signal sent.
    if (!builder)
        return nullptr;
    const QString address = builder->address();
    auto meter = m_meterFactory->createMeter(address);
    auto *processor =
        new DynamicsProcessor(consoleState, builder->number(), channelNumber, channelType, dynamicsType,
                              builder->bandIndex(), address, std::move(meter), parent);
    emit dynamicsProcessorCreated(processor);

    // An off processor and a gate show an empty gain-reduction meter, every other type a full one.
    connect(
        processor, &IDynamicsProcessor::processorTypeChanged, processor,
        [processor](DynamicsProcessorType type) {
            // The meter is reached through a weak reference and left alone if it has gone. Because
            // the connection is direct, this runs inside the emit, so the level is set before the
            // emitting code continues.
            if (const auto meter = processor->meter().lock())
                meter->setLevel(type == OffProcessor || type == GateProcessor ? SilentMeterLevel
                                                                              : FullMeterLevel);
        },
        Qt::DirectConnection);
    return processor;
}

} // namespace OrvennaCore
