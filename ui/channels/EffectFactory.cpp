/*
 * Builds the wrapper for a core effect along with its audio receiver and source. Those two come
 * first because the Effect takes them in its constructor, and all three are given the same parent.
 */
#include "EffectFactory.h"

#include "Effect.h"

#include "io/sockets/IAudioReceiverFactory.h"
#include "io/sockets/IAudioSourceFactory.h"
#include "model/IEffect.h"

namespace UserInterface {

EffectFactory::EffectFactory(IAudioReceiverFactory *receivers, IAudioSourceFactory *sources, QObject *parent)
    : QObject(parent), m_receivers(receivers), m_sources(sources)
{}

// The core effect must not be null, since its audio ends are read at once.
Effect *EffectFactory::create(OrvennaCore::IEffect *effect, QObject *parent)
{
    AudioReceiver *receiver = m_receivers->create(effect->audioReceiver(), parent);
    AudioSource *source = m_sources->create(effect->audioSource(), parent);
    return new Effect(effect, source, receiver, parent);
}

} // namespace UserInterface
