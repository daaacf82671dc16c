/*
 * Registers the level meters of two spectrum analysers for as long as the object lives, and turns
 * a source selection from the console into an engine message. Parameter 0 is the only one acted
 * on; its route travels as the 64-bit payload. The meter list is used again in the destructor, so
 * it must outlive this object.
 */
#include "engine/channels/SpectrumAnalyser.h"

#include "engine/IMeterList.h"
#include "engine/link/IEngineMessageSender.h"

namespace EMS {

namespace {
constexpr int Analyser = 4;
constexpr quint16 FirstChannel = 30;
constexpr int BandCount = 32;
} // namespace

// Construction and destruction share this walk, so the same 66 meters are added and removed: one
// input and 32 bands per analyser. Band outputs run from 32 to 63 for the first and from 64 to 95
// for the second.
template <class Visit> void SpectrumAnalyser::forEachMeter(Visit visit)
{
    for (int i = 0; i < 2; ++i) {
        visit(ConsoleMessage(Analyser, quint16(i), 0, 0, 240, QVariant::fromValue(0u)),
              Route::make(quint16(FirstChannel + i), 0, EngineMessage::GraphicEQ, Point::ModuleInputMeter));
        for (int band = 0; band < BandCount; ++band)
            visit(ConsoleMessage(Analyser, quint16(i), 0, quint8(band), 242, QVariant::fromValue(0u)),
                  Route::make(quint16(32 + 32 * i + band), 0, EngineMessage::GraphicEQ, Point::Output));
    }
}

SpectrumAnalyser::SpectrumAnalyser(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender,
                                   IMeterList *meterList)
    : m_sender(std::move(sender)), m_meterList(meterList)
{
    forEachMeter(
        [this](const ConsoleMessage &meter, EngineRoute route) { m_meterList->addMeter(meter, route); });
}

SpectrumAnalyser::~SpectrumAnalyser()
{
    forEachMeter([this](const ConsoleMessage &meter, EngineRoute) { m_meterList->removeMeter(meter); });
}

void SpectrumAnalyser::processConsoleMessage(const ConsoleMessage &message, EngineRoute route)
{
    if (message.parameter() != 0 || !m_sender)
        return;
    EngineMessage out(quint16(FirstChannel + message.index()), message.subIndex(), EngineMessage::GraphicEQ,
                      0, true);
    out.setPayload(quint64(route));
    m_sender->post(out);
}

} // namespace EMS
