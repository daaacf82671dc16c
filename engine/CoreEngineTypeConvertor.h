/*
 * Turns a core effect type number into the engine's own, giving 0 outside 1 to 31.
 */
#pragma once

#include "engine/ICoreEngineTypeConvertor.h"

#include <QObject>

namespace UserInterface {

class CoreEngineTypeConvertor : public QObject, public ICoreEngineTypeConvertor
{
    Q_OBJECT
public:
    explicit CoreEngineTypeConvertor(QObject *parent = nullptr);

    int convert(quint32 coreEffectType) const override;
};

} // namespace UserInterface
