import QtQuick 2.15
import QtQml 2.15

// A slider over one parameter of an effect: it follows the parameter and writes it only while dragged.
Slider {
    id: slider

    property var target: null
    property string parameter

    height: parent ? parent.height : 0
    orientation: Qt.Vertical

    Binding on value {
        when: !slider.pressed
        value: slider.target ? slider.target[slider.parameter] : slider.sliderMinValue
        restoreMode: Binding.RestoreNone
    }

    onValueChanged: {
        if (pressed && target && target[parameter] !== value)
            target[parameter] = value
    }
}
