import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0

// The routing view's socket button, overwrite dialog, device names, port control mode and sender rotaries.
Item {
    id: root

    width: 1200
    height: 800

    Component {
        id: rippleComponent
        RippleRouteData {}
    }

    TestCase {
        id: parts
        name: "RoutingParts"
        when: windowShown

        function create(file, properties) {
            const component = Qt.createComponent("qrc:/" + file)
            compare(component.status, Component.Ready, component.errorString())
            const item = createTemporaryObject(component, root, properties)
            verify(item !== null, file)
            return item
        }

        function test_socketText_data() {
            return [
                {tag: "conforming card", conforms: true, colour: colors.lightText},
                {tag: "changed card", conforms: false, colour: "red"}
            ]
        }

        function test_socketText(data) {
            const socket = create("IOSocketDelegate.qml", {width: 100, height: 60, 
                socketText: "<b>Mic 1</b>", cardConformsToHardware: data.conforms})
            const text = findChild(socket, "socketText")
            compare(text.textFormat, Text.PlainText)
            compare(text.text, "<b>Mic 1</b>")
            verify(Qt.colorEqual(text.color, data.colour))
            const spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: \"socketSelected\" }", root)
            spy.target = socket
            mouseClick(socket)
            compare(spy.count, 1)
        }

        function test_overwriteDialogButtons_data() {
            return [
                {tag: "press outside", button: "", cancelled: 0, overwritten: 0, visible: false},
                {tag: "cancel", button: "cancelButton", cancelled: 1, overwritten: 0, visible: false},
                {tag: "route", button: "routeButton", cancelled: 0, overwritten: 1, visible: true}
            ]
        }

        function test_overwriteDialogButtons(data) {
            const ripple = createTemporaryObject(rippleComponent, root)
            const dialog = create("OverwriteSocketRouteDialog.qml", {model: ripple.overwriteModel, width: root.width, height: root.height})
            const cancelSpy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: \"cancelClicked\" }", root)
            const overwriteSpy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: \"overwriteClicked\" }", root)
            cancelSpy.target = dialog
            overwriteSpy.target = dialog
            dialog.showDialog()
            verify(dialog.visible)
            compare(findChild(dialog, "heading").text, "If you continue these 0 routes will be overwritten:")
            if (data.button === "")
                mousePress(dialog, 2, 2)
            else
                mouseClick(findChild(dialog, data.button))
            compare(cancelSpy.count, data.cancelled)
            compare(overwriteSpy.count, data.overwritten)
            compare(dialog.visible, data.visible)
        }

        function test_deviceNames_data() {
            return [
                {tag: "analogue", type: DeviceType.LocalIO, shortened: false, name: "Analogue"},
                {tag: "oscillators short", type: DeviceType.SignalGenerator, shortened: true, name: "Oscs"},
                {tag: "oscillators", type: DeviceType.SignalGenerator, shortened: false, name: "Oscillators"},
                {tag: "dante", type: DeviceType.Dante, shortened: false, name: "Dante"},
                {tag: "juvelt rack without port", type: DeviceType.JuveltStageRack, shortened: false, name: "Juvelt-Rack"},
                {tag: "yarnic lcd rack", type: DeviceType.YarnicWallLcdRack, shortened: true, name: "Yarnic-Rack"},
                {tag: "avb", type: DeviceType.Avb, shortened: false, name: ""},
                {tag: "none", type: DeviceType.None, shortened: true, name: ""},
                {tag: "unknown", type: 999, shortened: false, name: ""}
            ]
        }

        function test_deviceNames(data) {
            const functions = create("RoutingFunctions.qml", {})
            compare(functions.deviceName(data.type, data.shortened), data.name)
        }

        function test_controlModeOnAPortWithoutOne() {
            let port = null
            for (let p = 0; p < ioModel.ports.count && port === null; ++p) {
                if (!ioModel.ports.portAt(p).hasSocketControlMode)
                    port = ioModel.ports.portAt(p)
            }
            verify(port !== null)
            const control = create("SocketControlModeControl.qml", {port: port})
            verify(Qt.colorEqual(findChild(control, "heading").color, colors.mediumGrey))
            const full = findChild(control, "fullButton")
            const receive = findChild(control, "receiveButton")
            verify(full.checked)
            verify(!receive.checked)
            verify(Qt.colorEqual(full.selectionColor, colors.mediumGrey))
            verify(Qt.colorEqual(receive.selectionColor, colors.mediumGrey))
            const mode = port.socketControlMode
            mouseClick(receive, receive.width / 2, metrics.controlSizeExtraLarge / 2)
            compare(port.socketControlMode, mode)
            verify(full.checked)
            verify(!receive.checked)
            mouseClick(full, full.width / 2, metrics.controlSizeExtraLarge / 2)
            compare(port.socketControlMode, mode)
            verify(full.checked)
        }

        // Without routed senders every rotary stays inactive and no edit reaches anything.
        function test_senderRotariesWithoutSenders_data() {
            return [{tag: "no sockets", sockets: []}, {tag: "gaps in the list", sockets: [null, undefined, null]}]
        }

        function test_senderRotariesWithoutSenders(data) {
            const rotaries = create("SenderSocketRotaries.qml", {senderSockets: data.sockets, routingViewActive: true,
                                                                 height: 400})
            compare(rotaries.senderSocket, null)
            compare(rotaries.senderSocketRight, null)
            compare(rotaries.senderSocketCenter, null)
            rotaries.turnGain(2)
            rotaries.togglePad()
            rotaries.togglePhantom()
            rotaries.turnFrequency(1)
            rotaries.turnTrim(5)
            rotaries.toggleMicLine()
            for (let place = 1; place <= 4; ++place)
                verify(!findChild(rotaries, "indicatorLoader" + place).item.active, "place " + place)
        }

        function test_portAndDeviceLookUp() {
            const functions = create("RoutingFunctions.qml", {})
            const none = functions.findPortAndDeviceForSocket(null, undefined)
            compare(none.port, null)
            compare(none.device, null)
            const fallback = functions.findPortAndDeviceForSocket(null, DeviceType.Effect)
            compare(fallback.device.deviceType, DeviceType.Effect)
            verify(fallback.port !== null)
            const missing = functions.findPortAndDeviceForSocket(null, DeviceType.HosvarRack)
            compare(missing.device, null)
        }
    }
}
