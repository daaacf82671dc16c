/*
 * Lets a caller turn core effects into a model without knowing how the slots are wrapped.
 */
#pragma once

#include <QVector>

class QObject;

namespace OrvennaCore {
class IEffect;
}

namespace UserInterface {

class EffectModel;

class IEffectModelFactory
{
public:
    virtual ~IEffectModelFactory() = default;

    virtual EffectModel *create(const QVector<OrvennaCore::IEffect *> &effects, QObject *parent) = 0;
};

} // namespace UserInterface
