/*
 * Turns a console message into an engine frame and hands it to the shared sender. The base
 * translation picks the engine module from the message, uses the sub-index as the port and posts
 * the frame to two consecutive engine channels, whatever the stereo state.
 */
#include "engine/modules/EmsModule.h"

#include "engine/link/IEngineMessageSender.h"
#include "engine/messages/EngineLog.h"

#include <QDebug>

namespace EMS {

EmsModule::EmsModule(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, quint8 stereo,
                     quint16 engineChannel, QObject *parent)
    : QObject(parent), m_stereo(stereo), m_engineChannel(engineChannel), m_sender(std::move(sender))
{
    // A null sender is only logged; post then drops each frame, so the module can still be called
    // without a link.
    if (!m_sender)
        qCWarning(engineLog) << "NULL MESSAGE SENDER!!!";
}

void EmsModule::setStereo(quint8 stereo)
{
    m_stereo = stereo;
}

quint8 EmsModule::engineModuleForBlock(quint32 blockType)
{
    switch (blockType) {
    case 1:
    case 2:
    case 3:
    case 4:
        return EngineMessage::Input;
    case 5:
        return EngineMessage::EQ;
    case 6:
        return EngineMessage::Dynamics;
    case 7:
        return EngineMessage::System;
    case 8:
    case 9:
        return EngineMessage::Bussing;
    case 10:
    case 11:
        return EngineMessage::Fader;
    default:
        // Unlisted block types pass through as the module number, cut to eight bits: 12 stays 12,
        // 300 becomes 44.
        return quint8(blockType);
    }
}

void EmsModule::processConsoleMessage(const ConsoleMessage &message, EngineRoute)
{
    // Fx messages bypass the block table, whatever their type.
    const quint8 module = message.kind() == ConsoleMessage::Fx ? quint8(EngineMessage::FXcontrol)
                                                               : engineModuleForBlock(message.type());
    EngineMessage out = frame(message.subIndex(), module, message.parameter());
    out.setPayload(message.value());
    sendToLegs(out, 2);
}

void EmsModule::post(const EngineMessage &message) const
{
    if (m_sender)
        m_sender->post(message);
}

void EmsModule::sendToLegs(EngineMessage message, int n) const
{
    // The frame is a copy, so the caller's channel is untouched; channel 10 with n = 2 goes to 10
    // and 11.
    const quint16 first = message.channel();
    for (int leg = 0; leg < n; ++leg) {
        message.setChannel(quint16(first + leg));
        post(message);
    }
}

EngineMessage EmsModule::frame(quint16 port, quint8 module, quint8 parameter, bool replaceable) const
{
    return EngineMessage(m_engineChannel, port, EngineMessage::EngineModule(module), parameter, replaceable);
}

} // namespace EMS
