import QtQuick 2.15
import QtQml 2.15
import orvenna 1.0
import Orvenna.ResponseCurves 1.0
import "javascript/WheelEventInterpreter.js" as WheelEventInterpreter
import "javascript/SendLevelStep.js" as SendLevelStep

// The aux sends of an input strip. Every strip's list shares one scroll position.
Item {
    id: auxList

    property var model: null
    property bool isSelected: false
    property bool safeEnabled: false
    property var shades: colors.selectedColors(Orvenna.StripTypeInput)

    readonly property var auxShades: [colors.auxBlock, colors.channelShades(Orvenna.StripTypeInput, 3),
        colors.channelDarkBg, colors.channelDarkBg, colors.background]
    readonly property bool auxIsTarget: channelContent.faderControlTarget === StripBlockType.AuxBlock
                                        || channelContent.rotaryControlTarget === StripBlockType.AuxBlock
    readonly property real blockHeight: metrics.stripBlockHeightSmall + metrics.stripBlockSpacing

    signal pressed()

    function _select(row, pressAndHold) {
        pressed()
        channelContent.selectedAuxIndex = row
        if (pressAndHold) {
            channelContent.pressAndHoldAssignedAuxesToRotaries = true
            window.selectChannelBlock(StripBlockType.AuxBlock)
        } else if (preferences.auxesToFadersEnabled) {
            channelContent.pressAndHoldAssignedAuxesToRotaries = false
            window.selectChannelBlock(StripBlockType.AuxBlock)
        }
    }

    function wheelSend(send, wheel) {
        const step = WheelEventInterpreter.yDelta(wheel)
        if (wheel.modifiers & Qt.AltModifier)
            send.pan.balance += step
        else
            send.level = FaderResponseCurve.calculateOffset(send.level, step * SendLevelStep.factor(send.level))
    }

    // Scrolls every list just far enough to show the selected row.
    function _showSelectedRow() {
        const row = channelContent.selectedAuxIndex
        if (row < 0 || !model || row >= list.count)
            return
        const top = row * blockHeight
        let target = channelContent.auxListY
        if (top < target)
            target = top
        else if (top + blockHeight > target + list.height)
            target = top + blockHeight - list.height
        if (target !== channelContent.auxListY)
            channelContent.auxListY = target
    }

    ListView {
        id: list
        objectName: "auxListView"

        anchors.left: parent.left
        anchors.right: parent.right
        // Whole rows only, so that the last row shown is never cut.
        height: Math.max(metrics.stripBlockHeightSmall,
                         Math.floor((parent.height + spacing) / auxList.blockHeight) * auxList.blockHeight - spacing)
        clip: true
        spacing: metrics.stripBlockSpacing
        pressDelay: 80
        cacheBuffer: settings.numberOfBusChannels * auxList.blockHeight
        boundsBehavior: Flickable.StopAtBounds
        model: auxList.model

        Component.onCompleted: contentY = channelContent.auxListY
        onContentYChanged: {
            if (moving && channelContent.auxListY !== contentY)
                channelContent.auxListY = contentY
        }

        delegate: BusSendBlock {
            id: block

            readonly property var send: model.modeldata !== undefined ? model.modeldata : null
            readonly property bool selectedRow: index === channelContent.selectedAuxIndex

            objectName: "busSendBlock"
            width: ListView.view.width
            // Rows out of the list's view stay built but leave the scene graph.
            visible: y + height > list.contentY && y < list.contentY + list.height
            enabled: !list.moving
            active: auxList.isSelected || (selectedRow && auxList.auxIsTarget)
            shades: selectedRow && (channelContent.selectedAux === send || auxList.auxIsTarget)
                    ? auxList.shades : auxList.auxShades
            level: send ? send.level : -150
            sendEnabled: send ? send.enabled : false
            type: send ? send.type : Orvenna.Bus_PostFade
            isStereo: send ? send.isStereo : false
            panValue: send && send.pan ? send.pan.balance : 0
            sendsSafe: auxList.safeEnabled

            onClicked: auxList._select(index, false)
            onPressAndHold: auxList._select(index, true)

            // A hidden row (out of view, or its layer not shown) lays out a new name once it is shown.
            Binding on name {
                when: block.visible
                value: block.send ? block.send.name : ""
                restoreMode: Binding.RestoreNone
            }
        }
    }

    Binding {
        target: list
        property: "contentY"
        value: channelContent.auxListY
        when: !list.moving
        restoreMode: Binding.RestoreNone
    }

    // Over the list, not inside it: the list's press delay would swallow other buttons than the left.
    // They toggle the send under the pointer; Ctrl+wheel edits it, a plain wheel scrolls the list.
    MouseArea {
        objectName: "sendToggleArea"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton | Qt.MiddleButton
        onClicked: {
            const item = list.itemAt(mouse.x + list.contentX, mouse.y + list.contentY)
            if (item && item.send && !list.moving)
                item.send.enabled = !item.send.enabled
        }
        onWheel: {
            const item = list.itemAt(wheel.x + list.contentX, wheel.y + list.contentY)
            if (!(wheel.modifiers & Qt.ControlModifier) || list.moving || !item || !item.send) {
                wheel.accepted = false
                return
            }
            auxList.wheelSend(item.send, wheel)
        }
    }

    Connections {
        target: channelContent
        function onSelectedAuxIndexChanged() { auxList._showSelectedRow() }
    }
}
