/*
 * Builds the UI model of graphic equalisers: one item per core equaliser, in core order, then a
 * model over the finished list.
 */
#include "ui/channels/equalisers/GraphicEqModelFactory.h"

#include "ui/channels/equalisers/GraphicEqModel.h"
#include "ui/channels/equalisers/IGraphicEqItemFactory.h"

#include "model/blocks/IGraphicEqualiserModel.h"

namespace UserInterface {

GraphicEqModelFactory::GraphicEqModelFactory(IGraphicEqItemFactory *items, QObject *parent)
    : QObject(parent), m_items(items)
{}

GraphicEqModel *GraphicEqModelFactory::create(OrvennaCore::IGraphicEqualiserModel *equalisers,
                                              QObject *parent)
{
    QList<IGraphicEqItem *> items;
    // A null collection fails this test at once and gives an empty model. Items get the caller's
    // parent, not the model.
    for (int i = 0; equalisers && i < equalisers->equaliserCount(); ++i)
        items.append(m_items->create(equalisers->equaliserAt(i), parent));
    return new GraphicEqModel(items, parent);
}

} // namespace UserInterface
