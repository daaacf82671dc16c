import QtQuick 2.15
import orvenna 1.0
import Orvenna.Components 1.0
import Orvenna.ResponseCurves 1.0
import "javascript/WheelEventInterpreter.js" as WheelEventInterpreter

// An input channel's automixer in a strip: membership letter, weight and share meter.
StripBlock {
    id: block

    property var channel: null
    readonly property var channelAutomixer: channel && channel.type === Orvenna.StripTypeInput
                                            ? channel.channelAutomixer : null
    property real weight: channelAutomixer ? channelAutomixer.automixerWeight : -100
    property bool ammSafe: false
    property color textColor: colors.lightText
    property color levelFillColor: colors.lightText
    property int ammMode: channelAutomixer ? channelAutomixer.automixerMode : ChannelAutoMixer.MixerOff
    property var meterModel: channelAutomixer ? channelAutomixer.shareMeter : null
    readonly property bool automixerActive: channelAutomixer !== null && channelAutomixer.active
    // False while the strip does not show the block: its content is not made then.
    property bool contentShown: true

    function letterForMode(mode) {
        if (mode === ChannelAutoMixer.MixerA)
            return "A"
        return mode === ChannelAutoMixer.MixerB ? "B" : ""
    }

    function changeWeight(change) {
        if (channelAutomixer && isFinite(change))
            channelAutomixer.automixerWeight += change
    }

    height: metrics.stripBlockHeightSmall

    // Made only while the block is shown.
    Loader {
        anchors.fill: parent
        active: block.contentShown
        sourceComponent: Item {
            SafeCircle {
                objectName: "safeMark"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: metrics.stripBlockMargin
                visible: block.ammSafe
            }

            LetterCircle {
                id: letterCircle

                objectName: "modeLetter"
                anchors.left: parent.left
                anchors.verticalCenter: weightLabel.verticalCenter
                anchors.leftMargin: metrics.stripBlockMargin * 3
                letter: block.letterForMode(block.ammMode)
                color: block.ammMode === ChannelAutoMixer.MixerOff
                       ? "transparent" : block.automixerActive ? colors.lightText : colors.mediumGrey
            }

            UnitFormatter {
                id: weightFormatter
                unit: Unit.Decibel
                dbInfLimit: -110
                value: block.weight
            }

            UnitLabel {
                id: weightLabel

                objectName: "weightLabel"
                anchors.left: letterCircle.right
                anchors.right: shareBar.left
                anchors.top: parent.top
                anchors.margins: metrics.stripBlockMargin
                height: parent.height / 2
                valueText: weightFormatter.valueString
                unitText: weightFormatter.unitString
                valueTextSize: metrics.fontSizeSmall
                unitTextSize: metrics.fontSizeExtraSmall
                color: block.textColor
            }

            Meter {
                id: shareBar

                objectName: "shareBar"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.margins: metrics.stripBlockMargin
                width: metrics.meterThicknessSmall
                visible: block.automixerActive
                model: block.meterModel
                meterType: Meter.ShareMeter
                drawPeak: false
                backgroundColor: colors.channelDarkBg
            }

            GainIndicator {
                objectName: "weightBar"
                anchors.left: parent.left
                anchors.right: shareBar.left
                anchors.bottom: parent.bottom
                anchors.margins: metrics.stripBlockMargin
                height: metrics.meterThicknessSmall
                responseCurveType: FaderResponseCurve.AmmWeightCurve
                value: block.weight
                color: colors.channelDarkBg
                indicatorColor: block.levelFillColor
            }
        }
    }

    onWheelTurned: wheel => {
        if (!(wheel.modifiers & Qt.ControlModifier))
            return
        block.changeWeight(WheelEventInterpreter.yDelta(wheel))
        wheel.accepted = true
    }
}
