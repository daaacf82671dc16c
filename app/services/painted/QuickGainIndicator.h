#pragma once

#include "components/GainIndicatorItem.h"

namespace UserInterface {

// A horizontal bar filled to a gain through the fader response curve, with a mark at 0 dB; a change
// while hidden repaints when the item is shown again.
class QuickGainIndicator : public Tervane::GainIndicatorItem
{
    Q_OBJECT
public:
    explicit QuickGainIndicator(QQuickItem *parent = nullptr);

protected:
    void repaint() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    bool m_changedWhileHidden = false;
};

} // namespace UserInterface
