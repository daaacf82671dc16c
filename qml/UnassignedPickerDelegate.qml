import QtQuick 2.15
import orvenna 1.0

// A half-height picker cell for a channel in no bank: name, mute and solo, gang marker, input meter.
MouseArea {
    id: delegate

    property var channel: null
    property bool picked: false
    property bool excluded: false
    property bool preSelected: false
    property bool selected: false

    readonly property bool _isControlGroup: channel !== null && channel.type === Orvenna.StripTypeControlGroup
    readonly property var _meter: channel && !_isControlGroup && channel.input ? channel.input.meter : null

    enabled: !excluded

    Rectangle {
        anchors.fill: parent
        anchors.margins: metrics.stripMargin / 2
        visible: delegate.channel !== null
        radius: metrics.radiusSmall
        color: delegate.channel ? colors.selectedColors(delegate.channel.type)[2] : "transparent"

        GangIndicator {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            visible: delegate.channel !== null && delegate.channel.belongsToGang
            color: delegate.channel ? delegate.channel.gangColor : "transparent"
        }

        Text {
            objectName: "nameText"
            anchors.left: parent.left
            anchors.right: meter.left
            anchors.top: parent.top
            anchors.margins: metrics.stripMargin
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 2
            font.pixelSize: metrics.fontSizeSmall
            color: colors.lightText
            text: delegate.channel ? delegate.channel.name : ""
        }

        StereoMeter {
            id: meter

            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: metrics.stripMargin
            visible: delegate._meter !== null
            stereoMode: delegate.channel ? delegate.channel.stereoMode : Channel.Mono
            leftMeterModel: delegate._meter ? delegate._meter.left : null
            rightMeterModel: delegate._meter ? delegate._meter.right : null
        }

        MuteSoloIndicator {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            muteEnabled: delegate.channel !== null && delegate.channel.muteEnabled
            soloEnabled: delegate.channel !== null && delegate.channel.soloEnabled
        }

        Rectangle {
            objectName: "dimming"
            anchors.fill: parent
            radius: parent.radius
            color: "black"
            visible: opacity > 0
            opacity: delegate.excluded ? 0.6 : (delegate.preSelected ? 0.3 : 0)
        }

        Rectangle {
            objectName: "pickedFrame"
            anchors.fill: parent
            visible: delegate.picked
            color: "transparent"
            radius: parent.radius
            border.width: 2
            border.color: "#ffffff"

            GangIndicator {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                visible: delegate.channel !== null && delegate.channel.belongsToGang
                color: delegate.channel ? delegate.channel.gangColor : "transparent"
            }
        }
    }
}
