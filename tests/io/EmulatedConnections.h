/*
 * Lets program code that asks for slot connections talk to emulated cards. The factory makes one
 * connection per slot, each owning its own emulator and passing reads and writes to that
 * emulator's link. Tests reach the emulator and the noted engine bytes through the factory's
 * array.
 */
#pragma once

#include "cardslot/IWrexaLogger.h"
#include "cardslot/emulation/EmulatingWrexaConnection.h"
#include "cardslot/emulation/WrexaEmulator.h"
#include "io/cardslots/IWrexaConnectionFactory.h"

#include <QByteArray>

#include <array>
#include <memory>
#include <utility>

// A slot's link to the library's card emulator; bytes from the engine link are noted, not used.
class EmulatedConnection : public Orvenna::Core::IWrexaConnection
{
public:
    EmulatedConnection(int slotNumber, std::shared_ptr<Tervane::Wrexa::IWrexaLogger> logger)
        : emulator(slotNumber, 2, std::move(logger)), m_link(emulator.connection())
    {}

    void clearReceiveBuffer() override { m_link->clearReceiveBuffer(); }
    uint8_t slotNumber() const override { return m_link->slotNumber(); }
    int64_t bytesAvailable() const override { return m_link->bytesAvailable(); }
    int64_t read(uint8_t *buffer, int64_t max) override { return m_link->read(buffer, max); }
    int64_t write(const uint8_t *data, int64_t size) override { return m_link->write(data, size); }
    void appendReceivedData(const QByteArray &data) override { received += data; }

    // Must stay declared before m_link, which is initialised from it; members are built in
    // declaration order.
    Tervane::Wrexa::Emulation::WrexaEmulator emulator;
    QByteArray received;

private:
    std::shared_ptr<Tervane::Wrexa::Emulation::EmulatingWrexaConnection> m_link;
};

// Each slot's link to its own emulated card, the last ones made kept for the test.
class EmulatedConnections : public Orvenna::Core::IWrexaConnectionFactory
{
public:
    explicit EmulatedConnections(std::shared_ptr<Tervane::Wrexa::IWrexaLogger> logger)
        : m_logger(std::move(logger))
    {}
    std::shared_ptr<Orvenna::Core::IWrexaConnection> createConnection(int slotIndex) override
    {
        // Indexes start at 0 and slot numbers at 1, so index 1 makes slot 2. Only 0 and 1 fit the
        // array, and a repeated call replaces the pointer kept for that slot.
        connections[std::size_t(slotIndex)] = std::make_shared<EmulatedConnection>(slotIndex + 1, m_logger);
        return connections[std::size_t(slotIndex)];
    }
    std::array<std::shared_ptr<EmulatedConnection>, 2> connections;

private:
    std::shared_ptr<Tervane::Wrexa::IWrexaLogger> m_logger;
};
