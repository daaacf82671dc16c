import QtQuick 2.15
import Tervane.Components 2.0
import "Tervane/components"

// Asks a yes-or-no question; either answer closes the dialog after its signal.
Dialog {
    id: dialog

    property string text: qsTr("Are you sure?") + phrase.isTranslatable
    property string okText: qsTr("Yes") + phrase.isTranslatable
    property bool okEnabled: true
    property string cancelText: qsTr("No") + phrase.isTranslatable
    property bool cancelEnabled: true
    property bool showCancelButton: true

    signal okClicked()
    signal cancelClicked()

    title: qsTr("Confirm") + phrase.isTranslatable

    DialogFrame {
        id: frame

        anchors.centerIn: parent
        height: metrics.stripWidth * 2.5
        heading: dialog.title
        cancelText: dialog.cancelText
        cancelVisible: dialog.showCancelButton
        cancelEnabled: dialog.showCancelButton && dialog.cancelEnabled
        doneText: dialog.okText
        doneEnabled: dialog.okEnabled
        onCancelClicked: {
            dialog.cancelClicked()
            viewStack.closeView(dialog)
        }
        onDoneClicked: {
            dialog.okClicked()
            viewStack.closeView(dialog)
        }

        CommonText {
            anchors.top: frame.headingItem.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: frame.margin * 3
            anchors.rightMargin: frame.margin * 3
            anchors.bottomMargin: metrics.stripWidth + frame.margin
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: metrics.fontSizeLarge
            text: dialog.text
        }
    }
}
