/*
 * Lists a bus's members for QML in two layers: a base model with one row per wrapper, and a proxy
 * that can hide the rows whose member is disabled. The factory creates wrappers, base and proxy
 * with the same parent and hands out the proxy. An enabledChanged from a wrapper goes to the
 * base's memberChanged(), whose dataChanged makes the proxy test that row again.
 */
#include "ui/channels/channels/GroupMembersModel.h"

#include "ui/channels/channels/GroupMember.h"

#include "model/channels/IBusMembers.h"

namespace UserInterface {

GroupMembersBaseModel::GroupMembersBaseModel(QVector<GroupMember *> members, QObject *parent)
    : QAbstractListModel(parent), m_members(std::move(members))
{}

int GroupMembersBaseModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent, which is a row, has no children.
    return parent.isValid() ? 0 : m_members.size();
}

QVariant GroupMembersBaseModel::data(const QModelIndex &index, int role) const
{
    // Turns away invalid, foreign, out-of-range and child indexes, so at() below gets a row that
    // exists.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    GroupMember *member = m_members.at(index.row());
    switch (role) {
    case ModelDataRole:
        return QVariant::fromValue(member);
    case NameRole:
        return member->name();
    case MemberEnabledRole:
        return member->enabled();
    case GainRole:
        return double(member->gain());
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> GroupMembersBaseModel::roleNames() const
{
    return {{ModelDataRole, "modeldata"},
            {NameRole, "name"},
            {MemberEnabledRole, "memberEnabled"},
            {GainRole, "gain"}};
}

void GroupMembersBaseModel::memberChanged(GroupMember *member)
{
    // A member that is not listed gives -1 and is ignored. The signal names no roles, so views
    // read the whole row again, gain included.
    const int row = m_members.indexOf(member);
    if (row >= 0)
        emit dataChanged(index(row), index(row));
}

GroupMembersModel::GroupMembersModel(GroupMembersBaseModel *source, QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(source);
}

void GroupMembersModel::setFilterDisabledMembers(bool filter)
{
    if (filter == m_filterDisabledMembers)
        return;
    // The flag must be stored before invalidateFilter(), because filterAcceptsRow() reads it while
    // the rows are tested again.
    m_filterDisabledMembers = filter;
    emit filterDisabledMembersChanged();
    invalidateFilter();
}

bool GroupMembersModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_filterDisabledMembers)
        return true;
    // Asks the source model rather than the proxy, as sourceRow counts the hidden rows too.
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return index.data(GroupMembersBaseModel::MemberEnabledRole).toBool();
}

GroupMembersModelFactory::GroupMembersModelFactory(IGroupMemberFactory *memberFactory, QObject *parent)
    : QObject(parent), m_memberFactory(memberFactory)
{}

GroupMembersModel *GroupMembersModelFactory::create(const OrvennaCore::IBusMembers *members, QObject *parent)
{
    QVector<GroupMember *> wrappers;
    if (members) {
        for (OrvennaCore::IBusMember *member : members->members())
            wrappers.append(m_memberFactory->create(member, parent));
    }
    auto *base = new GroupMembersBaseModel(wrappers, parent);
    auto *proxy = new GroupMembersModel(base, parent);
    // The proxy filters dynamically: the changed row's dataChanged re-evaluates its filter, so
    // one member's change costs one row, not a pass over all of them.
    for (GroupMember *member : qAsConst(wrappers))
        connect(member, &GroupMember::enabledChanged, base, [base, member] { base->memberChanged(member); });
    return proxy;
}

} // namespace UserInterface
