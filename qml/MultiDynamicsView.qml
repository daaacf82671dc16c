import QtQuick 2.15
import QtQml 2.15
import Orvenna.Components 1.0
import Orvenna.Ranges 1.0
import Tervane.Components 2.0
import orvenna 1.0
import "javascript/DynamicsViews.js" as DynamicsViews

// The multiband dynamics of the selected channel: single-band compressor, three-band compressor with
// crossover, or the de-esser band.
ChannelSubView {
    id: root

    property var dynamicsModel: null
    property var bandColors: [colors.multiband1, colors.multiband2, colors.multiband3]
    property color singleBandColor: colors.multiband2
    property color disabledColor: colors.lightGrey
    property bool modePageShown: false

    readonly property int _mode: dynamicsModel ? dynamicsModel.mode : MultiDynamics.SingleBandCompressor
    readonly property bool threeBandMode: _mode === MultiDynamics.MultiBandCompressor
    readonly property bool _deEsserMode: _mode === MultiDynamics.DeEsser
    readonly property bool _sectionOn: dynamicsModel ? dynamicsModel.enabled : false
    readonly property var bands: dynamicsModel ? dynamicsModel.multiBandProcessors : []
    readonly property int selectedBand: bandSelector.band
    readonly property bool allBandsMode: threeBandMode && bandSelector.allBandsMode
    readonly property var currentBand: {
        if (!dynamicsModel)
            return null
        if (threeBandMode)
            return bands[selectedBand] || null
        return _deEsserMode ? dynamicsModel.deEsserProcessor : dynamicsModel.singleBandProcessor
    }
    readonly property color _enabledBandColor: threeBandMode ? bandColors[selectedBand] : singleBandColor
    readonly property color currentColor: _sectionOn ? _enabledBandColor : disabledColor
    readonly property var _passBand: dynamicsModel ? dynamicsModel.passBand : null
    readonly property bool _rotariesActive: viewStatus === ViewStatus.Active && viewStack.currentItem === root
                                            && !modePageShown && currentBand !== null
    property var _previousModel: null

    function _bandColor(index) {
        return _sectionOn ? bandColors[index] : disabledColor
    }
    function _bandsListenOff(model) {
        if (!model)
            return
        for (const band of model.multiBandProcessors)
            band.listen = false
    }
    function _toggleListen(index) {
        const band = bands[index]
        if (band)
            band.listen = !band.listen
    }
    function _forEachBand(change) {
        for (const band of bands)
            change(band)
    }
    // The gains move together only while none of them would be held at a limit.
    function _turnAllGains(valueChange) {
        for (const band of bands) {
            if ((valueChange < 0 && band.gain <= CompressorRange.MinMakeUpGain)
                    || (valueChange > 0 && band.gain >= CompressorRange.MaxMakeUpGain))
                return
        }
        _forEachBand(band => band.gain += valueChange / 5)
    }

    function _bindAnalysers() {
        const sources = DynamicsViews.preInsertSources(channel, Orvenna.StripTypeSolo)
        uiModel.spectrumAnalyzerLeft.source = sources ? sources.left : null
        uiModel.spectrumAnalyzerRight.source = sources ? sources.right : null
    }
    function _releaseAnalysers() {
        uiModel.spectrumAnalyzerLeft.source = null
        uiModel.spectrumAnalyzerRight.source = null
    }
    function _copyToChannels(channels) {
        copyScopes.scope(ChannelCopyScope.Dynamics1).selected = true
        for (const target of channels)
            copyMonitor.copy(root.channel, target, copyScopes)
        if (copyMonitor.hasFailedMultibandCompressors()) {
            NotificationCenter.addGeneralNotification(
                        qsTr("Failed to copy Multiband Dynamics") + phrase.isTranslatable,
                        qsTr("Multiband Compressor limit reached, unable to copy to:\n") + phrase.isTranslatable
                        + copyMonitor.failedMultibandCompressors().join(", "), "")
        }
        copyMonitor.clearAllFaults()
    }

    title: threeBandMode ? qsTr("MultiBand Comp") + phrase.isTranslatable : qsTr("Compressor") + phrase.isTranslatable
    subtitle: channel ? channel.name : ""
    titleColor: threeBandMode ? _enabledBandColor : singleBandColor
    viewMode: ViewMode.FullScreen
    excludedChannelTypes: [Orvenna.StripTypeControlGroup, Orvenna.StripTypeSolo]

    onDynamicsModelChanged: {
        if (_previousModel && _previousModel !== dynamicsModel)
            _bandsListenOff(_previousModel)
        if (!dynamicsModel || dynamicsModel.mode !== MultiDynamics.MultiBandCompressor)
            bandSelector.allBandsMode = false
        _previousModel = dynamicsModel
        if (viewStatus === ViewStatus.Active)
            _bindAnalysers()
    }
    onThreeBandModeChanged: {
        if (!threeBandMode)
            bandSelector.allBandsMode = false
    }
    onViewStatusChanged: {
        if (viewStatus === ViewStatus.Active) {
            _bindAnalysers()
        } else if (viewStatus === ViewStatus.Inactivating) {
            _releaseAnalysers()
            _bandsListenOff(dynamicsModel)
            modePageShown = false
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
    ChannelCopyMonitor {
        id: copyMonitor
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
            iconSource: root.threeBandMode ? "img/dynamics/multiband" : "img/dynamics/singleband"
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
                                                [ChannelCopyScope.Dynamics1], Preset.Dyn1Scope)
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
        previousButtonText: qsTr("Equaliser") + phrase.isTranslatable
        nextButtonText: qsTr("Dynamics 2") + phrase.isTranslatable
        onPreviousButtonClicked: window.openEqOrPassbandView()
        onNextButtonClicked: window.openKeyedDynamicsView()

        MultiBandBandSelector {
            id: bandSelector
            objectName: "bandSelector"
            anchors.centerIn: parent
            width: parent.width
            visible: root.threeBandMode
            bandsModel: root.bands
            // The chosen band's values stand in the rotary column.
            onSelectionMade: window.bringIntoSight(rotaries)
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

            MultiBandAllBands {
                objectName: "allBandsPanel"
                visible: root.allBandsMode
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: lowerControl.top
                model: root.bands
                bandColors: [root._bandColor(0), root._bandColor(1), root._bandColor(2)]
                inputMeterModel: root.dynamicsModel ? root.dynamicsModel.inputMeter : null
            }

            CompressorBandView {
                id: compressor
                objectName: "compressorPanel"
                visible: !root.allBandsMode
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: lowerControl.top
                band: root.currentBand
                color: root.currentColor
                inputMeterModel: root.dynamicsModel ? root.dynamicsModel.inputMeter : null
                compressorEnabled: root._sectionOn
                showSingleBandListenButton: root.threeBandMode || root._deEsserMode
                showMultiBandListenButtons: root.threeBandMode
                highlightThresholdHandle: rotaries.rotary1Touched
                highlightRatioSlider: rotaries.rotary2Touched
                highlightGainSlider: rotaries.rotary3Touched
                listen1Enabled: root.threeBandMode ? (root.bands[0] ? root.bands[0].listen : false)
                                                   : (root.currentBand ? root.currentBand.listen : false)
                listen2Enabled: root.bands[1] ? root.bands[1].listen : false
                listen3Enabled: root.bands[2] ? root.bands[2].listen : false
                onListen1Clicked: root._toggleListen(0)
                onListen2Clicked: root._toggleListen(1)
                onListen3Clicked: root._toggleListen(2)
            }

            Item {
                id: lowerControl
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: metrics.marginLarge
                height: window.rotaryControllableControlHeight

                Spectrogram {
                    objectName: "crossoverSpectrogram"
                    visible: root.threeBandMode
                    anchors.centerIn: crossover
                    leftSpectrogram: uiModel.spectrumAnalyzerLeft
                    rightSpectrogram: uiModel.spectrumAnalyzerRight
                    // Each band's part of the spectrum in the band's colour.
                    lowColor: root._bandColor(0)
                    midColor: root._bandColor(1)
                    highColor: root._bandColor(2)
                    width: crossover.height
                    height: Math.max(0, crossover.width - 60)
                    rotation: 90
                    minEnabledFrequency: root._passBand ? root._passBand.highPassFrequency : EqRange.MinFrequency
                    maxEnabledFrequency: root._passBand ? root._passBand.lowPassFrequency : EqRange.MaxFrequency
                    lowRangeActive: root.selectedBand === 0 || root.allBandsMode
                    midRangeActive: root.selectedBand === 1 || root.allBandsMode
                    highRangeActive: root.selectedBand === 2 || root.allBandsMode
                }

                PassBandControlSlider {
                    id: crossover
                    objectName: "crossover"
                    visible: root.threeBandMode
                    anchors.fill: parent
                    enabled: root._passBand !== null
                    lowBandColor: root._bandColor(0)
                    centreBandColor: root._bandColor(1)
                    highBandColor: root._bandColor(2)
                    lowBandHeight: !root.allBandsMode && root.selectedBand === 0 ? metrics.sliderSizeLarge : metrics.sliderSizeSmall
                    centreBandHeight: !root.allBandsMode && root.selectedBand === 1 ? metrics.sliderSizeLarge : metrics.sliderSizeSmall
                    highBandHeight: !root.allBandsMode && root.selectedBand === 2 ? metrics.sliderSizeLarge : metrics.sliderSizeSmall
                    lowHandleHighlight: root.allBandsMode && rotaries.rotary4Touched && !rotaries.rotary4ControllingSecondary
                    highHandleHighlight: root.allBandsMode && rotaries.rotary4Touched && rotaries.rotary4ControllingSecondary
                    onLowControlClicked: bandSelector.band = 0
                    onCentreControlClicked: bandSelector.band = 1
                    onHighControlClicked: bandSelector.band = 2
                    onLowValueChanged: {
                        if (root._passBand && root._passBand.highPassFrequency !== lowValue)
                            root._passBand.highPassFrequency = lowValue
                    }
                    onHighValueChanged: {
                        if (root._passBand && root._passBand.lowPassFrequency !== highValue)
                            root._passBand.lowPassFrequency = highValue
                    }
                }
                Binding {
                    target: crossover
                    property: "lowValue"
                    value: root._passBand ? root._passBand.highPassFrequency : EqRange.MinFrequency
                    when: !crossover.lowControlPressed && !crossover.centerDragPressed
                    restoreMode: Binding.RestoreNone
                }
                Binding {
                    target: crossover
                    property: "highValue"
                    value: root._passBand ? root._passBand.lowPassFrequency : EqRange.MaxFrequency
                    when: !crossover.highControlPressed && !crossover.centerDragPressed
                    restoreMode: Binding.RestoreNone
                }

                Row {
                    visible: !root.threeBandMode
                    anchors.fill: parent
                    spacing: metrics.marginExtraLarge

                    BandTimeSlider {
                        id: attackSlider
                        objectName: "attackSlider"
                        title: qsTr("Attack") + phrase.isTranslatable
                        minValue: GateRange.MinAttackTime
                        maxValue: GateRange.MaxAttackTime
                        minValueText: "0.5ms"
                        maxValueText: "100ms"
                        boundProperty: "attack"
                        ticks: [{text: "2", time: 0.002}, {text: "10", time: 0.01}]
                        highlight: rotaries.rotary4Touched && !rotaries.rotary4ControllingSecondary
                    }
                    BandTimeSlider {
                        id: releaseSlider
                        objectName: "releaseSlider"
                        title: qsTr("Release") + phrase.isTranslatable
                        minValue: GateRange.MinReleaseTime
                        maxValue: GateRange.MaxReleaseTime + 0.0001
                        minValueText: "5ms"
                        maxValueText: "5s"
                        boundProperty: "release"
                        ticks: [{text: "100", time: 0.1}]
                        highlight: rotaries.rotary4Touched && rotaries.rotary4ControllingSecondary

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.right: parent.left
                            width: metrics.marginExtraLarge
                            height: metrics.sliderSizeSmall
                            color: Qt.darker(root.currentColor)
                        }
                    }
                }
            }
        }

        MultiDynamicsModeSelectionView {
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

    // A time slider over one property of the current band, written only while dragged.
    component BandTimeSlider: LogarithmicSlider {
        id: timeSlider

        property string boundProperty
        property var ticks: []

        width: (parent.width - parent.spacing) / 2
        height: parent.height
        labelPosition: Orvenna.Up
        unit: Unit.Time
        grooveBackgroundColor: colors.background
        grooveFillColor: root.currentColor
        enabled: root.currentBand !== null
        onValueChanged: {
            if (pressed && root.currentBand && root.currentBand[boundProperty] !== value)
                root.currentBand[boundProperty] = value
        }

        Binding {
            target: timeSlider
            property: "value"
            value: root.currentBand ? root.currentBand[timeSlider.boundProperty] : timeSlider.minValue
            when: !timeSlider.pressed
            restoreMode: Binding.RestoreNone
        }

        Repeater {
            model: timeSlider.ticks

            Text {
                required property var modelData
                x: cartesianLogarithmicProjection.xForLogValue(modelData.time, timeSlider.width, timeSlider.maxValue,
                                                               timeSlider.minValue) - width / 2
                anchors.bottom: parent.bottom
                text: modelData.text
                font.pixelSize: metrics.fontSizeSmall
                color: colors.controlBg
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
                color: root.allBandsMode ? "yellow" : root.currentColor
                primaryText: qsTr("Threshold") + phrase.isTranslatable
                primaryPrefix: root.allBandsMode ? "+/- " : ""
                primaryUnit: root.allBandsMode ? Unit.None : Unit.Decibel
                primaryValue: root.currentBand && !root.allBandsMode ? root.currentBand.threshold : 0
                showPrimaryZeroValue: !root.allBandsMode
                highlightPrimary: !root.allBandsMode && compressor.thresholdControlPressed
                onPrimaryControlChanged: valueChange => {
                    if (root.allBandsMode)
                        root._forEachBand(band => band.threshold += valueChange / 5)
                    else if (root.currentBand)
                        root.currentBand.threshold += valueChange / 5
                }
            }
        }
        rotaryIndicator2: Component {
            RotaryIndicator {
                active: root._rotariesActive
                color: root.allBandsMode ? "yellow" : root.currentColor
                primaryText: qsTr("Ratio") + phrase.isTranslatable
                primaryPrefix: root.allBandsMode ? "+/- " : ""
                primaryValue: root.currentBand && !root.allBandsMode ? root.currentBand.ratio : 0
                primaryValuePrecision: 1
                primarySuffixText: root.allBandsMode ? "" : " : 1"
                showPrimaryZeroValue: !root.allBandsMode
                highlightPrimary: !root.allBandsMode && compressor.ratioControlPressed
                onPrimaryControlChanged: valueChange => {
                    if (root.allBandsMode)
                        root._forEachBand(band => band.ratio += band.ratio * valueChange / 30)
                    else if (root.currentBand)
                        root.currentBand.ratio += root.currentBand.ratio * valueChange / 30
                }
            }
        }
        rotaryIndicator3: Component {
            RotaryIndicator {
                active: root._rotariesActive
                color: root.allBandsMode ? "yellow" : root.currentColor
                primaryText: qsTr("Gain") + phrase.isTranslatable
                primaryPrefix: root.allBandsMode ? "+/- " : ""
                primaryUnit: root.allBandsMode ? Unit.None : Unit.Decibel
                primaryValue: root.currentBand && !root.allBandsMode ? root.currentBand.gain : 0
                showPrimaryZeroValue: !root.allBandsMode
                highlightPrimary: !root.allBandsMode && compressor.gainControlPressed
                onPrimaryControlChanged: valueChange => {
                    if (root.allBandsMode)
                        root._turnAllGains(valueChange)
                    else if (root.currentBand)
                        root.currentBand.gain += valueChange / 5
                }
            }
        }
        rotaryIndicator4: Component {
            RotaryIndicator {
                active: root._rotariesActive
                color: root.allBandsMode ? "yellow" : root.currentColor
                primaryText: root.allBandsMode ? qsTr("HPF") + phrase.isTranslatable : qsTr("Attack") + phrase.isTranslatable
                primaryPrefix: root.allBandsMode ? "+/- " : ""
                primaryUnit: root.allBandsMode ? Unit.None : Unit.Time
                primaryValue: root.currentBand && !root.allBandsMode ? root.currentBand.attack : 0
                showPrimaryZeroValue: !root.allBandsMode
                secondaryEnabled: true
                secondaryText: root.allBandsMode ? qsTr("LPF") + phrase.isTranslatable : qsTr("Release") + phrase.isTranslatable
                secondaryPrefix: root.allBandsMode ? "+/- " : ""
                secondaryUnit: root.allBandsMode ? Unit.None : Unit.Time
                secondaryValue: root.currentBand && !root.allBandsMode ? root.currentBand.release : 0
                showSecondaryZeroValue: !root.allBandsMode
                pressTogglesPrimaryAndSecondary: true
                highlightPrimary: root.allBandsMode ? crossover.lowControlPressed || crossover.centerDragPressed
                                                    : attackSlider.pressed
                highlightSecondary: root.allBandsMode ? crossover.highControlPressed || crossover.centerDragPressed
                                                      : releaseSlider.pressed
                onPrimaryControlChanged: valueChange => {
                    if (root.allBandsMode) {
                        if (root._passBand)
                            root._passBand.highPassFrequency += valueChange * root._passBand.highPassFrequency / 40
                    } else if (root.currentBand) {
                        root.currentBand.attack += valueChange * root.currentBand.attack / 70
                    }
                }
                onSecondaryControlChanged: valueChange => {
                    if (root.allBandsMode) {
                        if (root._passBand)
                            root._passBand.lowPassFrequency += valueChange * root._passBand.lowPassFrequency / 40
                    } else if (root.currentBand) {
                        root.currentBand.release += valueChange * root.currentBand.release / 70
                    }
                }
            }
        }
    }
}
