import QtQuick 2.15

// A coloured bar with a black line along its bottom.
Rectangle {
    height: 4

    Rectangle {
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
        }
        height: 1
        color: "black"
    }
}
