/*
 * Fills the console's effect list by asking the effect factory for one effect after another, as
 * many as the settings state.
 */
#include "assembly/blocks/EffectListFactory.h"

#include "assembly/blocks/IEffectFactory.h"

#include "model/IConsoleSettings.h"

namespace OrvennaCore {

EffectListFactory::EffectListFactory(IEffectFactory *effectFactory,
                                     std::shared_ptr<Orvenna::Core::IConsoleSettings> settings,
                                     QObject *parent)
    : QObject(parent), m_effectFactory(effectFactory), m_settings(std::move(settings))
{}

QVector<IEffect *> EffectListFactory::createEffects(IConsoleState *consoleState, QObject *parent)
{
    QVector<IEffect *> effects;
    // Without its factory or settings, the result is an empty list.
    if (!m_effectFactory || !m_settings)
        return effects;
    const quint16 count = m_settings->effectCount();
    effects.reserve(count);
    for (quint16 index = 0; index < count; ++index) {
        // Null effects are left out, so a count of 4 with one null gives a list of 3.
        if (IEffect *effect = m_effectFactory->createEffect(consoleState, parent))
            effects.append(effect);
    }
    return effects;
}

} // namespace OrvennaCore
