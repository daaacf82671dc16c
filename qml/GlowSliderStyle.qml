import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import orvenna 1.0

// A style for the Qt Quick Controls 1 slider with the shell's groove and handle.
SliderStyle {
    id: style

    property color handleColor: colors.lightText
    property color grooveFillColor
    property color grooveBackgroundColor: colors.controlBg
    property color valueBGColor: colors.background
    property int labelPosition: Orvenna.Left
    property int rotation: 0
    property real label: 0
    property string labelPrefix
    property int labelValueSize: metrics.fontSizeLarge
    property int labelPrefixSize: metrics.fontSizeMedium
    property bool showZeroValue: true
    property int grooveHeight: metrics.sliderSizeSmall
    property int handleSize: metrics.controlSizeMedium
    property int unit: Unit.None

    groove: SliderGroove {
        implicitWidth: control.width
        implicitHeight: style.grooveHeight
        turnPoint: styleData.handlePosition
        leftFill: style.grooveFillColor
        rightFill: style.grooveBackgroundColor
    }

    handle: SliderHandle {
        width: style.handleSize
        height: style.handleSize
        color: style.handleColor
        glow: control.pressed
        labelBGColor: style.valueBGColor
        labelPosition: style.labelPosition
        labelPrefix: style.labelPrefix
        unitTextSize: style.labelPrefixSize
        valueTextSize: style.labelValueSize
        showZeroValue: style.showZeroValue
        label: style.label
        unit: style.unit
        rotation: control.orientation === Qt.Vertical ? 90 : 0
    }
}
