/*
 * Creates the input block of a channel: it takes the address from the builder, has the meter
 * factory make a meter for that address, and passes both to a new Input. Bus-like channels go
 * through the same path.
 */
#include "assembly/blocks/InputFactory.h"

#include "model/addresses/IInputOscAddressBuilder.h"
#include "model/blocks/Input.h"
#include "model/meters/ILcrMeter.h"
#include "model/meters/IMeterFactory.h"

namespace OrvennaCore {

InputFactory::InputFactory(std::shared_ptr<IMeterFactory> meterFactory, QObject *parent)
    : IInputFactory(parent), m_meterFactory(std::move(meterFactory))
{}

IInput *InputFactory::createInput(quint16 channelNumber, ChannelType channelType, IConsoleState *consoleState,
                                  IInputOscAddressBuilder *builder, QObject *parent)
{
    if (!builder)
        return nullptr;
    const QString address = builder->address();
    std::shared_ptr<IStereoMeter> meter;
    // The master gets an LCR meter, held through the stereo interface so that both branches feed
    // the same Input constructor.
    if (channelType == MasterChannelType)
        meter = m_meterFactory->createLcrMeter(address);
    else
        meter = m_meterFactory->createStereoMeter(address);
    auto *input = new Input(consoleState, address, builder->number(), channelNumber, channelType,
                            std::move(meter), parent);
    // Emitted once the input is fully constructed and before the caller has it; a null builder
    // returns earlier without a signal.
    emit inputCreated(input);
    return input;
}

IInput *InputFactory::createBusInput(quint16 channelNumber, ChannelType channelType,
                                     IConsoleState *consoleState, IInputOscAddressBuilder *builder,
                                     QObject *parent)
{
    // Delegating also emits inputCreated, so emitting it here again would announce the block
    // twice.
    return createInput(channelNumber, channelType, consoleState, builder, parent);
}

} // namespace OrvennaCore
