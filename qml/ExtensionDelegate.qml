import QtQuick 2.15

// One row of the "Extensions" view: the plug-in's icon on its colour, its name and description.
Item {
    id: extensionDelegate

    property string name
    property string description
    property url icon
    property color iconColor: "white"

    signal clicked()

    objectName: "extensionDelegate"
    height: 64
    opacity: enabled ? 1.0 : 0.5

    Rectangle {
        id: iconSquare

        width: 48
        height: 48
        anchors.verticalCenter: parent.verticalCenter
        color: extensionDelegate.iconColor

        Image {
            anchors.fill: parent
            anchors.margins: 8
            source: extensionDelegate.icon
        }
    }

    Column {
        anchors.left: iconSquare.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter

        Text {
            width: parent.width
            text: extensionDelegate.name
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 18
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }

        Text {
            width: parent.width
            visible: extensionDelegate.description !== ""
            text: extensionDelegate.description
            textFormat: Text.PlainText
            color: "#b0b0b0"
            font.pixelSize: 14
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: extensionDelegate.clicked()
    }
}
