/*
 * Declares the slot-bound implementation of the card factory interface. The objects that belong to
 * the slot are given once, at construction, and the data of a particular card with each create
 * call. The members are shared pointers, so the factory keeps the slot's services alive while it
 * exists, and passes its references on to the cards that need them.
 */
#pragma once

#include "cardslot/IWrexaCardFactory.h"

namespace Tervane::Wrexa {

// Forward declarations are enough because the class only holds shared pointers to these types; the
// source file includes the full definitions it needs.
class IQuennetControlMessageParser;
class IWrexaConnection;
class IWrexaSettings;
class IWrexaSlotListener;
class WrexaSlotLogger;

// The card factory of one slot; the MADI and Optocore cards of the slot share its QuennetControl
// parser.
class WrexaCardFactory : public IWrexaCardFactory
{
public:
    // Takes shared ownership of the four services. The connection must not be null, since each
    // create method that builds a card asks it for the slot number.
    WrexaCardFactory(std::shared_ptr<IWrexaSettings> settings,
                     std::shared_ptr<IWrexaSlotListener> slotListener,
                     std::shared_ptr<WrexaSlotLogger> logger, std::shared_ptr<IWrexaConnection> connection);

    // Like the other create methods, returns a new card on each call; the factory does not cache
    // them.
    std::shared_ptr<IWrexaKlangCard> createKlangCard(int32_t firmwareVersion, std::string fpgaDate,
                                                     std::shared_ptr<IWrexaKlangCardListener> listener,
                                                     std::shared_ptr<IWrexaMessageQueue> queue) override;
    // The resulting card also reports to the slot listener and uses the shared parser.
    std::shared_ptr<IWrexaOptocoreCard>
    createOptocoreCard(int32_t firmwareVersion, std::string fpgaDate,
                       std::shared_ptr<IWrexaOptocoreCardListener> listener,
                       std::shared_ptr<IWrexaMessageQueue> queue) override;
    std::shared_ptr<IWrexaMicCard> createMicCard(int32_t firmwareVersion, std::string fpgaDate,
                                                 std::shared_ptr<IWrexaMicCardListener> listener,
                                                 std::shared_ptr<IWrexaMessageQueue> queue) override;
    // Returns null when cardType is neither MADI-B nor MADI-C, so a caller must test the result
    // before using it.
    std::shared_ptr<IWrexaMadiCard> createMadiCard(int cardType, int32_t firmwareVersion,
                                                   std::string fpgaDate,
                                                   std::shared_ptr<IWrexaMadiCardListener> listener,
                                                   std::shared_ptr<IWrexaMessageQueue> queue) override;
    std::shared_ptr<IWrexaPellionCard> createPellionCard(int32_t firmwareVersion, std::string fpgaDate,
                                                         std::shared_ptr<IWrexaPellionCardListener> listener,
                                                         std::shared_ptr<IWrexaMessageQueue> queue) override;
    std::shared_ptr<IWrexaDante6496Card>
    createDante6496Card(int32_t firmwareVersion, std::string fpgaDate,
                        std::shared_ptr<IWrexaDante6496CardListener> listener,
                        std::shared_ptr<IWrexaMessageQueue> queue) override;
    std::shared_ptr<IWrexaAvbCard> createAvbCard(int32_t firmwareVersion, std::string fpgaDate,
                                                 std::shared_ptr<IWrexaAvbCardListener> listener,
                                                 std::shared_ptr<IWrexaMessageQueue> queue) override;
    std::shared_ptr<IWrexaAmmCard> createAmmCard(int32_t firmwareVersion, std::string fpgaDate,
                                                 std::shared_ptr<IWrexaAmmCardListener> listener,
                                                 std::shared_ptr<IWrexaMessageQueue> queue) override;
    std::shared_ptr<IWrexaAesCard> createAesCard(int32_t firmwareVersion, std::string fpgaDate,
                                                 std::shared_ptr<IWrexaAesCardListener> listener,
                                                 std::shared_ptr<IWrexaMessageQueue> queue) override;
    // The card receives the slot listener in addition to its own listener.
    std::shared_ptr<IWrexaTarnakCard> createTarnakCard(int32_t firmwareVersion, std::string fpgaDate,
                                                       std::shared_ptr<IWrexaTarnakCardListener> listener,
                                                       std::shared_ptr<IWrexaMessageQueue> queue) override;
    // Does not check cardType; choosing this family for a type is up to the caller.
    std::shared_ptr<IGenericWrexaCard> createGenericCard(int cardType, int32_t firmwareVersion,
                                                         std::string fpgaDate,
                                                         std::shared_ptr<IGenericWrexaCardListener> listener,
                                                         std::shared_ptr<IWrexaMessageQueue> queue) override;

private:
    // Handed to each card the factory makes.
    std::shared_ptr<IWrexaSettings> m_settings;
    // Given to Optocore and Tarnak cards.
    std::shared_ptr<IWrexaSlotListener> m_slotListener;
    // Must stay declared before m_parser, whose construction reads it.
    std::shared_ptr<WrexaSlotLogger> m_logger;
    // Used by the factory only to read the slot number.
    std::shared_ptr<IWrexaConnection> m_connection;
    // Created once in the constructor, so cards made later by this factory get the same parser
    // instance.
    std::shared_ptr<IQuennetControlMessageParser> m_parser;
};

} // namespace Tervane::Wrexa
