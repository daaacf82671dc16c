import QtQuick 2.15
import orvenna 1.0

// Edits the members of a control group through the channel picker; the changes apply when it is done.
QtObject {
    id: editor

    property var channel: null
    property var _picker: null
    property var _added: []
    property var _removed: []

    function editMembers() {
        if (!channel)
            return null
        const members = []
        for (let i = 0; i < channel.channelModel.length; ++i)
            members.push(channel.channelModel.channel(i))
        _forget()
        _picker = window.openChannelPicker(members, [channel],
                                           [Orvenna.StripTypeSolo, Orvenna.StripTypeControlGroup], null, true)
        if (!_picker)
            return null
        _picker.itemPicked.connect(_picked)
        _picker.itemRemoved.connect(_unpicked)
        _picker.selectionDone.connect(_done)
        _picker.closeView.connect(_forget)
        return _picker
    }

    function _picked(item) {
        _removed = _removed.filter(function(c) { return c !== item })
        if (_added.indexOf(item) < 0)
            _added = _added.concat([item])
    }

    function _unpicked(item) {
        _added = _added.filter(function(c) { return c !== item })
        if (_removed.indexOf(item) < 0)
            _removed = _removed.concat([item])
    }

    function _done() {
        if (channel) {
            channel.removeChannels(_removed)
            channel.addChannels(_added)
        }
        _forget()
    }

    function _forget() {
        if (_picker) {
            _picker.itemPicked.disconnect(_picked)
            _picker.itemRemoved.disconnect(_unpicked)
            _picker.selectionDone.disconnect(_done)
            _picker.closeView.disconnect(_forget)
        }
        _picker = null
        _added = []
        _removed = []
    }

    Component.onDestruction: _forget()
}
