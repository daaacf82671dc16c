/*
 * Declares the card of type 31 with one port for the base class's rate and lock reports; its
 * channels are counted separately by Dante6496. It adds two things to the base class, the protocol
 * object and the time of its last flush, and overrides process() to use both.
 */
#pragma once

#include "cardslot/cards/AutoSrcMessageHandler.h"
#include "cardslot/cards/Dante6496.h"
#include "cardslot/cards/IWrexaDante6496Card.h"
#include "cardslot/cards/WrexaCardBase.h"

#include <memory>

namespace Tervane::Wrexa {

class WrexaDante6496Card : public WrexaCardBase<IWrexaDante6496Card, IWrexaDante6496CardListener, 1>
{
public:
    WrexaDante6496Card(int32_t firmwareVersion, std::string fpgaDate,
                       std::shared_ptr<IWrexaDante6496CardListener> listener,
                       std::shared_ptr<IWrexaSettings> settings, std::shared_ptr<IWrexaMessageQueue> queue,
                       std::shared_ptr<WrexaSlotLogger> logger, uint8_t slotNumber);

    void setReceiveOnly(bool receiveOnly) override;
    void setReportChanges(bool reportChanges) override;
    void reportChannel(uint8_t channel) override;
    void requestSocketParameters() override;
    void setRawGain(uint8_t channel, uint16_t raw) override;
    void setSocketGain(uint16_t socket, float gain) override;
    void setSocketPhantomPower(uint16_t socket, bool on) override;
    void setSocketPad(uint16_t socket, bool on) override;

    void process() override;

protected:
    void onCardStatusRequested() override;
    bool handleCardMessage(const WrexaMessage &message) override;

private:
    // Owned by this card and created after the base class is complete. It is also destroyed before
    // the base class, so the card's queue and logger still exist at that point.
    std::unique_ptr<Dante6496> m_protocol;
    // In nanoseconds of the monotonic clock, although the flush interval is in milliseconds.
    int64_t m_lastFlushTime = 0;
};

} // namespace Tervane::Wrexa
