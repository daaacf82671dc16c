import QtQuick 2.15
import Orvenna.Components 1.0
import Orvenna.Ranges 1.0
import orvenna 1.0

// The dynamics of one equaliser band: threshold, ratio, attack and release, and its gain meters.
Item {
    id: root

    property int overUnderMode: EqualiserBand.Over
    property alias threshold: thresholdSlider.value
    property alias ratio: ratioSlider.value
    property alias attack: attackSlider.value
    property alias release: releaseSlider.value
    property color fillColor: colors.lightText
    property real bandGain: 0
    property var meterModel: null
    readonly property bool pressed: thresholdSlider.pressed || ratioSlider.pressed || attackSlider.pressed
                                    || releaseSlider.pressed
    readonly property real _sliderHeight: height / 4 - metrics.marginLarge

    Column {
        id: sliders
        anchors.left: parent.left
        anchors.right: meters.left
        anchors.rightMargin: metrics.marginSmall
        anchors.top: parent.top
        spacing: metrics.marginLarge

        Slider {
            id: thresholdSlider
            objectName: "thresholdSlider"
            width: parent.width
            height: root._sliderHeight
            sliderMinValue: EqRange.DynamicEqMinThreshold
            sliderMaxValue: EqRange.DynamicEqMaxThreshold
            minValueText: "-60"
            maxValueText: "0"
            unit: Unit.Decibel
            grooveFillColor: root.fillColor
            handleComponent: SliderHandle {
                width: metrics.controlSizeMedium
                height: metrics.controlSizeMedium
                label: thresholdSlider.value
                unit: Unit.Decibel
                showZeroValue: true
                glow: thresholdSlider.pressed
                color: colors.lightText
                labelPosition: Orvenna.Up

                Image {
                    readonly property bool over: root.overUnderMode === EqualiserBand.Over
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: over ? parent.right : undefined
                    anchors.right: over ? undefined : parent.left
                    width: parent.height * 0.6
                    height: width
                    sourceSize.width: width
                    sourceSize.height: height
                    rotation: over ? 90 : -90
                    source: "img/common/white-arrow"
                }
            }
        }

        LogarithmicSlider {
            id: ratioSlider
            objectName: "ratioSlider"
            width: parent.width
            height: root._sliderHeight
            minValue: EqRange.DynamicEqMinRatio
            maxValue: EqRange.DynamicEqMaxRatio
            minValueText: "1:1"
            maxValueText: "10:1"
            grooveFillColor: root.fillColor
        }

        LogarithmicSlider {
            id: attackSlider
            objectName: "attackSlider"
            width: parent.width
            height: root._sliderHeight
            minValue: EqRange.DynamicEqMinAttackTime
            maxValue: EqRange.DynamicEqMaxAttackTime
            minValueText: "0.5ms"
            maxValueText: "100ms"
            unit: Unit.Time
            grooveFillColor: root.fillColor
        }

        LogarithmicSlider {
            id: releaseSlider
            objectName: "releaseSlider"
            width: parent.width
            height: root._sliderHeight
            minValue: EqRange.DynamicEqMinReleaseTime
            maxValue: EqRange.DynamicEqMaxReleaseTime
            minValueText: "10ms"
            maxValueText: "10s"
            unit: Unit.Time
            grooveFillColor: root.fillColor
        }
    }

    Item {
        id: meters
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: metrics.meterThicknessMedium

        DynamicEqMeter {
            objectName: "boostMeter"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: zeroMark.top
            model: root.meterModel
            meterType: Meter.DynEqMeter
            drawPeak: false
            backgroundColor: colors.meterBackground
            visible: root.bandGain > 0
        }

        Rectangle {
            id: zeroMark
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 2
            color: colors.lightText
        }

        DynamicEqMeter {
            objectName: "cutMeter"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: zeroMark.bottom
            anchors.bottom: parent.bottom
            model: root.meterModel
            meterType: Meter.DynEqMeter
            orientation: MeterOrientation.InvertedVertical
            drawPeak: false
            backgroundColor: colors.meterBackground
            visible: root.bandGain < 0
        }
    }
}
