import QtQuick 2.15
import orvenna 1.0
import Tervane.Worksurface 1.0
import Orvenna.ResponseCurves 1.0

// One slot of a bank, the master bank or the spill set: the channel's output block, draggable in the
// edit modes, and the surface controls of its position. Drops onto the slot are left to its owner.
Item {
    id: slot

    property var overview: null
    property var channel: null
    property var sourceModel: null
    property int sourceIndex: -1
    property int dragType: OverviewDragType.BankItem
    property var dropKeys: ["bank"]
    property bool acceptsDrops: true
    property bool smallBlock: false
    property bool editMode: false
    property bool clicksEnabled: true
    property bool bindingsActive: false
    property int sectionIndex: 0
    property int stripIndex: 0
    readonly property alias dragItem: dragItem
    readonly property alias dropArea: dropArea
    readonly property bool _defined: !!channel
    readonly property int _type: channel ? channel.type : Orvenna.StripTypeEmpty
    readonly property bool _isInput: _type === Orvenna.StripTypeInput
    readonly property bool _isControlGroup: _type === Orvenna.StripTypeControlGroup
    readonly property bool _active: _defined && bindingsActive
    property bool _wasEmpty: !channel
    readonly property bool _selected: _defined && (uiModel.currentSelection === channel || gainFader.touched
                                                   || (rotary.touched && channel.output !== null
                                                       && channel.output.pan !== null))

    function _select() {
        if (overview)
            overview.selectChannel(channel)
    }

    signal channelDropped(var drop)
    signal channelEntered(var drag)

    width: metrics.stripWidth
    height: metrics.outputBlockHeight

    onChannelChanged: {
        if (channel && _wasEmpty && !uiModel.session.sessionLoading)
            popIn.restart()
        _wasEmpty = !channel
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: metrics.stripMargin
        visible: slot.editMode && !slot._defined
        color: "transparent"
        radius: metrics.radiusSmall
        border.color: colors.lightGrey
        border.width: 2
    }

    DropArea {
        id: dropArea
        anchors.fill: parent
        enabled: slot.acceptsDrops
        keys: slot.dropKeys
        onDropped: slot.channelDropped(drop)
        onEntered: slot.channelEntered(drag)
    }

    Item {
        id: dragItem
        objectName: "dragItem"

        readonly property var sourceModel: slot.sourceModel
        readonly property int sourceIndex: slot.sourceIndex
        readonly property var channelItem: slot.channel
        readonly property int dragType: slot.dragType
        readonly property Item home: slot
        readonly property bool dragging: dragArea.drag.active
        property bool dimmed: false

        width: slot.width
        height: slot.height
        visible: slot._defined
        opacity: dimmed ? 0.4 : 1.0
        Drag.keys: dragType === OverviewDragType.SpillSetItem ? [""] : ["bank"]
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2
        onDraggingChanged: {
            if (dragging)
                Drag.active = true
        }

        Loader {
            id: block
            anchors.fill: parent
            anchors.margins: slot.smallBlock ? metrics.stripMargin / 2 : metrics.stripMargin
            scale: popIn.running ? popIn.currentScale : 1.0
            enabled: slot.clicksEnabled
            sourceComponent: slot.smallBlock && !dragItem.dragging ? smallBlock : fullBlock
        }

        Component {
            id: fullBlock
            OutputBlock {
                channelObject: slot.channel
                shades: colors.selectedColors(slot._type)
                selected: slot._selected
                showPanner: slot._isInput
                showPannerValue: slot._isInput
                hasBusAssigns: slot._defined && slot.channel.sends !== null && slot.channel.sends.hasBusAssigns
                showMeter: !slot._isControlGroup
                useInputMeterModel: slot.smallBlock
                onClicked: slot._select()
            }
        }

        Component {
            id: smallBlock
            SmallOutputBlock {
                shades: colors.selectedColors(slot._type)
                selected: slot._selected
                name: slot._defined ? slot.channel.name : ""
                meterObject: slot._defined && !slot._isControlGroup && slot.channel.input ? slot.channel.input.meter : null
                muteEnabled: slot._defined && slot.channel.muteEnabled
                soloEnabled: slot._defined && slot.channel.soloEnabled
                belongsToGang: slot._defined && slot.channel.belongsToGang
                gangColor: slot._defined ? slot.channel.gangColor : "transparent"
                stereoMode: slot._defined ? slot.channel.stereoMode : Channel.Mono
                onClicked: slot._select()
            }
        }

        Image {
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.topMargin: metrics.marginLarge
            visible: slot._isControlGroup && window.showCGSpill && uiModel.cgSpillModel === slot.channel.spillSelection
            source: "img/common/spill"
            sourceSize.width: metrics.imageButtonSize / 2
            sourceSize.height: metrics.imageButtonSize / 2
        }

        MouseArea {
            id: dragArea
            anchors.fill: parent
            enabled: slot.editMode && slot._defined && slot.overview !== null
            drag.target: dragItem
            onPressed: slot.overview.liftItem(dragItem)
            onReleased: slot.overview.releaseItem(dragItem)
            onCanceled: slot.overview.releaseItem(dragItem)
        }
    }

    NumberAnimation {
        id: popIn
        property real currentScale: 1.0
        target: popIn
        property: "currentScale"
        from: 1.2
        to: 1.0
        duration: metrics.slowTime
        easing.type: Easing.OutElastic
        easing.amplitude: 3.0
        easing.period: 1.5
    }

    RotaryBinding {
        id: rotary
        type: RotaryBinding.UnderScreen
        connection: Surface.connection
        sectionIndex: slot.sectionIndex
        index: slot.stripIndex
        active: slot._active
        color: slot._isInput ? colors.channelColor(slot._type) : "black"
        onRotaryRotated: {
            if (slot._defined && slot.channel.output && slot.channel.output.pan)
                slot.channel.output.pan.balance += value
        }
        onPressedChanged: {
            if (pressed && slot._defined && slot.channel.output && slot.channel.output.pan)
                slot.channel.output.pan.toggleBalance()
        }
        onTouchedChanged: {
            if (slot._defined)
                slot.channel.onRotaryTouched(touched)
        }
    }

    ButtonBinding {
        type: ButtonBinding.Mute
        connection: Surface.connection
        sectionIndex: slot.sectionIndex
        index: slot.stripIndex
        active: slot._active
        onButtonPressed: {
            if (slot._defined)
                slot.channel.muteEnabled = !slot.channel.muteEnabled
        }
    }

    LedBinding {
        type: LedBinding.MuteButton
        connection: Surface.connection
        sectionIndex: slot.sectionIndex
        index: slot.stripIndex
        active: slot._active
        on: slot._defined && slot.channel.muteEnabled
        flash.enabled: slot._isControlGroup && slot.channel.cgPartialMuteEnabled
        flash.interval: metrics.slowTime * 2
    }

    ButtonBinding {
        type: ButtonBinding.Solo
        connection: Surface.connection
        sectionIndex: slot.sectionIndex
        index: slot.stripIndex
        active: slot._active
        onButtonPressed: {
            if (slot._defined)
                slot.channel.soloEnabled = !slot.channel.soloEnabled
        }
    }

    LedBinding {
        type: LedBinding.SoloButton
        connection: Surface.connection
        sectionIndex: slot.sectionIndex
        index: slot.stripIndex
        active: slot._active
        on: slot._defined && slot.channel.soloEnabled
    }

    FaderBinding {
        id: gainFader

        readonly property bool _muteGroup: slot._isControlGroup
                                           && slot.channel.controlMode === ControlGroupMode.MuteGroup

        type: FaderBinding.Fader
        connection: Surface.connection
        sectionIndex: slot.sectionIndex
        index: slot.stripIndex
        active: slot._active
        mode: settings.faderMode === ConsoleSettings.Free ? FaderBinding.Free : FaderBinding.Protected
        conversionMode: ResponseCurve.Default
        value: slot._defined && slot.visible ? slot.channel.faderGain : -150.0
        lock.enabled: slot._defined && (slot.channel.gangLock || _muteGroup)
        lock.value: slot._defined ? slot.channel.faderGain : -150.0
        touchTarget: slot.channel
        onFaderMoved: {
            if (slot._defined)
                slot.channel.faderGain = value
        }
    }
}
