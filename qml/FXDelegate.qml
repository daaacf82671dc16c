import QtQuick 2.15
import orvenna 1.0
import "javascript/EffectFunctions.js" as EffectFunctions

// One effect slot of the rack: its meters, name, routing and a tap-tempo button for delays.
MouseArea {
    id: tile

    property var effect: null
    property bool editMode: false
    property bool dimmed: editMode
    property real radius: metrics.stripMargin / 2
    property color color: EffectFunctions.colorForType(colors, _type)

    readonly property int _type: effect ? effect.type : Effect.None
    readonly property bool _safe: effect !== null && effect.safeEnabled
    readonly property real _textOpacity: dimmed ? 0.2 : 1

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: tile.radius
        color: tile.dimmed ? colors.channelLightBg : colors.mediumGrey
        opacity: tile.pressed ? 0.8 : 1
        border.width: metrics.stripBlockSpacing
        border.color: tile._safe ? colors.safe : colors.mediumGrey
        Behavior on color { ColorAnimation { duration: metrics.fastTime } }
    }

    Rectangle {
        objectName: "colorBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 16
        radius: tile.radius
        color: tile._safe ? colors.safe : tile.dimmed ? colors.mediumGrey : tile.color
        Behavior on color { ColorAnimation { duration: metrics.fastTime } }
    }

    StereoMeter {
        id: meter
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: metrics.marginLarge
        anchors.bottomMargin: 16 + metrics.marginLarge
        meterWidth: metrics.meterThicknessLarge
        stereoMode: Channel.Stereo
        leftMeterModel: tile.effect ? tile.effect.audioReceiver.leftSocket.meter : null
        rightMeterModel: tile.effect ? tile.effect.audioReceiver.rightSocket.meter : null
    }

    Column {
        anchors.left: meter.right
        anchors.right: badge.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: metrics.marginLarge
        spacing: metrics.marginSmall
        opacity: tile._textOpacity
        Behavior on opacity { NumberAnimation { duration: metrics.fastTime } }

        Text {
            objectName: "nameText"
            width: parent.width
            text: tile.effect ? tile.effect.name : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: colors.lightText
            font.pixelSize: metrics.fontSizeLarge
        }
        Text {
            objectName: "groupNameText"
            width: parent.width
            text: tile.effect ? tile.effect.groupName : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: colors.darkText
            font.pixelSize: metrics.fontSizeMedium
        }
        FXRoutingLabel {
            receiver: tile.effect ? tile.effect.audioReceiver : null
            sender: tile.effect ? tile.effect.audioSource : null
        }
    }

    Item {
        id: badge
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: metrics.marginLarge
        width: metrics.controlSizeExtraExtraLarge
        height: width - 2 * metrics.marginLarge

        TapTempoButton {
            objectName: "tapTempoButton"
            anchors.fill: parent
            visible: EffectFunctions.isDelay(tile._type)
            enabled: visible && !tile.editMode
            effect: visible ? tile.effect.delay : null
        }

        Rectangle {
            objectName: "typeBadge"
            anchors.centerIn: parent
            visible: !EffectFunctions.isDelay(tile._type)
            width: metrics.controlSizeLarge
            height: width
            radius: width / 2
            color: colors.channelLightBg
            border.color: tile.color
            border.width: 3

            Image {
                anchors.centerIn: parent
                width: parent.width / 2
                height: width
                sourceSize: Qt.size(width, height)
                source: EffectFunctions.iconForType(tile._type)
            }
        }
    }

    Text {
        objectName: "reassignText"
        anchors.centerIn: parent
        visible: tile.editMode
        text: qsTr("Press to re-assign") + phrase.isTranslatable
        color: colors.lightText
        font.pixelSize: metrics.fontSizeLarge
    }
}
