import QtQuick 2.15
import QtQml 2.15
import Tervane.Components 2.0

// A drag handle that scrolls listView; the list follows the handle while it is held, the handle
// follows the list otherwise.
Rectangle {
    id: root

    property Flickable listView: null

    readonly property real _maxDragY: listView ? listView.height - handle.height : 0
    readonly property real _scrollRange: listView ? listView.contentHeight - listView.height : 0

    color: colors.channelDarkBg
    radius: handle.radius

    ColorButtonBackground {
        id: handle
        objectName: "handle"
        anchors.horizontalCenter: parent.horizontalCenter
        width: metrics.stripWidth / 2
        height: metrics.menuItemSize
        dimmed: dragArea.pressed
        bgColor: typeof viewRoot !== "undefined" ? viewRoot.titleColor : colors.lightGrey
        visible: root.listView !== null && root.listView.visibleArea.heightRatio < 1

        onYChanged: {
            if (dragArea.pressed && root._maxDragY > 0)
                root.listView.contentY = y * root._scrollRange / root._maxDragY
        }

        Image {
            anchors.centerIn: parent
            width: parent.width * 0.75
            fillMode: Image.PreserveAspectFit
            source: "img/common/vertical-drag-arrow"
        }

        MouseArea {
            id: dragArea
            anchors.fill: parent
            drag.target: handle
            drag.axis: Drag.YAxis
            drag.minimumY: 0
            drag.maximumY: root._maxDragY
        }
    }

    Binding {
        target: handle
        property: "y"
        value: root._scrollRange > 0 ? root.listView.contentY * root._maxDragY / root._scrollRange : 0
        when: !dragArea.pressed
        restoreMode: Binding.RestoreNone
    }
}
