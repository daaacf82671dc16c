import QtQuick 2.15
import orvenna 1.0
import Orvenna.ResponseCurves 1.0
import Tervane.Components 2.0
import "javascript/WheelEventInterpreter.js" as WheelEventInterpreter

// Every aux send of one input channel; a selected send gets its position and rotaries.
ChannelSubView {
    id: view

    property var selectedSend: null
    property int selectedRow: -1
    property var pressedSend: null
    property bool assignOnSelect: true
    property bool _madeSelection: false

    readonly property var auxSends: channel && channel.sends ? channel.sends.auxSends : null
    readonly property bool rotariesLive: viewStatus === ViewStatus.Active && selectedSend !== null

    title: qsTr("Aux Sends") + phrase.isTranslatable
    subtitle: channel ? channel.name : ""
    titleColor: channel ? colors.channelColor(channel.type) : "transparent"
    viewMode: ViewMode.FullScreen
    excludedChannelTypes: [Orvenna.StripTypeAux, Orvenna.StripTypeGroup, Orvenna.StripTypeMaster,
        Orvenna.StripTypeMatrix, Orvenna.StripTypeSolo, Orvenna.StripTypeControlGroup, Orvenna.StripTypeSoft]

    topBarActions: [
        Action {
            objectName: "soloOnSelectAction"
            text: qsTr("Solo on select") + phrase.isTranslatable
            iconSource: "img/common/headphones"
            highlightEnabled: preferences.soloOnChannelBusSetupSelect
            highlightColor: colors.green
            onTriggered: preferences.soloOnChannelBusSetupSelect = !preferences.soloOnChannelBusSetupSelect
        },
        Action {
            objectName: "assignOnSelectAction"
            text: qsTr("Assign on sel.") + phrase.isTranslatable
            iconSource: "img/common/checkbox"
            highlightEnabled: view.assignOnSelect
            highlightColor: colors.green
            onTriggered: {
                view.assignOnSelect = !view.assignOnSelect
                if (!view.assignOnSelect)
                    view.deselectSend()
            }
        }
    ]

    function selectSend(send, row) {
        _madeSelection = true
        if (preferences.soloOnChannelBusSetupSelect && preferences.soloAssignsAuxesToFaders) {
            channelContent.selectedAuxIndex = row
        } else if (assignOnSelect) {
            channelContent.selectedAuxIndex = row
            window.selectChannelBlock(StripBlockType.AuxBlock)
        }
        if (preferences.soloOnChannelBusSetupSelect) {
            if (pressedSend)
                pressedSend.soloBusMaster(false)
            send.soloBusMaster(true)
        }
        pressedSend = send
        selectedSend = send
        selectedRow = row
    }

    function deselectSend() {
        if (preferences.soloOnChannelBusSetupSelect && pressedSend)
            pressedSend.soloBusMaster(false)
        selectedSend = null
        selectedRow = -1
        pressedSend = null
        if (_madeSelection) {
            _madeSelection = false
            window.clearSelectedChannelBlock()
        }
    }

    function pressCell(send, row) {
        if (send === selectedSend)
            deselectSend()
        else
            selectSend(send, row)
    }

    function wheelCell(send, wheel) {
        const step = WheelEventInterpreter.yDelta(wheel)
        if (wheel.modifiers & Qt.AltModifier) {
            if (send.pan)
                send.pan.balance += step
        } else {
            send.level = FaderResponseCurve.calculateOffset(send.level, step)
        }
    }

    function _sendAt(row) {
        // Read through the channel: this runs before the auxSends binding follows a new channel.
        return channel && channel.sends && row >= 0 ? channel.sends.auxSends.sendAt(row) : null
    }

    Connections {
        target: channelContent
        function onSelectedAuxIndexChanged() {
            view.selectedRow = channelContent.selectedAuxIndex
            view.selectedSend = view._sendAt(view.selectedRow)
        }
    }

    // Another input channel keeps the selected row.
    onChannelChanged: {
        if (selectedRow >= 0)
            selectedSend = _sendAt(selectedRow)
    }

    Column {
        objectName: "positionColumn"
        anchors {
            left: parent.left
            top: parent.top
            margins: metrics.marginExtraLarge
        }
        width: metrics.stripWidth
        spacing: metrics.marginMedium
        visible: view.selectedSend !== null

        Repeater {
            model: [
                {text: qsTr("Pre-Mute") + phrase.isTranslatable, position: Orvenna.Bus_PreMute},
                {text: qsTr("Pre-Fader") + phrase.isTranslatable, position: Orvenna.Bus_PreFade},
                {text: qsTr("Post-Fader") + phrase.isTranslatable, position: Orvenna.Bus_PostFade}
            ]

            PressButton {
                readonly property bool current: view.selectedSend !== null
                                                && view.selectedSend.type === modelData.position

                objectName: "positionButton"
                width: parent.width
                height: metrics.controlSizeLarge
                radius: metrics.radiusSmall
                color: current ? colors.auxBlock : colors.darkButton
                onClicked: {
                    if (view.selectedSend)
                        view.selectedSend.type = modelData.position
                }

                // The check mark beside the text keeps its place, so the text stays put when it shows.
                Row {
                    anchors.centerIn: parent
                    spacing: metrics.marginSmall

                    CommonText {
                        objectName: "positionText"
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: metrics.fontSizeMedium
                        text: modelData.text
                    }

                    Image {
                        objectName: "positionCheckmark"
                        anchors.verticalCenter: parent.verticalCenter
                        width: metrics.controlSizeSmall
                        height: width
                        sourceSize.width: width
                        sourceSize.height: height
                        opacity: current ? 1 : 0
                        source: "img/common/checkmark"
                    }
                }
            }
        }
    }

    GridView {
        id: grid
        objectName: "auxGrid"

        readonly property int columns: Math.max(1, Math.floor(width / cellWidth))

        anchors {
            left: parent.left
            right: parent.right
            verticalCenter: parent.verticalCenter
            leftMargin: metrics.stripWidth + metrics.marginExtraLarge * 2
            rightMargin: metrics.stripWidth + metrics.marginExtraLarge * 2
        }
        height: Math.min(Math.ceil(count / columns) * cellHeight, view.height - 2 * metrics.marginExtraLarge)
        cellWidth: metrics.stripWidth
        cellHeight: metrics.stripBlockHeightLarge
        interactive: contentHeight > height
        clip: true
        model: view.auxSends

        delegate: Item {
            readonly property var send: model.modeldata !== undefined ? model.modeldata : null

            width: grid.cellWidth
            height: grid.cellHeight

            AuxPanelItem {
                objectName: "auxPanelItem"
                anchors.fill: parent
                anchors.margins: metrics.stripBlockSpacing
                channelSend: parent.send
                shades: colors.selectedColors(Orvenna.StripTypeAux)
                selected: parent.send !== null && parent.send === view.selectedSend
                onClicked: {
                    if (parent.send)
                        view.pressCell(parent.send, index)
                }
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                onWheel: {
                    if (parent.send)
                        view.wheelCell(parent.send, wheel)
                }
            }
        }
    }

    RotaryControlColumn {
        objectName: "rotaries"
        anchors {
            right: parent.right
            top: parent.top
            topMargin: metrics.marginTopRotary
            bottom: parent.bottom
        }

        rotaryIndicator1: Component {
            RotaryIndicator {
                objectName: "gainRotary"
                active: view.rotariesLive
                color: colors.auxChannel
                primaryUnit: Unit.Decibel
                primaryValue: view.selectedSend ? view.selectedSend.level : -150
                primaryPrefix: (view.selectedSend && view.selectedSend.enabled ? qsTr("Enabled") : qsTr("Disabled"))
                               + phrase.isTranslatable + " "
                primaryText: qsTr("Gain") + phrase.isTranslatable
                secondaryEnabled: true
                secondaryText: view.selectedSend && view.selectedSend.enabled
                               ? qsTr("Click to disable") + phrase.isTranslatable
                               : qsTr("Click to enable") + phrase.isTranslatable
                onPrimaryControlChanged: valueChange => {
                    const send = view.selectedSend
                    if (send)
                        send.level = FaderResponseCurve.calculateOffset(send.level, valueChange * 2)
                }
                onRotaryPressed: {
                    if (view.selectedSend)
                        view.selectedSend.enabled = !view.selectedSend.enabled
                }
            }
        }

        rotaryIndicator2: Component {
            RotaryIndicator {
                readonly property real balance: view.selectedSend && view.selectedSend.pan
                                                ? view.selectedSend.pan.balance : 0

                objectName: "panRotary"
                active: view.rotariesLive && view.selectedSend.isStereo && view.selectedSend.pan !== null
                color: colors.auxChannel
                primaryText: qsTr("Pan") + phrase.isTranslatable
                secondaryEnabled: true
                secondaryText: qsTr("Click to reset") + phrase.isTranslatable
                primaryPrefix: {
                    const rounded = Math.round(Math.abs(balance))
                    if (rounded === 0)
                        return qsTr("Centered") + phrase.isTranslatable
                    return rounded + (balance < 0 ? "% L" : "% R")
                }
                onPrimaryControlChanged: valueChange => {
                    if (view.selectedSend && view.selectedSend.pan)
                        view.selectedSend.pan.balance += valueChange
                }
                onRotaryPressed: {
                    if (view.selectedSend && view.selectedSend.pan)
                        view.selectedSend.pan.toggleBalance()
                }
            }
        }
    }
}
