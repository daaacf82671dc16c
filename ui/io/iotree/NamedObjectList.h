/*
 * Base for list models whose rows are object pointers. Subclasses hand over the objects and a role
 * name once; since the list never changes afterwards, no insert or remove notifications are
 * needed. C++ callers reach the same objects through objectAt() and objects().
 */
#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>

namespace UserInterface {

// A list of objects fixed at construction; role 257, under the given name, is the row's object.
template <typename Object> class NamedObjectList : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_objects.size();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
            role != ObjectRole)
            return QVariant();
        // checkIndex() has already ruled out rows beyond the list, so at() stays in range.
        return QVariant::fromValue(m_objects.at(index.row()));
    }

    QHash<int, QByteArray> roleNames() const override { return {{ObjectRole, m_roleName}}; }

    // Null outside 0 .. count-1.
    Object *objectAt(int index) const
    {
        return index >= 0 && index < m_objects.size() ? m_objects.at(index) : nullptr;
    }
    const QList<Object *> &objects() const { return m_objects; }

protected:
    static constexpr int ObjectRole = Qt::UserRole + 1;

    // Protected, so only a subclass can be built; the objects are not reparented here and must
    // outlive the list.
    NamedObjectList(QList<Object *> objects, QByteArray roleName, QObject *parent)
        : QAbstractListModel(parent), m_objects(std::move(objects)), m_roleName(std::move(roleName))
    {}

private:
    const QList<Object *> m_objects;
    const QByteArray m_roleName;
};

} // namespace UserInterface
