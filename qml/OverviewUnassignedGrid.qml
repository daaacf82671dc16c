import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// The channels that are on no bank, in small cells; a drop here unassigns a channel.
Item {
    id: area

    property var overview: null
    readonly property bool _dragActive: overview !== null && overview.dragActive
    property int mode: OverviewMode.None
    readonly property var model: uiModel.unusedChannels
    readonly property int cellWidth: metrics.stripWidth
    readonly property int cellHeight: metrics.outputBlockHeight / 2
    readonly property int wantedHeight: Math.min(Math.max(Math.ceil(model.length * cellWidth / Math.max(1, width))
                                                          * cellHeight, 128), 7 * cellHeight)
    readonly property bool editMode: mode === OverviewMode.Edit

    CommonText {
        id: label
        anchors.left: parent.left
        anchors.bottom: parent.top
        anchors.leftMargin: metrics.marginLarge
        textFormat: Text.PlainText
        // The hint shown during a drag is read at a glance; the edit modes' label stays faint.
        objectName: "dropHint"
        font.pixelSize: area._dragActive ? metrics.fontSizeLarge : metrics.fontSizeSmall
        color: !area._dragActive && area.editMode ? colors.mediumGrey : colors.lightText
        text: {
            if (area._dragActive)
                return qsTr("Drop to unassign from surface") + phrase.isTranslatable
            if (area.mode !== OverviewMode.None)
                return qsTr(" Unassigned Channels") + phrase.isTranslatable
            if (area.model.length > 0)
                return area.model.length + qsTr(" unassigned channel(s):") + phrase.isTranslatable
            return ""
        }
    }

    DropArea {
        objectName: "unassignDropArea"
        anchors.fill: parent
        anchors.topMargin: -metrics.outputBlockHeight / 2
        keys: ["bank"]
        onDropped: area.overview.dropOnUnassigned(drop)
    }

    GridView {
        id: grid
        anchors.fill: parent
        cellWidth: area.cellWidth
        cellHeight: area.cellHeight
        clip: true
        cacheBuffer: 0
        model: area.visible ? area.model : null
        add: Transition {
            NumberAnimation { property: "scale"; from: 0; to: 1; duration: metrics.slowTime; easing.type: Easing.OutElastic }
        }

        delegate: OverviewChannelDelegate {
            width: area.cellWidth
            height: area.cellHeight
            overview: area.overview
            channel: model.channel
            sourceModel: area.model
            sourceIndex: index
            editMode: area.editMode
            clicksEnabled: area.mode === OverviewMode.None
            acceptsDrops: false
            smallBlock: true
            dragItem.height: dragItem.dragging ? metrics.outputBlockHeight : area.cellHeight
        }
    }
}
