/*
 * Answers QML's questions about one card from two sides and two socket models that are fixed at
 * construction. Row lookups and the has-sockets checks go through the models, so they follow what
 * is shown and not the full socket lists kept beside them.
 */
#include "ui/io/iotree/Card.h"

#include "ui/io/sockets/ReceiverSocket.h"
#include "ui/io/sockets/ReceiverSocketModel.h"
#include "ui/io/sockets/SenderSocket.h"
#include "ui/io/sockets/SenderSocketModel.h"

namespace UserInterface {

namespace {

// Gives null for an index outside the model's rows, or for a row that holds another socket type.
// With 8 rows, index 7 still yields a socket while -1 and 8 yield null.
template <typename Socket> Socket *socketOfRow(const Orvenna::UI::SocketModelBase *model, int index)
{
    if (index < 0 || index >= model->rowCount())
        return nullptr;
    return qobject_cast<Socket *>(model->itemAt(index));
}

} // namespace

Card::Card(Side input, Side output, const QList<ReceiverSocket *> &receivers,
           const QList<SenderSocket *> &senders, QObject *parent)
    : QObject(parent), m_input(std::move(input)), m_output(std::move(output)), m_receivers(receivers),
      m_senders(senders), m_receiverModel(new ReceiverSocketModel(receivers, parent)),
      m_senderModel(new SenderSocketModel(senders, parent))
{}

// The side keeps the type as a plain int, so the number must match an enumerator; the cast does
// not check it.
CardTypeClass::CardType Card::inputCardType() const
{
    return static_cast<CardTypeClass::CardType>(m_input.type);
}

CardTypeClass::CardType Card::outputCardType() const
{
    return static_cast<CardTypeClass::CardType>(m_output.type);
}

ReceiverSocket *Card::receiverSocketAt(int index) const
{
    return socketOfRow<ReceiverSocket>(m_receiverModel, index);
}

SenderSocket *Card::senderSocketAt(int index) const
{
    return socketOfRow<SenderSocket>(m_senderModel, index);
}

bool Card::hasReceiverSockets() const
{
    return m_receiverModel->rowCount() > 0;
}

bool Card::hasSenderSockets() const
{
    return m_senderModel->rowCount() > 0;
}

} // namespace UserInterface
