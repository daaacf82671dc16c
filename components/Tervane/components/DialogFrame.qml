import QtQuick 2.15
import Tervane.Components 2.0

// The frame of the framed dialogs: a heading at the top and two buttons in the bottom corners.
// A click inside the frame never reaches the dialog's cancel area.
Rectangle {
    id: frame

    property alias heading: headingText.text
    readonly property Item headingItem: headingText
    property int margin: metrics.stripMargin
    property string cancelText: qsTr("Cancel") + phrase.isTranslatable
    property color cancelColor: colors.darkRed
    property bool cancelVisible: true
    property bool cancelEnabled: cancelVisible
    property string doneText: qsTr("Done") + phrase.isTranslatable
    property color doneColor: colors.darkGreen
    property bool doneEnabled: true

    signal cancelClicked()
    signal doneClicked()

    objectName: "dialogFrame"
    width: metrics.stripWidth * 4
    radius: metrics.stripMargin
    color: colors.channelLightBg

    MouseArea {
        anchors.fill: parent
    }

    CommonText {
        id: headingText

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: frame.margin * 3
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: metrics.fontSizeLarge
        lineHeight: 1.2
    }

    ColorButton {
        objectName: "cancelButton"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: frame.margin
        width: metrics.stripWidth
        height: width
        text: frame.cancelText
        iconSource: "qrc:///Tervane/components/img/cross"
        color: frame.cancelColor
        visible: frame.cancelVisible
        enabled: frame.cancelEnabled
        onClicked: frame.cancelClicked()
    }

    ColorButton {
        objectName: "doneButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: frame.margin
        width: metrics.stripWidth
        height: width
        text: frame.doneText
        iconSource: "qrc:///Tervane/components/img/checkmark"
        color: frame.doneColor
        enabled: frame.doneEnabled
        opacity: enabled ? 1 : 0.5
        onClicked: frame.doneClicked()
    }
}
