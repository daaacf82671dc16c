import QtQuick 2.15
import Tervane.Components 2.0

// A number badge.
Rectangle {
    property alias fontSize: label.font.pixelSize
    property alias textColor: label.color
    property alias text: label.text

    radius: metrics.marginSmall

    CommonText {
        id: label
        anchors.centerIn: parent
    }
}
