#pragma once

#include "io/cardslots/IWrexaConnectionFactory.h"

#include <memory>

// A card slot's link to its emulated card; nothing comes from the engine link here.
class WrexaEmulationConnectionWrapper : public Orvenna::Core::IWrexaConnection
{
public:
    explicit WrexaEmulationConnectionWrapper(std::shared_ptr<Tervane::Wrexa::IWrexaConnection> connection);

    void clearReceiveBuffer() override;
    uint8_t slotNumber() const override;
    int64_t bytesAvailable() const override;
    int64_t read(uint8_t *buffer, int64_t max) override;
    int64_t write(const uint8_t *data, int64_t size) override;
    void appendReceivedData(const QByteArray &data) override;

private:
    const std::shared_ptr<Tervane::Wrexa::IWrexaConnection> m_connection;
};
