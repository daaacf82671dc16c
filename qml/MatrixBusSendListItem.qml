import QtQuick 2.15
import orvenna 1.0
import Orvenna.Components 1.0

// One send of a matrix input: name, gain, on/off and a gain bar.
MouseArea {
    id: item

    property string name
    property color textColor: sendEnabled || selected ? colors.lightText : colors.darkText
    property real gain: -150
    property bool sendEnabled: false
    property bool selected: false

    acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton

    Rectangle {
        objectName: "sendBackground"
        anchors.fill: parent
        anchors.margins: metrics.stripBlockSpacing / 2
        radius: metrics.radiusSmall
        color: {
            if (item.selected)
                return item.sendEnabled ? colors.matrixSend : colors.matrixSendDimmed
            return item.sendEnabled ? colors.lightGrey : colors.mediumGrey
        }

        Text {
            anchors {
                left: parent.left
                right: parent.right
                top: parent.top
                margins: metrics.stripBlockMargin
            }
            height: parent.height / 2
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
            font.pixelSize: metrics.fontSizeMedium
            color: item.textColor
            text: item.name
        }

        UnitLabel {
            objectName: "gainLabel"
            anchors {
                left: parent.left
                bottom: gainBar.top
                margins: metrics.stripBlockMargin
            }
            valueText: gainFormatter.valueString
            unitText: gainFormatter.unitString
            valueTextSize: metrics.fontSizeSmall
            unitTextSize: metrics.fontSizeExtraSmall
            color: item.textColor
        }

        Text {
            objectName: "onOffText"
            anchors {
                right: parent.right
                bottom: gainBar.top
                margins: metrics.stripBlockMargin
            }
            font.pixelSize: metrics.fontSizeSmall
            color: item.textColor
            text: item.sendEnabled ? qsTr("On") + phrase.isTranslatable : qsTr("Off") + phrase.isTranslatable
        }

        GainIndicator {
            id: gainBar
            anchors {
                left: parent.left
                right: parent.right
                bottom: parent.bottom
                margins: metrics.stripBlockMargin
            }
            height: metrics.meterThicknessSmall
            value: item.gain
            color: colors.channelDarkBg
            indicatorColor: item.textColor
        }
    }

    UnitFormatter {
        id: gainFormatter
        unit: Unit.Decibel
        value: item.gain
    }
}
