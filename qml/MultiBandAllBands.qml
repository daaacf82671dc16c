import QtQuick 2.15
import Orvenna.Components 1.0
import Tervane.Components 2.0
import orvenna 1.0

// The three bands of a multiband compressor side by side, each with its curve, meters and listen button.
Row {
    id: allBands

    property var model: []
    property var bandColors: [colors.multiband1, colors.multiband2, colors.multiband3]
    property var inputMeterModel: null

    Repeater {
        model: allBands.model

        Item {
            id: cell

            required property var modelData
            required property int index
            readonly property var band: modelData
            readonly property color bandColor: allBands.bandColors[index] || colors.lightGrey

            objectName: "bandCell" + index
            width: allBands.width / 3
            height: allBands.height

            ThresholdCurve {
                id: curve
                readonly property real side: Math.min(cell.height, cell.width) - metrics.controlSizeLarge
                                             - 2 * metrics.marginLarge
                objectName: "curve"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -infoRow.height
                anchors.horizontalCenterOffset: -metrics.controlSizeLarge / 2
                width: Math.max(0, side)
                height: width
                band: cell.band
                color: cell.bandColor
            }

            ReducedOutputMeter {
                id: outputMeter
                anchors.left: curve.right
                anchors.leftMargin: metrics.marginLarge
                anchors.top: curve.top
                anchors.bottom: curve.bottom
                width: metrics.meterThicknessMedium
                orientation: MeterOrientation.Vertical
                model: allBands.inputMeterModel
                reductionModel: cell.band ? cell.band.meter : null
                makeUpGain: cell.band ? cell.band.gain : 0
                drawPeak: false
            }
            GainReductionMeter {
                anchors.left: outputMeter.right
                anchors.leftMargin: metrics.marginSmall
                anchors.top: curve.top
                anchors.bottom: curve.bottom
                width: metrics.meterThicknessMedium
                orientation: MeterOrientation.InvertedVertical
                model: cell.band ? cell.band.meter : null
                drawPeak: false
            }

            Meter {
                id: inputMeter
                anchors.left: curve.left
                anchors.right: curve.right
                anchors.top: curve.bottom
                anchors.topMargin: metrics.marginLarge
                height: metrics.meterThicknessMedium
                model: allBands.inputMeterModel
                orientation: MeterOrientation.Horizontal
                drawPeak: false
            }

            Row {
                id: infoRow
                anchors.left: curve.left
                anchors.top: inputMeter.bottom
                anchors.topMargin: metrics.marginLarge
                width: curve.width
                height: metrics.controlSizeLarge
                spacing: metrics.marginLarge

                CommonText {
                    objectName: "ratioText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: (cell.band ? cell.band.ratio.toFixed(0) : "1") + ":1 " + qsTr("Ratio") + phrase.isTranslatable
                    font.pixelSize: metrics.fontSizeMedium
                }
                UnitLabel {
                    width: metrics.controlSizeLarge * 1.5
                    height: parent.height
                    anchors.verticalCenter: parent.verticalCenter
                    valueText: gainFormatter.valueString
                    unitText: gainFormatter.unitString
                    color: colors.lightText
                }
                CommonText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Gain") + phrase.isTranslatable
                    font.pixelSize: metrics.fontSizeMedium
                }
            }
            UnitFormatter {
                id: gainFormatter
                unit: Unit.Decibel
                value: cell.band ? cell.band.gain : 0
            }

            RoundIconButton {
                objectName: "listenButton"
                anchors.right: outputMeter.right
                anchors.verticalCenter: infoRow.verticalCenter
                color: cell.bandColor
                on: cell.band ? cell.band.listen : false
                onClicked: {
                    if (cell.band)
                        cell.band.listen = !cell.band.listen
                }
            }
        }
    }
}
