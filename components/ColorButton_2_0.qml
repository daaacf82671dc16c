import QtQuick 2.15
import Tervane.Components 2.0

// A coloured icon square with a caption below it.
MouseArea {
    id: button

    property string text: ""
    property url iconSource: "qrc:///Tervane/components/img/nav-arrow"
    property real iconScale: 0.5
    property real iconRotation: 0
    property color color: colors.lightGrey
    property int controlDirection: ControlDirection.ControlUp

    implicitWidth: metrics.stripWidth
    implicitHeight: metrics.stripWidth

    Column {
        id: content

        anchors.centerIn: parent
        width: parent.width
        spacing: metrics.stripMargin

        ColorButtonBackground {
            id: background

            objectName: "background"
            anchors.horizontalCenter: parent.horizontalCenter
            // Half the button's width, but never more than its height leaves beside the caption.
            width: Math.max(0, Math.min(button.width / 2,
                                        button.height - (caption.visible ? caption.height + content.spacing : 0)))
            height: width
            bgColor: button.enabled ? button.color : colors.lightGrey
            dimmed: button.pressed || !button.enabled

            Image {
                id: icon

                anchors.centerIn: parent
                width: background.width * button.iconScale
                height: width
                fillMode: Image.PreserveAspectFit
                sourceSize.width: width * 2
                source: button.iconSource
                opacity: button.enabled ? 1 : 0.5
                rotation: button.iconRotation + (button.controlDirection === ControlDirection.ControlDown ? 180 : 0)
            }
        }

        CommonText {
            id: caption

            objectName: "caption"
            visible: button.text !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: metrics.fontSizeSmall + 2
            lineHeight: 1.2
            color: button.pressed || !button.enabled ? colors.darkText : colors.lightText
            text: button.text
        }
    }
}
