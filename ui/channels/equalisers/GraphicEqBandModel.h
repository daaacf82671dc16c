#pragma once

#include <QAbstractListModel>

namespace UserInterface {

class IGraphicEqBand;

// The bands of one graphic equaliser, in the core's band order.
class GraphicEqBandModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        GainRole = Qt::UserRole + 1,
        FrequencyRole,
        BandRole,
    };

    GraphicEqBandModel(QList<IGraphicEqBand *> bands, QObject *parent);

    Q_INVOKABLE UserInterface::IGraphicEqBand *itemAt(int index) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // Each band is connected knowing its row, so that a gain change finds no sender.
    void gainChangedAt(int row);

    const QList<IGraphicEqBand *> m_bands;
};

} // namespace UserInterface
