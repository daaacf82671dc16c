/*
 * Lists the bands of a graphic equaliser with gain, frequency and the band object as roles. A
 * band's gainChanged leads to gainChangedAt(), which reports that single row as changed, and views
 * then read the new gain through data().
 */
#include "ui/channels/equalisers/GraphicEqBandModel.h"

#include "ui/channels/equalisers/IGraphicEqBand.h"

namespace UserInterface {

GraphicEqBandModel::GraphicEqBandModel(QList<IGraphicEqBand *> bands, QObject *parent)
    : QAbstractListModel(parent), m_bands(std::move(bands))
{
    // Capturing the row number is enough because the list is const, so a band keeps its row for
    // the model's life.
    for (int row = 0; row < m_bands.size(); ++row)
        connect(m_bands.at(row), &IGraphicEqBand::gainChanged, this, [this, row] { gainChangedAt(row); });
}

IGraphicEqBand *GraphicEqBandModel::itemAt(int index) const
{
    // Null for an index outside the list, with no warning; data() relies on this to answer bad
    // rows with an empty value.
    return index >= 0 && index < m_bands.size() ? m_bands.at(index) : nullptr;
}

int GraphicEqBandModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_bands.size();
}

QVariant GraphicEqBandModel::data(const QModelIndex &index, int role) const
{
    IGraphicEqBand *band = index.isValid() ? itemAt(index.row()) : nullptr;
    if (!band)
        return {};
    switch (role) {
    case GainRole:
        return double(band->gain());
    case FrequencyRole:
        return double(band->frequency());
    case BandRole:
        return QVariant::fromValue(band);
    default:
        return {};
    }
}

QHash<int, QByteArray> GraphicEqBandModel::roleNames() const
{
    return {{GainRole, "gain"}, {FrequencyRole, "frequency"}, {BandRole, "band"}};
}

Qt::ItemFlags GraphicEqBandModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = QAbstractListModel::flags(index);
    return index.isValid() ? base | Qt::ItemIsSelectable | Qt::ItemIsEnabled : base;
}

void GraphicEqBandModel::gainChangedAt(int row)
{
    // Names just the gain role, so that views need not read the frequency and the band again.
    emit dataChanged(index(row), index(row), {GainRole});
}

} // namespace UserInterface
