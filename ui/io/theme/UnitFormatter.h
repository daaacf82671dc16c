/*
 * Declares the unit list and the QML item that formats a number in one of those units. QML writes
 * the inputs, namely the number, the unit and the display options, and binds to two read-only
 * texts. The item paints nothing itself; a view shows the texts in its own elements.
 */
#pragma once

#include <QQuickItem>
#include <QString>

namespace Orvenna::UI {

// The enum holder of the formatter's units ("Unit" in QML).
class Unit
{
    // Gives the class the meta-object that Q_ENUM needs, without making it a QObject.
    Q_GADGET
public:
    // A new unit needs a case in both updateValueText() and updateUnitText(), or its texts stay
    // empty.
    enum UnitType
    {
        None = 0,
        Decibel = 1,
        Frequency = 2,
        Time = 3,
        Metres = 4,
        Percent = 5,
    };
    Q_ENUM(UnitType)
};

// Turns a number and a unit into the value and unit texts shown beside a control.
class UnitFormatter : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(Orvenna::UI::Unit::UnitType unit READ unit WRITE setUnit NOTIFY unitChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double valuePrecision READ valuePrecision WRITE setValuePrecision NOTIFY valuePrecisionChanged)
    Q_PROPERTY(double dbInfLimit READ dbInfLimit WRITE setDbInfLimit NOTIFY dbInfLimitChanged)
    Q_PROPERTY(double thresholdValueToShowUnit READ thresholdValueToShowUnit WRITE setThresholdValueToShowUnit
                   NOTIFY thresholdValueToShowUnitChanged)
    Q_PROPERTY(bool showZeroValue READ showZeroValue WRITE setShowZeroValue NOTIFY showZeroValueChanged)
    Q_PROPERTY(QString valueString READ valueString NOTIFY valueStringChanged)
    Q_PROPERTY(QString unitString READ unitString NOTIFY unitStringChanged)

public:
    explicit UnitFormatter(QQuickItem *parent = nullptr);

    Unit::UnitType unit() const { return m_unit; }
    void setUnit(Unit::UnitType unit);
    double value() const { return m_value; }
    void setValue(double value);
    double valuePrecision() const { return m_valuePrecision; }
    // Whole numbers -1 .. 15 (-1: the unit's default); NaN is ignored.
    void setValuePrecision(double precision);
    double dbInfLimit() const { return m_dbInfLimit; }
    void setDbInfLimit(double limit);
    double thresholdValueToShowUnit() const { return m_thresholdValueToShowUnit; }
    void setThresholdValueToShowUnit(double threshold);
    bool showZeroValue() const { return m_showZeroValue; }
    void setShowZeroValue(bool show);
    QString valueString() const { return m_valueString; }
    QString unitString() const { return m_unitString; }

signals:
    void unitChanged();
    void valueChanged();
    void valuePrecisionChanged();
    void dbInfLimitChanged();
    void thresholdValueToShowUnitChanged();
    void showZeroValueChanged();
    void valueStringChanged();
    void unitStringChanged();

private:
    void updateTexts();
    void updateValueText();
    void updateUnitText();
    // Returns the set precision, or the given default while the set one is negative.
    int precisionOr(int unitDefault) const;
    QString formatted(double value, int unitDefault) const;

    Unit::UnitType m_unit = Unit::None;
    // In seconds for Time, in hertz for Frequency and as a fraction for Percent.
    double m_value = 0.0;
    // Kept as a double to match the property, but holds whole numbers only.
    double m_valuePrecision = -1.0;
    // A decibel value at or below this reads as minus infinity and is shown without a unit.
    double m_dbInfLimit = -90.0;
    // Values below this show no unit text; the low default keeps the unit visible for ordinary
    // values.
    double m_thresholdValueToShowUnit = -1000000.0;
    // Matters only for Unit::None, where false leaves the text of a zero empty.
    bool m_showZeroValue = true;
    // Starts empty, as the constructor formats nothing.
    QString m_valueString;
    QString m_unitString;
};

} // namespace Orvenna::UI
