import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// The spill set of the overview: bank items dropped here are pinned, its own items reorder by hovering
// and leave it when dropped on the area above.
Item {
    id: dashboard

    property var overview: null
    readonly property bool _dragActive: overview !== null && overview.dragActive
    property int mode: OverviewMode.None
    property Item removalArea: null
    readonly property var model: uiModel.pinnedChannels
    readonly property bool full: model.length >= settings.channelsPerBank
    readonly property bool editMode: mode === OverviewMode.Edit

    CommonText {
        anchors.left: parent.left
        anchors.bottom: parent.top
        anchors.leftMargin: metrics.marginLarge
        textFormat: Text.PlainText
        // The hint shown during a drag is read at a glance; the edit modes' label stays faint.
        objectName: "dropHint"
        font.pixelSize: dashboard._dragActive ? metrics.fontSizeLarge : metrics.fontSizeSmall
        color: !dashboard._dragActive && dashboard.editMode ? colors.mediumGrey : colors.lightText
        text: {
            if (dashboard._dragActive)
                return dashboard.full ? qsTr("Spill Set Full") + phrase.isTranslatable
                                      : qsTr("Drop to add to Spill Set") + phrase.isTranslatable
            if (dashboard.mode !== OverviewMode.None)
                return qsTr("Spill Set") + phrase.isTranslatable
            if (dashboard.model.length > 0)
                return dashboard.model.length + qsTr(" channel(s) in Spill Set:") + phrase.isTranslatable
            return ""
        }
    }

    DropArea {
        objectName: "spillSetDropArea"
        anchors.fill: parent
        keys: ["bank"]
        onDropped: dashboard.overview.addToSpillSet(drop)
    }

    Row {
        Repeater {
            model: dashboard.model
            delegate: OverviewChannelDelegate {
                overview: dashboard.overview
                channel: model.channel
                sourceModel: dashboard.model
                sourceIndex: index
                dragType: OverviewDragType.SpillSetItem
                dropKeys: ["bank", ""]
                editMode: dashboard.editMode
                clicksEnabled: dashboard.mode === OverviewMode.None
                onChannelDropped: {
                    if (drop.source && drop.source.dragType === OverviewDragType.BankItem)
                        dashboard.overview.addToSpillSet(drop)
                    else
                        drop.accepted = false
                }
                onChannelEntered: {
                    const source = drag.source
                    if (dashboard.editMode && source && source.dragType === OverviewDragType.SpillSetItem
                            && source.sourceModel === dashboard.model && source.sourceIndex !== index)
                        dashboard.model.moveChannel(source.sourceIndex, index)
                }
            }
        }
    }
}
