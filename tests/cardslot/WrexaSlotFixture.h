#pragma once

// A slot of a real WrexaInterface with a fake clock, recording settings, logger and listener, driven
// pass by pass 50 ms apart.

#include "tests/cardslot/RecordingSlotListener.h"
#include "tests/cardslot/WrexaTestDoubles.h"

#include "cardslot/IWrexaSlot.h"
#include "cardslot/WrexaInterface.h"
#include "cardslot/WrexaMessage.h"

#include <gtest/gtest.h>

#include <memory>

namespace WrexaTest {

// Records what the slot writes and passes everything on to the far end behind it.
class TappedConnection : public IWrexaConnection
{
public:
    explicit TappedConnection(std::shared_ptr<IWrexaConnection> farEnd) : m_farEnd(std::move(farEnd)) {}

    void clearReceiveBuffer() override { m_farEnd->clearReceiveBuffer(); }
    uint8_t slotNumber() const override { return m_farEnd->slotNumber(); }
    int64_t bytesAvailable() const override { return m_farEnd->bytesAvailable(); }
    int64_t read(uint8_t *buffer, int64_t max) override { return m_farEnd->read(buffer, max); }
    int64_t write(const uint8_t *data, int64_t size) override
    {
        writes.emplace_back(data, data + size);
        return m_farEnd->write(data, size);
    }

    std::vector<Bytes> writes;

private:
    std::shared_ptr<IWrexaConnection> m_farEnd;
};

// The 22-byte Status reply of an emulated card: version 10, 20 degrees, no FPGA date, 96000 Hz.
inline Bytes statusReply(int cardType, uint8_t flag = 0)
{
    const uint8_t data[18] = {
        uint8_t(cardType), 0x0A, 0x14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x77, 0x01, 0x00, flag};
    return bytesOf(WrexaMessage(WrexaMessageType::Status, 0, data, sizeof data).serialize());
}

inline Bytes frame(WrexaMessageType type, uint8_t deviceId, std::initializer_list<uint8_t> data)
{
    return bytesOf(WrexaMessage(type, deviceId, data).serialize());
}

class WrexaSlotFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wrexa = std::make_unique<WrexaInterface>(settings, logger);
        slot = wrexa->createWrexaSlot(connection, listener);
    }

    void pass(int64_t milliseconds = 50)
    {
        clock.advanceMs(milliseconds);
        wrexa->processWrexaEvents();
    }
    // Passes until more than milliseconds have gone by.
    void passFor(int64_t milliseconds)
    {
        for (int64_t elapsed = 0; elapsed <= milliseconds; elapsed += 50)
            pass();
    }
    // The probe finds the card's application running.
    void makeReady()
    {
        pass();
        connection->reply({0xAA});
        pass();
        connection->writes.clear();
        listener->events.clear();
    }
    void detect(int cardType)
    {
        connection->reply(statusReply(cardType));
        pass();
    }

    FakeClock clock;
    std::shared_ptr<RecordingSettings> settings = std::make_shared<RecordingSettings>();
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    std::shared_ptr<ScriptedConnection> connection = std::make_shared<ScriptedConnection>(1);
    std::shared_ptr<RecordingSlotListener> listener = std::make_shared<RecordingSlotListener>();
    std::unique_ptr<WrexaInterface> wrexa;
    std::shared_ptr<IWrexaSlot> slot;
};

} // namespace WrexaTest
