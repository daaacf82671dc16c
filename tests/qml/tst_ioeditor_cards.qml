import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// The card grid of a real device of the I/O model, in both selection directions.
Item {
    id: root

    width: settings.screenWidth
    height: settings.screenHeight

    // The program's first session load resets the engine; the tests start after its warning time.
    Timer {
        id: firstLoadSettling
        interval: 2500
        running: true
    }

    SignalSpy {
        id: selections
        signalName: "socketSelected"
    }

    TestCase {
        id: cards
        name: "LocalIOCardView"
        when: windowShown && !firstLoadSettling.running

        property var listing: null

        // The first device with cards holding both sender and receiver sockets.
        function deviceWithBothDirections() {
            const ports = ioModel.ports
            for (let p = 0; p < ports.count; ++p) {
                const devices = ports.portAt(p).devices
                for (let d = 0; d < devices.count; ++d) {
                    const device = devices.deviceAt(d)
                    let senders = -1
                    let receivers = -1
                    for (let c = 0; c < device.cards.count; ++c) {
                        if (senders < 0 && device.cards.senderSocketCountAt(c) > 0)
                            senders = c
                        if (receivers < 0 && device.cards.receiverSocketCountAt(c) > 0)
                            receivers = c
                    }
                    if (senders >= 0 && receivers >= 0)
                        return {device: device, senderCard: senders, receiverCard: receivers}
                }
            }
            return null
        }

        function show(selection, channelSockets) {
            const found = deviceWithBothDirections()
            verify(found !== null, "a device with inputs and outputs")
            const component = Qt.createComponent("qrc:/CardListing.qml")
            compare(component.status, Component.Ready, component.errorString())
            listing = createTemporaryObject(component, root, {
                width: root.width, height: root.height, cardModel: found.device.cards,
                routeSelectionMode: selection, channelSockets: channelSockets || []})
            verify(listing !== null)
            selections.target = listing
            selections.clear()
            return found
        }

        function socketButton(cardIndex, socketIndex) {
            const card = findChild(listing, "card" + cardIndex)
            verify(card !== null, "card " + cardIndex)
            tryVerify(function() { return findChild(card, "socket" + socketIndex) !== null })
            return findChild(card, "socket" + socketIndex)
        }

        function test_socketsOfTheSelectedDirection_data() {
            return [
                {tag: "senders", selection: RouteSelection.SelectSender},
                {tag: "receivers", selection: RouteSelection.SelectReceiver}
            ]
        }

        function test_socketsOfTheSelectedDirection(data) {
            const found = show(data.selection)
            const sender = data.selection === RouteSelection.SelectSender
            const cardIndex = sender ? found.senderCard : found.receiverCard
            const count = sender ? found.device.cards.senderSocketCountAt(cardIndex)
                                 : found.device.cards.receiverSocketCountAt(cardIndex)
            const socket = sender ? found.device.cards.senderSocket(cardIndex, 0)
                                  : found.device.cards.receiverSocket(cardIndex, 0)
            const button = socketButton(cardIndex, 0)
            compare(button.socketText, socket.fullName)
            compare(button.socketNumberText, socket.number === 0 ? "" : String(socket.number))
            compare(button.width, metrics.stripWidth / 2)
            verify(findChild(findChild(listing, "card" + cardIndex), "socket" + (count - 1)) !== null)
            mouseClick(button)
            compare(selections.count, 1)
            compare(selections.signalArguments[0][0], socket)
            compare(selections.signalArguments[0][1], cardIndex)
            compare(selections.signalArguments[0][2], 0)
        }

        function test_socketColours_data() {
            return [
                {tag: "sender free", selection: RouteSelection.SelectSender, route: false, channel: true,
                 color: "menuButtonOn"},
                {tag: "sender routed here", selection: RouteSelection.SelectSender, route: true, channel: true,
                 color: "inputChannel"},
                {tag: "sender routed elsewhere", selection: RouteSelection.SelectSender, route: true, channel: false,
                 color: "menuBg"},
                {tag: "receiver routed here", selection: RouteSelection.SelectReceiver, route: true, channel: true,
                 color: "inputChannel"},
                {tag: "receiver routed elsewhere", selection: RouteSelection.SelectReceiver, route: true,
                 channel: false, color: "menuBg"}
            ]
        }

        function test_socketColours(data) {
            const found = deviceWithBothDirections()
            const sender = found.device.cards.senderSocket(found.senderCard, 0)
            const receiver = found.device.cards.receiverSocket(found.receiverCard, 0)
            const senderSelection = data.selection === RouteSelection.SelectSender
            const channelSocket = senderSelection ? receiver : sender
            receiver.setAudioSource(null)
            if (data.route) {
                receiver.setAudioSource(sender)
                tryVerify(function() { return receiver.isRoutedTo(sender) })
            }
            show(data.selection, data.channel ? [channelSocket] : [])
            const button = senderSelection ? socketButton(found.senderCard, 0) : socketButton(found.receiverCard, 0)
            // Routes are read when the grid is made.
            compare(button.color, colors[data.color])
            receiver.setAudioSource(null)
        }
    }
}
