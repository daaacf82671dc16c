/*
 * Implements an editable, ordered channel list for views, in which the same channel may be added
 * more than once. Each change is wrapped in the matching begin and end calls, and then
 * rowAssigned() is told the new row of the channels affected, or -1 for one that left. The base
 * hook does nothing; PinnedChannelModel uses it to store the row in the channel. Channels are put
 * under destruction watch as they are added, so that a destroyed one is dropped through
 * forgetChannel().
 */
#include "ui/channels/console/ChannelModel.h"

#include "ui/UiLog.h"
#include "ui/channels/channels/Channel.h"

namespace UserInterface {

ChannelModel::ChannelModel(QObject *parent)
    : QAbstractListModel(parent), m_destructions(this, [this](Channel *channel) { forgetChannel(channel); })
{}

int ChannelModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_channels.size();
}

QVariant ChannelModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Channel *channel = m_channels.at(index.row());
    return channel ? channel->roleValue(roleNames().value(role)) : QVariant();
}

QHash<int, QByteArray> ChannelModel::roleNames() const
{
    static const QHash<int, QByteArray> names = {{ChannelRole, "channel"},
                                                 {NameRole, "name"},
                                                 {TypeRole, "type"},
                                                 {OutputRole, "output"},
                                                 {PreInsertRole, "preinsert"},
                                                 {PostInsertRole, "postinsert"},
                                                 {InputRole, "input"},
                                                 {EqualiserRole, "equaliser"},
                                                 {MultiDynamicsRole, "multiDynamics"},
                                                 {KeyedDynamicsRole, "keyedDynamics"},
                                                 {SendsRole, "sends"},
                                                 {MembersRole, "members"}};
    return names;
}

Qt::ItemFlags ChannelModel::flags(const QModelIndex &index) const
{
    // An invalid index stands for the space outside the rows, so a drop there is accepted as well.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
           Qt::ItemIsDropEnabled;
}

void ChannelModel::appendRow(Channel *channel)
{
    if (!channel)
        return;
    const int row = m_channels.size();
    m_destructions.watch(channel);
    beginInsertRows(QModelIndex(), row, row);
    m_channels.append(channel);
    endInsertRows();
    rowAssigned(channel, row);
    emit lengthChanged();
}

bool ChannelModel::insertRow(int row, Channel *channel)
{
    if (!channel) {
        qCWarning(uiLog, "%s: Null Channel object", Q_FUNC_INFO);
        return false;
    }
    // A row equal to the size is allowed and appends; with 3 channels, 0 to 3 are valid.
    if (row < 0 || row > m_channels.size())
        return false;
    m_destructions.watch(channel);
    beginInsertRows(QModelIndex(), row, row);
    m_channels.insert(row, channel);
    endInsertRows();
    // The rows after the new one moved down as well.
    assignRowsFrom(row);
    emit lengthChanged();
    return true;
}

Channel *ChannelModel::channel(int index) const
{
    // An index out of range gives an invalid QVariant from data(), which the cast turns into null.
    return qvariant_cast<Channel *>(data(this->index(index), ChannelRole));
}

Channel *ChannelModel::removeRow(int index)
{
    if (index < 0 || index >= m_channels.size()) {
        qCWarning(uiLog, "%s: Failed to remove row at: %d", Q_FUNC_INFO, index);
        return nullptr;
    }
    beginRemoveRows(QModelIndex(), index, index);
    Channel *channel = m_channels.takeAt(index);
    endRemoveRows();
    // The removed channel gets its -1 first, then the rows that moved up are numbered again from
    // the gap.
    rowAssigned(channel, -1);
    assignRowsFrom(index);
    emit lengthChanged();
    return channel;
}

Channel *ChannelModel::removeChannel(Channel *channel)
{
    // An unknown or null channel has index -1, so removeRow() logs a warning and returns null.
    return removeRow(indexOf(channel));
}

bool ChannelModel::containsChannel(Channel *channel) const
{
    return channel && m_channels.contains(channel);
}

int ChannelModel::indexOf(Channel *channel) const
{
    return channel ? m_channels.indexOf(channel) : -1;
}

void ChannelModel::moveChannel(int fromIndex, int toIndex)
{
    const int count = m_channels.size();
    if (fromIndex < 0 || fromIndex >= count || toIndex < 0 || toIndex >= count || fromIndex == toIndex)
        return;
    // Qt's destination is the row before which the entry lands, counted before the move.
    beginMoveRows(QModelIndex(), fromIndex, fromIndex, QModelIndex(),
                  toIndex > fromIndex ? toIndex + 1 : toIndex);
    m_channels.move(fromIndex, toIndex);
    endMoveRows();
    // Rows above the smaller index keep their place. After a move from 4 to 1, numbering restarts
    // at row 1.
    assignRowsFrom(qMin(fromIndex, toIndex));
    emit memberMoved(fromIndex, toIndex);
}

bool ChannelModel::copyFrom(QObject *source)
{
    auto *other = qobject_cast<ChannelModel *>(source);
    if (!other)
        return false;
    // Copied before clear(), because the source may be this very model and would otherwise be
    // empty by the time it is read.
    const QList<Channel *> channels = other->m_channels;
    clear();
    for (Channel *channel : channels)
        appendRow(channel);
    return true;
}

void ChannelModel::clear()
{
    beginResetModel();
    // Channels are told of their removal while the list still holds them.
    for (Channel *channel : qAsConst(m_channels))
        rowAssigned(channel, -1);
    m_channels.clear();
    endResetModel();
    emit lengthChanged();
}

void ChannelModel::setChannels(const QList<Channel *> &target)
{
    // Filling an empty list takes one insert signal for the whole range instead of one for each
    // row. An empty target must return early, as it would give a last row of -1.
    if (m_channels.isEmpty()) {
        if (target.isEmpty())
            return;
        for (Channel *channel : target)
            m_destructions.watch(channel);
        beginInsertRows(QModelIndex(), 0, target.size() - 1);
        m_channels = target;
        endInsertRows();
        assignRowsFrom(0);
        emit lengthChanged();
        return;
    }
    // Settles the list from the top, one row at a time. From A B C D to C A D: C moves to 0,
    // giving C A B D; A already fits; D moves to 2, giving C A D B; the loop below then removes B.
    for (int t = 0; t < target.size(); ++t) {
        Channel *wanted = target.at(t);
        // The search starts at t because earlier rows are already settled; a channel wanted twice
        // thus needs a second entry and does not pull away the first.
        const int found = wanted ? m_channels.indexOf(wanted, t) : -1;
        if (found == t)
            continue;
        if (found < 0)
            insertRow(t, wanted);
        else
            moveChannel(found, t);
    }
    // All surplus has been pushed behind the target rows, and removing from the end leaves no
    // other row to renumber.
    while (m_channels.size() > target.size())
        removeRow(m_channels.size() - 1);
}

void ChannelModel::rowAssigned(Channel *, int) {}

void ChannelModel::forgetChannel(Channel *channel)
{
    // rowAssigned() is not called for the lost channel, since an override would follow a pointer
    // to an object being destroyed. Only the rows after it are numbered again.
    const int row = m_channels.indexOf(channel);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_channels.removeAt(row);
    endRemoveRows();
    assignRowsFrom(row);
    emit lengthChanged();
}

void ChannelModel::assignRowsFrom(int first)
{
    for (int row = first; row < m_channels.size(); ++row)
        rowAssigned(m_channels.at(row), row);
}

void PinnedChannelModel::rowAssigned(Channel *channel, int row)
{
    // The row is stored as it comes, so -1 marks a channel that is no longer pinned.
    if (channel)
        channel->setPinnedIndex(row);
}

} // namespace UserInterface
