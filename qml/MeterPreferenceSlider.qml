import QtQuick 2.15
import QtQml 2.15
import orvenna 1.0

// A time slider over one meter preference: follows it while not pressed and writes it while dragged.
Slider {
    id: slider

    property var meter: null
    property string preference

    function rangeLabel(seconds) {
        return seconds < 1 ? Math.round(seconds * 1000) + "ms" : Math.round(seconds) + "s"
    }

    width: metrics.stripWidth * 6
    height: metrics.stripWidth
    unit: Unit.Time
    minValueText: rangeLabel(sliderMinValue)
    maxValueText: rangeLabel(sliderMaxValue)
    onValueChanged: {
        if (pressed && enabled && meter && meter[preference] !== value)
            meter[preference] = value
    }

    Binding {
        target: slider
        property: "value"
        value: slider.meter ? slider.meter[slider.preference] : slider.sliderMinValue
        when: !slider.pressed
        restoreMode: Binding.RestoreNone
    }
}
