import QtQuick 2.15
import orvenna 1.0
import Orvenna.ResponseCurves 1.0
import Tervane.Worksurface 1.0
import "javascript/SendLevelStep.js" as SendLevelStep

// One strip position of a bank: the strip for the channel's kind and the surface controls of that position.
Item {
    id: delegate

    property int sectionIndex: 0
    property int stripIndex: 0
    property bool bindingsActive: false
    property bool hideBlocks: false
    property var channel: null

    readonly property bool channelDefined: !!channel
    readonly property bool faderTouched: gainFader.touched || sendFader.touched || weightFader.touched
    readonly property bool rotaryTouched: rotary.touched
    readonly property int _type: channel ? channel.type : Orvenna.StripTypeEmpty
    readonly property bool _isInput: _type === Orvenna.StripTypeInput
    readonly property bool _isControlGroup: _type === Orvenna.StripTypeControlGroup
    readonly property bool _isSolo: _type === Orvenna.StripTypeSolo
    readonly property var selectedSend: _isInput && channelContent.selectedAuxIndex >= 0
                                        ? channel.sends.auxSends.sendAt(channelContent.selectedAuxIndex) : null
    readonly property bool _active: channelDefined && bindingsActive
    readonly property int _faderTarget: channelContent.faderControlTarget
    readonly property int _rotaryTarget: channelContent.rotaryControlTarget
    readonly property var _automixer: _isInput ? channel.channelAutomixer : null
    readonly property var _preferences: uiModel.session.preferences
    readonly property int _faderMode: settings.faderMode === ConsoleSettings.Free ? FaderBinding.Free
                                                                                 : FaderBinding.Protected
    readonly property bool _spilled: window.showCGSpill && channelDefined && _isControlGroup
                                     && uiModel.cgSpillModel === channel.spillSelection

    function _turnRotary(steps) {
        const channelObject = channel
        switch (_rotaryTarget) {
        case StripBlockType.InputBlock:
            if (_isControlGroup || _isSolo)
                return
            if (rotary.pressed || !channelObject.inputSockets || !channelObject.inputSockets.updateInputGain(steps))
                channelObject.input.trim += steps * 0.5
            return
        case StripBlockType.EQBlock:
            if (!_isControlGroup && channelObject.eq) {
                const passBand = channelObject.eq.passBand
                passBand.highPassFrequency += passBand.highPassFrequency * 0.05 * steps
            }
            return
        case StripBlockType.Dynamics1Block:
            if (!_isControlGroup && !_isSolo && channelObject.multiDynamics)
                channelObject.multiDynamics.updateThreshold(steps / 5)
            return
        case StripBlockType.Dynamics2Block:
            if (!_isControlGroup && !_isSolo && channelObject.keyedDynamics)
                channelObject.keyedDynamics.processor.threshold += steps / 5
            return
        case StripBlockType.AuxBlock:
            if (!_isInput || !selectedSend)
                return
            if (_faderTarget === StripBlockType.AuxBlock) {
                if (selectedSend.isStereo)
                    selectedSend.pan.balance += steps
            } else {
                selectedSend.level = FaderResponseCurve.calculateOffset(selectedSend.level,
                                                                         steps * SendLevelStep.factor(selectedSend.level))
            }
            return
        case StripBlockType.AmmBlock:
            if (_automixer)
                _automixer.automixerWeight += steps
            return
        case StripBlockType.OutputBlock:
            if (_isInput)
                channelObject.output.pan.balance += steps
            return
        }
    }

    function _pressRotary() {
        const channelObject = channel
        switch (_rotaryTarget) {
        case StripBlockType.EQBlock:
            if (!_isControlGroup && channelObject.eq)
                channelObject.eq.passBand.highPassEnabled = !channelObject.eq.passBand.highPassEnabled
            return
        case StripBlockType.Dynamics1Block:
            if (!_isControlGroup && !_isSolo && channelObject.multiDynamics)
                channelObject.multiDynamics.enabled = !channelObject.multiDynamics.enabled
            return
        case StripBlockType.Dynamics2Block:
            if (!_isControlGroup && !_isSolo && channelObject.keyedDynamics)
                channelObject.keyedDynamics.enabled = !channelObject.keyedDynamics.enabled
            return
        case StripBlockType.AuxBlock:
            if (_isInput && selectedSend)
                selectedSend.enabled = !selectedSend.enabled
            return
        case StripBlockType.AmmBlock:
            if (_automixer)
                _automixer.resetWeight()
            return
        case StripBlockType.OutputBlock:
            if (_isInput)
                channelObject.output.pan.toggleBalance()
            return
        }
    }

    function _rotaryColor() {
        if (!channel)
            return "transparent"
        switch (_rotaryTarget) {
        case StripBlockType.InputBlock:
            return _isControlGroup || _isSolo ? "transparent" : colors.inputBlockLed
        case StripBlockType.EQBlock:
            return _isControlGroup ? "transparent" : colors.eqBlockLed
        case StripBlockType.Dynamics1Block:
            return _isControlGroup || _isSolo ? "transparent" : colors.dyn1BlockLed
        case StripBlockType.Dynamics2Block:
            return _isControlGroup || _isSolo ? "transparent" : colors.dyn2BlockLed
        case StripBlockType.AuxBlock:
            return _isInput ? colors.auxBlockLed : "transparent"
        case StripBlockType.AmmBlock:
            return _isInput ? colors.ammBlockLed : "transparent"
        case StripBlockType.OutputBlock:
            return _isInput ? colors.channelColor(_type) : "transparent"
        default:
            return "transparent"
        }
    }

    function _pressSolo() {
        if (!channel)
            return
        if (_preferences.soloSelectsChannel && !channel.soloEnabled)
            uiModel.selectChannel(channel)
        if (!_isControlGroup) {
            channel.soloEnabled = !channel.soloEnabled
            return
        }
        const spilled = _spilled
        if (_preferences.soloSoloesCgMembers) {
            channel.soloEnabled = !channel.soloEnabled
            if (_preferences.soloOpensCgSpill) {
                spillTimer.show = channel.soloEnabled
                spillTimer.wasSpilled = spilled
                spillTimer.restart()
                return
            }
        }
        if (_preferences.soloOpensCgSpill) {
            if (spilled)
                window.enableCgSpill(channel, false)
            else
                window.toggleCgSpill(channel)
        }
    }

    Timer {
        id: spillTimer

        property bool show: false
        property bool wasSpilled: false

        interval: 30
        onTriggered: {
            if (!delegate.channel)
                return
            if (show)
                window.enableCgSpill(delegate.channel, true)
            else if (wasSpilled)
                window.enableCgSpill(delegate.channel, false)
        }
    }

    // Soloing an aux puts its sends on the faders.
    Connections {
        target: delegate._type === Orvenna.StripTypeAux ? delegate.channel : null
        function onSoloEnabledChanged() {
            if (!delegate._preferences.soloAssignsAuxesToFaders)
                return
            const input = uiModel.session.channels.firstInputChannel()
            if (!input)
                return
            const sends = input.sends.auxSends
            let sendIndex = -1
            for (let i = 0; i < sends.count; ++i) {
                const send = sends.sendAt(i)
                if (send && send.busId === delegate.channel.busId) {
                    sendIndex = i
                    break
                }
            }
            if (sendIndex < 0)
                return
            if (delegate.channel.soloEnabled) {
                window.selectChannelBlock(StripBlockType.AuxBlock)
                channelContent.selectedAuxIndex = sendIndex
                channelContent.soloAssignedAuxesToFaders = true
            } else if (channelContent.selectedAuxIndex === sendIndex) {
                window.clearSelectedChannelBlock()
            }
        }
    }

    Loader {
        id: stripLoader
        objectName: "stripLoader"
        anchors {
            fill: parent
            leftMargin: metrics.stripMargin
            rightMargin: metrics.stripMargin
        }
        sourceComponent: {
            switch (delegate._type) {
            case Orvenna.StripTypeSoft:
                return null
            case Orvenna.StripTypeControlGroup:
                return controlGroupStrip
            case Orvenna.StripTypeInput:
            case Orvenna.StripTypeSolo:
            case Orvenna.StripTypeGroup:
            case Orvenna.StripTypeAux:
            case Orvenna.StripTypeMaster:
            case Orvenna.StripTypeMatrix:
                return audioStrip
            default:
                return emptyStrip
            }
        }
    }

    Component {
        id: emptyStrip
        EmptyStrip {}
    }

    Component {
        id: memberList
        AuxChannelMemberList {
            model: {
                if (uiModel.session.sessionLoading || !delegate.channelDefined)
                    return null
                return delegate._isSolo ? delegate.channel.soloMembers : delegate.channel.members
            }
            shade: delegate._isSolo ? 3 : 2
            showGainIndicator: delegate._type === Orvenna.StripTypeMatrix
        }
    }

    Component {
        id: sendList
        AuxList {
            model: uiModel.session.sessionLoading || !delegate.channelDefined || !delegate.channel.sends
                   ? null : delegate.channel.sends.auxSends
            isSelected: delegate.channelDefined && delegate.channel === uiModel.currentSelection
            safeEnabled: delegate.channelDefined && delegate.channel.safes !== null
                         && delegate.channel.safes.auxSendsSafeEnabled
            onPressed: uiModel.selectChannel(delegate.channel)
        }
    }

    Component {
        id: audioStrip
        AudioStrip {
            channel: delegate.channel
            listComponent: delegate._isInput ? sendList : memberList
            hideBlocks: delegate.hideBlocks
            faderTouched: delegate.faderTouched
            rotaryTouched: delegate.rotaryTouched
            onSelected: uiModel.selectChannel(delegate.channel)
        }
    }

    Component {
        id: controlGroupStrip
        ControlGroupStrip {
            channel: delegate.channel
            faderTouched: delegate.faderTouched
            onSelected: uiModel.selectChannel(delegate.channel)
        }
    }

    FaderBinding {
        id: gainFader
        objectName: "gainFader"

        readonly property bool _muteGroup: delegate._isControlGroup
                                           && delegate.channel.controlMode === ControlGroupMode.MuteGroup

        type: FaderBinding.Fader
        connection: Surface.connection
        sectionIndex: delegate.sectionIndex
        index: delegate.stripIndex
        active: delegate._active && (delegate._faderTarget === StripBlockType.OutputBlock || !delegate._isInput)
        mode: delegate._faderMode
        conversionMode: ResponseCurve.Default
        value: delegate.channel ? delegate.channel.faderGain : -150
        lock.enabled: delegate.channelDefined && (delegate.channel.gangLock || _muteGroup)
        lock.value: delegate.channel ? delegate.channel.faderGain : -150
        touchTarget: delegate.channel
        onFaderMoved: {
            if (delegate.channel)
                delegate.channel.faderGain = value
        }
    }

    FaderBinding {
        id: sendFader
        objectName: "sendFader"

        readonly property var send: delegate.selectedSend

        type: FaderBinding.Fader
        connection: Surface.connection
        sectionIndex: delegate.sectionIndex
        index: delegate.stripIndex
        active: delegate._active && !gainFader.active && delegate._faderTarget === StripBlockType.AuxBlock
                && delegate._isInput
        mode: delegate._faderMode
        conversionMode: ResponseCurve.Default
        value: send ? send.level : -150
        touchTarget: send
        onSendChanged: {
            if (touched || delegate._faderMode === FaderBinding.Free)
                rebind()
        }
        onFaderMoved: {
            if (send)
                send.level = value
        }
    }

    FaderBinding {
        id: weightFader
        objectName: "weightFader"

        type: FaderBinding.Fader
        connection: Surface.connection
        sectionIndex: delegate.sectionIndex
        index: delegate.stripIndex
        active: delegate._active && !gainFader.active && delegate._faderTarget === StripBlockType.AmmBlock
                && delegate._isInput
        mode: delegate._faderMode
        conversionMode: ResponseCurve.AmmWeight
        value: delegate._automixer ? delegate._automixer.automixerWeight : -150
        touchTarget: delegate._automixer
        onFaderMoved: {
            if (delegate._automixer)
                delegate._automixer.automixerWeight = value
        }
        onFaderTouched: {
            if (delegate.channel)
                delegate.channel.onFaderTouched(touched)
        }
    }

    RotaryBinding {
        id: rotary
        objectName: "stripRotary"
        type: RotaryBinding.UnderScreen
        connection: Surface.connection
        sectionIndex: delegate.sectionIndex
        index: delegate.stripIndex
        active: delegate._active
        color: delegate._rotaryColor()
        onRotaryRotated: {
            if (delegate.channel)
                delegate._turnRotary(value)
        }
        onPressedChanged: {
            if (pressed && delegate.channel)
                delegate._pressRotary()
        }
        onTouchedChanged: {
            if (delegate.channel)
                delegate.channel.onRotaryTouched(touched)
        }
    }

    ButtonBinding {
        type: ButtonBinding.Mute
        connection: Surface.connection
        sectionIndex: delegate.sectionIndex
        index: delegate.stripIndex
        active: delegate._active
        onButtonPressed: {
            if (delegate.channel)
                delegate.channel.muteEnabled = !delegate.channel.muteEnabled
        }
    }

    LedBinding {
        objectName: "muteLed"
        type: LedBinding.MuteButton
        connection: Surface.connection
        sectionIndex: delegate.sectionIndex
        index: delegate.stripIndex
        active: delegate._active
        on: delegate.channelDefined && delegate.channel.muteEnabled
        flash.enabled: delegate._isControlGroup && delegate.channel.cgPartialMuteEnabled
        flash.interval: metrics.slowTime * 2
    }

    ButtonBinding {
        type: ButtonBinding.Solo
        connection: Surface.connection
        sectionIndex: delegate.sectionIndex
        index: delegate.stripIndex
        active: delegate._active
        onButtonPressed: delegate._pressSolo()
    }

    LedBinding {
        objectName: "soloLed"
        type: LedBinding.SoloButton
        connection: Surface.connection
        sectionIndex: delegate.sectionIndex
        index: delegate.stripIndex
        active: delegate._active
        on: delegate.channelDefined && delegate.channel.soloEnabled
    }
}
