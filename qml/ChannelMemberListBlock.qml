import QtQuick 2.15
import Orvenna.Components 1.0

// A block listing channels by name, each with a gain indicator of its total gain.
StripBlock {
    id: block

    property var model: null
    property bool safeEnabled: false

    SafeCircle {
        anchors {
            top: parent.top
            right: parent.right
            margins: metrics.stripMargin
        }
        visible: block.safeEnabled
    }

    ListView {
        objectName: "memberList"
        anchors {
            fill: parent
            margins: metrics.stripMargin
        }
        clip: true
        interactive: false
        model: block.model
        delegate: Item {
            width: ListView.view.width
            height: metrics.fontSizeSmall + metrics.marginMedium

            Text {
                anchors {
                    left: parent.left
                    right: indicator.left
                    rightMargin: metrics.marginSmall
                    verticalCenter: parent.verticalCenter
                }
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.pixelSize: metrics.fontSizeSmall
                color: colors.lightText
                text: model.channel ? model.channel.name : ""
            }

            GainIndicator {
                id: indicator
                anchors {
                    right: parent.right
                    verticalCenter: parent.verticalCenter
                }
                width: parent.width / 3
                height: metrics.meterThicknessSmall
                value: model.channel ? model.channel.totalGain : -150
                color: colors.channelDarkBg
                indicatorColor: colors.lightText
            }
        }
    }
}
