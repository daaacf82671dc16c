import QtQuick 2.15
import QtQml 2.15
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

            // A bus member carries its own state; a solo member is a soloed channel, listed while soloed.
            readonly property var entry: model.modeldata !== undefined ? model.modeldata : null
            readonly property bool memberEnabled: entry !== null && (entry.enabled === undefined || entry.enabled === true)
            readonly property real fullHeight: block.showGainIndicator
                                               ? metrics.stripBlockHeightSmall / 2 + metrics.stripBlockSpacing : 24

            objectName: "memberItem"
            width: ListView.view.width
            height: memberEnabled ? fullHeight : 0
            opacity: memberEnabled ? 1 : 0
            visible: memberEnabled

            Text {
                objectName: "memberName"
                anchors {
                    left: parent.left
                    right: parent.right
                    top: parent.top
                }
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.pixelSize: metrics.fontSizeSmall
                color: colors.lightText

                // A hidden member (its layer not shown) lays out a new name once it is shown.
                Binding on text {
                    when: member.visible
                    value: member.entry !== null ? member.entry.name : ""
                    restoreMode: Binding.RestoreNone
                }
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
                value: member.entry !== null && member.entry.gain !== undefined ? member.entry.gain : -150
                color: colors.channelDarkBg
                indicatorColor: colors.lightText
            }
        }
    }
}
