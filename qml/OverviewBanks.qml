import QtQuick 2.15
import orvenna 1.0

// The bank grid of the overview: one cell per bank, a screen wide, each a row of channel slots.
GridView {
    id: grid

    property var overview: null
    readonly property bool _dragActive: overview !== null && overview.dragActive
    property int mode: OverviewMode.None
    property int currentLayerIndex: 0
    property int visibleBankCount: 1
    property bool bindingsEnabled: false
    property int _movingCount: 0
    readonly property bool hasMasterBank: uiModel.masterBank !== null
    readonly property bool organizing: mode === OverviewMode.EditOrganizeBanks
    readonly property bool rowsDragFromPress: {
        const banks = count + (hasMasterBank ? 1 : 0)
        if (settings.consoleType === ConsoleSettings.TervaneQesk)
            return !(banks > 10 && hasMasterBank)
        return hasMasterBank ? banks <= 5 : banks <= 10
    }
    readonly property bool rowsDragAfterHold: hasMasterBank || count > 10

    signal banksMovingStarted()
    signal banksMovingEnded()

    function centreOn(row) {
        const target = Math.max(0, Math.min(contentHeight - height,
                                            Math.floor(row / columns) * cellHeight - (height - cellHeight) / 2))
        scrollAnimation.to = target
        scrollAnimation.restart()
    }

    function dragStarted() {
        if (_movingCount++ === 0)
            banksMovingStarted()
    }

    function dragEnded() {
        if (--_movingCount === 0)
            banksMovingEnded()
    }

    readonly property int columns: Math.max(1, Math.floor(width / cellWidth))

    cellWidth: settings.screenWidth
    cellHeight: metrics.outputBlockHeight + metrics.stripMargin
    clip: true
    cacheBuffer: 0
    currentIndex: organizing ? -1 : currentLayerIndex * visibleBankCount
    snapMode: organizing || grid._dragActive ? GridView.NoSnap : GridView.SnapToRow
    interactive: !grid._dragActive || (organizing && hasMasterBank)
    highlightFollowsCurrentItem: true
    highlightMoveDuration: metrics.mediumTime
    preferredHighlightBegin: 0
    preferredHighlightEnd: cellHeight
    highlightRangeMode: organizing ? GridView.NoHighlightRange : GridView.StrictlyEnforceRange

    NumberAnimation {
        id: scrollAnimation
        target: grid
        property: "contentY"
        duration: 1000
        easing.type: Easing.InOutQuad
    }

    delegate: Item {
        id: row
        objectName: "bankRow" + index

        readonly property var bank: model.bank
        readonly property int rowIndex: index
        readonly property bool isBankRow: true
        readonly property int layerNumber: Math.floor(index / grid.visibleBankCount)
        readonly property int sectionIndex: index - layerNumber * grid.visibleBankCount
        readonly property bool live: grid.bindingsEnabled && layerNumber === grid.currentLayerIndex
        readonly property bool picked: grid.overview !== null && grid.overview.pickedBanks.indexOf(bank ? bank.bankNumber : -1) >= 0
        readonly property bool rowDragEnabled: grid.organizing && (grid.rowsDragFromPress || held)
        property bool held: false

        width: grid.cellWidth
        height: grid.cellHeight
        // The dragged row is drawn over its neighbours.
        z: content.dragging ? 1 : 0

        DropArea {
            anchors.fill: parent
            keys: ["bank"]
            onEntered: {
                const source = drag.source
                if (source && source.isBankRow && source.rowIndex !== row.rowIndex) {
                    grid.model.switchBankPositions(source.rowIndex, row.rowIndex)
                    grid.centreOn(row.rowIndex)
                }
            }
        }

        Item {
            id: content

            readonly property bool isBankRow: true
            readonly property int rowIndex: row.rowIndex
            readonly property bool dragging: rowMouse.drag.active

            width: row.width
            height: row.height
            Drag.keys: ["bank"]
            Drag.hotSpot.x: width / 2
            Drag.hotSpot.y: height / 2
            Drag.active: dragging
            onDraggingChanged: {
                if (dragging) {
                    grid.dragStarted()
                } else {
                    content.x = 0
                    content.y = 0
                    row.held = false
                    grid.dragEnded()
                }
            }

            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.color: colors.darkRed
                border.width: 3
                visible: row.picked
            }

            Row {
                Repeater {
                    model: row.bank
                    delegate: OverviewChannelDelegate {
                        overview: grid.overview
                        channel: model.channel || null
                        sourceModel: row.bank
                        sourceIndex: model.channel ? model.channel.indexInBank : index
                        editMode: grid.mode === OverviewMode.Edit
                        // Channels are dropped in Edit only; otherwise the row takes the drags.
                        acceptsDrops: grid.mode === OverviewMode.Edit
                        clicksEnabled: grid.mode === OverviewMode.None
                        bindingsActive: row.live
                        sectionIndex: row.sectionIndex
                        stripIndex: index
                        onChannelDropped: grid.overview.dropOnBankSlot(drop, row.bank, index)
                        onChannelEntered: {
                            if (!drag.source || !drag.source.isBankRow)
                                grid.centreOn(row.rowIndex)
                        }
                    }
                }
            }

            MouseArea {
                id: rowMouse
                objectName: "rowMouse"
                anchors.fill: parent
                enabled: grid.mode === OverviewMode.EditOrganizeBanks || grid.mode === OverviewMode.EditSetMasterBank
                         || grid.mode === OverviewMode.EditBanks
                drag.target: row.rowDragEnabled ? content : null
                drag.axis: Drag.XAndYAxis
                onPressAndHold: row.held = grid.organizing && grid.rowsDragAfterHold
                onReleased: row.held = false
                onClicked: {
                    if (grid.mode === OverviewMode.EditBanks)
                        grid.overview.pickBank(row.bank.bankNumber)
                    else if (grid.mode === OverviewMode.EditSetMasterBank && !row.bank.masterBank)
                        grid.overview.setMasterBank(row.bank)
                }
            }
        }
    }
}
