/*
 * Connects a family's listener type to the matching operation of the card factory and hands the
 * finished card to the slot. SingleWrexaCardFactoryImpl keeps what was known about the card when
 * the object was built; create adds the host's listener, overload resolution on that listener's
 * type picks a createFamilyCard function, and the result goes to the slot's installCard before the
 * caller gets it. The card type is passed on for the MADI and generic families; the other
 * overloads ignore it.
 */
#pragma once

#include "cardslot/ISingleWrexaCardFactory.h"
#include "cardslot/IWrexaCardFactory.h"
#include "cardslot/cards/ILibraryWrexaCard.h"

#include <memory>
#include <string>

namespace Tervane::Wrexa {

class IWrexaMessageQueue;

// The card factory operation of each family, picked by the family's listener type.
#define WREXA_FAMILY_CARD(ICard, IListener, operation)                                                       \
    inline std::shared_ptr<ICard> createFamilyCard(                                                          \
        IWrexaCardFactory &factory, int, int32_t firmwareVersion, std::string fpgaDate,                      \
        std::shared_ptr<IListener> listener, std::shared_ptr<IWrexaMessageQueue> queue)                      \
    {                                                                                                        \
        return factory.operation(firmwareVersion, std::move(fpgaDate), std::move(listener),                  \
                                 std::move(queue));                                                          \
    }
// Each use expands to one overload. The overloads differ in their listener parameter, so two
// families cannot share a listener type. The card type parameter is unnamed because these factory
// operations do not take one.
WREXA_FAMILY_CARD(IWrexaKlangCard, IWrexaKlangCardListener, createKlangCard)
WREXA_FAMILY_CARD(IWrexaOptocoreCard, IWrexaOptocoreCardListener, createOptocoreCard)
WREXA_FAMILY_CARD(IWrexaMicCard, IWrexaMicCardListener, createMicCard)
WREXA_FAMILY_CARD(IWrexaPellionCard, IWrexaPellionCardListener, createPellionCard)
WREXA_FAMILY_CARD(IWrexaDante6496Card, IWrexaDante6496CardListener, createDante6496Card)
WREXA_FAMILY_CARD(IWrexaAvbCard, IWrexaAvbCardListener, createAvbCard)
WREXA_FAMILY_CARD(IWrexaAmmCard, IWrexaAmmCardListener, createAmmCard)
WREXA_FAMILY_CARD(IWrexaAesCard, IWrexaAesCardListener, createAesCard)
WREXA_FAMILY_CARD(IWrexaTarnakCard, IWrexaTarnakCardListener, createTarnakCard)
#undef WREXA_FAMILY_CARD

inline std::shared_ptr<IWrexaMadiCard> createFamilyCard(IWrexaCardFactory &factory, int cardType,
                                                        int32_t firmwareVersion, std::string fpgaDate,
                                                        std::shared_ptr<IWrexaMadiCardListener> listener,
                                                        std::shared_ptr<IWrexaMessageQueue> queue)
{
    // MADI covers two card types, so the code is passed on; the result is null when the factory
    // refuses it.
    return factory.createMadiCard(cardType, firmwareVersion, std::move(fpgaDate), std::move(listener),
                                  std::move(queue));
}

inline std::shared_ptr<IGenericWrexaCard>
createFamilyCard(IWrexaCardFactory &factory, int cardType, int32_t firmwareVersion, std::string fpgaDate,
                 std::shared_ptr<IGenericWrexaCardListener> listener,
                 std::shared_ptr<IWrexaMessageQueue> queue)
{
    // The generic family serves several types, so the card learns its own from this argument.
    return factory.createGenericCard(cardType, firmwareVersion, std::move(fpgaDate), std::move(listener),
                                     std::move(queue));
}

// The one-shot family factory a slot hands to its host during a detection callback. Slot is the
// slot type, which installs the card it is given.
template <typename ICard, typename IListener, typename Slot>
class SingleWrexaCardFactoryImpl : public ISingleWrexaCardFactory<ICard, IListener>
{
public:
    // The slot is kept as a plain pointer and must stay valid for as long as create can be called.
    SingleWrexaCardFactoryImpl(Slot *slot, int cardType, int32_t firmwareVersion, std::string fpgaDate,
                               std::shared_ptr<IWrexaMessageQueue> queue,
                               std::shared_ptr<IWrexaCardFactory> cardFactory)
        : m_slot(slot), m_cardType(cardType), m_firmwareVersion(firmwareVersion),
          m_fpgaDate(std::move(fpgaDate)), m_queue(std::move(queue)), m_cardFactory(std::move(cardFactory))
    {}

    int cardType() const override { return m_cardType; }

    std::shared_ptr<ICard> create(std::shared_ptr<IListener> listener) override
    {
        // The date and the queue are copied from the members, while the listener is moved into the
        // card.
        std::shared_ptr<ICard> card = createFamilyCard(*m_cardFactory, m_cardType, m_firmwareVersion,
                                                       m_fpgaDate, std::move(listener), m_queue);
        // The cast shares ownership with card. A null card gives a null cast, so nothing is
        // installed and the caller receives null.
        if (auto libraryCard = std::dynamic_pointer_cast<ILibraryWrexaCard>(card))
            m_slot->installCard(std::move(libraryCard));
        // The slot already holds the card at this point, so the host gets a card that is
        // installed.
        return card;
    }

private:
    Slot *m_slot;
    int m_cardType;
    int32_t m_firmwareVersion;
    std::string m_fpgaDate;
    std::shared_ptr<IWrexaMessageQueue> m_queue;
    std::shared_ptr<IWrexaCardFactory> m_cardFactory;
};

} // namespace Tervane::Wrexa
