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

    TimeSlider {
        id: attackSlider
        objectName: "attackSlider"
        y: 0
        x: 0
        width: controls.axisX(GateRange.MaxAttackTime)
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
        x: controls.axisX(GateRange.MinHoldTime) + controls._handleSize
        width: controls.axisX(GateRange.MaxHoldTime) - controls._handleSize - x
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
        x: controls.axisX(GateRange.MinReleaseTime) + controls._handleSize
        width: controls.width - x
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
            x: -timeSlider.x
            width: timeSlider.x
            height: metrics.sliderSizeSmall
            color: Qt.darker(controls.color)
        }

        Repeater {
            model: timeSlider.ticks

            Text {
                required property var modelData
                x: cartesianLogarithmicProjection.xForLogValue(modelData.time, timeSlider.width, timeSlider.maxValue,
                                                               timeSlider.minValue) - width / 2
                anchors.bottom: parent.bottom
                text: modelData.text
                font.pixelSize: metrics.fontSizeSmall
                color: colors.controlBg
            }
        }
    }
}
