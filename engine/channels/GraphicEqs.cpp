/*
 * Registers an input and an output meter for each graphic equaliser and translates console
 * parameters into engine frames. The equaliser's index doubles as its engine channel. The meter
 * list is a plain pointer used again on destruction, so it must outlive this object.
 */
#include "engine/channels/GraphicEqs.h"

#include "engine/IMeterList.h"
#include "engine/link/IEngineMessageSender.h"

namespace EMS {

namespace {
constexpr int EqualiserCount = 30;
constexpr int GraphicEq = 6;

// Adding and removing must build the same address, so both go through here.
ConsoleMessage meterAddress(int index, quint8 parameter)
{
    return ConsoleMessage(GraphicEq, quint16(index), 0, 0, parameter, QVariant::fromValue(0u));
}
} // namespace

GraphicEqs::GraphicEqs(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, IMeterList *meterList)
    : m_sender(std::move(sender)), m_meterList(meterList)
{
    for (int i = 0; i < EqualiserCount; ++i) {
        m_meterList->addMeter(meterAddress(i, 240),
                              Route::make(quint16(i), 0, EngineMessage::GraphicEQ, Point::ModuleInputMeter));
        m_meterList->addMeter(meterAddress(i, 242),
                              Route::make(quint16(i), 0, EngineMessage::GraphicEQ, Point::Output));
    }
}

GraphicEqs::~GraphicEqs()
{
    for (int i = 0; i < EqualiserCount; ++i) {
        m_meterList->removeMeter(meterAddress(i, 240));
        m_meterList->removeMeter(meterAddress(i, 242));
    }
}

void GraphicEqs::processConsoleMessage(const ConsoleMessage &message, EngineRoute route)
{
    EngineMessage out(message.index(), message.subIndex(), EngineMessage::GraphicEQ, message.parameter(),
                      true);
    switch (message.parameter()) {
    case 0:
        out.setPayload(quint64(route));
        break;
    case 2:
        // The engine value is inverted: true is sent as 0 and false as 1.
        out.setPayload(quint32(message.boolValue() ? 0 : 1));
        break;
    case 7:
        out.setPayload(message.floatValue(-12.0f, 12.0f));
        break;
    case 60:
        // This gain goes out as a linear factor, so 0 dB becomes 1, whereas parameter 7 is sent
        // unconverted.
        out.setPayload(dbToLinear(message.floatValue(-18.0f, 18.0f)));
        break;
    case 160:
    case 162:
        // These two parameters post nothing.
        return;
    default:
        // Other parameters are forwarded with an empty payload.
        out.setPayload(QByteArray());
        break;
    }
    if (m_sender)
        m_sender->post(out);
}

} // namespace EMS
