#pragma once

#include "engine/effects/SharcDelayModule.h"

namespace EMS {

// The flanger: the studio delay's engine algorithm with its own ranges.
class FlangerModule : public SharcDelayModule
{
    Q_OBJECT
public:
    using SharcDelayModule::SharcDelayModule;

    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route) override;

protected:
    void applyTypeDefaults() override;
};

} // namespace EMS
