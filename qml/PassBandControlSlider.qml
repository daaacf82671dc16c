import QtQuick 2.15

// A framed two-handle frequency slider: low, centre and high band of a filter or crossover.
Rectangle {
    id: frame

    signal lowControlClicked()
    signal centreControlClicked()
    signal highControlClicked()

    readonly property bool lowControlPressed: slider.lowControlPressed
    readonly property bool highControlPressed: slider.highControlPressed
    readonly property bool centerDragPressed: slider.centerDragPressed
    property alias lowBandColor: slider.lowGrooveColor
    property alias centreBandColor: slider.midGrooveColor
    property alias highBandColor: slider.highGrooveColor
    property alias backgroundColor: slider.backgroundColor
    property alias lowBandHeight: slider.lowRectHeight
    property alias centreBandHeight: slider.midRectHeight
    property alias highBandHeight: slider.highRectHeight
    property alias lowValue: slider.lowValue
    property alias highValue: slider.highValue
    property alias lowHandleHighlight: slider.lowControlHighlight
    property alias highHandleHighlight: slider.highControlHighlight

    color: "transparent"
    border.width: 2
    border.color: colors.mediumGrey
    radius: metrics.radiusSmall

    DualHandleLogarithmicSlider {
        id: slider
        objectName: "dualSlider"
        anchors.fill: parent
        anchors.margins: frame.border.width
        onLowControlClicked: frame.lowControlClicked()
        onCentreControlClicked: frame.centreControlClicked()
        onHighControlClicked: frame.highControlClicked()
    }
}
