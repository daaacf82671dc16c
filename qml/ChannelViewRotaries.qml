import QtQuick 2.15
import orvenna 1.0
import Orvenna.ResponseCurves 1.0
import Tervane.Worksurface 1.0
import "javascript/SendLevelStep.js" as SendLevelStep

// The master section's six side rotaries on the selected channel.
Item {
    id: rotaries

    property bool bindingsActive: false

    readonly property var channel: uiModel.currentSelection
    readonly property int _type: channel ? channel.type : Orvenna.StripTypeEmpty
    readonly property bool _isSolo: _type === Orvenna.StripTypeSolo
    readonly property bool _isControlGroup: _type === Orvenna.StripTypeControlGroup
    readonly property var selectedSend: channelContent.selectedAux
    readonly property var _multiDynamics: channel ? channel.multiDynamics : null
    readonly property var _keyedDynamics: channel ? channel.keyedDynamics : null
    readonly property var _eq: channel ? channel.eq : null
    readonly property var _tapTempo: uiModel.session.globalTapTempoControl

    // Every processor the multiband section's active mode uses.
    function _activeDynamicsProcessors() {
        const dynamics = _multiDynamics
        switch (dynamics.mode) {
        case MultiDynamics.MultiBandCompressor:
            return dynamics.multiBandProcessors
        case MultiDynamics.DeEsser:
            return [dynamics.deEsserProcessor]
        default:
            return [dynamics.singleBandProcessor]
        }
    }

    component SideRotary: RotaryBinding {
        property bool usable: false
        type: RotaryBinding.SideRotary
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        active: rotaries.bindingsActive && rotaries.channel !== null && usable
    }

    SideRotary {
        objectName: "sideRotary0"
        index: 0
        usable: rotaries.channel !== null && rotaries.channel.input !== null && !rotaries._isSolo
                && !rotaries._isControlGroup
        color: usable ? colors.inputBlockLed : "transparent"
        onRotaryRotated: {
            const sockets = rotaries.channel.inputSockets
            if (!sockets || !sockets.updateInputGain(value))
                rotaries.channel.input.trim += value * 0.5
        }
    }

    SideRotary {
        objectName: "sideRotary1"
        index: 1
        usable: rotaries._eq !== null && !rotaries._isControlGroup
        color: usable ? colors.eqBlockLed : "transparent"
        onRotaryRotated: {
            const passBand = rotaries._eq.passBand
            passBand.highPassFrequency += passBand.highPassFrequency * 0.05 * value
        }
        onPressedChanged: {
            if (pressed && usable)
                rotaries._eq.passBand.highPassEnabled = !rotaries._eq.passBand.highPassEnabled
        }
    }

    SideRotary {
        objectName: "sideRotary2"
        index: 2
        usable: rotaries._multiDynamics !== null && !rotaries._isSolo
        color: usable ? colors.dyn1BlockLed : "transparent"
        onRotaryRotated: {
            const processors = rotaries._activeDynamicsProcessors()
            for (let i = 0; i < processors.length; ++i)
                processors[i].threshold += value / 5
        }
        onPressedChanged: {
            if (pressed && usable)
                rotaries._multiDynamics.enabled = !rotaries._multiDynamics.enabled
        }
    }

    SideRotary {
        objectName: "sideRotary3"
        index: 3
        usable: rotaries._keyedDynamics !== null && !rotaries._isSolo
        color: usable ? colors.dyn2BlockLed : "transparent"
        onRotaryRotated: rotaries._keyedDynamics.processor.threshold += value / 5
        onPressedChanged: {
            if (pressed && usable)
                rotaries._keyedDynamics.enabled = !rotaries._keyedDynamics.enabled
        }
    }

    SideRotary {
        objectName: "sideRotary4"
        index: 4
        usable: rotaries.selectedSend !== null && rotaries.selectedSend.isStereo
        color: usable ? colors.auxBlockLed : "transparent"
        onRotaryRotated: rotaries.selectedSend.pan.balance += value
        onPressedChanged: {
            if (pressed && usable)
                rotaries.selectedSend.pan.toggleBalance()
        }
    }

    SideRotary {
        objectName: "sideRotary5"
        index: 5
        usable: rotaries.selectedSend !== null && !rotaries._tapTempo.enabled
        color: usable ? colors.auxBlockLed : "transparent"
        onRotaryRotated: {
            const send = rotaries.selectedSend
            send.level = FaderResponseCurve.calculateOffset(send.level, value * SendLevelStep.factor(send.level))
        }
        onPressedChanged: {
            if (pressed && usable)
                rotaries.selectedSend.enabled = !rotaries.selectedSend.enabled
        }
    }
}
