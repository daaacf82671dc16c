/*
 * A Qt Quick item that shows up to two analysers it does not own; with either one missing it draws
 * the other side alone. Analyser changes mark the node tree for rebuilding, while limits, colours
 * and range switches only ask for a repaint. Layout values are computed when the size changes and
 * again when the node tree is first created, and painting then combines them with the meters'
 * current levels.
 */
#pragma once

#include "ui/channels/meters/SpectrumAnalyzer.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>

class QPainter;
class QSGTexture;

namespace UserInterface {

// The spectra of a left and a right analyser mirrored around the vertical centre line, 30 rows
// from 20 kHz at the top to 24 Hz at the bottom, coloured by the enabled frequency range.
class Spectrogram : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::SpectrumAnalyzer *leftSpectrogram READ leftSpectrogram WRITE setLeftSpectrogram
                   NOTIFY leftSpectrogramChanged)
    Q_PROPERTY(UserInterface::SpectrumAnalyzer *rightSpectrogram READ rightSpectrogram WRITE
                   setRightSpectrogram NOTIFY rightSpectrogramChanged)
    Q_PROPERTY(double minEnabledFrequency READ minEnabledFrequency WRITE setMinEnabledFrequency NOTIFY
                   minEnabledFrequencyChanged)
    Q_PROPERTY(double maxEnabledFrequency READ maxEnabledFrequency WRITE setMaxEnabledFrequency NOTIFY
                   maxEnabledFrequencyChanged)
    Q_PROPERTY(double topOffsetY READ topOffsetY NOTIFY topOffsetYChanged)
    Q_PROPERTY(double bottomOffsetY READ bottomOffsetY NOTIFY bottomOffsetYChanged)
    Q_PROPERTY(QColor highColor READ highColor WRITE setHighColor NOTIFY highColorChanged)
    Q_PROPERTY(QColor midColor READ midColor WRITE setMidColor NOTIFY midColorChanged)
    Q_PROPERTY(QColor lowColor READ lowColor WRITE setLowColor NOTIFY lowColorChanged)
    Q_PROPERTY(
        bool highRangeActive READ highRangeActive WRITE setHighRangeActive NOTIFY highRangeActiveChanged)
    Q_PROPERTY(bool midRangeActive READ midRangeActive WRITE setMidRangeActive NOTIFY midRangeActiveChanged)
    Q_PROPERTY(bool lowRangeActive READ lowRangeActive WRITE setLowRangeActive NOTIFY lowRangeActiveChanged)
    Q_PROPERTY(bool ignoreEnabledFrequencies READ ignoreEnabledFrequencies WRITE setIgnoreEnabledFrequencies
                   NOTIFY ignoreEnabledFrequenciesChanged)
public:
    // Sizes the frequency table and the vertex buffers. The layout divides the height by 29, one
    // less than this, so a change here needs both the table and that divisor changed.
    static constexpr int rowCount = 30;

    explicit Spectrogram(QQuickItem *parent = nullptr);

    SpectrumAnalyzer *leftSpectrogram() const { return m_left; }
    SpectrumAnalyzer *rightSpectrogram() const { return m_right; }
    double minEnabledFrequency() const { return m_minEnabledFrequency; }
    double maxEnabledFrequency() const { return m_maxEnabledFrequency; }
    // Negative when the first row's line extends above the item: layout sets it to -2.
    double topOffsetY() const { return m_topOffsetY; }
    double bottomOffsetY() const { return m_bottomOffsetY; }
    QColor highColor() const { return m_highColor; }
    QColor midColor() const { return m_midColor; }
    QColor lowColor() const { return m_lowColor; }
    bool highRangeActive() const { return m_highRangeActive; }
    bool midRangeActive() const { return m_midRangeActive; }
    bool lowRangeActive() const { return m_lowRangeActive; }
    bool ignoreEnabledFrequencies() const { return m_ignoreEnabledFrequencies; }

    void setLeftSpectrogram(SpectrumAnalyzer *analyser);
    void setRightSpectrogram(SpectrumAnalyzer *analyser);
    // Inclusive lower limit of the mid range. It is stored as given, without a comparison with the
    // upper limit.
    void setMinEnabledFrequency(double frequency);
    void setMaxEnabledFrequency(double frequency);
    void setHighColor(const QColor &color);
    void setMidColor(const QColor &color);
    void setLowColor(const QColor &color);
    void setHighRangeActive(bool active);
    void setMidRangeActive(bool active);
    void setLowRangeActive(bool active);
    void setIgnoreEnabledFrequencies(bool ignore);

    // The colour of row 0 (20 kHz) .. 29 (24 Hz) under the current range settings.
    QColor rowColor(int row) const;

public slots:
    // Run by the constructor when the provider is ready, otherwise by the provider's signal.
    void updateTextures();
    // Recomputes the row height, the horizontal scale and the two offsets from the current size,
    // and signals an offset only when it changed.
    void updateLayoutParameters();

signals:
    void leftSpectrogramChanged();
    void rightSpectrogramChanged();
    void minEnabledFrequencyChanged();
    void maxEnabledFrequencyChanged();
    void topOffsetYChanged();
    void bottomOffsetYChanged();
    void highColorChanged();
    void midColorChanged();
    void lowColorChanged();
    void highRangeActiveChanged();
    void midRangeActiveChanged();
    void lowRangeActiveChanged();
    void ignoreEnabledFrequenciesChanged();
    void mirroredChanged();
    void mirroredStatusChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void setAnalyser(QPointer<SpectrumAnalyzer> &stored, SpectrumAnalyzer *analyser,
                     void (Spectrogram::*changed)());
    // Stores the value, requests a repaint and then emits the signal; an unchanged value does none
    // of these. Being defined in the source file, it can be used only there.
    template <class T> void setAppearance(T &stored, const T &value, void (Spectrogram::*changed)());
    // Adds the two nodes of one side, or nothing when that side has no analyser.
    void appendSide(QSGNode *root, bool right);
    // Expects rows and mask to be the pair that appendSide made for the same side, as both are
    // cast without a check.
    void refreshSide(QSGNode *rows, QSGNode *mask, const SpectrumAnalyzer &analyser, bool right);
    // Pixels from the centre line out to the level of the analyser's band in that row.
    double levelReach(const SpectrumAnalyzer &analyser, int row) const;
    // QPainter counterpart of the nodes, used when the software node exists.
    void paintRows(QPainter &painter) const;

    // Either analyser can be destroyed elsewhere and then reads as null without a setter call;
    // updatePaintNode notices this from the number of child nodes.
    QPointer<SpectrumAnalyzer> m_left;
    QPointer<SpectrumAnalyzer> m_right;
    // With the default limits 0 and 20000 and only the mid range active, all 30 rows take the mid
    // colour.
    double m_minEnabledFrequency = 0.0;
    double m_maxEnabledFrequency = 20000.0;
    double m_topOffsetY = -1.0;
    double m_bottomOffsetY = -1.0;
    // Transparent until set, so a range shows no bars before it is given a colour.
    QColor m_highColor{Qt::transparent};
    QColor m_midColor{Qt::transparent};
    QColor m_lowColor{Qt::transparent};
    bool m_highRangeActive = false;
    bool m_midRangeActive = true;
    bool m_lowRangeActive = false;
    bool m_ignoreEnabledFrequencies = false;

    // Pixels between neighbouring row lines.
    double m_rowHeight = 0.0;
    // Pixels per meter step, counted outwards from the centre line.
    double m_horizontalScale = 0.0;
    // Set when an analyser changes or a new root is made, and cleared once the child nodes have
    // been replaced.
    bool m_rebuild = false;
    // Fetched from the provider and not deleted here. updatePaintNode draws only when both are
    // set.
    QSGTexture *m_enabledTexture = nullptr;
    QSGTexture *m_disabledTexture = nullptr;
};

} // namespace UserInterface
