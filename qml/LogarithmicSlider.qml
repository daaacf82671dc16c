import QtQuick 2.15
import QtQml 2.15

// A slider whose linear position 0 .. 1000 maps to a logarithmic value between minValue and maxValue.
Item {
    id: root

    property real value: 0
    property real valueLabel: value
    property real minValue: 0
    property real maxValue: 0
    readonly property bool pressed: slider.pressed

    default property alias data: slider.defaultData
    property alias orientation: slider.orientation
    property alias grooveBackgroundColor: slider.grooveBackgroundColor
    property alias backgroundColor: slider.backgroundColor
    property alias grooveFillColor: slider.grooveFillColor
    property alias labelPosition: slider.labelPosition
    property alias unit: slider.unit
    property alias minValueText: slider.minValueText
    property alias maxValueText: slider.maxValueText
    property alias title: slider.title
    property alias grooveEndMarginLow: slider.grooveEndMarginLow
    property alias grooveEndMarginHigh: slider.grooveEndMarginHigh
    property alias grooveCenterOffset: slider.grooveCenterOffset
    property alias highlight: slider.highlight
    property alias handleComponent: slider.handleComponent
    property alias handleSize: slider.handleSize
    property alias valueTextSize: slider.valueTextSize
    property alias unitTextSize: slider.unitTextSize

    readonly property real _scale: 1000

    function _position() {
        if (width <= 0)
            return 0
        return cartesianLogarithmicProjection.xForLogValue(value, width, maxValue, minValue) / width * _scale
    }

    Binding {
        target: slider
        property: "value"
        value: root._position()
        when: !slider.pressed
        restoreMode: Binding.RestoreNone
    }

    Slider {
        id: slider
        anchors.fill: parent
        sliderMinValue: 0
        sliderMaxValue: root._scale
        valueLabel: root.valueLabel
        onValueChanged: {
            if (pressed)
                root.value = cartesianLogarithmicProjection.logValueForX(root.width / root._scale * value, root.width,
                                                                         root.maxValue, root.minValue)
        }
    }
}
