import QtQuick 2.15
import orvenna 1.0

// The strip of an input, bus, master, matrix or solo channel, from the input block down to the output block.
ChannelStrip {
    id: strip

    property bool hideBlocks: false
    property bool faderTouched: false
    property bool rotaryTouched: false
    // The aux send list or member list shown in the free area.
    property Component listComponent: null

    readonly property int _type: channel ? channel.type : Orvenna.StripTypeEmpty
    readonly property bool _isInput: _type === Orvenna.StripTypeInput
    readonly property bool _isSolo: _type === Orvenna.StripTypeSolo
    readonly property var _safes: channel ? channel.safes : null
    readonly property int _selectedBlock: channelContent.selectedBlockType
    readonly property bool _ammShown: _isInput && (automixer.mixerAEnabled || automixer.mixerBEnabled)
    readonly property bool _dynamicsFirst: channel !== null && channel.eqDynOrder === Channel.DynamicsFirst

    function _selectAndOpen(opener) {
        strip.selected()
        opener()
    }

    function _overrideColor(blockType) {
        switch (blockType) {
        case StripBlockType.InputBlock: return colors.inputBlockLed
        case StripBlockType.EQBlock: return colors.eqBlockLed
        case StripBlockType.Dynamics1Block: return colors.dyn1BlockLed
        case StripBlockType.Dynamics2Block: return colors.dyn2BlockLed
        case StripBlockType.AmmBlock: return colors.ammBlockLed
        default: return "transparent"
        }
    }

    Column {
        id: blocks
        anchors {
            top: parent.top
            left: parent.left
            right: parent.right
        }
        spacing: metrics.stripBlockSpacing
        visible: !strip.hideBlocks

        InputBlock {
            objectName: "inputBlock"
            width: parent.width
            channelObject: strip.channel
            shades: strip.shades
            socketPropertiesSafeEnabled: strip._isInput && strip.channel.socketPropertiesScope !== null
                                         && strip.channel.socketPropertiesScope.enabled
            inputRouteSafeEnabled: strip._isInput && strip._safes !== null && strip._safes.inputRouteSafeEnabled
            inputTrimSafeEnabled: strip._safes !== null && strip._safes.trimSafeEnabled
            inputDelaySafeEnabled: strip._safes !== null && strip._safes.delaySafeEnabled
            showOverrideColor: strip._selectedBlock === StripBlockType.InputBlock && strip.isSelected
            overrideColor: strip._overrideColor(StripBlockType.InputBlock)
            onClicked: strip._selectAndOpen(window.openChannelSetupView)
            onPressAndHold: window.selectChannelBlock(StripBlockType.InputBlock)
        }

        // Equaliser and dynamics swap places in dynamics-first order.
        Item {
            id: processing

            readonly property real _spacing: metrics.stripBlockSpacing
            readonly property real _dynamicsHeight: (dynamics1.visible ? dynamics1.height + _spacing : 0)
                                                    + (dynamics2.visible ? dynamics2.height + _spacing : 0)
            readonly property bool _swap: strip._dynamicsFirst && !strip._isSolo

            width: parent.width
            height: (eqBlock.visible ? eqBlock.height + _spacing : 0) + _dynamicsHeight - _spacing

            EQBlock {
                id: eqBlock
                objectName: "eqBlock"
                width: parent.width
                shades: strip.shades
                shade: 3
                visible: eqObject !== null
                y: processing._swap ? processing._dynamicsHeight : 0
                eqObject: strip.channel ? strip.channel.eq : null
                eqSafe: strip._safes !== null && strip._safes.equaliserSafeEnabled
                passBandSafe: strip._safes !== null && strip._safes.filtersSafeEnabled
                eqDynOrderSwapped: processing._swap
                showOverrideColor: strip._selectedBlock === StripBlockType.EQBlock && strip.isSelected
                overrideColor: strip._overrideColor(StripBlockType.EQBlock)
                onClicked: strip._selectAndOpen(window.openEqView)
                onRightClicked: {
                    if (eqObject)
                        eqObject.enabled = !eqObject.enabled
                }
                onPressAndHold: window.selectChannelBlock(StripBlockType.EQBlock)
            }

            // The curve is not clipped: these bars hide what leaves the block.
            Rectangle {
                y: eqBlock.y - processing._spacing
                width: processing.width
                height: processing._spacing
                visible: eqBlock.visible
                color: colors.background
            }

            Rectangle {
                y: eqBlock.y + eqBlock.height
                width: processing.width
                height: processing._spacing
                visible: eqBlock.visible
                color: colors.background
            }

            Dynamics1Block {
                id: dynamics1
                objectName: "dynamics1Block"
                width: parent.width
                y: processing._swap ? 0 : (eqBlock.visible ? eqBlock.height + processing._spacing : 0)
                visible: !strip._isSolo && strip.channel !== null && strip.channel.multiDynamics !== null
                shades: strip.shades
                dynamicsObject: strip.channel ? strip.channel.multiDynamics : null
                safeEnabled: strip._safes !== null && strip._safes.multiDynamicsSafeEnabled
                processingEnabled: dynamicsObject !== null && dynamicsObject.enabled
                showOverrideColor: strip._selectedBlock === StripBlockType.Dynamics1Block && strip.isSelected
                overrideColor: strip._overrideColor(StripBlockType.Dynamics1Block)
                onClicked: strip._selectAndOpen(window.openMultiDynamicsView)
                onRightClicked: {
                    if (dynamicsObject)
                        dynamicsObject.enabled = !dynamicsObject.enabled
                }
                onPressAndHold: window.selectChannelBlock(StripBlockType.Dynamics1Block)
            }

            Dynamics2Block {
                id: dynamics2
                objectName: "dynamics2Block"
                width: parent.width
                y: dynamics1.y + (dynamics1.visible ? dynamics1.height + processing._spacing : 0)
                visible: !strip._isSolo && strip.channel !== null && strip.channel.keyedDynamics !== null
                shades: strip.shades
                dynamicsObject: strip.channel ? strip.channel.keyedDynamics : null
                inputMeterModel: {
                    const keyed = dynamicsObject
                    if (!keyed)
                        return null
                    if (keyed.sideChainEnabled && keyed.sideChain && keyed.sideChain.isRouted)
                        return keyed.sideChain.senderSocket.meter
                    return strip.channel.multiDynamics ? strip.channel.multiDynamics.inputMeter : null
                }
                safeEnabled: strip._safes !== null && strip._safes.keyedDynamicsSafeEnabled
                processingEnabled: dynamicsObject !== null && dynamicsObject.enabled
                showOverrideColor: strip._selectedBlock === StripBlockType.Dynamics2Block && strip.isSelected
                overrideColor: strip._overrideColor(StripBlockType.Dynamics2Block)
                onClicked: strip._selectAndOpen(window.openKeyedDynamicsView)
                onRightClicked: {
                    if (dynamicsObject)
                        dynamicsObject.enabled = !dynamicsObject.enabled
                }
                onPressAndHold: window.selectChannelBlock(StripBlockType.Dynamics2Block)
            }
        }
    }

    Loader {
        objectName: "stripList"
        anchors {
            top: blocks.bottom
            topMargin: metrics.stripBlockSpacing
            left: parent.left
            right: parent.right
            bottom: ammBlock.visible ? ammBlock.top : output.top
            bottomMargin: metrics.stripBlockSpacing
        }
        visible: !strip.hideBlocks
        sourceComponent: strip.listComponent
        onLoaded: item.shades = Qt.binding(function() { return strip.shades })
    }

    AutoMixerBlock {
        id: ammBlock
        objectName: "ammBlock"
        anchors {
            left: parent.left
            right: parent.right
            bottom: output.top
            bottomMargin: metrics.stripBlockSpacing
        }
        visible: strip._ammShown
        contentShown: strip._ammShown
        channel: strip.channel
        shades: strip.shades
        ammSafe: strip._safes !== null && strip._safes.channelStereoSafeEnabled
        showOverrideColor: strip._selectedBlock === StripBlockType.AmmBlock && strip.isSelected
        overrideColor: strip._overrideColor(StripBlockType.AmmBlock)
        onClicked: strip._selectAndOpen(window.openChannelAutoMixView)
        onPressAndHold: window.selectChannelBlock(StripBlockType.AmmBlock)
    }

    OutputBlock {
        id: output
        objectName: "outputBlock"
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
        }
        channelObject: strip.channel
        shades: {
            if (strip._isInput && channelContent.faderControlTarget === StripBlockType.AuxBlock)
                return colors.selectedColors(Orvenna.StripTypeAux)
            if (strip._isInput && channelContent.faderControlTarget === StripBlockType.AmmBlock)
                return colors.ammBlockColors
            return strip.shades
        }
        active: strip.faderTouched || strip.rotaryTouched
        showPanner: strip._isInput
        showPannerValue: strip._isInput && strip.rotaryTouched && strip.isSelected
                         && strip._selectedBlock === StripBlockType.OutputBlock
        hasBusAssigns: strip.channel !== null && strip.channel.sends !== null && strip.channel.sends.hasBusAssigns
        muteSafeEnabled: strip._safes !== null && strip._safes.muteSafeEnabled
        faderSafeEnabled: strip._safes !== null && strip._safes.faderSafeEnabled
        panSafeEnabled: strip._safes !== null && strip._safes.panSafeEnabled
        onClicked: {
            if (strip.isSelected)
                window.clearSelectedChannelBlock()
            else
                strip.selected()
        }
        onPressAndHold: window.clearSelectedChannelBlock()
    }
}
