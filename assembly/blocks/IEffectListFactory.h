#pragma once

#include <QVector>

class QObject;

namespace OrvennaCore {

class IConsoleState;
class IEffect;

class IEffectListFactory
{
public:
    virtual ~IEffectListFactory() = default;

    // Every effect slot of the console, in creation order.
    virtual QVector<IEffect *> createEffects(IConsoleState *consoleState, QObject *parent) = 0;
};

} // namespace OrvennaCore
