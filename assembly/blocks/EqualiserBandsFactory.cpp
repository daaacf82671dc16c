/*
 * Creates the bands of one equaliser in index order. For each band the equaliser's address builder
 * hands out the next band builder, which goes to the band factory together with the index.
 */
#include "assembly/blocks/EqualiserBandsFactory.h"

#include "assembly/blocks/IEqualiserBandFactory.h"

#include "model/IConsoleSettings.h"
#include "model/addresses/IEqualiserOscAddressBuilder.h"

namespace OrvennaCore {

EqualiserBandsFactory::EqualiserBandsFactory(std::shared_ptr<Orvenna::Core::IConsoleSettings> settings,
                                             IEqualiserBandFactory *bandFactory, QObject *parent)
    : IEqualiserBandsFactory(parent), m_settings(std::move(settings)), m_bandFactory(bandFactory)
{}

QVector<IEqualiserBand *> EqualiserBandsFactory::createBands(IEqualiserOscAddressBuilder *builder,
                                                             IConsoleState *consoleState,
                                                             quint16 channelNumber, ChannelType channelType,
                                                             QObject *parent)
{
    // A null builder gives an empty list.
    if (!builder)
        return {};
    QVector<IEqualiserBand *> bands;
    const int count = m_settings->equaliserBandCount();
    bands.reserve(count);
    for (int index = 0; index < count; ++index) {
        // This call takes no index, so it must run exactly once per band to keep builder and index
        // in step.
        IOscAddressBuilder *bandBuilder = builder->createNextBandBuilder();
        // Appended even if null, so a band's place in the list equals its index. The index is
        // passed in 8 bits, which keeps it distinct for up to 256 bands.
        bands.append(m_bandFactory->createEqualiserBand(bandBuilder, consoleState, channelNumber, channelType,
                                                        quint8(index), parent));
    }
    return bands;
}

} // namespace OrvennaCore
