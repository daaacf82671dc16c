import QtQuick 2.15
import orvenna 1.0
import Orvenna.Ranges 1.0
import "javascript/ValueFormatter.js" as ValueFormatter

// The top block of a strip: the sources, input meter, gain, trim, delay and the input state icons.
StripBlock {
    id: block

    property var channelObject: null
    property bool socketPropertiesSafeEnabled: false
    property bool inputRouteSafeEnabled: false
    property bool inputTrimSafeEnabled: false
    property bool inputDelaySafeEnabled: false
    property alias leftInputTitle: title.title1
    property alias rightInputTitle: title.title2
    property alias titleColor: title.titleColor

    readonly property var _sockets: channelObject ? channelObject.inputSockets : null
    readonly property var _input: channelObject ? channelObject.input : null
    readonly property int _type: channelObject ? channelObject.type : Orvenna.StripTypeEmpty
    readonly property bool _isInputChannel: _type === Orvenna.StripTypeInput
    readonly property bool _isSolo: _type === Orvenna.StripTypeSolo
    readonly property bool gainShown: _sockets !== null && _sockets.hasGainProperty
    readonly property real gain: gainShown ? _sockets.gain : GainRange.MinValue
    readonly property real trim: _input ? _input.trim : 0
    readonly property bool trimNonZero: Math.abs(trim) >= 0.1
    readonly property bool _gainTracking: _input !== null && _input.gainTrackingEnabled
    readonly property bool trimShown: {
        if (gainShown)
            return trimNonZero || _gainTracking
        return channelObject !== null && !_isSolo
            && (!_isInputChannel || (_sockets !== null && _sockets.isRouted) || trimNonZero)
    }
    readonly property bool delayShown: _input !== null && _input.delay > 0 && _input.delayEnabled
    readonly property int litIconCount: icons.litCount
    readonly property var _leftSender: _sockets && _sockets.leftSocket && _sockets.leftSocket.isRouted ? _sockets.leftSocket.senderSocket : null
    readonly property var _rightSender: _sockets && _sockets.rightSocket && _sockets.rightSocket.isRouted
                                        ? _sockets.rightSocket.senderSocket : null
    readonly property var _meter: _input ? _input.meter : null

    height: metrics.stripBlockHeightLarge

    // A value line, after a safe mark while its safe is on; the mark is made only then. The text sits
    // where a vertically centred anchor puts it, on whole pixels.
    component ValueRow: Text {
        property bool safeEnabled: false

        function _centre(length) {
            return Math.round(length) % 2 ? (length + 1) / 2 : length / 2
        }

        leftPadding: safeEnabled ? metrics.marginMedium + metrics.marginSmall : 0
        topPadding: _centre(height) - _centre(contentHeight)
        textFormat: Text.PlainText

        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: parent.safeEnabled
            sourceComponent: SafeCircle { objectName: "safeMark" }
        }
    }

    ChannelStripTitle {
        id: title
        anchors {
            top: parent.top
            left: parent.left
            right: parent.right
            leftMargin: metrics.stripMargin
            rightMargin: metrics.stripMargin
        }
        height: parent.height / 4
        isStereo: block._isInputChannel && block.channelObject.isStereo
        safeEnabled: block.inputRouteSafeEnabled
        title1: {
            if (block._isInputChannel)
                return block._leftSender ? block._leftSender.fullName : ""
            return block.channelObject ? block.channelObject.name : ""
        }
        title2: block._rightSender ? block._rightSender.fullName : ""
    }

    StereoMeter {
        id: meter
        anchors {
            top: title.bottom
            bottom: parent.bottom
            left: parent.left
            leftMargin: block.channelObject && block.channelObject.stereoMode === Channel.LRM
                        ? metrics.marginSmall : metrics.stripMargin
            bottomMargin: metrics.stripMargin
        }
        stereoMode: block.channelObject ? block.channelObject.stereoMode : Channel.Mono
        leftMeterModel: {
            if (!block._meter)
                return null
            if (block._isSolo && !block.channelObject.isStereo)
                return block._meter
            return block._meter.left
        }
        rightMeterModel: block._meter ? block._meter.right : null
        centerMeterModel: block._meter && block._type === Orvenna.StripTypeMaster ? (block._meter.center || null) : null
    }

    Column {
        anchors {
            top: title.bottom
            left: meter.right
            right: parent.right
            leftMargin: metrics.stripMargin
            rightMargin: metrics.stripMargin
        }

        ValueRow {
            objectName: "gainRow"
            height: 24
            visible: block.gainShown
            safeEnabled: block.socketPropertiesSafeEnabled
            font.pixelSize: metrics.fontSizeMedium
            color: block._leftSender && block._leftSender.socketControlMode !== Port.Full
                   ? colors.socketControlMode : colors.lightText
            text: block.gain.toFixed(1) + " dB"
        }

        ValueRow {
            objectName: "trimRow"
            height: 17
            visible: block.trimShown || block.inputTrimSafeEnabled
            safeEnabled: block.inputTrimSafeEnabled
            font.pixelSize: metrics.fontSizeSmall
            color: block.trimNonZero ? colors.lightText : colors.darkText
            text: block.trim.toFixed(1) + " dB"
                  + (block.inputTrimSafeEnabled && block.channelObject && block.channelObject.isStereo
                     ? "" : " " + qsTr("Trim") + phrase.isTranslatable)
        }

        ValueRow {
            objectName: "delayRow"
            height: 17
            visible: block.delayShown && block.litIconCount < 6
            safeEnabled: block.inputDelaySafeEnabled
            textFormat: Text.StyledText
            font.pixelSize: metrics.fontSizeSmall
            color: colors.lightText
            text: block._input ? ValueFormatter.formatMilliseconds(block._input.delay) : ""
        }
    }

    // Filled from the bottom right: the grid and each icon are turned by 180 degrees.
    Grid {
        id: icons

        readonly property int iconSize: metrics.stripMargin * 2
        readonly property var _channel: block.channelObject
        readonly property var _states: [
            _channel !== null && _channel.valvix !== null && _channel.valvix.enabled,
            block._sockets !== null && block._sockets.padEnabled,
            block._gainTracking,
            block._input !== null && block._input.polarity !== Input.NotReversed,
            block._sockets !== null && block._sockets.phantomEnabled,
            _channel !== null && _channel.recordingInsert !== null && _channel.recordingInsert.enabled,
            _channel !== null && _channel.postInsert !== null && _channel.postInsert.enabled,
            _channel !== null && _channel.preInsert !== null && _channel.preInsert.enabled
        ]
        readonly property int litCount: _states.filter(function(lit) { return lit }).length

        objectName: "inputIcons"
        anchors {
            right: parent.right
            bottom: parent.bottom
            margins: metrics.stripMargin
        }
        columns: 4
        rows: 2
        rotation: 180

        // Only the lit icons are made.
        Repeater {
            model: ["valvix", "inputpad", "gaintracking", "polarity", "phantompower", "recording-insert",
                    "insert-b", "insert-a"].filter(function(name, slot) { return icons._states[slot] })
            Image {
                width: icons.iconSize
                height: icons.iconSize
                rotation: 180
                sourceSize.width: icons.iconSize
                sourceSize.height: icons.iconSize
                source: "img/inputblock/" + modelData
            }
        }
    }
}
