import QtQuick 2.15
import QtQml 2.15

// A slider over one parameter of an effect: it follows the parameter and writes it only while dragged.
Slider {
    id: slider

    property var target: null
    property string parameter
    // Counts such as the number of echoes are written as whole numbers.
    property bool wholeNumbers: false

    objectName: parameter + "Slider"
    width: metrics.controlSizeExtraLarge + 2 * metrics.marginLarge
    height: parent ? parent.height : 0
    orientation: Qt.Vertical

    Binding on value {
        when: !slider.pressed
        value: slider.target ? slider.target[slider.parameter] : slider.sliderMinValue
        restoreMode: Binding.RestoreNone
    }

    onValueChanged: {
        const written = wholeNumbers ? Math.round(value) : value
        if (pressed && target && target[parameter] !== written)
            target[parameter] = written
    }
}
