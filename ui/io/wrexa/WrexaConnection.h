#pragma once

#include "io/cardslots/IWrexaConnectionFactory.h"

#include <QByteArray>

#include <memory>
#include <mutex>

namespace Orvenna::Engine {
class IEngineMessageSender;
}

namespace Orvenna::UI {

// A card slot's byte link tunnelled through engine messages of the System module: the baud rate once,
// then every write as its length and bytes. What the engine hands back is appended from any thread.
class WrexaConnection : public Orvenna::Core::IWrexaConnection
{
public:
    // slotNumber is the slot's number (1 or 2), the engine messages' port.
    WrexaConnection(int slotNumber, std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender);

    void clearReceiveBuffer() override;
    uint8_t slotNumber() const override;
    int64_t bytesAvailable() const override;
    int64_t read(uint8_t *buffer, int64_t max) override;
    int64_t write(const uint8_t *data, int64_t size) override;
    void appendReceivedData(const QByteArray &data) override;

private:
    void send(quint8 parameter, const QByteArray &payload) const;

    const int m_slotNumber;
    const std::shared_ptr<Orvenna::Engine::IEngineMessageSender> m_sender;
    mutable std::mutex m_mutex;
    QByteArray m_received;
};

} // namespace Orvenna::UI
