/*
 * Builds the interface-side wrapper for a core dynamics processor and keeps it up to date.
 * create() first asks the meter factory to wrap the processor's own meter, then hands both to a
 * new DynamicsProcessor. After that, the core's change signals are forwarded to the wrapper's
 * signals of the same name.
 */
#include "ui/channels/blocks/DynamicsProcessorFactory.h"

#include "ui/channels/blocks/DynamicsProcessor.h"
#include "ui/channels/meters/IMeterFactory.h"
#include "ui/channels/meters/Meter.h"

#include "model/blocks/IDynamicsProcessor.h"

namespace UserInterface {

DynamicsProcessorFactory::DynamicsProcessorFactory(IMeterFactory *meters, QObject *parent)
    : QObject(parent), m_meters(meters)
{}

DynamicsProcessor *DynamicsProcessorFactory::create(OrvennaCore::IDynamicsProcessor *processor,
                                                    QObject *parent)
{
    // The caller's parent, not the factory, is passed to both the meter and the wrapper.
    auto *wrapper =
        new DynamicsProcessor(processor, m_meters->createMeter(processor->meter(), parent), parent);
    using Core = OrvennaCore::IDynamicsProcessor;
    // Signal-to-signal connections re-emit a core change on the wrapper; Qt drops them when either
    // object is destroyed.
    connect(processor, &Core::enabledChanged, wrapper, &DynamicsProcessor::enabledChanged);
    connect(processor, &Core::listenChanged, wrapper, &DynamicsProcessor::listenChanged);
    connect(processor, &Core::thresholdChanged, wrapper, &DynamicsProcessor::thresholdChanged);
    connect(processor, &Core::attackChanged, wrapper, &DynamicsProcessor::attackChanged);
    connect(processor, &Core::holdChanged, wrapper, &DynamicsProcessor::holdChanged);
    connect(processor, &Core::releaseChanged, wrapper, &DynamicsProcessor::releaseChanged);
    connect(processor, &Core::rangeChanged, wrapper, &DynamicsProcessor::rangeChanged);
    connect(processor, &Core::ratioChanged, wrapper, &DynamicsProcessor::ratioChanged);
    connect(processor, &Core::gainChanged, wrapper, &DynamicsProcessor::gainChanged);
    connect(processor, &Core::kneeChanged, wrapper, &DynamicsProcessor::kneeChanged);
    return wrapper;
}

} // namespace UserInterface
