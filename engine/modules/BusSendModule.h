#pragma once

#include "engine/messages/ConsoleMessage.h"

#include <QObject>

#include <memory>
#include <vector>

namespace Orvenna::Engine {
class BusSend;
class IBusMaster;
class IChannelEngineMessageSender;
class IConsoleChannel;
} // namespace Orvenna::Engine

namespace EMS {

// The bus sends of one channel: one send for every bus of the console other than the channel.
class BusSendModule : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~BusSendModule() override;

    void connectBusSends(const std::vector<Orvenna::Engine::IBusMaster *> &buses,
                         Orvenna::Engine::IChannelEngineMessageSender *sender,
                         Orvenna::Engine::IConsoleChannel *source);
    void processConsoleMessage(const EMS::ConsoleMessage &message);
    void setLrmSendGain(float gain);
    void refresh();

private:
    std::vector<std::shared_ptr<Orvenna::Engine::BusSend>> m_sends;
};

} // namespace EMS
