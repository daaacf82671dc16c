#pragma once

#include <QAbstractListModel>
#include <QList>

namespace Orvenna::UI {

class CardOptionModel;

// The slots of the stage rack chosen for an emulated MADI card, built anew for each rack type.
class RackModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        CardNameRole = Qt::UserRole + 1,
        HasCardOptionsRole,
        CardOptionsRole,
        CardNumberRole,
        SelectedCardIndexRole,
    };

    explicit RackModel(QObject *parent);

    int rackType() const { return m_rackType; }
    // Rack types 14 to 19; others are ignored, as is the current one.
    void setRackType(int rackType);
    // The card type chosen at each rack position 0 .. 13 (0 where there is none).
    QList<int> selectedCardTypes() const;
    CardOptionModel *entryAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Only the selected card index is written; the write always answers false.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rackTypeChanged();

private:
    void addEntries(int count, int firstPosition, int positionStep, int firstNumber, int numberStep,
                    const QList<int> &cardTypes);

    int m_rackType = 0;
    QList<CardOptionModel *> m_entries;
};

} // namespace Orvenna::UI
