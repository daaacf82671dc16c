#pragma once

#include "cardslot/IWrexaConnection.h"
#include "cardslot/IWrexaMessageHandler.h"
#include "cardslot/emulation/IEmulationMessageSender.h"

#include <memory>
#include <vector>

namespace Tervane::Wrexa {
class IWrexaLogger;
}

namespace Tervane::Wrexa::Emulation {

class WrexaCardBase;

// A card slot's byte link whose far end is an emulated card. Not locked: every call is made on the
// thread that processes the slot, never during its processing.
class EmulatingWrexaConnection : public IWrexaConnection,
                                 public IEmulationMessageSender,
                                 public IWrexaMessageHandler
{
public:
    EmulatingWrexaConnection(int slotNumber, int hostEngineType, std::shared_ptr<IWrexaLogger> logger);
    ~EmulatingWrexaConnection() override;

    void clearReceiveBuffer() override;
    uint8_t slotNumber() const override;
    int64_t bytesAvailable() const override;
    int64_t read(uint8_t *buffer, int64_t max) override;
    int64_t write(const uint8_t *data, int64_t size) override;

    void send(const WrexaMessage &message) override;

    void handleMessage(const WrexaMessage &message) override;
    void handleInvalidData(const std::vector<uint8_t> &bytes) override;

    int hostEngineType() const { return m_hostEngineType; }
    const std::shared_ptr<IWrexaLogger> &logger() const { return m_logger; }
    const std::shared_ptr<WrexaCardBase> &card() const { return m_card; }
    // Inserts, replaces or removes (null) the emulated card; both byte buffers are emptied.
    void setCard(std::shared_ptr<WrexaCardBase> card);

private:
    int m_slotNumber;
    int m_hostEngineType;
    std::vector<uint8_t> m_toHost;
    std::vector<uint8_t> m_fromHost;
    std::shared_ptr<WrexaCardBase> m_card;
    std::shared_ptr<IWrexaLogger> m_logger;
};

} // namespace Tervane::Wrexa::Emulation
