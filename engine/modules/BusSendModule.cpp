/*
 * Keeps a send object for each destination bus and turns console messages into calls on the send
 * whose bus they name. connectBusSends() has to run first: until then the list is empty, and
 * messages, centre gain and refresh reach nothing.
 */
#include "engine/modules/BusSendModule.h"

#include "engine/channels/BusSend.h"
#include "engine/channels/IBusMaster.h"

namespace EMS {

BusSendModule::~BusSendModule() = default;

void BusSendModule::connectBusSends(const std::vector<Orvenna::Engine::IBusMaster *> &buses,
                                    Orvenna::Engine::IChannelEngineMessageSender *sender,
                                    Orvenna::Engine::IConsoleChannel *source)
{
    m_sends.clear();
    for (Orvenna::Engine::IBusMaster *bus : buses) {
        // Both sides are compared as IConsoleChannel pointers, so a bus that is itself the source
        // is recognised and gets no send to itself.
        if (static_cast<Orvenna::Engine::IConsoleChannel *>(bus) == source)
            continue;
        auto send = std::make_shared<Orvenna::Engine::BusSend>(sender, source, bus);
        bus->addBusSend(send);
        m_sends.push_back(send);
    }
}

void BusSendModule::processConsoleMessage(const ConsoleMessage &message)
{
    for (const auto &send : m_sends) {
        if (send->bus()->busIndex() != message.subIndex())
            continue;
        switch (message.parameter()) {
        case 35:
            send->setPan(message.floatValue(-1.0f, 1.0f));
            break;
        case 36:
            send->setGain(message.floatValue(-150.0f, 20.0f));
            break;
        case 37:
            // The console value means on and the send's flag means off, so true becomes
            // setOff(false).
            send->setOff(!message.boolValue());
            break;
        case 38:
            send->setTap(message.intValue(-1, 3));
            break;
        default:
            break;
        }
        // Bus indices are taken as unique: the search ends at the first match, even when the
        // parameter is one the switch ignores.
        return;
    }
}

void BusSendModule::setLrmSendGain(float gain)
{
    for (const auto &send : m_sends)
        send->setCentreGain(gain);
}

void BusSendModule::refresh()
{
    for (const auto &send : m_sends)
        send->refresh();
}

} // namespace EMS
