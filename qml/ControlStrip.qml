import QtQuick 2.15
import orvenna 1.0
import Tervane.Worksurface 1.0

// The strip of the selected channel beside the console view: pan, name, mute and fader.
Rectangle {
    id: controlStrip

    property var channel: null
    readonly property bool _isInput: channel !== null && channel.type === Orvenna.StripTypeInput
    property bool _turned: false

    function _position() {
        return channel ? ResponseCurve.dBtoLinearConversion(channel.faderGain, ResponseCurve.Default) : 0
    }

    color: colors.background

    Column {
        anchors {
            fill: parent
            margins: metrics.stripMargin
        }
        spacing: metrics.marginMedium

        Rotary {
            id: panRotary
            objectName: "panRotary"
            anchors.horizontalCenter: parent.horizontalCenter
            width: metrics.controlSizeLarge
            height: width
            color: controlStrip._isInput ? colors.channelColor(Orvenna.StripTypeInput) : colors.darkGrey
            onRotaryTurned: {
                controlStrip._turned = true
                if (controlStrip._isInput)
                    controlStrip.channel.output.pan.balance += amount
            }
            onPressed: controlStrip._turned = false
            onReleased: {
                if (!controlStrip._turned && controlStrip._isInput)
                    controlStrip.channel.output.pan.toggleBalance()
            }
        }

        Text {
            objectName: "channelName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            font.pixelSize: metrics.fontSizeMedium
            color: colors.lightText
            text: controlStrip.channel ? controlStrip.channel.name : ""
        }

        PressButton {
            objectName: "muteButton"
            width: parent.width
            height: metrics.controlSizeMedium
            color: controlStrip.channel && controlStrip.channel.muteEnabled ? colors.darkRed : colors.darkButton
            onClicked: {
                if (controlStrip.channel)
                    controlStrip.channel.muteEnabled = !controlStrip.channel.muteEnabled
            }

            Image {
                anchors.centerIn: parent
                width: metrics.controlSizeSmall
                height: width
                sourceSize.width: width
                sourceSize.height: height
                source: "img/common/mute"
            }
        }

        Item {
            width: parent.width
            height: 400

            // The cap follows the channel's gain; a drag writes the gain, which moves the cap.
            SimpleFader {
                id: fader
                objectName: "fader"
                height: parent.height
                backgroundColor: colors.black
                value: controlStrip._position()
                onFaderMoved: position => {
                    if (controlStrip.channel)
                        controlStrip.channel.faderGain = ResponseCurve.linearTodBConversion(position,
                                                                                            ResponseCurve.Default)
                }
                onDoubleClicked: {
                    if (controlStrip.channel)
                        controlStrip.channel.faderGain = 0
                }
            }
        }
    }
}
