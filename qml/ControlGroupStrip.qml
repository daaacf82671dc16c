import QtQuick 2.15
import orvenna 1.0
import Orvenna.Components 1.0
import "javascript/WheelEventInterpreter.js" as WheelEventInterpreter

// The strip of a control group: title, mode and members, the member list and the gain block.
ChannelStrip {
    id: strip

    property bool faderTouched: false
    readonly property var _safes: channel ? channel.safes : null
    readonly property bool spillShown: window.showCGSpill && channel !== null
                                       && uiModel.cgSpillModel === channel.spillSelection

    ControlGroupMemberEditor {
        id: memberEditor
        channel: strip.channel
    }

    Column {
        anchors {
            top: parent.top
            left: parent.left
            right: parent.right
        }
        spacing: metrics.stripBlockSpacing

        StripBlock {
            objectName: "titleBlock"
            width: parent.width
            height: metrics.stripBlockHeightSmall
            shades: strip.shades
            active: strip.faderTouched
            onClicked: strip.selected()

            ChannelStripTitle {
                anchors {
                    fill: parent
                    margins: metrics.stripMargin
                }
                safeEnabled: strip._safes !== null && strip._safes.channelNameSafeEnabled
                title1: strip.channel ? strip.channel.name : ""
            }
        }

        StripBlock {
            objectName: "infoBlock"
            width: parent.width
            height: metrics.stripBlockHeightLarge
            shades: strip.shades
            onClicked: {
                strip.selected()
                window.openChannelSetupView()
            }

            Column {
                anchors {
                    fill: parent
                    margins: metrics.stripMargin
                }
                spacing: metrics.marginSmall

                Text {
                    objectName: "modeText"
                    textFormat: Text.PlainText
                    font.pixelSize: metrics.fontSizeMedium
                    color: colors.lightText
                    text: (strip.channel && strip.channel.controlMode === ControlGroupMode.MuteGroup
                           ? qsTr("Mute Group") : qsTr("VCA")) + phrase.isTranslatable
                }
                Text {
                    textFormat: Text.PlainText
                    font.pixelSize: metrics.fontSizeSmall
                    color: colors.lightGrey
                    text: qsTr("Mode") + phrase.isTranslatable
                }
                Text {
                    objectName: "memberCountText"
                    textFormat: Text.PlainText
                    font.pixelSize: metrics.fontSizeMedium
                    color: colors.lightText
                    text: strip.channel ? strip.channel.channelCount : 0
                }
                Text {
                    textFormat: Text.PlainText
                    font.pixelSize: metrics.fontSizeSmall
                    color: colors.lightGrey
                    text: qsTr("Members") + phrase.isTranslatable
                }
            }
        }
    }

    ChannelMemberListBlock {
        objectName: "memberListBlock"
        anchors {
            top: parent.top
            topMargin: metrics.stripBlockHeightSmall + metrics.stripBlockHeightLarge + 2 * metrics.stripBlockSpacing
            left: parent.left
            right: parent.right
            bottom: gainBlock.top
            bottomMargin: metrics.stripBlockSpacing
        }
        visible: height > 0
        shades: strip.shades
        model: strip.channel ? strip.channel.channelModel : null
        safeEnabled: strip._safes !== null && strip._safes.controlGroupMembersSafeEnabled
        onDoubleClicked: {
            strip.selected()
            memberEditor.editMembers()
        }
        onPressAndHold: {
            strip.selected()
            window.toggleCgSpill(strip.channel)
        }
    }

    StripBlock {
        id: gainBlock
        objectName: "gainBlock"
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
        }
        height: metrics.outputBlockHeight
        shades: strip.shades
        active: strip.faderTouched
        onClicked: {
            if (strip.isSelected)
                window.clearSelectedChannelBlock()
            else
                strip.selected()
        }

        Text {
            anchors {
                top: parent.top
                left: parent.left
                right: spillIcon.left
                margins: metrics.stripMargin
            }
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 2
            font.pixelSize: 20
            color: colors.lightText
            text: strip.channel ? strip.channel.name : ""
        }

        Image {
            id: spillIcon
            objectName: "spillIcon"
            anchors {
                top: parent.top
                right: parent.right
                margins: metrics.stripMargin
            }
            width: visible ? 16 : 0
            height: 16
            visible: strip.spillShown
            source: "qrc:/img/cg-outputblock-icon.png"
        }

        Row {
            anchors {
                left: parent.left
                bottom: bar.top
                margins: metrics.stripMargin
            }
            spacing: metrics.marginSmall

            SafeCircle {
                anchors.verticalCenter: parent.verticalCenter
                visible: strip._safes !== null && (strip._safes.faderSafeEnabled || strip._safes.muteSafeEnabled)
            }

            Text {
                objectName: "gainText"
                textFormat: Text.PlainText
                font.pixelSize: metrics.fontSizeMedium
                color: colors.lightText
                text: strip.channel ? strip.channel.totalGain.toFixed(1) + " dB" : ""
            }

            GainIndicator {
                anchors.verticalCenter: parent.verticalCenter
                width: gainBlock.width / 3
                height: metrics.meterThicknessSmall
                value: strip.channel ? strip.channel.totalGain : -150
                color: colors.channelDarkBg
                indicatorColor: colors.lightText
            }
        }

        MuteSoloIndicator {
            id: bar
            anchors {
                left: parent.left
                right: parent.right
                bottom: parent.bottom
            }
            muteEnabled: strip.channel !== null && strip.channel.muteEnabled
            soloEnabled: strip.channel !== null && strip.channel.soloEnabled
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: {
                if (strip.channel)
                    strip.channel.faderGain += WheelEventInterpreter.yDelta(wheel)
            }
        }
    }
}
