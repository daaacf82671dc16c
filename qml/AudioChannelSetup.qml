import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0
import "javascript/InputDelayStep.js" as InputDelayStep

// The body of the channel setup of an audio channel: its top-bar actions and the input rotaries.
Item {
    id: body

    property var channel: null
    property var setupView: null
    readonly property int _type: channel ? channel.type : Orvenna.StripTypeEmpty
    readonly property bool _isSolo: _type === Orvenna.StripTypeSolo
    readonly property bool _isInput: _type === Orvenna.StripTypeInput
    readonly property var _sockets: channel ? channel.inputSockets : null
    readonly property var _input: channel ? channel.input : null
    readonly property bool _rotariesActive: setupView !== null && setupView.viewStatus === ViewStatus.Active
                                            && viewStack.currentItem === setupView
    readonly property bool _anySafe: channel !== null && channel.safeEnabled

    // "Aux", "Aux 3", "Aux 12" and the like.
    readonly property var _auxName: /^Aux( [0-9]{1,2})?$/
    readonly property var _groupName: /^Group( [0-9]{1,2})?$/

    function delayStep(delay, change) { return InputDelayStep.delayStep(delay, change) }

    // The senders routed to the input; the right one follows the left.
    readonly property var _leftSender: _sockets && _sockets.leftSocket ? _sockets.leftSocket.senderSocket : null
    readonly property var _rightSender: _sockets && _sockets.rightSocket ? _sockets.rightSocket.senderSocket : null

    function _copyToRightSender(setting, capability) {
        if (_rightSender && _rightSender[capability])
            _rightSender[setting] = _leftSender[setting]
    }

    function togglePad() {
        if (!_leftSender || !_leftSender.hasPadProperty)
            return
        _leftSender.pad = !_leftSender.pad
        _copyToRightSender("pad", "hasPadProperty")
    }

    function turnFrequency(change) {
        if (!_leftSender || !_leftSender.hasFrequencyProperty)
            return
        _leftSender.frequency = Math.round(_leftSender.frequency * (1 + 0.025 * change))
        _copyToRightSender("frequency", "hasFrequencyProperty")
    }

    function togglePhantom() {
        if (!_leftSender || !_leftSender.hasPhantomPowerProperty)
            return
        _leftSender.phantomPower = !_leftSender.phantomPower
        _copyToRightSender("phantomPower", "hasPhantomPowerProperty")
    }

    function _confirm(title, text, okText, onOk) {
        const dialog = viewStack.openView(confirmation, "Confirm", {title: title, text: text, okText: okText}, false)
        if (dialog)
            dialog.okClicked.connect(onOk)
        return dialog
    }

    // Switching a mono input with an active automixer to stereo asks first.
    function setStereo(stereo) {
        if (stereo && _isInput && !channel.isStereo && channel.channelAutomixer && channel.channelAutomixer.active) {
            const target = channel
            return _confirm(qsTr("Switch stereo mode?") + phrase.isTranslatable,
                            qsTr("Changing stereo mode will disable Automixer on this channel. Continue?") + phrase.isTranslatable,
                            qsTr("OK") + phrase.isTranslatable, function() { target.isStereo = true })
        }
        channel.isStereo = stereo
        return null
    }

    readonly property var _modeNames: {
        const names = {}
        names[Channel.Mono] = qsTr("Mono")
        names[Channel.Stereo] = qsTr("Stereo")
        names[Channel.LCR] = qsTr("LCR")
        names[Channel.LRM] = qsTr("LRM")
        return names
    }
    readonly property var _modeIcons: {
        const icons = {}
        icons[Channel.Mono] = "img/channelsetup/mono"
        icons[Channel.Stereo] = "img/channelsetup/stereo"
        icons[Channel.LCR] = "img/channelsetup/lcr"
        icons[Channel.LRM] = "img/channelsetup/lrm"
        return icons
    }

    function setStereoMode(mode) {
        channel.stereoMode = mode
        actions[0].expanded = false
    }

    function changeBusMode() {
        window.clearSelectedChannelBlock()
        const target = channel
        const toGroup = _type === Orvenna.StripTypeAux
        const text = toGroup
                ? qsTr("Changing this Aux bus into a Group will reset all sends from channels to it, losing its mix. Continue?")
                : qsTr("Changing this Group bus into a Aux will reset all channel assignments to it. Continue?")
        return _confirm(qsTr("Confirm Mode Change") + phrase.isTranslatable, text + phrase.isTranslatable,
                        qsTr("Change") + phrase.isTranslatable, function() {
            target.type = toGroup ? Orvenna.StripTypeGroup : Orvenna.StripTypeAux
            const pattern = toGroup ? body._auxName : body._groupName
            if (pattern.test(target.name)) {
                target.name = toGroup ? "Group " : "Aux "
                if (body.setupView)
                    body.setupView.showRenameDialog()
            }
        })
    }

    readonly property list<QtObject> actions: [
        Action {
            readonly property int mode: body.channel ? body.channel.stereoMode : Channel.Mono

            objectName: "stereoModeAction"
            text: body._modeNames[mode] + phrase.isTranslatable
            enabled: body._type === Orvenna.StripTypeMaster
            iconSource: body._modeIcons[mode]
            onTriggered: expanded = !expanded
            subActions: [
                Action { text: qsTr("Mono") + phrase.isTranslatable; onTriggered: body.setStereoMode(Channel.Mono) },
                Action { text: qsTr("Stereo") + phrase.isTranslatable; onTriggered: body.setStereoMode(Channel.Stereo) },
                Action { text: qsTr("LCR") + phrase.isTranslatable; onTriggered: body.setStereoMode(Channel.LCR) },
                Action { text: qsTr("LRM") + phrase.isTranslatable; onTriggered: body.setStereoMode(Channel.LRM) }
            ]
        },
        Action {
            text: body.channel && body.channel.isStereo ? qsTr("Stereo") + phrase.isTranslatable
                                                        : qsTr("Mono") + phrase.isTranslatable
            iconSource: body.channel && body.channel.isStereo ? "img/channelsetup/stereo" : "img/channelsetup/mono"
            enabled: body._type !== Orvenna.StripTypeMatrix && body._type !== Orvenna.StripTypeMaster
            onTriggered: body.setStereo(!body.channel.isStereo)
        },
        Action {
            text: qsTr("Mode: Aux") + phrase.isTranslatable
            enabled: body._type === Orvenna.StripTypeAux
            onTriggered: body.changeBusMode()
        },
        Action {
            text: qsTr("Mode: Group") + phrase.isTranslatable
            enabled: body._type === Orvenna.StripTypeGroup
            onTriggered: body.changeBusMode()
        },
        Action {
            text: qsTr("Safes") + phrase.isTranslatable
            iconSource: body._anySafe ? "img/common/padlock-closed" : "img/common/padlock-open"
            highlightColor: colors.safe
            highlightEnabled: body._anySafe
            enabled: !body._isSolo
            onTriggered: window.openChannelSafeSetupView()
        },
        Action {
            text: body._isSolo && body.channel.preFaderListenEnabled ? qsTr("Pre-Fader") + phrase.isTranslatable
                                                                      : qsTr("Post-Fader") + phrase.isTranslatable
            enabled: body._isSolo
            onTriggered: body.channel.preFaderListenEnabled = !body.channel.preFaderListenEnabled
        },
        Action {
            text: body._isSolo && body.channel.soloMode === SoloChannel.MultiSolo ? qsTr("Multi") + phrase.isTranslatable
                                                                                 : qsTr("Single") + phrase.isTranslatable
            enabled: body._isSolo
            onTriggered: body.channel.soloMode = body.channel.soloMode === SoloChannel.MultiSolo
                         ? SoloChannel.SingleSolo : SoloChannel.MultiSolo
        },
        Action {
            text: qsTr("Copy Channel") + phrase.isTranslatable
            iconSource: "img/common/copy"
            enabled: !body._isSolo
            onTriggered: viewStack.openView("qrc:/ChannelCopyView.qml", "Copy Channel", {
                title: qsTr("Copy Channel") + phrase.isTranslatable,
                text: qsTr("Copy To") + phrase.isTranslatable,
                channel: Qt.binding(function() { return uiModel.currentSelection })
            })
        },
        Action {
            text: qsTr("Presets") + phrase.isTranslatable
            iconSource: "img/common/presets"
            enabled: !body._isSolo
            onTriggered: body.setupView.openPresetsView()
        },
        Action {
            text: body.channel && body.channel.belongsToGang ? qsTr("Edit Gang") + phrase.isTranslatable
                                                             : qsTr("Add Gang") + phrase.isTranslatable
            iconSource: "img/common/link"
            enabled: !body._isSolo
            onTriggered: gangManagerItem.openGangEditor()
        }
    ]

    ChannelGangManager {
        id: gangManagerItem
        channel: body.channel
    }

    Component {
        id: confirmation
        ConfirmDialog {
            cancelText: qsTr("Cancel") + phrase.isTranslatable
        }
    }

    // Where the arrow after the input processing column starts, in blocks.
    readonly property real inputProcessingArrowStart: {
        if (!_input)
            return 0
        if (_isSolo)
            return _input.delayEnabled ? 2 : 0
        const stereo = _isInput && channel.isStereo
        if (channel.valvix && channel.valvix.enabled)
            return stereo ? 4 : 3
        if (_input.delayEnabled)
            return stereo ? 3 : 2
        if (stereo && (_input.balance !== 0 || _input.width !== 0))
            return 2
        return 0
    }

    // Where the arrow after the processing column starts, in blocks.
    readonly property real processingArrowStart: {
        if (!channel || _isSolo)
            return 0
        const eqOn = channel.eq !== null && channel.eq.enabled
        const multibandOn = channel.multiDynamics !== null && channel.multiDynamics.enabled
        const keyedOn = channel.keyedDynamics !== null && channel.keyedDynamics.enabled
        if (channel.eqDynOrder === Channel.DynamicsFirst)
            return eqOn ? 3 : keyedOn ? 2 : 0
        return keyedOn ? 3 : multibandOn ? 2 : 0
    }

    Flickable {
        id: signalPath
        objectName: "signalPath"
        anchors.left: parent.left
        anchors.right: rotaries.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: metrics.marginLarge
        contentWidth: path.width
        contentHeight: path.height
        flickableDirection: Flickable.HorizontalFlick
        clip: true

        Row {
            id: path
            spacing: metrics.marginMedium

            SourceColumn {
                objectName: "sourceColumn"
                channel: body.channel
            }

            SignalArrow {
                objectName: "sourceArrow"
                startBlock: body._isInput && body.channel.recordingInsert && body.channel.recordingInsert.enabled ? 4.5 : 0
            }

            InputProcessingColumn {
                objectName: "inputProcessingColumn"
                channel: body.channel
            }

            SignalArrow {
                objectName: "inputProcessingArrow"
                width: body._isSolo ? metrics.stripWidth * 2 : metrics.stripWidth / 2
                startBlock: body.inputProcessingArrowStart
            }

            InsertColumn {
                id: insertA
                objectName: "insertA"
                visible: !body._isSolo
                channel: body.channel
                insertObject: body.channel && !body._isSolo ? body.channel.preInsert : null
                insertType: InsertType.PreInsert
                insertLabel: "A"
                stereoMode: body.channel ? body.channel.stereoMode : Channel.Mono
                isSafe: body.channel !== null && body.channel.safes !== null && body.channel.safes.preInsertSafeEnabled
            }

            SignalArrow {
                objectName: "insertAArrow"
                visible: !body._isSolo
                startBlock: insertA._on ? 2.5 : 0
                showWarning: !insertA.returnRouted
            }

            ChannelProcessingColumn {
                objectName: "processingColumn"
                channel: body.channel
            }

            SignalArrow {
                objectName: "processingArrow"
                width: body._isSolo ? metrics.stripWidth * 2 : metrics.stripWidth / 2
                startBlock: body.processingArrowStart
            }

            InsertColumn {
                id: insertB
                objectName: "insertB"
                visible: !body._isSolo
                channel: body.channel
                insertObject: body.channel && !body._isSolo ? body.channel.postInsert : null
                insertType: InsertType.PostInsert
                insertLabel: "B"
                stereoMode: body.channel ? body.channel.stereoMode : Channel.Mono
                isSafe: body.channel !== null && body.channel.safes !== null && body.channel.safes.postInsertSafeEnabled
            }

            SignalArrow {
                objectName: "insertBArrow"
                visible: !body._isSolo
                startBlock: body._isInput && body.channel.channelAutomixer && body.channel.channelAutomixer.active ? 5.7
                            : insertB._on ? 2.5 : 0
                showWarning: insertB._on && !insertB.returnRouted
            }

            OutputsColumn {
                objectName: "outputsColumn"
                channel: body.channel
            }
        }
    }

    Component {
        id: frequencyRotary
        RotaryIndicator {
            objectName: "frequencyRotary"
            active: body._rotariesActive
            color: colors.inputChannel
            primaryText: qsTr("Frequency") + phrase.isTranslatable
            primaryValue: body._sockets ? body._sockets.frequency : 0
            primaryValuePrecision: 0
            primarySuffixText: "Hz"
            onPrimaryControlChanged: valueChange => body.turnFrequency(valueChange)
        }
    }

    Component {
        id: phantomRotary
        RotaryIndicator {
            objectName: "phantomRotary"
            active: body._rotariesActive && body._sockets !== null && body._sockets.hasPhantomProperty
            color: colors.inputChannel
            showPrimaryZeroValue: false
            primaryText: qsTr("+48V Phantom") + phrase.isTranslatable
            primaryPrefix: body._sockets && body._sockets.phantomEnabled ? qsTr("On") + phrase.isTranslatable
                                                                         : qsTr("Off") + phrase.isTranslatable
            onRotaryPressed: body.togglePhantom()
        }
    }

    RotaryControlColumn {
        id: rotaries
        objectName: "rotaries"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: metrics.stripWidth

        rotaryIndicator1: Component {
            RotaryIndicator {
                readonly property bool hasGain: body._sockets !== null && body._sockets.hasGainProperty
                readonly property bool hasPad: body._sockets !== null && body._sockets.hasPadProperty
                active: body._rotariesActive && hasGain
                color: colors.inputChannel
                primaryText: qsTr("Input Gain") + phrase.isTranslatable
                primaryUnit: Unit.Decibel
                primaryValue: body._sockets ? body._sockets.gain : 0
                secondaryEnabled: hasPad
                secondaryPrefix: body._sockets && body._sockets.padEnabled ? qsTr("Pad On") + phrase.isTranslatable
                                                                           : qsTr("Pad Off") + phrase.isTranslatable
                secondaryText: body._sockets && body._sockets.padEnabled ? qsTr("Click to disable") + phrase.isTranslatable
                                                                         : qsTr("Click to enable") + phrase.isTranslatable
                onPrimaryControlChanged: valueChange => {
                    if (hasGain)
                        body._sockets.updateInputGain(valueChange)
                }
                onRotaryPressed: body.togglePad()
            }
        }
        rotaryIndicator2: body._sockets !== null && body._sockets.hasFrequencyProperty ? frequencyRotary : phantomRotary
        rotaryIndicator3: Component {
            RotaryIndicator {
                active: body._rotariesActive && !body._isSolo && body._input !== null
                color: colors.inputChannel
                primaryText: qsTr("Input Trim") + phrase.isTranslatable
                primaryUnit: Unit.Decibel
                primaryValue: body._input ? body._input.trim : 0
                secondaryEnabled: true
                secondaryPrefix: qsTr("Input Polarity") + phrase.isTranslatable
                secondaryText: body._input ? body._input.polarityName : ""
                onPrimaryControlChanged: valueChange => {
                    if (body._input && !body._isSolo)
                        body._input.trim += valueChange * 0.5
                }
                onRotaryPressed: {
                    if (body._input && !body._isSolo)
                        body._input.togglePolarity()
                }
            }
        }
        rotaryIndicator4: Component {
            RotaryIndicator {
                readonly property bool delayOn: body._input !== null && body._input.delayEnabled
                active: body._rotariesActive && body._input !== null
                color: delayOn ? colors.delayView : colors.lightGrey
                primaryText: qsTr("Delay") + phrase.isTranslatable
                primaryUnit: Unit.Time
                primaryValue: body._input ? body._input.delay : 0
                secondaryEnabled: true
                secondaryPrefix: delayOn ? qsTr("Delay On") + phrase.isTranslatable : qsTr("Delay Off") + phrase.isTranslatable
                secondaryText: delayOn ? qsTr("Click to disable") + phrase.isTranslatable
                                       : qsTr("Click to enable") + phrase.isTranslatable
                onPrimaryControlChanged: valueChange => {
                    if (body._input)
                        body._input.delay = body._input.delay + body.delayStep(body._input.delay, valueChange)
                }
                onRotaryPressed: {
                    if (body._input)
                        body._input.delayEnabled = !body._input.delayEnabled
                }
            }
        }
    }
}
