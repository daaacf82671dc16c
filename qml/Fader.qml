import QtQuick 2.15
import Tervane.Components 2.0

// A vertical fader over a linear range, maxValue at the top, with an optional dotted scale.
Item {
    id: root

    property real value: 0
    property real minValue: 0
    property real maxValue: 0
    property bool highlight: false
    property bool showScale: false
    property bool showScaleValues: false
    property int scaleStep: 5
    property alias pressed: dragArea.pressed
    property real _ratio: 0
    property int _verticalMargins: width * 0.5
    property bool _completed: false

    function moveTo(newValue) {
        if (newValue < minValue || newValue > maxValue) {
            console.error("Slider value must be withing range of min and max value", newValue, minValue, maxValue)
            return
        }
        value = newValue
        _ratio = (height - _verticalMargins) / (maxValue - minValue)
        const y = (maxValue - value) * _ratio
        if (y >= 0)
            handle.y = y
    }

    Component.onCompleted: {
        _completed = true
        moveTo(value)
    }
    onHeightChanged: if (_completed) moveTo(value)
    on_VerticalMarginsChanged: if (_completed) moveTo(value)
    onValueChanged: if (_completed && !dragArea.drag.active) moveTo(value)

    Rectangle {
        id: track
        anchors.horizontalCenter: parent.horizontalCenter
        y: root._verticalMargins / 2
        width: root.width * 0.05
        height: root.height - root._verticalMargins
        color: root.highlight ? colors.black : "black"
    }

    Rectangle {
        readonly property real trackCenter: track.y + track.height / 2
        readonly property real handleCenter: handle.y + handle.height / 2
        anchors.horizontalCenter: track.horizontalCenter
        width: track.width
        y: Math.min(trackCenter, handleCenter)
        height: Math.abs(trackCenter - handleCenter)
        color: colors.mediumGrey
    }

    Column {
        objectName: "scale"
        x: -width / 2
        y: track.y
        height: track.height
        visible: root.showScale

        Repeater {
            id: scaleCells
            model: Math.max(0, Math.floor(root.maxValue - root.minValue) + 1)

            Item {
                readonly property bool dotShown: index % root.scaleStep === 0
                readonly property real scaleValue: root.maxValue - index
                width: metrics.marginMedium
                height: (root.height - root._verticalMargins) / scaleCells.count

                Rectangle {
                    id: dot
                    anchors.centerIn: parent
                    width: metrics.marginSmall
                    height: width
                    radius: width / 2
                    color: "white"
                    visible: parent.dotShown
                }

                CommonText {
                    anchors.horizontalCenter: dot.horizontalCenter
                    anchors.bottom: dot.top
                    anchors.bottomMargin: metrics.marginMedium
                    text: parent.scaleValue.toFixed(0)
                    font.pixelSize: metrics.fontSizeSmall
                    visible: parent.dotShown && root.showScaleValues
                }
            }
        }
    }

    Item {
        id: handle
        objectName: "handle"
        width: root.width
        height: root._verticalMargins
        onYChanged: {
            if (dragArea.drag.active)
                root.value = root.maxValue - y / root._ratio
        }
    }

    Image {
        anchors.centerIn: handle
        width: root.width
        fillMode: Image.PreserveAspectFit
        source: root.highlight ? "img/FaderCapWhite.png" : "img/FaderCapGrey.png"
    }

    MouseArea {
        id: dragArea
        anchors.fill: parent
        hoverEnabled: true
        drag.target: containsMouse ? handle : null
        drag.axis: Drag.YAxis
        drag.minimumY: 0
        drag.maximumY: root.height - root._verticalMargins
    }
}
