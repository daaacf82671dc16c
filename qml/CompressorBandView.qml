import QtQuick 2.15
import QtQml 2.15
import Orvenna.Components 1.0
import Orvenna.Ranges 1.0
import Tervane.Components 2.0
import orvenna 1.0

// The compressor panel of one processor: transfer curve with threshold handle, meters, listen buttons,
// and ratio, knee and gain controls.
Item {
    id: panel

    property var band: null
    property var inputMeterModel: null
    property color color: colors.thresholdColor
    property bool compressorEnabled: true
    property bool showSingleBandListenButton: true
    property bool showMultiBandListenButtons: false
    property bool highlightThresholdHandle: false
    property bool highlightRatioSlider: false
    property bool highlightGainSlider: false
    property bool listen1Enabled: band ? band.listen : false
    property bool listen2Enabled: false
    property bool listen3Enabled: false
    readonly property bool thresholdControlPressed: curve.handlePressed
    readonly property bool ratioControlPressed: ratioSlider.pressed
    readonly property bool gainControlPressed: gainSlider.pressed

    signal listen1Clicked()
    signal listen2Clicked()
    signal listen3Clicked()

    readonly property real _controlHeight: 3 * window.rotaryControllableControlHeight - 2 * metrics.marginLarge
    readonly property real _threshold: band ? band.threshold : MeterRange.MinDbValue
    readonly property real _meterSpan: MeterRange.MinDbValue - MeterRange.MaxDbValue

    function _listenColor(index) {
        if (!showMultiBandListenButtons || !compressorEnabled)
            return color
        return [colors.multiband1, colors.multiband2, colors.multiband3][index]
    }

    Item {
        id: graphArea
        objectName: "graphArea"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 3.5 * metrics.stripWidth

        // The gain reduction scale on the right and the axis labels on the left stay inside the area.
        readonly property real _rightExtent: 2 * (metrics.marginLarge + metrics.meterThicknessLarge)
                                             + metrics.marginSmall + reductionScaleWidth.width
        readonly property real _leftExtent: axisLabelWidth.width + 5
        readonly property real _room: width - 2 * metrics.marginLarge - _leftExtent - _rightExtent

        TextMetrics {
            id: reductionScaleWidth
            font.pixelSize: metrics.fontSizeSmall
            text: "0dB GR"
        }
        TextMetrics {
            id: axisLabelWidth
            font.pixelSize: metrics.fontSizeSmall
            text: "-60"
        }

        ThresholdCurve {
            id: curve
            objectName: "curve"
            anchors.verticalCenter: parent.verticalCenter
            x: metrics.marginLarge + graphArea._leftExtent + (graphArea._room - width) / 2
            width: Math.max(0, Math.min(352, panel._controlHeight, graphArea._room))
            height: width
            band: panel.band
            color: panel.color
            highlightHandle: panel.highlightThresholdHandle
            dragSurface: graphArea
        }

        Repeater {
            model: [-60, -45, -30, -15, 0]

            Text {
                required property int modelData
                // Hidden while the threshold's value label is drawn over it.
                readonly property bool covered: {
                    const area = curve.handleArea
                    const left = x - curve.x
                    const top = y - curve.y
                    return left < area.x + area.width && left + width > area.x
                            && top < area.y + area.height && top + height > area.y
                }
                x: curve.x + curve.width - (curve.width / curve.minThreshold) * modelData - width - 5
                y: curve.y + (curve.height / curve.minThreshold) * modelData - height - 5
                visible: !covered
                text: modelData
                font.pixelSize: metrics.fontSizeSmall
                color: colors.darkText
            }
        }

        Meter {
            id: inputMeter
            objectName: "inputMeter"
            anchors.left: curve.left
            anchors.right: curve.right
            anchors.top: curve.bottom
            anchors.topMargin: metrics.marginLarge
            height: metrics.meterThicknessLarge
            model: panel.inputMeterModel
            orientation: MeterOrientation.Horizontal
            backgroundColor: colors.darkButton
            drawPeak: false

            Rectangle {
                x: parent.width - (parent.width / panel._meterSpan) * panel._threshold - 4
                width: 4
                height: parent.height
                color: colors.lightText
            }
        }

        ReducedOutputMeter {
            id: outputMeter
            anchors.left: curve.right
            anchors.leftMargin: metrics.marginLarge
            anchors.top: curve.top
            anchors.bottom: curve.bottom
            width: metrics.meterThicknessLarge
            orientation: MeterOrientation.Vertical
            model: panel.inputMeterModel
            reductionModel: panel.band ? panel.band.meter : null
            makeUpGain: panel.band ? panel.band.gain : 0
            drawPeak: false

            Rectangle {
                y: (parent.height / panel._meterSpan) * panel._threshold - 4
                width: parent.width
                height: 4
                color: colors.lightText
            }
        }

        GainReductionMeter {
            id: reductionMeter
            anchors.left: outputMeter.right
            anchors.leftMargin: metrics.marginLarge
            anchors.top: curve.top
            anchors.bottom: curve.bottom
            width: metrics.meterThicknessLarge
            orientation: MeterOrientation.InvertedVertical
            model: panel.band ? panel.band.meter : null
            drawPeak: false
        }

        Repeater {
            model: ["0dB GR", "-6", "-12", "-18"]

            Text {
                required property string modelData
                required property int index
                objectName: "reductionLabel" + index
                anchors.left: reductionMeter.right
                anchors.leftMargin: metrics.marginSmall
                y: reductionMeter.y + index * reductionMeter.height / 3 - height / 2
                text: modelData
                font.pixelSize: metrics.fontSizeSmall
                color: colors.darkText
            }
        }

        // Above the threshold drag area, which covers the whole graph area.
        Column {
            z: 1
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: metrics.marginLarge
            spacing: metrics.marginMedium
            visible: panel.showSingleBandListenButton || panel.showMultiBandListenButtons

            CommonText {
                text: qsTr("Listen") + phrase.isTranslatable
                font.pixelSize: metrics.fontSizeMedium
            }
            Row {
                spacing: metrics.marginLarge

                RoundIconButton {
                    objectName: "listenButton1"
                    color: panel._listenColor(0)
                    on: panel.listen1Enabled
                    caption: panel.showMultiBandListenButtons ? qsTr("Low") + phrase.isTranslatable : ""
                    onClicked: {
                        if (panel.showMultiBandListenButtons)
                            panel.listen1Clicked()
                        else if (panel.band)
                            panel.band.listen = !panel.band.listen
                    }
                }
                RoundIconButton {
                    objectName: "listenButton2"
                    visible: panel.showMultiBandListenButtons
                    color: panel._listenColor(1)
                    on: panel.listen2Enabled
                    caption: qsTr("Mid") + phrase.isTranslatable
                    onClicked: panel.listen2Clicked()
                }
                RoundIconButton {
                    objectName: "listenButton3"
                    visible: panel.showMultiBandListenButtons
                    color: panel._listenColor(2)
                    on: panel.listen3Enabled
                    caption: qsTr("High") + phrase.isTranslatable
                    onClicked: panel.listen3Clicked()
                }
            }
        }
    }

    Row {
        anchors.left: graphArea.right
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: metrics.marginLarge
        height: panel._controlHeight
        spacing: metrics.marginExtraLarge

        LogarithmicSlider {
            id: ratioSlider
            objectName: "ratioSlider"
            width: 1.25 * metrics.stripWidth
            height: parent.height
            orientation: Qt.Vertical
            // The value left of the handle; the end labels and the mid mark right of it.
            grooveCenterOffset: metrics.controlSizeMedium
            labelPosition: Orvenna.Left
            title: qsTr("Ratio") + phrase.isTranslatable
            minValue: 1
            maxValue: 50
            minValueText: "1:1"
            maxValueText: "50:1"
            grooveFillColor: panel.color
            highlight: panel.highlightRatioSlider
            // The ratio reads as its rotary shows it, "3.0 : 1".
            handleComponent: SliderHandle {
                width: ratioSlider.handleSize
                height: ratioSlider.handleSize
                label: ratioSlider.value
                labelSuffix: " : 1"
                glow: ratioSlider.pressed || ratioSlider.highlight
                showZeroValue: true
                labelPosition: Orvenna.Left
                valuePrecision: 1
            }
            onValueChanged: {
                if (pressed && panel.band && panel.band.ratio !== value)
                    panel.band.ratio = value
            }

            Binding {
                target: ratioSlider
                property: "value"
                value: panel.band ? panel.band.ratio : 1
                when: !ratioSlider.pressed
                restoreMode: Binding.RestoreNone
            }

            Text {
                objectName: "middleMark"
                anchors.left: parent.horizontalCenter
                anchors.leftMargin: ratioSlider.grooveCenterOffset + ratioSlider.handleSize / 2 + metrics.marginSmall
                anchors.verticalCenter: parent.verticalCenter
                text: "7:1"
                font.pixelSize: metrics.fontSizeSmall
                color: colors.darkText
            }
        }

        Column {
            spacing: metrics.marginLarge
            anchors.bottom: parent.bottom

            CommonText {
                text: qsTr("Knee") + phrase.isTranslatable
                font.pixelSize: metrics.fontSizeMedium
            }
            KneeSelector {
                objectName: "kneeSelector"
                color: panel.color
                knee: panel.band ? panel.band.knee : DynamicsProcessor.SoftKnee
                onKneeSelected: value => {
                    if (panel.band)
                        panel.band.knee = value
                }
            }
        }

        Slider {
            id: gainSlider
            objectName: "gainSlider"
            width: 1.25 * metrics.stripWidth
            height: parent.height
            orientation: Qt.Vertical
            grooveCenterOffset: metrics.controlSizeMedium
            labelPosition: Orvenna.Left
            title: qsTr("Gain") + phrase.isTranslatable
            sliderMinValue: CompressorRange.MinMakeUpGain
            sliderMaxValue: CompressorRange.MaxMakeUpGain
            minValueText: "0"
            maxValueText: "40"
            unit: Unit.Decibel
            grooveFillColor: panel.color
            highlight: panel.highlightGainSlider
            onValueChanged: {
                if (pressed && panel.band && panel.band.gain !== value)
                    panel.band.gain = value
            }

            Binding {
                target: gainSlider
                property: "value"
                value: panel.band ? panel.band.gain : 0
                when: !gainSlider.pressed
                restoreMode: Binding.RestoreNone
            }

            Text {
                objectName: "middleMark"
                anchors.left: parent.horizontalCenter
                anchors.leftMargin: gainSlider.grooveCenterOffset + gainSlider.handleSize / 2 + metrics.marginSmall
                anchors.verticalCenter: parent.verticalCenter
                text: "20"
                font.pixelSize: metrics.fontSizeSmall
                color: colors.darkText
            }
        }
    }
}
