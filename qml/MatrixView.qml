import QtQuick 2.15
import QtQml 2.15
import QtGraphicalEffects 1.0
import orvenna 1.0
import Orvenna.ResponseCurves 1.0
import Tervane.Components 2.0
import Tervane.Worksurface 1.0
import "javascript/WheelEventInterpreter.js" as WheelEventInterpreter

// Every matrix input as a column: its source, and its sends, which are selected and edited together.
View {
    id: view

    readonly property color selectionColor: "#FFAA33"
    readonly property var matrixInputs: uiModel.session.matrixInputs
    readonly property bool hasSelection: selection.currentSelection !== null
                                         && selection.currentSelection.count() > 0
    property bool safeToggling: false
    property Item boundList: null
    property real sendListY: 0
    property alias selection: selection

    viewMode: ViewMode.FullScreen
    title: qsTr("Matrix Inputs") + phrase.isTranslatable
    titleColor: colors.matrixMenu

    topBarActions: [
        Action {
            objectName: "clearSelectionAction"
            text: qsTr("Clear Selection") + phrase.isTranslatable
            iconSource: view.hasSelection ? "img/common/touchturn-on" : "img/common/touchturn-off"
            checkable: true
            checked: view.hasSelection
            enabled: !view.safeToggling
            onTriggered: selection.clear()
        },
        Action {
            objectName: "selectionModeAction"
            text: selection.singleSelectionModeEnabled ? qsTr("Select Single") + phrase.isTranslatable
                                                       : qsTr("Select Multiple") + phrase.isTranslatable
            iconSource: selection.singleSelectionModeEnabled ? "img/common/select-single"
                                                             : "img/common/select-multiple"
            enabled: !view.safeToggling
            onTriggered: selection.singleSelectionModeEnabled = !selection.singleSelectionModeEnabled
        },
        Action {
            objectName: "safesAction"
            text: view.safeToggling ? qsTr("Done") + phrase.isTranslatable : qsTr("Safes") + phrase.isTranslatable
            iconSource: view.safeToggling ? "img/common/checkmark" : "img/common/padlock-open"
            onTriggered: view.safeToggling = !view.safeToggling
        }
    ]

    // Sends near 0 dB take fine steps, and so does every send after the first such one.
    function changeSelectionGain(step, factor) {
        const selected = selection.currentSelection
        for (let i = 0; selected && i < selected.count(); ++i) {
            const send = selected.sendAt(i)
            if (Math.abs(send.gain) < 0.3)
                factor = 1.0
            send.gain = FaderResponseCurve.calculateOffset(send.gain, step * factor)
        }
    }

    function toggleSelection() {
        const selected = selection.currentSelection
        const enable = !selection.hasEnabledSends
        const sends = []
        for (let i = 0; selected && i < selected.count(); ++i)
            sends.push(selected.sendAt(i))
        for (let s = 0; s < sends.length; ++s)
            sends[s].enabled = enable
    }

    function pickSend(send) {
        if (selection.currentSelection && selection.currentSelection.contains(send))
            selection.removeSelection(send)
        else
            selection.addSelection(send)
    }

    function openRouting(row) {
        const input = matrixInputs.itemAt(row)
        if (!input)
            return
        window.openIORoutingView(qsTr("Matrix Input") + " " + (row + 1) + phrase.isTranslatable, {
            routeSelectionMode: RouteSelection.SelectSender,
            routeSelectionType: RouteSelectionType.MatrixInputRoute,
            matrixSocket: input.matrixInputSocket
        })
    }

    MatrixSendSelectionModel {
        id: selection
    }

    Connections {
        target: uiModel.session
        function onSessionLoadingStateChanged() {
            if (uiModel.session.sessionLoading)
                selection.clear()
        }
    }

    RotaryBinding {
        type: RotaryBinding.SideRotary
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 5
        active: view.viewStatus === ViewStatus.Active
        color: view.hasSelection ? view.selectionColor : "black"
        onRotaryRotated: view.changeSelectionGain(value, 2.0)
        onPressedChanged: {
            if (pressed)
                view.toggleSelection()
        }
    }

    ListView {
        id: columns
        objectName: "matrixColumns"

        anchors.fill: parent
        anchors.topMargin: metrics.marginMedium
        orientation: ListView.Horizontal
        interactive: contentWidth > width
        boundsBehavior: Flickable.StopAtBounds
        model: view.matrixInputs

        delegate: Item {
            id: column

            readonly property var input: model.matrixInput !== undefined ? model.matrixInput : null
            readonly property var socket: input ? input.matrixInputSocket : null
            readonly property bool routed: socket !== null && socket.isRouted
            readonly property bool safe: input !== null && input.safeEnabled
            readonly property color barColor: safe ? colors.safe : (routed ? colors.matrixChannel : "transparent")

            objectName: "matrixColumn"
            width: metrics.stripWidth
            height: columns.height

            MouseArea {
                id: sourceBlock
                objectName: "sourceBlock"
                anchors {
                    left: parent.left
                    right: parent.right
                    top: parent.top
                    margins: metrics.stripBlockSpacing
                }
                height: metrics.stripBlockHeightLarge
                visible: !view.safeToggling
                onClicked: view.openRouting(index)

                Rectangle {
                    anchors.fill: parent
                    radius: metrics.radiusSmall
                    color: colors.channelDarkBg
                    border.width: column.safe ? 2 : 0
                    border.color: colors.safe
                }

                Text {
                    objectName: "sourceName"
                    anchors {
                        left: parent.left
                        right: parent.right
                        top: parent.top
                        bottom: sourceBar.top
                        margins: metrics.stripBlockMargin
                    }
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    font.pixelSize: metrics.fontSizeMedium
                    color: column.routed ? colors.lightText : colors.darkText
                    text: column.routed && column.socket.senderSocket ? column.socket.senderSocket.fullName
                                                                       : qsTr("No Input") + phrase.isTranslatable
                }

                Rectangle {
                    id: sourceBar
                    objectName: "sourceBar"
                    anchors {
                        left: parent.left
                        right: parent.right
                        bottom: parent.bottom
                        margins: metrics.stripBlockMargin
                    }
                    height: metrics.meterThicknessMedium
                    color: column.barColor
                }
            }

            Item {
                id: arrow
                objectName: "sourceArrow"

                readonly property color arrowColor: column.routed ? column.barColor : colors.mediumGrey

                anchors.top: sourceBlock.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: metrics.controlSizeSmall
                height: view.safeToggling ? 0 : width
                visible: !view.safeToggling

                Image {
                    id: arrowImage
                    anchors.fill: parent
                    sourceSize.width: width
                    sourceSize.height: height
                    rotation: 180
                    visible: false
                    source: "img/common/white-arrow"
                }

                ColorOverlay {
                    anchors.fill: arrowImage
                    rotation: 180
                    source: arrowImage
                    color: arrow.arrowColor
                }
            }

            ListView {
                id: sendList
                objectName: "sendList"

                anchors {
                    left: parent.left
                    right: parent.right
                    top: arrow.bottom
                    bottom: parent.bottom
                }
                visible: !view.safeToggling
                clip: true
                snapMode: ListView.SnapToItem
                boundsBehavior: Flickable.StopAtBounds
                model: column.input ? column.input.matrixBusSendModel : null

                Component.onCompleted: contentY = view.sendListY
                onContentYChanged: {
                    if (moving && view.boundList === sendList && view.sendListY !== contentY)
                        view.sendListY = contentY
                }
                onMovementStarted: view.boundList = sendList

                delegate: MatrixBusSendListItem {
                    readonly property var send: model.matrixBusSend !== undefined ? model.matrixBusSend : null

                    objectName: "matrixSend"
                    width: ListView.view.width
                    height: metrics.stripBlockHeightLarge
                    name: send ? send.name : ""
                    gain: send ? send.gain : -150
                    sendEnabled: send ? send.enabled : false
                    selected: send !== null && selection.currentSelection !== null
                              && selection.currentSelection.contains(send)

                    onPressed: view.boundList = sendList
                    onClicked: {
                        if (!send)
                            return
                        if (mouse.button === Qt.LeftButton) {
                            view.pickSend(send)
                        } else if (mouse.modifiers & Qt.AltModifier) {
                            send.enabled = !send.enabled
                        } else {
                            view.toggleSelection()
                        }
                    }
                    onWheel: {
                        if (!send)
                            return
                        const step = WheelEventInterpreter.yDelta(wheel)
                        if (wheel.modifiers & Qt.AltModifier)
                            send.gain = FaderResponseCurve.calculateOffset(send.gain, step)
                        else
                            view.changeSelectionGain(step, 1.0)
                    }
                }

                Binding {
                    target: sendList
                    property: "contentY"
                    value: view.sendListY
                    when: !sendList.moving
                    restoreMode: Binding.RestoreNone
                }

                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.width: column.safe ? 2 : 0
                    border.color: colors.safe
                }
            }

            MouseArea {
                objectName: "safeBlock"
                anchors {
                    left: parent.left
                    right: parent.right
                    top: parent.top
                    margins: metrics.stripBlockSpacing
                }
                height: metrics.stripBlockHeightLarge
                visible: view.safeToggling
                onClicked: {
                    if (column.input)
                        column.input.safeEnabled = !column.input.safeEnabled
                }

                Rectangle {
                    anchors.fill: parent
                    radius: metrics.radiusSmall
                    color: column.safe ? colors.safe : colors.darkButton
                }

                CommonText {
                    anchors.centerIn: parent
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: metrics.fontSizeMedium
                    text: qsTr("Input %1 \n& Sends").arg(index + 1) + phrase.isTranslatable
                }

                Image {
                    anchors {
                        right: parent.right
                        top: parent.top
                        margins: metrics.marginSmall
                    }
                    width: metrics.controlSizeSmall
                    height: width
                    sourceSize.width: width
                    sourceSize.height: height
                    visible: column.safe
                    source: "img/common/padlock-closed"
                }
            }
        }
    }

    // Fades hint at sends above or below the last pressed list.
    LinearGradient {
        objectName: "topFade"
        x: 0
        y: view.boundList ? view.boundList.mapToItem(view, 0, 0).y : 0
        width: view.width
        height: metrics.stripWidth / 4
        visible: !view.safeToggling && view.boundList !== null && !view.boundList.atYBeginning
        start: Qt.point(0, 0)
        end: Qt.point(0, height)
        gradient: Gradient {
            GradientStop { position: 0; color: colors.background }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    LinearGradient {
        objectName: "bottomFade"
        x: 0
        y: view.height - height
        width: view.width
        height: metrics.stripWidth / 4
        visible: !view.safeToggling && view.boundList !== null && !view.boundList.atYEnd
        start: Qt.point(0, 0)
        end: Qt.point(0, height)
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: colors.background }
        }
    }
}
