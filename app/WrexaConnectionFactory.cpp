#include "WrexaConnectionFactory.h"

#include "WrexaEmulation.h"

#include <QDebug>

namespace Orvenna::UI {

namespace {

// An emulated card's link; bytes that come back from the engine are not the card's and are dropped.
class EmulationConnection : public Orvenna::Core::IWrexaConnection
{
public:
    explicit EmulationConnection(std::shared_ptr<Tervane::Wrexa::IWrexaConnection> link)
        : m_link(std::move(link))
    {}

    void clearReceiveBuffer() override { m_link->clearReceiveBuffer(); }
    uint8_t slotNumber() const override { return m_link->slotNumber(); }
    int64_t bytesAvailable() const override { return m_link->bytesAvailable(); }
    int64_t read(uint8_t *buffer, int64_t max) override { return m_link->read(buffer, max); }
    int64_t write(const uint8_t *data, int64_t size) override { return m_link->write(data, size); }
    void appendReceivedData(const QByteArray &) override
    {
        qDebug() << "Emulation connection received Wrexa data......";
    }

private:
    const std::shared_ptr<Tervane::Wrexa::IWrexaConnection> m_link;
};

} // namespace

WrexaConnectionFactory::WrexaConnectionFactory(std::shared_ptr<WrexaEmulation> emulation)
    : m_emulation(std::move(emulation))
{}

std::shared_ptr<Orvenna::Core::IWrexaConnection> WrexaConnectionFactory::createConnection(int slotIndex)
{
    m_emulation->isEmulationEnabled();
    // The card-slot library numbers its slots from 1.
    return std::make_shared<EmulationConnection>(m_emulation->connectionFor(slotIndex + 1));
}

} // namespace Orvenna::UI
