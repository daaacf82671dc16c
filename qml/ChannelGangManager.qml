import QtQuick 2.15
import orvenna 1.0

// Edits the gang of a channel through the channel picker.
QtObject {
    id: manager

    property var channel: null
    property var _picker: null
    property var _added: []
    property var _removed: []

    function _gangMembers(gang) {
        const members = []
        const consider = function(candidate) {
            if (candidate && gang.contains(candidate) && members.indexOf(candidate) < 0)
                members.push(candidate)
        }
        const banks = uiModel.banks
        for (let b = 0; b < banks.count; ++b) {
            const bank = banks.bankAt(b)
            for (let slot = 0; slot < bank.rowCount(); ++slot)
                consider(bank.channelAt(slot))
        }
        const master = uiModel.masterBank
        if (master) {
            for (let slot = 0; slot < master.rowCount(); ++slot)
                consider(master.channelAt(slot))
        }
        const unused = uiModel.unusedChannels
        for (let i = 0; i < unused.length; ++i)
            consider(unused.channel(i))
        return members
    }

    function openGangEditor() {
        if (!channel) {
            console.warn("Channel property not set for ChannelGangManager")
            return null
        }
        const gang = channel.currentGang()
        const preselection = gang ? _gangMembers(gang) : [channel]
        const maximum = settings.maxChannelsInGang
        _added = []
        _removed = []
        _picker = window.openChannelPicker(preselection, [], [Orvenna.StripTypeControlGroup, Orvenna.StripTypeSolo],
                                           channel, true, maximum,
                                           qsTr("Select up to %1 channels").arg(maximum) + phrase.isTranslatable)
        if (_picker) {
            _picker.itemPicked.connect(_picked)
            _picker.itemRemoved.connect(_unpicked)
            _picker.selectionDone.connect(_done)
            _picker.closeView.connect(_forgetPicker)
        }
        return _picker
    }

    function _picked(item) {
        const at = _removed.indexOf(item)
        if (at >= 0)
            _removed.splice(at, 1)
        else if (_added.indexOf(item) < 0)
            _added.push(item)
    }

    function _unpicked(item) {
        const at = _added.indexOf(item)
        if (at >= 0)
            _added.splice(at, 1)
        else if (_removed.indexOf(item) < 0)
            _removed.push(item)
    }

    function _done(items) {
        const selection = Array.from(items || [])
        const gang = (channel && channel.currentGang()) || gangManager.createChannelGang()
        if (!gang)
            return
        for (const removed of _removed)
            gang.remove(removed)
        for (const added of _added) {
            gang.add(added)
            const at = selection.indexOf(added)
            if (at >= 0)
                selection.splice(at, 1)
        }
        for (const member of selection)
            gang.add(member)
        gangManager.validateGangs()
        _forgetPicker()
    }

    function _forgetPicker() {
        _picker = null
        _added = []
        _removed = []
    }

    onChannelChanged: {
        if (_picker) {
            const picker = _picker
            _forgetPicker()
            picker.closeView()
        }
    }
}
