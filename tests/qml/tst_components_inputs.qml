import QtQuick 2.15
import QtTest 1.2
import Tervane.Components 2.0

// Text fields accept only acceptable input; the input dialogs close before they report.
Item {
    id: scene

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    TestCase {
        id: testCase

        name: "ComponentsInputs"
        when: windowShown

        // Records what the dialogs ask of the view stack.
        Item {
            id: viewStack

            signal popped()

            function pop() {
                popped()
            }
        }

        SignalSpy { id: popSpy; target: viewStack; signalName: "popped" }

        Component {
            id: labelComponent

            InputLabel {
                width: 200
                height: 40
                focus: true
            }
        }

        Component {
            id: tenValidator

            IntValidator { bottom: 1; top: 10 }
        }

        Component { id: inputDialog; InputDialog { visible: true } }
        Component { id: addressDialog; IPAddressDialog { visible: true } }
        Component { id: portDialog; PortNumberDialog { visible: true } }
        Component { id: connectionDialog; NewConnectionDialog { visible: true } }

        Component {
            id: spyComponent

            SignalSpy {}
        }

        function signalSpy(target, signalName) {
            return createTemporaryObject(spyComponent, scene, { target: target, signalName: signalName })
        }

        function init() {
            popSpy.clear()
        }

        // What happened, in order: the dialog's close request and its answer.
        function recordAnswers(dialog) {
            const events = []
            dialog.closeViewObject.connect(function(view) { events.push("closed") })
            dialog.okClicked.connect(function() {
                events.push(["ok"].concat(Array.prototype.slice.call(arguments)).join(" "))
            })
            return events
        }

        function test_returnAcceptsOnlyAcceptableInput_data() {
            return [
                { tag: "refused by the validator", validated: true, text: "50", key: Qt.Key_Return, accepted: 0 },
                { tag: "intermediate", validated: true, text: "", key: Qt.Key_Return, accepted: 0 },
                { tag: "acceptable", validated: true, text: "5", key: Qt.Key_Return, accepted: 1 },
                { tag: "acceptable, Enter", validated: true, text: "5", key: Qt.Key_Enter, accepted: 1 },
                { tag: "refused, Enter", validated: true, text: "50", key: Qt.Key_Enter, accepted: 0 },
                { tag: "no validator", validated: false, text: "anything", key: Qt.Key_Return, accepted: 1 }
            ]
        }

        function test_returnAcceptsOnlyAcceptableInput(data) {
            const label = createTemporaryObject(labelComponent, scene, { text: data.text })
            if (data.validated)
                label.validator = createTemporaryObject(tenValidator, scene)
            const spy = signalSpy(label, "accepted")
            label.forceActiveFocus()
            keyClick(data.key)
            compare(spy.count, data.accepted)
            compare(label.activeFocus, data.accepted === 0)
        }

        function test_inputLabelDefaults() {
            const label = createTemporaryObject(labelComponent, scene)
            verify(label.closeVKBOnReturn)
            verify(label.autoScroll)
            verify(label.clip)
        }

        function test_inputDialogAcceptsTypedText() {
            const dialog = createTemporaryObject(inputDialog, scene,
                                                 { title: "Name", hintText: "A name", maximumLength: 8 })
            const events = recordAnswers(dialog)
            tryVerify(function() { return findChild(dialog, "inputField").activeFocus })
            for (const letter of "abcdefghij")
                keyClick(letter)
            compare(dialog.inputText, "abcdefgh")
            compare(dialog.address, "abcdefgh")
            keyClick(Qt.Key_Return)
            compare(events, ["closed", "ok abcdefgh"])
        }

        function test_inputDialogValidator_data() {
            return [
                { tag: "refused", text: "50", done: false },
                { tag: "acceptable", text: "7", done: true }
            ]
        }

        function test_inputDialogValidator(data) {
            const dialog = createTemporaryObject(inputDialog, scene, { inputText: data.text })
            dialog.inputValidator = createTemporaryObject(tenValidator, scene)
            const events = recordAnswers(dialog)
            const done = findChild(dialog, "doneButton")
            compare(done.enabled, data.done)
            compare(done.opacity, data.done ? 1 : 0.5)
            mouseClick(done)
            dialog.accept()
            compare(events, data.done ? ["closed", "ok " + data.text, "closed", "ok " + data.text] : [])
        }

        function test_addressDone_data() {
            return [
                { tag: "empty", address: "", valid: false },
                { tag: "three octets", address: "192.168.0", valid: false },
                { tag: "octet too large", address: "192.168.0.256", valid: false },
                { tag: "letters", address: "a.b.c.d", valid: false },
                { tag: "valid", address: "192.168.0.101", valid: true },
                { tag: "zero", address: "0.0.0.0", valid: true }
            ]
        }

        function test_addressDone(data) {
            const dialog = createTemporaryObject(addressDialog, scene, { address: data.address })
            const events = recordAnswers(dialog)
            compare(dialog.ipValid, data.valid)
            compare(findChild(dialog, "doneButton").enabled, data.valid)
            findChild(dialog, "addressField").forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(events, data.valid ? ["closed", "ok " + data.address] : [])
        }

        function test_addressDialogTexts() {
            const dialog = createTemporaryObject(addressDialog, scene)
            compare(dialog.title, "Set IP Address")
            compare(dialog.maximumLength, 15)
            compare(findChild(dialog, "dialogFrame").heading, "Enter IP address")
            tryVerify(function() { return findChild(dialog, "addressField").activeFocus })
        }

        function test_selectLastOctet_data() {
            return [
                { tag: "four octets", address: "192.168.0.101", selected: "101" },
                { tag: "trailing dot", address: "10.0.0.", selected: "" },
                { tag: "no dot", address: "1234", selected: "1234" }
            ]
        }

        function test_selectLastOctet(data) {
            const dialogs = [createTemporaryObject(addressDialog, scene, { address: data.address }),
                             createTemporaryObject(connectionDialog, scene, { address: data.address })]
            for (const dialog of dialogs) {
                dialog.selectLastOctet()
                compare(findChild(findChild(dialog, "addressField"), "input").selectedText, data.selected)
            }
        }

        function test_portDone_data() {
            return [
                { tag: "empty", port: "", valid: false },
                { tag: "zero", port: "0", valid: false },
                { tag: "one", port: "1", valid: true },
                { tag: "highest", port: "65535", valid: true },
                { tag: "too large", port: "65536", valid: false }
            ]
        }

        function test_portDone(data) {
            const dialog = createTemporaryObject(portDialog, scene, { port: data.port, title: "Port" })
            const events = recordAnswers(dialog)
            compare(dialog.portValid, data.valid)
            compare(findChild(dialog, "doneButton").enabled, data.valid)
            mouseClick(findChild(dialog, "doneButton"))
            compare(events, data.valid ? ["closed", "ok " + data.port] : [])
        }

        function test_portDialogSelectsItsTextWhenShown() {
            const dialog = createTemporaryObject(portDialog, scene, { port: "8080", visible: false })
            dialog.visible = true
            const field = findChild(dialog, "portField")
            tryVerify(function() { return field.activeFocus })
            compare(findChild(field, "input").selectedText, "8080")
        }

        function test_connectionDone_data() {
            return [
                { tag: "empty port", address: "10.0.0.1", port: "", valid: true },
                { tag: "with port", address: "10.0.0.1", port: "9000", valid: true },
                { tag: "bad address", address: "10.0.0", port: "9000", valid: false }
            ]
        }

        function test_connectionDone(data) {
            const dialog = createTemporaryObject(connectionDialog, scene, { address: data.address, port: data.port })
            const events = recordAnswers(dialog)
            compare(findChild(dialog, "doneButton").enabled, data.valid)
            mouseClick(findChild(dialog, "doneButton"))
            compare(events, data.valid ? ["closed", "ok " + data.address + " " + data.port] : [])
        }

        function test_cancelPopsTheStack_data() {
            return [
                { tag: "input", component: inputDialog },
                { tag: "address", component: addressDialog },
                { tag: "port", component: portDialog },
                { tag: "connection", component: connectionDialog }
            ]
        }

        function test_cancelPopsTheStack(data) {
            const dialog = createTemporaryObject(data.component, scene)
            const events = recordAnswers(dialog)
            const cancel = findChild(dialog, "cancelButton")
            compare(cancel.text, "Cancel")
            mouseClick(cancel)
            compare(popSpy.count, 1)
            dialog.allowCancelling = false
            verify(!cancel.visible)
            compare(events, [])
        }
    }
}
