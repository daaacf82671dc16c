/*
 * Holds the colours of the user interface as QColor members and publishes them to QML as
 * properties that are read straight from those members. A few invokable methods add lookups by
 * number, for a strip type, a shade or a band. Callers share the object that instance() returns.
 * Because the properties are CONSTANT, QML can read but not write them and listens for no change,
 * so a binding keeps the colour it read even if reset() later rewrites the member.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QVector>

// The palette of every view and painted item ("colors" in QML), one object for the run.
class ConsoleColors : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor lightText MEMBER m_lightText CONSTANT)
    Q_PROPERTY(QColor darkText MEMBER m_darkText CONSTANT)
    Q_PROPERTY(QColor brightIcon MEMBER m_brightIcon CONSTANT)
    Q_PROPERTY(QColor dimIcon MEMBER m_dimIcon CONSTANT)
    Q_PROPERTY(QColor background MEMBER m_background CONSTANT)
    Q_PROPERTY(QColor meterBackground MEMBER m_meterBackground CONSTANT)
    Q_PROPERTY(QColor channelLightBg MEMBER m_channelLightBg CONSTANT)
    Q_PROPERTY(QColor channelDarkBg MEMBER m_channelDarkBg CONSTANT)
    Q_PROPERTY(QColor controlBg MEMBER m_controlBg CONSTANT)
    Q_PROPERTY(QColor menuBg MEMBER m_menuBg CONSTANT)
    Q_PROPERTY(QColor menuButtonOff MEMBER m_menuButtonOff CONSTANT)
    Q_PROPERTY(QColor menuButtonOn MEMBER m_menuButtonOn CONSTANT)
    Q_PROPERTY(QColor menuButtonChecked MEMBER m_menuButtonChecked CONSTANT)
    Q_PROPERTY(QColor keyboardKeyOff MEMBER m_keyboardKeyOff CONSTANT)
    Q_PROPERTY(QColor keyboardKeyOn MEMBER m_keyboardKeyOn CONSTANT)
    Q_PROPERTY(QColor darkButton MEMBER m_darkButton CONSTANT)
    Q_PROPERTY(QColor pushButton MEMBER m_pushButton CONSTANT)
    Q_PROPERTY(QColor pushButtonPressed MEMBER m_pushButtonPressed CONSTANT)
    Q_PROPERTY(QColor matrixSend MEMBER m_matrixSend CONSTANT)
    Q_PROPERTY(QColor matrixSendDimmed MEMBER m_matrixSendDimmed CONSTANT)
    Q_PROPERTY(QColor emptyChannel MEMBER m_emptyChannel CONSTANT)
    Q_PROPERTY(QColor inputChannel MEMBER m_inputChannel CONSTANT)
    Q_PROPERTY(QColor auxChannel MEMBER m_auxChannel CONSTANT)
    Q_PROPERTY(QColor groupChannel MEMBER m_groupChannel CONSTANT)
    Q_PROPERTY(QColor masterChannel MEMBER m_masterChannel CONSTANT)
    Q_PROPERTY(QColor matrixChannel MEMBER m_matrixChannel CONSTANT)
    Q_PROPERTY(QColor cgChannel MEMBER m_cgChannel CONSTANT)
    Q_PROPERTY(QColor soloChannel MEMBER m_soloChannel CONSTANT)
    Q_PROPERTY(QColor inputBlock MEMBER m_inputBlock CONSTANT)
    Q_PROPERTY(QColor inputBlockLed MEMBER m_inputBlockLed CONSTANT)
    Q_PROPERTY(QColor eqBlock MEMBER m_eqBlock CONSTANT)
    Q_PROPERTY(QColor eqBlockLed MEMBER m_eqBlockLed CONSTANT)
    Q_PROPERTY(QColor eqView MEMBER m_eqView CONSTANT)
    Q_PROPERTY(QColor dyn1Block MEMBER m_dyn1Block CONSTANT)
    Q_PROPERTY(QColor dyn1BlockLed MEMBER m_dyn1BlockLed CONSTANT)
    Q_PROPERTY(QColor dyn1View MEMBER m_dyn1View CONSTANT)
    Q_PROPERTY(QColor dyn2Block MEMBER m_dyn2Block CONSTANT)
    Q_PROPERTY(QColor dyn2BlockLed MEMBER m_dyn2BlockLed CONSTANT)
    Q_PROPERTY(QColor dyn2View MEMBER m_dyn2View CONSTANT)
    Q_PROPERTY(QColor auxBlock MEMBER m_auxBlock CONSTANT)
    Q_PROPERTY(QColor auxBlockLed MEMBER m_auxBlockLed CONSTANT)
    Q_PROPERTY(QColor ammBlockLed MEMBER m_ammBlockLed CONSTANT)
    Q_PROPERTY(QColor gainTracking MEMBER m_gainTracking CONSTANT)
    Q_PROPERTY(QColor passbandSelector MEMBER m_passbandSelector CONSTANT)
    Q_PROPERTY(QColor passbandLowPass MEMBER m_passbandLowPass CONSTANT)
    Q_PROPERTY(QColor passbandHighPass MEMBER m_passbandHighPass CONSTANT)
    Q_PROPERTY(QColor eqFillOn MEMBER m_eqFillOn CONSTANT)
    Q_PROPERTY(QColor eqFillOff MEMBER m_eqFillOff CONSTANT)
    Q_PROPERTY(QColor multiband1 MEMBER m_multiband1 CONSTANT)
    Q_PROPERTY(QColor multiband2 MEMBER m_multiband2 CONSTANT)
    Q_PROPERTY(QColor multiband3 MEMBER m_multiband3 CONSTANT)
    Q_PROPERTY(QColor multibandAll MEMBER m_multibandAll CONSTANT)
    Q_PROPERTY(QColor gateClosed MEMBER m_gateClosed CONSTANT)
    Q_PROPERTY(QColor gateTransition MEMBER m_gateTransition CONSTANT)
    Q_PROPERTY(QColor gateOpen MEMBER m_gateOpen CONSTANT)
    Q_PROPERTY(QColor dynamics2Control MEMBER m_dynamics2Control CONSTANT)
    Q_PROPERTY(QColor thresholdColor MEMBER m_thresholdColor CONSTANT)
    Q_PROPERTY(QColor geqBackground MEMBER m_geqBackground CONSTANT)
    Q_PROPERTY(QColor geqHighlight MEMBER m_geqHighlight CONSTANT)
    Q_PROPERTY(QColor geqBand MEMBER m_geqBand CONSTANT)
    Q_PROPERTY(QColor red MEMBER m_red CONSTANT)
    Q_PROPERTY(QColor darkRed MEMBER m_darkRed CONSTANT)
    Q_PROPERTY(QColor green MEMBER m_green CONSTANT)
    Q_PROPERTY(QColor darkGreen MEMBER m_darkGreen CONSTANT)
    Q_PROPERTY(QColor sessionColumn MEMBER m_sessionColumn CONSTANT)
    Q_PROPERTY(QColor snapshotColumn MEMBER m_snapshotColumn CONSTANT)
    Q_PROPERTY(QColor consoleColumn MEMBER m_consoleColumn CONSTANT)
    Q_PROPERTY(QColor sessionMenu MEMBER m_sessionMenu CONSTANT)
    Q_PROPERTY(QColor prefsMenu MEMBER m_prefsMenu CONSTANT)
    Q_PROPERTY(QColor gpioMenu MEMBER m_gpioMenu CONSTANT)
    Q_PROPERTY(QColor audioSyncMenu MEMBER m_audioSyncMenu CONSTANT)
    Q_PROPERTY(QColor macrosMenu MEMBER m_macrosMenu CONSTANT)
    Q_PROPERTY(QColor presetsMenu MEMBER m_presetsMenu CONSTANT)
    Q_PROPERTY(QColor worksurfaceMenu MEMBER m_worksurfaceMenu CONSTANT)
    Q_PROPERTY(QColor geqMenu MEMBER m_geqMenu CONSTANT)
    Q_PROPERTY(QColor fxMenu MEMBER m_fxMenu CONSTANT)
    Q_PROPERTY(QColor matrixMenu MEMBER m_matrixMenu CONSTANT)
    Q_PROPERTY(QColor systemMenu MEMBER m_systemMenu CONSTANT)
    Q_PROPERTY(QColor wrexaMenu MEMBER m_wrexaMenu CONSTANT)
    Q_PROPERTY(QColor extensionsMenu MEMBER m_extensionsMenu CONSTANT)
    Q_PROPERTY(QColor diagnosticsMenu MEMBER m_diagnosticsMenu CONSTANT)
    Q_PROPERTY(QColor keyboardHelpMenu MEMBER m_keyboardHelpMenu CONSTANT)
    Q_PROPERTY(QColor crossfades MEMBER m_crossfades CONSTANT)
    Q_PROPERTY(QColor automixMenu MEMBER m_automixMenu CONSTANT)
    Q_PROPERTY(QColor automixLed MEMBER m_automixLed CONSTANT)
    Q_PROPERTY(QColor automixGroupA MEMBER m_automixGroupA CONSTANT)
    Q_PROPERTY(QColor automixGroupB MEMBER m_automixGroupB CONSTANT)
    Q_PROPERTY(QColor reverbView MEMBER m_reverbView CONSTANT)
    Q_PROPERTY(QColor reverbTime MEMBER m_reverbTime CONSTANT)
    Q_PROPERTY(QColor reverbDelay MEMBER m_reverbDelay CONSTANT)
    Q_PROPERTY(QColor reverbReflect MEMBER m_reverbReflect CONSTANT)
    Q_PROPERTY(QColor reverbWetDry MEMBER m_reverbWetDry CONSTANT)
    Q_PROPERTY(QColor delayView MEMBER m_delayView CONSTANT)
    Q_PROPERTY(QColor delayTime MEMBER m_delayTime CONSTANT)
    Q_PROPERTY(QColor delayFeedback MEMBER m_delayFeedback CONSTANT)
    Q_PROPERTY(QColor delayMod MEMBER m_delayMod CONSTANT)
    Q_PROPERTY(QColor delayWetDry MEMBER m_delayWetDry CONSTANT)
    Q_PROPERTY(QColor enhancerView MEMBER m_enhancerView CONSTANT)
    Q_PROPERTY(QColor enhancerHigh MEMBER m_enhancerHigh CONSTANT)
    Q_PROPERTY(QColor enhancerMid MEMBER m_enhancerMid CONSTANT)
    Q_PROPERTY(QColor enhancerLow MEMBER m_enhancerLow CONSTANT)
    Q_PROPERTY(QColor chorusView MEMBER m_chorusView CONSTANT)
    Q_PROPERTY(QColor delayShape MEMBER m_delayShape CONSTANT)
    Q_PROPERTY(QColor chorusWidth MEMBER m_chorusWidth CONSTANT)
    Q_PROPERTY(QColor secondSocketRotary MEMBER m_secondSocketRotary CONSTANT)
    Q_PROPERTY(QColor thirdSocketRotary MEMBER m_thirdSocketRotary CONSTANT)
    Q_PROPERTY(QColor socketControlMode MEMBER m_socketControlMode CONSTANT)
    Q_PROPERTY(QColor lightGrey MEMBER m_lightGrey CONSTANT)
    Q_PROPERTY(QColor mediumGrey MEMBER m_mediumGrey CONSTANT)
    Q_PROPERTY(QColor darkGrey MEMBER m_darkGrey CONSTANT)
    Q_PROPERTY(QColor black MEMBER m_black CONSTANT)
    Q_PROPERTY(QColor transparent MEMBER m_transparent CONSTANT)
    Q_PROPERTY(QColor safe MEMBER m_safe CONSTANT)
    Q_PROPERTY(QColor sorvik MEMBER m_sorvik CONSTANT)
    Q_PROPERTY(QColor klang MEMBER m_klang CONSTANT)
    Q_PROPERTY(QColor updateSnapshot MEMBER m_updateSnapshot CONSTANT)
    Q_PROPERTY(QColor presetItem MEMBER m_presetItem CONSTANT)
    Q_PROPERTY(QVariantList ammBlockColors MEMBER m_ammBlockColors CONSTANT)

public:
    // Gives out a plain pointer while the class keeps the object, so callers must not delete it.
    static ConsoleColors *instance();

    // Back to the defaults, without signals.
    Q_INVOKABLE void reset();
    // Five shades of the strip type's colour; the type is limited to 0 .. 10.
    Q_INVOKABLE QVariantList selectedColors(int channelType) const;
    // A call has no change signal, so a binding that uses it is evaluated again only when some
    // property it also reads changes. The same holds for the other lookups here.
    Q_INVOKABLE QColor eqBand(int band) const;
    // Takes the same strip type number as selectedColors() and channelShades(). Shade 0 there
    // gives the factor 100, which in the scale of QColor::darker() leaves a colour as it is; shade
    // 2 gives 180, which divides the brightness by 1.8.
    Q_INVOKABLE QColor channelColor(int channelType) const;
    // The strip type's colour darker by 100 + 40 x shade.
    Q_INVOKABLE QColor channelShades(int channelType, int shade) const;

private:
    // Private, so code outside the class cannot make a second palette whose colours drift from the
    // shared one.
    ConsoleColors();

    // The QColor members from here to m_presetItem each back the property of the same name without
    // the prefix. The Q_PROPERTY line names the member, so renaming one here means changing that
    // line too, while QML goes on using the property name. None has an initialiser: a default
    // QColor is invalid, so each needs a value before a view reads it.
    QColor m_lightText;
    QColor m_darkText;
    QColor m_brightIcon;
    QColor m_dimIcon;
    QColor m_background;
    QColor m_meterBackground;
    // The light and dark backgrounds are two independent entries; a view picks one by property
    // name, as no method here chooses between them.
    QColor m_channelLightBg;
    QColor m_channelDarkBg;
    QColor m_controlBg;
    QColor m_menuBg;
    // The off, on and checked looks are stored apart, so a change to one leaves the other two as
    // they are. Check all three together to keep the states distinguishable.
    QColor m_menuButtonOff;
    QColor m_menuButtonOn;
    QColor m_menuButtonChecked;
    QColor m_keyboardKeyOff;
    QColor m_keyboardKeyOn;
    QColor m_darkButton;
    QColor m_pushButton;
    QColor m_pushButtonPressed;
    QColor m_matrixSend;
    // A colour of its own next to m_matrixSend: writing one does not touch the other, so the pair
    // has to be kept in step by hand.
    QColor m_matrixSendDimmed;
    // Eight channel colours start here, while the strip type runs from 0 to 10, which is eleven
    // values. The type is therefore not a plain index into these members, and a new type does not
    // by itself call for a new member.
    QColor m_emptyChannel;
    QColor m_inputChannel;
    QColor m_auxChannel;
    QColor m_groupChannel;
    QColor m_masterChannel;
    QColor m_matrixChannel;
    QColor m_cgChannel;
    QColor m_soloChannel;
    // The block colours come with a matching Led colour for input, eq, dyn1, dyn2 and aux. Of
    // these, eq, dyn1 and dyn2 also have a View colour; input and aux have none, so QML must not
    // build such a property name for them.
    QColor m_inputBlock;
    QColor m_inputBlockLed;
    QColor m_eqBlock;
    QColor m_eqBlockLed;
    QColor m_eqView;
    QColor m_dyn1Block;
    QColor m_dyn1BlockLed;
    QColor m_dyn1View;
    QColor m_dyn2Block;
    QColor m_dyn2BlockLed;
    QColor m_dyn2View;
    QColor m_auxBlock;
    QColor m_auxBlockLed;
    // There is no single block colour to go with this Led colour; the list m_ammBlockColors takes
    // that place.
    QColor m_ammBlockLed;
    QColor m_gainTracking;
    QColor m_passbandSelector;
    QColor m_passbandLowPass;
    QColor m_passbandHighPass;
    QColor m_eqFillOn;
    QColor m_eqFillOff;
    // The three bands and the shared entry are separate properties. Unlike eqBand(), there is no
    // lookup by number for them, so QML has to choose by name.
    QColor m_multiband1;
    QColor m_multiband2;
    QColor m_multiband3;
    QColor m_multibandAll;
    // Three states, not two: code that picks a gate colour has to handle the transition as well as
    // closed and open.
    QColor m_gateClosed;
    QColor m_gateTransition;
    QColor m_gateOpen;
    QColor m_dynamics2Control;
    QColor m_thresholdColor;
    QColor m_geqBackground;
    QColor m_geqHighlight;
    // One colour for the geqBand property. It is easily mistaken for eqBand(), which is a method,
    // takes a band number and has a different name in QML.
    QColor m_geqBand;
    // Palette entries, reached in QML as colors.red and so on. They are independent of the named
    // colours Qt defines, so Qt::red or the string "red" is no substitute for them.
    QColor m_red;
    QColor m_darkRed;
    QColor m_green;
    QColor m_darkGreen;
    QColor m_sessionColumn;
    QColor m_snapshotColumn;
    QColor m_consoleColumn;
    // Each menu colour has its own property. A further menu needs both a member here and a
    // Q_PROPERTY line; without the latter, QML reads undefined and cannot assign it to a colour.
    QColor m_sessionMenu;
    QColor m_prefsMenu;
    QColor m_gpioMenu;
    QColor m_audioSyncMenu;
    QColor m_macrosMenu;
    QColor m_presetsMenu;
    QColor m_worksurfaceMenu;
    QColor m_geqMenu;
    QColor m_fxMenu;
    QColor m_matrixMenu;
    QColor m_systemMenu;
    QColor m_wrexaMenu;
    QColor m_extensionsMenu;
    QColor m_diagnosticsMenu;
    QColor m_keyboardHelpMenu;
    QColor m_crossfades;
    QColor m_automixMenu;
    QColor m_automixLed;
    // The two group colours are separate properties with no lookup by group number, so a further
    // group would need its own member and property.
    QColor m_automixGroupA;
    QColor m_automixGroupB;
    // The effect colours follow one pattern, a View entry and then entries for single controls.
    // The views read them by name, so renaming a property breaks its QML users only at run time,
    // not at compile time.
    QColor m_reverbView;
    QColor m_reverbTime;
    QColor m_reverbDelay;
    QColor m_reverbReflect;
    QColor m_reverbWetDry;
    QColor m_delayView;
    QColor m_delayTime;
    QColor m_delayFeedback;
    QColor m_delayMod;
    QColor m_delayWetDry;
    QColor m_enhancerView;
    QColor m_enhancerHigh;
    QColor m_enhancerMid;
    QColor m_enhancerLow;
    QColor m_chorusView;
    // Stands between two chorus colours but carries the delay prefix, and QML has to use the name
    // delayShape.
    QColor m_delayShape;
    QColor m_chorusWidth;
    QColor m_secondSocketRotary;
    QColor m_thirdSocketRotary;
    QColor m_socketControlMode;
    QColor m_lightGrey;
    QColor m_mediumGrey;
    QColor m_darkGrey;
    QColor m_black;
    // Needs an explicit value like the rest: a QColor left unset is invalid and has the components
    // of opaque black, which is not the same as a colour with alpha 0.
    QColor m_transparent;
    QColor m_safe;
    QColor m_sorvik;
    QColor m_klang;
    QColor m_updateSnapshot;
    QColor m_presetItem;
    // A list of QVariant rather than of QColor, because QML can use a QVariantList directly as an
    // array. The property is CONSTANT, so changing an element in QML does not reach this member.
    QVariantList m_ammBlockColors;
    // Has no property, so QML cannot read it. Each element is a QVariantList, the same type that
    // selectedColors() returns.
    QVector<QVariantList> m_shadeLadders;
};
