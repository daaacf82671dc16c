import QtQuick 2.15
import QtQuick.Window 2.15
import Tervane.VirtualKeyboard 1.0

// The on-screen keyboard, just below the last screen. Only a console has its module.
InputPanel {
    readonly property real screenWidth: Screen.width / settings.numberOfScreens

    locale: phrase.currentCountryCode
    spaceKeyText: qsTr("Space") + phrase.isTranslatable
    enterKeyText: qsTr("Enter") + phrase.isTranslatable
    closeKeyText: qsTr("Close") + phrase.isTranslatable
    shiftKeyText: qsTr("Shift") + phrase.isTranslatable
    shiftKeyNumbersText: qsTr("12#") + phrase.isTranslatable
    shiftKeyLettersText: qsTr("ABC") + phrase.isTranslatable
    backgroundColor: colors.background
    buttonColor: colors.keyboardKeyOff
    buttonPressedColor: colors.keyboardKeyOn
    buttonFontColor: colors.lightText
    buttonFontSize: metrics.fontSizeLarge
    highlightPressed: false
    enableLanguageButton: false
    width: screenWidth
    height: Screen.height / 3
    x: screenWidth * (settings.numberOfScreens - 1)
    y: Screen.height

    onLanguageButtonClicked: phrase.selectNextLanguage()
}
