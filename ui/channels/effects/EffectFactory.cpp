/*
 * Wraps a core effect for the UI: the socket factories wrap its receiver and source first, since
 * the Effect constructor needs both.
 */
#include "ui/channels/effects/EffectFactory.h"

#include "ui/channels/effects/Effect.h"

#include "model/effects/IEffect.h"
#include "ui/io/sockets/IAudioReceiverFactory.h"
#include "ui/io/sockets/IAudioSourceFactory.h"

namespace UserInterface {

EffectFactory::EffectFactory(IAudioReceiverFactory *receivers, IAudioSourceFactory *sources, QObject *parent)
    : QObject(parent), m_receivers(receivers), m_sources(sources)
{}

// `effect` must not be null, as its sockets are read at once.
Effect *EffectFactory::create(OrvennaCore::IEffect *effect, QObject *parent)
{
    // One parent is passed to all three calls; the Effect does not become the parent of its
    // sockets.
    AudioReceiver *receiver = m_receivers->create(effect->audioReceiver(), parent);
    AudioSource *source = m_sources->create(effect->audioSource(), parent);
    return new Effect(effect, source, receiver, parent);
}

} // namespace UserInterface
