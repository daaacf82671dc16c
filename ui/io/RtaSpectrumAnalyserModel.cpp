/*
 * Collects the band meters of both analysers at construction and reads their values on request.
 * valueAt() does the merging, and data() goes through it after its own checks. Nothing here
 * announces a changed band value, so a caller has to ask again; the reset when the left analyser
 * is destroyed is the one change signalled.
 */
#include "ui/io/RtaSpectrumAnalyserModel.h"

#include "ui/channels/meters/IMeter.h"
#include "ui/channels/meters/SpectrumAnalyzer.h"

#include <algorithm>

namespace Orvenna::UI {

namespace {

QVector<const UserInterface::IMeter *> bandsOf(const UserInterface::SpectrumAnalyzer *analyzer)
{
    QVector<const UserInterface::IMeter *> bands;
    // A null analyser yields no bands, so the model can be built with either side absent.
    const int count = analyzer ? analyzer->rowCount() : 0;
    bands.reserve(count);
    for (int index = 0; index < count; ++index)
        bands.append(analyzer->itemAt(index));
    return bands;
}

int bandValue(const UserInterface::IMeter *meter)
{
    return meter ? meter->value() : 0;
}

} // namespace

RtaSpectrumAnalyserModel::RtaSpectrumAnalyserModel(UserInterface::SpectrumAnalyzer *left,
                                                   UserInterface::SpectrumAnalyzer *right, QObject *parent)
    : QAbstractListModel(parent), m_left(left), m_right(right), m_leftBands(bandsOf(left)),
      m_rightBands(bandsOf(right))
{
    // The rows are the left analyser's: they go with it.
    if (left)
        connect(left, &QObject::destroyed, this, [this] {
            // The stored meter pointers must not be read after their analyser is gone, and the
            // reset tells views to drop the rows.
            beginResetModel();
            m_leftBands.clear();
            endResetModel();
        });
}

float RtaSpectrumAnalyserModel::valueAt(int index) const
{
    if (!m_left || index < 0 || index >= m_leftBands.size())
        return 0.0f;
    const int leftValue = bandValue(m_leftBands.at(index));
    // The right side may have fewer bands or be gone, and the left value then stands alone. With
    // 12 on the left and 30 on the right the result is 30.
    if (m_right && index < m_rightBands.size())
        return float(std::max(leftValue, bandValue(m_rightBands.at(index))));
    return float(leftValue);
}

int RtaSpectrumAnalyserModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_left)
        return 0;
    return m_leftBands.size();
}

QVariant RtaSpectrumAnalyserModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return QVariant();
    return valueAt(index.row());
}

} // namespace Orvenna::UI
