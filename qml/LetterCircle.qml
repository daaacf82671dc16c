import QtQuick 2.15
import Tervane.Components 2.0

// A letter in a filled circle.
Rectangle {
    id: root

    property alias letter: label.text
    property int letterSize: 0
    property alias letterColor: label.color

    width: metrics.letterCircleSize
    height: width
    radius: width / 2
    color: colors.lightText

    CommonText {
        id: label
        anchors.centerIn: parent
        font.bold: true
        color: colors.background
        font.pixelSize: root.letterSize > 0 ? root.letterSize : root.height * 0.6
    }
}
