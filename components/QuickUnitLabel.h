/*
 * Declares a Qt Quick item whose inputs are QML properties and whose output is a painted row of
 * text. Each property has a getter, a setter and a change signal, and the setters feed two derived
 * strings and four derived widths kept as private state. Those derived members are written only by
 * the update methods, and paint() reads them. The lock flag ties the prefix and suffix sizes to
 * the unit size.
 */
#pragma once

#include "components/EnumHolders.h"

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>

namespace Tervane {

// A value with its unit, prefix and suffix, painted side by side.
class QuickUnitLabel : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(Tervane::Unit::UnitType unit READ unit WRITE setUnit NOTIFY unitChanged)
    Q_PROPERTY(QString prefixText READ prefixText WRITE setPrefixText NOTIFY prefixChanged)
    Q_PROPERTY(QString suffixText READ suffixText WRITE setSuffixText NOTIFY suffixChanged)
    Q_PROPERTY(bool showZeroValue READ showZeroValue WRITE setShowZeroValue NOTIFY showZeroValueChanged)
    Q_PROPERTY(int valueTextSize READ valueTextSize WRITE setValueTextSize NOTIFY valueTextSizeChanged)
    Q_PROPERTY(int unitTextSize READ unitTextSize WRITE setUnitTextSize NOTIFY unitTextSizeChanged)
    Q_PROPERTY(int prefixTextSize READ prefixTextSize WRITE setPrefixTextSize NOTIFY prefixTextSizeChanged)
    Q_PROPERTY(int suffixTextSize READ suffixTextSize WRITE setSuffixTextSize NOTIFY suffixTextSizeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool prefixSpacingEnabled READ prefixSpacingEnabled WRITE setPrefixSpacingEnabled NOTIFY
                   prefixSpacingChanged)
    Q_PROPERTY(double thresholdValueToShowUnit READ thresholdValueToShowUnit WRITE setThresholdValueToShowUnit
                   NOTIFY thresholdValueToShowUnitChanged)
    Q_PROPERTY(double valuePrecision READ valuePrecision WRITE setValuePrecision NOTIFY valuePrecisionChanged)
    Q_PROPERTY(bool lockToUnitTextSize READ lockToUnitTextSize WRITE setLockToUnitTextSize NOTIFY
                   lockToUnitTextSizeChanged)
    Q_PROPERTY(float dbInfLimit READ dbInfLimit WRITE setDbInfLimit NOTIFY dbInfLimitChanged)
public:
    explicit QuickUnitLabel(QQuickItem *parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);
    Unit::UnitType unit() const { return m_unit; }
    void setUnit(Unit::UnitType unit);
    QString prefixText() const { return m_prefixText; }
    void setPrefixText(const QString &text);
    QString suffixText() const { return m_suffixText; }
    void setSuffixText(const QString &text);
    bool showZeroValue() const { return m_showZeroValue; }
    void setShowZeroValue(bool show);
    // The text sizes have no fields of their own: the pixel size held by each font is the stored
    // value, so getter and font cannot drift apart.
    int valueTextSize() const { return m_valueFont.pixelSize(); }
    void setValueTextSize(int size);
    int unitTextSize() const { return m_unitFont.pixelSize(); }
    void setUnitTextSize(int size);
    int prefixTextSize() const { return m_prefixFont.pixelSize(); }
    void setPrefixTextSize(int size);
    int suffixTextSize() const { return m_suffixFont.pixelSize(); }
    void setSuffixTextSize(int size);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool prefixSpacingEnabled() const { return m_prefixSpacingEnabled; }
    void setPrefixSpacingEnabled(bool enabled);
    double thresholdValueToShowUnit() const { return m_threshold; }
    void setThresholdValueToShowUnit(double threshold);
    // A double in the interface, yet the setter keeps only the whole part.
    double valuePrecision() const { return m_valuePrecision; }
    void setValuePrecision(double precision);
    bool lockToUnitTextSize() const { return m_lockToUnitTextSize; }
    void setLockToUnitTextSize(bool lock);
    float dbInfLimit() const { return m_dbInfLimit; }
    void setDbInfLimit(float limit);

    // The strings as last built, not computed on the call. They are neither properties nor
    // invokable, so they serve C++ callers and not QML.
    QString valueText() const { return m_valueText; }
    QString unitText() const { return m_unitText; }

    void paint(QPainter *painter) override;

signals:
    void valueChanged();
    void unitChanged();
    void prefixChanged();
    void suffixChanged();
    void showZeroValueChanged();
    void valueTextSizeChanged();
    void unitTextSizeChanged();
    void prefixTextSizeChanged();
    void suffixTextSizeChanged();
    void colorChanged();
    void prefixSpacingChanged();
    void thresholdValueToShowUnitChanged();
    void valuePrecisionChanged();
    void lockToUnitTextSizeChanged();
    void dbInfLimitChanged();

protected:
    // Watches for the item becoming visible, to run a layout put off while it was hidden.
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void updateValueText();
    void updateUnitText();
    void updateLayout();
    void relayout();
    // The member pointer names the signal to emit, so that prefix and suffix share one helper.
    void setLockedSize(QFont &font, int size, void (QuickUnitLabel::*changed)());
    QString prefixString() const;

    double m_value = 0.0;
    Unit::UnitType m_unit = Unit::None;
    QString m_prefixText;
    QString m_suffixText;
    bool m_showZeroValue = true;
    QColor m_color = Qt::white;
    bool m_prefixSpacingEnabled = false;
    // Values below this show no unit. The start value is so low that ordinary values keep theirs.
    double m_threshold = -1000000.0;
    // Decimals to write; a negative number leaves the choice to the unit and the size of the
    // value.
    double m_valuePrecision = -1;
    // On from the start, which fits the constructor giving all the fonts the same size. Prefix and
    // suffix sizes cannot be set on their own until it is turned off.
    bool m_lockToUnitTextSize = true;
    // Decibel values at or below this are written as "-inf": -90 is, -89.9 is not.
    float m_dbInfLimit = -90.0f;
    QFont m_prefixFont;
    QFont m_valueFont;
    QFont m_unitFont;
    QFont m_suffixFont;
    QString m_valueText;
    QString m_unitText;
    // Pixel widths from the last updateLayout(), in painting order. They hold 0 until the item has
    // been measured.
    int m_prefixWidth = 0;
    int m_valueWidth = 0;
    int m_unitWidth = 0;
    int m_suffixWidth = 0;
    // True when a layout was asked for while the item was hidden.
    bool m_layoutPending = false;
};

} // namespace Tervane
