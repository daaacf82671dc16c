/*
 * Declares a list model over effect wrappers that offers the same objects by row, through data,
 * and by plain index, through itemAt.
 */
#pragma once

#include <QAbstractListModel>

namespace UserInterface {

class Effect;

// The session's effect slots, in the core's order; the list never changes.
class EffectModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)

public:
    enum Roles
    {
        // Equals 257, the first number after Qt::UserRole.
        ModelDataRole = Qt::UserRole + 1,
    };

    EffectModel(QList<Effect *> effects, QObject *parent);

    int count() const { return m_effects.size(); }
    // Null outside 0 to count - 1.
    Q_INVOKABLE UserInterface::Effect *itemAt(int index) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // Being const, it never needs row insert or remove signals, and count can be a CONSTANT
    // property.
    const QList<Effect *> m_effects;
};

} // namespace UserInterface
