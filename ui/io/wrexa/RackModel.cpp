/*
 * Turns a rack type into a list of card slots, each a CardOptionModel that holds the cards it may
 * take and the one chosen. setRackType() throws the old slots away and builds new ones through
 * addEntries(), so earlier choices are lost and each new slot starts at its first option. Views
 * read a slot through data() and write a choice through setData(). selectedCardTypes() turns the
 * rows back into a list by rack position, since row order and position can differ.
 */
#include "ui/io/wrexa/RackModel.h"

#include "ui/io/wrexa/CardOptionModel.h"

#include "ui/io/iotree/CardTypeClass.h"

namespace Orvenna::UI {

namespace {

using Type = UserInterface::CardTypeClass;

constexpr int FirstRackType = 14;
constexpr int LastRackType = 19;
constexpr int RackPositionCount = 14;

const QList<int> &compactRackOptions()
{
    static const QList<int> options{Type::None,       Type::AnalogInCard, Type::AesInCard,
                                    Type::AesCard,    Type::Aes42Card,    Type::AdatCard,
                                    Type::HdSdiCard,  Type::DanteCard,    Type::AnalogOutCard,
                                    Type::AesOutCard, Type::AviomAnetCard};
    return options;
}

} // namespace

RackModel::RackModel(QObject *parent) : QAbstractListModel(parent) {}

// Adds a run of slots whose position and number each move by a fixed step. The slots are children
// of this model, which also deletes them itself on a rack change.
void RackModel::addEntries(int count, int firstPosition, int positionStep, int firstNumber, int numberStep,
                           const QList<int> &cardTypes)
{
    for (int i = 0; i < count; ++i)
        m_entries.append(new CardOptionModel(cardTypes, quint8(firstPosition + positionStep * i),
                                             firstNumber + numberStep * i, this));
}

void RackModel::setRackType(int rackType)
{
    // m_rackType starts at 0, outside the range, so the first valid call gets through and builds
    // the rows.
    if (rackType < FirstRackType || rackType > LastRackType || rackType == m_rackType)
        return;
    m_rackType = rackType;
    beginResetModel();
    // Done inside the reset, once views have been told that the old rows are going. Pointers
    // handed out earlier by entryAt() or data() end here.
    qDeleteAll(m_entries);
    m_entries.clear();
    switch (rackType) {
    case 14:
        addEntries(4, 0, 1, 1, 1, {Type::AnalogInCard});
        // Positions 4 to 6 have no slot in this rack, so selectedCardTypes() reports None there.
        addEntries(2, 7, 1, 5, 1, {Type::AnalogOutCard});
        break;
    case 15:
        addEntries(3, 0, 1, 1, 1, {Type::AnalogInCard});
        addEntries(3, 3, 1, 4, 1, {Type::AnalogInCard, Type::AesInCard});
        addEntries(2, 7, 1, 7, 1, {Type::AnalogOutCard});
        addEntries(2, 9, 1, 9, 1, {Type::None, Type::AnalogOutCard, Type::AesOutCard, Type::AviomAnetCard});
        break;
    case 16:
        addEntries(7, 0, 1, 1, 1,
                   {Type::None, Type::AnalogInCard, Type::AesInCard, Type::AesCard, Type::Aes42Card,
                    Type::AdatCard, Type::HdSdiCard, Type::DanteCard});
        addEntries(7, 7, 1, 8, 1, {Type::None, Type::AnalogOutCard, Type::AesOutCard, Type::AviomAnetCard});
        break;
    case 17:
        // Runs backwards: rows 0 to 3 get positions 3, 2, 1, 0 and numbers 4, 3, 2, 1.
        addEntries(4, 3, -1, 4, -1, compactRackOptions());
        break;
    case 18:
        addEntries(2, 1, -1, 2, -1, compactRackOptions());
        break;
    case 19:
        addEntries(7, 0, 1, 1, 1, {Type::None, Type::AnalogInCard, Type::AesCard});
        addEntries(7, 7, 1, 8, 1, {Type::None, Type::AnalogOutCard, Type::AviomAnetCard});
        break;
    }
    endResetModel();
    emit rackTypeChanged();
}

QList<int> RackModel::selectedCardTypes() const
{
    QList<int> types;
    for (int position = 0; position < RackPositionCount; ++position) {
        int type = Type::None;
        // Matched by position, not by row: in rack type 18, position 0 is found in row 1. A
        // position without a slot keeps None.
        for (const CardOptionModel *entry : m_entries) {
            if (entry->position() == position) {
                type = entry->selectedCardType();
                break;
            }
        }
        types.append(type);
    }
    return types;
}

CardOptionModel *RackModel::entryAt(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row) : nullptr;
}

int RackModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a row has no children.
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant RackModel::data(const QModelIndex &index, int role) const
{
    // Also rejects a row out of range and an index of another model, which keeps at() within
    // bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    CardOptionModel *entry = m_entries.at(index.row());
    switch (role) {
    case CardNameRole:
        return CardOptionModel::cardName(entry->selectedCardType());
    case HasCardOptionsRole:
        // A slot with a single option leaves nothing to choose, as with the slots of rack type 14.
        return entry->optionCount() > 1;
    case CardOptionsRole:
        return QVariant::fromValue(static_cast<QAbstractListModel *>(entry));
    case CardNumberRole:
        return entry->cardNumber();
    default:
        return QVariant();
    }
}

bool RackModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role == SelectedCardIndexRole &&
        checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        // Compared whole before it is kept as a byte: -1 and 256 name no option.
        bool isNumber = false;
        const qlonglong wanted = value.toLongLong(&isNumber);
        if (isNumber && wanted >= 0 && wanted < m_entries.at(index.row())->optionCount())
            m_entries.at(index.row())->setSelectedIndex(uint(wanted));
    }
    return false;
}

Qt::ItemFlags RackModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = QAbstractListModel::flags(index);
    return index.isValid() ? flags | Qt::ItemIsEditable : flags;
}

QHash<int, QByteArray> RackModel::roleNames() const
{
    return {{CardNameRole, QByteArrayLiteral("cardName")},
            {HasCardOptionsRole, QByteArrayLiteral("hasCardOptions")},
            {CardOptionsRole, QByteArrayLiteral("cardOptions")},
            {CardNumberRole, QByteArrayLiteral("cardNumber")},
            {SelectedCardIndexRole, QByteArrayLiteral("selectedCardIndex")}};
}

} // namespace Orvenna::UI
