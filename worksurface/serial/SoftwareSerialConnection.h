#pragma once

#include "Logger.h"
#include "serial/ISerialConnection.h"
#include "serial/ISoftwareControllerConnection.h"
#include "serial/SerialMessageParser.h"

#include <memory>

namespace Orvenna::Worksurface {

// A section's link to the software controls in the same process.
class SoftwareSerialConnection : public SerialMessageParser, public ISerialConnection
{
public:
    SoftwareSerialConnection(uint8_t sectionIndex, std::shared_ptr<ISoftwareControllerConnection> controllers,
                             std::shared_ptr<Logger> logger);
    ~SoftwareSerialConnection() override;

    bool isOpen() const override { return m_open; }
    int64_t sentCount() const override { return m_sentCount; }
    void setDataReceiver(ISerialDataReceiver *receiver) override;
    void open() override { m_open = true; }
    void close() override { m_open = false; }
    void writeBootloaderPacket(const BootloaderPacket &packet) override;
    void send(const SerialMessage &message) override;
    void flush() override;

protected:
    void messageReceived(const SerialMessage &message) override;
    void invalidDataReceived(const QByteArray &bytes) override;

private:
    const uint8_t m_sectionIndex;
    bool m_open = false;
    std::shared_ptr<ISoftwareControllerConnection> m_controllers;
    std::shared_ptr<Logger> m_logger;
    ISerialDataReceiver *m_receiver = nullptr;
    QByteArray m_outgoing;
    int64_t m_sentCount = 0;
};

} // namespace Orvenna::Worksurface
