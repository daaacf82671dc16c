#pragma once

#include "serial/ISoftwareControllerConnection.h"

#include <map>
#include <vector>

namespace Orvenna::Worksurface {

// Routes frames between the software serial connections and the QML software controls.
class QmlControllerConnection : public ISoftwareControllerConnection
{
public:
    static constexpr uint8_t simulatedVersion = 34;
    static constexpr uint8_t simulatedTemperatureBase = 55;

    void registerControl(ISoftwareSerialMessageHandler *control) override;
    void unregisterControl(ISoftwareSerialMessageHandler *control) override;
    void setSectionReceiver(uint8_t sectionIndex, ISerialDataReceiver *receiver) override;
    void removeSectionReceiver(uint8_t sectionIndex, ISerialDataReceiver *receiver) override;
    void deliverBootloaderPacket(uint8_t sectionIndex, const BootloaderPacket &packet) override;
    void deliverMessage(uint8_t sectionIndex, const SerialMessage &message) override;
    void dispatchMessage(uint8_t sectionIndex, const SerialMessage &message) override;
    void replayMessage(uint8_t sectionIndex, uint8_t type, uint8_t deviceId) override;

    void clearSectionReceivers() { m_receivers.clear(); }
    size_t controlCount() const { return m_controls.size(); }

    static SerialMessage statusAnswer(uint8_t temperature);

private:
    struct LastMessage
    {
        uint8_t sectionIndex;
        SerialMessage message;
    };

    void offer(uint8_t sectionIndex, const SerialMessage &message);
    void deliverBytes(uint8_t sectionIndex, const QByteArray &bytes);

    std::vector<ISoftwareSerialMessageHandler *> m_controls;
    std::map<uint8_t, ISerialDataReceiver *> m_receivers;
    std::vector<LastMessage> m_lastMessages;
};

} // namespace Orvenna::Worksurface
