import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// Picks the parts of the selected channel to copy, then the channels to copy them onto.
ChannelSubView {
    id: view

    readonly property real blockHeight: metrics.controlSizeExtraLarge
    readonly property real blockWidth: metrics.stripWidth
    property var channelPicker: null
    readonly property alias scopeModel: scopes
    readonly property alias copyMonitor: monitor

    readonly property int _type: channel ? channel.type : Orvenna.StripTypeEmpty
    readonly property bool _isInput: _type === Orvenna.StripTypeInput
    readonly property bool _routed: _isInput && channel.inputSockets !== null && channel.inputSockets.isRouted
    readonly property real _spacing: metrics.stripMargin / 2
    readonly property real _halfWidth: (blockWidth - _spacing) / 2

    function openPicker() {
        // A picker the stack closed without a signal is let go here.
        forgetPicker()
        if (!channel)
            return
        channelPicker = window.openChannelPicker([], [channel], excludedChannelTypes, null, false)
        if (!channelPicker)
            return
        channelPicker.selectionDone.connect(copyTo)
        channelPicker.closeView.connect(forgetPicker)
    }

    function forgetPicker() {
        if (!channelPicker)
            return
        channelPicker.selectionDone.disconnect(copyTo)
        channelPicker.closeView.disconnect(forgetPicker)
        channelPicker = null
    }

    function _notify(title, description, names) {
        if (names.length > 0)
            NotificationCenter.addGeneralNotification(title, description + names.join(", "), "")
    }

    function copyTo(channels) {
        forgetPicker()
        const source = channel
        for (let i = 0; i < channels.length; ++i)
            monitor.copy(source, channels[i], scopes)
        const dynamicEqualisers = monitor.failedDynamicEqualisers()
        const multibands = monitor.failedMultibandCompressors()
        const valvixs = monitor.failedValvixs()
        monitor.clearAllFaults()
        viewStack.closeView(view)
        _notify(qsTr("Failed to copy Dynamic Equaliser") + phrase.isTranslatable,
                qsTr("Dynamic Equaliser limit reached, unable to copy to:\n") + phrase.isTranslatable,
                dynamicEqualisers)
        _notify(qsTr("Failed to copy Multiband Dynamics") + phrase.isTranslatable,
                qsTr("Multiband Compressor limit reached, unable to copy to:\n") + phrase.isTranslatable, multibands)
        _notify(qsTr("Failed to copy Valvix") + phrase.isTranslatable,
                qsTr("Valvix limit reached, unable to copy to:\n") + phrase.isTranslatable, valvixs)
    }

    title: qsTr("Channel Setup") + phrase.isTranslatable
    subtitle: channel ? channel.name : ""
    titleColor: colors.green
    viewMode: ViewMode.FullScreen
    excludedChannelTypes: [Orvenna.StripTypeControlGroup, Orvenna.StripTypeSoft, Orvenna.StripTypeSolo]

    topBarActions: [
        Action {
            objectName: "fullCopyAction"
            text: qsTr("Full Copy") + phrase.isTranslatable
            iconSource: "img/common/copy"
            onTriggered: scopes.toggleSelectAll()
        }
    ]

    ChannelCopyScopeModel {
        id: scopes

        excludedFromSelectAll: [ChannelCopyScope.ChannelName]
        excludedFromDefault: [ChannelCopyScope.ChannelName]
    }

    ChannelCopyMonitor {
        id: monitor
    }

    ChannelCopyUtils {
        id: utils
    }

    // Choosing the route also chooses the socket properties.
    Connections {
        target: scopes.scope(ChannelCopyScope.InputRoute)
        function onSelectedChanged() {
            scopes.scope(ChannelCopyScope.InputSocketProperties).selected =
                    scopes.scope(ChannelCopyScope.InputRoute).selected
        }
    }

    component ScopeBlock: ChannelCopyBlock {
        property int scopeType: -1

        width: view.blockWidth
        height: view.blockHeight
        scope: scopeType >= 0 ? scopes.scope(scopeType) : null
    }

    component Caption: Item {
        property alias text: captionText.text
        property alias letter: letterCircle.letter

        width: view.blockWidth
        height: metrics.stripBlockHeightSmall

        // Kept to the column, a long caption wraps instead of running into the next one.
        CommonText {
            id: captionText
            width: Math.min(implicitWidth, parent.width - (letterCircle.visible ? letterCircle.width
                                                                                 + letterCircle.anchors.leftMargin : 0))
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            font.pixelSize: metrics.fontSizeMedium
        }

        LetterCircle {
            id: letterCircle
            anchors.left: captionText.right
            anchors.leftMargin: metrics.marginSmall
            anchors.verticalCenter: parent.verticalCenter
            visible: letter !== ""
        }
    }

    component Arrow: Item {
        width: metrics.stripWidth / 2
        height: view.blockHeight + metrics.stripBlockHeightSmall

        Image {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: metrics.stripBlockHeightSmall / 2
            width: metrics.controlSizeSmall
            height: width
            rotation: 90
            source: "qrc:/img/common/white-arrow"
        }
    }

    Item {
        id: headingRow

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: metrics.marginLarge
        height: metrics.stripBlockHeightSmall

        CommonText {
            objectName: "heading"
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.pixelSize: metrics.fontSizeLarge
            text: qsTr("Select which %1 modules to copy").arg(view.channel ? view.channel.name : "")
                  + phrase.isTranslatable
        }
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: metrics.marginLarge
        anchors.top: headingRow.bottom

        Column {
            spacing: view._spacing

            Caption { text: qsTr("Sources") + phrase.isTranslatable }
            ScopeBlock {
                objectName: "stereoBlock"
                scopeType: ChannelCopyScope.ChannelStereoAndAmm
                fontSize: metrics.fontSizeMedium - 2
                enabled: view._type !== Orvenna.StripTypeMatrix && view._type !== Orvenna.StripTypeControlGroup
            }
            ScopeBlock {
                objectName: "socketPropertiesBlock"
                scopeType: ChannelCopyScope.InputSocketProperties
                enabled: view._routed && !scopes.scope(ChannelCopyScope.InputRoute).selected
                effectiveDisabled: view._routed
            }
            ScopeBlock {
                objectName: "inputRouteBlock"
                scopeType: ChannelCopyScope.InputRoute
                enabled: view._isInput
            }
            ScopeBlock {
                objectName: "busModeBlock"
                scopeType: ChannelCopyScope.ChannelBusMode
                enabled: false
            }
            ScopeBlock {
                objectName: "controlGroupMembersBlock"
                scopeType: ChannelCopyScope.ControlGroupMembers
                enabled: view._type === Orvenna.StripTypeControlGroup
            }
        }

        Arrow {}

        Column {
            spacing: view._spacing

            Caption { text: qsTr("Input Processing") + phrase.isTranslatable }
            ScopeBlock {
                objectName: "channelNameBlock"
                scopeType: ChannelCopyScope.ChannelName
            }
            ScopeBlock {
                objectName: "filtersBlock"
                scopeType: ChannelCopyScope.Filters
                enabled: utils.hasInputProcessing(view.channel)
            }
            ScopeBlock {
                objectName: "widthAndBalanceBlock"
                scopeType: ChannelCopyScope.InputWidthAndBalance
                enabled: view._isInput && view.channel.isStereo
            }
            Row {
                spacing: view._spacing

                ScopeBlock {
                    objectName: "trimBlock"
                    width: view._halfWidth
                    scopeType: ChannelCopyScope.InputTrimAndPolarity
                    overrideText: qsTr("Trim Pol.") + phrase.isTranslatable
                }
                ScopeBlock {
                    objectName: "delayBlock"
                    width: view._halfWidth
                    scopeType: ChannelCopyScope.InputDelay
                }
            }
            ScopeBlock {
                objectName: "valvixBlock"
                scopeType: ChannelCopyScope.Valvix
                enabled: utils.hasValvix(view.channel)
            }
            ScopeBlock {
                objectName: "lcrBlendBlock"
                scopeType: ChannelCopyScope.LcrBlend
                enabled: utils.hasPan(view.channel)
            }
        }

        Arrow {}

        Column {
            spacing: view._spacing

            Caption {
                text: qsTr("Insert") + phrase.isTranslatable
                letter: "A"
            }
            ChannelCopyBlock {
                width: view.blockWidth
                height: metrics.stripBlockHeightLarge
                overrideText: qsTr("Send & Return") + phrase.isTranslatable
                enabled: false
            }
        }

        Arrow {}

        Column {
            spacing: view._spacing

            Caption { text: qsTr("Channel Processing") + phrase.isTranslatable }
            ScopeBlock {
                objectName: "equaliserBlock"
                scopeType: ChannelCopyScope.Equaliser
                enabled: utils.hasEqualiser(view.channel)
            }
            ScopeBlock {
                objectName: "dynamics1Block"
                scopeType: ChannelCopyScope.Dynamics1
                enabled: utils.hasDynamics(view.channel)
            }
            ScopeBlock {
                objectName: "dynamics2Block"
                scopeType: ChannelCopyScope.Dynamics2
                enabled: utils.hasDynamics(view.channel)
            }
        }

        Arrow {}

        Column {
            spacing: view._spacing

            Caption {
                text: qsTr("Insert") + phrase.isTranslatable
                letter: "B"
            }
            ChannelCopyBlock {
                width: view.blockWidth
                height: metrics.stripBlockHeightLarge
                overrideText: qsTr("Send & Return") + phrase.isTranslatable
                enabled: false
            }
        }

        Arrow {}

        Column {
            spacing: view._spacing

            Caption { text: qsTr("Outputs") + phrase.isTranslatable }
            ScopeBlock {
                objectName: "auxSendsBlock"
                scopeType: ChannelCopyScope.AuxSends
                enabled: utils.hasAuxSends(view.channel)
            }
            ScopeBlock {
                objectName: "groupAssignsBlock"
                scopeType: ChannelCopyScope.GroupAssigns
                enabled: utils.hasGroupSends(view.channel)
            }
            ChannelCopyBlock {
                width: view.blockWidth
                height: view.blockHeight
                overrideText: qsTr("Direct Outs") + phrase.isTranslatable
                enabled: false
            }
            Row {
                spacing: view._spacing

                ScopeBlock {
                    objectName: "muteBlock"
                    width: view._halfWidth
                    scopeType: ChannelCopyScope.ChannelMute
                }
                ScopeBlock {
                    objectName: "faderBlock"
                    width: view._halfWidth
                    scopeType: ChannelCopyScope.ChannelGain
                }
            }
            ScopeBlock {
                objectName: "panBlock"
                scopeType: ChannelCopyScope.Pan
                visible: view._isInput
                enabled: utils.hasPan(view.channel)
            }
        }
    }

    ColorButton {
        objectName: "copyButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: metrics.stripMargin
        width: metrics.stripWidth
        height: metrics.stripWidth
        text: qsTr("Copy") + phrase.isTranslatable
        iconSource: "img/common/checkmark"
        color: colors.darkGreen
        enabled: scopes.scopeSelected
        opacity: enabled ? 1 : 0.5
        onClicked: view.openPicker()
    }
}
