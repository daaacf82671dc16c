#pragma once

#include <QtGlobal>

namespace UserInterface {

// Maps the console model's effect programmes to the engine's effect algorithms.
class ICoreEngineTypeConvertor
{
public:
    virtual ~ICoreEngineTypeConvertor() = default;
    // 0 for no effect and for anything outside the programmes 1 .. 31.
    virtual int convert(quint32 coreEffectType) const = 0;
};

} // namespace UserInterface
