#pragma once

#include <QAbstractListModel>

namespace UserInterface {

class EqualiserBand;

// The bands of an equaliser, in the core's band order.
class EqualiserBands : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool dynamicsEnabled READ dynamicsEnabled NOTIFY dynamicsEnabledChanged)

public:
    enum Roles
    {
        ModelDataRole = Qt::UserRole + 1,
    };

    EqualiserBands(QList<EqualiserBand *> bands, QObject *parent);

    Q_INVOKABLE UserInterface::EqualiserBand *at(int index) const;
    Q_INVOKABLE int count() const { return m_bands.size(); }
    // Any band with its dynamics on.
    bool dynamicsEnabled() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void equaliserBandsChanged();
    void dynamicsEnabledChanged();

private:
    const QList<EqualiserBand *> m_bands;
};

} // namespace UserInterface
