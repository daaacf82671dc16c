/*
 * Declares how a slot gets its card objects, with one creating method for each card family and one
 * for generic cards. Each takes the firmware version, the FPGA date, the family's own listener and
 * the slot's message queue, and returns a shared pointer to the family's interface. Since listener
 * and result types differ by family, a listener of the wrong family does not compile.
 */
#pragma once

#include "cardslot/WrexaCardFamilies.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tervane::Wrexa {

// A forward declaration is enough here, because the queue is only passed on as a shared pointer.
// Code that calls the queue needs its header.
class IWrexaMessageQueue;

// Builds the card objects of one slot, each wired to the host's family listener.
class IWrexaCardFactory
{
public:
    // Virtual, so that an implementation can be deleted through this interface.
    virtual ~IWrexaCardFactory() = default;

    // The text is taken by value, so an implementation can move it into the card. The same holds
    // for the other methods. All of them are pure virtual: a new family added here has to be
    // written in each implementation before that class can be instantiated again.
    virtual std::shared_ptr<IWrexaKlangCard>
    createKlangCard(int32_t firmwareVersion, std::string fpgaDate,
                    std::shared_ptr<IWrexaKlangCardListener> listener,
                    std::shared_ptr<IWrexaMessageQueue> queue) = 0;
    virtual std::shared_ptr<IWrexaOptocoreCard>
    createOptocoreCard(int32_t firmwareVersion, std::string fpgaDate,
                       std::shared_ptr<IWrexaOptocoreCardListener> listener,
                       std::shared_ptr<IWrexaMessageQueue> queue) = 0;
    virtual std::shared_ptr<IWrexaMicCard> createMicCard(int32_t firmwareVersion, std::string fpgaDate,
                                                         std::shared_ptr<IWrexaMicCardListener> listener,
                                                         std::shared_ptr<IWrexaMessageQueue> queue) = 0;
    // Codes other than 20 and 24 give no card.
    virtual std::shared_ptr<IWrexaMadiCard> createMadiCard(int cardType, int32_t firmwareVersion,
                                                           std::string fpgaDate,
                                                           std::shared_ptr<IWrexaMadiCardListener> listener,
                                                           std::shared_ptr<IWrexaMessageQueue> queue) = 0;
    virtual std::shared_ptr<IWrexaPellionCard>
    createPellionCard(int32_t firmwareVersion, std::string fpgaDate,
                      std::shared_ptr<IWrexaPellionCardListener> listener,
                      std::shared_ptr<IWrexaMessageQueue> queue) = 0;
    virtual std::shared_ptr<IWrexaDante6496Card>
    createDante6496Card(int32_t firmwareVersion, std::string fpgaDate,
                        std::shared_ptr<IWrexaDante6496CardListener> listener,
                        std::shared_ptr<IWrexaMessageQueue> queue) = 0;
    virtual std::shared_ptr<IWrexaAvbCard> createAvbCard(int32_t firmwareVersion, std::string fpgaDate,
                                                         std::shared_ptr<IWrexaAvbCardListener> listener,
                                                         std::shared_ptr<IWrexaMessageQueue> queue) = 0;
    virtual std::shared_ptr<IWrexaAmmCard> createAmmCard(int32_t firmwareVersion, std::string fpgaDate,
                                                         std::shared_ptr<IWrexaAmmCardListener> listener,
                                                         std::shared_ptr<IWrexaMessageQueue> queue) = 0;
    virtual std::shared_ptr<IWrexaAesCard> createAesCard(int32_t firmwareVersion, std::string fpgaDate,
                                                         std::shared_ptr<IWrexaAesCardListener> listener,
                                                         std::shared_ptr<IWrexaMessageQueue> queue) = 0;
    virtual std::shared_ptr<IWrexaTarnakCard>
    createTarnakCard(int32_t firmwareVersion, std::string fpgaDate,
                     std::shared_ptr<IWrexaTarnakCardListener> listener,
                     std::shared_ptr<IWrexaMessageQueue> queue) = 0;
    // Takes the card type as a number, as createMadiCard does, because the interface it returns
    // does not stand for one family.
    virtual std::shared_ptr<IGenericWrexaCard>
    createGenericCard(int cardType, int32_t firmwareVersion, std::string fpgaDate,
                      std::shared_ptr<IGenericWrexaCardListener> listener,
                      std::shared_ptr<IWrexaMessageQueue> queue) = 0;
};

} // namespace Tervane::Wrexa
