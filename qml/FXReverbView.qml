import QtQuick 2.15
import orvenna 1.0
import Orvenna.Components 1.0
import Orvenna.Ranges 1.0

// The reverb's spectrum, diagram, sliders and rotaries.
FXParameterPanel {
    id: panel

    // The diagram's time axis, in ms.
    readonly property real longestReverbTime: 4250
    readonly property real sliderHeight: rotaries.indicatorHeight - 2 * metrics.marginLarge

    titleColor: colors.reverbView
    resetRotariesWhenCached: true

    // Fine steps below one unit of change, whole decibels above.
    function turnEarlyReflections(change) {
        step("earlyReflections", Math.abs(change) < 1 ? change / 10 : change)
    }

    // A dotted curve from a slider handle to a corner of the diagram.
    component HandleConnector: ConnectorCurve {
        property real fromX: 0
        property real fromY: 0
        property real toX: 0
        property real toY: 0
        readonly property bool _down: toY >= fromY

        x: fromX
        y: Math.min(fromY, toY)
        width: Math.max(1, toX - fromX)
        height: Math.max(1, Math.abs(toY - fromY))
        p1: Qt.point(0, _down ? 0 : 1)
        p2: Qt.point(0.5, _down ? 0 : 1)
        p3: Qt.point(0.5, _down ? 1 : 0)
        p4: Qt.point(1, _down ? 1 : 0)
    }

    Item {
        id: spectrumArea
        width: frequencyPair.width + metrics.stripWidth + diagram.width
        height: parent.height

        FXFrequencyPair {
            id: frequencyPair
            objectName: "frequencyPair"
            height: parent.height
            frame: panel.frame
            target: panel.effect
            passBandColor: colors.reverbView
        }

        Repeater {
            model: 5
            Text {
                objectName: "timeLabel" + index
                x: diagram.x + diagram.minReverbTimeX
                   + (diagram.width - diagram.minReverbTimeX) * index * 1000 / panel.longestReverbTime - width / 2
                anchors.bottom: diagram.top
                anchors.bottomMargin: metrics.marginSmall
                font.pixelSize: metrics.fontSizeSmall
                color: colors.lightText
                text: qsTr("%1 s").arg(index) + phrase.isTranslatable
            }
        }

        ReverbDiagram {
            id: diagram
            objectName: "reverbDiagram"
            x: frequencyPair.width + metrics.stripWidth
            anchors.verticalCenter: parent.verticalCenter
            width: 3 * metrics.stripWidth
            height: 2 * panel.rotaries.indicatorHeight
            reverbTime: panel.effect ? panel.effect.decay * 1000 : 0
            preDelay: panel.effect ? panel.effect.preDelay * 1000 : 0
            earlyReflections: EffectRange.MinEarlyReflections - (panel.effect ? panel.effect.earlyReflections : 0)
            reverbTimeColor: colors.reverbTime
            preDelayTimeColor: colors.reverbDelay
            handle: Rectangle {
                width: metrics.controlSizeSmall
                height: width
                radius: width / 2
                color: colors.lightText
            }
            onReverbTimeChanged: {
                if (draggingActive && panel.effect)
                    panel.effect.decay = reverbTime / 1000
            }
        }

        HandleConnector {
            objectName: "highConnector"
            fromX: frequencyPair.width
            fromY: frequencyPair.highHandleY
            toX: diagram.x
            toY: diagram.y
        }
        HandleConnector {
            objectName: "lowConnector"
            fromX: frequencyPair.width
            fromY: frequencyPair.lowHandleY
            toX: diagram.x
            toY: diagram.y + diagram.height
        }
    }

    Column {
        spacing: metrics.marginLarge
        anchors.verticalCenter: parent.verticalCenter

        Row {
            spacing: metrics.marginLarge

            FXParameterSlider {
                id: preDelaySlider
                height: panel.sliderHeight
                target: panel.effect
                parameter: "preDelay"
                title: qsTr("Pre-Delay") + phrase.isTranslatable
                sliderMinValue: 0
                sliderMaxValue: 0.5
                minValueText: "0 ms"
                maxValueText: "0.5 s"
                highlight: panel.rotaries.rotary3Touched && !panel.rotaries.rotary3ControllingSecondary
            }
            FXParameterSlider {
                id: dampingSlider
                height: panel.sliderHeight
                target: panel.effect
                parameter: "damping"
                title: qsTr("Damping") + phrase.isTranslatable
                sliderMinValue: 100
                sliderMaxValue: 20000
                minValueText: "100 Hz"
                maxValueText: "20 kHz"
                highlight: panel.rotaries.rotary3Touched && panel.rotaries.rotary3ControllingSecondary
            }
        }

        FXParameterSlider {
            id: mixSlider
            height: panel.sliderHeight
            target: panel.effect
            parameter: "dryWetMix"
            title: qsTr("Wet/Dry Mix") + phrase.isTranslatable
            sliderMinValue: 0
            sliderMaxValue: 1
            minValueText: "0 %"
            maxValueText: "100 %"
            highlight: panel.rotaries.rotary4Touched
        }
    }

    rotaries.rotaryIndicator1: Component {
        RotaryIndicator {
            active: panel.rotariesActive
            color: colors.reverbTime
            primaryText: qsTr("Reverb Time") + phrase.isTranslatable
            primaryUnit: Unit.Time
            primaryValue: panel.effect ? panel.effect.decay : 0
            highlightPrimary: diagram.draggingActive
            onPrimaryControlChanged: valueChange => panel.step("decay", valueChange / 100)
        }
    }
    rotaries.rotaryIndicator2: Component {
        RotaryIndicator {
            active: panel.rotariesActive
            color: colors.reverbView
            primaryText: qsTr("Early Reflections") + phrase.isTranslatable
            primaryUnit: Unit.Decibel
            primaryDbValueInfLimit: EffectRange.MinEarlyReflections
            primaryValue: panel.effect ? panel.effect.earlyReflections : 0
            onPrimaryControlChanged: valueChange => panel.turnEarlyReflections(valueChange)
        }
    }
    rotaries.rotaryIndicator3: Component {
        RotaryIndicator {
            active: panel.rotariesActive
            color: colors.reverbDelay
            pressTogglesPrimaryAndSecondary: true
            secondaryEnabled: true
            primaryText: qsTr("Pre-Delay") + phrase.isTranslatable
            primaryUnit: Unit.Time
            primaryValue: panel.effect ? panel.effect.preDelay : 0
            secondaryText: qsTr("Damping") + phrase.isTranslatable
            secondaryUnit: Unit.Frequency
            secondaryValue: panel.effect ? panel.effect.damping : 0
            highlightPrimary: preDelaySlider.pressed
            highlightSecondary: dampingSlider.pressed
            onPrimaryControlChanged: valueChange => panel.step("preDelay", valueChange / 100)
            onSecondaryControlChanged: valueChange => {
                if (panel.effect)
                    panel.effect.damping += panel.effect.damping * 0.05 * valueChange
            }
        }
    }
    rotaries.rotaryIndicator4: Component {
        RotaryIndicator {
            active: panel.rotariesActive
            color: colors.reverbView
            primaryText: qsTr("Wet/Dry Mix") + phrase.isTranslatable
            primaryUnit: Unit.Percent
            primaryValue: panel.effect ? panel.effect.dryWetMix : 0
            highlightPrimary: mixSlider.pressed
            onPrimaryControlChanged: valueChange => panel.step("dryWetMix", valueChange / 100)
        }
    }
}
