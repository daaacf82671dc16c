/*
 * Declares a painted label that keeps prefix, value, unit and suffix in one array, so that the
 * property accessors are thin wrappers over shared code. Each text setter goes through setRunText
 * and each size setter through setRunSize, and both end in changed(), which measures now or marks
 * the run for later.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>

#include <array>

namespace UserInterface {

// A value with its unit as up to four text runs side by side, each in its own pixel size, drawn
// bottom-aligned; the runs' total is the implicit size.
class QuickUnitLabel : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString prefixText READ prefixText WRITE setPrefixText NOTIFY prefixTextChanged)
    Q_PROPERTY(QString valueText READ valueText WRITE setValueText NOTIFY valueTextChanged)
    Q_PROPERTY(QString unitText READ unitText WRITE setUnitText NOTIFY unitTextChanged)
    Q_PROPERTY(QString suffixText READ suffixText WRITE setSuffixText NOTIFY suffixTextChanged)
    Q_PROPERTY(int prefixTextSize READ prefixTextSize WRITE setPrefixTextSize NOTIFY prefixTextSizeChanged)
    Q_PROPERTY(int valueTextSize READ valueTextSize WRITE setValueTextSize NOTIFY valueTextSizeChanged)
    Q_PROPERTY(int unitTextSize READ unitTextSize WRITE setUnitTextSize NOTIFY unitTextSizeChanged)
    Q_PROPERTY(int suffixTextSize READ suffixTextSize WRITE setSuffixTextSize NOTIFY suffixTextSizeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(
        Qt::Alignment textAlignment READ textAlignment WRITE setTextAlignment NOTIFY textAlignmentChanged)
public:
    // The values index m_runs and the signal tables, so they must run from 0 without gaps; they
    // also follow the order of drawing from left to right.
    enum Run
    {
        Prefix,
        Value,
        Unit,
        Suffix
    };

    explicit QuickUnitLabel(QQuickItem *parent = nullptr);

    QString prefixText() const { return m_runs[Prefix].text; }
    QString valueText() const { return m_runs[Value].text; }
    QString unitText() const { return m_runs[Unit].text; }
    QString suffixText() const { return m_runs[Suffix].text; }
    // The size getters rely on fonts set by pixel size, as the constructor does; QFont reports -1
    // for a font set by point size.
    int prefixTextSize() const { return m_runs[Prefix].font.pixelSize(); }
    int valueTextSize() const { return m_runs[Value].font.pixelSize(); }
    int unitTextSize() const { return m_runs[Unit].font.pixelSize(); }
    int suffixTextSize() const { return m_runs[Suffix].font.pixelSize(); }
    QColor color() const { return m_color; }
    Qt::Alignment textAlignment() const { return m_textAlignment; }
    // Returns the width from the last measurement, so after a change to a hidden label it stays
    // old until the label is shown.
    int runWidth(Run run) const { return m_runs[run].width; }

    void setPrefixText(const QString &text) { setRunText(Prefix, text); }
    void setValueText(const QString &text) { setRunText(Value, text); }
    void setUnitText(const QString &text) { setRunText(Unit, text); }
    void setSuffixText(const QString &text) { setRunText(Suffix, text); }
    void setPrefixTextSize(int size) { setRunSize(Prefix, size); }
    void setValueTextSize(int size) { setRunSize(Value, size); }
    void setUnitTextSize(int size) { setRunSize(Unit, size); }
    void setSuffixTextSize(int size) { setRunSize(Suffix, size); }
    void setColor(const QColor &color);
    void setTextAlignment(Qt::Alignment alignment);

    void paint(QPainter *painter) override;

signals:
    void prefixTextChanged();
    void valueTextChanged();
    void unitTextChanged();
    void suffixTextChanged();
    void prefixTextSizeChanged();
    void valueTextSizeChanged();
    void unitTextSizeChanged();
    void suffixTextSizeChanged();
    void colorChanged();
    void textAlignmentChanged();

protected:
    // Does the measuring that was put off while the label was hidden.
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    struct TextRun
    {
        QString text;
        QFont font;
        // Cached extent in pixels, held in 16 bits; for the value run the width may include a
        // spare pixel.
        quint16 width = 0;
        quint16 height = 0;
        // Set when text or size changed while the label was hidden, and cleared by measure().
        bool dirty = false;
    };

    void setRunText(Run run, const QString &text);
    void setRunSize(Run run, int size);
    // Emits the signal before measuring, so a handler that reads runWidth() or the implicit size
    // still sees the old figures.
    void changed(Run run, bool textChange);
    // Refreshes the cached extent of one run only; updateImplicitSize() has to follow for the
    // total to agree.
    void measure(Run run, bool extraValuePixel);
    void updateImplicitSize();
    void emitChanged(Run run, bool textChange);

    std::array<TextRun, 4> m_runs;
    QColor m_color{Qt::white};
    Qt::Alignment m_textAlignment = Qt::AlignLeft;
    // Marks the total as stale, separately from the runs, so that showing an unchanged label
    // computes nothing.
    bool m_implicitSizeDirty = false;
};

} // namespace UserInterface
