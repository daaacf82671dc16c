import QtQuick 2.15
import Orvenna.Components 1.0
import orvenna 1.0
import "javascript/WheelEventInterpreter.js" as WheelEventInterpreter

// The equaliser of a channel strip: its curve, the high-pass frequency and the safe and dynamics marks.
StripBlock {
    id: root

    property var eqObject: null
    property bool eqSafe: false
    property bool eqDynOrderSwapped: false
    property bool passBandSafe: false
    readonly property var _passBand: eqObject ? eqObject.passBand : null
    property bool hpfEnabled: _passBand ? _passBand.highPassEnabled : false
    property bool lpfEnabled: _passBand ? _passBand.lowPassEnabled : false
    property bool showHpfLabel: true
    readonly property bool _eqOn: eqObject ? eqObject.enabled : false
    // The shade currentColor shows, as an index into shades.
    readonly property int _currentShade: pressed || (selected && !active) ? 0 : active ? shade - 1 : shade

    // Ctrl+wheel: below 21 Hz the direction switches the high-pass, then the frequency moves by 5 % a step.
    function _changeHighPass(delta) {
        if (!_passBand)
            return
        if (_passBand.highPassFrequency < 21)
            _passBand.highPassEnabled = delta > 0
        _passBand.highPassFrequency = _passBand.highPassFrequency + _passBand.highPassFrequency * 0.05 * delta
    }

    function _shadeAt(index) {
        return shades && shades.length > 0 ? shades[Math.max(0, Math.min(index, shades.length - 1))]
                                           : "transparent"
    }

    height: metrics.stripBlockHeightSmall

    EqGraphModel {
        id: graphModel
        eqModel: root.eqObject
        width: graph.width
        height: graph.height
    }

    EqGraph {
        id: graph
        objectName: "eqGraph"
        anchors.fill: parent
        graphModel: graphModel
        lineWidth: 3
        curveColor: root._eqOn ? colors.lightText : colors.lightGrey
        fillColor: !root._eqOn ? root.currentColor
                   : root.showOverrideColor ? Qt.lighter(root.overrideColor, 2)
                   : root._shadeAt(root._currentShade - 2)
    }

    Row {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: metrics.marginSmall
        spacing: metrics.marginSmall
        visible: root.showHpfLabel && (root.hpfEnabled || root.active || root.showOverrideColor)

        SafeCircle {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.passBandSafe
        }

        UnitLabel {
            objectName: "hpfLabel"
            valueText: highPassFormatter.valueString
            unitText: highPassFormatter.unitString
            valueTextSize: metrics.fontSizeSmall
            unitTextSize: metrics.fontSizeExtraSmall
            color: root.hpfEnabled ? colors.lightText : colors.darkText
        }
    }

    UnitFormatter {
        id: highPassFormatter
        unit: Unit.Frequency
        value: root._passBand ? root._passBand.highPassFrequency : 0
    }

    SafeCircle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: metrics.marginSmall
        visible: root.passBandSafe
    }

    SafeCircle {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: metrics.marginSmall
        visible: root.eqSafe
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: metrics.marginSmall
        spacing: metrics.marginSmall

        Image {
            objectName: "dynamicsIcon"
            visible: root.eqObject ? root.eqObject.bands.dynamicsEnabled : false
            width: metrics.fontSizeMedium
            height: width
            sourceSize.width: width
            sourceSize.height: height
            source: "img/dynamics/multiband"
        }

        Image {
            objectName: "orderSwappedIcon"
            visible: root.eqDynOrderSwapped
            width: metrics.fontSizeMedium
            height: width
            sourceSize.width: width
            sourceSize.height: height
            source: "img/common/eq_dyn_swap"
        }
    }

    onWheelTurned: wheel => {
        if (!(wheel.modifiers & Qt.ControlModifier))
            return
        root._changeHighPass(WheelEventInterpreter.yDelta(wheel))
        wheel.accepted = true
    }
}
