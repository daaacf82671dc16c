import QtQuick 2.15
import QtGraphicalEffects 1.0

// A round handle that the user drags on both axes; a glow of its colour shows while it is held.
Item {
    id: root

    property alias drag: mouseArea.drag
    property alias color: circle.color
    property real touchThreshold: metrics.controlSizeMedium
    readonly property bool touched: mouseArea.pressed

    signal clicked(var mouse)
    signal pressed(var mouse)
    signal doubleClicked(var mouse)

    RectangularGlow {
        anchors.fill: circle
        visible: root.touched
        glowRadius: 64
        cornerRadius: 16
        color: circle.color
    }

    Rectangle {
        id: circle
        anchors.fill: parent
        radius: width / 2
        border.width: 3
        border.color: colors.lightText
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        anchors.margins: -root.touchThreshold
        drag.target: root
        drag.threshold: 0
        onClicked: mouse => root.clicked(mouse)
        onPressed: mouse => root.pressed(mouse)
        onDoubleClicked: mouse => root.doubleClicked(mouse)
    }
}
