import QtQuick 2.15
import orvenna 1.0
import Orvenna.Components 1.0
import Orvenna.Ranges 1.0

// The input delay as time, as distance at the speed of sound, and as a share of the longest delay.
StripBlock {
    id: block

    property double delay: 0
    property color fillColor: colors.lightText
    property color backgroundColor: colors.meterBackground
    property color textColor: colors.lightText

    component ValueLine: Row {
        property alias unit: formatter.unit
        property alias value: formatter.value
        property string caption: ""

        spacing: metrics.marginSmall

        UnitFormatter {
            id: formatter
            visible: false
        }

        Text {
            id: valueText
            objectName: "valueText"
            textFormat: Text.PlainText
            font.pixelSize: metrics.fontSizeSmall
            color: block.textColor
            text: formatter.valueString
        }

        Text {
            objectName: "unitText"
            anchors.baseline: valueText.baseline
            textFormat: Text.PlainText
            font.pixelSize: metrics.fontSizeExtraSmall
            color: block.textColor
            text: formatter.unitString
        }
    }

    ValueLine {
        id: timeLine
        objectName: "timeLine"
        anchors {
            top: parent.top
            left: parent.left
            margins: metrics.stripMargin
        }
        unit: Unit.Time
        value: block.delay
    }

    Text {
        anchors {
            right: parent.right
            rightMargin: metrics.stripMargin
            baseline: timeLine.bottom
        }
        textFormat: Text.PlainText
        font.pixelSize: metrics.fontSizeExtraSmall
        color: block.textColor
        text: qsTr("Delay") + phrase.isTranslatable
    }

    ValueLine {
        objectName: "distanceLine"
        anchors {
            top: timeLine.bottom
            left: parent.left
            leftMargin: metrics.stripMargin
        }
        unit: Unit.Metres
        value: block.delay * 340.3
    }

    ValueProportionIndicator {
        objectName: "delayProportion"
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            margins: metrics.stripMargin
        }
        height: metrics.meterThicknessSmall
        fillColor: block.fillColor
        backgroundColor: block.backgroundColor
        minValue: DelayRange.InputDelayMinTime
        maxValue: DelayRange.InputDelayMaxTime
        value: block.delay
    }
}
