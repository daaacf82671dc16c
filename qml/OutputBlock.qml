import QtQuick 2.15
import orvenna 1.0
import Orvenna.ResponseCurves 1.0
import "javascript/WheelEventInterpreter.js" as WheelEventInterpreter

// The bottom block of a strip: name, output meter, total gain and pan. Ctrl+wheel moves the fader,
// Ctrl+Alt+wheel the pan.
StripBlock {
    id: block

    property var channelObject: null
    property bool showPanner: false
    property bool showPannerValue: false
    property bool hasBusAssigns: false
    property bool showAssignIcons: true
    property bool muteSafeEnabled: false
    property bool faderSafeEnabled: false
    property bool panSafeEnabled: false
    property bool showMeter: true
    property bool useInputMeterModel: false
    property int nameMaxLineCount: 2

    readonly property string name: channelObject ? channelObject.name : ""
    readonly property bool isStereo: channelObject !== null && channelObject.isStereo
    readonly property bool inControlGroup: channelObject !== null && channelObject.inControlGroup
    readonly property bool muteEnabled: channelObject !== null && channelObject.muteEnabled
    readonly property bool soloEnabled: channelObject !== null && channelObject.soloEnabled
    readonly property bool _automixerActive: channelObject !== null && channelObject.channelAutomixer !== null
                                             && channelObject.channelAutomixer.active
    readonly property var _output: channelObject ? channelObject.output : null
    readonly property var _pan: _output ? _output.pan : null
    readonly property int panValue: showPanner && _pan ? Math.round(_pan.balance) : 0
    readonly property bool _isMaster: channelObject !== null && channelObject.type === Orvenna.StripTypeMaster
    readonly property var _meter: {
        if (!channelObject)
            return null
        if (useInputMeterModel)
            return channelObject.input ? channelObject.input.meter : null
        return _output ? _output.meter : null
    }

    height: metrics.outputBlockHeight

    Loader {
        anchors {
            top: parent.top
            left: parent.left
            right: parent.right
        }
        active: block.channelObject !== null && block.channelObject.belongsToGang
        sourceComponent: GangIndicator {
            color: block.channelObject ? block.channelObject.gangColor : "transparent"
        }
    }

    StereoMeter {
        id: meter
        objectName: "outputMeter"
        anchors {
            top: parent.top
            bottom: parent.bottom
            right: parent.right
            margins: metrics.stripMargin
            rightMargin: metrics.stripBlockMargin
        }
        visible: block.showMeter
        stereoMode: block.channelObject ? block.channelObject.stereoMode : Channel.Mono
        leftMeterModel: {
            const meterModel = block._meter
            if (!meterModel)
                return null
            if (!block.useInputMeterModel && block.channelObject.type === Orvenna.StripTypeSolo
                    && !block.isStereo)
                return meterModel
            if (!block.useInputMeterModel && block._automixerActive)
                return meterModel.right
            return meterModel.left
        }
        rightMeterModel: block._meter ? block._meter.right : null
        centerMeterModel: block._meter && block._isMaster ? (block._meter.center || null) : null
    }

    Text {
        objectName: "nameText"
        anchors {
            top: parent.top
            left: parent.left
            right: meter.left
            margins: metrics.stripMargin
        }
        height: 44
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: block.nameMaxLineCount
        elide: Text.ElideRight
        lineHeightMode: Text.FixedHeight
        lineHeight: height / 2
        font.pixelSize: metrics.fontSizeMedium
        color: colors.lightText
        text: block.name
    }

    Row {
        objectName: "assignIcons"
        anchors {
            left: parent.left
            leftMargin: metrics.stripMargin
            bottom: gainRow.top
        }
        spacing: metrics.marginSmall
        visible: block.showAssignIcons && !block.showPannerValue

        Image {
            width: 16
            height: 16
            opacity: block.hasBusAssigns ? 1 : 0.2
            source: "qrc:/img/group-outputblock-icon.png"
        }

        Image {
            width: 16
            height: 16
            opacity: block.inControlGroup ? 1 : 0.2
            source: "qrc:/img/cg-outputblock-icon.png"
        }
    }

    // The total gain, after a safe mark (made only while fader or mute is safe).
    Text {
        id: gainRow
        objectName: "gainText"

        readonly property bool _safe: block.faderSafeEnabled || block.muteSafeEnabled

        anchors {
            left: parent.left
            leftMargin: metrics.stripMargin
            bottom: panner.visible ? panner.top : parent.bottom
            bottomMargin: metrics.stripMargin
        }
        leftPadding: _safe ? metrics.marginMedium + metrics.marginSmall : 0
        width: 65 + leftPadding
        visible: !block.showPannerValue
        textFormat: Text.PlainText
        // "-150.0 dB" is wider than the gain's room at the medium size; it never reaches the meter.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: metrics.fontSizeSmall
        font.pixelSize: metrics.fontSizeMedium
        color: colors.lightText
        text: block.channelObject ? block.channelObject.totalGain.toFixed(1) + " dB" : ""

        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: gainRow._safe
            sourceComponent: SafeCircle { objectName: "safeMark" }
        }
    }

    // Made only for a strip that shows its pan.
    Loader {
        id: panner
        anchors {
            left: parent.left
            bottom: parent.bottom
            leftMargin: metrics.stripMargin
            bottomMargin: metrics.stripMargin * 2
        }
        width: 80
        visible: block.showPanner
        active: block.showPanner
        sourceComponent: Panner {
            panValue: block.panValue
            safeEnabled: block.panSafeEnabled
            showValue: block.showPannerValue
        }
    }

    MuteSoloIndicator {
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
        }
        muteEnabled: block.muteEnabled
        soloEnabled: block.soloEnabled
    }

    onWheelTurned: wheel => {
        if (!(wheel.modifiers & Qt.ControlModifier) || !block.channelObject)
            return
        wheel.accepted = true
        const delta = WheelEventInterpreter.yDelta(wheel)
        if (wheel.modifiers & Qt.AltModifier) {
            if (block._pan)
                block._pan.balance += delta
        } else {
            block.channelObject.faderGain = FaderResponseCurve.calculateOffset(block.channelObject.faderGain, delta)
        }
    }
}
