/*
 * Publishes layout sizes and animation times to QML as integer properties bound directly to
 * private members. Qt's generated code does the writing: it compares the new value with the
 * member, stores it if it differs and then emits the NOTIFY signal, which makes QML bindings read
 * again. Two properties are CONSTANT instead, so they can't be written through the property system
 * and have no signal. reset() works on the members themselves and so stays outside this path.
 */
#pragma once

#include <QObject>

// Sizes and times of every view ("metrics" in QML), in pixels or milliseconds; one object for the run.
// A write that changes a value signals it.
class ConsoleMetrics : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int macroBarHeight MEMBER m_macroBarHeight CONSTANT)
    Q_PROPERTY(int stripMargin MEMBER m_stripMargin NOTIFY stripMarginChanged)
    Q_PROPERTY(int stripWidth MEMBER m_stripWidth NOTIFY stripWidthChanged)
    Q_PROPERTY(int outputBlockHeight MEMBER m_outputBlockHeight CONSTANT)
    Q_PROPERTY(int fastTime MEMBER m_fastTime NOTIFY fastTimeChanged)
    Q_PROPERTY(int mediumTime MEMBER m_mediumTime NOTIFY mediumTimeChanged)
    Q_PROPERTY(int slowTime MEMBER m_slowTime NOTIFY slowTimeChanged)
    Q_PROPERTY(int fontSizeExtraSmall MEMBER m_fontSizeExtraSmall NOTIFY fontSizeExtraSmallChanged)
    Q_PROPERTY(int fontSizeSmall MEMBER m_fontSizeSmall NOTIFY fontSizeSmallChanged)
    Q_PROPERTY(int fontSizeMedium MEMBER m_fontSizeMedium NOTIFY fontSizeMediumChanged)
    Q_PROPERTY(int fontSizeLarge MEMBER m_fontSizeLarge NOTIFY fontSizeLargeChanged)
    Q_PROPERTY(int fontSizeExtraLarge MEMBER m_fontSizeExtraLarge NOTIFY fontSizeExtraLargeChanged)
    Q_PROPERTY(int stripBlockSpacing MEMBER m_stripBlockSpacing NOTIFY stripBlockSpacingChanged)
    Q_PROPERTY(int stripBlockMargin MEMBER m_stripBlockMargin NOTIFY stripBlockMarginChanged)
    Q_PROPERTY(int stripBlockHeightSmall MEMBER m_stripBlockHeightSmall NOTIFY stripBlockHeightSmallChanged)
    Q_PROPERTY(int stripBlockHeightLarge MEMBER m_stripBlockHeightLarge NOTIFY stripBlockHeightLargeChanged)
    Q_PROPERTY(int auxListHeight MEMBER m_auxListHeight NOTIFY auxListHeightChanged)
    Q_PROPERTY(int auxListWidth MEMBER m_auxListWidth NOTIFY auxListWidthChanged)
    Q_PROPERTY(int imageButtonSize MEMBER m_imageButtonSize NOTIFY imageButtonSizeChanged)
    Q_PROPERTY(
        int meterThicknessExtraSmall MEMBER m_meterThicknessExtraSmall NOTIFY meterThicknessExtraSmallChanged)
    Q_PROPERTY(int meterThicknessSmall MEMBER m_meterThicknessSmall NOTIFY meterThicknessSmallChanged)
    Q_PROPERTY(int meterThicknessMedium MEMBER m_meterThicknessMedium NOTIFY meterThicknessMediumChanged)
    Q_PROPERTY(int meterThicknessLarge MEMBER m_meterThicknessLarge NOTIFY meterThicknessLargeChanged)
    Q_PROPERTY(int meterPeakSize MEMBER m_meterPeakSize NOTIFY meterPeakSizeChanged)
    Q_PROPERTY(int marginExtraSmall MEMBER m_marginExtraSmall NOTIFY marginExtraSmallChanged)
    Q_PROPERTY(int marginSmall MEMBER m_marginSmall NOTIFY marginSmallChanged)
    Q_PROPERTY(int marginMedium MEMBER m_marginMedium NOTIFY marginMediumChanged)
    Q_PROPERTY(int marginLarge MEMBER m_marginLarge NOTIFY marginLargeChanged)
    Q_PROPERTY(int marginExtraLarge MEMBER m_marginExtraLarge NOTIFY marginExtraLargeChanged)
    Q_PROPERTY(int marginTopRotary MEMBER m_marginTopRotary NOTIFY marginTopRotaryChanged)
    Q_PROPERTY(int marginTop MEMBER m_marginTop NOTIFY marginTopChanged)
    Q_PROPERTY(int geqBandBarHeight MEMBER m_geqBandBarHeight NOTIFY geqBandBarHeightChanged)
    Q_PROPERTY(int menuItemSize MEMBER m_menuItemSize NOTIFY menuItemSizeChanged)
    Q_PROPERTY(int controlSizeSmall MEMBER m_controlSizeSmall NOTIFY controlSizeSmallChanged)
    Q_PROPERTY(int controlSizeMedium MEMBER m_controlSizeMedium NOTIFY controlSizeMediumChanged)
    Q_PROPERTY(int controlSizeLarge MEMBER m_controlSizeLarge NOTIFY controlSizeLargeChanged)
    Q_PROPERTY(int controlSizeExtraLarge MEMBER m_controlSizeExtraLarge NOTIFY controlSizeExtraLargeChanged)
    Q_PROPERTY(
        int controlSizeExtraExtraLarge MEMBER m_controlSizeExtraExtraLarge NOTIFY controlSizeXXLChanged)
    Q_PROPERTY(int sliderSizeSmall MEMBER m_sliderSizeSmall NOTIFY sliderSizeSmallChanged)
    Q_PROPERTY(int sliderSizeMedium MEMBER m_sliderSizeMedium NOTIFY sliderSizeMediumChanged)
    Q_PROPERTY(int sliderSizeLarge MEMBER m_sliderSizeLarge NOTIFY sliderSizeLargeChanged)
    Q_PROPERTY(int radiusSmall MEMBER m_radiusSmall NOTIFY radiusSmallChanged)
    Q_PROPERTY(int letterCircleSize MEMBER m_letterCircleSize NOTIFY letterCircleSizeChanged)

public:
    // The object stays with the class, so callers must not delete it. Its members are private, so
    // C++ code reads and writes them through property() and setProperty().
    static ConsoleMetrics *instance();

    // Back to the defaults, without signals.
    Q_INVOKABLE void reset();

signals:
    // The signals carry no value; a receiver reads the property again. Writing 140 to a
    // stripMargin of 8 emits this once, and writing 140 again emits nothing.
    void stripMarginChanged();
    void stripWidthChanged();
    // Bindings that use a time as a duration pick up the new value through these signals. The
    // three times are independent: changing one does not scale the others.
    void fastTimeChanged();
    void mediumTimeChanged();
    void slowTimeChanged();
    // One signal for each font size, so a view that uses one size is not evaluated again when
    // another changes.
    void fontSizeExtraSmallChanged();
    void fontSizeSmallChanged();
    void fontSizeMediumChanged();
    void fontSizeLargeChanged();
    void fontSizeExtraLargeChanged();
    void stripBlockSpacingChanged();
    void stripBlockMarginChanged();
    void stripBlockHeightSmallChanged();
    void stripBlockHeightLargeChanged();
    void auxListHeightChanged();
    void auxListWidthChanged();
    void imageButtonSizeChanged();
    // Each signal name must match the NOTIFY entry of its property, or the code that moc generates
    // does not compile.
    void meterThicknessExtraSmallChanged();
    void meterThicknessSmallChanged();
    void meterThicknessMediumChanged();
    void meterThicknessLargeChanged();
    void meterPeakSizeChanged();
    void marginExtraSmallChanged();
    void marginSmallChanged();
    void marginMediumChanged();
    void marginLargeChanged();
    void marginExtraLargeChanged();
    void marginTopRotaryChanged();
    void marginTopChanged();
    void geqBandBarHeightChanged();
    void menuItemSizeChanged();
    void controlSizeSmallChanged();
    void controlSizeMediumChanged();
    void controlSizeLargeChanged();
    void controlSizeExtraLargeChanged();
    // The one signal whose name does not follow its property, controlSizeExtraExtraLarge. A
    // handler in a Connections object is therefore named after controlSizeXXLChanged.
    void controlSizeXXLChanged();
    void sliderSizeSmallChanged();
    void sliderSizeMediumChanged();
    void sliderSizeLargeChanged();
    void radiusSmallChanged();
    void letterCircleSizeChanged();

private:
    // Private, so instance() is the way to the object. It runs reset(), which replaces the zeros
    // below before a caller can see them.
    ConsoleMetrics();

    // Backs a CONSTANT property: bindings read it once and are not told of later changes. Making
    // it adjustable needs a NOTIFY signal in place of CONSTANT.
    int m_macroBarHeight = 0;
    // After reset() the member already holds its default. Writing that same default through the
    // property then counts as no change and emits nothing, so views that must follow a reset have
    // to read the values again.
    int m_stripMargin = 0;
    int m_stripWidth = 0;
    // The second CONSTANT value, although its neighbours can be written and signal their changes.
    int m_outputBlockHeight = 0;
    // The times are in milliseconds, the unit that QML animations and timers expect, so they need
    // no conversion.
    int m_fastTime = 0;
    int m_mediumTime = 0;
    int m_slowTime = 0;
    // The font sizes are in pixels and so belong in font.pixelSize, not in font.pointSize.
    int m_fontSizeExtraSmall = 0;
    int m_fontSizeSmall = 0;
    int m_fontSizeMedium = 0;
    int m_fontSizeLarge = 0;
    int m_fontSizeExtraLarge = 0;
    int m_stripBlockSpacing = 0;
    int m_stripBlockMargin = 0;
    // The block heights, the spacing and the list height are stored separately, and nothing
    // recomputes one from another. Whoever changes one at run time has to adjust the others for
    // stacked blocks to stay aligned.
    int m_stripBlockHeightSmall = 0;
    int m_stripBlockHeightLarge = 0;
    int m_auxListHeight = 0;
    int m_auxListWidth = 0;
    int m_imageButtonSize = 0;
    int m_meterThicknessExtraSmall = 0;
    int m_meterThicknessSmall = 0;
    int m_meterThicknessMedium = 0;
    int m_meterThicknessLarge = 0;
    int m_meterPeakSize = 0;
    int m_marginExtraSmall = 0;
    int m_marginSmall = 0;
    int m_marginMedium = 0;
    int m_marginLarge = 0;
    int m_marginExtraLarge = 0;
    // Independent of m_marginTop: a write to one leaves the other unchanged.
    int m_marginTopRotary = 0;
    int m_marginTop = 0;
    int m_geqBandBarHeight = 0;
    int m_menuItemSize = 0;
    int m_controlSizeSmall = 0;
    int m_controlSizeMedium = 0;
    int m_controlSizeLarge = 0;
    int m_controlSizeExtraLarge = 0;
    // A new metric needs its member here, a property, a signal if it can change, and a default in
    // reset(); without that default it stays at 0.
    int m_controlSizeExtraExtraLarge = 0;
    int m_sliderSizeSmall = 0;
    int m_sliderSizeMedium = 0;
    int m_sliderSizeLarge = 0;
    int m_radiusSmall = 0;
    int m_letterCircleSize = 0;
};
