import QtQuick 2.15
import Tervane.Components 2.0

// A time label centred at its place on a logarithmic axis across its parent.
CommonText {
    id: root

    // The model role, when the label is a view's delegate.
    property real timeInSeconds: typeof model !== "undefined" && model ? model.timeInSeconds : 0
    property real minValue
    property real maxValue

    font.pixelSize: metrics.fontSizeSmall
    color: colors.controlBg
    x: (parent ? cartesianLogarithmicProjection.xForLogValue(timeInSeconds, parent.width, maxValue, minValue)
                : 0) - width / 2
}
