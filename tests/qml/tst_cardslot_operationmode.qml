import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// The Tarnak operation-mode control over the real card-slot ports, alone and in the routing view of
// the real console window.
CardSlotScene {
    id: scene

    Component {
        id: windowLoader
        Loader {
            source: "qrc:/Window.qml"
            width: scene.width
            height: scene.height
        }
    }

    TestCase {
        id: operationMode

        name: "WrexaCardOperationMode"
        when: windowShown

        function cleanup() {
            scene.port(0).wrexaCardOperationMode = Port.Cascade
        }

        // The last window goes before the engine, so none of its incubations is left pending.
        function cleanupTestCase() {
            wait(1)
        }

        function control(port) {
            const component = Qt.createComponent("qrc:/WrexaCardOperationModeControl.qml")
            compare(component.status, Component.Ready, component.errorString())
            const made = createTemporaryObject(component, scene, {port: port})
            verify(made !== null)
            return made
        }

        function item(parent, name) {
            const found = findChild(parent, name)
            verify(found !== null, "no item " + name)
            return found
        }

        function test_noPortChecksNothing() {
            const control = operationMode.control(null)
            const cascade = item(control, "cascadeButton")
            const redundant = item(control, "redundantButton")
            verify(!cascade.checked && !redundant.checked)
            mouseClick(redundant)
            verify(!redundant.checked)
        }

        function test_looksAsItsPartSays() {
            const control = operationMode.control(scene.port(0))
            compare(control.selectedColor, colors.socketControlMode)
            const cascade = item(control, "cascadeButton")
            compare(cascade.width, metrics.controlSizeExtraLarge)
            compare(cascade.label, "Cascade")
            compare(item(control, "redundantButton").label, "Redundant")
            compare(cascade.border.color, colors.socketControlMode)
            verify(cascade.checked)
            compare(cascade.color, colors.socketControlMode)
            compare(item(control, "redundantButton").color.a, 0)
        }

        function test_buttonsWriteTheMode_data() {
            return [
                {tag: "Redundant", button: "redundantButton", other: "cascadeButton", mode: Port.Redundant},
                {tag: "Cascade", button: "cascadeButton", other: "redundantButton", mode: Port.Cascade}
            ]
        }

        function test_buttonsWriteTheMode(data) {
            const port = scene.port(0)
            port.wrexaCardOperationMode = data.mode === Port.Cascade ? Port.Redundant : Port.Cascade
            const control = operationMode.control(port)
            const button = item(control, data.button)
            verify(!button.checked)
            mouseClick(button)
            compare(port.wrexaCardOperationMode, data.mode)
            tryCompare(button, "checked", true)
            verify(!item(control, data.other).checked)
        }

        function test_routingViewShowsItForATarnakPort() {
            scene.emulate(operationMode, Port.Tarnak, WrexaCard.Tarnak)
            const port = scene.port(0)
            tryCompare(port, "portDeviceType", Port.Tarnak, 5000)
            const host = createTemporaryObject(windowLoader, scene)
            verify(host.status === Loader.Ready)
            uiModel.selectChannel(uiModel.session.channels.firstInputChannel())
            const view = host.item.openIORoutingView("Input Selection", {routeSelectionType: RouteSelectionType.InputRoute})
            tryCompare(view, "viewStatus", ViewStatus.Active)
            view.selectedPort = port
            const portControl = item(view, "portControl")
            tryVerify(function() { return portControl.item !== null })
            const redundant = item(portControl.item, "redundantButton")
            mouseClick(redundant)
            compare(port.wrexaCardOperationMode, Port.Redundant)
            verify(findChild(portControl.item, "fullButton") === null, "no socket control mode for a Tarnak port")
            uiModel.selectChannel(null)
        }
    }
}
