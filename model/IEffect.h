#pragma once

#include "CoreObject.h"
#include "Property.h"

namespace OrvennaCore {

// The programme an effect slot runs; 0 is none.
enum EffectType : int
{
    NoEffect = 0,
};

// One effect slot; programmes that need a delay line hold one of the console's.
class IEffect : public CoreObject
{
    Q_OBJECT
public:
    IEffect(IConsoleState *consoleState, int dataScope, QObject *parent)
        : CoreObject(consoleState, dataScope, parent),
          typeProperty(this, &IEffect::setTypeWithoutReset, &IEffect::type)
    {
    }

    virtual EffectType type() const = 0;
    virtual bool setTypeWithoutReset(EffectType type) = 0;

    Orvenna::Common::CustomSetGetProperty<EffectType, Orvenna::Common::OnlyCustomSetGet, 0, 0> typeProperty;
};

} // namespace OrvennaCore

Q_DECLARE_METATYPE(OrvennaCore::EffectType)
