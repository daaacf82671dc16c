import QtQuick 2.15
import QtGraphicalEffects 1.0
import orvenna 1.0
import Tervane.Components 2.0
import "javascript/RoutingHelper.js" as RoutingHelper

// Routes one socket function of the selected channel, or one matrix input, to the sockets of an I/O device.
ChannelSubView {
    id: view

    property int routeSelectionMode: RouteSelection.SelectSender
    property int routeSelectionType: RouteSelectionType.NoRoute
    property int defaultDeviceType: DeviceType.LocalIO
    property var excludedPortTypes: []
    property bool showAutoRouteOption: false
    property bool autoRouteEnabled: false
    property var channelSockets: []
    property alias matrixSocket: rippleData.selectedMatrixInputSocket
    property var insertObject: null
    property var directOutObject: null
    property var selectedPort: null
    property var selectedDevice: null
    property var previousFirstSocket: null

    readonly property bool _matrixRoute: routeSelectionType === RouteSelectionType.MatrixInputRoute
    readonly property bool _senderSelection: routeSelectionMode === RouteSelection.SelectSender
    readonly property bool _rippleAllowed: routeSelectionType !== RouteSelectionType.NoRoute
                                           && routeSelectionType !== RouteSelectionType.SideChainRoute
    readonly property int _stereoMode: channel && !_matrixRoute ? channel.stereoMode : Channel.Mono
    property int _previousStatus: ViewStatus.Created

    viewMode: ViewMode.FullScreen
    title: "Routing"
    subtitle: channelSockets.length > 0 && channelSockets[0] ? channelSockets[0].name : ""
    // A matrix input is routed on its own; the selected channel plays no part.
    useCurrentSelectionToUpdateChannel: !_matrixRoute

    readonly property var _insertControls: [Orvenna.StripTypeControlGroup, Orvenna.StripTypeSolo]
    readonly property var _inputOnly: [Orvenna.StripTypeControlGroup, Orvenna.StripTypeGroup, Orvenna.StripTypeAux,
                                       Orvenna.StripTypeMaster, Orvenna.StripTypeMatrix, Orvenna.StripTypeSolo]

    // Per route type: title, excluded strips, selection, auto option, auto state (undefined keeps it),
    // default device, whether internal ports are excluded, and the insert (undefined keeps it).
    function _setUp(type) {
        switch (type) {
        case RouteSelectionType.InputRoute:
            return ["Input Route", _inputOnly, RouteSelection.SelectSender, false, false, DeviceType.LocalIO, false, null]
        case RouteSelectionType.RecordingInsertSendRoute:
            return [qsTr("Record Send") + phrase.isTranslatable, _inputOnly, RouteSelection.SelectReceiver, true, true, DeviceType.OmblerMadi, true, null]
        case RouteSelectionType.RecordingInsertReturnRoute:
            return [qsTr("Record Return") + phrase.isTranslatable, _inputOnly, RouteSelection.SelectSender, true, true, DeviceType.OmblerMadi, true, null]
        case RouteSelectionType.PreInsertSendRoute:
            return [qsTr("Insert A Send") + phrase.isTranslatable, _insertControls, RouteSelection.SelectReceiver, true, undefined, DeviceType.LocalIO, false, channel.preInsert]
        case RouteSelectionType.PreInsertReturnRoute:
            return [qsTr("Insert A Return") + phrase.isTranslatable, _insertControls, RouteSelection.SelectSender, true, undefined, DeviceType.LocalIO, false, channel.preInsert]
        case RouteSelectionType.PostInsertSendRoute:
            return [qsTr("Insert B Send") + phrase.isTranslatable, _insertControls, RouteSelection.SelectReceiver, true, undefined, DeviceType.LocalIO, false, channel.postInsert]
        case RouteSelectionType.PostInsertReturnRoute:
            return [qsTr("Insert B Return") + phrase.isTranslatable, _insertControls, RouteSelection.SelectSender, true, undefined, DeviceType.LocalIO, false, channel.postInsert]
        case RouteSelectionType.OutputRoute:
            return [qsTr("Output Route") + phrase.isTranslatable, [Orvenna.StripTypeControlGroup], RouteSelection.SelectReceiver, false, false, DeviceType.LocalIO, false, undefined]
        case RouteSelectionType.SideChainRoute:
            return [qsTr("Side Chain Input") + phrase.isTranslatable, _insertControls, RouteSelection.SelectSender, false, false, DeviceType.LocalIO, false, undefined]
        }
        return null
    }

    // The row of the session's matrix input fed through the given socket; -1 when none is.
    function _matrixInputRow(socket) {
        const inputs = uiModel.session.matrixInputs
        for (let row = 0; socket && inputs && row < inputs.rowCount(); ++row) {
            const input = inputs.itemAt(row)
            if (input && input.matrixInputSocket === socket)
                return row
        }
        return -1
    }
    readonly property var _matrixInput: {
        const row = _matrixRoute ? _matrixInputRow(matrixSocket) : -1
        return row >= 0 ? uiModel.session.matrixInputs.itemAt(row) : null
    }

    // An unnamed matrix input goes by its socket's name.
    readonly property string _matrixInputName: {
        if (_matrixInput && _matrixInput.name !== "")
            return _matrixInput.name
        return matrixSocket ? matrixSocket.name : ""
    }

    function setRoutingProperties() {
        if (_matrixRoute) {
            const row = _matrixInputRow(matrixSocket)
            if (row >= 0)
                title = qsTr("Matrix Input") + " " + (row + 1) + phrase.isTranslatable
            channelSockets = matrixSocket ? [matrixSocket] : []
            routeSelectionMode = RouteSelection.SelectSender
            excludedChannelTypes = []
            excludedPortTypes = []
            showAutoRouteOption = false
            autoRouteEnabled = false
            defaultDeviceType = DeviceType.LocalIO
            return
        }
        if (!channel)
            return
        const setUp = _setUp(routeSelectionType)
        if (setUp) {
            title = setUp[0]
            excludedChannelTypes = setUp[1]
            routeSelectionMode = setUp[2]
            showAutoRouteOption = setUp[3]
            if (setUp[4] !== undefined)
                autoRouteEnabled = setUp[4]
            defaultDeviceType = setUp[5]
            excludedPortTypes = setUp[6] ? [Port.PortInternal] : []
            if (setUp[7] !== undefined)
                insertObject = setUp[7]
            directOutObject = null
        }
        channelSockets = routingManager.channelSocketsForRouteSelectionType(
                    channel, routeSelectionType, selectedDevice ? selectedDevice.deviceType : defaultDeviceType)
    }

    function selectPortAndDevice() {
        const found = routingFunctions.findPortAndDeviceForSocket(channelSockets.length > 0 ? channelSockets[0] : null,
                                                                   defaultDeviceType)
        selectedPort = found.port
        selectedDevice = found.device
    }

    function selectDevice(port, device) {
        if (device === selectedDevice)
            return
        selectedPort = port
        selectedDevice = device
        _endRipple()
    }

    function _endRipple() {
        rippleData.clearData()
        rippleData.rippleRoutingEnabled = false
        rippleData.rippleUnrouteEnabled = false
    }

    // The socket of the selected device's card, counted back from the tapped one.
    function _socketAt(cardIndex, socketIndex) {
        const cards = selectedDevice.cards
        return _senderSelection ? cards.senderSocket(cardIndex, socketIndex) : cards.receiverSocket(cardIndex, socketIndex)
    }

    function _feedsChannelSocket(socket, channelSocket) {
        if (!socket || !channelSocket || !socket.isRouted)
            return false
        return _senderSelection ? channelSocket.isRoutedTo(socket) : socket.isRoutedTo(channelSocket)
    }

    function socketTapped(socket, cardIndex, socketIndex) {
        if (!socket || !selectedDevice)
            return
        let selection = socket
        let unroute = false
        if (!rippleData.rippleRoutingEnabled) {
            if (_matrixRoute) {
                unroute = socket.isRouted && matrixSocket !== null && matrixSocket.isRoutedTo(socket)
            } else {
                for (let i = 0; i < channelSockets.length; ++i) {
                    if (_feedsChannelSocket(socket, channelSockets[i])) {
                        selection = _socketAt(cardIndex, socketIndex - i)
                        unroute = true
                        break
                    }
                }
            }
        }
        if (_senderSelection)
            rippleData.senderSelected(selection, selectedPort, selectedDevice)
        else
            rippleData.receiverSelected(selection, selectedPort, selectedDevice)
        if (rippleData.rippleRoutingEnabled)
            return
        if (unroute)
            routingManager.rippleUnroute(rippleData.routingModel, false)
        else
            routingManager.rippleRoute(rippleData.routingModel)
        rippleData.clearData()
    }

    function _carryOut(unrouteAll) {
        if (rippleData.rippleUnrouteEnabled)
            routingManager.rippleUnroute(rippleData.routingModel, unrouteAll)
        else
            routingManager.rippleRoute(rippleData.routingModel)
    }

    function confirmRipple() {
        if (rippleData.overwriteModel.count > 0) {
            overwriteDialog.showDialog()
            return
        }
        _carryOut(true)
        _endRipple()
    }

    function toggleStereo() {
        if (!channel.isStereo && channel.type === Orvenna.StripTypeInput && channel.channelAutomixer
                && channel.channelAutomixer.active) {
            const target = channel
            const dialog = viewStack.openView(confirmation, "Confirm", {
                title: qsTr("Switch stereo mode?") + phrase.isTranslatable,
                text: qsTr("Changing stereo mode will disable Automixer on this channel. Continue?") + phrase.isTranslatable,
                okText: qsTr("OK") + phrase.isTranslatable
            }, false)
            if (dialog)
                dialog.okClicked.connect(function() { target.isStereo = true })
            return
        }
        channel.isStereo = !channel.isStereo
    }

    onViewStatusChanged: {
        if (_previousStatus === ViewStatus.Active && viewStatus !== ViewStatus.Active) {
            rippleData.clearData()
            rippleData.rippleUnrouteEnabled = false
        }
        if (viewStatus === ViewStatus.Inactivating) {
            previousFirstSocket = channelSockets.length > 0 ? channelSockets[0] : null
            defaultDeviceType = DeviceType.LocalIO
            excludedPortTypes = []
        } else if (viewStatus === ViewStatus.Activating) {
            setRoutingProperties()
            selectPortAndDevice()
        }
        _previousStatus = viewStatus
    }
    onChannelSocketsChanged: {
        if (viewStatus === ViewStatus.Active)
            selectPortAndDevice()
    }
    onChannelChanged: {
        setRoutingProperties()
        if (viewStatus === ViewStatus.Active)
            rippleData.clearData()
    }

    Connections {
        target: uiModel.session
        function onSessionLoadingStateChanged() {
            if (uiModel.session.sessionLoading)
                view.autoRouteEnabled = true
        }
    }

    component StateAction: Action {
        property bool on: false
        checkable: true
        checked: on
        // Triggering toggles the check; the view's state decides it.
        onTriggered: checked = Qt.binding(function() { return on })
    }

    topBarActions: [
        StateAction {
            objectName: "rippleRouteAction"
            text: qsTr("Ripple Route") + phrase.isTranslatable
            iconSource: "img/routing/rippleroute"
            on: rippleData.rippleRoutingEnabled && !rippleData.rippleUnrouteEnabled
            enabled: view._rippleAllowed
            onTriggered: {
                if (rippleData.rippleUnrouteEnabled) {
                    rippleData.rippleUnrouteEnabled = false
                    rippleData.rippleRoutingEnabled = true
                } else {
                    rippleData.rippleRoutingEnabled = !rippleData.rippleRoutingEnabled
                }
                rippleData.clearData()
            }
        },
        StateAction {
            objectName: "clearRoutingAction"
            text: qsTr("Clear Routing") + phrase.isTranslatable
            iconSource: "img/routing/rippleunroute"
            on: rippleData.rippleRoutingEnabled && rippleData.rippleUnrouteEnabled
            enabled: view._rippleAllowed
            onTriggered: {
                rippleData.rippleUnrouteEnabled = !rippleData.rippleUnrouteEnabled
                rippleData.rippleRoutingEnabled = rippleData.rippleUnrouteEnabled
                rippleData.clearData()
            }
        },
        Action {
            objectName: "stereoModeAction"
            text: qsTr(RoutingHelper.stereoModeText(view._stereoMode)) + phrase.isTranslatable
            iconSource: RoutingHelper.stereoModeIcon(view._stereoMode)
            enabled: view.routeSelectionType === RouteSelectionType.InputRoute && view.channel !== null
            onTriggered: view.toggleStereo()
        },
        StateAction {
            objectName: "sendReturnAction"
            text: qsTr("Send + Return") + phrase.isTranslatable
            iconSource: view.autoRouteEnabled ? "img/routing/send&return-on" : "img/routing/send&return-off"
            on: view.autoRouteEnabled
            enabled: view.showAutoRouteOption && routingFunctions.autoRouteEnabledForDevice(view.selectedDevice)
            onTriggered: view.autoRouteEnabled = !view.autoRouteEnabled
        }
    ]

    RoutingFunctions {
        id: routingFunctions
        selectedDevice: view.selectedDevice
        routeSelectionType: view.routeSelectionType
        routeSelectionMode: view.routeSelectionMode
    }

    RippleRouteData {
        id: rippleData
        autoRoutingEnabled: view.autoRouteEnabled
        selectedChannel: view.channel
        bankModel: uiModel.banks
        masterBank: uiModel.masterBank
        pinnedChannels: uiModel.pinnedChannels
        matrixInputModel: uiModel.session ? uiModel.session.matrixInputs : null
        routeSelectionType: view.routeSelectionType
        selectedMatrixInputSocket: null
    }

    component ChannelRoutes: RouteModel {
        property int socketIndex: 0
        socketStore: socketStorage
        senderSocket: !view._senderSelection && view.channelSockets.length > socketIndex
                      ? view.channelSockets[socketIndex] : null
    }
    ChannelRoutes { id: leftRoutes; socketIndex: 0 }
    ChannelRoutes { id: rightRoutes; socketIndex: 1 }
    ChannelRoutes { id: centreRoutes; socketIndex: 2 }

    function _confirmPort(title, text, onOk) {
        const dialog = viewStack.openView(confirmation, "Confirm", {title: title, text: text, okText: qsTr("OK") + phrase.isTranslatable}, false)
        if (dialog)
            dialog.okClicked.connect(onOk)
    }

    Component {
        id: socketControlMode
        SocketControlModeControl {
            port: view.selectedPort
        }
    }

    Component {
        id: danteControls
        Column {
            spacing: metrics.marginMedium
            SocketControlModeControl {
                port: view.selectedPort
            }
            SampleRateConversionControl {
                port: view.selectedPort
                wrexaCard: wrexaController.wrexaCardFor(view.selectedPort)
            }
        }
    }

    Component {
        id: madiControls
        Column {
            spacing: metrics.marginMedium
            SocketControlModeControl {
                port: view.selectedPort
            }
            MadiSampleRateConversionControl {
                port: view.selectedPort
                wrexaCard: wrexaController.wrexaCardFor(view.selectedPort)
            }
        }
    }

    Component {
        id: rackWarning
        HosvarrackSamplerateMismatchWarning {}
    }

    Component {
        id: centreLegWarning
        CentreLegAudioDropOutWarning {}
    }

    Component {
        id: disconnectedWarning
        DeviceDisconnectedWarning {
            portName: view.selectedPort ? view.selectedPort.name : ""
            deviceName: view.selectedDevice ? view.selectedDevice.deviceName : ""
            onRemoveClicked: {
                const port = view.selectedPort
                view._confirmPort(qsTr("Confirm removal") + phrase.isTranslatable,
                                  qsTr("Do you really want to remove %1 and any associated routes from this session?").arg(deviceName) + phrase.isTranslatable,
                                  function() {
                                      wrexaController.resetPort(port)
                                      view.selectPortAndDevice()
                                  })
            }
        }
    }

    Component {
        id: changedWarning
        DeviceConfigurationChangedWarning {
            deviceName: view.selectedDevice ? view.selectedDevice.deviceName : ""
            allowConform: view.selectedPort !== null && view.selectedPort.connectedDeviceSupported
            onConformClicked: {
                const port = view.selectedPort
                view._confirmPort(qsTr("Confirm conform") + phrase.isTranslatable,
                                  qsTr("Do you really want to conform %1? Any routes associated with cards that have been changed will be lost.").arg(deviceName) + phrase.isTranslatable,
                                  function() { wrexaController.conformPortToHardware(port) })
            }
        }
    }

    Component {
        id: confirmation
        ConfirmDialog {
            cancelText: qsTr("Cancel") + phrase.isTranslatable
        }
    }

    Row {
        id: layout

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: metrics.marginMedium
        anchors.rightMargin: metrics.marginMedium + metrics.stripWidth
        spacing: metrics.marginMedium

        Column {
            id: portColumn

            width: metrics.stripWidth * 2
            height: parent.height
            spacing: metrics.marginSmall

            CommonText {
                font.pixelSize: metrics.fontSizeLarge
                text: qsTr("Ports") + phrase.isTranslatable
            }

            ListView {
                objectName: "portList"
                width: parent.width
                height: parent.height - y
                clip: true
                spacing: metrics.marginSmall
                model: ioModel.ports
                delegate: PortDelegate {
                    readonly property bool excluded: port !== null && view.excludedPortTypes.indexOf(port.portType) >= 0

                    objectName: "port_" + port.name
                    width: ListView.view.width
                    port: model.port
                    enabled: !excluded
                    opacity: excluded ? 0.7 : 1
                    selected: port === view.selectedPort
                    routeSelectionMode: view.routeSelectionMode
                    selectedDevice: port === view.selectedPort ? view.selectedDevice : null
                    onDeviceSelected: {
                        if (device)
                            view.selectDevice(port, device)
                    }
                }
            }
        }

        Column {
            width: metrics.stripWidth * 5
            height: parent.height
            spacing: metrics.marginSmall

            Row {
                objectName: "deviceHeader"
                height: metrics.stripBlockHeightSmall / 2
                spacing: metrics.marginSmall
                CommonText {
                    textFormat: Text.PlainText
                    text: view.selectedPort ? view.selectedPort.name : ""
                }
                Image {
                    height: parent.height
                    width: height
                    rotation: 90
                    fillMode: Image.PreserveAspectFit
                    source: "img/common/white-arrow"
                }
                CommonText {
                    objectName: "selectedDeviceName"
                    textFormat: Text.PlainText
                    text: view.selectedDevice ? view.selectedDevice.deviceName : ""
                }
            }

            CardListing {
                objectName: "socketArea"
                width: parent.width
                height: parent.height - y
                cardModel: view.selectedDevice ? view.selectedDevice.cards : null
                routeSelectionMode: view.routeSelectionMode
                channelSockets: view.channelSockets
                rippleRoutingEnabled: rippleData.rippleRoutingEnabled
                rippleRouteDataObject: rippleData
                onSocketSelected: view.socketTapped(socket, cardIndex, socketIndex)
            }
        }

        Item {
            width: metrics.stripWidth * 2
            height: parent.height

            Flickable {
                id: information

                objectName: "information"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: warning.top
                clip: true
                contentHeight: infoContent.height
                Column {
                    id: infoContent
                    width: parent.width
                    spacing: metrics.marginMedium
                    Loader {
                        objectName: "portControl"
                        width: parent.width
                        visible: warning.item === null
                        sourceComponent: {
                            const port = view.selectedPort
                            if (!port)
                                return null
                            switch (port.portDeviceType) {
                            case Port.Tarnak:
                                return operationModeControl
                            case Port.Dante6496:
                                return danteControls
                            case Port.Madi:
                            case Port.MadiCat5:
                                return madiControls
                            }
                            return port.hasSocketControlMode ? socketControlMode : null
                        }
                        Component {
                            id: operationModeControl
                            WrexaCardOperationModeControl {
                                port: view.selectedPort
                            }
                        }
                    }
                    Loader {
                        id: routeListingLoader
                        objectName: "routeListingLoader"
                        width: parent.width
                        sourceComponent: RouteListing {
                            objectName: "routeListing"
                            firstSocket: view.channelSockets.length > 0 ? view.channelSockets[0] : null
                            rightSocket: view.channelSockets.length > 1 ? view.channelSockets[1] : null
                            centreSocket: view.channelSockets.length > 2 ? view.channelSockets[2] : null
                            leftModel: leftRoutes
                            rightModel: rightRoutes
                            centreModel: centreRoutes
                            channelName: view._matrixRoute ? view._matrixInputName : view.channel ? view.channel.name : ""
                            stereoMode: view._stereoMode
                            routeSelectionMode: view.routeSelectionMode
                        }
                    }
                }
            }
            LinearGradient {
                anchors.left: information.left
                anchors.right: information.right
                anchors.bottom: information.bottom
                height: metrics.stripWidth / 4
                visible: !information.atYEnd
                start: Qt.point(0, 0)
                end: Qt.point(0, height)
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: colors.background }
                }
            }

            Loader {
                id: warning

                objectName: "warning"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                sourceComponent: {
                    const port = view.selectedPort
                    if (port && (!port.connectedDeviceSupported || port.currentDeviceNotSupported))
                        return rackWarning
                    const threeLegs = view._stereoMode === Channel.LCR || view._stereoMode === Channel.LRM
                    if (threeLegs && !view._matrixRoute && view.selectedDevice
                            && view.selectedDevice.deviceType === DeviceType.Effect)
                        return centreLegWarning
                    return null
                }
            }

            // Opaque, so that the information column beneath does not show through.
            Rectangle {
                objectName: "portPanel"
                anchors.fill: parent
                visible: portWarning.active
                color: colors.background

                Loader {
                    id: portWarning

                    anchors.fill: parent
                    active: !rippleData.rippleRoutingEnabled && view.selectedPort !== null
                            && (!view.selectedPort.isConnected || !view.selectedPort.conformsToHardware)
                    sourceComponent: view.selectedPort && !view.selectedPort.isConnected ? disconnectedWarning
                                                                                           : changedWarning
                }
            }

            RippleRouteInfoColumn {
                objectName: "rippleInfo"
                anchors.fill: parent
                visible: rippleData.rippleRoutingEnabled
                rippleData: rippleData
                clearMode: rippleData.rippleUnrouteEnabled
                matrixRoute: view._matrixRoute
                onCancelClicked: {
                    rippleData.clearData()
                    rippleData.rippleRoutingEnabled = false
                }
                onOkClicked: view.confirmRipple()
            }
        }
    }

    Loader {
        objectName: "rotaryColumn"
        anchors.right: parent.right
        anchors.top: parent.top
        width: metrics.stripWidth
        height: metrics.stripWidth * 4
        sourceComponent: view._senderSelection ? senderRotaries : receiverRotaries
    }

    Component {
        id: senderRotaries
        SenderSocketRotaries {
            audioReceiverObject: view.channel ? view.channel.inputSockets : null
            insertObject: view.insertObject
            senderSockets: view.channelSockets
            routingViewActive: view.viewStatus === ViewStatus.Active
        }
    }

    Component {
        id: receiverRotaries
        ReceiverSocketRotaries {
            insertObject: view.insertObject
            directOutObject: view.directOutObject
            routingViewActive: view.viewStatus === ViewStatus.Active
            routingSupportsTrim: leftRoutes.count > 0
                                 && leftRoutes.itemAt(leftRoutes.count - 1).socketType !== SocketType.Internal
        }
    }

    OverwriteSocketRouteDialog {
        id: overwriteDialog

        objectName: "overwriteDialog"
        anchors.fill: parent
        model: rippleData.overwriteModel
        onCancelClicked: view._endRipple()
        onOverwriteClicked: {
            view._carryOut(false)
            clearDialog()
            view._endRipple()
        }
    }
}
