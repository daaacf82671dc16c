#pragma once

#include "engine/modules/EmsModule.h"

namespace EMS {

// The input delay: re-sends the delay time, or 0 while disabled, on every message of its block.
class DelayModule : public EmsModule
{
    Q_OBJECT
public:
    using EmsModule::EmsModule;

    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route) override;

private:
    float m_time = 0.0f;
    bool m_enabled = false;
};

} // namespace EMS
