import QtQuick 2.15
import orvenna 1.0
import Orvenna.Components 1.0

// One aux send in the aux sends setup: name, position, level bar and, for stereo sends, the pan.
StripBlock {
    id: item

    property var channelSend: null

    readonly property bool sendOn: channelSend !== null && channelSend.enabled
    readonly property color textColor: sendOn ? colors.lightText : colors.lightGrey
    readonly property bool stereo: channelSend !== null && channelSend.isStereo && channelSend.pan !== null
    readonly property real balance: stereo ? channelSend.pan.balance : 0

    Text {
        id: nameText
        objectName: "sendName"
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            margins: metrics.stripBlockMargin
        }
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideMiddle
        font.pixelSize: metrics.fontSizeMedium
        color: item.textColor
        text: item.channelSend ? item.channelSend.name : ""
    }

    Text {
        objectName: "positionText"
        anchors {
            left: parent.left
            right: panValueText.left
            bottom: levelBar.top
            margins: metrics.stripBlockMargin
        }
        font.pixelSize: metrics.fontSizeSmall
        color: item.textColor
        text: {
            if (!item.channelSend)
                return ""
            if (item.channelSend.type === Orvenna.Bus_PreFade)
                return "Pre Fader"
            return item.channelSend.type === Orvenna.Bus_PreMute ? "Pre Mute" : "Post Fader"
        }
    }

    Text {
        id: panValueText
        objectName: "panValueText"
        anchors {
            right: parent.right
            bottom: levelBar.top
            margins: metrics.stripBlockMargin
        }
        visible: item.stereo && nameText.lineCount < 2
        font.pixelSize: metrics.fontSizeSmall
        color: item.textColor
        text: {
            const rounded = Math.round(Math.abs(item.balance))
            if (rounded === 0)
                return "C"
            return rounded + (item.balance < 0 ? " L" : " R")
        }
    }

    GainIndicator {
        id: levelBar
        objectName: "levelBar"
        anchors {
            left: parent.left
            right: parent.right
            bottom: panBar.top
            margins: metrics.stripBlockMargin
        }
        height: metrics.meterThicknessSmall
        value: item.channelSend ? item.channelSend.level : -150
        color: colors.channelDarkBg
        indicatorColor: item.textColor
    }

    PanIndicator {
        id: panBar
        objectName: "panBar"
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            margins: item.stereo ? metrics.stripBlockMargin : 0
        }
        height: item.stereo ? metrics.meterThicknessSmall : 0
        visible: item.stereo
        value: item.balance
        backgroundColor: colors.channelDarkBg
        indicatorColor: item.textColor
    }
}
