#pragma once

#include "ui/channels/FixedObjectListModel.h"

namespace UserInterface {

class IGraphicEqItem;

// The session's graphic equalisers, in the core's order.
class GraphicEqModel : public FixedObjectListModel
{
    Q_OBJECT

public:
    GraphicEqModel(const QList<IGraphicEqItem *> &items, QObject *parent);

    Q_INVOKABLE UserInterface::IGraphicEqItem *itemAt(int index) const;
};

} // namespace UserInterface
