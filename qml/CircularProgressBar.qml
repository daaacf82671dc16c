import QtQuick 2.15

// A 270-degree arc from the lower left over the top to the lower right, filling clockwise.
Canvas {
    id: root

    property color lineColor: colors.lightText
    property real lineWidth: 8
    property real centerWidth: width / 2
    property real centerHeight: height / 2
    readonly property real radius: width / 2 - lineWidth
    property real minimumValue: 0
    property real maximumValue: 100
    property real currentValue: 0
    readonly property real angle: (currentValue - minimumValue) / (maximumValue - minimumValue) * 1.5 * Math.PI
    property real angleOffset: -1.25 * Math.PI

    antialiasing: true

    onMinimumValueChanged: requestPaint()
    onMaximumValueChanged: requestPaint()
    onCurrentValueChanged: requestPaint()
    onLineColorChanged: requestPaint()

    onPaint: {
        const context = getContext("2d")
        context.save()
        context.clearRect(0, 0, width, height)
        context.beginPath()
        context.arc(centerWidth, centerHeight, radius, angleOffset, angleOffset + angle, false)
        context.lineWidth = lineWidth
        context.strokeStyle = lineColor
        context.lineCap = "round"
        context.stroke()
        context.restore()
    }
}
