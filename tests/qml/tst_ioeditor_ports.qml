import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// One entry of the routing view's port list, over the real ports of the I/O model.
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

    Instantiator {
        id: slotPorts
        model: wrexaController
        QtObject {
            readonly property var port: modelData
        }
    }

    SignalSpy {
        id: choices
        signalName: "deviceSelected"
    }

    TestCase {
        id: ports
        name: "PortDelegate"
        when: windowShown && !firstLoadSettling.running

        // The first port whose device count passes the test.
        function portWith(accepts) {
            for (let p = 0; p < ioModel.ports.count; ++p) {
                const port = ioModel.ports.portAt(p)
                if (accepts(port.devices.count))
                    return port
            }
            return null
        }

        function make(port, selection) {
            const component = Qt.createComponent("qrc:/PortDelegate.qml")
            compare(component.status, Component.Ready, component.errorString())
            const delegate = createTemporaryObject(component, root, {width: 300, port: port, selected: true,
                                                                    routeSelectionMode: selection})
            verify(delegate !== null)
            choices.target = delegate
            choices.clear()
            return delegate
        }

        function test_titleNamesASingleDevice() {
            const port = slotPorts.objectAt(0).port
            wrexaController.connectWrexaCard(0, Port.Aes)
            tryVerify(function() { return port.devices.count === 1 }, 10000, "the AES card's device")
            const delegate = make(port, RouteSelection.SelectSender)
            compare(findChild(delegate, "portTitleText").text, port.name + ": " + port.devices.deviceAt(0).deviceName)
            verify(findChild(delegate, "deviceRow0") === null, "no device list for one device")
            wrexaController.disconnectWrexaCard(0)
        }

        function test_titleOfAPortWithSeveralDevicesIsItsName() {
            const port = portWith(function(count) { return count > 1 })
            verify(port !== null)
            const delegate = make(port, RouteSelection.SelectSender)
            compare(findChild(delegate, "portTitleText").text, port.name)
            verify(findChild(delegate, "deviceRow0") !== null)
        }

        function test_titleClickChoosesTheFirstDevice_data() {
            return [
                {tag: "senders", selection: RouteSelection.SelectSender},
                {tag: "receivers", selection: RouteSelection.SelectReceiver}
            ]
        }

        function test_titleClickChoosesTheFirstDevice(data) {
            const port = portWith(function(count) { return count > 0 })
            verify(port !== null)
            const delegate = make(port, data.selection)
            const expected = delegate.firstDevice()
            verify(expected !== null)
            mouseClick(findChild(delegate, "portTitle"))
            compare(choices.count, 1)
            compare(choices.signalArguments[0][0], expected)
            compare(delegate.selectedDevice, expected)
        }

        function test_deviceRowsShowOnlyDevicesOfTheDirection_data() {
            return [
                {tag: "senders", selection: RouteSelection.SelectSender},
                {tag: "receivers", selection: RouteSelection.SelectReceiver}
            ]
        }

        function test_deviceRowsShowOnlyDevicesOfTheDirection(data) {
            const port = portWith(function(count) { return count > 1 })
            verify(port !== null)
            const delegate = make(port, data.selection)
            let shown = null
            for (let i = 0; i < port.devices.count; ++i) {
                const device = port.devices.deviceAt(i)
                const row = findChild(delegate, "deviceRow" + i)
                const hasSockets = data.selection === RouteSelection.SelectSender
                        ? device.hasCardsWithSenderSockets() : device.hasCardsWithReceiverSockets()
                compare(row.visible, hasSockets, device.deviceName)
                if (hasSockets && shown === null)
                    shown = i
            }
            if (shown === null)
                return
            const row = findChild(delegate, "deviceRow" + shown)
            mouseClick(row)
            compare(choices.count, 1)
            compare(choices.signalArguments[0][0], port.devices.deviceAt(shown))
            verify(findChild(row, "chosenArrow").visible)
        }

        function test_noPortIsSafe() {
            const delegate = make(null, RouteSelection.SelectSender)
            compare(findChild(delegate, "portTitleText").text, "")
            verify(!delegate.hasDevices)
            verify(!delegate.inError)
        }
    }
}
