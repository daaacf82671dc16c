import QtQuick 2.15
import QtQml 2.15
import Orvenna.Components 1.0
import Orvenna.Ranges 1.0
import Tervane.Components 2.0
import orvenna 1.0
import "javascript/DynamicsViews.js" as DynamicsViews

// The keyed dynamics of the selected channel: compressor with side chain, keyed gate or ducker.
ChannelSubView {
    id: root

    property var dynamicsModel: null
    property var inputMeterModel: null
    property color modeColor: colors.dyn2Block
    property color disabledColor: colors.lightGrey
    readonly property bool isStereo: channel ? channel.isStereo : false

    readonly property var processor: dynamicsModel ? dynamicsModel.processor : null
    readonly property bool _sectionOn: dynamicsModel ? dynamicsModel.enabled : false
    readonly property bool _processorOn: processor ? processor.enabled : false
    readonly property int _mode: dynamicsModel ? dynamicsModel.mode : KeyedDynamics.KeyedCompressor
    readonly property bool _compressorMode: _mode === KeyedDynamics.KeyedCompressor
    readonly property bool _sideChainOn: dynamicsModel ? dynamicsModel.sideChainEnabled : false
    readonly property var _sideChain: dynamicsModel ? dynamicsModel.sideChain : null
    readonly property bool _sideChainRouted: _sideChain ? _sideChain.isRouted : false
    readonly property color _controlColor: _sectionOn ? colors.dynamics2Control : disabledColor
    readonly property color _thresholdColor: _processorOn ? colors.thresholdColor : disabledColor
    property bool modePageShown: false
    readonly property bool _rotariesActive: viewStatus === ViewStatus.Active && viewStack.currentItem === root
                                            && !modePageShown && processor !== null
    property var _previousProcessor: null

    function _bindAnalysers() {
        let left = null
        let right = null
        if (channel && channel.type !== Orvenna.StripTypeSolo && _sideChainOn && _sideChainRouted) {
            left = _sideChain.senderSocket
            right = left
        } else {
            const sources = DynamicsViews.preInsertSources(channel, Orvenna.StripTypeSolo)
            left = sources ? sources.left : null
            right = sources ? sources.right : null
        }
        uiModel.spectrumAnalyzerLeft.source = left
        uiModel.spectrumAnalyzerRight.source = right
    }
    function _releaseAnalysers() {
        uiModel.spectrumAnalyzerLeft.source = null
        uiModel.spectrumAnalyzerRight.source = null
    }
    function _copyToChannels(channels) {
        copyScopes.scope(ChannelCopyScope.Dynamics2).selected = true
        for (const target of channels)
            target.copy(root.channel, copyScopes, null)
    }

    title: {
        switch (_mode) {
        case KeyedDynamics.Ducker: return qsTr("Ducker") + phrase.isTranslatable
        case KeyedDynamics.Gate: return qsTr("Keyed Gate") + phrase.isTranslatable
        }
        return qsTr("Side-Chain Comp") + phrase.isTranslatable
    }
    subtitle: channel ? channel.name : ""
    titleColor: modeColor
    viewMode: ViewMode.FullScreen
    excludedChannelTypes: [Orvenna.StripTypeControlGroup, Orvenna.StripTypeSolo]

    onDynamicsModelChanged: {
        const current = dynamicsModel ? dynamicsModel.processor : null
        if (_previousProcessor && _previousProcessor !== current)
            _previousProcessor.listen = false
        _previousProcessor = current
        if (viewStatus === ViewStatus.Active)
            _bindAnalysers()
    }
    onViewStatusChanged: {
        if (viewStatus === ViewStatus.Active) {
            _bindAnalysers()
        } else if (viewStatus === ViewStatus.Inactivating) {
            _releaseAnalysers()
            if (processor)
                processor.listen = false
        } else if (viewStatus === ViewStatus.Cached) {
            rotaries.resetControlsToPrimary()
        }
    }

    Connections {
        target: snapshotManager
        enabled: root.viewStatus === ViewStatus.Active
        function onSnapshotLoaded() { root._bindAnalysers() }
    }

    ChannelCopyScopeModel {
        id: copyScopes
    }

    topBarActions: [
        Action {
            objectName: "onOffAction"
            text: root._sectionOn ? qsTr("On") + phrase.isTranslatable : qsTr("Off") + phrase.isTranslatable
            iconSource: root._sectionOn ? "img/common/on" : "img/common/off"
            enabled: root.dynamicsModel !== null
            onTriggered: {
                if (root.dynamicsModel)
                    root.dynamicsModel.enabled = !root.dynamicsModel.enabled
            }
        },
        Action {
            objectName: "modeAction"
            text: qsTr("Mode") + phrase.isTranslatable
            iconSource: root._mode === KeyedDynamics.Ducker ? "img/dynamics/ducker"
                        : root._mode === KeyedDynamics.Gate ? "img/dynamics/gate" : "img/dynamics/singleband"
            enabled: root.dynamicsModel !== null
            onTriggered: root.modePageShown = !root.modePageShown
        },
        Action {
            objectName: "copyAction"
            text: qsTr("Copy") + phrase.isTranslatable
            iconSource: "img/common/copy"
            enabled: root.channel !== null
            onTriggered: DynamicsViews.openCopyPicker(window, root.channel,
                                                      [Orvenna.StripTypeControlGroup, Orvenna.StripTypeSolo],
                                                      root._copyToChannels)
        },
        Action {
            objectName: "presetsAction"
            text: qsTr("Presets") + phrase.isTranslatable
            iconSource: "img/common/presets"
            enabled: root.channel !== null
            onTriggered: window.openPresetsView(root.channel, true, false, true,
                                                [Orvenna.StripTypeControlGroup, Orvenna.StripTypeSolo],
                                                [ChannelCopyScope.Dynamics2], Preset.Dyn2Scope)
        },
        Action {
            objectName: "clearAction"
            text: qsTr("Clear") + phrase.isTranslatable
            iconSource: "img/common/clear"
            enabled: root.dynamicsModel !== null
            onTriggered: {
                if (root.dynamicsModel)
                    root.dynamicsModel.clear()
            }
        }
    ]

    ChannelNavigationColumn {
        id: navigation
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: metrics.stripWidth
        previousButtonText: qsTr("Dynamics 1") + phrase.isTranslatable
        nextButtonText: qsTr("Busses") + phrase.isTranslatable
        showNext: false
        onPreviousButtonClicked: window.openMultiDynamicsView()

        Column {
            anchors.top: parent.top
            width: parent.width
            spacing: 2 * metrics.marginExtraLarge

            Rectangle {
                id: gateLights
                objectName: "gateLights"
                property int gateState: root.processor && root.processor.meter ? root.processor.meter.value : 0

                visible: !root._compressorMode
                anchors.horizontalCenter: parent.horizontalCenter
                width: metrics.controlSizeMedium + 2 * metrics.marginLarge
                height: lamps.height + 2 * metrics.marginLarge
                radius: metrics.radiusSmall
                color: colors.channelDarkBg
                border.color: colors.mediumGrey
                border.width: 2

                Column {
                    id: lamps
                    anchors.centerIn: parent
                    spacing: metrics.marginMedium

                    Repeater {
                        model: [
                            {name: "open", color: colors.gateOpen},
                            {name: "transition", color: colors.gateTransition},
                            {name: "closed", color: colors.gateClosed}
                        ]

                        Rectangle {
                            required property var modelData
                            readonly property int v: gateLights.gateState
                            readonly property bool lit: modelData.name === "open" ? v === MeterRange.MaxValue
                                                        : modelData.name === "transition" ? v >= MeterRange.MinValue
                                                        : v <= MeterRange.MinValue

                            objectName: modelData.name + "Lamp"
                            width: metrics.controlSizeMedium
                            height: width
                            radius: width / 2
                            color: !lit ? colors.meterBackground
                                        : root._processorOn ? modelData.color : colors.lightGrey
                        }
                    }
                }
            }

            Column {
                width: parent.width
                spacing: metrics.marginMedium

                RoundIconButton {
                    objectName: "sideChainInputButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    iconSource: "img/dynamics/sidechain"
                    color: root._sectionOn ? root.modeColor : root.disabledColor
                    enabled: root.dynamicsModel !== null
                    onClicked: window.openIORoutingView(qsTr("Input Selection") + phrase.isTranslatable, {
                        routeSelectionMode: RouteSelection.SelectSender,
                        routeSelectionType: RouteSelectionType.SideChainRoute
                    })
                }
                CommonText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root._compressorMode ? qsTr("Side-Chain") + phrase.isTranslatable
                                               : qsTr("Key Input") + phrase.isTranslatable
                    font.pixelSize: metrics.fontSizeSmall
                }
                Text {
                    objectName: "sideChainSenderName"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: root._sideChainRouted && root._sideChain.senderSocket ? root._sideChain.senderSocket.fullName : ""
                    font.bold: true
                    font.pixelSize: metrics.fontSizeSmall
                    color: root._sideChainOn ? colors.lightText : colors.darkText
                }
            }

            RoundIconButton {
                objectName: "selfExternalButton"
                anchors.horizontalCenter: parent.horizontalCenter
                iconSource: "img/dynamics/sidechain"
                color: root._sectionOn ? root.modeColor : root.disabledColor
                on: root._sideChainOn
                enabled: root.dynamicsModel !== null
                caption: root._sideChainOn ? qsTr("Ext.") + phrase.isTranslatable : qsTr("Self") + phrase.isTranslatable
                onClicked: {
                    if (root.dynamicsModel)
                        root.dynamicsModel.sideChainEnabled = !root.dynamicsModel.sideChainEnabled
                }
            }
        }
    }

    Item {
        id: centre
        anchors.left: navigation.right
        anchors.right: rotaries.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        Item {
            anchors.fill: parent
            visible: !root.modePageShown

            CompressorBandView {
                id: compressor
                objectName: "compressorPanel"
                visible: root._compressorMode
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: sideChainFilter.top
                band: root.processor
                inputMeterModel: root.inputMeterModel
                color: root._thresholdColor
                compressorEnabled: root._sectionOn
                showSingleBandListenButton: true
                highlightThresholdHandle: rotaries.rotary1Touched
                highlightRatioSlider: rotaries.rotary2Touched
                highlightGainSlider: rotaries.rotary3Touched
            }

            PassBandControlSlider {
                id: sideChainFilter
                objectName: "sideChainFilter"
                readonly property var passBand: root.dynamicsModel ? root.dynamicsModel.passBand : null
                visible: root._compressorMode
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: window.rotaryControllableControlHeight
                enabled: passBand !== null
                lowBandColor: root.disabledColor
                centreBandColor: root._sectionOn ? root.modeColor : root.disabledColor
                highBandColor: root.disabledColor
                lowBandHeight: 4
                centreBandHeight: 8
                highBandHeight: 4
                onLowValueChanged: {
                    if (passBand && passBand.highPassFrequency !== lowValue)
                        passBand.highPassFrequency = lowValue
                }
                onHighValueChanged: {
                    if (passBand && passBand.lowPassFrequency !== highValue)
                        passBand.lowPassFrequency = highValue
                }
            }
            Binding {
                target: sideChainFilter
                property: "lowValue"
                value: sideChainFilter.passBand ? sideChainFilter.passBand.highPassFrequency : EqRange.MinFrequency
                when: !sideChainFilter.lowControlPressed && !sideChainFilter.centerDragPressed
                restoreMode: Binding.RestoreNone
            }
            Binding {
                target: sideChainFilter
                property: "highValue"
                value: sideChainFilter.passBand ? sideChainFilter.passBand.lowPassFrequency : EqRange.MaxFrequency
                when: !sideChainFilter.highControlPressed && !sideChainFilter.centerDragPressed
                restoreMode: Binding.RestoreNone
            }

            GateControls {
                id: gate
                objectName: "gatePanel"
                visible: !root._compressorMode
                anchors.fill: parent
                dynamicsProcessor: root.processor
                passbandObject: root.dynamicsModel ? root.dynamicsModel.passBand : null
                inputMeterModel: root.inputMeterModel
                timingColor: root._sectionOn ? colors.dynamics2Control : root.disabledColor
                thresholdColor: root._processorOn ? colors.thresholdColor : root.disabledColor
                isStereo: root.isStereo
                highlightThreshold: rotaries.rotary1Touched
                highlightAttack: rotaries.rotary2Touched
                highlightHold: rotaries.rotary3Touched
                highlightRelease: rotaries.rotary4Touched

                RoundIconButton {
                    objectName: "gateListenButton"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.margins: metrics.marginLarge
                    iconSource: "img/common/headphones"
                    color: root._thresholdColor
                    on: root.processor ? root.processor.listen : false
                    caption: qsTr("Listen") + phrase.isTranslatable
                    onClicked: {
                        if (root.processor)
                            root.processor.listen = !root.processor.listen
                    }
                }
            }
        }

        KeyedDynamicsModeSelectionView {
            objectName: "modePage"
            anchors.fill: parent
            visible: root.modePageShown
            mode: root._mode
            onModeSelected: mode => {
                if (root.dynamicsModel)
                    root.dynamicsModel.mode = mode
                root.modePageShown = false
            }
        }
    }

    RotaryControlColumn {
        id: rotaries
        objectName: "rotaries"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: metrics.marginTopRotary
        anchors.bottom: parent.bottom

        rotaryIndicator1: Component {
            RotaryIndicator {
                active: root._rotariesActive
                color: root._thresholdColor
                primaryText: qsTr("Threshold") + phrase.isTranslatable
                primaryUnit: Unit.Decibel
                primaryValue: root.processor ? root.processor.threshold : 0
                showPrimaryZeroValue: true
                secondaryEnabled: !root._compressorMode
                secondaryText: qsTr("Range") + phrase.isTranslatable
                secondaryUnit: Unit.Decibel
                secondaryValue: root.processor ? root.processor.range : 0
                pressTogglesPrimaryAndSecondary: secondaryEnabled
                highlightPrimary: compressor.thresholdControlPressed || gate.thresholdPressed
                onSecondaryEnabledChanged: {
                    if (!secondaryEnabled)
                        controllingSecondary = false
                }
                onPrimaryControlChanged: valueChange => {
                    if (root.processor)
                        root.processor.threshold += valueChange / 4
                }
                onSecondaryControlChanged: valueChange => {
                    if (root.processor && !root._compressorMode)
                        root.processor.range += valueChange
                }
            }
        }
        rotaryIndicator2: Component {
            RotaryIndicator {
                active: root._rotariesActive
                color: root._controlColor
                primaryText: root._compressorMode ? qsTr("Ratio") + phrase.isTranslatable
                                                  : qsTr("Attack") + phrase.isTranslatable
                primaryUnit: root._compressorMode ? Unit.None : Unit.Time
                primaryValue: !root.processor ? 0 : root._compressorMode ? root.processor.ratio : root.processor.attack
                primaryValuePrecision: root._compressorMode ? 1 : -1
                primarySuffixText: root._compressorMode ? " : 1" : ""
                onPrimaryControlChanged: valueChange => {
                    if (!root.processor)
                        return
                    if (root._compressorMode)
                        root.processor.ratio += valueChange * root.processor.ratio / 70
                    else
                        root.processor.attack += valueChange * root.processor.attack / 70
                }
            }
        }
        rotaryIndicator3: Component {
            RotaryIndicator {
                active: root._rotariesActive
                color: root._controlColor
                primaryText: root._compressorMode ? qsTr("Gain") + phrase.isTranslatable
                                                  : qsTr("Hold") + phrase.isTranslatable
                primaryUnit: root._compressorMode ? Unit.Decibel : Unit.Time
                primaryValue: !root.processor ? 0 : root._compressorMode ? root.processor.gain : root.processor.hold
                onPrimaryControlChanged: valueChange => {
                    if (!root.processor)
                        return
                    if (root._compressorMode)
                        root.processor.gain += valueChange / 5
                    else
                        root.processor.hold += valueChange * root.processor.hold / 70
                }
            }
        }
        rotaryIndicator4: Component {
            RotaryIndicator {
                active: root._rotariesActive
                color: root._controlColor
                primaryText: root._compressorMode ? qsTr("Attack") + phrase.isTranslatable
                                                  : qsTr("Release") + phrase.isTranslatable
                primaryUnit: Unit.Time
                primaryValue: !root.processor ? 0 : root._compressorMode ? root.processor.attack : root.processor.release
                secondaryEnabled: root._compressorMode
                secondaryText: qsTr("Release") + phrase.isTranslatable
                secondaryUnit: Unit.Time
                secondaryValue: root.processor ? root.processor.release : 0
                pressTogglesPrimaryAndSecondary: secondaryEnabled
                highlightPrimary: !root._compressorMode && gate.releasePressed
                onSecondaryEnabledChanged: {
                    if (!secondaryEnabled)
                        controllingSecondary = false
                }
                onPrimaryControlChanged: valueChange => {
                    if (!root.processor)
                        return
                    if (root._compressorMode)
                        root.processor.attack += valueChange * root.processor.attack / 70
                    else
                        root.processor.release += valueChange * root.processor.release / 70
                }
                onSecondaryControlChanged: valueChange => {
                    if (root.processor)
                        root.processor.release += valueChange * root.processor.release / 70
                }
            }
        }
    }
}
