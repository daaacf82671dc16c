#include "RtaSpectrumAnalyserModel.h"

#include "channels/SpectrumAnalyzer.h"
#include "ui/channels/IMeter.h"

#include <algorithm>

namespace Orvenna::UI {

namespace {

int bandValue(const UserInterface::SpectrumAnalyzer &analyzer, int index)
{
    const UserInterface::IMeter *meter = analyzer.itemAt(index);
    return meter ? meter->value() : 0;
}

} // namespace

RtaSpectrumAnalyserModel::RtaSpectrumAnalyserModel(UserInterface::SpectrumAnalyzer *left,
                                                   UserInterface::SpectrumAnalyzer *right, QObject *parent)
    : QAbstractListModel(parent), m_left(left), m_right(right)
{
    // The rows are the left analyser's: they go with it.
    if (left)
        connect(left, &QObject::destroyed, this, [this] {
            beginResetModel();
            endResetModel();
        });
}

float RtaSpectrumAnalyserModel::valueAt(int index) const
{
    const UserInterface::SpectrumAnalyzer *left = m_left.data();
    if (!left || index < 0 || index >= left->rowCount())
        return 0.0f;
    const int leftValue = bandValue(*left, index);
    const UserInterface::SpectrumAnalyzer *right = m_right.data();
    if (right && index < right->rowCount())
        return float(std::max(leftValue, bandValue(*right, index)));
    return float(leftValue);
}

int RtaSpectrumAnalyserModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_left)
        return 0;
    return m_left->rowCount();
}

QVariant RtaSpectrumAnalyserModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return QVariant();
    return valueAt(index.row());
}

} // namespace Orvenna::UI
