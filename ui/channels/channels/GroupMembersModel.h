/*
 * Declares a fixed list of bus members and a filter over it that QML can switch. Views use the
 * filter, which takes its rows and roles from the base model; the factory interface lets callers
 * build the pair without knowing how wrappers are made.
 */
#pragma once

#include <QAbstractListModel>
#include <QSortFilterProxyModel>
#include <QVector>

namespace OrvennaCore {
class IBusMembers;
}

namespace UserInterface {

class GroupMember;
class IGroupMemberFactory;

// The members of one bus, in core order, fixed after construction.
class GroupMembersBaseModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles
    {
        // Starts above Qt::UserRole, clear of the roles Qt keeps for itself.
        ModelDataRole = Qt::UserRole + 1,
        NameRole,
        MemberEnabledRole,
        GainRole,
    };

    explicit GroupMembersBaseModel(QVector<GroupMember *> members, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Tells views that the member's row may have changed.
    void memberChanged(GroupMember *member);

private:
    // Plain pointers that the model neither deletes nor watches, so the wrappers must stay alive
    // as long as rows are read.
    QVector<GroupMember *> m_members;
};

// The members that contribute, or all of them.
class GroupMembersModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool filterDisabledMembers READ filterDisabledMembers WRITE setFilterDisabledMembers NOTIFY
                   filterDisabledMembersChanged)

public:
    explicit GroupMembersModel(GroupMembersBaseModel *source, QObject *parent = nullptr);

    bool filterDisabledMembers() const { return m_filterDisabledMembers; }
    void setFilterDisabledMembers(bool filter);

signals:
    void filterDisabledMembersChanged();

protected:
    // Qt calls this for a source row when the filter is invalidated or the row's data changes.
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    // On from the start: a new model hides disabled members until this is set to false.
    bool m_filterDisabledMembers = true;
};

class IGroupMembersModelFactory
{
public:
    virtual ~IGroupMembersModelFactory() = default;
    // Null members give an empty model.
    virtual GroupMembersModel *create(const OrvennaCore::IBusMembers *members, QObject *parent) = 0;
};

class GroupMembersModelFactory : public QObject, public IGroupMembersModelFactory
{
    Q_OBJECT
public:
    explicit GroupMembersModelFactory(IGroupMemberFactory *memberFactory, QObject *parent = nullptr);
    GroupMembersModel *create(const OrvennaCore::IBusMembers *members, QObject *parent) override;

private:
    // Not owned, and used by each create() with members, so it must outlive this factory.
    IGroupMemberFactory *const m_memberFactory;
};

} // namespace UserInterface
