import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0
import Tervane.Worksurface 1.0

// Chooses channels on a copy of the fader layout: the banks, the master bank at the right and the
// channels in no bank underneath. The surface follows the strips shown.
PickerBase {
    id: picker

    property var excludedChannelTypes: []
    property Component pickerDelegateComponent: defaultDelegate
    property Component unassignedDelegateComponent: unassignedDelegate
    readonly property int currentLayer: window.currentLayer
    readonly property int visibleBankCount: window.visibleBankCount
    // The models are bound on the first activation, so the picker can exist before any session.
    property bool _modelsBound: false
    readonly property int _firstActiveBank: currentLayer * visibleBankCount

    function channelExcluded(channel) {
        return !channel || excluded(channel) || excludedChannelTypes.indexOf(channel.type) !== -1
    }

    function _addMatching(channel, stripType) {
        if (channelExcluded(channel))
            return
        if (stripType === Orvenna.StripTypeAll || channel.type === stripType)
            addItem(channel)
    }

    function selectAll(stripType) {
        const type = stripType === undefined ? Orvenna.StripTypeAll : stripType
        _updateSelections = false
        const banks = uiModel.banks
        for (let b = 0; b < banks.count; ++b) {
            const bank = banks.bankAt(b)
            for (let i = 0; i < bank.rowCount(); ++i)
                _addMatching(bank.channelAt(i), type)
        }
        const master = uiModel.masterBank
        if (master) {
            for (let m = 0; m < master.rowCount(); ++m)
                _addMatching(master.channelAt(m), type)
        }
        const unused = uiModel.unusedChannels
        for (let u = 0; u < unused.length; ++u)
            _addMatching(unused.channel(u), type)
        _updateSelections = true
    }

    function _clickChannel(channel) {
        if (channelExcluded(channel))
            return
        if (selected(channel))
            removeItem(channel)
        else
            addItem(channel)
    }

    function _scrollToCurrentLayer() {
        bankArea.contentY = Math.min(currentLayer, Math.max(0, bankArea.layerCount - 1)) * bankArea.height
    }

    title: qsTr("Pick Channels") + phrase.isTranslatable

    onViewStatusChanged: {
        if (viewStatus === ViewStatus.Activating)
            _modelsBound = true
        if (viewStatus === ViewStatus.Active || viewStatus === ViewStatus.Overlapped)
            _scrollToCurrentLayer()
    }
    onCurrentLayerChanged: _scrollToCurrentLayer()

    // One strip position: the caller's delegate with the picker's state of its channel.
    component PickerCell: Loader {
        id: cell

        property var channel: null
        property bool active: false
        property int sectionIndex: 0
        property int stripIndex: 0
        readonly property bool picked: picker._updateSelections && picker.selected(channel)
        readonly property bool cellExcluded: picker.channelExcluded(channel)
        readonly property bool cellPreSelected: picker.highlightOriginalSelection && channel !== null
                                                && picker.preSelected(channel)
        readonly property bool cellSelected: channel !== null && channel === picker.activeItem
        readonly property bool bindingsActive: channel !== null && picker.visible && active
                                               && !window.worksurfaceDisabled

        function _set(name, value) {
            if (item && name in item)
                item[name] = value
        }

        function _apply() {
            _set("channel", channel)
            _set("picked", picked)
            _set("excluded", cellExcluded)
            _set("preSelected", cellPreSelected)
            _set("selected", cellSelected)
            _set("active", active)
            _set("sectionIndex", sectionIndex)
            _set("stripIndex", stripIndex)
            _set("bindingsActive", bindingsActive)
        }

        onLoaded: _apply()
        onChannelChanged: _apply()
        onPickedChanged: _set("picked", picked)
        onCellExcludedChanged: _set("excluded", cellExcluded)
        onCellPreSelectedChanged: _set("preSelected", cellPreSelected)
        onCellSelectedChanged: _set("selected", cellSelected)
        onActiveChanged: _set("active", active)
        onSectionIndexChanged: _set("sectionIndex", sectionIndex)
        onStripIndexChanged: _set("stripIndex", stripIndex)
        onBindingsActiveChanged: _set("bindingsActive", bindingsActive)

        Connections {
            target: cell.item
            ignoreUnknownSignals: true
            function onClicked() { picker._clickChannel(cell.channel) }
        }
    }

    // Bank rows of one screen width each, a layer per page.
    Flickable {
        id: bankArea

        objectName: "bankArea"
        readonly property int layerCount: picker.visibleBankCount > 0
                                          ? Math.ceil(bankGrid.count / picker.visibleBankCount) : 0

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: metrics.marginTop
        width: settings.screenWidth * picker.visibleBankCount
        height: metrics.outputBlockHeight
        clip: true
        interactive: false
        contentWidth: width
        contentHeight: Math.max(height, layerCount * height)

        Behavior on contentY {
            NumberAnimation { duration: metrics.fastTime }
        }

        Item {
            width: bankArea.width
            height: bankArea.contentHeight

            Repeater {
                id: bankGrid

                model: picker._modelsBound ? uiModel.banks : null

                Row {
                    id: bankRow

                    readonly property var bank: model.bank
                    readonly property int bankIndex: index
                    readonly property bool bankActive: bankIndex >= picker._firstActiveBank
                                                       && bankIndex < picker._firstActiveBank + picker.visibleBankCount

                    objectName: "pickerBank" + bankIndex
                    x: picker.visibleBankCount > 0 ? (bankIndex % picker.visibleBankCount) * width : 0
                    y: picker.visibleBankCount > 0 ? Math.floor(bankIndex / picker.visibleBankCount) * height : 0
                    width: settings.screenWidth
                    height: bankArea.height

                    Repeater {
                        model: bankRow.bank

                        PickerCell {
                            objectName: "bankCell" + index
                            channel: model.channel || null
                            width: metrics.stripWidth
                            height: bankArea.height
                            active: bankRow.bankActive
                            sectionIndex: bankRow.bankIndex - picker._firstActiveBank
                            stripIndex: index
                            sourceComponent: picker.pickerDelegateComponent
                        }
                    }
                }
            }
        }
    }

    Row {
        id: masterBankRow

        objectName: "masterBank"
        anchors.left: bankArea.right
        anchors.top: bankArea.top
        width: settings.screenWidth
        height: bankArea.height
        visible: uiModel.masterBank !== null

        Repeater {
            model: picker._modelsBound ? uiModel.masterBank : null

            PickerCell {
                objectName: "masterCell" + index
                channel: model.channel || null
                width: metrics.stripWidth
                height: masterBankRow.height
                active: true
                sectionIndex: Surface.masterSectionIndex
                stripIndex: index
                sourceComponent: picker.pickerDelegateComponent
            }
        }
    }

    // The channels in no bank, in half-height cells.
    Flickable {
        id: unusedArea

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bankArea.bottom
        anchors.topMargin: metrics.marginLarge
        anchors.bottom: parent.bottom
        anchors.bottomMargin: metrics.stripWidth + metrics.stripMargin
        readonly property int columns: Math.max(1, Math.floor(width / metrics.stripWidth))
        readonly property real cellHeight: metrics.outputBlockHeight / 2

        contentHeight: Math.max(Math.ceil(unusedGrid.count / columns) * cellHeight, metrics.outputBlockHeight)
        clip: true

        Item {
            objectName: "unusedChannels"
            width: unusedArea.width
            height: unusedArea.contentHeight

            Repeater {
                id: unusedGrid

                model: picker._modelsBound ? uiModel.unusedChannels : null

                PickerCell {
                    objectName: "unusedCell" + index
                    channel: model.channel || null
                    x: (index % unusedArea.columns) * width
                    y: Math.floor(index / unusedArea.columns) * height
                    width: metrics.stripWidth
                    height: unusedArea.cellHeight
                    sourceComponent: picker.unassignedDelegateComponent
                }
            }
        }
    }

    Component {
        id: defaultDelegate

        DefaultPickerDelegate {}
    }

    Component {
        id: unassignedDelegate

        UnassignedPickerDelegate {}
    }
}
