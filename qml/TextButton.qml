import QtQuick 2.15
import Tervane.Components 2.0

// A push button with a bold, wrapped caption.
PressButton {
    id: root

    property alias text: caption.text

    color: containsPress ? colors.pushButtonPressed : colors.pushButton

    CommonText {
        id: caption
        anchors.fill: parent
        anchors.margins: 8
        font.pixelSize: 14
        font.bold: true
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
