#pragma once

#include "engine/modules/EmsModule.h"

namespace EMS {

// The low-pass and high-pass filters: each drives two bands of the engine's Input module.
class FiltersModule : public EmsModule
{
    Q_OBJECT
public:
    using EmsModule::EmsModule;

    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route) override;
};

} // namespace EMS
