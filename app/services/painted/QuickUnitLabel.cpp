/*
 * Lays out and paints up to four text runs whose measured widths are cached. A change to a visible
 * label measures the run, updates the implicit size and repaints at once; a hidden label only
 * marks what is stale, and itemChange catches up when it is shown. Painting relies on those cached
 * widths and measures nothing itself.
 */
#include "app/services/painted/QuickUnitLabel.h"

#include "app/services/painted/AssignChanged.h"
#include "app/services/painted/ThemeDefaults.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

namespace UserInterface {

QuickUnitLabel::QuickUnitLabel(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setFlag(ItemHasContents);
    setRenderTarget(QQuickPaintedItem::Image);
    for (TextRun &run : m_runs) {
        run.font = QGuiApplication::font();
        run.font.setPixelSize(ThemeMetrics::fontSizeMedium());
    }
}

// Picks the signal by using the run as an index, so both tables must keep the order of the Run
// enum.
void QuickUnitLabel::emitChanged(Run run, bool textChange)
{
    using Signal = void (QuickUnitLabel::*)();
    static const std::array<Signal, 4> texts{
        &QuickUnitLabel::prefixTextChanged, &QuickUnitLabel::valueTextChanged,
        &QuickUnitLabel::unitTextChanged, &QuickUnitLabel::suffixTextChanged};
    static const std::array<Signal, 4> sizes{
        &QuickUnitLabel::prefixTextSizeChanged, &QuickUnitLabel::valueTextSizeChanged,
        &QuickUnitLabel::unitTextSizeChanged, &QuickUnitLabel::suffixTextSizeChanged};
    emit(this->*(textChange ? texts : sizes)[run])();
}

void QuickUnitLabel::setRunText(Run run, const QString &text)
{
    if (!assignChanged(m_runs[run].text, text))
        return;
    changed(run, true);
}

void QuickUnitLabel::setRunSize(Run run, int size)
{
    // Compares with the font's own pixel size, which is the only place the size is stored.
    if (size == m_runs[run].font.pixelSize())
        return;
    m_runs[run].font.setPixelSize(size);
    changed(run, false);
}

void QuickUnitLabel::changed(Run run, bool textChange)
{
    emitChanged(run, textChange);
    if (isVisible()) {
        // Only a new value text gets the spare pixel here, not a new size.
        measure(run, run == Value && textChange);
        updateImplicitSize();
        update();
    } else {
        m_runs[run].dirty = true;
        m_implicitSizeDirty = true;
    }
}

void QuickUnitLabel::measure(Run run, bool extraValuePixel)
{
    TextRun &measured = m_runs[run];
    const QFontMetrics metrics(measured.font);
    measured.width = quint16(metrics.horizontalAdvance(measured.text) + (extraValuePixel ? 1 : 0));
    measured.height = quint16(metrics.height());
    measured.dirty = false;
}

// Widths add up and the tallest run sets the height: widths 10, 31, 12 and 0 with heights 14, 20,
// 14 and 14 give 53 by 20.
void QuickUnitLabel::updateImplicitSize()
{
    int width = 0;
    int height = 0;
    for (const TextRun &run : m_runs) {
        width += run.width;
        height = qMax(height, int(run.height));
    }
    if (int(implicitHeight()) != height)
        setImplicitHeight(height);
    if (implicitWidth() != width)
        setImplicitWidth(width);
    m_implicitSizeDirty = false;
}

void QuickUnitLabel::setColor(const QColor &color)
{
    if (!assignChanged(m_color, color))
        return;
    emit colorChanged();
    if (isVisible())
        update();
}

void QuickUnitLabel::setTextAlignment(Qt::Alignment alignment)
{
    if (alignment == m_textAlignment)
        return;
    m_textAlignment = alignment;
    emit textAlignmentChanged();
}

void QuickUnitLabel::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change != ItemVisibleHasChanged || !value.boolValue)
        return;
    // Runs before updateImplicitSize, which sums the widths refreshed here. A stale value run gets
    // the spare pixel whichever property changed.
    for (Run run : {Prefix, Suffix, Unit, Value}) {
        if (m_runs[run].dirty)
            measure(run, run == Value);
    }
    if (m_implicitSizeDirty)
        updateImplicitSize();
    update();
}

void QuickUnitLabel::paint(QPainter *painter)
{
    if (!isComponentComplete() || !isVisible())
        return;
    painter->setPen(m_color);
    // A side that is practically zero falls back to the implicit size, so a label without a set
    // size still has room to draw.
    const qreal h = height() < 0.1 ? implicitHeight() : height();
    const qreal w = width() < 0.1 ? implicitWidth() : width();
    const int total = m_runs[Prefix].width + m_runs[Value].width + m_runs[Unit].width + m_runs[Suffix].width;
    // Right alignment moves the block so that it ends at the right edge: a width of 100 and a
    // total of 53 start it at 47. Every other alignment starts at 0.
    qreal x = m_textAlignment == Qt::AlignRight ? w - total : 0.0;
    const auto draw = [&](Run run, qreal left) {
        painter->setFont(m_runs[run].font);
        painter->drawText(QRectF(left, 0, m_runs[run].width, h), Qt::AlignBottom, m_runs[run].text);
    };
    if (!m_runs[Prefix].text.isEmpty()) {
        draw(Prefix, x);
        // Moves the start for the value and unit past the prefix; the later runs add their offsets
        // to this x.
        x += m_runs[Prefix].width;
    }
    draw(Value, x);
    draw(Unit, x + m_runs[Value].width);
    if (!m_runs[Suffix].text.isEmpty())
        draw(Suffix, x + m_runs[Value].width + m_runs[Unit].width);
}

} // namespace UserInterface
