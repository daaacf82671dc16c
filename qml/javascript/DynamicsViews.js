.pragma library

// The left and right spectrum sources of a dynamics view: what feeds the channel's pre-insert point.
// Null for no channel or the solo channel (soloType is its strip type).
function preInsertSources(channel, soloType) {
    if (!channel || channel.type === soloType || !channel.preInsert)
        return null
    var insert = channel.preInsert
    if (insert.enabled) {
        var receiver = insert.returnReceiver
        if (!receiver)
            return null
        return {
            left: receiver.leftSocket ? receiver.leftSocket.senderSocket : null,
            right: receiver.rightSocket ? receiver.rightSocket.senderSocket : null
        }
    }
    var source = insert.sendSource
    return source ? {left: source.leftSocket, right: source.rightSocket} : null
}

// Opens the window's channel picker for copying from channel; onChosen gets the chosen channels once.
// The picker is let go when it reports its choice or closes.
function openCopyPicker(window, channel, excludedTypes, onChosen) {
    var picker = window.openChannelPicker([], [channel], excludedTypes, null, false)
    if (!picker)
        return null
    var release = function() {
        picker.selectionDone.disconnect(chosen)
        picker.closeView.disconnect(release)
    }
    var chosen = function(channels) {
        release()
        onChosen(channels)
    }
    picker.selectionDone.connect(chosen)
    picker.closeView.connect(release)
    return picker
}
