import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// One channel as a whole: its name and pin row above the body for its kind.
ChannelSubView {
    id: setup

    readonly property bool pinned: channel !== null && uiModel.pinnedChannels.length >= 0
                                   && uiModel.pinnedChannels.containsChannel(channel)
    readonly property int _type: channel ? channel.type : Orvenna.StripTypeEmpty
    readonly property var body: bodyLoader.item

    function showRenameDialog() {
        return viewStack.openView("qrc:/ChannelNameInputDialog.qml", "Rename Channel", {
            title: qsTr("Rename Channel") + phrase.isTranslatable,
            text: qsTr("Set new channel name") + phrase.isTranslatable,
            inputText: channel ? channel.name : "",
            channel: Qt.binding(function() { return uiModel.currentSelection }),
            maximumLength: 18
        })
    }

    function togglePin() {
        if (!channel)
            return
        const pinnedChannels = uiModel.pinnedChannels
        if (pinnedChannels.containsChannel(channel)) {
            pinnedChannels.removeChannel(channel)
            if (pinnedChannels.length === 0 && window.showSpillset)
                window.toggleSpillset()
        } else if (pinnedChannels.length < settings.channelsPerBank) {
            pinnedChannels.appendRow(channel)
        }
    }

    function openPresetsView() {
        // Bound, so that the view follows the selected channel, and its scopes that channel's kind.
        window.openPresetsView(Qt.binding(function() { return uiModel.currentSelection }), true, true, true,
                               [Orvenna.StripTypeSolo],
                               Qt.binding(function() { return presetScopes(uiModel.currentSelection) }),
                               Preset.ChannelScope)
    }

    // The copy scopes a preset of the channel (this setup's by default) offers, in order.
    function presetScopes(target) {
        const scoped = target === undefined ? channel : target
        const _type = scoped ? scoped.type : Orvenna.StripTypeEmpty
        const aux = [ChannelCopyScope.ChannelName, ChannelCopyScope.ChannelStereoAndAmm, ChannelCopyScope.ChannelBusMode,
                     ChannelCopyScope.ChannelMute, ChannelCopyScope.ChannelGain, ChannelCopyScope.InputTrimAndPolarity,
                     ChannelCopyScope.InputDelay, ChannelCopyScope.Filters, ChannelCopyScope.Valvix,
                     ChannelCopyScope.Equaliser, ChannelCopyScope.Dynamics1, ChannelCopyScope.Dynamics2]
        switch (_type) {
        case Orvenna.StripTypeInput:
            return [ChannelCopyScope.ChannelName, ChannelCopyScope.ChannelStereoAndAmm, ChannelCopyScope.ChannelMute,
                    ChannelCopyScope.ChannelGain, ChannelCopyScope.InputTrimAndPolarity,
                    ChannelCopyScope.InputWidthAndBalance, ChannelCopyScope.LcrBlend, ChannelCopyScope.InputDelay,
                    ChannelCopyScope.InputSocketProperties, ChannelCopyScope.InputRoute, ChannelCopyScope.Filters,
                    ChannelCopyScope.Valvix, ChannelCopyScope.Equaliser, ChannelCopyScope.Dynamics1,
                    ChannelCopyScope.Dynamics2, ChannelCopyScope.AuxSends, ChannelCopyScope.GroupAssigns,
                    ChannelCopyScope.Pan]
        case Orvenna.StripTypeAux:
            return aux
        case Orvenna.StripTypeMaster:
            return aux.filter(function(scope) { return scope !== ChannelCopyScope.ChannelBusMode })
        case Orvenna.StripTypeGroup:
            return aux.concat([ChannelCopyScope.GroupAssigns])
        case Orvenna.StripTypeMatrix:
            return [ChannelCopyScope.ChannelName, ChannelCopyScope.ChannelMute, ChannelCopyScope.ChannelGain,
                    ChannelCopyScope.InputTrimAndPolarity, ChannelCopyScope.InputDelay, ChannelCopyScope.Filters,
                    ChannelCopyScope.Valvix, ChannelCopyScope.Equaliser, ChannelCopyScope.Dynamics1,
                    ChannelCopyScope.Dynamics2]
        case Orvenna.StripTypeSolo:
            return [ChannelCopyScope.ChannelName, ChannelCopyScope.ChannelMute, ChannelCopyScope.ChannelGain,
                    ChannelCopyScope.InputDelay, ChannelCopyScope.Filters, ChannelCopyScope.Equaliser]
        case Orvenna.StripTypeControlGroup:
            return scoped.controlMode === ControlGroupMode.MuteGroup
                    ? [ChannelCopyScope.ChannelName, ChannelCopyScope.ChannelMute, ChannelCopyScope.ControlGroupMembers]
                    : [ChannelCopyScope.ChannelName, ChannelCopyScope.ChannelMute, ChannelCopyScope.ChannelGain,
                       ChannelCopyScope.ControlGroupMembers]
        }
        return []
    }

    // Chosen here, not bound, so that a body never sees a channel of the other kind.
    function _loadBody() {
        if (!channel) {
            bodyLoader.source = ""
            return
        }
        const file = _type === Orvenna.StripTypeControlGroup ? "qrc:/ControlGroupSetup.qml" : "qrc:/AudioChannelSetup.qml"
        if (bodyLoader.source.toString() !== file)
            bodyLoader.source = ""
        bodyLoader.setSource(file, {channel: channel, setupView: setup})
    }

    viewMode: ViewMode.FullScreen
    title: qsTr("Channel Setup") + phrase.isTranslatable
    subtitle: channel ? channel.name : ""
    titleColor: colors.channelColor(_type)
    topBarActions: body && body.actions ? body.actions : []

    onChannelChanged: _loadBody()
    onViewStatusChanged: {
        if (viewStatus === ViewStatus.Active)
            _loadBody()
    }

    Row {
        id: header
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: metrics.marginLarge
        spacing: metrics.marginLarge

        Image {
            objectName: "pinButton"
            width: metrics.imageButtonSize
            height: width
            source: setup.pinned ? "img/common/star-on" : "img/common/star-off"
            sourceSize.width: width
            sourceSize.height: height
            opacity: setup.pinned ? 1.0 : 0.5
            MouseArea {
                anchors.fill: parent
                onClicked: setup.togglePin()
            }
        }

        Rectangle {
            objectName: "nameButton"
            width: nameText.implicitWidth + metrics.marginLarge * 2
            height: metrics.imageButtonSize
            radius: metrics.radiusSmall
            color: "transparent"
            border.width: 2
            border.color: setup.channel && setup.channel.safes && setup.channel.safes.channelNameSafeEnabled
                          ? colors.safe : "transparent"

            CommonText {
                id: nameText
                anchors.centerIn: parent
                font.pixelSize: metrics.fontSizeExtraLarge
                textFormat: Text.PlainText
                text: setup.channel ? setup.channel.name : ""
            }

            MouseArea {
                anchors.fill: parent
                onClicked: setup.showRenameDialog()
            }
        }
    }

    Loader {
        id: bodyLoader
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: metrics.marginLarge
    }
}
