import QtQuick 2.15
import QtQml 2.15

// A logarithmic slider over one parameter of an effect: it follows the parameter and writes it only
// while dragged.
LogarithmicSlider {
    id: slider

    property var target: null
    property string parameter

    objectName: parameter + "Slider"
    width: metrics.controlSizeExtraLarge + 2 * metrics.marginLarge
    height: parent ? parent.height : 0
    orientation: Qt.Vertical

    Binding on value {
        when: !slider.pressed
        value: slider.target ? slider.target[slider.parameter] : slider.minValue
        restoreMode: Binding.RestoreNone
    }

    onValueChanged: {
        if (pressed && target && target[parameter] !== value)
            target[parameter] = value
    }
}
