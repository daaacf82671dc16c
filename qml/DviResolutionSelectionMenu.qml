import QtQuick 2.15
import Tervane.Components 2.0

// The resolution of the display output.
View {
    id: root

    title: "DVI Resolution"
    titleColor: colors.matrixMenu
    backgroundColor: colors.channelLightBg

    Column {
        anchors { top: parent.top; topMargin: metrics.stripWidth / 4; horizontalCenter: parent.horizontalCenter }
        spacing: metrics.stripWidth / 4

        MenuHeader {
            text: "Requires DVI-Enabled Kernel"
            subText: "DVI output will only work with an O/S version that has DVI framebuffers enabled"
            iconSource: "img/common/warning"
            iconScale: 0.7
        }

        Grid {
            columns: 3
            columnSpacing: metrics.stripWidth * 0.5
            rowSpacing: metrics.stripWidth / 4

            Repeater {
                model: [
                    { text: "1280 x 800", subText: "Internal Native", resolution: "U:1280x800p-60" },
                    { text: "1280 x 720", subText: "720p High Definition", resolution: "U:1280x720p-60" },
                    { text: "640 x 480", subText: "", resolution: "U:640x480p-60" }
                ]

                MenuItem {
                    objectName: "resolution" + index
                    text: modelData.text
                    subText: modelData.subText
                    icon: "img/geqs/onescreen"
                    iconColor: colors.matrixMenu
                    onClicked: systemControl.setDviResolution(modelData.resolution)
                }
            }

            MenuItem {
                objectName: "dviOffItem"
                text: "Off"
                icon: "img/geqs/onescreen"
                iconColor: colors.lightGrey
                onClicked: systemControl.setDviEnabled(false)
            }
        }
    }
}
