/*
 * Adds typed access and item flags to the fixed list of slots.
 */
#include "ui/channels/effects/EffectModel.h"

#include "ui/channels/effects/Effect.h"

namespace UserInterface {

EffectModel::EffectModel(const QList<Effect *> &effects, QObject *parent)
    : FixedObjectListModel({effects.begin(), effects.end()}, parent)
{}

// The cast needs no run-time check, because the constructor takes nothing but Effect pointers.
Effect *EffectModel::itemAt(int index) const
{
    return static_cast<Effect *>(objectAt(index));
}

Qt::ItemFlags EffectModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = FixedObjectListModel::flags(index);
    // Rows become editable, while the invalid root index accepts drops, which then land on the
    // list itself.
    return index.isValid() ? base | Qt::ItemIsEditable : base | Qt::ItemIsDropEnabled;
}

} // namespace UserInterface
