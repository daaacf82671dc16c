#pragma once

#include <QObject>

namespace OrvennaCore {

class IConsoleState;
class IEffect;

class IEffectFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The next effect slot: numbers and addresses /fx/<n> count up over the factory's life.
    virtual IEffect *createEffect(IConsoleState *consoleState, QObject *parent) = 0;

signals:
    void effectCreated(OrvennaCore::IEffect *effect);
};

} // namespace OrvennaCore
