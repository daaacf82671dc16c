#pragma once

#include "engine/link/EngineRoute.h"

#include "engine/messages/ConsoleMessage.h"

#include <memory>

namespace Orvenna::Engine {
class IEngineMessageSender;
}

namespace EMS {

class IMeterList;

// The two spectrum analysers, graphic-EQ engine channels 30 and 31, and their band meters.
class SpectrumAnalyser
{
public:
    SpectrumAnalyser(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, IMeterList *meterList);
    ~SpectrumAnalyser();

    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route);

private:
    template <class Visit> static void forEachMeter(Visit visit);

    const std::shared_ptr<Orvenna::Engine::IEngineMessageSender> m_sender;
    IMeterList *const m_meterList;
};

} // namespace EMS
