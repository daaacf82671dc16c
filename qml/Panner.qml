import QtQuick 2.15
import Orvenna.Components 1.0

// A pan bar, -100 (left) .. 100 (right), with the value above it on request.
Item {
    id: panner

    property real panValue: 0
    property bool safeEnabled: false
    property color backgroundColor: colors.channelDarkBg
    property bool showValue: false

    height: 4

    PanIndicator {
        anchors.fill: parent
        value: panner.panValue
        backgroundColor: panner.backgroundColor
        indicatorColor: panner.safeEnabled ? colors.darkRed : colors.lightText
    }

    Loader {
        objectName: "valueLoader"
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.top
            // Clear of the handle, which reaches 4 px above the bar.
            bottomMargin: 4
        }
        height: metrics.fontSizeSmall + 2
        asynchronous: true
        opacity: panner.showValue ? 1 : 0
        active: opacity > 0
        sourceComponent: Text {
            readonly property real halfWidth: panner.width / 2

            textFormat: Text.PlainText
            verticalAlignment: Text.AlignBottom
            color: colors.lightText
            font.pixelSize: metrics.fontSizeSmall
            horizontalAlignment: panner.panValue > 0 ? Text.AlignRight
                                                     : (panner.panValue < 0 ? Text.AlignLeft : Text.AlignHCenter)
            leftPadding: panner.panValue < 0 ? ((panner.panValue + 100) / 100) * halfWidth : 0
            rightPadding: panner.panValue > 0 ? ((100 - panner.panValue) / 100) * halfWidth : 0
            text: panner.panValue === 0 ? qsTr("Centre") + phrase.isTranslatable
                                        : Math.round(Math.abs(panner.panValue)) + "%"
        }

        Behavior on opacity {
            NumberAnimation { duration: metrics.fastTime }
        }
    }
}
