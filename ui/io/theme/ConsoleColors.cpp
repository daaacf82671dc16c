/*
 * Holds the colour palette in a single shared object and answers lookups by channel type,
 * equaliser band and shade. The constructor fills it through reset(), which sets the base colours,
 * then the colours derived from them, and last the shade ladders. selectedColors() returns a
 * ladder built there, while channelColor() and channelShades() work from the current base colours
 * on each call.
 */
#include "ui/io/theme/ConsoleColors.h"

#include "ui/channels/OrvennaTypes.h"

#include <QtGlobal>

ConsoleColors *ConsoleColors::instance()
{
    // Built on the first call and kept until the program ends. Callers share this object and must
    // not delete it.
    static ConsoleColors colors;
    return &colors;
}

ConsoleColors::ConsoleColors()
{
    // Start-up and a later reset share one set of values, so a colour needs to be edited in one
    // place only.
    reset();
}

// The order matters: derived colours read base colours, and the ladders read the channel colours
// through channelShades(). A base colour changed below those steps would leave them with the old
// value. Nothing is emitted here.
void ConsoleColors::reset()
{
    m_lightText = QColor(255, 255, 255);
    m_darkText = QColor(167, 169, 172);
    m_brightIcon = QColor(255, 255, 255);
    m_dimIcon = QColor(50, 50, 50);
    m_background = QColor(20, 20, 20);
    m_meterBackground = QColor(25, 25, 25);
    m_channelLightBg = QColor(38, 38, 38);
    m_channelDarkBg = QColor(30, 30, 30);
    m_controlBg = QColor(88, 89, 91);
    m_menuBg = QColor("#414042");
    m_menuButtonOff = QColor("#505050");
    m_menuButtonOn = QColor("#606060");
    m_menuButtonChecked = QColor("#828282");
    m_keyboardKeyOff = QColor(0, 64, 96);
    m_keyboardKeyOn = QColor(0, 118, 178);
    m_darkButton = QColor(77, 77, 79);
    m_pushButton = QColor(0, 64, 96);
    m_matrixSend = QColor("#FCAF2B");
    // darker(150) divides the HSV value by 1.5, so 252 becomes 168 while hue and saturation stay.
    m_matrixSendDimmed = QColor("#FCAF2B").darker(150);
    m_emptyChannel = QColor(24, 24, 24);
    m_inputChannel = QColor(0, 156, 236);
    m_auxChannel = QColor(181, 80, 176);
    m_groupChannel = QColor(232, 89, 79);
    m_masterChannel = QColor(231, 71, 91);
    m_matrixChannel = QColor(43, 182, 115);
    m_cgChannel = QColor(255, 180, 80);
    m_soloChannel = QColor(60, 255, 180);
    m_inputBlock = QColor("#B32626");
    m_inputBlockLed = QColor("#B32626");
    m_eqBlock = QColor(164, 70, 159);
    m_eqBlockLed = QColor(77, 46, 64);
    m_eqView = QColor(200, 0, 0);
    m_dyn1Block = QColor("#298542");
    m_dyn1BlockLed = QColor("#298542");
    m_dyn1View = QColor(241, 102, 103);
    m_dyn2Block = QColor("#FCAF2B");
    m_dyn2BlockLed = QColor("#A7781C");
    m_dyn2View = QColor("#FCAF2B");
    m_auxBlock = QColor(181, 80, 176);
    m_auxBlockLed = QColor(181, 80, 176);
    m_ammBlockLed = QColor(126, 174, 126);
    m_gainTracking = QColor(37, 214, 142);
    m_passbandSelector = QColor(164, 70, 159);
    m_passbandLowPass = QColor(40, 56, 145);
    m_passbandHighPass = QColor(77, 46, 64);
    m_eqFillOn = QColor(45, 58, 66);
    m_eqFillOff = QColor(30, 30, 30);
    m_multiband1 = QColor(115, 194, 121);
    m_multiband2 = QColor(241, 102, 103);
    m_multiband3 = QColor(76, 139, 201);
    // The named colour has alpha 0, so it paints nothing; it equals the QColor(0, 0, 0, 0) used
    // for m_transparent.
    m_multibandAll = QColor("transparent");
    m_gateClosed = QColor(200, 0, 0);
    m_gateTransition = QColor(200, 200, 0);
    m_gateOpen = QColor(0, 200, 0);
    m_dynamics2Control = QColor("#C98E32");
    m_thresholdColor = QColor("#FCAF2B");
    m_red = QColor(255, 0, 0);
    m_green = QColor(0, 255, 0);
    m_sessionColumn = QColor("#ed3d3d");
    m_snapshotColumn = QColor("#ec7819");
    m_consoleColumn = QColor("#387ea3");
    // fromHsv takes the hue in degrees from 0 to 359, but saturation and value from 0 to 255, so
    // 210 and 246 are not percentages.
    m_sessionMenu = QColor::fromHsv(0, 210, 246);
    m_prefsMenu = QColor::fromHsv(10, 210, 246);
    m_gpioMenu = QColor::fromHsv(15, 210, 246);
    m_audioSyncMenu = QColor::fromHsv(20, 210, 246);
    m_macrosMenu = QColor::fromHsv(30, 210, 246);
    m_presetsMenu = QColor::fromHsv(40, 210, 246);
    m_worksurfaceMenu = QColor::fromHsv(50, 210, 246);
    m_geqMenu = QColor::fromHsv(120, 170, 206);
    m_fxMenu = QColor::fromHsv(80, 190, 206);
    m_matrixMenu = QColor::fromHsv(160, 190, 206);
    m_systemMenu = QColor::fromHsv(200, 190, 163);
    m_wrexaMenu = QColor::fromHsv(220, 190, 163);
    m_extensionsMenu = QColor::fromHsv(220, 190, 163);
    m_diagnosticsMenu = QColor::fromHsv(210, 190, 163);
    m_keyboardHelpMenu = QColor::fromHsv(220, 190, 163);
    m_crossfades = QColor::fromHsv(30, 210, 246);
    m_automixMenu = QColor(126, 174, 126);
    m_automixLed = QColor(174, 250, 174);
    m_automixGroupA = QColor(126, 174, 126);
    m_automixGroupB = QColor(126, 174, 126);
    m_reverbView = QColor("#4C8BC9");
    m_reverbTime = QColor(74, 139, 202);
    m_reverbDelay = QColor(80, 162, 115);
    m_reverbReflect = QColor(83, 164, 160);
    m_reverbWetDry = QColor(85, 135, 179);
    m_delayView = QColor(79, 184, 131);
    m_delayTime = QColor(83, 186, 85);
    m_delayFeedback = QColor(79, 184, 131);
    m_delayMod = QColor(81, 181, 178);
    m_delayWetDry = QColor(85, 135, 179);
    m_enhancerView = QColor(192, 172, 0);
    m_enhancerHigh = QColor(0, 174, 239);
    m_enhancerMid = QColor(255, 242, 0);
    m_enhancerLow = QColor(234, 24, 80);
    m_chorusView = QColor(79, 184, 131);
    m_delayShape = QColor(85, 135, 179);
    m_chorusWidth = QColor(85, 135, 179);
    m_secondSocketRotary = QColor("#EE644D");
    m_thirdSocketRotary = QColor("#EE644D");
    m_socketControlMode = QColor("#DC7633");
    m_lightGrey = QColor(140, 140, 140);
    m_mediumGrey = QColor(60, 60, 60);
    m_darkGrey = QColor(20, 20, 20);
    m_black = QColor(0, 0, 0);
    m_transparent = QColor(0, 0, 0, 0);
    m_safe = QColor("#DD1717");
    m_sorvik = QColor("#009FDA");
    m_klang = QColor("#7a3282");
    m_updateSnapshot = QColor("#33CC66");
    m_presetItem = QColor("#0475a0");
    // Derived colours follow the ones they are made from.
    m_pushButtonPressed = m_pushButton.lighter(150);
    // A factor of 200 halves the HSV value, here from 206 to 103.
    m_geqBackground = m_geqMenu.darker(200);
    // A factor below 100 makes lighter() darken: the value 206 falls to about 185.
    m_geqHighlight = m_geqMenu.lighter(90);
    m_geqBand = m_geqMenu;
    // Full red at 255 becomes 170; the green below it changes in the same way.
    m_darkRed = m_red.darker(150);
    m_darkGreen = m_green.darker(150);

    // Clearing first keeps a second reset from growing the list. It ends with five entries: one
    // bright green at index 0 and four dim ones at 1 to 4.
    m_ammBlockColors.clear();
    m_ammBlockColors.append(QColor(126, 174, 126));
    for (int i = 0; i < 4; ++i)
        m_ammBlockColors.append(QColor(56, 84, 56));

    m_shadeLadders.clear();
    // The bound is inclusive, so StripTypeAll has a ladder too and a ladder's index equals its
    // type number. selectedColors() depends on both.
    for (int type = 0; type <= OrvennaTypes::StripTypeAll; ++type) {
        QVariantList ladder;
        // Five steps with darkening factors 100, 140, 180, 220 and 260, from the plain colour to
        // the darkest.
        for (int shade = 0; shade < 5; ++shade)
            ladder.append(channelShades(type, shade));
        m_shadeLadders.append(ladder);
    }
}

QVariantList ConsoleColors::selectedColors(int channelType) const
{
    // Clamping keeps at() within the list: -1 gives the ladder of type 0, and a number above
    // StripTypeAll gives the last ladder. The cast is there because qBound needs its arguments to
    // be of one type.
    return m_shadeLadders.at(qBound(0, channelType, int(OrvennaTypes::StripTypeAll)));
}

QColor ConsoleColors::eqBand(int band) const
{
    // Bands count from 0 to 3; another number gives black rather than an error.
    switch (band) {
    case 0:
        return QColor("#f13341");
    case 1:
        return QColor("#ff7533");
    case 2:
        return QColor("#00af67");
    case 3:
        return QColor("#0082c7");
    default:
        return QColor("#000000");
    }
}

QColor ConsoleColors::channelColor(int channelType) const
{
    // The type is a plain int, so it may hold a number without a case here. Such a number, and
    // StripTypeAll as well, gets the input colour. A new strip type therefore looks like an input
    // until it has its own case.
    switch (channelType) {
    case OrvennaTypes::StripTypeEmpty:
        return m_emptyChannel;
    case OrvennaTypes::StripTypeControlGroup:
        return m_cgChannel;
    case OrvennaTypes::StripTypeGroup:
        return m_groupChannel;
    case OrvennaTypes::StripTypeAux:
        return m_auxChannel;
    case OrvennaTypes::StripTypeMaster:
        return m_masterChannel;
    case OrvennaTypes::StripTypeMatrix:
        return m_matrixChannel;
    case OrvennaTypes::StripTypeSolo:
        return m_soloChannel;
    default:
        return m_inputChannel;
    }
}

QColor ConsoleColors::channelShades(int channelType, int shade) const
{
    // QColor::darker(100) goes through HSV and may round a channel; shade 0 is the colour itself.
    const QColor color = channelColor(channelType);
    // Each shade adds 40 to the divisor in percent. For the solo colour with HSV value 255, shade
    // 1 divides by 1.4 and gives 182, and shade 4 divides by 2.6 and gives 98. Shades are meant to
    // start at 0: at -1 the factor would be 60, which lightens the colour.
    return shade == 0 ? color : color.darker(100 + 40 * shade);
}
