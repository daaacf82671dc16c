import QtQuick 2.15
import orvenna 1.0

// A small block of a channel for the overview and the pickers: name, gang, mute/solo and meter.
StripBlock {
    id: block

    property string name: ""
    property var meterObject: null
    property bool muteEnabled: false
    property bool soloEnabled: false
    property bool belongsToGang: false
    property color gangColor: "transparent"
    property int stereoMode: Channel.Mono

    radius: metrics.stripMargin / 2

    GangIndicator {
        anchors {
            top: parent.top
            left: parent.left
            right: parent.right
        }
        visible: block.belongsToGang
        color: block.gangColor
    }

    StereoMeter {
        id: meter
        anchors {
            top: parent.top
            bottom: bottomBar.top
            right: parent.right
            margins: metrics.stripMargin
        }
        meterBackgroundColor: colors.channelDarkBg
        stereoMode: block.stereoMode
        leftMeterModel: block.meterObject ? block.meterObject.left : null
        rightMeterModel: block.meterObject ? block.meterObject.right : null
        centerMeterModel: block.meterObject ? (block.meterObject.center || null) : null
    }

    Text {
        objectName: "nameText"
        anchors {
            top: parent.top
            left: parent.left
            right: meter.left
            margins: metrics.stripMargin
        }
        textFormat: Text.PlainText
        wrapMode: Text.WrapAnywhere
        maximumLineCount: 2
        elide: Text.ElideRight
        lineHeightMode: Text.FixedHeight
        lineHeight: metrics.fontSizeMedium + 2
        font.pixelSize: metrics.fontSizeMedium
        color: colors.lightText
        text: block.name
    }

    Rectangle {
        id: bottomBar
        objectName: "muteSoloBar"
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
        }
        height: metrics.marginSmall
        visible: block.muteEnabled || block.soloEnabled
        color: block.soloEnabled ? "#00ff00" : "#ff0000"
    }
}
