import QtQuick 2.15
import Orvenna.Components 1.0

// The enabled members of a bus or solo strip; disabled members collapse.
StripBlock {
    id: block

    property var model: null
    property bool showGainIndicator: false

    ListView {
        objectName: "memberList"
        anchors {
            fill: parent
            margins: metrics.stripMargin
        }
        clip: true
        pressDelay: 10
        boundsBehavior: Flickable.StopAtBounds
        model: block.model

        delegate: Item {
            id: member

            readonly property bool memberEnabled: model.memberEnabled === true
            readonly property real fullHeight: block.showGainIndicator
                                               ? metrics.stripBlockHeightSmall / 2 + metrics.stripBlockSpacing : 24

            objectName: "memberItem"
            width: ListView.view.width
            height: memberEnabled ? fullHeight : 0
            opacity: memberEnabled ? 1 : 0
            visible: memberEnabled

            Text {
                anchors {
                    left: parent.left
                    right: parent.right
                    top: parent.top
                }
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.pixelSize: metrics.fontSizeSmall
                color: colors.lightText
                text: model.name !== undefined ? model.name : ""
            }

            GainIndicator {
                anchors {
                    left: parent.left
                    right: parent.right
                    bottom: parent.bottom
                    bottomMargin: metrics.stripBlockSpacing
                }
                height: metrics.meterThicknessSmall
                visible: block.showGainIndicator
                value: model.gain !== undefined ? model.gain : -150
                color: colors.channelDarkBg
                indicatorColor: colors.lightText
            }
        }
    }
}
