/*
 * Turns the core's effects into a model: each is wrapped by the effect factory, and the finished
 * list goes to the model.
 */
#include "ui/channels/effects/EffectModelFactory.h"

#include "ui/channels/effects/EffectModel.h"
#include "ui/channels/effects/IEffectFactory.h"

namespace UserInterface {

EffectModelFactory::EffectModelFactory(IEffectFactory *effects, QObject *parent)
    : QObject(parent), m_effects(effects)
{}

// The wrappers are the given parent's, like the model.
EffectModel *EffectModelFactory::create(const QVector<OrvennaCore::IEffect *> &effects, QObject *parent)
{
    // Row n wraps effects[n]; nothing is skipped, and an empty vector gives an empty model.
    QList<Effect *> wrappers;
    for (OrvennaCore::IEffect *effect : effects)
        wrappers.append(m_effects->create(effect, parent));
    return new EffectModel(wrappers, parent);
}

} // namespace UserInterface
