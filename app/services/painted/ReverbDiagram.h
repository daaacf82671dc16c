/*
 * A Qt Quick item that keeps the reverb's values beside the pixel fields derived from them.
 * Properties change the values, private layout code refreshes the pixel fields, and the mouse
 * handlers write the reverb-time offset directly while a drag is active. Setters and handlers only
 * request a repaint; the nodes are built and filled later, when Qt Quick calls updatePaintNode.
 */
#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>

namespace UserInterface {

// A reverb drawn as a pre-delay area, a reverb-time area, a dotted grid and a decaying envelope;
// the reverb time follows the mouse while the left button is held.
class ReverbDiagram : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double reverbTime READ reverbTime WRITE setReverbTime NOTIFY reverbTimeChanged)
    Q_PROPERTY(double preDelay READ preDelay WRITE setPreDelay NOTIFY preDelayChanged)
    Q_PROPERTY(double earlyReflections READ earlyReflections WRITE setEarlyReflections NOTIFY
                   earlyReflectionsChanged)
    Q_PROPERTY(double wetDryMix READ wetDryMix WRITE setWetDryMix NOTIFY wetDryMixChanged)
    Q_PROPERTY(double steepValue READ steepValue WRITE setSteepValue NOTIFY steepValueChanged)
    Q_PROPERTY(double minReverbTimeX READ minReverbTimeX NOTIFY minReverbTimeXChanged)
    Q_PROPERTY(double reverbTimeX READ reverbTimeX NOTIFY reverbTimeXChanged)
    Q_PROPERTY(double reverbTimeY READ reverbTimeY NOTIFY reverbTimeYChanged)
    Q_PROPERTY(
        QColor reverbTimeColor READ reverbTimeColor WRITE setReverbTimeColor NOTIFY reverbTimeColorChanged)
    Q_PROPERTY(QColor preDelayTimeColor READ preDelayTimeColor WRITE setPreDelayTimeColor NOTIFY
                   preDelayTimeColorChanged)
    Q_PROPERTY(QQuickItem *handle READ handle WRITE setHandle NOTIFY handleChanged)
    Q_PROPERTY(bool draggingActive READ draggingActive NOTIFY draggingActiveChanged)
public:
    explicit ReverbDiagram(QQuickItem *parent = nullptr);

    double reverbTime() const { return m_reverbTime; }
    double preDelay() const { return m_preDelay; }
    double earlyReflections() const { return m_earlyReflections; }
    double wetDryMix() const { return m_wetDryMix; }
    double steepValue() const { return m_steepValue; }
    double minReverbTimeX() const { return m_preDelayWidth; }
    // Not below the pre-delay width, even when the offset is smaller.
    double reverbTimeX() const { return qMax(m_reverbTimeOffset, m_preDelayWidth); }
    double reverbTimeY() const { return m_reverbTimeY; }
    QColor reverbTimeColor() const { return m_reverbTimeColor; }
    QColor preDelayTimeColor() const { return m_preDelayTimeColor; }
    QQuickItem *handle() const { return m_handle; }
    bool draggingActive() const { return m_draggingActive; }

    // Bounded to 0 .. 4250.
    void setReverbTime(double reverbTime);
    // Bounded to 0 .. 500.
    void setPreDelay(double preDelay);
    void setEarlyReflections(double level);
    void setWetDryMix(double mix);
    // Values outside the open range 0 .. 1 are ignored. The next layout replaces the value with
    // one derived from the reach of the reverb.
    void setSteepValue(double steepValue);
    void setReverbTimeColor(const QColor &color);
    void setPreDelayTimeColor(const QColor &color);
    // Makes the item the handle's visual parent, so the handle's x and y count from this item's
    // top left corner.
    void setHandle(QQuickItem *handle);

signals:
    void reverbTimeChanged();
    void preDelayChanged();
    void earlyReflectionsChanged();
    void wetDryMixChanged();
    void steepValueChanged();
    void minReverbTimeXChanged();
    void reverbTimeXChanged();
    void reverbTimeYChanged();
    void reverbTimeColorChanged();
    void preDelayTimeColorChanged();
    void handleChanged();
    void draggingActiveChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updateLayout();
    // Defined in the source file, so it can be instantiated only there.
    template <class T> void setShown(T &stored, const T &value, void (ReverbDiagram::*changed)());
    void placeHandleX();

    double m_reverbTime = 0.0;
    double m_preDelay = 0.0;
    // Level from -150, which draws no gaps in the envelope, up to 0, which keeps the full number.
    double m_earlyReflections = 0.0;
    double m_wetDryMix = 0.0;
    double m_steepValue = 0.08;
    // Written while painting, so it follows a change only after the next paint.
    double m_reverbTimeY = 0.0;
    QColor m_reverbTimeColor{Qt::blue};
    QColor m_preDelayTimeColor{Qt::green};
    // Becomes null if the handle is destroyed elsewhere; code that moves the handle tests it
    // first.
    QPointer<QQuickItem> m_handle;
    bool m_draggingActive = false;

    // Pixel fields, written by updateLayout. The unit is the base of the horizontal scale: grid
    // columns lie two units apart and the longest pre-delay spans two.
    double m_unit = 0.0;
    double m_preDelayWidth = 0.0;
    // Distance between neighbouring envelope lines, 150 of which share the width right of the
    // pre-delay area.
    double m_curveStep = 0.0;
    // Width of the reverb-time area, counted from the end of the pre-delay area and not from the
    // item's left edge.
    double m_reverbTimeOffset = 0.0;
    double m_earlyReflectionWidth = 0.0;
    // Mouse x at the last press or move; the next move is measured from it.
    int m_lastMouseX = 0;
};

} // namespace UserInterface
