/*
 * Assembles a channel equaliser from its bands, its channel filters and a stereo side source. The
 * equaliser's address builder is passed on to the bands factory, yields a sub-builder for the
 * filters and gives the side source its address. The finished equaliser gets its defaults, is
 * announced by a signal and is then returned.
 */
#include "assembly/blocks/EqualiserFactory.h"

#include "assembly/blocks/IEqualiserBandsFactory.h"
#include "assembly/blocks/IPassbandFactory.h"
#include "assembly/channels/IAudioSourceFactory.h"
#include "assembly/console/InternalSockets.h"

#include "model/addresses/IEqualiserOscAddressBuilder.h"
#include "model/blocks/Equaliser.h"
#include "model/channels/IAudioSource.h"
#include "model/meters/IMeterFactory.h"

namespace Orvenna::Core {

EqualiserFactory::EqualiserFactory(OrvennaCore::IEqualiserBandsFactory *bandsFactory,
                                   OrvennaCore::IPassbandFactory *passbandFactory,
                                   std::shared_ptr<OrvennaCore::IMeterFactory> meterFactory,
                                   std::shared_ptr<IAudioSourceFactory> sourceFactory, QObject *parent)
    : IEqualiserFactory(parent), m_bandsFactory(bandsFactory), m_passbandFactory(passbandFactory),
      m_meterFactory(std::move(meterFactory)), m_sourceFactory(std::move(sourceFactory))
{}

OrvennaCore::IEqualiser *EqualiserFactory::createEqualiser(OrvennaCore::IEqualiserOscAddressBuilder *builder,
                                                           OrvennaCore::IConsoleState *consoleState,
                                                           quint16 channelNumber,
                                                           OrvennaCore::ChannelType channelType,
                                                           OrvennaCore::IInternalSocketInfo *nameSource,
                                                           QObject *parent)
{
    // Checked first because the builder is used directly below; a null one gives a null equaliser
    // and no signal.
    if (!builder)
        return nullptr;
    // The list is passed on as it comes. It is not checked here for its length or for null bands.
    const auto bands = m_bandsFactory->createBands(builder, consoleState, channelNumber, channelType, parent);
    auto *filters =
        m_passbandFactory->createPassband(consoleState, OrvennaCore::ChannelFiltersPassband, channelNumber,
                                          channelType, builder->createFiltersBuilder(), parent);
    // The side source is never stored and carries no meter.
    auto sideSource = m_sourceFactory->createStereoSource(
        builder->address(), OrvennaCore::InternalSockets::EqualiserSideSourceKind, nameSource,
        m_meterFactory->nullMeter(), m_meterFactory->nullMeter(), OrvennaCore::NeverBound);
    // The side source is moved into the equaliser, so the local variable must not be used after
    // this.
    auto *equaliser = new OrvennaCore::Equaliser(builder->number(), channelNumber, channelType, bands,
                                                 filters, std::move(sideSource), consoleState, parent);
    // Run once bands and filters are in place and before the signal, so listeners receive an
    // equaliser with its defaults set.
    equaliser->setDefaults();
    emit equaliserCreated(equaliser);
    return equaliser;
}

} // namespace Orvenna::Core
