import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// The body of the channel setup of a control group: its members and its top-bar actions.
Item {
    id: body

    property var channel: null
    property var setupView: null
    property bool spillEditModeEnabled: false
    readonly property bool _muteGroup: channel !== null && channel.controlMode === ControlGroupMode.MuteGroup
    readonly property var _spill: channel ? channel.spillSelection : null
    readonly property bool _spillShown: window.showCGSpill && _spill !== null && uiModel.cgSpillModel === _spill
    readonly property bool _anySafe: channel !== null && channel.safeEnabled
    // Bumped whenever the spill selection changes (edits and snapshot recalls), so the frames follow.
    property int _spillRevision: 0
    readonly property bool _viewShown: setupView !== null && (setupView.viewStatus === ViewStatus.Active
                                                               || setupView.viewStatus === ViewStatus.Overlapped)

    function isInSpill(member) {
        return _spillRevision >= 0 && _spill !== null && member !== null && _spill.containsChannel(member)
    }

    function toggleSpillMember(member) {
        if (!channel || !member)
            return
        if (channel.isSpillMember(member))
            channel.removeSpillSelection(member)
        else
            channel.addSpillSelection(member)
    }

    function moveMember(fromIndex, toIndex) {
        if (channel && fromIndex >= 0 && toIndex >= 0 && fromIndex !== toIndex)
            channel.moveChannel(fromIndex, toIndex)
    }

    on_ViewShownChanged: {
        if (!_viewShown)
            spillEditModeEnabled = false
    }

    Connections {
        target: body._spill
        function onLengthChanged() { ++body._spillRevision }
        function onMemberMoved() { ++body._spillRevision }
    }

    ControlGroupMemberEditor {
        id: memberEditor
        channel: body.channel
    }

    function _confirmModeChange(text, mode) {
        const target = channel
        const dialog = viewStack.openView(confirmation, "Confirm", {text: text}, false)
        if (dialog)
            dialog.okClicked.connect(function() { target.controlMode = mode })
        return dialog
    }

    readonly property list<QtObject> actions: [
        Action {
            text: qsTr("Spill Members") + phrase.isTranslatable
            iconSource: "img/common/spill"
            enabled: body._spill !== null && body._spill.length > 0 && !body._spillShown
            onTriggered: window.toggleCgSpill(body.channel)
        },
        Action {
            id: editAction
            objectName: "editAction"
            text: qsTr("Edit...") + phrase.isTranslatable
            iconSource: "img/common/edit-list"
            checkable: true
            checked: body.spillEditModeEnabled
            onTriggered: {
                if (body.spillEditModeEnabled) {
                    body.spillEditModeEnabled = false
                    expanded = false
                } else {
                    expanded = !expanded
                }
                checked = Qt.binding(function() { return body.spillEditModeEnabled })
            }
            subActions: [
                Action {
                    objectName: "editMembersAction"
                    text: qsTr("Members") + phrase.isTranslatable
                    onTriggered: {
                        editAction.expanded = false
                        memberEditor.editMembers()
                    }
                },
                Action {
                    objectName: "editSpillAction"
                    text: qsTr("Spill\nSelection") + phrase.isTranslatable
                    enabled: body.channel !== null && body.channel.channelCount > 0
                    onTriggered: {
                        editAction.expanded = false
                        body.spillEditModeEnabled = !body.spillEditModeEnabled
                    }
                }
            ]
        },
        Action {
            text: qsTr("Safes") + phrase.isTranslatable
            iconSource: body._anySafe ? "img/common/padlock-closed" : "img/common/padlock-open"
            highlightColor: colors.safe
            highlightEnabled: body._anySafe
            onTriggered: window.openChannelSafeSetupView()
        },
        Action {
            text: qsTr("VCA Mode") + phrase.isTranslatable
            enabled: body.channel !== null && !body._muteGroup
            onTriggered: body._confirmModeChange(
                qsTr("Changing this Control Group to Mute Group mode will set its fader to 0dB. Are you sure you want to change?")
                + phrase.isTranslatable, ControlGroupMode.MuteGroup)
        },
        Action {
            text: qsTr("Mute Group") + phrase.isTranslatable
            enabled: body._muteGroup
            onTriggered: body._confirmModeChange(qsTr("Are you sure you want to change this CG to VCA mode?")
                                                 + phrase.isTranslatable, ControlGroupMode.ControlGroup)
        },
        Action {
            text: qsTr("Presets") + phrase.isTranslatable
            iconSource: "img/common/presets"
            onTriggered: body.setupView.openPresetsView()
        }
    ]

    Component {
        id: confirmation
        ConfirmDialog {
            title: qsTr("Confirm Mode Change") + phrase.isTranslatable
            okText: qsTr("Change") + phrase.isTranslatable
            cancelText: qsTr("Cancel") + phrase.isTranslatable
        }
    }

    CommonText {
        id: heading
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: metrics.marginLarge
        font.pixelSize: metrics.fontSizeLarge
        textFormat: Text.PlainText
        text: (body.channel ? body.channel.channelCount : 0) + " " + qsTr("Members") + phrase.isTranslatable
    }

    GridView {
        id: members
        objectName: "memberGrid"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: heading.bottom
        anchors.bottom: parent.bottom
        anchors.margins: metrics.marginLarge
        cellWidth: metrics.stripWidth
        cellHeight: metrics.outputBlockHeight
        clip: true
        interactive: !body.spillEditModeEnabled
        model: body.channel ? body.channel.channelModel : null
        delegate: DropArea {
            id: cell

            required property int index
            required property var model
            // The dragged block stays under the pointer when its cell moves to the new place.
            property real _placedX: x
            property real _placedY: y

            width: members.cellWidth
            height: members.cellHeight
            z: memberBlock.dragged ? 1 : 0
            keys: ["cgMember"]
            onEntered: drag => body.moveMember(drag.source.memberIndex, cell.index)
            onXChanged: {
                if (memberBlock.dragged)
                    memberBlock.x -= x - _placedX
                _placedX = x
            }
            onYChanged: {
                if (memberBlock.dragged)
                    memberBlock.y -= y - _placedY
                _placedY = y
            }

            OutputBlock {
                id: memberBlock

                readonly property int memberIndex: cell.index
                readonly property bool dragged: dragArea.drag.active

                objectName: "memberBlock" + cell.index
                width: metrics.stripWidth - metrics.stripMargin
                height: cell.height
                channelObject: cell.model.channel
                shades: colors.selectedColors(cell.model.channel ? cell.model.channel.type : Orvenna.StripTypeEmpty)
                border.width: 2
                border.color: body.isInSpill(cell.model.channel) ? colors.cgChannel : "transparent"
                scale: !body.spillEditModeEnabled ? 1.0 : dragged ? 1.2 : 0.9
                Drag.active: dragged
                Drag.source: memberBlock
                Drag.keys: ["cgMember"]
                Drag.hotSpot.x: width / 2
                Drag.hotSpot.y: height / 2

                MouseArea {
                    id: dragArea
                    anchors.fill: parent
                    enabled: body.spillEditModeEnabled
                    drag.target: memberBlock
                    onClicked: body.toggleSpillMember(cell.model.channel)
                    onReleased: {
                        memberBlock.x = 0
                        memberBlock.y = 0
                    }
                }
            }
        }
    }
}
