/*
 * Builds cards from core cards in three ways: for a plain device, for a rack position that pairs
 * two cards, and for a rack position with one card. Each way locks the weak core pointers, wraps
 * the core sockets through the socket factory and hands the lists to a new Card. An expired core
 * card still gives a Card, so callers need no null check on the result.
 */
#include "ui/io/iotree/CardFactory.h"

#include "ui/io/iotree/Card.h"

#include "ui/io/sockets/ISocketFactory.h"

#include "model/io/ICard.h"

namespace UserInterface {

namespace {

constexpr int ChannelOutputsDeviceType = 3;

} // namespace

CardFactory::CardFactory(ISocketFactory *sockets, QObject *parent) : QObject(parent), m_sockets(sockets) {}

// Appends to the list and does not clear it, so calls for two cards in a row join their sockets. A
// null card adds nothing.
void CardFactory::appendReceivers(const std::shared_ptr<OrvennaCore::ICard> &card, QObject *parent,
                                  QList<ReceiverSocket *> &receivers)
{
    if (!card)
        return;
    for (const auto &socket : card->receiverSockets()) {
        // The socket factory may return null, and such a socket is skipped so that the list holds
        // no null entries.
        if (ReceiverSocket *wrapper = m_sockets->createReceiverSocket(socket, parent))
            receivers.append(wrapper);
    }
}

void CardFactory::appendSenders(const std::shared_ptr<OrvennaCore::ICard> &card, QObject *parent,
                                QList<SenderSocket *> &senders)
{
    if (!card)
        return;
    for (const auto &socket : card->senderSockets()) {
        if (SenderSocket *wrapper = m_sockets->createSenderSocket(socket, parent))
            senders.append(wrapper);
    }
}

Card *CardFactory::create(int deviceType, std::weak_ptr<OrvennaCore::ICard> card, QObject *parent)
{
    const auto core = card.lock();
    if (!core)
        return new Card({}, {}, {}, {}, parent);
    // The local shared pointer keeps the core card alive while its sockets are wrapped.
    QList<ReceiverSocket *> receivers;
    QList<SenderSocket *> senders;
    if (deviceType != ChannelOutputsDeviceType)
        appendReceivers(core, parent, receivers);
    appendSenders(core, parent, senders);
    // One core card serves both sides, so input and output report the same type and number.
    const Card::Side side{card, core->cardType(), ushort(core->number())};
    return new Card(side, side, receivers, senders, parent);
}

Card *CardFactory::create(ushort inputNumber, ushort outputNumber,
                          std::weak_ptr<OrvennaCore::ICard> inputCard,
                          std::weak_ptr<OrvennaCore::ICard> outputCard, bool markMissing, QObject *parent)
{
    const auto input = inputCard.lock();
    const auto output = outputCard.lock();
    QList<ReceiverSocket *> receivers;
    QList<SenderSocket *> senders;
    // Sockets of the input card come before those of the output card in both lists.
    appendReceivers(input, parent, receivers);
    appendReceivers(output, parent, receivers);
    appendSenders(input, parent, senders);
    appendSenders(output, parent, senders);

    int inputType = input ? input->cardType() : int(CardTypeClass::Empty);
    // An input card that yields no sender sockets counts as an empty input side, even though the
    // card itself is present.
    if (senders.isEmpty())
        inputType = CardTypeClass::Empty;
    // Without an output card the position may still have receivers from the input card; the output
    // side then takes over the input type worked out above. This must therefore come after that
    // step.
    int outputType =
        output ? output->cardType() : (receivers.isEmpty() ? int(CardTypeClass::Empty) : inputType);
    // Acts when exactly one side is Empty. With no input card and an output card of type 3, the
    // types 1000 and 3 become 1001 and 3; if both are 1000 they stay so, as the position is simply
    // unused.
    if (markMissing && (inputType == CardTypeClass::Empty) != (outputType == CardTypeClass::Empty)) {
        // A reference to whichever side is empty, so the assignment changes that local before the
        // Card is made from it.
        int &missing = inputType == CardTypeClass::Empty ? inputType : outputType;
        missing = CardTypeClass::InvalidCardType;
    }
    return new Card({inputCard, inputType, inputNumber}, {outputCard, outputType, outputNumber}, receivers,
                    senders, parent);
}

Card *CardFactory::create(ushort number, std::weak_ptr<OrvennaCore::ICard> card, QObject *parent)
{
    const auto core = card.lock();
    QList<ReceiverSocket *> receivers;
    QList<SenderSocket *> senders;
    appendReceivers(core, parent, receivers);
    appendSenders(core, parent, senders);
    const int type = core ? core->cardType() : int(CardTypeClass::Empty);
    // The output side stays None with number 0, which tells a single position apart from a pair
    // whose output is Empty.
    return new Card({card, type, number}, {{}, CardTypeClass::None, 0}, receivers, senders, parent);
}

} // namespace UserInterface
