import QtQuick 2.15
import Orvenna.Components 1.0
import orvenna 1.0

// The round slider handle with its value and unit placed on one side.
Item {
    id: root

    property bool glow: false
    property color color: colors.lightText
    property color labelBGColor: "transparent"
    property alias labelPrefix: valueLabel.prefixText
    property alias labelSuffix: valueLabel.suffixText
    property alias label: formatter.value
    property alias showZeroValue: formatter.showZeroValue
    property alias unit: formatter.unit
    property alias valuePrecision: formatter.valuePrecision
    property alias dbValueInfLimit: formatter.dbInfLimit
    property alias unitTextSize: valueLabel.unitTextSize
    property alias valueTextSize: valueLabel.valueTextSize
    property int labelPosition: Orvenna.Left
    property int labelCenterOffset: 0
    readonly property alias valueLabelItem: valueLabel

    readonly property bool _beside: labelPosition === Orvenna.Left || labelPosition === Orvenna.Right
    readonly property bool _above: !_beside && labelPosition !== Orvenna.Down

    width: 30
    height: 30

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
        anchors.fill: valueLabel
        anchors.margins: -5
        color: root.labelBGColor
    }

    UnitLabel {
        id: valueLabel
        objectName: "valueLabel"
        color: colors.lightText
        valueTextSize: metrics.fontSizeLarge
        unitTextSize: metrics.fontSizeMedium
        valueText: formatter.valueString
        unitText: formatter.unitString

        anchors.right: root.labelPosition === Orvenna.Left ? circle.left : undefined
        anchors.left: root.labelPosition === Orvenna.Right ? circle.right : undefined
        anchors.verticalCenter: root._beside ? circle.verticalCenter : undefined
        anchors.verticalCenterOffset: root.labelCenterOffset
        anchors.top: root.labelPosition === Orvenna.Down ? circle.bottom : undefined
        anchors.bottom: root._above ? circle.top : undefined
        anchors.bottomMargin: metrics.marginSmall
        anchors.horizontalCenter: root._beside ? undefined : circle.horizontalCenter
        anchors.horizontalCenterOffset: root._above ? root.labelCenterOffset : 0
    }
}
