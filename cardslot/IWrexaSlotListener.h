#pragma once

#include "cardslot/IWrexaCardUpdateListener.h"
#include "cardslot/WrexaCardFamilies.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tervane::Wrexa {

class IChatServer;

// What a slot tells its host. Every callback arrives on the library's thread, inside
// processWrexaEvents or inside the host's own call into the slot.
class IWrexaSlotListener : public IWrexaCardUpdateListener
{
public:
    // For every Status reply, before card detection.
    virtual void cardStatusReceived(uint8_t temperature, uint32_t sampleRate, uint8_t firmwareVersion,
                                    const std::string &fpgaDate) = 0;
    // 1 when the status flag byte is set, else 2.
    virtual void statusFlagReceived(int value) = 0;
    // Optocore module update: target 3, id 0; the available version comes first.
    virtual void updateRequired(uint8_t target, uint8_t id, const std::string &availableVersion,
                                const std::string &runningVersion) = 0;
    // Rack update while automatic rack update is off: target 2.
    virtual void updateRequired(uint8_t target, uint8_t rackId, int runningVersion, int availableVersion) = 0;
    virtual void restartCompleted() = 0;
    virtual void cardReady() = 0;
    virtual void echoReceived(const std::string &data) = 0;
    // 6 when the card's reply carried no type.
    virtual void hostEngineTypeReceived(uint8_t type) = 0;
    virtual void cardRemoved() = 0;
    virtual void genericCardDetected(int cardType, GenericWrexaCardFactory &factory) = 0;
    virtual void tarnakCardDetected(TarnakWrexaCardFactory &factory) = 0;
    virtual void aesCardDetected(AesWrexaCardFactory &factory) = 0;
    virtual void ammCardDetected(AmmWrexaCardFactory &factory) = 0;
    virtual void avbCardDetected(AvbWrexaCardFactory &factory) = 0;
    virtual void dante6496CardDetected(Dante6496WrexaCardFactory &factory) = 0;
    virtual void pellionCardDetected(PellionWrexaCardFactory &factory) = 0;
    virtual void madiCardDetected(MadiWrexaCardFactory &factory) = 0;
    virtual void micCardDetected(MicWrexaCardFactory &factory) = 0;
    virtual void optocoreCardDetected(OptocoreWrexaCardFactory &factory) = 0;
    virtual void klangCardDetected(KlangWrexaCardFactory &factory) = 0;
    virtual void chatServerAvailable(std::shared_ptr<IChatServer> chatServer) = 0;
};

} // namespace Tervane::Wrexa
