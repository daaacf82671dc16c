/*
 * Stores the items as plain objects in the base list; itemAt() can cast back statically because
 * the constructor accepts nothing but IGraphicEqItem pointers.
 */
#include "ui/channels/equalisers/GraphicEqModel.h"

#include "ui/channels/equalisers/IGraphicEqItem.h"

namespace UserInterface {

GraphicEqModel::GraphicEqModel(const QList<IGraphicEqItem *> &items, QObject *parent)
    : FixedObjectListModel({items.begin(), items.end()}, parent)
{}

IGraphicEqItem *GraphicEqModel::itemAt(int index) const
{
    return static_cast<IGraphicEqItem *>(objectAt(index));
}

} // namespace UserInterface
