import QtQuick 2.15
import orvenna 1.0
import Orvenna.Components 1.0
import Tervane.Components 2.0

// The list of notifications not yet acknowledged, newest on top.
Item {
    id: area

    readonly property var notifications: NotificationCenter.notifications
    readonly property int activeCount: notifications.activeNotificationCount
    readonly property real rowHeight: metrics.controlSizeLarge * 2.15
    readonly property real expandedRowHeight: metrics.controlSizeExtraLarge * 3
    property var selectedNotification: null
    readonly property bool _expanded: selectedNotification !== null && !selectedNotification.acknowledged
                                      && selectedNotification.detail !== ""

    function _escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
    }

    function _prefix(type) {
        switch (type) {
        case Notification.Warning:
            return "<font color=\"#ff0000\">" + qsTr("Warning") + phrase.isTranslatable + "</font> : "
        case Notification.Error:
            return "<font color=\"#ff0000\">" + qsTr("Error") + phrase.isTranslatable + "</font> : "
        default:
            return ""
        }
    }

    function _toggleSelection(notification) {
        if (selectedNotification === notification)
            selectedNotification = null
        else
            selectedNotification = notification.detail !== "" ? notification : null
    }

    function _acknowledge(notification) {
        if (selectedNotification === notification)
            selectedNotification = null
        notification.acknowledge()
    }

    // The list takes this height whatever height the area is given; the clear bar hangs below it.
    implicitHeight: activeCount < 5 ? activeCount * rowHeight + (_expanded ? expandedRowHeight - rowHeight : 0)
                                    : 5 * rowHeight
    visible: activeCount > 0

    ListView {
        id: list

        objectName: "notificationList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: area.implicitHeight
        clip: true

        Behavior on height {
            NumberAnimation { duration: 350 }
        }
        model: area.notifications

        delegate: Item {
            id: row

            readonly property var notification: model.notification
            readonly property bool expanded: area.selectedNotification === notification && notification.detail !== ""

            objectName: "notificationRow"
            width: list.width
            height: notification.acknowledged ? 0 : (expanded ? area.expandedRowHeight : area.rowHeight)
            visible: height > 0
            clip: true

            Behavior on height {
                NumberAnimation { duration: 500 }
            }

            Rectangle {
                anchors.fill: parent
                color: colors.darkGrey
                opacity: 0.92
            }

            MouseArea {
                id: textArea

                objectName: "textArea"
                anchors.left: parent.left
                anchors.right: crossArea.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                onClicked: area._toggleSelection(row.notification)

                Column {
                    anchors.fill: parent
                    anchors.margins: metrics.marginMedium
                    spacing: metrics.marginSmall

                    Text {
                        objectName: "titleText"
                        width: parent.width
                        textFormat: Text.StyledText
                        elide: Text.ElideRight
                        font.pixelSize: metrics.fontSizeMedium
                        font.bold: true
                        color: colors.lightText
                        text: area._prefix(row.notification.type) + area._escaped(row.notification.title)
                    }

                    Text {
                        objectName: "descriptionText"
                        width: parent.width
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: metrics.fontSizeSmall
                        color: colors.lightText
                        text: row.notification.description
                    }

                    Text {
                        objectName: "detailText"
                        width: parent.width
                        visible: row.expanded
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: metrics.fontSizeSmall
                        color: colors.lightText
                        text: row.notification.detail
                    }
                }
            }

            MouseArea {
                id: crossArea

                objectName: "crossArea"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 100
                onClicked: area._acknowledge(row.notification)

                Image {
                    anchors.centerIn: parent
                    width: metrics.controlSizeLarge / 2
                    height: width
                    sourceSize.width: width * 2
                    fillMode: Image.PreserveAspectFit
                    source: "img/common/cross"
                }
            }
        }
    }

    Connections {
        target: area.notifications
        function onNotificationAdded() { list.positionViewAtBeginning() }
    }

    MouseArea {
        objectName: "clearAllBar"
        anchors.top: list.bottom
        width: parent.width
        height: metrics.controlSizeLarge
        visible: area.activeCount > 3
        onClicked: area.notifications.acknowledgeAllNotifications()

        Rectangle {
            anchors.fill: parent
            color: Qt.darker(colors.darkRed, 2)
        }

        Row {
            anchors.centerIn: parent
            spacing: metrics.marginMedium

            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: metrics.controlSizeLarge / 2
                height: width
                sourceSize.width: width * 2
                fillMode: Image.PreserveAspectFit
                source: "img/common/clear"
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.pixelSize: metrics.fontSizeMedium
                font.bold: true
                color: colors.lightText
                text: qsTr("Clear all notifications") + phrase.isTranslatable
            }
        }
    }
}
