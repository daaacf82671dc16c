import QtQuick 2.15
import orvenna 1.0
import Orvenna.Components 1.0

// A picker cell for a channel in no bank that shows a value with its unit.
MouseArea {
    id: delegate

    property var channel: null
    property bool picked: false
    property bool excluded: false
    property bool preSelected: false
    property bool selected: false
    property real value: 0
    property int unit: Unit.Decibel
    property bool showValue: true
    property color highlightColor: "white"
    property color textColor: colors.lightText

    // Disabled while excluded, so its own wheel signal reaches the caller only for pickable channels.
    enabled: !excluded

    UnitFormatter {
        id: formatter

        unit: delegate.unit
        value: delegate.value
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: metrics.stripMargin / 2
        visible: delegate.channel !== null
        radius: metrics.radiusSmall
        color: colors.channelDarkBg

        Text {
            objectName: "nameText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: metrics.stripMargin
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 2
            font.pixelSize: metrics.fontSizeSmall
            color: delegate.textColor
            text: delegate.channel ? delegate.channel.name : ""
        }

        UnitLabel {
            objectName: "valueLabel"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottomMargin: metrics.marginSmall
            visible: delegate.showValue && !delegate.excluded
            color: delegate.picked ? delegate.highlightColor : delegate.textColor
            valueTextSize: metrics.fontSizeMedium
            unitTextSize: metrics.fontSizeSmall
            valueText: formatter.valueString
            unitText: formatter.unitString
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
