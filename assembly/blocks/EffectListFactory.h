/*
 * Creates all of the console's effects in one call, taking their number from the console settings
 * and the effects themselves from a single-effect factory.
 */
#pragma once

#include "assembly/blocks/IEffectListFactory.h"

#include <QObject>

#include <memory>

namespace Orvenna::Core {
class IConsoleSettings;
}

namespace OrvennaCore {

class IEffectFactory;

class EffectListFactory : public QObject, public IEffectListFactory
{
    Q_OBJECT
public:
    // The effect factory is not owned.
    EffectListFactory(IEffectFactory *effectFactory,
                      std::shared_ptr<Orvenna::Core::IConsoleSettings> settings, QObject *parent = nullptr);

    QVector<IEffect *> createEffects(IConsoleState *consoleState, QObject *parent) override;

private:
    IEffectFactory *const m_effectFactory;
    // Read again on each call, so the count is the one in force at that time.
    const std::shared_ptr<Orvenna::Core::IConsoleSettings> m_settings;
};

} // namespace OrvennaCore
