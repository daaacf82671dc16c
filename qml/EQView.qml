import QtQuick 2.15
import QtQml 2.15
import Orvenna.Components 1.0
import Orvenna.Ranges 1.0
import Tervane.Components 2.0
import orvenna 1.0

// The channel equaliser on a response graph: band points and bars, the pass filters, dynamic EQ and RTA.
ChannelSubView {
    id: root

    property alias model: graphModel.eqModel
    property alias passbandSelected: bandSelector.passBandModeActive
    property int selectedBand: 0
    property int draxAxisThickness: 3
    property bool showDynamicEqControls: false
    property bool _showRTA: false

    readonly property var _bands: model ? model.bands : null
    readonly property var _band: _bands && selectedBand >= 0 && selectedBand < _bands.count() ? _bands.at(selectedBand) : null
    readonly property var _passBand: model ? model.passBand : null
    readonly property bool _isSolo: channel ? channel.type === Orvenna.StripTypeSolo : false
    readonly property bool _eqOn: model ? model.enabled : false
    readonly property bool _dynamicMode: showDynamicEqControls && !passbandSelected
    readonly property bool _rotariesActive: viewStatus === ViewStatus.Active && viewStack.currentItem === root
    readonly property color _bandColor: colors.eqBand(selectedBand)

    // Pixel mappings of the drawn axes.
    function _xOf(frequency) {
        return graphModel.xCoordinateForFrequency(frequency, graph.width, EqRange.VisualMaxFrequency,
                                                  EqRange.VisualMinFrequency)
    }
    function _frequencyAt(x) {
        return graphModel.frequencyForXCoordinate(x, graph.width, EqRange.VisualMaxFrequency,
                                                  EqRange.VisualMinFrequency)
    }
    function _yOf(gain) {
        return graphModel.yCoordinateForGain(gain, graph.height, EqRange.VisualMaxGain, EqRange.VisualMinGain)
    }
    function _gainAt(y) {
        return graphModel.gainForYCoordinate(y, graph.height, EqRange.VisualMaxGain, EqRange.VisualMinGain)
    }

    // Two pixels per step along the frequency axis; a band frequency moves at least 1 Hz.
    function _turnBandFrequency(change) {
        if (!_band || change === 0)
            return
        const frequency = _band.frequency
        const moved = _frequencyAt(_xOf(frequency) + 2 * change)
        _band.frequency = change > 0 ? Math.max(frequency + 1, Math.ceil(moved))
                                     : Math.min(frequency - 1, Math.floor(moved))
    }
    function _turnFilterFrequency(frequency, change) {
        return _frequencyAt(_xOf(frequency) + 2 * change)
    }
    function _turnLowPass(change) {
        if (_passBand)
            _passBand.lowPassFrequency = _turnFilterFrequency(_passBand.lowPassFrequency, change)
    }
    function _turnHighPass(change) {
        if (_passBand)
            _passBand.highPassFrequency = _turnFilterFrequency(_passBand.highPassFrequency, change)
    }

    // Band 0 and the top band may be shelves; the others stay bells.
    function _cycleShape() {
        if (!_band)
            return
        if (_band.shape !== EqualiserBand.BellCurve)
            _band.shape = EqualiserBand.BellCurve
        else if (selectedBand === 0)
            _band.shape = EqualiserBand.LowShelf
        else if (selectedBand === 3)
            _band.shape = EqualiserBand.HighShelf
    }

    function _bindAnalysers() {
        const sources = model ? model.outputSignals : null
        uiModel.spectrumAnalyzerLeft.source = sources ? sources.leftSocket : null
        uiModel.spectrumAnalyzerRight.source = sources ? sources.rightSocket : null
    }
    function _releaseAnalysers() {
        uiModel.spectrumAnalyzerLeft.source = null
        uiModel.spectrumAnalyzerRight.source = null
    }
    function _setRta(on) {
        _showRTA = on
        if (on)
            _bindAnalysers()
        else
            _releaseAnalysers()
    }

    function _copyToChannels(channels) {
        copyScopes.scope(ChannelCopyScope.Equaliser).selected = true
        copyScopes.scope(ChannelCopyScope.Filters).selected = true
        for (const target of channels)
            copyMonitor.copy(root.channel, target, copyScopes)
        if (copyMonitor.hasFailedDynamicEqualisers()) {
            NotificationCenter.addGeneralNotification(
                        qsTr("Failed to copy Dynamic Equaliser") + phrase.isTranslatable,
                        qsTr("Dynamic Equaliser limit reached, unable to copy to:\n") + phrase.isTranslatable
                        + copyMonitor.failedDynamicEqualisers().join(", "), "")
        }
        copyMonitor.clearAllFaults()
    }
    function _openCopyPicker() {
        const picker = window.openChannelPicker([], [root.channel],
                                                [Orvenna.StripTypeControlGroup, Orvenna.StripTypeSolo],
                                                null, false)
        if (!picker)
            return
        // The picker closes itself after its selection.
        const release = function() {
            picker.selectionDone.disconnect(root._copyToChannels)
            picker.closeView.disconnect(release)
        }
        picker.selectionDone.connect(root._copyToChannels)
        picker.closeView.connect(release)
    }

    title: showDynamicEqControls ? qsTr("Dynamic Equaliser") + phrase.isTranslatable
                                 : qsTr("Equaliser") + phrase.isTranslatable
    subtitle: channel ? channel.name : ""
    titleColor: passbandSelected ? colors.passbandSelector : _bandColor
    viewMode: ViewMode.FullScreen
    excludedChannelTypes: [Orvenna.StripTypeControlGroup]

    onChannelChanged: {
        if (channel && channel.type === Orvenna.StripTypeSolo)
            showDynamicEqControls = false
    }
    onModelChanged: {
        if (viewStatus === ViewStatus.Active)
            _bindAnalysers()
    }
    onViewStatusChanged: {
        if (viewStatus === ViewStatus.Active) {
            _bindAnalysers()
        } else if (viewStatus === ViewStatus.Inactivating) {
            eqAction.expanded = false
            _releaseAnalysers()
        }
    }

    Connections {
        target: snapshotManager
        enabled: root.viewStatus === ViewStatus.Active
        function onSnapshotLoaded() { root._bindAnalysers() }
    }

    Binding {
        target: dynamicEqAction
        property: "checked"
        value: root.showDynamicEqControls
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
            text: root._eqOn ? qsTr("On") + phrase.isTranslatable : qsTr("Off") + phrase.isTranslatable
            iconSource: root._eqOn ? "img/common/on" : "img/common/off"
            enabled: root.model !== null
            onTriggered: {
                if (root.model)
                    root.model.enabled = !root.model.enabled
            }
        },
        Action {
            id: eqAction
            objectName: "eqAction"
            text: qsTr("Eq...") + phrase.isTranslatable
            iconSource: "img/common/presets"
            onTriggered: expanded = !expanded
            subActions: [
                Action {
                    objectName: "copyAction"
                    text: qsTr("Copy") + phrase.isTranslatable
                    iconSource: "img/common/copy"
                    enabled: !root._isSolo && root.channel !== null
                    onTriggered: {
                        eqAction.expanded = false
                        root._openCopyPicker()
                    }
                },
                Action {
                    objectName: "presetsAction"
                    text: qsTr("Presets") + phrase.isTranslatable
                    iconSource: "img/common/presets"
                    enabled: !root._isSolo && root.channel !== null
                    onTriggered: {
                        eqAction.expanded = false
                        window.openPresetsView(root.channel, true, false, true,
                                               [Orvenna.StripTypeControlGroup, Orvenna.StripTypeSolo],
                                               [ChannelCopyScope.Filters, ChannelCopyScope.Equaliser],
                                               Preset.EqualiserScope)
                    }
                },
                Action {
                    objectName: "flattenAction"
                    text: qsTr("Flatten") + phrase.isTranslatable
                    iconSource: "img/common/flatten"
                    enabled: root.model !== null
                    onTriggered: {
                        eqAction.expanded = false
                        if (root.model)
                            root.model.reset()
                    }
                }
            ]
        },
        Action {
            id: dynamicEqAction
            objectName: "dynamicEqAction"
            checkable: true
            text: (root.showDynamicEqControls ? qsTr("Hide dyn eq") : qsTr("Show dyn eq")) + "\n("
                  + consoleLimitMonitor.freeDynamicEqualiserCount + qsTr(" remaining)") + phrase.isTranslatable
            iconSource: "img/dynamics/multiband"
            enabled: !root._isSolo
            onTriggered: root.showDynamicEqControls = !root.showDynamicEqControls
        },
        Action {
            objectName: "rtaAction"
            text: root._showRTA ? qsTr("Hide RTA") + phrase.isTranslatable : qsTr("Show RTA") + phrase.isTranslatable
            iconSource: "img/mainmenu/geqs"
            enabled: !root._isSolo
            onTriggered: root._setRta(!root._showRTA)
        }
    ]

    ChannelNavigationColumn {
        id: navigation
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: metrics.stripWidth
        previousButtonText: qsTr("Input Processing") + phrase.isTranslatable
        nextButtonText: qsTr("Dynamics 1") + phrase.isTranslatable
        showNext: !root._isSolo
        onPreviousButtonClicked: window.openInputProcessingView()
        onNextButtonClicked: {
            if (!root._isSolo)
                window.openMultiDynamicsView()
        }

        EqBandSelector {
            id: bandSelector
            objectName: "bandSelector"
            width: parent.width
            height: parent.height
            band: root.selectedBand
            bandsModel: root._bands
            showDynEqControls: root.showDynamicEqControls
            dynEqControlsActive: root._dynamicMode
            onBandSelected: band => root.selectedBand = band
            // The chosen band's values stand in the rotary column.
            onSelectionMade: window.bringIntoSight(rotaries)
        }
    }

    Item {
        id: graphArea
        anchors.left: navigation.right
        anchors.right: rotaries.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        EqGraphModel {
            id: graphModel
            width: graph.width
            height: graph.height
        }

        EqGraph {
            id: graph
            objectName: "eqGraph"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: root.showDynamicEqControls ? 320 : parent.height
            graphModel: graphModel
            lineWidth: root.passbandSelected ? 3 : 6
            curveColor: root._eqOn && !root.passbandSelected ? colors.lightText : colors.lightGrey
            fillColor: root._eqOn ? colors.eqFillOn : colors.eqFillOff
            drawRta: root._showRTA
            rtaColour: "#aa32a899"
            rtaModel: rtaSpectrumModel
        }

        PassbandGraph {
            objectName: "passbandGraph"
            anchors.fill: graph
            graphModel: graphModel
            lineWidth: root.passbandSelected ? 6 : 3
            curveColor: root._eqOn && root.passbandSelected ? colors.lightText : colors.lightGrey
            fillColor: "transparent"
        }

        PinchArea {
            anchors.fill: graph
            enabled: !root.passbandSelected && root._band !== null
            property real _previousScale: 1
            onPinchStarted: _previousScale = 1
            onPinchUpdated: pinch => {
                root._band.QValue = root._band.QValue + (_previousScale - pinch.scale) * 3 * root._band.QValue
                _previousScale = pinch.scale
            }
        }

        DraggableRectangle {
            id: gainBar
            objectName: "gainBar"
            visible: !root.passbandSelected && root._band !== null
            width: graph.width
            height: root.draxAxisThickness
            touchThreshold: metrics.controlSizeSmall
            drag.axis: Drag.YAxis
            drag.minimumY: 0
            drag.maximumY: graph.height - height
            onYChanged: {
                if (touched && root._band)
                    root._band.gain = root._gainAt(y + height / 2)
            }

            UnitLabel {
                anchors.left: parent.left
                anchors.leftMargin: metrics.marginExtraLarge
                anchors.bottom: parent.top
                valueText: gainFormatter.valueString
                unitText: gainFormatter.unitString
                valueTextSize: metrics.fontSizeLarge
                unitTextSize: metrics.fontSizeMedium
                color: colors.lightText
            }
        }
        Binding {
            target: gainBar
            property: "y"
            value: root._band ? root._yOf(root._band.gain) - gainBar.height / 2 : 0
            when: !gainBar.touched
            restoreMode: Binding.RestoreNone
        }
        UnitFormatter {
            id: gainFormatter
            unit: Unit.Decibel
            showZeroValue: true
            value: root._band ? root._band.gain : 0
        }

        DraggableRectangle {
            id: frequencyBar
            objectName: "frequencyBar"
            visible: !root.passbandSelected && root._band !== null
            width: root.draxAxisThickness
            height: graph.height
            drag.axis: Drag.XAxis
            drag.minimumX: root._xOf(EqRange.MinFrequency) - width / 2
            drag.maximumX: root._xOf(EqRange.MaxFrequency) - width / 2
            onXChanged: {
                if (touched && root._band)
                    root._band.frequency = root._frequencyAt(x + width / 2)
            }

            UnitLabel {
                anchors.left: parent.right
                anchors.leftMargin: metrics.marginSmall
                anchors.top: parent.top
                anchors.topMargin: metrics.marginExtraLarge
                valueText: frequencyFormatter.valueString
                unitText: frequencyFormatter.unitString
                valueTextSize: metrics.fontSizeLarge
                unitTextSize: metrics.fontSizeMedium
                color: colors.lightText
            }
        }
        Binding {
            target: frequencyBar
            property: "x"
            value: root._band ? root._xOf(root._band.frequency) - frequencyBar.width / 2 : 0
            when: !frequencyBar.touched
            restoreMode: Binding.RestoreNone
        }
        UnitFormatter {
            id: frequencyFormatter
            unit: Unit.Frequency
            value: root._band ? root._band.frequency : 0
        }

        Repeater {
            model: root._bands ? root._bands.count() : 0

            DraggablePoint {
                id: bandPoint

                required property int index
                readonly property var band: root._bands.at(index)
                property real _size: root.passbandSelected ? metrics.controlSizeSmall
                                                                    : metrics.controlSizeLarge

                objectName: "bandPoint" + index
                width: _size
                height: _size
                color: colors.eqBand(index)
                opacity: index === root.selectedBand ? 1 : 0.5
                drag.minimumX: root._xOf(EqRange.MinFrequency) - width / 2
                drag.maximumX: root._xOf(EqRange.MaxFrequency) - width / 2
                drag.minimumY: root._yOf(EqRange.MaxBandGain) - height / 2
                drag.maximumY: root._yOf(EqRange.MinBandGain) - height / 2
                onPressed: {
                    root.selectedBand = index
                    root.passbandSelected = false
                }
                onDoubleClicked: {
                    if (preferences.doubleTapFlattensEqBand)
                        band.gain = 0
                }
                onXChanged: {
                    if (touched)
                        band.frequency = root._frequencyAt(x + width / 2)
                }
                onYChanged: {
                    if (touched)
                        band.gain = root._gainAt(y + height / 2)
                }

                Behavior on _size {
                    NumberAnimation {
                        duration: metrics.fastTime
                        easing.type: Easing.InOutQuad
                    }
                }

                Binding {
                    target: bandPoint
                    property: "x"
                    value: root._xOf(bandPoint.band.frequency) - bandPoint.width / 2
                    when: !bandPoint.touched
                    restoreMode: Binding.RestoreNone
                }
                Binding {
                    target: bandPoint
                    property: "y"
                    value: root._yOf(bandPoint.band.gain) - bandPoint.height / 2
                    when: !bandPoint.touched
                    restoreMode: Binding.RestoreNone
                }

                Image {
                    anchors.centerIn: parent
                    visible: !root.passbandSelected && bandPoint.band.dynamicsEnabled
                    width: parent.width * 0.6
                    height: width
                    sourceSize.width: width
                    sourceSize.height: height
                    source: "img/dynamics/multiband"
                }
            }
        }

        PassFilterHandle {
            objectName: "lowPassHandle"
            color: colors.passbandLowPass
            frequency: root._passBand ? root._passBand.lowPassFrequency : EqRange.MaxFrequency
            onMoved: value => {
                if (root._passBand)
                    root._passBand.lowPassFrequency = value
            }
            onFlattened: {
                if (root._passBand)
                    root._passBand.lowPassFrequency = EqRange.MaxFrequency
            }
        }

        PassFilterHandle {
            objectName: "highPassHandle"
            color: colors.passbandHighPass
            frequency: root._passBand ? root._passBand.highPassFrequency : EqRange.MinFrequency
            onMoved: value => {
                if (root._passBand)
                    root._passBand.highPassFrequency = value
            }
            onFlattened: {
                if (root._passBand)
                    root._passBand.highPassFrequency = EqRange.MinFrequency
            }
        }

        Row {
            anchors.left: parent.left
            anchors.top: graph.bottom
            anchors.topMargin: metrics.marginLarge
            anchors.bottom: parent.bottom
            spacing: 2 * metrics.stripMargin
            visible: root.showDynamicEqControls

            Repeater {
                model: root.showDynamicEqControls && root._bands ? root._bands.count() : 0

                DynamicEqControls {
                    id: controls

                    required property int index
                    readonly property var band: root._bands.at(index)

                    objectName: "dynamicEqControls" + index
                    width: 2 * metrics.stripWidth - 2 * metrics.stripMargin
                    height: parent.height
                    overUnderMode: band.dynamicsMode
                    fillColor: colors.eqBand(index)
                    bandGain: band.gain
                    meterModel: band.gainReductionMeter
                    onThresholdChanged: if (pressed && band.dynamicsThreshold !== threshold) band.dynamicsThreshold = threshold
                    onRatioChanged: if (pressed && band.dynamicsRatio !== ratio) band.dynamicsRatio = ratio
                    onAttackChanged: if (pressed && band.dynamicsAttack !== attack) band.dynamicsAttack = attack
                    onReleaseChanged: if (pressed && band.dynamicsRelease !== release) band.dynamicsRelease = release

                    Binding on threshold {
                        value: controls.band.dynamicsThreshold
                        when: !controls.pressed
                        restoreMode: Binding.RestoreNone
                    }
                    Binding on ratio {
                        value: controls.band.dynamicsRatio
                        when: !controls.pressed
                        restoreMode: Binding.RestoreNone
                    }
                    Binding on attack {
                        value: controls.band.dynamicsAttack
                        when: !controls.pressed
                        restoreMode: Binding.RestoreNone
                    }
                    Binding on release {
                        value: controls.band.dynamicsRelease
                        when: !controls.pressed
                        restoreMode: Binding.RestoreNone
                    }
                }
            }
        }
    }

    // A pass filter's bar and its point at -3 dB, shown in pass-band mode.
    component PassFilterHandle: Item {
        id: handle

        property color color
        property real frequency
        readonly property bool _dragged: bar.touched || point.touched

        signal moved(real value)
        signal flattened()

        anchors.fill: graph
        visible: root.passbandSelected

        DraggableRectangle {
            id: bar
            width: root.draxAxisThickness
            height: parent.height
            color: handle.color
            drag.axis: Drag.XAxis
            drag.minimumX: root._xOf(EqRange.MinFrequency) - width / 2
            drag.maximumX: root._xOf(EqRange.MaxFrequency) - width / 2
            onXChanged: {
                if (touched)
                    handle.moved(root._frequencyAt(x + width / 2))
            }
        }
        Binding {
            target: bar
            property: "x"
            value: root._xOf(handle.frequency) - bar.width / 2
            when: !bar.touched
            restoreMode: Binding.RestoreNone
        }

        DraggablePoint {
            id: point
            readonly property real _size: root.passbandSelected ? metrics.controlSizeLarge : metrics.controlSizeSmall
            width: _size
            height: _size
            color: handle.color
            y: root._yOf(-3) - height / 2
            drag.axis: Drag.XAxis
            drag.minimumX: root._xOf(EqRange.MinFrequency) - width / 2
            drag.maximumX: root._xOf(EqRange.MaxFrequency) - width / 2
            onXChanged: {
                if (touched)
                    handle.moved(root._frequencyAt(x + width / 2))
            }
            onDoubleClicked: {
                if (preferences.doubleTapFlattensEqBand)
                    handle.flattened()
            }
        }
        Binding {
            target: point
            property: "x"
            value: root._xOf(handle.frequency) - point.width / 2
            when: !point.touched
            restoreMode: Binding.RestoreNone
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
                color: root.passbandSelected ? colors.passbandLowPass : root._bandColor
                primaryText: root._dynamicMode ? qsTr("Threshold") + phrase.isTranslatable
                           : root.passbandSelected ? qsTr("Low Pass") + phrase.isTranslatable
                           : qsTr("Frequency") + phrase.isTranslatable
                primaryUnit: root._dynamicMode ? Unit.Decibel : Unit.Frequency
                primaryValue: root._dynamicMode ? (root._band ? root._band.dynamicsThreshold : 0)
                            : root.passbandSelected ? (root._passBand ? root._passBand.lowPassFrequency : 0)
                            : (root._band ? root._band.frequency : 0)
                secondaryEnabled: root._dynamicMode || root.passbandSelected
                secondaryActive: true
                secondaryPrefix: root._dynamicMode ? qsTr("Mode") + phrase.isTranslatable : ""
                secondaryText: root._dynamicMode
                               ? (root._band && root._band.dynamicsMode === EqualiserBand.Under
                                  ? qsTr("Under") : qsTr("Over")) + phrase.isTranslatable
                               : (root._passBand && root._passBand.lowPassEnabled
                                  ? qsTr("Push Off") : qsTr("Push On")) + phrase.isTranslatable
                onPrimaryControlChanged: valueChange => root._rotary1Turned(valueChange)
                onRotaryPressed: root._rotary1Pressed()
            }
        }
        rotaryIndicator2: Component {
            RotaryIndicator {
                active: root._rotariesActive && !root.passbandSelected
                color: root.passbandSelected ? "black" : root._bandColor
                primaryText: root._dynamicMode ? qsTr("Ratio") + phrase.isTranslatable
                                               : qsTr("Gain") + phrase.isTranslatable
                primaryUnit: root._dynamicMode ? Unit.None : Unit.Decibel
                primaryValuePrecision: root._dynamicMode ? 1 : -1
                primaryValue: !root._band ? 0 : root._dynamicMode ? root._band.dynamicsRatio : root._band.gain
                primarySuffixText: root._dynamicMode ? " : 1" : ""
                showPrimaryZeroValue: true
                onPrimaryControlChanged: valueChange => root._rotary2Turned(valueChange)
            }
        }
        rotaryIndicator3: Component {
            RotaryIndicator {
                active: root._rotariesActive
                color: root.passbandSelected ? colors.passbandHighPass : root._bandColor
                primaryText: root._dynamicMode ? qsTr("Attack") + phrase.isTranslatable
                           : root.passbandSelected ? qsTr("High Pass") + phrase.isTranslatable
                           : qsTr("Width (Q)") + phrase.isTranslatable
                primaryUnit: root._dynamicMode ? Unit.Time : root.passbandSelected ? Unit.Frequency : Unit.None
                primaryValuePrecision: !root._dynamicMode && !root.passbandSelected ? 1 : -1
                primaryValue: root._dynamicMode ? (root._band ? root._band.dynamicsAttack : 0)
                            : root.passbandSelected ? (root._passBand ? root._passBand.highPassFrequency : 0)
                            : (root._band ? root._band.QValue : 0)
                secondaryEnabled: root.passbandSelected
                secondaryActive: true
                secondaryText: (root._passBand && root._passBand.highPassEnabled
                                ? qsTr("Push Off") : qsTr("Push On")) + phrase.isTranslatable
                onPrimaryControlChanged: valueChange => root._rotary3Turned(valueChange)
                onRotaryPressed: {
                    if (root.passbandSelected && root._passBand)
                        root._passBand.highPassEnabled = !root._passBand.highPassEnabled
                }
            }
        }
        rotaryIndicator4: Component {
            RotaryIndicator {
                active: root._rotariesActive && !root.passbandSelected
                        && (root._dynamicMode || (root.selectedBand !== 1 && root.selectedBand !== 2))
                color: root._bandColor
                primaryText: root._dynamicMode ? qsTr("Release") + phrase.isTranslatable
                                               : qsTr("Shape") + phrase.isTranslatable
                primaryUnit: root._dynamicMode ? Unit.Time : Unit.None
                primaryValue: root._dynamicMode && root._band ? root._band.dynamicsRelease : 0
                primarySuffixText: !root._dynamicMode && root._band ? root._band.shapeName : ""
                onPrimaryControlChanged: valueChange => {
                    if (root._dynamicMode && root._band)
                        root._band.dynamicsRelease += valueChange * root._band.dynamicsRelease / 70
                }
                onRotaryPressed: {
                    if (!root._dynamicMode)
                        root._cycleShape()
                }
            }
        }
    }

    function _rotary1Turned(change) {
        if (_dynamicMode) {
            if (_band)
                _band.dynamicsThreshold += change
        } else if (passbandSelected) {
            _turnLowPass(change)
        } else {
            _turnBandFrequency(change)
        }
    }
    function _rotary1Pressed() {
        if (_dynamicMode) {
            if (_band)
                _band.dynamicsMode = _band.dynamicsMode === EqualiserBand.Over ? EqualiserBand.Under
                                                                              : EqualiserBand.Over
        } else if (passbandSelected && _passBand) {
            _passBand.lowPassEnabled = !_passBand.lowPassEnabled
        }
    }
    function _rotary2Turned(change) {
        if (!_band || passbandSelected)
            return
        if (_dynamicMode)
            _band.dynamicsRatio += change * _band.dynamicsRatio / 70
        else
            _band.gain += change / 5
    }
    function _rotary3Turned(change) {
        if (_dynamicMode) {
            if (_band)
                _band.dynamicsAttack += change * _band.dynamicsAttack / 70
        } else if (passbandSelected) {
            _turnHighPass(change)
        } else if (_band) {
            _band.QValue += (change / 10) * Math.log(_band.QValue + 1)
        }
    }
}
