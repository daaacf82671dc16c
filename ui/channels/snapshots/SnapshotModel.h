#pragma once

#include <QAbstractListModel>
#include <QList>

namespace OrvennaCore {
class ISnapshotDataList;
}

namespace UserInterface {

class SnapshotDetail;

// The session's snapshots, row r holding the snapshot numbered r + 1. The details are not owned.
class SnapshotModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Roles
    {
        SnapshotRole = Qt::UserRole + 1,
    };

    SnapshotModel(OrvennaCore::ISnapshotDataList *snapshots, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Swaps the snapshots of these two numbers: their numbers and their rows.
    Q_INVOKABLE void moveSnapshot(int fromIndex, int toIndex);

    // At the row its number names, kept inside the list.
    void insertDetail(SnapshotDetail *detail);
    void removeRow(int row);
    // The first row showing this number, -1 when none does.
    int rowOfNumber(int number) const;
    void reset();

signals:
    void countChanged();

private:
    void moveRow(int from, int to);

    OrvennaCore::ISnapshotDataList *const m_snapshots;
    QList<SnapshotDetail *> m_details;
};

} // namespace UserInterface
