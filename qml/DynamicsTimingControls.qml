import QtQuick 2.15
import QtQml 2.15
import Orvenna.Ranges 1.0
import orvenna 1.0

// Attack, hold and release sliders of a gate on one shared logarithmic time axis.
Item {
    id: controls

    property color color: "#C98E32"
    property real attack: GateRange.MinAttackTime
    property real hold: GateRange.MinHoldTime
    property real release: GateRange.MinReleaseTime
    property real maxTime: GateRange.MaxReleaseTime
    property real minTime: GateRange.MinAttackTime

    readonly property bool attackPressed: attackSlider.pressed
    readonly property bool holdPressed: holdSlider.pressed
    readonly property bool releasePressed: releaseSlider.pressed
    readonly property bool sliderPressed: attackPressed || holdPressed || releasePressed
    property alias highlightAttackSlider: attackSlider.highlight
    property alias highlightHoldSlider: holdSlider.highlight
    property alias highlightReleaseSlider: releaseSlider.highlight

    readonly property real _handleSize: metrics.controlSizeMedium
    // A margin below the last row keeps its tick labels off the screen's bottom edge.
    readonly property real _rowHeight: (height - metrics.marginLarge) / 3

    // The x of a time on the common axis across the whole width.
    function axisX(time) {
        return cartesianLogarithmicProjection.xForLogValue(time, width, maxTime, minTime)
    }

    // Each slider is a row across the whole width; only its groove covers its part of the axis.
    TimeSlider {
        id: attackSlider
        objectName: "attackSlider"
        y: 0
        grooveEndMarginLow: 0
        grooveEndMarginHigh: controls.width - controls.axisX(GateRange.MaxAttackTime)
        title: qsTr("Attack") + phrase.isTranslatable
        minValue: GateRange.MinAttackTime
        maxValue: GateRange.MaxAttackTime
        minValueText: "0.5ms"
        maxValueText: "100ms"
        modelValue: controls.attack
        ticks: [{text: "2", time: 0.002}, {text: "10", time: 0.01}]
        onWritten: time => controls.attack = time
    }

    TimeSlider {
        id: holdSlider
        objectName: "holdSlider"
        y: controls._rowHeight
        grooveEndMarginLow: controls.axisX(GateRange.MinHoldTime) + controls._handleSize
        grooveEndMarginHigh: controls.width - controls.axisX(GateRange.MaxHoldTime) + controls._handleSize
        title: qsTr("Hold") + phrase.isTranslatable
        minValue: GateRange.MinHoldTime
        maxValue: GateRange.MaxHoldTime
        minValueText: "2ms"
        maxValueText: "2s"
        modelValue: controls.hold
        ticks: [{text: "10", time: 0.01}, {text: "100", time: 0.1}]
        showLowBar: true
        onWritten: time => controls.hold = time
    }

    TimeSlider {
        id: releaseSlider
        objectName: "releaseSlider"
        y: 2 * controls._rowHeight
        grooveEndMarginLow: controls.axisX(GateRange.MinReleaseTime) + controls._handleSize
        grooveEndMarginHigh: 0
        title: qsTr("Release") + phrase.isTranslatable
        minValue: GateRange.MinReleaseTime
        maxValue: GateRange.MaxReleaseTime + 0.0001
        minValueText: "5ms"
        maxValueText: "5s"
        modelValue: controls.release
        ticks: [{text: "100", time: 0.1}]
        showLowBar: true
        onWritten: time => controls.release = time
    }

    // One time slider that shows its model value and reports a new one only while dragged.
    component TimeSlider: LogarithmicSlider {
        id: timeSlider

        property real modelValue
        property var ticks: []
        property bool showLowBar: false

        signal written(real time)

        // How far the handle's centre travels along the groove.
        readonly property real _travel: width - grooveEndMarginLow - grooveEndMarginHigh - handleSize

        // The centre of the handle when the slider shows that time.
        function centreAt(time) {
            return grooveEndMarginLow + handleSize / 2
                + cartesianLogarithmicProjection.xForLogValue(time, 1000, maxValue, minValue) / 1000 * _travel
        }

        width: controls.width
        height: controls._rowHeight
        labelPosition: Orvenna.Up
        grooveBackgroundColor: colors.background
        grooveFillColor: controls.color
        unit: Unit.Time
        handleSize: controls._handleSize
        onValueChanged: {
            if (pressed && value !== modelValue)
                written(value)
        }

        Binding {
            target: timeSlider
            property: "value"
            value: timeSlider.modelValue
            when: !timeSlider.pressed
            restoreMode: Binding.RestoreNone
        }

        Rectangle {
            visible: timeSlider.showLowBar
            anchors.verticalCenter: parent.verticalCenter
            width: timeSlider.grooveEndMarginLow
            height: metrics.sliderSizeSmall
            color: Qt.darker(controls.color)
        }

        Repeater {
            model: timeSlider.ticks

            Text {
                required property var modelData
                x: timeSlider.centreAt(modelData.time) - width / 2
                anchors.bottom: parent.bottom
                text: modelData.text
                font.pixelSize: metrics.fontSizeSmall
                color: colors.controlBg
            }
        }
    }
}
