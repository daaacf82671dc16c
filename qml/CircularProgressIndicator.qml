import QtQuick 2.15
import Tervane.Components 2.0

// A progress ring with the file-operation progress of the console window in its centre.
Item {
    id: root

    property alias currentValue: bar.currentValue
    property color color: colors.lightText
    property color backgroundColor: colors.background

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.backgroundColor
        opacity: 0.9
    }

    CircularProgressBar {
        id: bar
        anchors.centerIn: parent
        width: root.width * 0.9
        height: width
        lineColor: root.color
    }

    CommonText {
        anchors.centerIn: parent
        color: root.color
        font.pixelSize: metrics.fontSizeExtraLarge * 1.3
        text: globalFileOperationMonitor.progress + "%"
    }
}
