#pragma once

#include "ui/channels/FixedObjectListModel.h"

namespace UserInterface {

class Effect;

// The session's effect slots, in the core's order; the list never changes.
class EffectModel : public FixedObjectListModel
{
    Q_OBJECT

public:
    EffectModel(const QList<Effect *> &effects, QObject *parent);

    Q_INVOKABLE UserInterface::Effect *itemAt(int index) const;

    Qt::ItemFlags flags(const QModelIndex &index) const override;
};

} // namespace UserInterface
