#pragma once

#include "engine/link/EngineRoute.h"

#include "engine/messages/ConsoleMessage.h"

#include <QObject>

#include <memory>

namespace Orvenna::Engine {
class IEngineMessageSender;
}

namespace EMS {

// Translates the console messages of one block into frames of an engine module.
class EmsModule : public QObject
{
    Q_OBJECT
public:
    EmsModule(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, quint8 stereo,
              quint16 engineChannel, QObject *parent = nullptr);

    virtual void setStereo(quint8 stereo);
    // Base translation: one replaceable frame of the block's engine module, to both legs.
    virtual void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route);

    quint8 stereo() const { return m_stereo; }
    quint16 engineChannel() const { return m_engineChannel; }

    // The engine module that a block type of a channel message maps to.
    static quint8 engineModuleForBlock(quint32 blockType);

protected:
    void post(const EngineMessage &frame) const;
    // Posts the frame to n consecutive engine channels starting at its own.
    void sendToLegs(EngineMessage frame, int n) const;
    // A frame on this module's engine channel.
    EngineMessage frame(quint16 port, quint8 module, quint8 parameter, bool replaceable = true) const;
    const std::shared_ptr<Orvenna::Engine::IEngineMessageSender> &sender() const { return m_sender; }

private:
    quint8 m_stereo;
    const quint16 m_engineChannel;
    const std::shared_ptr<Orvenna::Engine::IEngineMessageSender> m_sender;
};

} // namespace EMS
