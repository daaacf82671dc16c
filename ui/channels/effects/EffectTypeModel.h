#pragma once

#include <QAbstractListModel>
#include <QVector>

namespace UserInterface {

// The effect types a picker offers, in the picker's order; the hidden programmes are left out.
class EffectTypeModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        EffectTypeNameRole = Qt::UserRole + 1,
        EffectTypeRole,
        EffectGroupRole,
    };

    explicit EffectTypeModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Entry
    {
        int type;
        int group;
        QString label;
    };

    QVector<Entry> m_shown;
};

} // namespace UserInterface
