import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// Sample-rate conversion of a Dante 64/96 card: its state and the console and card rates.
Column {
    id: control

    property var port: null
    property var wrexaCard: null

    readonly property bool _active: wrexaCard !== null && wrexaCard.samplerateConversionActive
    readonly property int _consoleRate: uiModel.session.preferences.sampleRate
    readonly property bool _mismatch: wrexaCard !== null && !_active
                                      && Math.abs(wrexaCard.cardSamplerate - _consoleRate) > 50
    readonly property color _rateColor: _mismatch ? colors.red : colors.darkGreen

    function cardRateText(rate) {
        const difference = rate - 48000
        if (Math.abs(difference) < 50)
            return "48K"
        return difference > 40000 ? "96K" : "-"
    }

    spacing: metrics.marginMedium

    CommonText {
        font.pixelSize: metrics.fontSizeMedium
        text: "Samplerate Conversion"
    }

    Row {
        spacing: metrics.marginMedium

        Column {
            CommonText {
                objectName: "srcTile"
                color: control._active ? colors.socketControlMode : colors.lightText
                text: "SRC"
            }
            CommonText {
                objectName: "srcState"
                color: control._active ? colors.socketControlMode : colors.lightText
                text: control._active ? "Enabled" : "Disabled"
            }
        }

        Column {
            CommonText {
                objectName: "consoleRate"
                color: control._rateColor
                text: control._consoleRate === 96000 ? "96K" : "48K"
            }
            CommonText {
                text: qsTr("Console") + phrase.isTranslatable
            }
        }

        CommonText {
            objectName: "srcActiveLabel"
            anchors.verticalCenter: parent.verticalCenter
            visible: control._active && control.wrexaCard.srcDirection !== WrexaCard.Off
            font.pixelSize: metrics.fontSizeExtraSmall
            color: colors.darkGreen
            text: "SRC Active"
        }

        Column {
            CommonText {
                objectName: "cardRate"
                color: control._rateColor
                text: control.wrexaCard ? control.cardRateText(control.wrexaCard.cardInputSamplerate) : "-"
            }
            CommonText {
                text: qsTr("Dante") + phrase.isTranslatable
            }
        }
    }
}
