import QtQuick 2.15

// One block of a plain strip: a rectangle with a line of text.
Rectangle {
    property alias text: label.text

    color: "#303030"

    Text {
        id: label
        anchors.centerIn: parent
        color: "white"
        textFormat: Text.PlainText
    }
}
