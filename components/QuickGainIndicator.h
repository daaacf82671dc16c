#pragma once

#include "components/GainIndicatorItem.h"

namespace Tervane {

// A gain bar over the fader curve with a mark at 0 dB; it repaints on every change.
class QuickGainIndicator : public GainIndicatorItem
{
    Q_OBJECT
public:
    explicit QuickGainIndicator(QQuickItem *parent = nullptr);

protected:
    void repaint() override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
};

} // namespace Tervane
