/*
 * Offers a list of card types as a flat Qt model, one row for each type, and remembers which row
 * is selected. Views get the display name through the name role, while C++ code asks for the
 * selected row's type number. Names are worked out on each request and not stored.
 */
#include "ui/io/wrexa/CardOptionModel.h"

#include "ui/io/iotree/CardTypeClass.h"

namespace Orvenna::UI {

using UserInterface::CardTypeClass;

// The list is taken by value and moved into the member, so a caller that passes a temporary pays
// for no copy.
CardOptionModel::CardOptionModel(QList<int> cardTypes, quint8 position, int cardNumber, QObject *parent)
    : QAbstractListModel(parent), m_cardTypes(std::move(cardTypes)), m_position(position),
      m_cardNumber(cardNumber)
{}

QString CardOptionModel::cardName(int cardType)
{
    switch (cardType) {
    case CardTypeClass::None:
        return QStringLiteral("Empty");
    case CardTypeClass::AnalogInCard:
        return QStringLiteral("Mic/Line In Card");
    case CardTypeClass::AnalogOutCard:
        return QStringLiteral("Analog Out Card");
    case CardTypeClass::AesInCard:
        return QStringLiteral("AES In");
    case CardTypeClass::AesOutCard:
        return QStringLiteral("AES Out");
    case CardTypeClass::AesCard:
        return QStringLiteral("AES In/Out");
    case CardTypeClass::Aes42Card:
        return QStringLiteral("AES-42 In Card");
    case CardTypeClass::AviomAnetCard:
        return QStringLiteral("Aviom D-16 Card");
    case CardTypeClass::AdatCard:
        return QStringLiteral("ADAT In/Out Card");
    case CardTypeClass::HdSdiCard:
        return QStringLiteral("DH-SDI Card");
    case CardTypeClass::DanteCard:
        return QStringLiteral("Dante In/Out Card");
    default:
        return QStringLiteral("Unknown");
    }
}

void CardOptionModel::setSelectedIndex(uint index)
{
    // An index past the end leaves the selection as it was. A negative int turns into a very large
    // uint and is refused by the same test.
    if (index < uint(m_cardTypes.size()))
        m_selectedIndex = quint8(index);
}

int CardOptionModel::selectedCardType() const
{
    // With an empty list no index is in range, so the answer is None.
    return m_selectedIndex < m_cardTypes.size() ? m_cardTypes.at(m_selectedIndex) : int(CardTypeClass::None);
}

int CardOptionModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent must report 0.
    return parent.isValid() ? 0 : m_cardTypes.size();
}

QVariant CardOptionModel::data(const QModelIndex &index, int role) const
{
    // The check comes before at(), which requires a row within the list. Roles other than
    // NameRole, Qt::DisplayRole included, give an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        role != NameRole)
        return QVariant();
    return cardName(m_cardTypes.at(index.row()));
}

QHash<int, QByteArray> CardOptionModel::roleNames() const
{
    // Delegates in QML read the text under this key.
    return {{NameRole, QByteArrayLiteral("name")}};
}

} // namespace Orvenna::UI
