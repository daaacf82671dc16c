#pragma once

#include "engine/effects/EffectsModule.h"

namespace EMS {

// The chorus: two modulated voices, addressed by the message's band.
class ChorusModule : public EffectsModule
{
    Q_OBJECT
public:
    using EffectsModule::EffectsModule;

    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route) override;

protected:
    void applyTypeDefaults() override;
};

} // namespace EMS
