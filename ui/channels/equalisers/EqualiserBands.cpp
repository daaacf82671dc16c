/*
 * Presents a fixed set of bands as a flat list model with one role, the band object itself. The
 * list is const after construction, so rows are never inserted, removed or moved, and value
 * changes reach delegates through the bands' own signals and not through dataChanged. It also sums
 * up the bands' dynamics switches in one property.
 */
#include "ui/channels/equalisers/EqualiserBands.h"

#include "ui/UiLog.h"
#include "ui/channels/equalisers/EqualiserBand.h"

#include <QDebug>

namespace UserInterface {

EqualiserBands::EqualiserBands(QList<EqualiserBand *> bands, QObject *parent)
    : QAbstractListModel(parent), m_bands(std::move(bands))
{
    // Fires on a change of any band, even if the overall answer stays the same: with two bands on,
    // switching one off emits while dynamicsEnabled() is still true.
    for (EqualiserBand *band : m_bands)
        connect(band, &EqualiserBand::dynamicsEnabledChanged, this, &EqualiserBands::dynamicsEnabledChanged);
}

EqualiserBand *EqualiserBands::at(int index) const
{
    // Valid indexes run from 0 to size - 1; others are logged and give null, so callers have to
    // check the result.
    if (index < 0 || index >= m_bands.size()) {
        qCWarning(uiLog)
            << "class UserInterface::EqualiserBand *__cdecl UserInterface::EqualiserBands::at(int)"
            << "Index out of range! Index: " << index << "Size: " << m_bands.size();
        return nullptr;
    }
    return m_bands.at(index);
}

bool EqualiserBands::dynamicsEnabled() const
{
    // False for an empty list.
    return std::any_of(m_bands.begin(), m_bands.end(),
                       [](const EqualiserBand *band) { return band->dynamicsEnabled(); });
}

int EqualiserBands::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_bands.size();
}

QVariant EqualiserBands::data(const QModelIndex &index, int role) const
{
    // checkIndex() also rejects rows beyond the list, which keeps the lookup below in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        role != ModelDataRole)
        return QVariant();
    return QVariant::fromValue(m_bands.at(index.row()));
}

QHash<int, QByteArray> EqualiserBands::roleNames() const
{
    return {{ModelDataRole, "modelData"}};
}

} // namespace UserInterface
