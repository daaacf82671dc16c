import QtQuick 2.5
import Tervane.Components 2.0

// A dialog for a four-digit code; Done reports the digits only when all four are entered.
Dialog {
    id: pinDialog

    signal okClicked(int pin1, int pin2, int pin3, int pin4)

    property string hintText

    readonly property var _boxes: [box1, box2, box3, box4]

    onVisibleChanged: {
        if (visible)
            box1.forceActiveFocus()
    }

    function _accept() {
        for (var i = 0; i < _boxes.length; ++i) {
            if (!_boxes[i].valid) {
                box1.forceActiveFocus()
                return
            }
        }
        closeView()
        okClicked(parseInt(box1.pin), parseInt(box2.pin), parseInt(box3.pin), parseInt(box4.pin))
    }

    Rectangle {
        anchors.centerIn: parent
        width: metrics.stripWidth * 4
        height: metrics.stripWidth * 2.5
        radius: metrics.stripMargin
        color: colors.channelLightBg

        MouseArea {
            anchors.fill: parent
        }

        CommonText {
            id: heading

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: metrics.stripMargin * 3
            font.pixelSize: metrics.fontSizeLarge
            lineHeight: 1.2
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: pinDialog.title
        }

        CommonText {
            id: hint

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: heading.bottom
            anchors.topMargin: metrics.stripMargin
            font.pixelSize: metrics.fontSizeMedium
            color: colors.darkText
            text: pinDialog.hintText
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: hint.bottom
            anchors.topMargin: metrics.stripMargin * 2
            height: metrics.stripBlockHeightSmall
            spacing: metrics.stripMargin

            PinInputBox {
                id: box1

                objectName: "pinBox1"
                width: height
                height: parent.height
                KeyNavigation.tab: box2
                onNumberSet: box2.forceActiveFocus()
            }

            PinInputBox {
                id: box2

                objectName: "pinBox2"
                width: height
                height: parent.height
                KeyNavigation.tab: box3
                onNumberSet: box3.forceActiveFocus()
            }

            PinInputBox {
                id: box3

                objectName: "pinBox3"
                width: height
                height: parent.height
                KeyNavigation.tab: box4
                onNumberSet: box4.forceActiveFocus()
            }

            PinInputBox {
                id: box4

                objectName: "pinBox4"
                width: height
                height: parent.height
                KeyNavigation.tab: box1
            }
        }

        ColorButton {
            objectName: "cancelButton"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: metrics.stripMargin
            width: metrics.stripWidth
            height: metrics.stripWidth
            text: qsTr("Cancel") + phrase.isTranslatable
            iconSource: "img/common/cross"
            color: colors.darkRed
            onClicked: viewStack.pop()
        }

        ColorButton {
            objectName: "doneButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: metrics.stripMargin
            width: metrics.stripWidth
            height: metrics.stripWidth
            text: qsTr("Done") + phrase.isTranslatable
            iconSource: "img/common/checkmark"
            color: colors.darkGreen
            onClicked: pinDialog._accept()
        }
    }
}
