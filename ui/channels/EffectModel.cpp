/*
 * Serves a fixed list of effects to views as a flat model with one role.
 */
#include "EffectModel.h"

#include "Effect.h"

namespace UserInterface {

EffectModel::EffectModel(QList<Effect *> effects, QObject *parent)
    : QAbstractListModel(parent), m_effects(std::move(effects))
{}

Effect *EffectModel::itemAt(int index) const
{
    // Checks the range first because at() asserts on a bad index; -1 or the list size gives null.
    return index >= 0 && index < m_effects.size() ? m_effects.at(index) : nullptr;
}

int EffectModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : m_effects.size();
}

QVariant EffectModel::data(const QModelIndex &index, int role) const
{
    Effect *effect = index.isValid() ? itemAt(index.row()) : nullptr;
    if (!effect || role != ModelDataRole)
        return {};
    return QVariant::fromValue(effect);
}

QHash<int, QByteArray> EffectModel::roleNames() const
{
    return {{ModelDataRole, "modelData"}};
}

Qt::ItemFlags EffectModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = QAbstractListModel::flags(index);
    // The invalid index stands for the area outside the rows: drops are accepted there, while a
    // row itself is editable but no drop target.
    return index.isValid() ? base | Qt::ItemIsEditable : base | Qt::ItemIsDropEnabled;
}

} // namespace UserInterface
