import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// The outputs of a channel in its setup view: sends, assigns, direct outs, their position and the solo buses.
Item {
    id: column

    property var channel: null
    property var shades: colors.selectedColors(_type)
    readonly property int _type: channel ? channel.type : Orvenna.StripTypeEmpty
    readonly property bool _isInput: _type === Orvenna.StripTypeInput
    readonly property bool _hasGroupAssigns: _isInput || _type === Orvenna.StripTypeGroup
    readonly property var _sends: channel ? channel.sends : null
    readonly property var _safes: channel ? channel.safes : null
    readonly property var _output: channel ? channel.output : null
    readonly property var _source: _output ? _output.audioSource : null
    readonly property int directOutCount: Math.max(leftRoutes.count, rightRoutes.count)
    readonly property real _blockHeight: metrics.stripBlockHeightSmall

    width: metrics.stripWidth
    implicitHeight: content.implicitHeight

    RouteModel {
        id: leftRoutes
        socketStore: socketStorage
        senderSocket: column._source ? column._source.leftSocket : null
    }

    RouteModel {
        id: rightRoutes
        socketStore: socketStorage
        senderSocket: column._source ? column._source.rightSocket : null
    }

    component OutputSetupBlock: StripBlock {
        id: setupBlock
        property int number: 0
        property color numberColor: colors.lightText
        property string text: ""
        width: column.width
        height: column._blockHeight
        shades: column.shades
        CommonText {
            anchors.left: parent.left
            anchors.leftMargin: metrics.marginMedium
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: metrics.fontSizeLarge
            color: setupBlock.numberColor
            text: setupBlock.number
        }
        CommonText {
            anchors.left: parent.left
            anchors.leftMargin: 50
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            text: setupBlock.text
        }
    }

    Column {
        id: content
        width: parent.width
        spacing: metrics.stripBlockSpacing

        CommonText {
            id: titleText
            width: parent.width
            height: metrics.stripBlockHeightSmall / 2 + metrics.stripBlockMargin
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Outputs") + phrase.isTranslatable
        }

        OutputSetupBlock {
            objectName: "auxSendsBlock"
            visible: column._isInput
            number: column._sends ? column._sends.numberOfEnabledAuxSends : 0
            numberColor: colors.auxChannel
            text: number === 1 ? qsTr("Aux Send") + phrase.isTranslatable : qsTr("Aux Sends") + phrase.isTranslatable
            onClicked: viewStack.openView("qrc:/ChannelAuxSendsSetup.qml", "Channel Aux Sends Setup", {
                channel: Qt.binding(function() { return column.channel }),
                title: qsTr("Aux Sends") + phrase.isTranslatable
            })
        }

        OutputSetupBlock {
            objectName: "groupAssignsBlock"
            visible: column._hasGroupAssigns
            number: column._sends ? column._sends.numberOfBusAssigns : 0
            numberColor: colors.groupChannel
            text: number === 1 ? qsTr("Group Assign") + phrase.isTranslatable : qsTr("Group Assigns") + phrase.isTranslatable
            onClicked: window.openGroupAssignView()
        }

        OutputSetupBlock {
            id: directOutputs
            objectName: "directOutputsBlock"
            number: column.directOutCount
            text: qsTr("Direct Outputs") + phrase.isTranslatable
            onClicked: window.openIORoutingView(qsTr("Output Selection") + phrase.isTranslatable, {
                routeSelectionMode: RouteSelection.SelectReceiver,
                routeSelectionType: RouteSelectionType.OutputRoute
            })
        }

        CommonText {
            visible: column._isInput
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: metrics.fontSizeSmall
            text: qsTr("Direct Out Position") + phrase.isTranslatable
        }

        Item {
            objectName: "positionRow"
            visible: column._isInput
            width: parent.width
            height: column._blockHeight

            Row {
                spacing: metrics.stripBlockSpacing
                Repeater {
                    model: [{text: "PRE-M", position: Orvenna.Bus_PreMute},
                            {text: "PRE-F", position: Orvenna.Bus_PreFade},
                            {text: "POST", position: Orvenna.Bus_PostFade}]
                    delegate: StripBlock {
                        objectName: "position" + modelData.text.replace("-", "")
                        width: (column.width - 2 * metrics.stripBlockSpacing) / 3
                        height: column._blockHeight
                        shades: column.shades
                        active: column._output !== null && column._output.position === modelData.position
                        onClicked: column._output.position = modelData.position
                        CommonText {
                            anchors.fill: parent
                            anchors.margins: metrics.marginExtraSmall
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: metrics.fontSizeSmall
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: metrics.fontSizeExtraSmall
                            text: modelData.text
                        }
                    }
                }
            }

            SafeOutline {
                objectName: "positionOutline"
                anchors.fill: parent
                visible: column._safes !== null && column._safes.directOutsSafeEnabled
            }
        }

        CommonText {
            visible: column._type !== Orvenna.StripTypeSolo
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: metrics.fontSizeSmall
            text: qsTr("Solo Bus") + phrase.isTranslatable
        }

        Row {
            visible: column._type !== Orvenna.StripTypeSolo
            spacing: metrics.stripBlockSpacing
            StripBlock {
                objectName: "soloBus1"
                width: column._blockHeight
                height: column._blockHeight
                shades: column.shades
                active: column.channel !== null && column.channel.onSoloBus1
                onClicked: column.channel.toggleSoloBus1()
                CommonText { anchors.centerIn: parent; text: "1" }
            }
            StripBlock {
                objectName: "soloBus2"
                width: column._blockHeight
                height: column._blockHeight
                shades: column.shades
                active: column.channel !== null && column.channel.onSoloBus2
                onClicked: column.channel.toggleSoloBus2()
                CommonText { anchors.centerIn: parent; text: "2" }
            }
        }
    }

    BorderImage {
        y: titleText.height + content.spacing
        width: column.width
        height: directOutputs.y + directOutputs.height - y
        source: "img/common/corners"
        border { left: 8; right: 8; top: 8; bottom: 8 }
    }

    SafeOutlines {
        objectName: "outputOutlines"
        y: titleText.height + content.spacing
        width: column.width
        blockHeight: column._blockHeight
        blockSpacing: metrics.stripBlockSpacing
        outlineFirst: column._safes !== null && (column._isInput ? column._safes.auxSendsSafeEnabled
                                                                : column._hasGroupAssigns ? column._safes.groupAssignsSafeEnabled
                                                                                          : column._safes.directOutsSafeEnabled)
        outlineSecond: column._safes !== null && (column._isInput ? column._safes.groupAssignsSafeEnabled
                                                                 : column._hasGroupAssigns && column._safes.directOutsSafeEnabled)
        outlineThird: column._safes !== null && column._isInput && column._safes.directOutsSafeEnabled
    }
}
