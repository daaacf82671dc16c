/*
 * Translates the console parameters of a matrix node into engine Matrix frames, posting one frame
 * per accepted message and keeping no state between them.
 */
#include "engine/modules/MatrixModule.h"

namespace EMS {

MatrixModule::MatrixModule(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, quint16 matrixIndex,
                           QObject *parent)
    : EmsModule(std::move(sender), 0, matrixIndex, parent)
{}

void MatrixModule::processConsoleMessage(const ConsoleMessage &message, EngineRoute route)
{
    constexpr quint8 NodeGain = 36;
    constexpr quint8 NodeEnable = 37;
    constexpr quint8 NodeMode = 38;
    // Sub-indexes 0 to 31 pass; a higher one is dropped before a frame is built.
    if (message.subIndex() >= 32)
        return;
    EngineMessage out(message.index(), message.subIndex(), EngineMessage::Matrix, message.parameter(), true);
    switch (message.parameter()) {
    case 0:
        out.setPayload(quint64(route));
        break;
    case NodeGain:
        out.setPayload(dbToLinear(message.floatValue(-150.0f, 20.0f)));
        break;
    // The switch travels as a mode value: on sends 0 and off sends 256, under parameter 38 instead
    // of 37.
    case NodeEnable:
        out.setParameter(NodeMode);
        out.setPayload(quint32(message.boolValue() ? 0 : 256));
        break;
    default:
        out.setPayload(QByteArray());
        break;
    }
    post(out);
}

} // namespace EMS
