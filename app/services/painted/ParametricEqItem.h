#pragma once

#include "app/services/painted/AbstractEqItem.h"

namespace UserInterface {

// The parametric equaliser's response with its fill and, on request, the analyser bars.
class ParametricEqItem : public AbstractEqItem
{
    Q_OBJECT
public:
    static constexpr int rtaBarCount = 30;

    using AbstractEqItem::AbstractEqItem;

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    void updateBars(QSGNode *bars, bool flatten, const QColor &colour);

    bool m_rtaOffAtLastPaint = false;
};

} // namespace UserInterface
