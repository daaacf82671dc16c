import QtQuick 2.15
import QtQuick.Controls 1.4 as Controls

// A clickable area with a fill, optionally checkable and part of an exclusive group.
Item {
    id: root

    signal clicked(var mouse)
    signal pressed(var mouse)
    signal released(var mouse)

    property color color: "transparent"
    property alias border: fill.border
    property alias radius: fill.radius
    property alias propagateComposedEvents: mouseArea.propagateComposedEvents
    property bool checkable: false
    property bool checked: false
    property Controls.ExclusiveGroup exclusiveGroup: null
    readonly property bool containsPress: mouseArea.containsPress

    property Controls.ExclusiveGroup _boundGroup: null

    onExclusiveGroupChanged: {
        if (_boundGroup)
            _boundGroup.unbindCheckable(root)
        _boundGroup = exclusiveGroup
        if (exclusiveGroup)
            exclusiveGroup.bindCheckable(root)
    }

    Rectangle {
        id: fill
        anchors.fill: parent
        color: root.color
        opacity: !root.enabled ? 0.3 : mouseArea.pressed ? 0.7 : 1
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onClicked: {
            if (root.checkable)
                root.checked = !root.checked
            root.clicked(mouse)
        }
        onPressed: root.pressed(mouse)
        onReleased: root.released(mouse)
        onPressAndHold: root.pressed(mouse)
    }
}
