import QtQuick 2.15
import QtGraphicalEffects 1.0
import orvenna 1.0

// Soft, medium and hard knee buttons; the checked one is filled in the colour.
Column {
    id: selector

    property color color: "red"
    property int knee: DynamicsProcessor.SoftKnee

    signal kneeSelected(int value)

    spacing: 15

    Repeater {
        model: [
            {label: "Soft", icon: "img/knee-soft.png", value: DynamicsProcessor.SoftKnee},
            {label: "Med", icon: "img/knee-med.png", value: DynamicsProcessor.MediumKnee},
            {label: "Hard", icon: "img/knee-hard.png", value: DynamicsProcessor.HardKnee}
        ]

        Item {
            id: row

            required property var modelData
            readonly property bool checked: selector.knee === modelData.value

            objectName: "knee" + modelData.label
            width: 100
            height: 50

            Rectangle {
                id: button
                width: 50
                height: 50
                border.width: 2
                border.color: selector.color
                color: row.checked ? selector.color : "transparent"

                Image {
                    id: icon
                    anchors.centerIn: parent
                    width: 40
                    height: 40
                    source: row.modelData.icon
                    visible: !row.checked
                }
                ColorOverlay {
                    anchors.fill: icon
                    source: icon
                    color: colors.background
                    visible: row.checked
                }
            }

            Text {
                anchors.left: button.right
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.label
                font.pixelSize: 16
                color: row.checked ? colors.lightText : colors.darkText
            }

            MouseArea {
                anchors.fill: parent
                onClicked: selector.kneeSelected(row.modelData.value)
            }
        }
    }
}
