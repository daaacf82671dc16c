#pragma once

#include "cardslot/IWrexaLogger.h"

#include <memory>

namespace Orvenna::Engine {
class IEngineSettings;
}

namespace Orvenna::Core {

// The card-slot log sink: library levels 0 to 2 go to the debug output, 3 to warnings, 4 to
// critical messages, each line prefixed "WREXA" and the slot number. isEnabled gates by the
// card-slot logging level of the console settings; log itself writes whatever it is given.
class WrexaLogger : public Tervane::Wrexa::IWrexaLogger
{
public:
    explicit WrexaLogger(std::shared_ptr<Orvenna::Engine::IEngineSettings> settings);

    bool isEnabled(int level) const override;
    void log(int level, uint8_t slotNumber, const std::string &text) override;

private:
    std::shared_ptr<Orvenna::Engine::IEngineSettings> m_settings;
};

} // namespace Orvenna::Core
