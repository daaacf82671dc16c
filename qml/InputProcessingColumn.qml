import QtQuick 2.15
import orvenna 1.0
import Orvenna.Components 1.0
import Tervane.Components 2.0

// The input processing of a channel in its setup view: filters, width and balance, delay and tube.
Item {
    id: column

    property var channel: null
    property var shades: colors.selectedColors(_type)
    readonly property int _type: channel ? channel.type : Orvenna.StripTypeEmpty
    readonly property bool _isInput: _type === Orvenna.StripTypeInput
    readonly property bool _isSolo: _type === Orvenna.StripTypeSolo
    readonly property bool stereoInput: _isInput && channel.isStereo
    readonly property var _input: channel ? channel.input : null
    readonly property var _passBand: channel && channel.eq ? channel.eq.passBand : null
    readonly property bool _filtersOn: _passBand !== null && (_passBand.highPassEnabled || _passBand.lowPassEnabled)
    readonly property var _safes: channel ? channel.safes : null
    readonly property real _blockHeight: metrics.stripBlockHeightSmall
    readonly property bool _anyPressed: filters.pressed || widthAndBalance.pressed || delay.pressed || valvix.pressed

    width: metrics.stripWidth
    implicitHeight: content.implicitHeight

    Column {
        id: content
        width: parent.width
        spacing: metrics.stripBlockSpacing

        CommonText {
            id: titleText
            width: parent.width
            height: metrics.stripBlockHeightSmall / 2 + metrics.stripBlockMargin
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Input Processing") + phrase.isTranslatable
        }

        StripBlock {
            id: filters
            objectName: "filtersBlock"
            width: parent.width
            height: column._blockHeight
            shades: column.shades
            active: column._anyPressed && !pressed
            clip: true
            onClicked: window.openInputProcessingView()

            EqGraphModel {
                id: graphModel
                eqModel: column.channel ? column.channel.eq : null
                width: graph.width
                height: graph.height
            }

            PassbandGraph {
                id: graph
                anchors.fill: parent
                graphModel: graphModel
                lineWidth: 3
                curveColor: column._filtersOn ? colors.lightText : colors.lightGrey
                fillColor: column._filtersOn ? column.shades[Math.max(0, filters.shade - 2)] : filters.currentColor
            }

            UnitFormatter {
                id: highPass
                unit: Unit.Frequency
                value: column._passBand ? column._passBand.highPassFrequency : 0
            }

            UnitFormatter {
                id: lowPass
                unit: Unit.Frequency
                value: column._passBand ? column._passBand.lowPassFrequency : 0
            }

            UnitLabel {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: metrics.marginSmall
                valueText: highPass.valueString
                unitText: highPass.unitString
                valueTextSize: metrics.fontSizeSmall
                unitTextSize: metrics.fontSizeExtraSmall
                color: column._passBand && column._passBand.highPassEnabled ? colors.lightText : colors.lightGrey
            }

            UnitLabel {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: metrics.marginSmall
                valueText: lowPass.valueString
                unitText: lowPass.unitString
                valueTextSize: metrics.fontSizeSmall
                unitTextSize: metrics.fontSizeExtraSmall
                color: column._passBand && column._passBand.lowPassEnabled ? colors.lightText : colors.lightGrey
            }
        }

        WidthAndBalanceBlock {
            id: widthAndBalance
            objectName: "widthAndBalanceBlock"
            visible: column.stereoInput
            width: parent.width
            height: column._blockHeight
            shades: column.shades
            active: column._anyPressed && !pressed
            input: column._input
            onClicked: window.openInputProcessingView()
        }

        DelayBlock {
            id: delay
            objectName: "delayBlock"
            width: parent.width
            height: column._blockHeight
            shades: column.shades
            active: column._anyPressed && !pressed
            delay: column._input ? column._input.delay : 0
            textColor: column._input && column._input.delayEnabled ? colors.lightText : colors.lightGrey
            onClicked: window.openInputProcessingView()
        }

        ValvixBlock {
            id: valvix
            objectName: "valvixBlock"
            visible: !column._isSolo
            width: parent.width
            height: column._blockHeight
            shades: column.shades
            active: column._anyPressed && !pressed
            valvix: column.channel && !column._isSolo ? column.channel.valvix : null
            onClicked: window.openInputProcessingView()
        }

        ColorButton {
            objectName: "gainTrackingButton"
            visible: column._isInput
            readonly property bool on: column._input !== null && column._input.gainTrackingEnabled
            width: parent.width
            height: width
            iconSource: on ? "img/channelsetup/gaintracking-on" : "img/channelsetup/gaintracking-off"
            iconScale: 0.7
            color: on ? colors.gainTracking : colors.darkButton
            text: on ? qsTr("GainTracking On") + phrase.isTranslatable : qsTr("GainTracking Off") + phrase.isTranslatable
            onClicked: column._input.gainTrackingEnabled = !column._input.gainTrackingEnabled
        }
    }

    BorderImage {
        y: titleText.height + content.spacing
        width: column.width
        height: (column._isSolo ? valvix.y - content.spacing : valvix.y + valvix.height) - y
        source: "img/common/corners"
        border { left: 8; right: 8; top: 8; bottom: 8 }
    }

    SafeOutlines {
        objectName: "inputOutlines"
        y: titleText.height + content.spacing
        width: column.width
        blockHeight: column._blockHeight
        blockSpacing: content.spacing
        outlineFirst: column._safes !== null && column._safes.filtersSafeEnabled
        outlineSecond: column._safes !== null && (column.stereoInput ? column._safes.balanceAndWidthSafeEnabled
                                                                    : column._safes.delaySafeEnabled)
        outlineThird: column._safes !== null && (column.stereoInput ? column._safes.delaySafeEnabled
                                                                   : !column._isSolo && column._safes.valvixSafeEnabled)
        outlineFourth: column._safes !== null && column.stereoInput && column._safes.valvixSafeEnabled
    }
}
