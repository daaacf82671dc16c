/*
 * Creates one equaliser band with its own meter, both under the address the builder supplies. The
 * band index decides which band types are allowed, and the band gets its defaults before it is
 * announced and returned.
 */
#include "assembly/blocks/EqualiserBandFactory.h"

#include "model/addresses/IOscAddressBuilder.h"
#include "model/blocks/EqualiserBand.h"
#include "model/meters/IMeterFactory.h"

namespace OrvennaCore {

EqualiserBandFactory::EqualiserBandFactory(std::shared_ptr<IMeterFactory> meterFactory, QObject *parent)
    : IEqualiserBandFactory(parent), m_meterFactory(std::move(meterFactory))
{}

IEqualiserBand *EqualiserBandFactory::createEqualiserBand(IOscAddressBuilder *builder,
                                                          IConsoleState *consoleState, quint16 channelNumber,
                                                          ChannelType channelType, quint8 bandIndex,
                                                          QObject *parent)
{
    // No builder means no band: null is returned and no signal is sent.
    if (!builder)
        return nullptr;
    const QString address = builder->address();
    auto meter = m_meterFactory->createMeter(address);
    auto *band =
        new EqualiserBand(address, builder->number(), channelNumber, channelType, bandIndex,
                          EqualiserBand::allowedTypesFor(bandIndex), std::move(meter), consoleState, parent);
    // Must stay ahead of the signal, or listeners would see a band without its defaults.
    band->setDefaults();
    emit equaliserBandCreated(band);
    return band;
}

} // namespace OrvennaCore
