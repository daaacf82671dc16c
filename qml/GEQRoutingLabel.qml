import QtQuick 2.15
import orvenna 1.0

// Where a graphic equaliser takes its signal from and sends it to.
Rectangle {
    id: label

    property var receiverSocket: null
    property var senderSocket: null

    readonly property bool inputRouted: receiverSocket !== null && receiverSocket.isRouted
    readonly property bool outputRouted: routes.count > 0
    readonly property string inputText: inputRouted && receiverSocket.senderSocket
                                        ? qsTr("In:") + " " + receiverSocket.senderSocket.fullName : ""
    readonly property string outputText: {
        if (!outputRouted)
            return ""
        const first = routes.itemAt(0) ? routes.itemAt(0).fullName : ""
        if (routes.count === 1)
            return qsTr("Out:") + " " + first
        return qsTr("Out:") + " " + qsTr("%1 and %2 more").arg(first).arg(routes.count - 1)
    }

    color: Qt.rgba(0, 0, 0, 0.5)
    height: column.implicitHeight + metrics.marginSmall * 2

    RouteModel {
        id: routes
        socketStore: socketStorage
        senderSocket: label.senderSocket
    }

    Column {
        id: column
        anchors {
            left: parent.left
            right: parent.right
            verticalCenter: parent.verticalCenter
            margins: metrics.marginSmall
        }

        Text {
            objectName: "inputText"
            width: parent.width
            visible: label.inputRouted
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: metrics.fontSizeExtraSmall
            color: colors.lightText
            text: label.inputText + phrase.isTranslatable
        }

        Text {
            objectName: "outputText"
            width: parent.width
            visible: label.outputRouted
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: metrics.fontSizeExtraSmall
            color: colors.lightText
            text: label.outputText + phrase.isTranslatable
        }

        Text {
            objectName: "notRoutedText"
            width: parent.width
            visible: !label.inputRouted && !label.outputRouted
            font.pixelSize: metrics.fontSizeExtraSmall
            color: colors.lightText
            text: qsTr("Not routed") + phrase.isTranslatable
        }
    }
}
