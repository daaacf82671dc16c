/*
 * Creates the shared metrics object on first use and fills it with its default sizes and times.
 * The constructor and later callers go through the same reset(), so the defaults are written in
 * one place.
 */
#include "ui/io/theme/ConsoleMetrics.h"

ConsoleMetrics *ConsoleMetrics::instance()
{
    // Built on the first call, under the language's guard against two threads building it at once.
    static ConsoleMetrics metrics;
    return &metrics;
}

ConsoleMetrics::ConsoleMetrics()
{
    reset();
}

// Plain assignments bypass the property system, so existing bindings keep their old values.
void ConsoleMetrics::reset()
{
    m_macroBarHeight = 96;
    m_stripMargin = 8;
    m_stripWidth = 128;
    m_outputBlockHeight = 128;
    m_fastTime = 100;
    m_mediumTime = 250;
    m_slowTime = 500;
    m_fontSizeExtraSmall = 11;
    m_fontSizeSmall = 14;
    m_fontSizeMedium = 20;
    m_fontSizeLarge = 24;
    m_fontSizeExtraLarge = 32;
    m_stripBlockSpacing = 2;
    m_stripBlockMargin = 6;
    m_stripBlockHeightSmall = 62;
    // Equals two small blocks and one spacing: 62 + 2 + 62. The list height 254 is likewise 126 +
    // 2 + 126.
    m_stripBlockHeightLarge = 126;
    m_auxListHeight = 254;
    m_auxListWidth = 122;
    m_imageButtonSize = 48;
    m_meterThicknessExtraSmall = 3;
    m_meterThicknessSmall = 4;
    m_meterThicknessMedium = 5;
    m_meterThicknessLarge = 6;
    m_meterPeakSize = 2;
    m_marginExtraSmall = 2;
    m_marginSmall = 4;
    m_marginMedium = 6;
    m_marginLarge = 8;
    m_marginExtraLarge = 10;
    m_marginTopRotary = 72;
    m_marginTop = 80;
    m_geqBandBarHeight = 25;
    m_menuItemSize = 80;
    m_controlSizeSmall = 20;
    m_controlSizeMedium = 32;
    m_controlSizeLarge = 48;
    m_controlSizeExtraLarge = 64;
    m_controlSizeExtraExtraLarge = 128;
    m_sliderSizeSmall = 4;
    m_sliderSizeMedium = 6;
    m_sliderSizeLarge = 8;
    m_radiusSmall = 5;
    m_letterCircleSize = 24;
}
