#pragma once

#include <QAbstractListModel>

namespace UserInterface {

// A list of objects fixed at construction; role 257 "modelData" is the row's object.
class FixedObjectListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)

public:
    enum Roles
    {
        ModelDataRole = Qt::UserRole + 1,
    };

    int count() const { return m_objects.size(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    FixedObjectListModel(QList<QObject *> objects, QObject *parent);

    // Null outside 0 .. count-1.
    QObject *objectAt(int index) const;

private:
    const QList<QObject *> m_objects;
};

} // namespace UserInterface
