#pragma once

#include <QAbstractListModel>
#include <QList>

namespace Orvenna::UI {

// One slot of an emulated stage rack: the card types it may hold and the one chosen.
class CardOptionModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        NameRole = Qt::UserRole + 1,
    };

    CardOptionModel(QList<int> cardTypes, quint8 position, int cardNumber, QObject *parent);

    // "Empty" for None, "Unknown" for a type that is not a rack card.
    static QString cardName(int cardType);

    quint8 position() const { return m_position; }
    int cardNumber() const { return m_cardNumber; }
    int optionCount() const { return m_cardTypes.size(); }
    quint8 selectedIndex() const { return m_selectedIndex; }
    // Ignored unless the index names an option.
    void setSelectedIndex(uint index);
    // The type at the selected index; 0 when the index lies outside the options.
    int selectedCardType() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    const QList<int> m_cardTypes;
    const quint8 m_position;
    const int m_cardNumber;
    quint8 m_selectedIndex = 0;
};

} // namespace Orvenna::UI
