import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// What a ripple route or a clear covers so far, with Cancel and Route/Clear once it is ready.
Rectangle {
    id: column

    property var rippleData: null
    property bool clearMode: false
    property bool matrixRoute: false

    readonly property bool _ready: rippleData !== null && rippleData.selectionReady

    signal cancelClicked()
    signal okClicked()

    color: colors.background

    function _name(prefix, name, missing) {
        return prefix + (name !== "" ? name : missing)
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: metrics.marginMedium
        spacing: metrics.marginMedium

        CommonText {
            objectName: "heading"
            font.pixelSize: metrics.fontSizeLarge
            text: column.clearMode ? qsTr("Clear Routings") + phrase.isTranslatable : qsTr("Ripple Route") + phrase.isTranslatable
        }
        CommonText {
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTr("Select starting socket and ending socket.") + phrase.isTranslatable
        }
        Row {
            spacing: metrics.marginLarge
            Column {
                CommonText {
                    font.bold: true
                    text: qsTr("Sockets") + phrase.isTranslatable
                }
                CommonText {
                    objectName: "socketFrom"
                    textFormat: Text.PlainText
                    text: column.rippleData && column.rippleData.firstSocketName !== ""
                          ? qsTr("From: ") + phrase.isTranslatable + column.rippleData.firstSocketName
                          : qsTr("From: not selected") + phrase.isTranslatable
                }
                CommonText {
                    objectName: "socketTo"
                    textFormat: Text.PlainText
                    text: column.rippleData && column.rippleData.lastSocketName !== ""
                          ? qsTr("To: ") + phrase.isTranslatable + column.rippleData.lastSocketName
                          : qsTr("To: not selected") + phrase.isTranslatable
                }
            }
            Column {
                visible: !column.clearMode
                CommonText {
                    font.bold: true
                    text: column.matrixRoute ? qsTr("Matrices") + phrase.isTranslatable : qsTr("Channels") + phrase.isTranslatable
                }
                CommonText {
                    objectName: "itemFrom"
                    textFormat: Text.PlainText
                    text: qsTr("From: ") + phrase.isTranslatable + (column.rippleData ? column.rippleData.firstItemName : "")
                }
                CommonText {
                    objectName: "itemTo"
                    textFormat: Text.PlainText
                    text: column._ready && column.rippleData.lastItemName !== ""
                          ? qsTr("To: ") + phrase.isTranslatable + column.rippleData.lastItemName
                          : qsTr("To: Not selected") + phrase.isTranslatable
                }
            }
        }
    }

    ColorButton {
        objectName: "cancelButton"
        visible: column._ready
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: metrics.stripWidth
        height: metrics.stripWidth
        text: qsTr("Cancel") + phrase.isTranslatable
        iconSource: "img/common/cross"
        color: colors.darkRed
        onClicked: column.cancelClicked()
    }

    ColorButton {
        objectName: "okButton"
        visible: column._ready
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: metrics.stripWidth
        height: metrics.stripWidth
        text: column.clearMode ? qsTr("Clear") + phrase.isTranslatable : qsTr("Route") + phrase.isTranslatable
        iconSource: "img/common/checkmark"
        color: colors.darkGreen
        onClicked: column.okClicked()
    }
}
