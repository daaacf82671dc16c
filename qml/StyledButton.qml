import QtQuick 2.15

// A plain rectangle that reports clicks.
Rectangle {
    id: root

    signal clicked()

    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
