import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// The fixed table of macros and their actions. A macro is stored by its row here, so rows are only
// ever appended. Values given as functions are live: bindings that read them follow their sources.
Item {
    id: manager

    readonly property var macroArray: [
        {name: "Session Menu", icon: "img/mainmenu/snapshots", color: function() { return colors.sessionMenu },
            action: function() { window.openSessionMenu() }},
        {name: "Update Snapshot", icon: "img/mainmenu/snapshots",
            color: function() { return _snapshotEditing() ? colors.lightGrey : "#33CC66" },
            action: function() {
                if (!snapshotManager.loading && !_snapshotEditing())
                    window.saveSnapshot()
            }},
        {name: "Save Session", icon: "img/common/save", color: function() { return colors.sessionColumn },
            action: function() {
                if (window.saveSessionDialog)
                    window.saveSessionDialog.saveOrShowSessionSaveAsDialog()
            }},
        {name: "Overview", icon: "img/common/overview", color: function() { return colors.inputChannel },
            action: function() { window.toggleOverview() }},
        {name: "Spill Set", icon: "img/common/star-on", color: function() { return colors.inputChannel },
            action: function() { window.toggleSpillset() }},
        {name: "Select HPFs", icon: "img/eq/bandpass", color: function() { return colors.eqBlock },
            action: function() { _selectBlock(StripBlockType.EQBlock) }},
        {name: "Select Dynamics 1", icon: "img/dynamics/multiband", color: function() { return colors.dyn1Block },
            action: function() { _selectBlock(StripBlockType.Dynamics1Block) }},
        {name: "Select Dynamics 2", icon: "img/dynamics/gate", color: function() { return colors.dyn2Block },
            action: function() { _selectBlock(StripBlockType.Dynamics2Block) }},
        {name: "Graphic Equalisers", icon: "img/mainmenu/geqs", color: function() { return colors.geqMenu },
            action: function() { window.openGEQView() }},
        {name: "Macros", icon: "img/mainmenu/macros", color: function() { return colors.macrosMenu },
            action: function() { window.openMacroView() }},
        {name: "FX Menu", icon: "img/mainmenu/fx", color: function() { return colors.fxMenu },
            action: function() { window.openFXView() }},
        {name: "Matrix", icon: "img/mainmenu/matrix", color: function() { return colors.matrixMenu },
            action: function() { window.openMatrixView() }},
        {name: "Aux on Faders", icon: "img/mainmenu/preferences", color: function() { return colors.prefsMenu },
            checkable: true, checked: function() { return preferences.auxesToFadersEnabled },
            action: function(checked) { preferences.auxesToFadersEnabled = checked }},
        {name: "Mute All", icon: "img/common/mute", color: function() { return colors.red },
            action: function() { muteAll(true) }},
        {name: "Unmute All", icon: "img/common/unmute", color: function() { return colors.inputChannel },
            action: function() { _confirm(unmuteAllConfirmation, "Confirm Unmute All") }},
        {name: "Lock Surface", icon: "img/common/padlock-closed", color: function() { return colors.inputChannel },
            action: function() { window.lockConsole() }},
        {name: "Listen to Copied Audio", icon: "img/common/recording", color: function() { return colors.geqMenu },
            action: function() { setRecordingInserts(true) }},
        {name: "Listen to Sources", icon: "img/routing/XLR", color: function() { return colors.prefsMenu },
            action: function() { setRecordingInserts(false) }},
        {name: "Aux Sends View", icon: "/img/channelsetup/auxbus", color: function() { return colors.auxChannel },
            action: function() { _openAuxSendsView() }},
        {name: "Global Tap Tempo", icon: "img/fx/globaltap", color: function() { return colors.fxMenu },
            checkable: true, checked: function() { return uiModel.session.globalTapTempoControl.enabled },
            action: function(checked) { uiModel.session.globalTapTempoControl.enabled = checked }},
        {name: "Insert Snapshot", icon: "img/session/new-snapshot",
            color: function() { return _snapshotEditing() ? colors.lightGrey : colors.sessionMenu },
            action: function() {
                if (!snapshotManager.loading && !_snapshotEditing())
                    snapshotManager.createSnapshot(uiModel.session.currentSnapshot.indexInSession)
            }}
    ].concat(_controlGroupMutes(), _controlGroupSpills(), [
        {name: function() {
            return (uiModel.session.globalScope.crossfadesEnabled ? "Disable " : "Enable ") + "All Crossfades"
        }, icon: "img/x_fade", color: function() { return colors.crossfades },
            action: function() {
                const scope = uiModel.session.globalScope
                scope.crossfadesEnabled = !scope.crossfadesEnabled
            }},
        {name: "Reset Automixer A Weights", icon: "/img/common/flatten", color: function() { return colors.automixMenu },
            action: function() { _confirm(weightAConfirmation, "ConfrimWeightAClear") }},
        {name: "Reset Automixer B Weights", icon: "/img/common/flatten", color: function() { return colors.automixMenu },
            action: function() { _confirm(weightBConfirmation, "ConfrimWeightBClear") }},
        {name: "Reset All Automixer Weights", icon: "/img/common/flatten",
            color: function() { return colors.automixMenu },
            action: function() { _confirm(weightAllConfirmation, "ConfrimWeightAllClear") }},
        {name: "AMM Weights on Faders", icon: "/img/mainmenu/automixer",
            color: function() { return preferences.automixerWeightsOnFaders ? colors.red : colors.lightGrey },
            checkable: true, checked: function() { return preferences.automixerWeightsOnFaders },
            action: function(checked) { preferences.automixerWeightsOnFaders = checked }},
        {name: "Send GPO ON", icon: "/img/gpio/gpo_on", color: function() { return colors.auxChannel },
            action: function() { gpio.output = true }},
        {name: "Send GPO OFF", icon: "/img/gpio/gpo_off", color: function() { return colors.auxChannel },
            action: function() { gpio.output = false }},
        {name: "Re-Fire Current Snapshot", icon: "img/common/white-arrow", rotation: 90,
            color: function() { return colors.sessionMenu },
            action: function() { snapshotManager.loadSnapshot(uiModel.session.currentSnapshot.indexInSession) }}
    ])

    function _row(i) {
        return i >= 0 && i < macroArray.length ? macroArray[i] : null
    }

    function _value(v) {
        return typeof v === "function" ? v() : v
    }

    function name(i) {
        const row = _row(i)
        return row ? _value(row.name) : ""
    }

    function iconUrl(i) {
        const row = _row(i)
        return row ? _value(row.icon) : ""
    }

    function color(i) {
        const row = _row(i)
        return row ? _value(row.color) : "black"
    }

    function iconRotation(i) {
        const row = _row(i)
        return row && row.rotation !== undefined ? row.rotation : 0
    }

    function isCheckable(i) {
        const row = _row(i)
        return row !== null && row.action !== undefined && row.checkable === true
    }

    function isChecked(i) {
        return isCheckable(i) && macroArray[i].checked !== undefined ? _value(macroArray[i].checked) : false
    }

    function runMacro(i, checked) {
        const row = _row(i)
        if (!row || !row.action)
            return
        if (row.arguments !== undefined)
            row.action(row.arguments[0])
        else if (row.checkable && checked !== undefined)
            row.action(checked)
        else
            row.action()
    }

    function addMacro(macroIndex, modelIndex) {
        return macroManagerHelper.createMacro(macroIndex, modelIndex)
    }

    function removeMacro(macroIndex) {
        return macroManagerHelper.removeMacro(macroIndex)
    }

    // Banks in row order, then the master bank while the window shows one, then the unassigned channels.
    function _forEachChannel(visit, includeUnassigned) {
        const banks = uiModel.banks
        for (let b = 0; b < banks.rowCount(); ++b) {
            const bank = banks.bankAt(b)
            for (let s = 0; bank && s < bank.rowCount(); ++s)
                _visit(bank.channelAt(s), visit)
        }
        if (!includeUnassigned)
            return
        if (window.masterBankActive && uiModel.masterBank) {
            const master = uiModel.masterBank
            for (let m = 0; m < master.rowCount(); ++m)
                _visit(master.channelAt(m), visit)
        }
        const unused = uiModel.unusedChannels
        for (let u = 0; u < unused.length; ++u)
            _visit(unused.channel(u), visit)
    }

    function _visit(channel, visit) {
        if (channel && channel.type !== Orvenna.StripTypeEmpty)
            visit(channel)
    }

    readonly property var _mutableTypes: [Orvenna.StripTypeInput, Orvenna.StripTypeGroup, Orvenna.StripTypeAux,
        Orvenna.StripTypeMaster, Orvenna.StripTypeMatrix]

    function muteAll(mute) {
        _forEachChannel(function(channel) {
            if (_mutableTypes.indexOf(channel.type) >= 0 && !channel.controlGroupMuted)
                channel.muteEnabled = mute
        }, true)
    }

    function setRecordingInserts(enabled) {
        _forEachChannel(function(channel) {
            const insert = channel.type === Orvenna.StripTypeInput ? channel.recordingInsert : null
            const receiver = insert ? insert.returnReceiver : null
            if (receiver && ((receiver.leftSocket && receiver.leftSocket.isRouted)
                             || (receiver.rightSocket && receiver.rightSocket.isRouted)))
                insert.enabled = enabled
        }, true)
    }

    function firstInputChannel() {
        let first = null
        _forEachChannel(function(channel) {
            if (first === null && channel.type === Orvenna.StripTypeInput)
                first = channel
        }, false)
        return first
    }

    function _snapshotEditing() {
        return snapshotManager.editCurrent || snapshotManager.multiEditActive
    }

    function _selectBlock(blockType) {
        viewStack.popAll()
        window.selectChannelBlock(blockType)
    }

    function _openAuxSendsView() {
        const selection = uiModel.currentSelection
        if (!selection || selection.type !== Orvenna.StripTypeInput) {
            const first = firstInputChannel()
            if (first)
                uiModel.selectChannel(first)
        }
        viewStack.openView("qrc:/ChannelAuxSendsSetup.qml", "Channel Aux Sends Setup", {title: "Aux Sends"})
    }

    function _confirm(component, viewName) {
        viewStack.openView(component, viewName, {}, false)
    }

    function _controlGroup(number) {
        const groups = uiModel.controlGroups
        return number < groups.length ? groups.channel(number) : null
    }

    function _controlGroupMutes() {
        const rows = []
        for (let n = 0; n < 10; ++n) {
            rows.push({
                name: function() {
                    const group = _controlGroup(n)
                    return (group && group.muteEnabled ? "UnMute " : "Mute ") + (group ? group.name : "")
                },
                icon: function() {
                    const group = _controlGroup(n)
                    return group && group.muteEnabled ? "img/common/unmute" : "img/common/mute"
                },
                color: function() { return colors.red },
                arguments: [n],
                action: function(number) {
                    const group = _controlGroup(number)
                    if (group)
                        group.muteEnabled = !group.muteEnabled
                }
            })
        }
        return rows
    }

    function _spillShown(group) {
        return group !== null && window.showCGSpill && uiModel.cgSpillModel === group.spillSelection
    }

    function _controlGroupSpills() {
        const rows = []
        for (let n = 0; n < 10; ++n) {
            rows.push({
                name: function() {
                    const group = _controlGroup(n)
                    const groupName = group ? group.name : ""
                    return _spillShown(group) ? "Close " + groupName + " Spill" : "Spill " + groupName
                },
                icon: function() {
                    return _spillShown(_controlGroup(n)) ? "img/common/unspill" : "img/common/spill"
                },
                color: function() {
                    const group = _controlGroup(n)
                    return group && group.spillSelection.length > 0 ? colors.cgChannel : colors.lightGrey
                },
                arguments: [n],
                action: function(number) {
                    const group = _controlGroup(number)
                    if (group)
                        window.toggleCgSpill(group)
                }
            })
        }
        return rows
    }

    Component {
        id: unmuteAllConfirmation
        ConfirmDialog {
            title: qsTr("Confirm Unmute All") + phrase.isTranslatable
            text: qsTr("This will un-mute ALL audio channels in this session, regardless of their previous state. Continue?")
                  + phrase.isTranslatable
            onOkClicked: manager.muteAll(false)
        }
    }

    Component {
        id: weightAConfirmation
        ConfirmDialog {
            title: qsTr("Confirm Reset") + phrase.isTranslatable
            text: qsTr("Reset weights for all channels in AMM A?") + phrase.isTranslatable
            onOkClicked: {
                automixer.resetMixerAWeights()
                manager._showWeightsReset(qsTr("AMM A weights reset in snapshot") + phrase.isTranslatable)
            }
        }
    }

    Component {
        id: weightBConfirmation
        ConfirmDialog {
            title: qsTr("Confirm Reset") + phrase.isTranslatable
            text: qsTr("Reset weights for all channels in AMM B?") + phrase.isTranslatable
            onOkClicked: {
                automixer.resetMixerBWeights()
                manager._showWeightsReset(qsTr("AMM B weights reset in snapshot") + phrase.isTranslatable)
            }
        }
    }

    Component {
        id: weightAllConfirmation
        ConfirmDialog {
            title: qsTr("Confirm Reset") + phrase.isTranslatable
            text: qsTr("Reset weights of all channels?") + phrase.isTranslatable
            onOkClicked: {
                automixer.resetAllMixerWeights()
                manager._showWeightsReset(qsTr("All weights reset in snapshot") + phrase.isTranslatable)
            }
        }
    }

    function _showWeightsReset(subText) {
        weightsResetIndicator.subText = subText
        weightsResetIndicator.show()
    }

    Indicator {
        id: weightsResetIndicator
        objectName: "weightsResetIndicator"
        parent: window
        seenRight: window.seenRight
        text: qsTr("Weights reset") + phrase.isTranslatable
    }
}
