import QtQuick 2.15
import orvenna 1.0

// Where an effect slot's input comes from and where its output goes.
Row {
    id: label

    property var receiver: null
    property var sender: null

    readonly property var _leftIn: receiver && receiver.leftSocket.isRouted ? receiver.leftSocket.senderSocket : null
    readonly property var _rightIn: receiver && receiver.rightSocket.isRouted ? receiver.rightSocket.senderSocket : null
    readonly property bool _anyRoute: _leftIn !== null || _rightIn !== null || leftRoutes.count > 0
                                      || rightRoutes.count > 0

    spacing: metrics.marginLarge

    function _outText(routes) {
        if (routes.count === 0)
            return ""
        const first = routes.itemAt(0).fullName
        if (routes.count === 1)
            return first
        return qsTr("%1 and %2 more").arg(first).arg(routes.count - 1) + phrase.isTranslatable
    }

    RouteModel {
        id: leftRoutes
        socketStore: socketStorage
        senderSocket: label.sender ? label.sender.leftSocket : null
    }

    RouteModel {
        id: rightRoutes
        socketStore: socketStorage
        senderSocket: label.sender ? label.sender.rightSocket : null
    }

    component RouteLine: Column {
        property string caption
        property string name

        Text {
            text: parent.caption
            color: colors.darkText
            font.pixelSize: metrics.fontSizeSmall
        }
        Text {
            text: parent.name
            textFormat: Text.PlainText
            color: colors.lightText
            font.pixelSize: metrics.fontSizeSmall
        }
    }

    RouteLine {
        objectName: "leftIn"
        visible: label._leftIn !== null
        caption: qsTr("Left In:") + phrase.isTranslatable
        name: label._leftIn ? label._leftIn.fullName : ""
    }

    RouteLine {
        objectName: "rightIn"
        visible: label._rightIn !== null
        caption: qsTr("Right In:") + phrase.isTranslatable
        name: label._rightIn ? label._rightIn.fullName : ""
    }

    RouteLine {
        objectName: "leftOut"
        visible: leftRoutes.count > 0
        caption: qsTr("Left Out:") + phrase.isTranslatable
        name: label._outText(leftRoutes)
    }

    RouteLine {
        objectName: "rightOut"
        visible: rightRoutes.count > 0
        caption: qsTr("Right Out:") + phrase.isTranslatable
        name: label._outText(rightRoutes)
    }

    Text {
        objectName: "notRouted"
        visible: !label._anyRoute
        text: qsTr("Not routed") + phrase.isTranslatable
        color: colors.darkText
        font.pixelSize: metrics.fontSizeSmall
    }
}
