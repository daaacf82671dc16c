#include "serial/QmlControllerConnection.h"

#include "serial/ISerialConnection.h"

#include <algorithm>

namespace Orvenna::Worksurface {

void QmlControllerConnection::registerControl(ISoftwareSerialMessageHandler *control)
{
    if (control && std::find(m_controls.begin(), m_controls.end(), control) == m_controls.end())
        m_controls.push_back(control);
}

void QmlControllerConnection::unregisterControl(ISoftwareSerialMessageHandler *control)
{
    m_controls.erase(std::remove(m_controls.begin(), m_controls.end(), control), m_controls.end());
}

void QmlControllerConnection::setSectionReceiver(uint8_t sectionIndex, ISerialDataReceiver *receiver)
{
    m_receivers.erase(sectionIndex);
    if (receiver)
        m_receivers[sectionIndex] = receiver;
}

void QmlControllerConnection::removeSectionReceiver(uint8_t sectionIndex, ISerialDataReceiver *receiver)
{
    auto found = m_receivers.find(sectionIndex);
    if (found != m_receivers.end() && found->second == receiver)
        m_receivers.erase(found);
}

void QmlControllerConnection::deliverBytes(uint8_t sectionIndex, const QByteArray &bytes)
{
    auto found = m_receivers.find(sectionIndex);
    if (found != m_receivers.end())
        found->second->dataReceived(bytes);
}

void QmlControllerConnection::deliverBootloaderPacket(uint8_t sectionIndex, const BootloaderPacket &packet)
{
    deliverBytes(sectionIndex, packet.serialize());
}

void QmlControllerConnection::deliverMessage(uint8_t sectionIndex, const SerialMessage &message)
{
    deliverBytes(sectionIndex, message.serialize());
}

SerialMessage QmlControllerConnection::statusAnswer(uint8_t temperature)
{
    return SerialMessage(SerialMessage::Status, 0, {10, simulatedVersion, temperature}, true);
}

void QmlControllerConnection::dispatchMessage(uint8_t sectionIndex, const SerialMessage &message)
{
    auto found = std::find_if(m_lastMessages.begin(), m_lastMessages.end(), [&](const LastMessage &last) {
        return last.sectionIndex == sectionIndex && last.message.sameTarget(message);
    });
    if (found == m_lastMessages.end())
        m_lastMessages.push_back({sectionIndex, message});
    else
        found->message = message;
    offer(sectionIndex, message);
}

void QmlControllerConnection::replayMessage(uint8_t sectionIndex, uint8_t type, uint8_t deviceId)
{
    const SerialMessage probe(type, deviceId);
    for (const LastMessage &last : m_lastMessages) {
        if (last.sectionIndex == sectionIndex && last.message.sameTarget(probe)) {
            const SerialMessage message = last.message;
            offer(sectionIndex, message);
            return;
        }
    }
}

void QmlControllerConnection::offer(uint8_t sectionIndex, const SerialMessage &message)
{
    // A control may go away while answering: walk a copy.
    const auto controls = m_controls;
    for (ISoftwareSerialMessageHandler *control : controls) {
        if (std::find(m_controls.begin(), m_controls.end(), control) == m_controls.end())
            continue;
        if (control->handleSoftwareMessage(sectionIndex, message))
            return;
    }
    if (message.type() == SerialMessage::Status)
        deliverMessage(sectionIndex, statusAnswer(uint8_t(simulatedTemperatureBase + sectionIndex)));
}

} // namespace Orvenna::Worksurface
