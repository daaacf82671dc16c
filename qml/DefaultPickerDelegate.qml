import QtQuick 2.15
import orvenna 1.0
import Orvenna.Components 1.0
import Tervane.Worksurface 1.0

// A picker strip: the channel's output block with the picked frame, and the surface controls of
// its position acting on the channel.
Item {
    id: delegate

    property var channel: null
    property bool picked: false
    property bool excluded: false
    property bool preSelected: false
    property bool selected: false
    property color selectionHighlightColor: "white"
    property real value: 0
    property int unit: Unit.Decibel
    property color labelColor: colors.lightText
    property bool showLabel: false
    property bool active: false
    property int sectionIndex: 0
    property int stripIndex: 0
    property bool bindingsActive: false
    property int nameMaxLineCount: 2
    property bool showCgAndBusAssignIconsOnDefaultDelegate: true

    readonly property int _type: channel ? channel.type : Orvenna.StripTypeEmpty
    readonly property bool _isInput: _type === Orvenna.StripTypeInput
    readonly property bool _isControlGroup: _type === Orvenna.StripTypeControlGroup
    readonly property var _pan: _isInput ? channel.output.pan : null

    signal clicked

    enabled: !excluded

    OutputBlock {
        id: outputBlock

        objectName: "outputBlock"
        anchors.fill: parent
        visible: delegate.channel !== null
        channelObject: delegate.channel
        shades: colors.selectedColors(delegate._type)
        selected: delegate.selected
        active: rotary.touched || gainFader.touched
        showPanner: delegate._isInput
        showPannerValue: delegate._isInput && rotary.touched && channelContent.selectedAuxIndex < 0
        showAssignIcons: delegate.showCgAndBusAssignIconsOnDefaultDelegate
        hasBusAssigns: delegate.channel !== null && delegate.channel.sends !== null && delegate.channel.sends.hasBusAssigns
        nameMaxLineCount: delegate.nameMaxLineCount
        onClicked: delegate.clicked()
    }

    UnitLabel {
        objectName: "valueLabel"
        anchors.centerIn: parent
        visible: delegate.showLabel && delegate.channel !== null && !delegate.excluded
        color: delegate.labelColor
        valueTextSize: metrics.fontSizeLarge
        unitTextSize: metrics.fontSizeSmall
        valueText: labelFormatter.valueString
        unitText: labelFormatter.unitString
    }

    UnitFormatter {
        id: labelFormatter

        unit: delegate.unit
        value: delegate.value
    }

    Rectangle {
        objectName: "dimming"
        anchors.fill: parent
        color: "black"
        radius: metrics.radiusSmall
        visible: delegate.channel !== null && opacity > 0
        opacity: delegate.excluded ? 0.6 : (delegate.preSelected ? 0.3 : 0)
    }

    Rectangle {
        objectName: "pickedFrame"
        anchors.fill: parent
        visible: delegate.picked && delegate.channel !== null
        color: "transparent"
        radius: metrics.radiusSmall
        border.width: 2
        border.color: delegate.selectionHighlightColor

        GangIndicator {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            visible: delegate.channel !== null && delegate.channel.belongsToGang
            color: delegate.channel ? delegate.channel.gangColor : "transparent"
        }
    }

    RotaryBinding {
        id: rotary

        objectName: "pickerRotary"
        type: RotaryBinding.UnderScreen
        connection: Surface.connection
        sectionIndex: delegate.sectionIndex
        index: delegate.stripIndex
        active: delegate.bindingsActive
        color: delegate._isInput ? colors.channelColor(delegate._type) : "transparent"
        onRotaryRotated: {
            if (delegate._pan)
                delegate._pan.balance += value
        }
        onPressedChanged: {
            if (pressed && delegate._pan)
                delegate._pan.toggleBalance()
        }
        onTouchedChanged: {
            if (delegate.channel)
                delegate.channel.onRotaryTouched(touched)
        }
    }

    ButtonBinding {
        type: ButtonBinding.Mute
        connection: Surface.connection
        sectionIndex: delegate.sectionIndex
        index: delegate.stripIndex
        active: delegate.bindingsActive
        onButtonPressed: {
            if (delegate.channel)
                delegate.channel.muteEnabled = !delegate.channel.muteEnabled
        }
    }

    ButtonBinding {
        type: ButtonBinding.Solo
        connection: Surface.connection
        sectionIndex: delegate.sectionIndex
        index: delegate.stripIndex
        active: delegate.bindingsActive
        onButtonPressed: {
            if (delegate.channel)
                delegate.channel.soloEnabled = !delegate.channel.soloEnabled
        }
    }

    LedBinding {
        type: LedBinding.MuteButton
        connection: Surface.connection
        sectionIndex: delegate.sectionIndex
        index: delegate.stripIndex
        active: delegate.bindingsActive
        on: delegate.channel !== null && delegate.channel.muteEnabled
        flash.enabled: delegate._isControlGroup && delegate.channel.cgPartialMuteEnabled
        flash.interval: metrics.slowTime * 2
    }

    LedBinding {
        type: LedBinding.SoloButton
        connection: Surface.connection
        sectionIndex: delegate.sectionIndex
        index: delegate.stripIndex
        active: delegate.bindingsActive
        on: delegate.channel !== null && delegate.channel.soloEnabled
    }

    FaderBinding {
        id: gainFader

        objectName: "pickerFader"
        readonly property bool _muteGroup: delegate._isControlGroup
                                           && delegate.channel.controlMode === ControlGroupMode.MuteGroup

        type: FaderBinding.Fader
        connection: Surface.connection
        sectionIndex: delegate.sectionIndex
        index: delegate.stripIndex
        active: delegate.bindingsActive
        mode: settings.faderMode === ConsoleSettings.Free ? FaderBinding.Free : FaderBinding.Protected
        conversionMode: ResponseCurve.Default
        value: delegate.channel ? delegate.channel.faderGain : -150
        lock.enabled: delegate.channel !== null && (delegate.channel.gangLock || _muteGroup)
        lock.value: delegate.channel ? delegate.channel.faderGain : -150
        touchTarget: delegate.channel
        onFaderMoved: {
            if (delegate.channel)
                delegate.channel.faderGain = value
        }
    }
}
