#pragma once

#include "cardslot/WrexaLogLine.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tervane::Wrexa {
class IWrexaLogger;
class WrexaMessage;
} // namespace Tervane::Wrexa

namespace Tervane::Wrexa::Emulation {

class IEmulationMessageSender;

// An emulated card: answers status polls, sync source and status requests the way every card does
// and leaves the rest to its family.
class WrexaCardBase
{
public:
    WrexaCardBase(int slotNumber, IEmulationMessageSender *sender, int cardType,
                  std::shared_ptr<IWrexaLogger> logger);
    virtual ~WrexaCardBase() = default;

    int cardType() const { return m_cardType; }
    bool awaitingFirstContact() const { return m_awaitingFirstContact; }
    void clearAwaitingFirstContact() { m_awaitingFirstContact = false; }

    void handleMessage(const WrexaMessage &message);
    // The family status, the sync source and whatever the family reports after them.
    void reportStatus();

protected:
    virtual std::string statusText() const = 0;
    virtual void handleCardMessage(const WrexaMessage &message) = 0;
    virtual void onStatusReported() = 0;

    void send(const WrexaMessage &message);
    Orvenna::Core::WrexaLogLine log(int level) const;

private:
    int m_slotNumber;
    IEmulationMessageSender *m_sender;
    bool m_awaitingFirstContact = true;
    int m_cardType;
    uint8_t m_syncSource = 255;
    std::shared_ptr<IWrexaLogger> m_logger;
};

} // namespace Tervane::Wrexa::Emulation
