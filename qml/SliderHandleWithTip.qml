import QtQuick 2.15
import Orvenna.Components 1.0
import orvenna 1.0

// A round handle with a tip bar standing on it and the value above the tip.
Item {
    id: root

    property bool glow: false
    property color color: colors.lightText
    property color labelBGColor: "transparent"
    property alias label: formatter.value
    property alias unit: formatter.unit
    property int labelPosition: Orvenna.Left

    width: metrics.controlSizeMedium
    height: metrics.controlSizeMedium

    UnitFormatter {
        id: formatter
    }

    Rectangle {
        id: circle
        anchors.fill: parent
        radius: width / 2
        color: root.color
    }

    Rectangle {
        id: tip
        anchors.horizontalCenter: circle.horizontalCenter
        anchors.bottom: circle.top
        anchors.bottomMargin: -metrics.marginSmall
        width: 6
        height: circle.height
        color: root.color
        border.width: 2
        border.color: root.labelBGColor
    }

    Rectangle {
        anchors.fill: valueLabel
        color: root.labelBGColor
    }

    UnitLabel {
        id: valueLabel
        anchors.horizontalCenter: tip.horizontalCenter
        anchors.bottom: tip.top
        anchors.bottomMargin: metrics.marginLarge
        color: colors.lightText
        valueTextSize: metrics.fontSizeLarge
        valueText: formatter.valueString
        unitText: formatter.unitString
    }
}
