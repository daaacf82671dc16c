#pragma once

#include "app/services/painted/AbstractEqItem.h"

namespace UserInterface {

// The high- and low-pass response with the part of it folded into the curve as fill.
class EqPassbandItem : public AbstractEqItem
{
    Q_OBJECT
public:
    using AbstractEqItem::AbstractEqItem;

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
};

} // namespace UserInterface
