import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// The routing view on the real console window, its I/O model and routing manager.
Item {
    id: root

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    // The first session load settles before the tests start.
    Timer {
        id: firstLoadSettling
        interval: 2500
        running: true
    }

    Component {
        id: windowLoader
        Loader {
            source: "qrc:/Window.qml"
            width: root.width
            height: root.height
            focus: true
        }
    }

    Instantiator {
        id: slotPorts
        model: wrexaController
        QtObject {
            readonly property var port: modelData
        }
    }

    PixelReader {
        id: pixelReader
        width: root.width
        height: root.height
    }

    function firstInput() { return uiModel.session.channels.firstInputChannel() }

    function channelOfType(type) {
        const channels = uiModel.session.channels
        for (let i = 0; channels.at(i); ++i) {
            if (channels.at(i).type === type)
                return channels.at(i)
        }
        return null
    }

    TestCase {
        id: routing
        name: "RoutingView"
        when: windowShown && !firstLoadSettling.running

        property int savedMasterMode: -1

        // Receivers a test routed; unrouted again after it.
        property var routedReceivers: []

        function cleanup() {
            for (const receiver of routedReceivers)
                receiver.setAudioSource(null)
            routedReceivers = []
            firstInput().isStereo = false
            if (savedMasterMode >= 0)
                channelOfType(Orvenna.StripTypeMaster).stereoMode = savedMasterMode
            savedMasterMode = -1
            uiModel.selectChannel(null)
        }

        // The last window goes before the engine, so none of its incubations is left pending.
        function cleanupTestCase() { wait(1) }

        function openRouting(title, properties) {
            const host = createTemporaryObject(windowLoader, root)
            verify(host.status === Loader.Ready)
            const win = host.item
            const view = win.openIORoutingView(title, properties)
            verify(view !== null && view !== undefined, "the routing view opens")
            tryCompare(view, "viewStatus", 2)
            return view
        }

        function action(view, name) {
            for (let i = 0; i < view.topBarActions.length; ++i) {
                if (view.topBarActions[i].objectName === name)
                    return view.topBarActions[i]
            }
            return null
        }

        function tapSocket(view, card, index) {
            const socket = findChild(findChild(view, "card" + card), "socket" + index)
            verify(socket !== null, "socket " + index + " is shown")
            mouseClick(socket)
        }

        function selectDevice(view, deviceType) {
            const ports = ioModel.ports
            for (let p = 0; p < ports.count; ++p) {
                const port = ports.portAt(p)
                for (let d = 0; d < port.devices.count; ++d) {
                    if (port.devices.deviceAt(d).deviceType === deviceType) {
                        view.selectDevice(port, port.devices.deviceAt(d))
                        return port.devices.deviceAt(d)
                    }
                }
            }
            fail("no device of type " + deviceType)
        }

        function test_setUpByRouteType_data() {
            return [
                {tag: "input", type: RouteSelectionType.InputRoute, title: "Input Route",
                 mode: RouteSelection.SelectSender, option: false, auto: false, device: DeviceType.LocalIO, internal: false},
                {tag: "record send", type: RouteSelectionType.RecordingInsertSendRoute, title: "Record Send",
                 mode: RouteSelection.SelectReceiver, option: true, auto: true, device: DeviceType.OmblerMadi, internal: true},
                {tag: "record return", type: RouteSelectionType.RecordingInsertReturnRoute, title: "Record Return",
                 mode: RouteSelection.SelectSender, option: true, auto: true, device: DeviceType.OmblerMadi, internal: true},
                {tag: "insert A send keeps auto", type: RouteSelectionType.PreInsertSendRoute, title: "Insert A Send",
                 mode: RouteSelection.SelectReceiver, option: true, auto: false, device: DeviceType.LocalIO, internal: false},
                {tag: "insert B return keeps auto", type: RouteSelectionType.PostInsertReturnRoute, title: "Insert B Return",
                 mode: RouteSelection.SelectSender, option: true, auto: false, device: DeviceType.LocalIO, internal: false},
                {tag: "output", type: RouteSelectionType.OutputRoute, title: "Output Route",
                 mode: RouteSelection.SelectReceiver, option: false, auto: false, device: DeviceType.LocalIO, internal: false},
                {tag: "side chain", type: RouteSelectionType.SideChainRoute, title: "Side Chain Input",
                 mode: RouteSelection.SelectSender, option: false, auto: false, device: DeviceType.LocalIO, internal: false}
            ]
        }

        function test_setUpByRouteType(data) {
            uiModel.selectChannel(firstInput())
            const view = openRouting("Routing", {routeSelectionType: data.type, autoRouteEnabled: false})
            compare(view.title, data.title)
            compare(view.routeSelectionMode, data.mode)
            compare(view.showAutoRouteOption, data.option)
            compare(view.autoRouteEnabled, data.auto)
            compare(view.defaultDeviceType, data.device)
            compare(view.excludedPortTypes.indexOf(Port.PortInternal) >= 0, data.internal)
            verify(view.channelSockets.length > 0, "the channel's sockets are listed")
            verify(view.selectedDevice !== null)
            compare(view.subtitle, view.channelSockets[0].name)
            const ripple = action(view, "rippleRouteAction")
            compare(ripple.enabled, data.type !== RouteSelectionType.SideChainRoute)
            compare(action(view, "stereoModeAction").enabled, data.type === RouteSelectionType.InputRoute)
        }

        function test_singleTapRoutesAndUnroutesBothStereoInputs_data() {
            return [{tag: "tap the first again", again: 4}, {tag: "tap the second", again: 5}]
        }

        function test_singleTapRoutesAndUnroutesBothStereoInputs(data) {
            const channel = firstInput()
            channel.isStereo = true
            uiModel.selectChannel(channel)
            const view = openRouting("Input Selection", {routeSelectionMode: RouteSelection.SelectSender,
                                                         routeSelectionType: RouteSelectionType.InputRoute})
            compare(view.selectedDevice.deviceType, DeviceType.LocalIO)
            compare(view.channelSockets.length, 2)
            const cards = view.selectedDevice.cards
            const left = cards.senderSocket(0, 4)
            const right = cards.senderSocket(0, 5)
            tapSocket(view, 0, 4)
            verify(view.channelSockets[0].isRoutedTo(left), "the left input comes from the tapped socket")
            verify(view.channelSockets[1].isRoutedTo(right), "the right input comes from the next socket")
            compare(view.channelSockets[0].senderSocket.fullName, left.fullName)
            tapSocket(view, 0, data.again)
            verify(!view.channelSockets[0].isRouted, "the left input is unrouted")
            verify(!view.channelSockets[1].isRouted, "the right input is unrouted")
        }

        function test_sendReturnOffered_data() {
            return [
                {tag: "insert send to an effect", type: RouteSelectionType.PreInsertSendRoute, device: DeviceType.Effect, offered: true},
                {tag: "insert return from a graphic EQ", type: RouteSelectionType.PostInsertReturnRoute, device: DeviceType.GraphicEq, offered: true},
                {tag: "insert send to the analogue sockets", type: RouteSelectionType.PreInsertSendRoute, device: DeviceType.LocalIO, offered: false},
                {tag: "record send to MADI", type: RouteSelectionType.RecordingInsertSendRoute, device: DeviceType.OmblerMadi, offered: true},
                {tag: "output to an effect", type: RouteSelectionType.OutputRoute, device: DeviceType.Effect, offered: false}
            ]
        }

        function test_sendReturnOffered(data) {
            uiModel.selectChannel(firstInput())
            const view = openRouting("Routing", {routeSelectionType: data.type, autoRouteEnabled: true})
            selectDevice(view, data.device)
            const sendReturn = action(view, "sendReturnAction")
            compare(sendReturn.enabled, data.offered)
            if (!data.offered)
                return
            verify(sendReturn.checked)
            sendReturn.trigger()
            compare(view.autoRouteEnabled, false)
            compare(sendReturn.checked, false)
            sendReturn.trigger()
            compare(view.autoRouteEnabled, true)
            compare(sendReturn.checked, true)
        }

        function test_rippleAndClearActions() {
            uiModel.selectChannel(firstInput())
            const view = openRouting("Input Selection", {routeSelectionType: RouteSelectionType.InputRoute})
            const ripple = action(view, "rippleRouteAction")
            const clear = action(view, "clearRoutingAction")
            const info = findChild(view, "rippleInfo")
            verify(!info.visible)
            ripple.trigger()
            verify(ripple.checked && !clear.checked)
            verify(info.visible)
            compare(findChild(info, "heading").text, "Ripple Route")
            compare(findChild(info, "socketFrom").text, "From: not selected")
            compare(findChild(info, "itemTo").text, "To: Not selected")
            verify(!findChild(info, "okButton").visible, "no Route button before a selection is ready")
            clear.trigger()
            verify(clear.checked && !ripple.checked)
            compare(findChild(info, "heading").text, "Clear Routings")
            ripple.trigger()
            verify(ripple.checked && !clear.checked, "ripple route leaves clear mode for ripple routing")
            ripple.trigger()
            verify(!ripple.checked && !clear.checked)
            verify(!info.visible)
        }

        function test_anotherDeviceCancelsRipple_data() {
            return [{tag: "ripple", action: "rippleRouteAction"}, {tag: "clear", action: "clearRoutingAction"}]
        }

        function test_anotherDeviceCancelsRipple(data) {
            uiModel.selectChannel(firstInput())
            const view = openRouting("Input Selection", {routeSelectionType: RouteSelectionType.InputRoute})
            action(view, data.action).trigger()
            verify(findChild(view, "rippleInfo").visible)
            selectDevice(view, DeviceType.Aes)
            compare(view.selectedDevice.deviceType, DeviceType.Aes)
            verify(!findChild(view, "rippleInfo").visible)
            verify(!action(view, "rippleRouteAction").checked)
            verify(!action(view, "clearRoutingAction").checked)
            compare(findChild(view, "selectedDeviceName").text, view.selectedDevice.deviceName)
        }

        function test_listingOfAFreeChannel_data() {
            return [
                {tag: "input", type: RouteSelectionType.InputRoute, summary: "%1 has no input route selected",
                 hint: "Tap a socket from the device list to route audio in"},
                {tag: "output", type: RouteSelectionType.OutputRoute, summary: null,
                 hint: "Tap a socket from the device list to route audio out"}
            ]
        }

        function test_listingOfAFreeChannel(data) {
            const channel = firstInput()
            uiModel.selectChannel(channel)
            const view = openRouting("Routing", {routeSelectionType: data.type})
            for (let i = 0; i < view.channelSockets.length; ++i) {
                if (data.type === RouteSelectionType.InputRoute)
                    view.channelSockets[i].setAudioSource(null)
            }
            const loader = findChild(view, "routeListingLoader")
            tryCompare(loader, "status", Loader.Ready)
            const shown = loader.item
            const summary = findChild(shown, "summary").text
            if (data.summary !== null)
                compare(summary, data.summary.arg(channel.name))
            else
                verify(summary.indexOf(channel.name) === 0, summary)
            if (summary.indexOf("no ") >= 0)
                compare(findChild(shown, "hint").text, data.hint)
        }

        function test_listingOfARoutedStereoInput() {
            const channel = firstInput()
            channel.isStereo = true
            uiModel.selectChannel(channel)
            const view = openRouting("Input Selection", {routeSelectionType: RouteSelectionType.InputRoute})
            const cards = view.selectedDevice.cards
            const left = cards.senderSocket(0, 2)
            const right = cards.senderSocket(0, 3)
            view.channelSockets[0].setAudioSource(left)
            view.channelSockets[1].setAudioSource(right)
            tryVerify(function() { return view.channelSockets[1].isRoutedTo(right) })
            const loader = findChild(view, "routeListingLoader")
            tryCompare(loader, "status", Loader.Ready)
            const listing = loader.item
            compare(findChild(listing, "summary").text, channel.name + " input is routed from:")
            verify(!findChild(listing, "hint").visible)
            const rows = findChild(listing, "inputRoutes")
            verify(rows.visible)
            compare(listing.deviceLabel(left), "Analogue: ")
            let texts = []
            for (let i = 0; i < rows.children.length; ++i) {
                const row = rows.children[i]
                if (row.visible && row.children.length === 2)
                    texts.push(row.children[0].text + row.children[1].text)
            }
            compare(texts, ["Analogue: " + left.fullName + " (L)", "Analogue: " + right.fullName + " (R)"])
            view.channelSockets[0].setAudioSource(null)
            view.channelSockets[1].setAudioSource(null)
        }

        function test_centreLegWarning_data() {
            return [
                {tag: "LCR to an effect", mode: Channel.LCR, device: DeviceType.Effect, shown: true},
                {tag: "LRM to an effect", mode: Channel.LRM, device: DeviceType.Effect, shown: true},
                {tag: "stereo to an effect", mode: Channel.Stereo, device: DeviceType.Effect, shown: false},
                {tag: "LCR to the analogue sockets", mode: Channel.LCR, device: DeviceType.LocalIO, shown: false}
            ]
        }

        function test_centreLegWarning(data) {
            const master = channelOfType(Orvenna.StripTypeMaster)
            savedMasterMode = master.stereoMode
            master.stereoMode = data.mode
            compare(master.stereoMode, data.mode)
            uiModel.selectChannel(master)
            const view = openRouting("Insert Send", {routeSelectionType: RouteSelectionType.PreInsertSendRoute})
            selectDevice(view, data.device)
            const warning = findChild(view, "warning")
            compare(warning.item !== null, data.shown)
        }

        function test_stereoModeActionTogglesTheInput() {
            const channel = firstInput()
            uiModel.selectChannel(channel)
            const view = openRouting("Input Selection", {routeSelectionType: RouteSelectionType.InputRoute})
            const stereo = action(view, "stereoModeAction")
            compare(stereo.text, "Mono")
            verify(String(stereo.iconSource).endsWith("img/channelsetup/mono"))
            stereo.trigger()
            verify(channel.isStereo)
            compare(stereo.text, "Stereo")
            verify(String(stereo.iconSource).endsWith("img/channelsetup/stereo"))
            stereo.trigger()
            verify(!channel.isStereo)
        }

        function test_rotaryColumn_data() {
            return [
                {tag: "insert send", type: RouteSelectionType.PreInsertSendRoute, rotary: true},
                {tag: "output", type: RouteSelectionType.OutputRoute, rotary: false},
                {tag: "input", type: RouteSelectionType.InputRoute, rotary: false}
            ]
        }

        function test_rotaryColumn(data) {
            const channel = firstInput()
            uiModel.selectChannel(channel)
            const view = openRouting("Routing", {routeSelectionType: data.type})
            const trim = findChild(view, "sendTrimRotary")
            compare(trim !== null, data.rotary)
            if (!data.rotary)
                return
            compare(view.insertObject, channel.preInsert)
            const before = channel.preInsert.sendTrim
            // Without a routed card socket the send trim is not offered.
            verify(!trim.active)
            trim.primaryControlChanged(5)
            compare(channel.preInsert.sendTrim, before)
        }

        function deviceOfType(deviceType) {
            const ports = ioModel.ports
            for (let p = 0; p < ports.count; ++p) {
                const devices = ports.portAt(p).devices
                for (let d = 0; d < devices.count; ++d) {
                    if (devices.deviceAt(d).deviceType === deviceType)
                        return devices.deviceAt(d)
                }
            }
            fail("no device of type " + deviceType)
        }

        // The oscillator whose frequency can be set.
        function tunableOscillator() {
            const cards = deviceOfType(DeviceType.SignalGenerator).cards
            for (let i = 0; cards.senderSocket(0, i); ++i) {
                if (cards.senderSocket(0, i).hasFrequencyProperty)
                    return cards.senderSocket(0, i)
            }
            fail("no oscillator with a frequency")
        }

        function route(receiver, sender) {
            routedReceivers = routedReceivers.concat([receiver])
            receiver.setAudioSource(sender)
            tryVerify(function() { return receiver.isRoutedTo(sender) })
        }

        function rotaryIn(view, place) {
            const loader = findChild(findChild(view, "rotaryColumn").item, "indicatorLoader" + place)
            return loader.item
        }

        function openInputRoute(stereo) {
            const channel = firstInput()
            channel.isStereo = stereo
            uiModel.selectChannel(channel)
            return openRouting("Input Selection", {routeSelectionMode: RouteSelection.SelectSender,
                                                   routeSelectionType: RouteSelectionType.InputRoute})
        }

        function openMasterInsertReturn(stereoMode) {
            const master = channelOfType(Orvenna.StripTypeMaster)
            savedMasterMode = master.stereoMode
            master.stereoMode = stereoMode
            uiModel.selectChannel(master)
            return openRouting("Insert Return", {routeSelectionType: RouteSelectionType.PreInsertReturnRoute})
        }

        // What the sender of the first routed socket offers decides which rotary stands where.
        function test_senderRotaryPlacement_data() {
            return [
                {tag: "microphone into the input", route: "input", sender: DeviceType.LocalIO, socket: 6,
                 places: ["gainRotary", "phantomRotary", "", ""], trimText: ""},
                {tag: "oscillator into the input", route: "input", sender: DeviceType.SignalGenerator, socket: -1,
                 places: ["trimRotary", "frequencyRotary", "", ""], trimText: "Trim"},
                {tag: "microphone into an insert return", route: "insert", sender: DeviceType.LocalIO, socket: 6,
                 places: ["gainRotary", "phantomRotary", "trimRotary", ""], trimText: "Return Trim"},
                {tag: "AES card socket into an insert return", route: "insert", sender: DeviceType.Aes, socket: 0,
                 places: ["trimRotary", "", "", ""], trimText: "Return Trim"},
                {tag: "internal effect socket into an insert return", route: "insert", sender: DeviceType.Effect, socket: 0,
                 places: ["", "", "", ""], trimText: ""}
            ]
        }

        function test_senderRotaryPlacement(data) {
            const view = data.route === "input" ? openInputRoute(false) : openMasterInsertReturn(Channel.Stereo)
            const sender = data.socket < 0 ? tunableOscillator() : deviceOfType(data.sender).cards.senderSocket(0, data.socket)
            verify(sender !== null)
            route(view.channelSockets[0], sender)
            for (let place = 1; place <= 4; ++place) {
                const rotary = rotaryIn(view, place)
                compare(rotary.objectName, data.places[place - 1], "place " + place)
                compare(rotary.active, data.places[place - 1] !== "", "place " + place + " active")
            }
            const trim = findChild(view, "trimRotary")
            if (data.trimText !== "")
                compare(trim.primaryText, data.trimText)
        }

        function test_oscillatorFrequencySteps_data() {
            return [{tag: "one step up", steps: 1, frequency: 1025}, {tag: "one step down", steps: -1, frequency: 975}]
        }

        function test_oscillatorFrequencySteps(data) {
            const view = openInputRoute(false)
            const oscillator = tunableOscillator()
            const before = oscillator.frequency
            route(view.channelSockets[0], oscillator)
            oscillator.frequency = 1000
            tryCompare(oscillator, "frequency", 1000)
            const rotary = findChild(view, "frequencyRotary")
            verify(rotary.active)
            rotary.primaryControlChanged(data.steps)
            tryCompare(oscillator, "frequency", data.frequency)
            oscillator.frequency = before
        }

        function test_lcrPhantomTogglesAllThree() {
            const view = openMasterInsertReturn(Channel.LCR)
            compare(view.channelSockets.length, 3)
            const cards = deviceOfType(DeviceType.LocalIO).cards
            const senders = [cards.senderSocket(0, 10), cards.senderSocket(0, 11), cards.senderSocket(0, 12)]
            for (let i = 0; i < 3; ++i) {
                senders[i].phantomPower = false
                route(view.channelSockets[i], senders[i])
            }
            const phantom = findChild(view, "phantomRotary")
            compare(phantom.primaryPrefix, "Off")
            mouseClick(phantom)
            for (let i = 0; i < 3; ++i)
                tryCompare(senders[i], "phantomPower", true)
            compare(phantom.primaryPrefix, "On")
            mouseClick(phantom)
            for (let i = 0; i < 3; ++i)
                tryCompare(senders[i], "phantomPower", false)
        }

        // The channel's own inputs keep left and right in step through the input gain.
        function test_gainOfAStereoInputFedByTwoMicrophones() {
            const view = openInputRoute(true)
            const cards = view.selectedDevice.cards
            const left = cards.senderSocket(0, 8)
            const right = cards.senderSocket(0, 9)
            route(view.channelSockets[0], left)
            route(view.channelSockets[1], right)
            left.gain = 10
            right.gain = 0
            tryCompare(left, "gain", 10)
            findChild(view, "gainRotary").primaryControlChanged(2)
            tryCompare(left, "gain", 11)
            tryCompare(right, "gain", 11)
        }

        function test_returnTrimOfAnInsertFedFromACardSocket() {
            const master = channelOfType(Orvenna.StripTypeMaster)
            const view = openMasterInsertReturn(Channel.Stereo)
            route(view.channelSockets[0], deviceOfType(DeviceType.Aes).cards.senderSocket(0, 1))
            const before = master.preInsert.returnTrim
            findChild(view, "trimRotary").primaryControlChanged(5)
            tryCompare(master.preInsert, "returnTrim", before + 1)
            master.preInsert.returnTrim = before
        }

        // A MADI card in slot 1: the port's control mode above its rate control, switched by the buttons.
        function test_aMadiPortShowsItsControlModeAndRateControls() {
            const port = slotPorts.objectAt(0).port
            wrexaController.connectWrexaCard(0, Port.Madi)
            tryCompare(wrexaController.wrexaCardFor(port), "connected", true, 15000)
            tryVerify(function() { return port.devices.count > 0 && port.hasSocketControlMode }, 10000)
            const view = openInputRoute(false)
            view.selectDevice(port, port.devices.deviceAt(0))
            const control = findChild(view, "portControl")
            tryVerify(function() { return control.item !== null })
            verify(control.visible)
            verify(findChild(control.item, "autoButton") !== null, "the MADI rate control")
            const full = findChild(control.item, "fullButton")
            const receive = findChild(control.item, "receiveButton")
            verify(Qt.colorEqual(receive.selectionColor, colors.socketControlMode))
            mouseClick(receive, receive.width / 2, metrics.controlSizeExtraLarge / 2)
            tryCompare(port, "socketControlMode", Port.ReadOnly)
            verify(receive.checked && !full.checked)
            mouseClick(full, full.width / 2, metrics.controlSizeExtraLarge / 2)
            tryCompare(port, "socketControlMode", Port.Full)
            verify(full.checked && !receive.checked)
            wrexaController.disconnectWrexaCard(0)
        }

        // A device chosen on a port with several devices loses its arrow when another port is chosen.
        function test_anotherPortTakesTheChosenArrow() {
            uiModel.selectChannel(firstInput())
            const view = openRouting("Insert Send", {routeSelectionType: RouteSelectionType.PreInsertSendRoute})
            const ports = ioModel.ports
            let several = null
            let other = null
            for (let p = 0; p < ports.count; ++p) {
                const port = ports.portAt(p)
                if (!several && port.devices.count > 1)
                    several = port
                else if (!other && port.devices.count > 0 && port.devices.haveOutputs)
                    other = port
            }
            verify(several !== null && other !== null, "a port with several devices and another port")
            const severalDelegate = findChild(view, "port_" + several.name)
            let row = null
            for (let i = 0; i < several.devices.count && !row; ++i) {
                const candidate = findChild(severalDelegate, "deviceRow" + i)
                if (candidate && candidate.visible)
                    row = candidate
            }
            verify(row !== null, "a device row is shown")
            // The port list lays its rows out on the next frame.
            waitForRendering(row)
            mouseClick(row)
            compare(view.selectedPort, several)
            verify(findChild(row, "chosenArrow").visible, "the chosen device shows the arrow")
            mouseClick(findChild(findChild(view, "port_" + other.name), "portTitle"))
            compare(view.selectedPort, other)
            verify(!findChild(row, "chosenArrow").visible, "the other port's choice leaves no arrow behind")
            mouseClick(findChild(severalDelegate, "portTitle"))
            compare(view.selectedPort, several)
            verify(findChild(row, "chosenArrow").visible, "back on the port, its device is chosen again")
        }

        // How many pixels of the picture inside the rectangle have that colour.
        function pixelsOfColour(picture, rect, colour) {
            let count = 0
            for (let x = rect.x; x < rect.x + rect.width; ++x) {
                for (let y = rect.y; y < rect.y + rect.height; ++y) {
                    const pixel = picture.pixel(x, y)
                    if (Math.abs(pixel.r - colour.r) < 0.05 && Math.abs(pixel.g - colour.g) < 0.05
                            && Math.abs(pixel.b - colour.b) < 0.05 && pixel.a > 0.9)
                        ++count
                }
            }
            return count
        }

        // Input 1's source, from its channel setup, on a card-slot port whose card has gone: the warning
        // panel hides the information column beneath it, and its Remove button, red with its clear icon,
        // removes the port's devices once confirmed.
        function test_aDisconnectedPortsWarningCoversTheInformationAndRemoves() {
            const port = slotPorts.objectAt(0).port
            wrexaController.connectWrexaCard(0, Port.Madi)
            tryCompare(wrexaController.wrexaCardFor(port), "connected", true, 15000)
            tryVerify(function() { return port.devices.count > 0 }, 10000)
            wrexaController.disconnectWrexaCard(0)
            tryCompare(port, "isConnected", false, 15000)
            verify(port.devices.count > 0, "the session keeps the card's devices")

            const input = firstInput()
            uiModel.selectChannel(input)
            const win = createTemporaryObject(windowLoader, root).item
            const stack = findChild(win, "viewStack")
            const setup = win.openChannelSetupView()
            tryCompare(setup, "viewStatus", ViewStatus.Active)
            tryVerify(function() { return findChild(setup, "inputSourceBlock") !== null })
            mouseClick(findChild(setup, "inputSourceBlock"))
            tryVerify(function() { return stack.topViewName() === "Input Selection" }, 5000)
            const view = stack.topView()
            tryCompare(view, "viewStatus", ViewStatus.Active)
            route(view.channelSockets[0], deviceOfType(DeviceType.LocalIO).cards.senderSocket(0, 0))
            let portTitle = null
            tryVerify(function() {
                const delegate = findChild(view, "port_" + port.name)
                portTitle = delegate ? findChild(delegate, "portTitle") : null
                return portTitle !== null
            }, 5000, "the port list shows the card-slot port")
            waitForRendering(portTitle)
            mouseClick(portTitle)
            compare(view.selectedPort, port)

            const panel = findChild(view, "portPanel")
            tryCompare(panel, "visible", true)
            const listing = findChild(view, "routeListingLoader")
            tryCompare(listing, "status", Loader.Ready)
            compare(findChild(listing.item, "summary").text, input.name + " input is routed from:")
            waitForRendering(panel)
            const covered = pixelReader.pixels(panel.parent, routing)
            view.channelSockets[0].setAudioSource(null)
            tryCompare(findChild(listing.item, "summary"), "text", input.name + " has no input route selected")
            waitForRendering(panel)
            verify(pixelReader.pixels(panel.parent, routing).sameAs(covered), "the listing beneath does not show")

            const button = findChild(panel, "warningButton")
            verify(button.visible)
            compare(button.text, "Remove")
            const background = findChild(button, "background")
            const drawn = pixelReader.pixels(button, routing)
            const square = background.mapToItem(button, 0, 0, background.width, background.height)
            verify(pixelsOfColour(drawn, square, colors.red) > 4 * metrics.stripWidth / 2,
                   "a red border around the icon")
            verify(pixelsOfColour(drawn, square, Qt.rgba(1, 1, 1, 1)) > square.width * square.height / 40,
                   "the clear icon shows")
            mousePress(button, square.x + square.width / 2, square.y + square.height / 2)
            mouseRelease(button, square.x + square.width / 2, square.y + square.height / 2)
            tryVerify(function() { return stack.topViewName() === "Confirm" }, 5000)
            const dialog = stack.topView()
            compare(dialog.title, "Confirm removal")
            tryCompare(dialog, "visible", true)
            mouseClick(findChild(dialog, "doneButton"))
            tryVerify(function() { return port.devices.count === 0 }, 10000, "the port's devices are removed")
        }

        function test_matrixInputTakesItsSocketWithoutAChannel() {
            uiModel.selectChannel(firstInput())
            const input = uiModel.session.matrixInputs.itemAt(0)
            const view = openRouting("Matrix Input 1", {routeSelectionMode: RouteSelection.SelectSender,
                                                        routeSelectionType: RouteSelectionType.MatrixInputRoute,
                                                        matrixSocket: input.matrixInputSocket})
            compare(view.channel, null)
            compare(view.channelSockets.length, 1)
            compare(view.channelSockets[0], input.matrixInputSocket)
            compare(view.showAutoRouteOption, false)
            uiModel.selectChannel(uiModel.session.channels.firstInputChannel())
            compare(view.channel, null)
            compare(view.channelSockets[0], input.matrixInputSocket)
        }
    }

    // Runs last: it starts a new session through the session menu.
    TestCase {
        id: sessionLoad
        name: "RoutingViewSessionLoad"
        when: routing.completed

        function cleanupTestCase() { wait(500) }

        // The first item under parent, depth first, for which test holds.
        function itemWhere(parent, test) {
            for (let i = 0; i < parent.children.length; ++i) {
                const child = parent.children[i]
                if (test(child))
                    return child
                const found = itemWhere(child, test)
                if (found)
                    return found
            }
            return null
        }

        // A sub-action's button is clicked once it has grown to the height of the bar's buttons.
        function clickTopBarItem(win, objectName, text, fullHeight) {
            let item = null
            tryVerify(function() {
                item = itemWhere(win, function(candidate) {
                    return candidate.objectName === objectName && candidate.text === text && candidate.visible
                           && candidate.opacity === 1 && (fullHeight === undefined || candidate.height === fullHeight)
                })
                return item !== null
            }, 2000, "the top bar shows " + text)
            // The bar lays its buttons out on the next frame.
            waitForRendering(item)
            mouseClick(item)
            return item
        }

        function test_aSessionLoadTurnsSendAndReturnOn() {
            uiModel.selectChannel(firstInput())
            const host = createTemporaryObject(windowLoader, root)
            const win = host.item
            const view = win.openIORoutingView("Insert Send", {routeSelectionType: RouteSelectionType.PreInsertSendRoute,
                                                               autoRouteEnabled: false})
            tryCompare(view, "viewStatus", 2)
            compare(view.autoRouteEnabled, false)
            let seen = []
            view.autoRouteEnabledChanged.connect(function() { seen.push(view.autoRouteEnabled) })
            verify(win.openSessionMenu() !== null, "the session menu opens")
            const file = clickTopBarItem(win, "actionItem", "File...")
            clickTopBarItem(win, "subActionItem", "New", file.height)
            const stack = findChild(win, "viewStack")
            tryVerify(function() { return stack.topViewName() === "Confirm New Session" }, 2000)
            const dialog = stack.topView()
            tryCompare(dialog, "visible", true)
            mouseClick(findChild(dialog, "doneButton"))
            tryVerify(function() { return uiModel.session.sessionLoading || seen.length > 0 }, 5000, "the load starts")
            compare(seen, [true], "the load turns send and return routing on")
            tryCompare(uiModel.session, "sessionLoading", false, 20000)
            uiModel.selectChannel(null)
        }
    }
}
