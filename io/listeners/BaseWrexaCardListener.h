#pragma once

#include "io/cardslots/IWrexaCardHardwareProvider.h"
#include "io/cardslots/WrexaCard.h"

#include "cardslot/WrexaLogLine.h"
#include "cardslot/cards/WrexaSyncSource.h"
#include "model/io/HardwareDevice.h"
#include "model/io/HardwareSocket.h"

#include <cstdint>
#include <memory>

namespace Orvenna::Core {

// The program side of a library card of the family whose listener interface is Listener: mirrors the
// reports every card gives into the slot's card state and describes the hardware behind the card-slot
// port. Its callbacks run on the engine thread inside the library's processing pass; nothing is locked.
// Without a card state the card-state calls are skipped.
template <typename Listener> class BaseWrexaCardListener : public Listener, public IWrexaCardHardwareProvider
{
public:
    explicit BaseWrexaCardListener(std::shared_ptr<WrexaCard> card, HardwareList hardware = {})
        : m_card(std::move(card)), m_hardware(std::move(hardware))
    {}

    const HardwareList &hardwareDevices() const override { return m_hardware; }

    void portInputSamplerateChanged(uint8_t port, uint32_t sampleRate) override
    {
        if (m_card)
            m_card->setPortInputSamplerate(port, sampleRate);
    }

    void inputSamplerateWarning(uint8_t port, uint32_t) override
    {
        if (m_card)
            m_card->reportInputSamplerateWarning(port);
    }

    void syncSourceChanged(uint8_t source, bool automatic) override
    {
        if (!m_card || (source == m_card->syncSource() && automatic == m_card->autoSwitchSyncSource()))
            return;
        log(2) << "Wrexa card reports sync source change from "
               << Tervane::Wrexa::WrexaSyncSource::text(m_card->syncSource()) << " to "
               << Tervane::Wrexa::WrexaSyncSource::text(source) << ". Auto flag is set to: " << automatic;
        m_card->setSyncSource(source, automatic);
    }

    void portLockedToFrameChanged(uint8_t port, bool locked) override
    {
        if (m_card)
            m_card->setPortLockedToFrame(port, locked);
    }

    void backplaneRateChanged(uint8_t rate) override
    {
        if (m_card)
            m_card->setBackplaneRate(rate);
    }

protected:
    WrexaLogLine log(int level) const
    {
        if (m_card)
            return m_card->logLine(level);
        return WrexaLogLine(nullptr, level, 0);
    }

    // Emits the signal with the value on the input socket of that hardware number on the first device.
    // Without such a socket writes "<where>: Unable to find input socket with ID: <socket>" and answers
    // false.
    template <typename Value>
    bool relayToHardwareSocket(const char *where, uint8_t socket, void (HardwareSocket::*signal)(Value),
                               Value value) const
    {
        const auto target = m_hardware.empty() ? nullptr : m_hardware.front()->findInputSocket(socket).lock();
        if (!target) {
            log(2) << where << ": Unable to find input socket with ID: " << socket;
            return false;
        }
        (target.get()->*signal)(value);
        return true;
    }

    const std::shared_ptr<WrexaCard> m_card;
    HardwareList m_hardware;
};

} // namespace Orvenna::Core
