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
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: heading.bottom
        anchors.bottom: parent.bottom
        anchors.margins: metrics.marginLarge
        cellWidth: metrics.stripWidth
        cellHeight: metrics.outputBlockHeight
        clip: true
        model: body.channel ? body.channel.channelModel : null
        delegate: OutputBlock {
            width: metrics.stripWidth - metrics.stripMargin
            channelObject: model.channel
            shades: colors.selectedColors(model.channel ? model.channel.type : Orvenna.StripTypeEmpty)
            border.width: 2
            border.color: body._spill && model.channel && body._spill.containsChannel(model.channel)
                          ? colors.cgChannel : "transparent"
        }
    }
}
