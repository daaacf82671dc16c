/*
 * Declares the maker of the slot model, which leaves the wrapping of single effects to another
 * factory.
 */
#pragma once

#include "ui/channels/effects/IEffectModelFactory.h"

#include <QObject>

namespace UserInterface {

class IEffectFactory;

class EffectModelFactory : public QObject, public IEffectModelFactory
{
    Q_OBJECT

public:
    explicit EffectModelFactory(IEffectFactory *effects, QObject *parent = nullptr);

    EffectModel *create(const QVector<OrvennaCore::IEffect *> &effects, QObject *parent) override;

private:
    // Not owned; create() calls it once for each effect.
    IEffectFactory *const m_effects;
};

} // namespace UserInterface
