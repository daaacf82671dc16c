/*
 * Lists snapshot details as rows and keeps the row order in step with the snapshot numbers. An
 * added detail is placed by its number, and a swap exchanges numbers and rows before the core list
 * is told. Each change to m_details sits between the matching begin and end calls, which views and
 * persistent indexes rely on.
 */
#include "ui/channels/snapshots/SnapshotModel.h"

#include "ui/channels/snapshots/SnapshotDetail.h"

#include "model/records/ISnapshotDataList.h"

#include <QtGlobal>

namespace UserInterface {

SnapshotModel::SnapshotModel(OrvennaCore::ISnapshotDataList *snapshots, QObject *parent)
    : QAbstractListModel(parent), m_snapshots(snapshots)
{}

int SnapshotModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_details.size();
}

QVariant SnapshotModel::data(const QModelIndex &index, int role) const
{
    if (role != SnapshotRole || !index.isValid() || index.row() >= m_details.size())
        return {};
    return QVariant::fromValue(m_details.at(index.row()));
}

QHash<int, QByteArray> SnapshotModel::roleNames() const
{
    return {{SnapshotRole, "snapshot"}};
}

Qt::ItemFlags SnapshotModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return QAbstractListModel::flags(index) | Qt::ItemIsDropEnabled;
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
           Qt::ItemIsDropEnabled;
}

int SnapshotModel::rowOfNumber(int number) const
{
    for (int row = 0; row < m_details.size(); ++row) {
        if (m_details.at(row)->number() == number)
            return row;
    }
    return -1;
}

void SnapshotModel::moveSnapshot(int fromIndex, int toIndex)
{
    const int low = qMin(fromIndex, toIndex);
    const int high = qMax(fromIndex, toIndex);
    // Both rows are looked up before a number changes: after the first setNumber() two details
    // show the same number, and a lookup would find just the first.
    const int rowLow = rowOfNumber(low);
    const int rowHigh = rowOfNumber(high);
    const bool bothListed = rowLow >= 0 && rowHigh >= 0;

    if (bothListed && rowLow != rowHigh) {
        m_details.at(rowHigh)->setNumber(low);
        m_details.at(rowLow)->setNumber(high);
        // Two announced moves, so that persistent indexes follow their details: the low entry
        // goes down to the high row, then the high entry (now one above) up to the low row.
        const int first = qMin(rowLow, rowHigh);
        const int last = qMax(rowLow, rowHigh);
        // With rows 1 and 4 of a b c d e, the first move gives a c d e b and the second, from 3 to
        // 1, gives a e c d b. Neighbours are already swapped by the first move, so the second is
        // left out.
        moveRow(first, last);
        if (last - 1 != first)
            moveRow(last - 1, first);
    }

    m_snapshots->notifyNumberingChanged();
    if (bothListed) {
        const int first = qMin(rowLow, rowHigh);
        const int last = qMax(rowLow, rowHigh);
        emit dataChanged(index(first), index(last), {});
    }
}

void SnapshotModel::moveRow(int from, int to)
{
    // beginMoveRows() wants the row to insert before, counted while the moved row is still in
    // place: a move from 1 to 4 is announced as 5, whereas QList::move() takes the final row 4.
    const int destination = to > from ? to + 1 : to;
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), destination);
    m_details.move(from, to);
    endMoveRows();
}

void SnapshotModel::insertDetail(SnapshotDetail *detail)
{
    // With two rows present, number 2 goes to row 1, number 9 is appended at row 2, and the 0 of a
    // dead record goes to row 0.
    const int row = qBound(0, detail->number() - 1, m_details.size());
    beginInsertRows(QModelIndex(), row, row);
    m_details.insert(row, detail);
    endInsertRows();
    emit countChanged();
}

void SnapshotModel::removeRow(int row)
{
    // Also catches the -1 that rowOfNumber() returns for an unlisted number.
    if (row < 0 || row >= m_details.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_details.removeAt(row);
    endRemoveRows();
    emit countChanged();
}

void SnapshotModel::reset()
{
    beginResetModel();
    m_details.clear();
    endResetModel();
    emit countChanged();
}

} // namespace UserInterface
