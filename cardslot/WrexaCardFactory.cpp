/*
 * Builds the concrete card object for each card family and returns it through the family's
 * interface. The caller supplies the firmware version, FPGA date, listener and send queue of the
 * card; the factory adds the settings, the logger and the slot number from its own members.
 * Optocore and MADI cards also receive the shared parser, and Optocore and Tarnak cards the slot
 * listener. The factory keeps no reference to the cards it makes, so their lifetime lies with the
 * callers.
 */
#include "cardslot/WrexaCardFactory.h"

#include "cardslot/IWrexaConnection.h"
#include "cardslot/WrexaCardTypes.h"
#include "cardslot/cards/GenericWrexaCard.h"
#include "cardslot/cards/QuennetControlMessageParser.h"
#include "cardslot/cards/WrexaAesCard.h"
#include "cardslot/cards/WrexaAmmCard.h"
#include "cardslot/cards/WrexaAvbCard.h"
#include "cardslot/cards/WrexaDante6496Card.h"
#include "cardslot/cards/WrexaKlangCard.h"
#include "cardslot/cards/WrexaMadiCard.h"
#include "cardslot/cards/WrexaMicCard.h"
#include "cardslot/cards/WrexaOptocoreCard.h"
#include "cardslot/cards/WrexaPellionCard.h"
#include "cardslot/cards/WrexaTarnakCard.h"

namespace Tervane::Wrexa {

// The parser is built from m_logger and not from the logger parameter, which has already been
// moved from by then. This relies on m_logger being declared before m_parser in the class.
WrexaCardFactory::WrexaCardFactory(std::shared_ptr<IWrexaSettings> settings,
                                   std::shared_ptr<IWrexaSlotListener> slotListener,
                                   std::shared_ptr<WrexaSlotLogger> logger,
                                   std::shared_ptr<IWrexaConnection> connection)
    : m_settings(std::move(settings)), m_slotListener(std::move(slotListener)), m_logger(std::move(logger)),
      m_connection(std::move(connection)), m_parser(std::make_shared<QuennetControlMessageParser>(m_logger))
{}

// The card type is fixed by the class here, so no type code is taken. The same holds for the other
// families except MADI and generic.
std::shared_ptr<IWrexaKlangCard>
WrexaCardFactory::createKlangCard(int32_t firmwareVersion, std::string fpgaDate,
                                  std::shared_ptr<IWrexaKlangCardListener> listener,
                                  std::shared_ptr<IWrexaMessageQueue> queue)
{
    // The caller's arguments are moved into the card, while the members are copied, which leaves
    // the factory able to make further cards.
    return std::make_shared<WrexaKlangCard>(firmwareVersion, std::move(fpgaDate), std::move(listener),
                                            m_settings, std::move(queue), m_logger,
                                            m_connection->slotNumber());
}

// Needs the most from the factory: besides the usual settings, logger and slot number, the card
// gets the slot listener and the shared parser.
std::shared_ptr<IWrexaOptocoreCard>
WrexaCardFactory::createOptocoreCard(int32_t firmwareVersion, std::string fpgaDate,
                                     std::shared_ptr<IWrexaOptocoreCardListener> listener,
                                     std::shared_ptr<IWrexaMessageQueue> queue)
{
    // The slot listener passed here is the same object the factory was built with, and is separate
    // from the card's own listener.
    return std::make_shared<WrexaOptocoreCard>(firmwareVersion, std::move(fpgaDate), std::move(listener),
                                               m_settings, std::move(queue), m_logger,
                                               m_connection->slotNumber(), m_slotListener, m_parser);
}

// Uses the common set of arguments, with neither the slot listener nor the parser.
std::shared_ptr<IWrexaMicCard>
WrexaCardFactory::createMicCard(int32_t firmwareVersion, std::string fpgaDate,
                                std::shared_ptr<IWrexaMicCardListener> listener,
                                std::shared_ptr<IWrexaMessageQueue> queue)
{
    return std::make_shared<WrexaMicCard>(firmwareVersion, std::move(fpgaDate), std::move(listener),
                                          m_settings, std::move(queue), m_logger, m_connection->slotNumber());
}

// The one operation here that can return null, so callers must check the result.
std::shared_ptr<IWrexaMadiCard>
WrexaCardFactory::createMadiCard(int cardType, int32_t firmwareVersion, std::string fpgaDate,
                                 std::shared_ptr<IWrexaMadiCardListener> listener,
                                 std::shared_ptr<IWrexaMessageQueue> queue)
{
    // Types 20 and 24 pass; for example 21, an ADC card, ends here with an empty pointer and no
    // card is built.
    if (!WrexaCardTypes::isMadi(cardType))
        return {};
    // The settings come before the listener in this constructor, unlike in the other cards, so the
    // argument order cannot be copied from a neighbouring method.
    return std::make_shared<WrexaMadiCard>(cardType, firmwareVersion, std::move(fpgaDate), m_settings,
                                           std::move(listener), std::move(queue), m_logger,
                                           m_connection->slotNumber(), m_parser);
}

// The queue comes from the caller, which lets the card share the send queue of its slot.
std::shared_ptr<IWrexaPellionCard>
WrexaCardFactory::createPellionCard(int32_t firmwareVersion, std::string fpgaDate,
                                    std::shared_ptr<IWrexaPellionCardListener> listener,
                                    std::shared_ptr<IWrexaMessageQueue> queue)
{
    // The slot number is read from the connection at each creation; the card gets the number and
    // not the connection.
    return std::make_shared<WrexaPellionCard>(firmwareVersion, std::move(fpgaDate), std::move(listener),
                                              m_settings, std::move(queue), m_logger,
                                              m_connection->slotNumber());
}

// A separate family from type 27, Dante, which has its own code in WrexaCardTypes.
std::shared_ptr<IWrexaDante6496Card>
WrexaCardFactory::createDante6496Card(int32_t firmwareVersion, std::string fpgaDate,
                                      std::shared_ptr<IWrexaDante6496CardListener> listener,
                                      std::shared_ptr<IWrexaMessageQueue> queue)
{
    // The connection is dereferenced without a check, so the factory must be constructed with a
    // non-null one.
    return std::make_shared<WrexaDante6496Card>(firmwareVersion, std::move(fpgaDate), std::move(listener),
                                                m_settings, std::move(queue), m_logger,
                                                m_connection->slotNumber());
}

// Takes the same caller data as the other fixed-type families, with the AVB listener type.
std::shared_ptr<IWrexaAvbCard>
WrexaCardFactory::createAvbCard(int32_t firmwareVersion, std::string fpgaDate,
                                std::shared_ptr<IWrexaAvbCardListener> listener,
                                std::shared_ptr<IWrexaMessageQueue> queue)
{
    return std::make_shared<WrexaAvbCard>(firmwareVersion, std::move(fpgaDate), std::move(listener),
                                          m_settings, std::move(queue), m_logger, m_connection->slotNumber());
}

// The listener is moved on to the card, so the factory holds no reference to it afterwards.
std::shared_ptr<IWrexaAmmCard>
WrexaCardFactory::createAmmCard(int32_t firmwareVersion, std::string fpgaDate,
                                std::shared_ptr<IWrexaAmmCardListener> listener,
                                std::shared_ptr<IWrexaMessageQueue> queue)
{
    return std::make_shared<WrexaAmmCard>(firmwareVersion, std::move(fpgaDate), std::move(listener),
                                          m_settings, std::move(queue), m_logger, m_connection->slotNumber());
}

// The date text is taken by value and moved on, so a caller can pass a temporary without an extra
// copy.
std::shared_ptr<IWrexaAesCard>
WrexaCardFactory::createAesCard(int32_t firmwareVersion, std::string fpgaDate,
                                std::shared_ptr<IWrexaAesCardListener> listener,
                                std::shared_ptr<IWrexaMessageQueue> queue)
{
    return std::make_shared<WrexaAesCard>(firmwareVersion, std::move(fpgaDate), std::move(listener),
                                          m_settings, std::move(queue), m_logger, m_connection->slotNumber());
}

// Gets the slot listener as the Optocore card does, but not the parser.
std::shared_ptr<IWrexaTarnakCard>
WrexaCardFactory::createTarnakCard(int32_t firmwareVersion, std::string fpgaDate,
                                   std::shared_ptr<IWrexaTarnakCardListener> listener,
                                   std::shared_ptr<IWrexaMessageQueue> queue)
{
    // Here the queue precedes the settings, another order that differs from the common one.
    return std::make_shared<WrexaTarnakCard>(firmwareVersion, std::move(fpgaDate), std::move(listener),
                                             std::move(queue), m_settings, m_slotListener, m_logger,
                                             m_connection->slotNumber());
}

// Accepts the type code as given; unlike createMadiCard it has no check and does not return null
// for an unexpected code.
std::shared_ptr<IGenericWrexaCard>
WrexaCardFactory::createGenericCard(int cardType, int32_t firmwareVersion, std::string fpgaDate,
                                    std::shared_ptr<IGenericWrexaCardListener> listener,
                                    std::shared_ptr<IWrexaMessageQueue> queue)
{
    // The type code goes first, since the class is shared by card types and cannot know its own.
    return std::make_shared<GenericWrexaCard>(cardType, firmwareVersion, std::move(fpgaDate),
                                              std::move(listener), m_settings, std::move(queue), m_logger,
                                              m_connection->slotNumber());
}

} // namespace Tervane::Wrexa
