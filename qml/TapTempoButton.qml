import QtQuick 2.15

// Sets a delay from the interval between taps; a pause longer than the tap window starts over.
MouseArea {
    id: button

    property var effect: null
    property int tapWindow: 5001
    property var _taps: []

    implicitWidth: metrics.controlSizeExtraExtraLarge
    implicitHeight: metrics.controlSizeExtraExtraLarge - 2 * metrics.marginLarge

    onPressed: tap(Date.now())

    function tap(time) {
        if (!effect)
            return
        _taps.push(time)
        if (_taps.length === 2) {
            effect.delay = (_taps[1] - _taps[0]) / 1000
            _taps.shift()
        }
        tapWindowTimer.restart()
    }

    Timer {
        id: tapWindowTimer
        interval: button.tapWindow
        onTriggered: button._taps = []
    }

    Column {
        anchors.centerIn: parent
        spacing: metrics.marginSmall

        Text {
            objectName: "tempoText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: button.effect && button.effect.delay > 0 ? Math.round(60 / button.effect.delay) + "BPM" : "-BPM"
            textFormat: Text.PlainText
            color: colors.lightText
            font.pixelSize: metrics.fontSizeMedium
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: metrics.controlSizeMedium
            height: width
            radius: width / 2
            color: "transparent"
            border.color: colors.delayTime
            border.width: 3
            opacity: button.pressed ? 0.5 : 1

            Rectangle {
                anchors.centerIn: parent
                width: parent.width / 3
                height: width
                radius: width / 2
                color: colors.delayTime
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Tap Tempo") + phrase.isTranslatable
            color: colors.darkText
            font.pixelSize: metrics.fontSizeSmall
        }
    }
}
