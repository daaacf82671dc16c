import QtQuick 2.15

// A round bordered button with a centred icon.
Rectangle {
    id: root

    readonly property bool pressed: mouseArea.pressed
    property bool checked: false
    property alias iconSource: icon.source
    property alias iconScale: icon.scale
    property int verticalOffset: 0
    property int horizontalOffset: 0

    signal clicked()

    border.width: 2
    radius: 180

    Image {
        id: icon
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.verticalOffset
        anchors.horizontalCenterOffset: root.horizontalOffset
        width: root.width - 15
        height: width
        sourceSize.width: width
        sourceSize.height: height
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
