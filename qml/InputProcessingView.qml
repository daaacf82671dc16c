import QtQuick 2.15
import QtQml 2.15
import Orvenna.Components 1.0
import Orvenna.Ranges 1.0
import Tervane.Components 2.0
import orvenna 1.0

// The front of the selected channel: input filters over its spectrum, balance and width, LCR blend or
// LRM gain, input delay and the Valvix tube.
ChannelSubView {
    id: root

    readonly property var valvix: channel ? channel.valvix : null
    readonly property var input: channel ? channel.input : null
    readonly property var pan: channel && channel.output ? channel.output.pan : null
    readonly property bool _isInput: channel ? channel.type === Orvenna.StripTypeInput : false
    readonly property var _masterChannel: uiModel.session ? uiModel.session.channels.masterChannel() : null
    readonly property int _stereoMode: _masterChannel ? _masterChannel.stereoMode : Channel.Stereo
    readonly property bool showStereoControls: _isInput && channel.isStereo
    readonly property bool showLCRControls: _isInput && _stereoMode === Channel.LCR
    readonly property bool showLRMControls: _isInput && _stereoMode === Channel.LRM
    readonly property var _passBand: channel && channel.eq ? channel.eq.passBand : null
    readonly property bool _delayOn: input ? input.delayEnabled : false
    readonly property bool _tubeOn: valvix ? valvix.enabled : false
    readonly property color _channelColor: channel ? colors.channelColor(channel.type) : colors.lightGrey
    readonly property bool _rotariesActive: viewStatus === ViewStatus.Active && viewStack.currentItem === root

    // 1 ms per detent from 10 ms up, one sample (20 us) below; at 10 ms it goes up by 1 ms, down by 20 us.
    function delayStep(delay, change) {
        if (delay >= 0.01001)
            return change * 0.001
        if (delay <= 0.00999)
            return change * 0.00002
        return change > 0 ? change * 0.001 : change * 0.00002
    }
    function _turnDelay(change) {
        if (input)
            input.delay = input.delay + delayStep(input.delay, change)
    }

    // Values near the centre snap to it when the slider is let go.
    function _snappedToCentre(value) {
        return Math.abs(value) < 0.05 ? 0 : value
    }

    function _analyserSource(side) {
        if (!channel)
            return null
        switch (channel.type) {
        case Orvenna.StripTypeInput: {
            const recording = channel.recordingInsert
            const receiver = recording && recording.enabled ? recording.returnReceiver : channel.inputSockets
            const socket = receiver ? receiver[side] : null
            return socket ? socket.senderSocket : null
        }
        case Orvenna.StripTypeAux:
        case Orvenna.StripTypeGroup:
        case Orvenna.StripTypeMatrix:
        case Orvenna.StripTypeMaster:
        case Orvenna.StripTypeSolo: {
            const source = channel.preInsert ? channel.preInsert.sendSource : null
            return source ? source[side] : null
        }
        }
        return null
    }
    function _bindAnalysers() {
        uiModel.spectrumAnalyzerLeft.source = _analyserSource("leftSocket")
        uiModel.spectrumAnalyzerRight.source = _analyserSource("rightSocket")
    }
    function _releaseAnalysers() {
        uiModel.spectrumAnalyzerLeft.source = null
        uiModel.spectrumAnalyzerRight.source = null
    }

    title: qsTr("Input Processing") + phrase.isTranslatable
    subtitle: channel ? channel.name : ""
    titleColor: _channelColor
    viewMode: ViewMode.FullScreen
    excludedChannelTypes: [Orvenna.StripTypeControlGroup]

    onViewStatusChanged: {
        if (viewStatus === ViewStatus.Active)
            _bindAnalysers()
        else if (viewStatus === ViewStatus.Inactivating)
            _releaseAnalysers()
        else if (viewStatus === ViewStatus.Cached)
            rotaries.resetControlsToPrimary()
    }
    onChannelChanged: {
        if (viewStatus === ViewStatus.Active)
            _bindAnalysers()
    }

    Connections {
        target: snapshotManager
        enabled: root.viewStatus === ViewStatus.Active
        function onSnapshotLoaded() { root._bindAnalysers() }
    }

    topBarActions: [
        Action {
            objectName: "hpfAction"
            readonly property bool on: root._passBand ? root._passBand.highPassEnabled : false
            text: on ? qsTr("HPF On") + phrase.isTranslatable : qsTr("HPF Off") + phrase.isTranslatable
            iconSource: "img/eq/highpass"
            enabled: root._passBand !== null
            highlightColor: Qt.darker(root._channelColor)
            highlightEnabled: on
            onTriggered: {
                if (root._passBand)
                    root._passBand.highPassEnabled = !root._passBand.highPassEnabled
            }
        },
        Action {
            objectName: "lpfAction"
            readonly property bool on: root._passBand ? root._passBand.lowPassEnabled : false
            text: on ? qsTr("LPF On") + phrase.isTranslatable : qsTr("LPF Off") + phrase.isTranslatable
            iconSource: "img/eq/lowpass"
            enabled: root._passBand !== null
            highlightColor: Qt.darker(root._channelColor)
            highlightEnabled: on
            onTriggered: {
                if (root._passBand)
                    root._passBand.lowPassEnabled = !root._passBand.lowPassEnabled
            }
        },
        Action {
            objectName: "resetBalanceAction"
            text: qsTr("Reset Balance") + phrase.isTranslatable
            iconSource: "img/channelsetup/balance"
            enabled: root.showStereoControls
            onTriggered: {
                if (root.showStereoControls)
                    root.input.setBalanceToDefault()
            }
        },
        Action {
            objectName: "resetWidthAction"
            text: qsTr("Reset Width") + phrase.isTranslatable
            iconSource: "img/channelsetup/width"
            enabled: root.showStereoControls
            onTriggered: {
                if (root.showStereoControls)
                    root.input.setWidthToDefault()
            }
        }
    ]

    ChannelNavigationColumn {
        id: navigation
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: metrics.stripWidth
        previousButtonText: qsTr("Setup") + phrase.isTranslatable
        nextButtonText: qsTr("Equaliser") + phrase.isTranslatable
        onPreviousButtonClicked: window.openChannelSetupView()
        onNextButtonClicked: window.openEqOrPassbandView()

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: metrics.marginLarge

            ColorButton {
                objectName: "delayButton"
                width: parent.width
                height: width
                text: root._delayOn ? qsTr("Delay On") + phrase.isTranslatable
                                    : qsTr("Delay Off") + phrase.isTranslatable
                iconSource: "img/common/clock"
                iconScale: 0.6
                color: root._delayOn ? colors.delayView : colors.lightGrey
                enabled: root.input !== null
                onClicked: {
                    if (root.input)
                        root.input.delayEnabled = !root.input.delayEnabled
                }
            }

            ColorButton {
                objectName: "valvixButton"
                width: parent.width
                height: width
                visible: root.valvix !== null
                text: (root._tubeOn ? qsTr("Valvix On") : qsTr("Valvix Off")) + "\n"
                      + qsTr("(%1 remaining)").arg(consoleLimitMonitor.freeValvixCount) + phrase.isTranslatable
                iconSource: "img/channelsetup/valvix"
                iconScale: 0.35
                color: root._tubeOn ? colors.dyn2View : colors.lightGrey
                enabled: root.valvix !== null && (root._tubeOn || consoleLimitMonitor.freeValvixCount > 0)
                onClicked: {
                    if (root.valvix)
                        root.valvix.enabled = !root.valvix.enabled
                }
            }
        }
    }

    Item {
        id: filterArea
        anchors.left: navigation.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 2 * metrics.stripWidth

        CommonText {
            id: filterCaption
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: metrics.marginLarge
            text: qsTr("Input Filters") + phrase.isTranslatable
            font.pixelSize: metrics.fontSizeMedium
        }

        Spectrogram {
            objectName: "spectrogram"
            anchors.fill: filterSlider
            leftSpectrogram: uiModel.spectrumAnalyzerLeft
            rightSpectrogram: root.channel && root.channel.isStereo ? uiModel.spectrumAnalyzerRight
                                                                    : uiModel.spectrumAnalyzerLeft
            // The levels of the pass band in the filter's colour.
            midColor: root._channelColor
            minEnabledFrequency: root._passBand && root._passBand.highPassEnabled
                                 ? root._passBand.highPassFrequency : EqRange.MinFrequency
            maxEnabledFrequency: root._passBand && root._passBand.lowPassEnabled
                                 ? root._passBand.lowPassFrequency : EqRange.MaxFrequency
        }

        VerticalLogarithmicDualSlider {
            id: filterSlider
            objectName: "filterSlider"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: filterCaption.bottom
            anchors.topMargin: metrics.marginLarge
            anchors.bottom: parent.bottom
            anchors.bottomMargin: metrics.marginLarge
            enabled: root._passBand !== null
            minimumValue: EqRange.MinFrequency
            maximumValue: EqRange.MaxFrequency
            lowGrooveColor: root._passBand && root._passBand.highPassEnabled ? colors.controlBg : root._channelColor
            midGrooveColor: root._channelColor
            highGrooveColor: root._passBand && root._passBand.lowPassEnabled ? colors.controlBg : root._channelColor
            onLowValueChanged: {
                const frequency = Math.floor(lowValue)
                if (lowControlPressed && root._passBand && root._passBand.highPassFrequency !== frequency)
                    root._passBand.highPassFrequency = frequency
            }
            onHighValueChanged: {
                const frequency = Math.ceil(highValue)
                if (highControlPressed && root._passBand && root._passBand.lowPassFrequency !== frequency)
                    root._passBand.lowPassFrequency = frequency
            }
        }
        Binding {
            target: filterSlider
            property: "lowValue"
            value: root._passBand ? root._passBand.highPassFrequency : EqRange.MinFrequency
            when: !filterSlider.lowControlPressed
            restoreMode: Binding.RestoreNone
        }
        Binding {
            target: filterSlider
            property: "highValue"
            value: root._passBand ? root._passBand.lowPassFrequency : EqRange.MaxFrequency
            when: !filterSlider.highControlPressed
            restoreMode: Binding.RestoreNone
        }
    }

    Column {
        id: sliders
        anchors.left: filterArea.right
        anchors.leftMargin: metrics.marginExtraLarge
        anchors.right: rotaries.left
        anchors.rightMargin: metrics.marginExtraLarge
        anchors.verticalCenter: parent.verticalCenter
        spacing: metrics.marginExtraLarge

        readonly property real _rowHeight: metrics.controlSizeExtraLarge * 2
        readonly property real _halfWidth: (width - spacing) / 2

        Row {
            width: parent.width
            height: sliders._rowHeight
            spacing: sliders.spacing
            visible: root.showStereoControls

            ModelSlider {
                id: balanceSlider
                objectName: "balanceSlider"
                width: sliders._halfWidth
                height: parent.height
                boundObject: root.input
                boundProperty: "balance"
                title: qsTr("Left/Right Balance") + phrase.isTranslatable
                sliderMinValue: -1
                sliderMaxValue: 1
                minValueText: qsTr("100% Left") + phrase.isTranslatable
                maxValueText: qsTr("100% Right") + phrase.isTranslatable
                unit: Unit.Percent
                grooveFillColor: colors.inputChannel
                highlight: rotaries.rotary1Touched && !rotaries.rotary1ControllingSecondary
                onReleased: {
                    if (root.input)
                        root.input.balance = root._snappedToCentre(root.input.balance)
                }
            }

            ModelSlider {
                id: widthSlider
                objectName: "widthSlider"
                width: sliders._halfWidth
                height: parent.height
                boundObject: root.input
                boundProperty: "width"
                title: qsTr("Stereo Width") + phrase.isTranslatable
                sliderMinValue: -1
                sliderMaxValue: 1
                minValueText: qsTr("Mono") + phrase.isTranslatable
                maxValueText: qsTr("Wide") + phrase.isTranslatable
                unit: Unit.Percent
                grooveFillColor: colors.inputChannel
                highlight: rotaries.rotary1Touched && rotaries.rotary1ControllingSecondary
                onReleased: {
                    if (root.input)
                        root.input.width = root._snappedToCentre(root.input.width)
                }
            }
        }

        ModelSlider {
            objectName: "lcrBlendSlider"
            width: parent.width
            height: sliders._rowHeight
            visible: root.showLCRControls
            boundObject: root.pan
            boundProperty: "lcrBlend"
            title: qsTr("LCR Blend") + phrase.isTranslatable
            sliderMinValue: 0
            sliderMaxValue: 1
            valueLabel: 0
            minValueText: qsTr("LR") + phrase.isTranslatable
            maxValueText: qsTr("LCR") + phrase.isTranslatable
            grooveFillColor: colors.inputChannel
            highlight: rotaries.rotary2Touched

            Repeater {
                model: [0.25, 0.5, 0.75]

                Rectangle {
                    required property real modelData
                    x: metrics.controlSizeMedium + modelData * (parent.width - 2 * metrics.controlSizeMedium) - width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: metrics.marginLarge
                    width: 2
                    height: metrics.marginMedium
                    color: colors.lightGrey
                }
            }
        }

        ModelSlider {
            objectName: "lrmGainSlider"
            width: parent.width
            height: sliders._rowHeight
            visible: root.showLRMControls
            boundObject: root.pan
            boundProperty: "lrmSendGain"
            title: qsTr("LRM Mono Gain") + phrase.isTranslatable
            sliderMinValue: -150
            sliderMaxValue: 10
            minValueText: qsTr("-inf") + phrase.isTranslatable
            maxValueText: qsTr("+10dB") + phrase.isTranslatable
            unit: Unit.Decibel
            valuePrecision: 0
            dbValueInfLimit: -145
            grooveFillColor: colors.inputChannel
            highlight: rotaries.rotary2Touched
        }

        ModelSlider {
            objectName: "delaySlider"
            width: parent.width
            height: sliders._rowHeight
            boundObject: root.input
            boundProperty: "delay"
            title: qsTr("Input Delay") + phrase.isTranslatable
            sliderMinValue: DelayRange.InputDelayMinTime
            sliderMaxValue: DelayRange.InputDelayMaxTime
            minValueText: DelayRange.InputDelayMinTime + "ms"
            maxValueText: Math.round(DelayRange.InputDelayMaxTime * 1000) + "ms"
            unit: Unit.Time
            grooveFillColor: root._delayOn ? colors.delayView : colors.inputChannel
            highlight: rotaries.rotary3Touched
        }

        Row {
            width: parent.width
            height: sliders._rowHeight
            spacing: sliders.spacing
            visible: root.valvix !== null

            ModelSlider {
                objectName: "driveSlider"
                width: sliders._halfWidth
                height: parent.height
                boundObject: root.valvix
                boundProperty: "drive"
                title: qsTr("Valvix Drive") + phrase.isTranslatable
                sliderMinValue: 0.1
                sliderMaxValue: 50
                minValueText: "0.1"
                maxValueText: "50"
                valuePrecision: 1
                grooveFillColor: root._tubeOn ? colors.dyn2View : colors.lightGrey
                highlight: rotaries.rotary4Touched && !rotaries.rotary4ControllingSecondary
            }

            ModelSlider {
                id: biasSlider
                objectName: "biasSlider"
                width: sliders._halfWidth
                height: parent.height
                boundObject: root.valvix
                boundProperty: "bias"
                title: qsTr("Valvix Bias") + phrase.isTranslatable
                sliderMinValue: TubeRange.MinBiasValue
                sliderMaxValue: TubeRange.MaxBiasValue
                minValueText: "0"
                maxValueText: "6"
                valuePrecision: 0
                grooveFillColor: root._tubeOn ? colors.dyn2View : colors.lightGrey
                highlight: rotaries.rotary4Touched && rotaries.rotary4ControllingSecondary
                onReleased: {
                    if (root.valvix)
                        root.valvix.bias = Math.round(root.valvix.bias)
                }
            }
        }
    }

    // A slider that follows one property of a model object and writes it back only while dragged.
    component ModelSlider: Slider {
        id: modelSlider

        property var boundObject: null
        property string boundProperty

        enabled: boundObject !== null
        onValueChanged: {
            if (pressed && boundObject && boundObject[boundProperty] !== value)
                boundObject[boundProperty] = value
        }

        Binding {
            target: modelSlider
            property: "value"
            value: modelSlider.boundObject ? modelSlider.boundObject[modelSlider.boundProperty] : modelSlider.sliderMinValue
            when: !modelSlider.pressed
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
                active: root._rotariesActive && root.showStereoControls
                color: colors.inputChannel
                primaryText: qsTr("Balance") + phrase.isTranslatable
                primaryUnit: Unit.Percent
                primaryValue: root.input ? root.input.balance : 0
                secondaryEnabled: true
                secondaryText: qsTr("Width") + phrase.isTranslatable
                secondaryUnit: Unit.Percent
                secondaryValue: root.input ? root.input.width : 0
                pressTogglesPrimaryAndSecondary: true
                onPrimaryControlChanged: valueChange => {
                    if (root.showStereoControls)
                        root.input.balance += valueChange / 100
                }
                onSecondaryControlChanged: valueChange => {
                    if (root.showStereoControls)
                        root.input.width += valueChange / 100
                }
            }
        }
        rotaryIndicator2: Component {
            RotaryIndicator {
                active: root._rotariesActive && (root.showLCRControls || root.showLRMControls)
                color: colors.inputChannel
                primaryText: root.showLRMControls ? qsTr("LRM Mono\nGain") + phrase.isTranslatable
                                                  : qsTr("LCR Blend") + phrase.isTranslatable
                primaryUnit: root.showLRMControls ? Unit.Decibel : Unit.None
                primaryValue: root.showLRMControls && root.pan ? root.pan.lrmSendGain : 0
                primaryDbValueInfLimit: -145
                showPrimaryBackground: true
                onPrimaryControlChanged: valueChange => {
                    if (!root.pan)
                        return
                    if (root.showLRMControls)
                        root.pan.lrmSendGain += valueChange / 5
                    else if (root.showLCRControls)
                        root.pan.lcrBlend += valueChange / 200
                }
            }
        }
        rotaryIndicator3: Component {
            RotaryIndicator {
                active: root._rotariesActive && root.input !== null
                color: root._delayOn ? colors.delayView : colors.lightGrey
                primaryText: qsTr("Delay") + phrase.isTranslatable
                primaryUnit: Unit.Time
                primaryValue: root.input ? root.input.delay : 0
                secondaryEnabled: true
                secondaryActive: true
                secondaryPrefix: root._delayOn ? qsTr("Delay On") + phrase.isTranslatable
                                               : qsTr("Delay Off") + phrase.isTranslatable
                secondaryText: root._delayOn ? qsTr("Click to disable") + phrase.isTranslatable
                                             : qsTr("Click to enable") + phrase.isTranslatable
                onPrimaryControlChanged: valueChange => root._turnDelay(valueChange)
                onRotaryPressed: {
                    if (root.input)
                        root.input.delayEnabled = !root.input.delayEnabled
                }
            }
        }
        rotaryIndicator4: Component {
            RotaryIndicator {
                active: root._rotariesActive && root.valvix !== null
                color: root._tubeOn ? colors.dyn2View : colors.lightGrey
                primaryText: qsTr("Drive") + phrase.isTranslatable
                primaryValue: root.valvix ? root.valvix.drive : 0
                primaryValuePrecision: 1
                secondaryEnabled: true
                secondaryText: qsTr("Bias") + phrase.isTranslatable
                secondaryValue: root.valvix ? root.valvix.bias : 0
                secondaryValuePrecision: 0
                pressTogglesPrimaryAndSecondary: true
                onPrimaryControlChanged: valueChange => {
                    if (root.valvix)
                        root.valvix.drive += valueChange / 5
                }
                onSecondaryControlChanged: valueChange => {
                    if (root.valvix)
                        root.valvix.bias += valueChange / 30
                }
            }
        }
    }
}
