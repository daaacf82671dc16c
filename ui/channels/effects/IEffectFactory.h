/*
 * Lets slots be made without the caller knowing how their sockets are built.
 */
#pragma once

class QObject;

namespace OrvennaCore {
class IEffect;
}

namespace UserInterface {

class Effect;

class IEffectFactory
{
public:
    virtual ~IEffectFactory() = default;

    virtual Effect *create(OrvennaCore::IEffect *effect, QObject *parent) = 0;
};

} // namespace UserInterface
