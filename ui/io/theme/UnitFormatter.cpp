/*
 * Turns a number into two texts, one for the value and one for its unit. Each setter stores its
 * input, emits its signal only on a change and then rebuilds the texts that its input affects. The
 * text properties signal only when the resulting string differs, so small moves of a value that
 * round to the same text do not disturb the bindings.
 */
#include "ui/io/theme/UnitFormatter.h"

#include <cmath>

namespace Orvenna::UI {

namespace {

constexpr int LargestPrecision = 15;

// Exact comparison on purpose: a NaN always counts as a new value.
template <typename T> bool assignNew(T &stored, T value)
{
    if (stored == value)
        return false;
    stored = value;
    return true;
}

} // namespace

UnitFormatter::UnitFormatter(QQuickItem *parent) : QQuickItem(parent) {}

void UnitFormatter::setUnit(Unit::UnitType unit)
{
    if (!assignNew(m_unit, unit))
        return;
    emit unitChanged();
    updateTexts();
}

void UnitFormatter::setValue(double value)
{
    if (!assignNew(m_value, value))
        return;
    emit valueChanged();
    updateTexts();
}

void UnitFormatter::setValuePrecision(double precision)
{
    // A NaN would pass through the bounds as no usable digit count and would count as new on each
    // write.
    if (std::isnan(precision))
        return;
    // Bounded first, then cut towards zero: 2.7 becomes 2, 40 becomes 15 and -3 becomes -1.
    const double whole = std::trunc(qBound(-1.0, precision, double(LargestPrecision)));
    if (!assignNew(m_valuePrecision, whole))
        return;
    emit valuePrecisionChanged();
    updateValueText();
}

void UnitFormatter::setDbInfLimit(double limit)
{
    if (!assignNew(m_dbInfLimit, limit))
        return;
    emit dbInfLimitChanged();
    updateValueText();
}

void UnitFormatter::setThresholdValueToShowUnit(double threshold)
{
    if (!assignNew(m_thresholdValueToShowUnit, threshold))
        return;
    emit thresholdValueToShowUnitChanged();
    updateTexts();
}

void UnitFormatter::setShowZeroValue(bool show)
{
    if (!assignNew(m_showZeroValue, show))
        return;
    emit showZeroValueChanged();
    updateTexts();
}

void UnitFormatter::updateTexts()
{
    // The value text goes first, since it may turn a small negative m_value into 0, and the unit
    // text reads m_value.
    updateValueText();
    updateUnitText();
}

int UnitFormatter::precisionOr(int unitDefault) const
{
    // The default applies only to a negative precision, so 0 is a real choice that means no
    // decimals.
    return m_valuePrecision >= 0 ? int(m_valuePrecision) : unitDefault;
}

QString UnitFormatter::formatted(double value, int unitDefault) const
{
    return QString::number(value, 'f', precisionOr(unitDefault));
}

void UnitFormatter::updateValueText()
{
    QString text;
    switch (m_unit) {
    case Unit::None:
    case Unit::Decibel: {
        // A small negative value would read as minus zero.
        const int precision = precisionOr(1);
        // With one decimal the bound is -0.1: -0.04 becomes 0, while -0.1 itself is kept.
        if (m_value < 0.0 && m_value > -std::pow(10.0, -precision))
            m_value = 0.0;
        if (m_unit == Unit::None)
            text = m_value != 0.0 || m_showZeroValue ? formatted(m_value, 1) : QString();
        else
            text = m_value > m_dbInfLimit ? formatted(m_value, 1) : tr("-inf");
        break;
    }
    case Unit::Frequency:
        // The digits shrink as the number grows: 440 gives 440, 1500 gives 1.50, 15000 gives 15.0
        // and 2500000 gives 2.50. The steps at 1000 and 1000000 must match those in
        // updateUnitText().
        if (m_value < 1000.0)
            text = formatted(m_value, 0);
        else if (m_value < 10000.0)
            text = formatted(m_value / 1000.0, 2);
        else if (m_value < 1000000.0)
            text = formatted(m_value / 1000.0, 1);
        else
            text = formatted(m_value / 1000000.0, 2);
        break;
    case Unit::Time:
        // The value is in seconds and is shown in milliseconds below 1: 0.005 gives 5.00, 0.05
        // gives 50.0, 0.5 gives 500 and 2 gives 2.0.
        if (m_value < 0.01)
            text = formatted(m_value * 1000.0, 2);
        else if (m_value < 0.1)
            text = formatted(m_value * 1000.0, 1);
        else if (m_value < 1.0)
            text = formatted(m_value * 1000.0, 0);
        else
            text = formatted(m_value, 1);
        break;
    case Unit::Metres:
        text = formatted(m_value, 1);
        break;
    case Unit::Percent:
        // The input is a fraction, so 0.5 reads as 50.
        text = formatted(m_value * 100.0, 0);
        break;
    }
    if (assignNew(m_valueString, text))
        emit valueStringChanged();
}

void UnitFormatter::updateUnitText()
{
    QString text;
    // Written as a negation so that a NaN, for which the comparison is false, still gets its unit.
    if (!(m_value < m_thresholdValueToShowUnit)) {
        switch (m_unit) {
        case Unit::None:
            break;
        case Unit::Decibel:
            text = m_value > m_dbInfLimit ? tr("dB") : QString();
            break;
        case Unit::Frequency:
            text = m_value < 1000.0 ? tr("Hz") : m_value < 1000000.0 ? tr("kHz") : tr("MHz");
            break;
        case Unit::Time:
            text = m_value < 1.0 ? tr("ms") : tr("s");
            break;
        case Unit::Metres:
            text = tr("Metres");
            break;
        case Unit::Percent:
            text = tr("%");
            break;
        }
    }
    if (assignNew(m_unitString, text))
        emit unitStringChanged();
}

} // namespace Orvenna::UI
