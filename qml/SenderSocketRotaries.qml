import QtQuick 2.15
import orvenna 1.0

// The rotaries beside the socket grid in sender selection: the input settings of the senders routed to
// the channel's sockets. The first sender is edited; the right and centre senders follow it.
RotaryControlColumn {
    id: rotaries

    property var audioReceiverObject: null
    property var insertObject: null
    // The receiver sockets being routed; their routed senders are the ones edited.
    property var senderSockets: []
    property bool routingViewActive: false

    readonly property var senderSocket: _senderOf(0)
    readonly property var senderSocketRight: _senderOf(1)
    readonly property var senderSocketCenter: _senderOf(2)

    readonly property bool _hasGain: senderSocket !== null && senderSocket.hasGainProperty
    readonly property bool _hasTrim: senderSocket !== null && senderSocket.hasTrimProperty
    readonly property bool _hasPhantom: senderSocket !== null && senderSocket.hasPhantomPowerProperty
    readonly property bool _hasPad: senderSocket !== null && senderSocket.hasPadProperty
    readonly property bool _hasFrequency: senderSocket !== null && senderSocket.hasFrequencyProperty
    readonly property bool _hasMicLine: senderSocket !== null && senderSocket.hasMicLineInSwitchProperty
    readonly property bool _insertFromOutside: insertObject !== null && senderSocket !== null
                                               && senderSocket.type !== SocketType.Internal
    readonly property bool _phantomOn: [senderSocket, senderSocketRight, senderSocketCenter].some(
                                           function(sender) { return sender !== null && sender.phantomPower })

    function _senderOf(index) {
        const sockets = senderSockets
        return sockets && sockets.length > index && sockets[index] ? sockets[index].senderSocket : null
    }

    // Writes a setting of the first sender's to the right and centre senders that have it too.
    function _copyToOthers(setting, capability) {
        const value = senderSocket[setting]
        for (const sender of [senderSocketRight, senderSocketCenter]) {
            if (sender && sender[capability])
                sender[setting] = value
        }
    }

    function _isChannelInput() {
        return audioReceiverObject !== null && audioReceiverObject.leftSocket !== null
                && audioReceiverObject.leftSocket.senderSocket === senderSocket
    }

    function turnGain(change) {
        if (!_hasGain)
            return
        if (_isChannelInput()) {
            audioReceiverObject.updateInputGain(change)
            return
        }
        senderSocket.gain += change / 2
        _copyToOthers("gain", "hasGainProperty")
    }

    function togglePad() {
        if (!_hasPad)
            return
        senderSocket.pad = !senderSocket.pad
        _copyToOthers("pad", "hasPadProperty")
    }

    function togglePhantom() {
        if (!_hasPhantom)
            return
        senderSocket.phantomPower = !senderSocket.phantomPower
        _copyToOthers("phantomPower", "hasPhantomPowerProperty")
    }

    function turnFrequency(change) {
        if (!_hasFrequency)
            return
        senderSocket.frequency += Math.round(senderSocket.frequency / 40 * change)
        _copyToOthers("frequency", "hasFrequencyProperty")
    }

    function turnTrim(change) {
        if (_hasTrim) {
            senderSocket.trim += change / 5
            _copyToOthers("trim", "hasTrimProperty")
        } else if (_insertFromOutside) {
            insertObject.returnTrim += change / 5
        }
    }

    function toggleMicLine() {
        if (!_hasMicLine)
            return
        senderSocket.socketSwitchedToMic = !senderSocket.socketSwitchedToMic
        _copyToOthers("socketSwitchedToMic", "hasMicLineInSwitchProperty")
    }

    rotaryIndicator1: _hasGain ? gainRotary : _hasTrim || _insertFromOutside ? trimRotary : inactiveRotary
    rotaryIndicator2: _hasPhantom ? phantomRotary : _hasFrequency ? frequencyRotary : inactiveRotary
    rotaryIndicator3: _hasGain && _insertFromOutside ? trimRotary : inactiveRotary
    rotaryIndicator4: _hasMicLine ? micLineRotary : inactiveRotary

    Component {
        id: inactiveRotary
        RotaryIndicator {
            active: false
            color: "transparent"
            showPrimaryBackground: false
        }
    }

    Component {
        id: gainRotary
        RotaryIndicator {
            objectName: "gainRotary"
            color: colors.inputBlockLed
            active: rotaries._hasGain && rotaries.routingViewActive
            showPrimaryBackground: touched
            primaryUnit: Unit.Decibel
            primaryValue: rotaries.senderSocket ? rotaries.senderSocket.gain : 0
            primaryText: qsTr("Gain") + phrase.isTranslatable
            secondaryEnabled: rotaries._hasPad
            secondaryPrefix: rotaries._hasPad && rotaries.senderSocket.pad ? qsTr("Pad On") + phrase.isTranslatable
                                                                           : qsTr("Pad Off") + phrase.isTranslatable
            secondaryText: rotaries._hasPad && rotaries.senderSocket.pad ? qsTr("Click to disable") + phrase.isTranslatable
                                                                         : qsTr("Click to enable") + phrase.isTranslatable
            showSecondaryZeroValue: false
            onPrimaryControlChanged: valueChange => rotaries.turnGain(valueChange)
            onRotaryPressed: rotaries.togglePad()
        }
    }

    Component {
        id: phantomRotary
        RotaryIndicator {
            objectName: "phantomRotary"
            color: colors.secondSocketRotary
            active: rotaries._hasPhantom && rotaries.routingViewActive
            showPrimaryBackground: touched
            showPrimaryZeroValue: false
            primaryPrefix: rotaries._phantomOn ? qsTr("On") + phrase.isTranslatable : qsTr("Off") + phrase.isTranslatable
            primaryText: qsTr("+48V Phantom") + phrase.isTranslatable
            onRotaryPressed: rotaries.togglePhantom()
        }
    }

    Component {
        id: frequencyRotary
        RotaryIndicator {
            objectName: "frequencyRotary"
            color: colors.inputBlockLed
            active: rotaries.routingViewActive
            showPrimaryBackground: touched
            primaryValue: rotaries.senderSocket ? rotaries.senderSocket.frequency : 0
            primaryValuePrecision: 0
            primarySuffixText: "Hz"
            primaryText: qsTr("Frequency") + phrase.isTranslatable
            onPrimaryControlChanged: valueChange => rotaries.turnFrequency(valueChange)
        }
    }

    Component {
        id: trimRotary
        RotaryIndicator {
            objectName: "trimRotary"
            color: colors.inputChannel
            active: rotaries.routingViewActive
            showPrimaryBackground: touched
            primaryUnit: Unit.Decibel
            primaryValue: rotaries._hasTrim ? rotaries.senderSocket.trim
                                            : rotaries.insertObject ? rotaries.insertObject.returnTrim : 0
            primaryText: rotaries.insertObject ? qsTr("Return Trim") + phrase.isTranslatable
                                               : qsTr("Trim") + phrase.isTranslatable
            onPrimaryControlChanged: valueChange => rotaries.turnTrim(valueChange)
        }
    }

    Component {
        id: micLineRotary
        RotaryIndicator {
            readonly property bool mic: rotaries.senderSocket !== null && rotaries.senderSocket.socketSwitchedToMic

            objectName: "micLineRotary"
            color: colors.inputBlockLed
            active: rotaries.routingViewActive
            showPrimaryBackground: touched
            showPrimaryZeroValue: false
            primaryPrefix: mic ? qsTr("Mic") + phrase.isTranslatable : qsTr("Line In") + phrase.isTranslatable
            primaryText: mic ? qsTr("Switch to Line In") + phrase.isTranslatable : qsTr("Switch to Mic") + phrase.isTranslatable
            onRotaryPressed: rotaries.toggleMicLine()
        }
    }
}
