import QtQuick 2.15
import QtGraphicalEffects 1.0
import Tervane.Components 2.0

// Asks before planned routes replace the current source of their receivers.
Item {
    id: dialog

    property var model: null
    readonly property int _count: model ? model.count : 0

    signal overwriteClicked()
    signal cancelClicked()

    function showDialog() { visible = true }
    function clearDialog() { visible = false }

    visible: false

    Rectangle {
        anchors.fill: parent
        color: colors.background
        opacity: 0.8
    }

    MouseArea {
        objectName: "outside"
        anchors.fill: parent
        onPressed: dialog.clearDialog()
    }

    Rectangle {
        id: frame

        objectName: "dialogFrame"
        anchors.centerIn: parent
        width: metrics.stripWidth * 4
        height: metrics.stripWidth * 2 + Math.min(dialog._count * metrics.stripWidth / 4, metrics.stripWidth * 2)
        color: colors.menuBg
        radius: metrics.radiusSmall

        MouseArea {
            anchors.fill: parent
        }

        CommonText {
            id: heading

            objectName: "heading"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: metrics.marginMedium
            wrapMode: Text.Wrap
            text: dialog._count === 1 ? qsTr("If you continue this route will be overwritten:") + phrase.isTranslatable
                                      : qsTr("If you continue these %1 routes will be overwritten:").arg(dialog._count) + phrase.isTranslatable
        }

        ListView {
            id: list

            objectName: "routeList"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: heading.bottom
            anchors.bottom: buttons.top
            anchors.margins: metrics.marginMedium
            clip: true
            model: dialog.model
            delegate: Row {
                width: list.width
                height: metrics.stripWidth / 4
                spacing: metrics.marginSmall
                CommonText {
                    width: (parent.width - arrow.width) / 2 - parent.spacing
                    height: parent.height
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideLeft
                    textFormat: Text.PlainText
                    text: model.receiver && model.receiver.senderSocket ? model.receiver.senderSocket.fullName : ""
                }
                Image {
                    id: arrow
                    height: parent.height
                    width: height
                    fillMode: Image.PreserveAspectFit
                    source: "img/common/white-arrow"
                }
                CommonText {
                    width: (parent.width - arrow.width) / 2 - parent.spacing
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: model.receiver ? model.receiver.fullName : ""
                }
            }
        }

        LinearGradient {
            anchors.left: list.left
            anchors.right: list.right
            anchors.bottom: list.bottom
            height: metrics.stripWidth / 4
            visible: list.contentHeight > list.height && !list.atYEnd
            start: Qt.point(0, 0)
            end: Qt.point(0, height)
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: colors.menuBg }
            }
        }

        Row {
            id: buttons

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: metrics.marginMedium
            spacing: metrics.marginLarge
            height: metrics.stripWidth / 2

            ColorButton {
                objectName: "cancelButton"
                width: metrics.stripWidth
                height: parent.height
                text: qsTr("Cancel") + phrase.isTranslatable
                onClicked: {
                    dialog.cancelClicked()
                    dialog.clearDialog()
                }
            }
            ColorButton {
                objectName: "routeButton"
                width: metrics.stripWidth
                height: parent.height
                text: qsTr("Route") + phrase.isTranslatable
                onClicked: dialog.overwriteClicked()
            }
        }
    }
}
