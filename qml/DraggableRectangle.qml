import QtQuick 2.15

// A bar the user drags along one axis; its touch area is widened across the drag direction.
Rectangle {
    id: root

    property alias drag: mouseArea.drag
    property real touchThreshold: metrics.controlSizeMedium
    readonly property bool touched: mouseArea.pressed
    readonly property bool _vertical: mouseArea.drag.axis === Drag.XAxis

    color: colors.lightGrey

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        anchors.leftMargin: root._vertical ? -root.touchThreshold : 0
        anchors.rightMargin: root._vertical ? -root.touchThreshold : 0
        anchors.topMargin: root._vertical ? 0 : -root.touchThreshold
        anchors.bottomMargin: root._vertical ? 0 : -root.touchThreshold
        drag.target: root
        drag.threshold: 0
    }
}
