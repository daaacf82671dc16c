import QtQuick 2.15

// A clickable area of a channel strip, coloured from its strip's shades. Wheel events pass through
// unless a wheelTurned handler accepts them.
Rectangle {
    id: block

    property var shades: colors.selectedColors(0)
    property int shade: 2
    property bool active: false
    property bool selected: false
    property bool showOverrideColor: false
    property color overrideColor: "transparent"
    readonly property alias pressed: mouseArea.pressed
    readonly property color currentColor: {
        if (mouseArea.pressed)
            return shades[0]
        if (showOverrideColor)
            return overrideColor
        if (active)
            return shades[Math.max(0, shade - 1)]
        if (selected)
            return shades[0]
        return shades[shade]
    }

    signal clicked(var mouse)
    signal doubleClicked(var mouse)
    signal pressAndHold(var mouse)
    signal rightClicked(var mouse)
    signal wheelTurned(var wheel)

    radius: metrics.radiusSmall
    color: currentColor

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: {
            if (mouse.button === Qt.RightButton)
                block.rightClicked(mouse)
            else
                block.clicked(mouse)
        }
        onDoubleClicked: block.doubleClicked(mouse)
        onPressAndHold: block.pressAndHold(mouse)
        onWheel: wheel => {
            wheel.accepted = false
            block.wheelTurned(wheel)
        }
    }
}
