/*
 * Turns a number into text with a fitting scale, decimals and unit, then measures and paints
 * prefix, value, unit and suffix in one row. A setter given a new value stores it and emits its
 * signal, then refreshes what depends on it: the cached texts, the layout or just the picture.
 * updateLayout() stores one width per part, and paint() moves along the row by those widths
 * without measuring again. While the item is hidden, measuring is put off, and itemChange()
 * catches up when it is shown.
 */
#include "components/QuickUnitLabel.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Tervane {

namespace {

constexpr int defaultTextSize = 20;

QFont fontOfSize(int size)
{
    QFont font;
    font.setPixelSize(size);
    return font;
}

QString fixed(double value, int precision)
{
    return QString::number(value, 'f', precision);
}

} // namespace

QuickUnitLabel::QuickUnitLabel(QQuickItem *parent)
    : QQuickPaintedItem(parent), m_prefixFont(fontOfSize(defaultTextSize)),
      m_valueFont(fontOfSize(defaultTextSize)), m_unitFont(fontOfSize(defaultTextSize)),
      m_suffixFont(fontOfSize(defaultTextSize))
{
    // The text is painted into a QImage and not into a framebuffer object.
    setRenderTarget(Image);
    setFlag(ItemHasContents);
}

// The branch is picked from the unrounded value, at the same limits as in updateUnitText(): 1000
// and 1000000 for frequency, 1 for time. Change them in both places, or the number and its unit no
// longer fit together.
void QuickUnitLabel::updateValueText()
{
    const int precision = int(m_valuePrecision);
    // A precision of 0 or more replaces the default of every branch, a negative one keeps it: 1500
    // Hz is written as 1.50 with -1 and as 1.5 with 1.
    const auto written = [&](double value, int defaultPrecision) {
        return fixed(value, precision >= 0 ? precision : defaultPrecision);
    };
    const double v = m_value;
    switch (m_unit) {
    case Unit::Decibel:
        // The limit itself already counts as silence, and so does NaN, because the comparison is
        // then false.
        m_valueText = v > m_dbInfLimit ? written(v, 1) : tr("-inf");
        break;
    case Unit::Frequency:
        // Decimals follow the size of the number: 440 gives 440, 1500 gives 1.50, 12500 gives 12.5
        // and 2400000 gives 2.40.
        if (v < 1000)
            m_valueText = written(v, 0);
        else if (v < 10000)
            m_valueText = written(v / 1000, 2);
        else if (v < 1000000)
            m_valueText = written(v / 1000, 1);
        else
            m_valueText = written(v / 1000000, 2);
        break;
    case Unit::Time:
        // The value is in seconds and shown in milliseconds below 1: 0.0045 gives 4.50, 0.045
        // gives 45.0, 0.25 gives 250, while 2.5 stays 2.5.
        if (v < 0.01)
            m_valueText = written(v * 1000, 2);
        else if (v < 0.1)
            m_valueText = written(v * 1000, 1);
        else if (v < 1)
            m_valueText = written(v * 1000, 0);
        else
            m_valueText = written(v, 1);
        break;
    case Unit::Metres:
        m_valueText = written(v, 1);
        break;
    case Unit::Percent:
        // The value is a fraction, so 0.5 is written as 50.
        m_valueText = written(v * 100, 0);
        break;
    default:
        // Only this branch heeds m_showZeroValue. The test is for exactly 0, so 0.04 is still
        // written, as 0.0.
        m_valueText = v == 0 && !m_showZeroValue ? QString() : written(v, 1);
        break;
    }
}

void QuickUnitLabel::updateUnitText()
{
    const double v = m_value;
    // This test comes before the choice by unit, so a value below the threshold shows no unit
    // whatever its kind. A value equal to the threshold keeps it.
    if (v < m_threshold) {
        m_unitText.clear();
        return;
    }
    switch (m_unit) {
    case Unit::Decibel:
        // The same test as for the value text, so that "-inf" stands without a unit.
        m_unitText = v > m_dbInfLimit ? tr("dB") : QString();
        break;
    case Unit::Frequency:
        m_unitText = v < 1000 ? tr("Hz") : v < 1000000 ? tr("kHz") : tr("MHz");
        break;
    case Unit::Time:
        m_unitText = v < 1 ? tr("ms") : tr("s");
        break;
    case Unit::Metres:
        m_unitText = tr("Metres");
        break;
    case Unit::Percent:
        m_unitText = tr("%");
        break;
    default:
        m_unitText.clear();
        break;
    }
}

// Measuring and painting both take the prefix from here, so the optional space is part of the
// stored width. With spacing on, even an empty prefix yields one space.
QString QuickUnitLabel::prefixString() const
{
    return m_prefixSpacingEnabled ? m_prefixText + QLatin1Char(' ') : m_prefixText;
}

void QuickUnitLabel::updateLayout()
{
    // A hidden item is not measured. However many changes arrive meanwhile, the flag makes
    // itemChange() do the work once, from the latest texts and fonts.
    if (!isVisible()) {
        m_layoutPending = true;
        return;
    }
    const QFontMetrics prefix(m_prefixFont), value(m_valueFont), unit(m_unitFont), suffix(m_suffixFont);
    m_prefixWidth = prefix.boundingRect(prefixString()).width();
    m_suffixWidth = suffix.boundingRect(m_suffixText).width();
    m_unitWidth = unit.boundingRect(m_unitText + QLatin1Char(' ')).width();
    m_valueWidth = value.boundingRect(m_valueText).width() + 1;
    // paint() uses the implicit height as the height of every part's rectangle, so the value font
    // decides where the bottom edge of the whole row lies.
    setImplicitHeight(value.height());
    const int total = m_prefixWidth + m_valueWidth + m_unitWidth + m_suffixWidth;
    setImplicitWidth(total);
    setWidth(total);
    // The real height is that of the tallest font, which can exceed the implicit height set above.
    setHeight(std::max({prefix.height(), suffix.height(), unit.height(), value.height(), 0}));
}

void QuickUnitLabel::relayout()
{
    updateLayout();
    update();
}

void QuickUnitLabel::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue && m_layoutPending) {
        // Cleared before the call, because updateLayout() sets the flag again if it finds the item
        // hidden.
        m_layoutPending = false;
        updateLayout();
    }
}

void QuickUnitLabel::paint(QPainter *painter)
{
    // Nothing is drawn until QML has finished setting up the item.
    if (!isComponentComplete())
        return;
    painter->setPen(m_color);
    const int height = int(implicitHeight());
    int x = 0;
    // Draws one part and moves x past it. With widths 10, 31 and 20 for the first three parts, the
    // suffix starts at x = 61, so the order of the calls below is the order on screen.
    const auto draw = [&](const QFont &font, int width, const QString &text) {
        painter->setFont(font);
        painter->drawText(QRect(x, 0, width, height), Qt::AlignBottom | Qt::AlignLeft, text);
        x += width;
    };
    draw(m_prefixFont, m_prefixWidth, prefixString());
    draw(m_valueFont, m_valueWidth, m_valueText);
    draw(m_unitFont, m_unitWidth, m_unitText);
    draw(m_suffixFont, m_suffixWidth, m_suffixText);
}

void QuickUnitLabel::setValue(double value)
{
    // NaN never equals itself, so it always counts as changed.
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged();
    updateUnitText();
    updateValueText();
    relayout();
}

void QuickUnitLabel::setUnit(Unit::UnitType unit)
{
    if (unit == m_unit)
        return;
    m_unit = unit;
    // Both texts are rebuilt after this, since the unit decides the scale of the number as well as
    // the unit's name.
    emit unitChanged();
    updateUnitText();
    updateValueText();
    relayout();
}

void QuickUnitLabel::setPrefixText(const QString &text)
{
    if (text == m_prefixText)
        return;
    m_prefixText = text;
    emit prefixChanged();
    relayout();
}

void QuickUnitLabel::setSuffixText(const QString &text)
{
    if (text == m_suffixText)
        return;
    m_suffixText = text;
    emit suffixChanged();
    relayout();
}

void QuickUnitLabel::setPrefixSpacingEnabled(bool enabled)
{
    if (enabled == m_prefixSpacingEnabled)
        return;
    m_prefixSpacingEnabled = enabled;
    emit prefixSpacingChanged();
    relayout();
}

void QuickUnitLabel::setShowZeroValue(bool show)
{
    if (show == m_showZeroValue)
        return;
    m_showZeroValue = show;
    emit showZeroValueChanged();
    updateValueText();
    relayout();
}

void QuickUnitLabel::setValueTextSize(int size)
{
    if (size == valueTextSize())
        return;
    m_valueFont.setPixelSize(size);
    emit valueTextSizeChanged();
    updateValueText();
    relayout();
}

// Sets a font size and emits the signal passed as a member pointer. It neither compares sizes nor
// lays out; the callers do both.
void QuickUnitLabel::setLockedSize(QFont &font, int size, void (QuickUnitLabel::*changed)())
{
    font.setPixelSize(size);
    emit(this->*changed)();
}

void QuickUnitLabel::setUnitTextSize(int size)
{
    if (size == unitTextSize())
        return;
    m_unitFont.setPixelSize(size);
    // While locked, all three sizes are equal, so a new unit size is also new for prefix and
    // suffix: going from 20 to 24 sets both to 24 and emits their signals before the unit's own.
    if (m_lockToUnitTextSize) {
        setLockedSize(m_prefixFont, size, &QuickUnitLabel::prefixTextSizeChanged);
        setLockedSize(m_suffixFont, size, &QuickUnitLabel::suffixTextSizeChanged);
    }
    emit unitTextSizeChanged();
    updateUnitText();
    relayout();
}

void QuickUnitLabel::setPrefixTextSize(int size)
{
    // While the lock is on, the request is dropped without a signal; the size is not remembered
    // for a later unlock.
    if (m_lockToUnitTextSize || size == prefixTextSize())
        return;
    setLockedSize(m_prefixFont, size, &QuickUnitLabel::prefixTextSizeChanged);
    relayout();
}

void QuickUnitLabel::setSuffixTextSize(int size)
{
    if (m_lockToUnitTextSize || size == suffixTextSize())
        return;
    setLockedSize(m_suffixFont, size, &QuickUnitLabel::suffixTextSizeChanged);
    relayout();
}

void QuickUnitLabel::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    // The colour does not affect any width, so a repaint is enough.
    update();
}

void QuickUnitLabel::setThresholdValueToShowUnit(double threshold)
{
    if (threshold == m_threshold)
        return;
    m_threshold = threshold;
    emit thresholdValueToShowUnitChanged();
    updateUnitText();
    update();
}

void QuickUnitLabel::setValuePrecision(double precision)
{
    if (precision == m_valuePrecision)
        return;
    // Truncated towards zero: 2.7 is kept as 2, and -0.5 becomes 0, which means no decimals and
    // not the defaults.
    m_valuePrecision = double(int(precision));
    emit valuePrecisionChanged();
    updateValueText();
    update();
}

void QuickUnitLabel::setLockToUnitTextSize(bool lock)
{
    if (lock == m_lockToUnitTextSize)
        return;
    // Locking brings prefix and suffix to the unit's size at once. Unlocking restores nothing; the
    // sizes stay equal until one is set.
    if (lock) {
        if (prefixTextSize() != unitTextSize()) {
            setLockedSize(m_prefixFont, unitTextSize(), &QuickUnitLabel::prefixTextSizeChanged);
            relayout();
        }
        if (suffixTextSize() != unitTextSize()) {
            setLockedSize(m_suffixFont, unitTextSize(), &QuickUnitLabel::suffixTextSizeChanged);
            relayout();
        }
    }
    m_lockToUnitTextSize = lock;
    emit lockToUnitTextSizeChanged();
}

void QuickUnitLabel::setDbInfLimit(float limit)
{
    // The comparison is relative, so a limit that differs only by float rounding counts as
    // unchanged.
    if (qFuzzyCompare(limit, m_dbInfLimit))
        return;
    m_dbInfLimit = limit;
    emit dbInfLimitChanged();
}

} // namespace Tervane
