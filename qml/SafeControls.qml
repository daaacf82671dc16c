import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// The grid of recall-safe blocks of a channel, or of every channel type, in signal-flow order.
Item {
    id: controls

    property var safeObject: null
    property var socketProperties: null
    property var inputReceiverObject: null
    property var outputObject: null
    property int channelType: Orvenna.StripTypeAll
    property bool isStereo: false
    property real blockWidth: metrics.stripWidth
    property real blockHeight: metrics.controlSizeExtraLarge
    property color safeEnabledBlockColor: colors.safe
    property color safeDisabledBlockColor: colors.channelLightBg
    property bool showPadlocks: true
    property bool separateCGChannelName: false
    property bool cgChannelNameSafeEnabled: false
    readonly property alias allSafesEnabled: util.allSafesEnabled

    readonly property int _type: channelType
    readonly property bool _all: _type === Orvenna.StripTypeAll
    readonly property bool _controlGroup: _type === Orvenna.StripTypeControlGroup
    readonly property bool _inputOrAll: _type === Orvenna.StripTypeInput || _all
    readonly property real _spacing: metrics.stripMargin / 2
    readonly property real _halfWidth: (blockWidth - _spacing) / 2
    readonly property string socketText: {
        const receiver = inputReceiverObject
        const left = receiver ? receiver.leftSocket : null
        if (left && left.isRouted && left.senderSocket) {
            let text = left.senderSocket.name + " " + left.senderSocket.number
            const right = receiver.rightSocket
            if (isStereo && right && right.isRouted && right.senderSocket)
                text += "\n" + right.senderSocket.name + " " + right.senderSocket.number
            return text + "\n" + qsTr("Socket Properties") + phrase.isTranslatable
        }
        return socketProperties ? socketProperties.scopeText : ""
    }

    signal cgChannelNameControlClicked

    function enableAllSafes(enable) {
        util.enableAllSafes(enable)
    }

    ChannelSafeUtil {
        id: util

        safeObject: controls.safeObject
        socketProperties: controls.socketProperties
        inputReceiverObject: controls.inputReceiverObject
        outputObject: controls.outputObject
        channelType: controls.channelType
        isStereo: controls.isStereo
    }

    // A block that shows and toggles one safe of the safe object.
    component SafeToggle: SafeBlock {
        property string safeName

        width: controls.blockWidth
        height: controls.blockHeight
        showPadlock: controls.showPadlocks
        safeEnabledBlockColor: controls.safeEnabledBlockColor
        safeDisabledBlockColor: controls.safeDisabledBlockColor
        locked: controls.safeObject !== null && controls.safeObject[safeName] === true
        onClicked: {
            if (controls.safeObject)
                controls.safeObject[safeName] = !controls.safeObject[safeName]
        }
    }

    component Caption: Item {
        property alias text: captionText.text
        property alias letter: letterCircle.letter

        width: controls.blockWidth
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
        height: controls.blockHeight + metrics.stripBlockHeightSmall

        Image {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: metrics.stripBlockHeightSmall / 2
            width: metrics.controlSizeSmall
            height: width
            rotation: 90
            source: "qrc:/img/common/white-arrow"
        }
    }

    Row {
        Column {
            spacing: controls._spacing

            Caption { text: qsTr("Sources") + phrase.isTranslatable }
            SafeToggle {
                objectName: "stereoSafe"
                safeName: "channelStereoSafeEnabled"
                text: qsTr("Mono/Stereo & AMM") + phrase.isTranslatable
                fontSize: metrics.fontSizeMedium - 2
                enabled: controls._all || controls._type === Orvenna.StripTypeInput
                         || controls._type === Orvenna.StripTypeAux || controls._type === Orvenna.StripTypeGroup
                         || controls._type === Orvenna.StripTypeMaster
            }
            SafeBlock {
                objectName: "socketSafe"
                width: controls.blockWidth
                height: controls.blockHeight
                showPadlock: controls.showPadlocks
                safeEnabledBlockColor: controls.safeEnabledBlockColor
                safeDisabledBlockColor: controls.safeDisabledBlockColor
                text: controls.socketText
                fontSize: metrics.fontSizeSmall
                enabled: controls.socketProperties !== null && controls.socketProperties.editable
                locked: controls.socketProperties !== null && controls.socketProperties.enabled
                onClicked: controls.socketProperties.enabled = !controls.socketProperties.enabled
            }
            SafeToggle {
                objectName: "inputRouteSafe"
                safeName: "inputRouteSafeEnabled"
                text: qsTr("Input Route") + phrase.isTranslatable
                enabled: controls._inputOrAll
            }
            SafeToggle {
                objectName: "busModeSafe"
                safeName: "busModeSafeEnabled"
                text: qsTr("Bus Mode") + phrase.isTranslatable
                enabled: controls._all || controls._type === Orvenna.StripTypeAux
                         || controls._type === Orvenna.StripTypeGroup
            }
            SafeToggle {
                objectName: "controlGroupMembersSafe"
                safeName: "controlGroupMembersSafeEnabled"
                text: qsTr("CG Members") + phrase.isTranslatable
                enabled: controls._all || controls._controlGroup
            }
        }

        Arrow {}

        Column {
            spacing: controls._spacing

            Caption { text: qsTr("Input Processing") + phrase.isTranslatable }
            SafeToggle {
                objectName: "channelNameSafe"
                safeName: "channelNameSafeEnabled"
                text: qsTr("Channel Name") + phrase.isTranslatable
            }
            SafeBlock {
                objectName: "cgNameSafe"
                width: controls.blockWidth
                height: controls.blockHeight
                visible: controls.separateCGChannelName
                showPadlock: controls.showPadlocks
                safeEnabledBlockColor: controls.safeEnabledBlockColor
                safeDisabledBlockColor: controls.safeDisabledBlockColor
                text: qsTr("CG Name") + phrase.isTranslatable
                locked: controls.cgChannelNameSafeEnabled
                onClicked: controls.cgChannelNameControlClicked()
            }
            SafeToggle {
                objectName: "filtersSafe"
                safeName: "filtersSafeEnabled"
                text: qsTr("Filters") + phrase.isTranslatable
                enabled: !controls._controlGroup
            }
            SafeToggle {
                objectName: "balanceAndWidthSafe"
                safeName: "balanceAndWidthSafeEnabled"
                text: qsTr("Balance & Width") + phrase.isTranslatable
                enabled: controls._inputOrAll
            }
            Row {
                spacing: controls._spacing

                SafeToggle {
                    objectName: "trimSafe"
                    width: controls._halfWidth
                    safeName: "trimSafeEnabled"
                    text: qsTr("Trim") + phrase.isTranslatable
                    enabled: !controls._controlGroup
                }
                SafeToggle {
                    objectName: "delaySafe"
                    width: controls._halfWidth
                    safeName: "delaySafeEnabled"
                    lockPosition: Orvenna.Right
                    text: qsTr("Delay") + phrase.isTranslatable
                    enabled: !controls._controlGroup
                }
            }
            SafeToggle {
                objectName: "valvixSafe"
                safeName: "valvixSafeEnabled"
                text: qsTr("Valvix") + phrase.isTranslatable
                enabled: !controls._controlGroup
            }
        }

        Arrow {}

        Column {
            spacing: controls._spacing

            Caption {
                text: qsTr("Insert") + phrase.isTranslatable
                letter: "A"
            }
            SafeToggle {
                objectName: "preInsertSafe"
                height: metrics.stripBlockHeightLarge
                safeName: "preInsertSafeEnabled"
                text: qsTr("Send & Return") + phrase.isTranslatable
                enabled: !controls._controlGroup
                locked: enabled && controls.safeObject !== null && controls.safeObject.preInsertSafeEnabled
            }
        }

        Arrow {}

        Column {
            spacing: controls._spacing

            Caption { text: qsTr("Channel Processing") + phrase.isTranslatable }
            SafeToggle {
                objectName: "equaliserSafe"
                safeName: "equaliserSafeEnabled"
                text: qsTr("Equaliser") + phrase.isTranslatable
                enabled: !controls._controlGroup
            }
            SafeToggle {
                objectName: "dynamics1Safe"
                safeName: "multiDynamicsSafeEnabled"
                text: qsTr("Dynamics 1") + phrase.isTranslatable
                enabled: !controls._controlGroup
            }
            SafeToggle {
                objectName: "dynamics2Safe"
                safeName: "keyedDynamicsSafeEnabled"
                text: qsTr("Dynamics 2") + phrase.isTranslatable
                enabled: !controls._controlGroup
            }
        }

        Arrow {}

        Column {
            spacing: controls._spacing

            Caption {
                text: qsTr("Insert") + phrase.isTranslatable
                letter: "B"
            }
            SafeToggle {
                objectName: "postInsertSafe"
                height: metrics.stripBlockHeightLarge
                safeName: "postInsertSafeEnabled"
                text: qsTr("Send & Return") + phrase.isTranslatable
                enabled: !controls._controlGroup
                locked: enabled && controls.safeObject !== null && controls.safeObject.postInsertSafeEnabled
            }
        }

        Arrow {}

        Column {
            spacing: controls._spacing

            Caption { text: qsTr("Outputs") + phrase.isTranslatable }
            SafeToggle {
                objectName: "auxSendsSafe"
                safeName: "auxSendsSafeEnabled"
                text: qsTr("Aux Sends") + phrase.isTranslatable
                enabled: controls._inputOrAll
            }
            SafeToggle {
                objectName: "groupAssignsSafe"
                safeName: "groupAssignsSafeEnabled"
                text: qsTr("Group Assigns") + phrase.isTranslatable
                enabled: controls._inputOrAll || controls._type === Orvenna.StripTypeGroup
            }
            SafeToggle {
                objectName: "directOutsSafe"
                safeName: "directOutsSafeEnabled"
                text: qsTr("Direct Outs") + phrase.isTranslatable
                enabled: !controls._controlGroup
            }
            Row {
                spacing: controls._spacing

                SafeToggle {
                    objectName: "muteSafe"
                    width: controls._halfWidth
                    safeName: "muteSafeEnabled"
                    text: qsTr("Mute") + phrase.isTranslatable
                }
                SafeToggle {
                    objectName: "faderSafe"
                    width: controls._halfWidth
                    safeName: "faderSafeEnabled"
                    lockPosition: Orvenna.Right
                    text: qsTr("Fader") + phrase.isTranslatable
                }
            }
            SafeToggle {
                objectName: "panSafe"
                safeName: "panSafeEnabled"
                text: qsTr("Pan &\nLCR Blend") + phrase.isTranslatable
                enabled: controls._inputOrAll
            }
        }
    }
}
