import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0
import Tervane.Worksurface 1.0

// The console overview: every bank as a row, the master bank, the unassigned channels and the spill
// set, reorganised by dragging. Every change goes to the models at once.
View {
    id: overview

    property var bankModel: null
    property int currentLayerIndex: 0
    property int visibleBankCount: 1
    property var pickedBanks: []
    readonly property int pickedBankCount: pickedBanks.length
    readonly property int mode: UIViewState.overviewMode
    readonly property bool atLeastEdit: mode >= OverviewMode.Edit && mode <= OverviewMode.EditBanks
    readonly property bool beyondEdit: mode >= OverviewMode.EditOrganizeBanks && mode <= OverviewMode.EditBanks
    readonly property bool editingBanks: mode === OverviewMode.EditBanks || mode === OverviewMode.EditOrganizeBanks
    readonly property bool onTop: viewStatus === ViewStatus.Active
    readonly property bool dragActive: guiApp.globalDragActive && onTop
    readonly property bool hasMasterBank: uiModel.masterBank !== null
    readonly property bool bindingsEnabled: visible && !window.worksurfaceDisabled
    property var _parked: []
    property Item _spillItemDragged: null
    property Item _leavingSpillSet: null

    signal banksMovingStarted()
    signal banksMovingEnded()

    function setMode(newMode) { UIViewState.overviewMode = newMode }

    function pickBank(bankNumber) {
        const picks = pickedBanks.slice()
        const at = picks.indexOf(bankNumber)
        if (at >= 0)
            picks.splice(at, 1)
        else if (bankManager.bankCount - (picks.length + 1) >= bankManager.minBankCount)
            picks.push(bankNumber)
        else
            return false
        pickedBanks = picks
        return true
    }

    function setMasterBank(bank) {
        window.worksurfaceDisabled = true
        setMode(OverviewMode.Edit)
        uiModel.masterBank = bank
        window.worksurfaceDisabled = false
    }

    function selectChannel(channel) {
        if (!channel || mode !== OverviewMode.None)
            return
        uiModel.selectChannel(channel)
        window.scrollToChannel(channel)
        window.toggleOverview()
    }

    function confirmRemoveBanks() {
        return viewStack.openView(removeConfirmation, "Confirm", {
            text: qsTr("You are going to delete %1 bank(s). Channels will be moved to unassigned channels. Continue?")
                  .arg(pickedBankCount) + phrase.isTranslatable
        }, false)
    }

    function removePickedBanks() {
        window.resetCurrentLayer()
        const picks = pickedBanks
        pickedBanks = []
        for (const bankNumber of picks)
            bankManager.removeBank(bankNumber)
    }

    // Takes the item's channel out of its source; null when the item does not say where it came from.
    function _takeFromSource(item) {
        if (!item || !item.sourceModel || item.sourceIndex < 0)
            return null
        return item.sourceModel.removeRow(item.sourceIndex)
    }

    function _restore(item, channel) {
        if (channel)
            item.sourceModel.insertRow(item.sourceIndex, channel)
    }

    // Steps shared by every drop that places a channel: refuse unknown places, and let spill-set
    // items only leave the spill set. Returns true when the drop is settled by these steps.
    function _settledBeforePlacing(drop, item, targetIndex) {
        if (!item || targetIndex < 0 || item.sourceIndex < 0 || !item.sourceModel) {
            drop.accepted = false
            return true
        }
        if (item.sourceModel === uiModel.pinnedChannels) {
            uiModel.pinnedChannels.removeRow(item.sourceIndex)
            drop.accept()
            return true
        }
        return false
    }

    function dropOnBankSlot(drop, bank, targetIndex) {
        const item = drop.source
        if (_settledBeforePlacing(drop, item, targetIndex))
            return
        let occupant = null
        if (item.sourceModel !== bank || item.sourceIndex !== targetIndex) {
            occupant = bank.removeRow(targetIndex)
            if (occupant)
                uiModel.unusedChannels.appendRow(occupant)
        }
        const channel = _takeFromSource(item)
        if (channel && bank.insertRow(targetIndex, channel)) {
            drop.accept()
            return
        }
        _restore(item, channel)
        if (occupant)
            bank.insertRow(targetIndex, uiModel.unusedChannels.removeChannel(occupant))
        drop.accepted = false
    }

    function dropOnUnassigned(drop) {
        const item = drop.source
        if (_settledBeforePlacing(drop, item, 0))
            return
        const channel = _takeFromSource(item)
        if (!channel) {
            drop.accepted = false
            return
        }
        uiModel.unusedChannels.appendRow(channel)
        drop.accept()
    }

    function addToSpillSet(drop) {
        const item = drop.source
        const pinned = uiModel.pinnedChannels
        if (!item || !item.channelItem || item.dragType !== OverviewDragType.BankItem
                || item.sourceModel === pinned || pinned.length >= settings.channelsPerBank) {
            drop.accepted = false
            return
        }
        if (!pinned.containsChannel(item.channelItem))
            pinned.appendRow(item.channelItem)
        drop.accept()
    }

    function removeFromSpillSet(drop) {
        const item = drop.source
        if (!item || item.sourceModel !== uiModel.pinnedChannels || item.sourceIndex < 0) {
            drop.accepted = false
            return
        }
        // The channel leaves the spill set once its item has faded out.
        _leavingSpillSet = item
        drop.accept()
    }

    // Drag handling of the channel items: a lifted item floats over the whole view.
    function liftItem(item) {
        _unpark(item)
        const layer = contentLoader.item.dragLayer
        const place = item.mapToItem(layer, 0, 0)
        item.parent = layer
        item.x = place.x
        item.y = place.y
        if (item.dragType === OverviewDragType.SpillSetItem)
            _spillItemDragged = item
    }

    function releaseItem(item) {
        if (!contentLoader.item || item.parent !== contentLoader.item.dragLayer)
            return
        _spillItemDragged = null
        const action = item.Drag.active ? item.Drag.drop() : Qt.IgnoreAction
        // Read after the drop: the drop delivers the last move first and may change the target.
        const target = item.Drag.target
        item.dimmed = false
        if (item === _leavingSpillSet) {
            contentLoader.item.fadeOut(item)
            return
        }
        if (action !== Qt.IgnoreAction && target && target.parksItems) {
            _park(item, target)
            return
        }
        if (action === Qt.IgnoreAction && item.dragType !== OverviewDragType.SpillSetItem)
            putBack(item)
        _settle(item)
    }

    function putBack(item) {
        _restore(item, _takeFromSource(item))
    }

    function _settle(item) {
        item.parent = item.home
        item.x = 0
        item.y = 0
    }

    function _park(item, area) {
        item.parent = area
        item.x = area.enteredFromLeft ? 0 : area.width - item.width
        item.y = (area.height - item.height) / 2
        _parked = _parked.concat([item])
    }

    function _unpark(item) {
        const at = _parked.indexOf(item)
        if (at >= 0) {
            const parked = _parked.slice()
            parked.splice(at, 1)
            _parked = parked
        }
    }

    function _returnParkedItems() {
        const parked = _parked
        _parked = []
        for (const item of parked) {
            // An item whose slot went with its bank has nothing to go back to.
            if (!item)
                continue
            if (item.dragType !== OverviewDragType.SpillSetItem)
                putBack(item)
            _settle(item)
        }
    }

    viewMode: ViewMode.FullScreen
    title: qsTr("Console Overview") + phrase.isTranslatable
    titleColor: colors.inputChannel

    function _endEditing() {
        setMode(OverviewMode.None)
        pickedBanks = []
    }

    onViewStatusChanged: {
        if (viewStatus === ViewStatus.Hidden || viewStatus === ViewStatus.Cached)
            _endEditing()
    }
    onVisibleChanged: {
        if (!visible)
            _endEditing()
    }
    onModeChanged: {
        pickedBanks = []
        if (mode !== OverviewMode.Edit)
            _returnParkedItems()
    }

    Connections {
        target: uiModel
        function onMasterBankChanged() { bankManager.masterBank = uiModel.masterBank }
    }

    topBarActions: [
        Action {
            text: qsTr("Edit") + phrase.isTranslatable
            iconSource: "img/common/move"
            checkable: true
            checked: overview.atLeastEdit
            enabled: !overview.editingBanks
            onTriggered: overview.setMode(overview.atLeastEdit ? OverviewMode.None : OverviewMode.Edit)
        },
        Action {
            text: qsTr("Set Master") + phrase.isTranslatable
            iconSource: "img/common/star-on"
            checkable: true
            checked: overview.mode === OverviewMode.EditSetMasterBank && !overview.hasMasterBank
            enabled: overview.atLeastEdit && !overview.editingBanks && !overview.hasMasterBank
            onTriggered: overview.setMode(overview.mode === OverviewMode.EditSetMasterBank ? OverviewMode.Edit
                                                                                           : OverviewMode.EditSetMasterBank)
        },
        Action {
            text: qsTr("Clear Master") + phrase.isTranslatable
            iconSource: "img/common/star-off"
            enabled: overview.atLeastEdit && !overview.editingBanks && overview.hasMasterBank
            onTriggered: {
                overview.setMode(OverviewMode.Edit)
                uiModel.masterBank = null
            }
        },
        Action {
            text: qsTr("Edit Banks") + phrase.isTranslatable
            iconSource: "img/common/edit-list"
            checkable: true
            checked: overview.mode === OverviewMode.EditBanks
            enabled: overview.atLeastEdit
            onTriggered: overview.setMode(overview.atLeastEdit && overview.mode !== OverviewMode.EditBanks
                                          ? OverviewMode.EditBanks : OverviewMode.Edit)
        },
        Action {
            text: qsTr("Swap Banks") + phrase.isTranslatable
            iconSource: "img/common/move-list"
            checkable: true
            checked: overview.mode === OverviewMode.EditOrganizeBanks
            enabled: overview.editingBanks
            onTriggered: overview.setMode(overview.mode === OverviewMode.EditOrganizeBanks ? OverviewMode.EditBanks
                                                                                           : OverviewMode.EditOrganizeBanks)
        },
        Action {
            text: qsTr("Add Bank") + phrase.isTranslatable
            iconSource: "img/common/add-list"
            enabled: overview.mode === OverviewMode.EditBanks && bankManager.bankCount < settings.maxBankCount
            onTriggered: bankManager.addBank()
        },
        Action {
            text: qsTr("Remove Banks") + phrase.isTranslatable
            iconSource: "img/common/remove-list"
            enabled: overview.mode === OverviewMode.EditBanks && overview.pickedBankCount > 0
            onTriggered: overview.confirmRemoveBanks()
        }
    ]

    Component {
        id: removeConfirmation
        ConfirmDialog {
            title: qsTr("Confirm Remove Bank") + phrase.isTranslatable
            onOkClicked: overview.removePickedBanks()
        }
    }

    // Built while shown only: a closed overview holds no rows, slots or surface bindings.
    Loader {
        id: contentLoader
        anchors.fill: parent
        active: overview.visible
        sourceComponent: overviewContent
    }

    Component {
        id: overviewContent

        Item {
            id: content

            readonly property Item dragLayer: dragLayer
            readonly property Item view: overview
            readonly property real editScale: overview.atLeastEdit ? 0.8 : 1.0
            // Nothing to show or drop on under the banks: they may use the whole height.
            readonly property bool nothingBelow: overview.mode === OverviewMode.None
                                                 && uiModel.unusedChannels.length === 0
                                                 && uiModel.pinnedChannels.length === 0

            OverviewBanks {
                id: banks
                objectName: "overviewBanks"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: masterBank.left
                // Whole rows only, so no bank is cut at the bottom.
                readonly property real space: overview.editingBanks || content.nothingBelow
                                              ? content.height
                                              : content.height - unassigned.height - metrics.marginExtraLarge * 2
                height: Math.max(cellHeight, Math.floor((space + metrics.stripMargin) / cellHeight) * cellHeight)
                scale: content.editScale
                overview: content.view
                model: overview.visible ? overview.bankModel : null
                mode: overview.mode
                currentLayerIndex: overview.currentLayerIndex
                visibleBankCount: Math.max(1, overview.visibleBankCount)
                bindingsEnabled: overview.bindingsEnabled
                onBanksMovingStarted: overview.banksMovingStarted()
                onBanksMovingEnded: overview.banksMovingEnded()
                Behavior on scale { NumberAnimation { duration: metrics.mediumTime } }
            }

            OverviewMasterBank {
                id: masterBank
                objectName: "overviewMasterBank"
                anchors.top: parent.top
                anchors.right: parent.right
                width: overview.hasMasterBank ? settings.screenWidth : 0
                scale: content.editScale
                overview: content.view
                mode: overview.mode
                bindingsEnabled: overview.bindingsEnabled
                Behavior on scale { NumberAnimation { duration: metrics.mediumTime } }
            }

            DropArea {
                objectName: "spillRemovalArea"
                anchors.top: parent.top
                anchors.bottom: dashboard.top
                anchors.left: dashboard.left
                anchors.right: dashboard.right
                enabled: overview._spillItemDragged !== null
                keys: ["bank", ""]
                onEntered: {
                    if (overview._spillItemDragged)
                        overview._spillItemDragged.dimmed = true
                }
                onExited: {
                    if (overview._spillItemDragged)
                        overview._spillItemDragged.dimmed = false
                }
                onDropped: overview.removeFromSpillSet(drop)
            }

            OverviewUnassignedGrid {
                id: unassigned
                objectName: "overviewUnassigned"
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                width: settings.screenWidth
                height: wantedHeight
                scale: content.editScale
                visible: !overview.beyondEdit
                enabled: overview.onTop && overview.mode !== OverviewMode.EditOrganizeBanks
                overview: content.view
                mode: overview.mode
                Behavior on scale { NumberAnimation { duration: metrics.mediumTime } }
            }

            OverviewDashboard {
                id: dashboard
                objectName: "overviewSpillSet"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: settings.screenWidth
                height: metrics.outputBlockHeight
                scale: content.editScale
                opacity: overview.beyondEdit ? 0 : 1
                overview: content.view
                mode: overview.mode
                Behavior on scale { NumberAnimation { duration: metrics.mediumTime } }
                Behavior on opacity { NumberAnimation { duration: metrics.mediumTime } }
            }

            Repeater {
                objectName: "screenEdgeAreas"
                model: Math.max(0, settings.numberOfScreens - 1)
                delegate: OverviewScreenEdgeArea {
                    x: settings.screenWidth * (index + 1) - width / 2
                    width: metrics.stripWidth * 1.5
                    height: content.height
                    z: 1
                    // Below the shrunk banks and master bank, where the screen edges are free.
                    arrowsTop: Math.max(banks.y + banks.height * (1 + banks.scale) / 2,
                                        masterBank.y + masterBank.height * (1 + masterBank.scale) / 2)
                    visible: overview.mode === OverviewMode.Edit
                    enabled: visible
                }
            }

            Item {
                id: dragLayer
                anchors.fill: parent
            }

            // A spill-set item dropped above the spill set fades out growing threefold, then its
            // channel leaves the spill set.
            function fadeOut(item) {
                leaving.target = item
                leaving.restart()
            }

            ParallelAnimation {
                id: leaving

                property Item target: null

                onStopped: {
                    const item = target
                    target = null
                    overview._leavingSpillSet = null
                    if (item && uiModel.pinnedChannels.containsChannel(item.channelItem))
                        uiModel.pinnedChannels.removeChannel(item.channelItem)
                }

                NumberAnimation {
                    target: leaving.target
                    property: "opacity"
                    to: 0
                    duration: metrics.mediumTime
                }
                NumberAnimation {
                    target: leaving.target
                    property: "scale"
                    to: 3
                    duration: metrics.mediumTime
                }
            }
        }
    }
}
