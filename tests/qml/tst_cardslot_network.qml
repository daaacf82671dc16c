import QtQuick 2.15
import QtTest 1.2
import Tervane.Components 2.0

// The KLANG network dialog on the real view stack: four octet fields a row, validity, focus steps.
CardSlotScene {
    id: scene

    SignalSpy {
        id: updates
        signalName: "okClicked"
    }

    TestCase {
        id: network

        name: "WrexaNetworkDialog"
        when: windowShown

        function initTestCase() {
            scene.openStack(network)
        }

        function cleanup() {
            scene.viewStack.popAll()
            tryCompare(scene.viewStack, "stackSize", 1)
        }

        function open(address, mask, gateway) {
            scene.viewStack.openView("WrexaNetworkSettingsEditDialog.qml", "klangNetworkEditDialog",
                                     {ipAddress: address, subnetMask: mask, gateway: gateway}, false)
            const dialog = scene.topView(network, "klangNetworkEditDialog")
            updates.target = dialog
            updates.clear()
            return dialog
        }

        function field(dialog, row, index) {
            const found = findChild(findChild(dialog, row), "octet" + index)
            verify(found !== null, row + " octet " + index)
            return found
        }

        function rowText(dialog, row) {
            return [0, 1, 2, 3].map(function(i) { return field(dialog, row, i).text }).join(".")
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        function test_opensFilledWithUpdateEnabled() {
            const dialog = open("192.168.1.20", "255.255.255.0", "192.168.1.1")
            compare(dialog.title, "KLANG Network")
            compare(rowText(dialog, "addressRow"), "192.168.1.20")
            compare(rowText(dialog, "maskRow"), "255.255.255.0")
            compare(rowText(dialog, "gatewayRow"), "192.168.1.1")
            verify(dialog.allInputsValid)
            const update = findChild(dialog, "updateButton")
            verify(update.enabled)
            compare(update.opacity, 1)
            mouseClick(update)
            compare(updates.count, 1)
            compare(updates.signalArguments[0][0], "192.168.1.20")
            compare(updates.signalArguments[0][1], "255.255.255.0")
            compare(updates.signalArguments[0][2], "192.168.1.1")
            tryCompare(scene.viewStack, "stackSize", 1)
        }

        function test_validity_data() {
            return [
                {tag: "first address octet 0", address: "0.168.1.20", mask: "255.255.255.0", gateway: "192.168.1.1",
                 ip: false, subnet: true, gate: true},
                {tag: "last address octet 0", address: "192.168.1.0", mask: "255.255.255.0", gateway: "192.168.1.1",
                 ip: false, subnet: true, gate: true},
                {tag: "middle address octets 0", address: "10.0.0.7", mask: "255.0.0.0", gateway: "10.0.0.1",
                 ip: true, subnet: true, gate: true},
                {tag: "mask of four zero octets", address: "192.168.1.20", mask: "0.0.0.0", gateway: "192.168.1.1",
                 ip: true, subnet: true, gate: true},
                {tag: "gateway of four zero octets", address: "192.168.1.20", mask: "255.255.255.0", gateway: "0.0.0.0",
                 ip: true, subnet: true, gate: true},
                {tag: "octet above 255", address: "192.168.1.256", mask: "255.255.256.0", gateway: "300.1.1.1",
                 ip: false, subnet: false, gate: false},
                {tag: "three octets only", address: "192.168.1", mask: "255.255.255", gateway: "",
                 ip: false, subnet: false, gate: false}
            ]
        }

        function test_validity(data) {
            const dialog = open(data.address, data.mask, data.gateway)
            compare(dialog.ipValid, data.ip)
            compare(dialog.subnetValid, data.subnet)
            compare(dialog.gatewayValid, data.gate)
            const all = data.ip && data.subnet && data.gate
            compare(dialog.allInputsValid, all)
            const update = findChild(dialog, "updateButton")
            compare(update.enabled, all)
            compare(update.opacity, all ? 1 : 0.5)
            mouseClick(update)
            compare(updates.count, all ? 1 : 0)
        }

        function test_editingAnOctetChangesValidity() {
            const dialog = open("192.168.1.20", "255.255.255.0", "192.168.1.1")
            const last = field(dialog, "addressRow", 3)
            last.forceActiveFocus()
            typeText("0")
            compare(last.text, "0")
            verify(!dialog.ipValid)
            verify(!findChild(dialog, "updateButton").enabled)
            typeText("10")
            compare(last.text, "010")
            verify(dialog.ipValid)
            mouseClick(findChild(dialog, "updateButton"))
            compare(updates.count, 1)
            compare(updates.signalArguments[0][0], "192.168.1.10", "decimal, not the octal 8")
        }

        function test_atMostThreeCharactersAnOctet() {
            const dialog = open("192.168.1.20", "255.255.255.0", "192.168.1.1")
            const last = field(dialog, "addressRow", 3)
            last.forceActiveFocus()
            typeText("1234")
            compare(last.text, "123", "at most three characters")
        }

        function test_typingAFullStopMovesOnWithTheTextSelected() {
            const dialog = open("192.168.1.20", "255.255.255.0", "192.168.1.1")
            const first = field(dialog, "addressRow", 0)
            tryVerify(function() { return first.activeFocus }, 5000, "the address row takes the focus")
            compare(first.selectedText, "192")
            typeText("10.")
            compare(first.text, "10")
            const second = field(dialog, "addressRow", 1)
            verify(second.activeFocus)
            compare(second.selectedText, "168")
        }

        function test_focusSteps_data() {
            return [
                {tag: "full stop to the next octet", row: "addressRow", index: 1, key: Qt.Key_Period,
                 nextRow: "addressRow", nextIndex: 2},
                {tag: "Enter to the next octet", row: "maskRow", index: 0, key: Qt.Key_Return,
                 nextRow: "maskRow", nextIndex: 1},
                {tag: "address to mask", row: "addressRow", index: 3, key: Qt.Key_Period,
                 nextRow: "maskRow", nextIndex: 0},
                {tag: "mask to gateway", row: "maskRow", index: 3, key: Qt.Key_Enter,
                 nextRow: "gatewayRow", nextIndex: 0},
                {tag: "gateway back to its first octet", row: "gatewayRow", index: 3, key: Qt.Key_Period,
                 nextRow: "gatewayRow", nextIndex: 0}
            ]
        }

        function test_focusSteps(data) {
            const dialog = open("192.168.1.20", "255.255.255.0", "192.168.1.1")
            field(dialog, data.row, data.index).forceActiveFocus()
            keyClick(data.key)
            const next = field(dialog, data.nextRow, data.nextIndex)
            verify(next.activeFocus)
            compare(next.selectedText, next.text)
            compare(scene.viewStack.topViewName(), "klangNetworkEditDialog", "Enter does not close the dialog")
            compare(updates.count, 0)
        }

        function test_cancelClosesWithoutUpdating() {
            const dialog = open("192.168.1.20", "255.255.255.0", "192.168.1.1")
            const cancel = findChild(dialog, "cancelButton")
            verify(cancel.visible)
            mouseClick(cancel)
            tryCompare(scene.viewStack, "stackSize", 1)
            compare(updates.count, 0)
        }
    }
}
