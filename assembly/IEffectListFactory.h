#pragma once

#include <QObject>
#include <QVector>

namespace OrvennaCore {

class IConsoleState;
class IEffect;

class IEffectListFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The effect slots in creation order.
    virtual QVector<IEffect *> createEffects(IConsoleState *consoleState, QObject *parent) = 0;
};

} // namespace OrvennaCore
