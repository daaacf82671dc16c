import QtQuick 2.15
import QtQml 2.15
import orvenna 1.0
import "javascript/EffectFunctions.js" as EffectFunctions

// A logarithmic slider over one parameter of an effect: it follows the parameter and writes it only
// while dragged.
LogarithmicSlider {
    id: slider

    property var target: null
    property string parameter

    objectName: parameter + "Slider"
    // The value is shown left of the handle and the end labels right of it, both clear of it.
    width: 1.5 * metrics.stripWidth
    grooveCenterOffset: metrics.controlSizeSmall
    labelPosition: Orvenna.Left
    height: parent ? parent.height : 0
    orientation: Qt.Vertical
    // The value in the unit its rotary shows.
    unit: EffectFunctions.unitForParameter(parameter)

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
