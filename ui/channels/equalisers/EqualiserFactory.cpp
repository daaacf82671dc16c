/*
 * Assembles the UI object of a parametric equaliser from three parts made by other factories: the
 * pass filters, the band list and the output source. The parts come first because Equaliser takes
 * them in its constructor and holds them in const members. Afterwards the core's two switch
 * signals are relayed to the wrapper, which has no connections of its own.
 */
#include "ui/channels/equalisers/EqualiserFactory.h"

#include "ui/channels/CoreChanges.h"
#include "ui/channels/blocks/IPassbandFactory.h"
#include "ui/channels/equalisers/Equaliser.h"
#include "ui/channels/equalisers/IEqualiserBandsFactory.h"
#include "ui/io/sockets/IAudioSourceFactory.h"

#include "model/blocks/IEqualiser.h"

namespace UserInterface {

EqualiserFactory::EqualiserFactory(IPassbandFactory *passbands, IEqualiserBandsFactory *bands,
                                   IAudioSourceFactory *sources, QObject *parent)
    : QObject(parent), m_passbands(passbands), m_bands(bands), m_sources(sources)
{}

Equaliser *EqualiserFactory::create(OrvennaCore::IEqualiser *equaliser, QObject *parent)
{
    Passband *passband = m_passbands->create(equaliser->passband(), parent);
    EqualiserBands *bands = m_bands->create(equaliser, parent);
    AudioSource *output = m_sources->create(equaliser->outputSource(), parent);
    // The wrapper and its parts are created with the same parent, so none of the parts is a child
    // of the wrapper.
    auto *wrapper = new Equaliser(equaliser, passband, bands, output, parent);
    auto *changes = coreChanges(wrapper);
    changes->relayAcross(equaliser, &OrvennaCore::IEqualiser::enabledChanged, wrapper,
                         &Equaliser::enabledChanged);
    // This signal is named through CoreObject, where the core declares it, and not through
    // IEqualiser like the one above.
    changes->relayAcross(equaliser, &OrvennaCore::CoreObject::safeEnabledChanged, wrapper,
                         &Equaliser::safeEnabledChanged);
    return wrapper;
}

} // namespace UserInterface
