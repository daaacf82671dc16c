import QtQuick 2.15
import QtQml 2.15
import Orvenna.ResponseCurves 1.0
import Tervane.Components 2.0

// A channel fader in fader positions 0 .. FaderResponseCurve.maximum with a 0 dB mark. A drag only
// reports faderMoved; the owner writes the position back into value.
Item {
    id: root

    property int value: 0
    property int faderValue: (1 - value / FaderResponseCurve.maximum) * _dragRange
    readonly property bool faderTouched: capArea.containsMouse
    property alias backgroundColor: track.color
    readonly property real _dragRange: height - handle.height

    signal doubleClicked()
    signal faderMoved(int faderValue)

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: metrics.stripWidth * 3

    function _handleY() {
        return (1 - value / FaderResponseCurve.maximum) * _dragRange
    }

    Item {
        id: handle
        objectName: "handle"
        width: root.width
        height: metrics.stripBlockHeightSmall
        onYChanged: {
            if (dragArea.pressed)
                root.faderMoved(Math.trunc((1 - y / root._dragRange) * FaderResponseCurve.maximum))
        }
    }

    Binding {
        target: handle
        property: "y"
        value: root._handleY()
        when: !dragArea.pressed
        restoreMode: Binding.RestoreNone
    }

    Rectangle {
        id: track
        anchors.horizontalCenter: parent.horizontalCenter
        y: handle.height / 2
        width: metrics.stripMargin
        height: root.height - handle.height
        radius: width / 2
        color: colors.background
    }

    Rectangle {
        id: zeroMark
        objectName: "zeroMark"
        anchors.left: track.right
        anchors.leftMargin: 12
        y: (1 - FaderResponseCurve.reverseConversion(0) / FaderResponseCurve.maximum) * root._dragRange
           + handle.height / 2
        width: 5
        height: 1
        color: colors.lightGrey
    }

    CommonText {
        anchors.left: zeroMark.right
        anchors.leftMargin: 2
        anchors.verticalCenter: zeroMark.verticalCenter
        color: colors.lightGrey
        font.pixelSize: metrics.fontSizeExtraSmall
        text: qsTr("0 dB") + phrase.isTranslatable
    }

    MouseArea {
        id: dragArea
        anchors.fill: parent
        drag.target: handle
        drag.axis: Drag.YAxis
        drag.minimumY: 0
        drag.maximumY: root._dragRange
        onDoubleClicked: root.doubleClicked()
    }

    Image {
        anchors.centerIn: handle
        source: root.enabled ? "img/FaderCapWhite.png" : "img/FaderCapGrey.png"

        MouseArea {
            id: capArea
            anchors.fill: parent
            anchors.margins: 20
            hoverEnabled: true
            propagateComposedEvents: true
            onPressed: mouse.accepted = false
            onClicked: mouse.accepted = false
            onDoubleClicked: mouse.accepted = false
            onPositionChanged: mouse.accepted = false
        }
    }
}
