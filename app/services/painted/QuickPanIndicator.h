#pragma once

#include "app/services/painted/ThemeDefaults.h"

#include <QColor>
#include <QQuickItem>

class QSGTexture;

namespace UserInterface {

// A line along the top edge with a coloured stretch from the centre to the pan position and a
// small handle there; -100 is the left edge, +100 the right.
class QuickPanIndicator : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(
        QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor indicatorColor READ indicatorColor WRITE setIndicatorColor NOTIFY indicatorColorChanged)
public:
    explicit QuickPanIndicator(QQuickItem *parent = nullptr);

    double value() const { return m_value; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor indicatorColor() const { return m_indicatorColor; }
    void setValue(double value);
    void setBackgroundColor(const QColor &color);
    void setIndicatorColor(const QColor &color);

public slots:
    void updateTexture();

signals:
    void valueChanged();
    void backgroundColorChanged();
    void indicatorColorChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    double m_value = 0.0;
    QColor m_backgroundColor = ThemeColors::background();
    QColor m_indicatorColor = ThemeColors::lightText();
    QSGTexture *m_texture = nullptr;
};

} // namespace UserInterface
