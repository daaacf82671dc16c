import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// The group assigns of the selected channel; a group is never assigned to itself.
ChannelSubView {
    id: view

    readonly property var groupAssigns: channel && channel.sends ? channel.sends.groupAssigns : null
    readonly property color darkGroupColor: Qt.darker(colors.groupChannel, 1.5)

    title: qsTr("Group Assigns") + phrase.isTranslatable
    subtitle: channel ? channel.name : ""
    titleColor: channel ? colors.channelColor(channel.type) : "transparent"
    viewMode: ViewMode.FullScreen
    excludedChannelTypes: [Orvenna.StripTypeMaster, Orvenna.StripTypeControlGroup, Orvenna.StripTypeMatrix,
        Orvenna.StripTypeSoft, Orvenna.StripTypeSolo, Orvenna.StripTypeAux]

    function toggleAssign(send) {
        if (!send)
            return
        if (channel && channel.type === Orvenna.StripTypeGroup && channel.busId === send.busId)
            return
        send.enabled = !send.enabled
    }

    Column {
        anchors {
            left: parent.left
            verticalCenter: parent.verticalCenter
        }
        width: metrics.stripWidth
        spacing: metrics.marginMedium

        NumberLabel {
            objectName: "assignCount"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            fontSize: 32
            color: view.darkGroupColor
            text: view.channel && view.channel.sends ? view.channel.sends.numberOfBusAssigns : 0
        }

        CommonText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: metrics.fontSizeMedium
            text: qsTr("Group Assigns") + phrase.isTranslatable
        }
    }

    GridView {
        id: grid
        objectName: "groupGrid"
        anchors {
            fill: parent
            leftMargin: metrics.stripWidth
            rightMargin: metrics.stripWidth
            topMargin: metrics.marginExtraLarge
        }
        cellWidth: metrics.stripWidth
        cellHeight: metrics.stripBlockHeightLarge
        interactive: false
        model: view.groupAssigns

        delegate: Item {
            readonly property var send: model.modeldata !== undefined ? model.modeldata : null

            width: grid.cellWidth
            height: grid.cellHeight

            Rectangle {
                objectName: "groupCell"
                anchors.fill: parent
                anchors.margins: metrics.stripBlockSpacing
                radius: metrics.radiusSmall
                color: parent.send && parent.send.enabled ? view.darkGroupColor : colors.darkButton

                Text {
                    anchors.fill: parent
                    anchors.margins: metrics.marginSmall
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    font.pixelSize: 16
                    color: colors.lightText
                    text: parent.parent.send ? parent.parent.send.name : ""
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: view.toggleAssign(parent.parent.send)
                }
            }
        }
    }

    // Where other channel sub-views keep their rotaries.
    Item {
        anchors {
            right: parent.right
            top: parent.top
            bottom: parent.bottom
        }
        width: metrics.stripWidth
    }
}
