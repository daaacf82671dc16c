import QtQuick 2.15
import orvenna 1.0
import Orvenna.Components 1.0

// One aux send in a strip's aux list: name, position or level, level bar and, for stereo sends, a pan bar.
StripBlock {
    id: block

    property real level: -150
    property bool sendEnabled: false
    property bool sendsSafe: false
    property string name
    property int type: Orvenna.Bus_PostFade
    property bool isStereo: false
    property real panValue: 0

    readonly property color textColor: {
        if (sendEnabled)
            return colors.lightText
        return active ? colors.meterBackground : colors.lightGrey
    }
    readonly property color barColor: sendEnabled ? colors.lightText : colors.lightGrey
    readonly property string positionText: {
        if (type === Orvenna.Bus_PreFade)
            return "pre"
        return type === Orvenna.Bus_PreMute ? "pre-m" : ""
    }
    // The position text or, while active, the level label at the right of the name.
    readonly property real _labelWidth: active ? 50 : positionText.implicitWidth

    height: metrics.stripBlockHeightSmall

    Text {
        id: nameText
        objectName: "sendName"
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            margins: metrics.stripBlockMargin
            rightMargin: 2 * metrics.stripBlockMargin + block._labelWidth
        }
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        // Beside the level label a short name still shows whole, in a smaller size.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: metrics.fontSizeExtraSmall
        font.pixelSize: metrics.fontSizeSmall
        color: block.textColor
        text: block.name
    }

    // Out of the scene while empty.
    Text {
        id: positionText
        objectName: "positionText"
        anchors {
            right: parent.right
            top: parent.top
            margins: metrics.stripBlockMargin
        }
        visible: !block.active && text !== ""
        font.pixelSize: metrics.fontSizeSmall
        font.capitalization: Font.AllUppercase
        color: block.textColor
        text: block.positionText
    }

    // Made while the block is active only.
    Loader {
        anchors {
            right: parent.right
            top: parent.top
            margins: metrics.stripBlockMargin
        }
        width: 50
        height: nameText.height
        active: block.active
        visible: active
        sourceComponent: UnitLabel {
            objectName: "levelLabel"
            valueText: levelFormatter.valueString
            unitText: levelFormatter.unitString
            valueTextSize: metrics.fontSizeSmall
            unitTextSize: metrics.fontSizeExtraSmall
            color: block.textColor

            UnitFormatter {
                id: levelFormatter
                unit: Unit.Decibel
                value: block.level
            }
        }
    }

    GainIndicator {
        objectName: "levelBar"
        anchors {
            left: parent.left
            right: parent.right
            bottom: panLoader.top
            margins: metrics.stripBlockMargin
        }
        height: metrics.meterThicknessSmall
        value: block.level
        color: colors.channelDarkBg
        indicatorColor: block.barColor
    }

    Loader {
        id: panLoader
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            margins: block.isStereo ? metrics.stripBlockMargin : 0
        }
        height: block.isStereo ? metrics.meterThicknessSmall : 0
        visible: block.isStereo
        active: block.isStereo
        asynchronous: true
        sourceComponent: PanIndicator {
            objectName: "panBar"
            value: block.panValue
            backgroundColor: colors.channelDarkBg
            indicatorColor: block.barColor
        }
    }

    SafeCircle {
        objectName: "safeMark"
        anchors {
            left: parent.left
            bottom: parent.bottom
            margins: 2
        }
        visible: block.sendsSafe
    }
}
