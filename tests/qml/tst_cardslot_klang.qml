import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// An emulated KLANG card in slot 1 of the "Wrexa Slots" view: its settings dialog with the name, port
// and network dialogs it opens, over the real card-slot front end.
CardSlotScene {
    id: scene

    TestCase {
        id: klang

        property var klangCard: null
        // The card reports its network set-ups when the slot next asks for them.
        readonly property int cardAnswerTime: 20000

        name: "WrexaKlang"
        when: windowShown

        function initTestCase() {
            scene.openStack(klang)
        }

        function cleanup() {
            scene.viewStack.popAll()
            tryCompare(scene.viewStack, "stackSize", 1)
        }

        function item(parent, name) {
            const found = findChild(parent, name)
            verify(found !== null, "no item " + name)
            return found
        }

        function action(view, name) {
            for (let i = 0; i < view.topBarActions.length; ++i) {
                if (view.topBarActions[i].objectName === name)
                    return view.topBarActions[i]
            }
            fail("no action " + name)
        }

        function klangSlot() {
            klangCard = scene.emulate(klang, Port.Klang, WrexaCard.Klang)
            scene.viewStack.openView("WrexaMenu.qml", "Wrexa Slots", {})
            return item(scene.topView(klang, "Wrexa Slots"), "wrexaSlot0")
        }

        function openSettings() {
            mouseClick(item(klangSlot(), "klangItem"))
            return scene.topView(klang, "klangDetailDialog")
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        // Puts the static set-up in the wanted DHCP state through the dialog's own action.
        function staticIpActive(dialog, active) {
            if (dialog.staticIpActive === active)
                return
            if (!active) {
                action(dialog, "staticIpAction").trigger()
                askForTheSetUps()
                tryCompare(dialog, "staticIpActive", false, klang.cardAnswerTime)
                return
            }
            action(dialog, "staticIpAction").trigger()
            const network = scene.topView(klang, "klangNetworkEditDialog")
            typeText("192.168.1.10")
            mouseClick(item(network, "updateButton"))
            askForTheSetUps()
            tryCompare(dialog, "staticIpActive", true, klang.cardAnswerTime)
        }

        // The slot refreshes the card's set-ups a few times after a change; a status request, as the
        // developer button sends, makes the card report them at once.
        function askForTheSetUps() {
            wrexaController.requestCardStatus(scene.port(0))
        }

        function octets(row) {
            return [0, 1, 2, 3].map(function(i) { return item(row, "octet" + i).text }).join(".")
        }

        function test_klangCardOffersItsSettingsAndNoUpdate() {
            const delegate = klangSlot()
            verify(!klangCard.supportsUpdating)
            verify(!item(delegate, "updateItem").visible)
            verify(!item(delegate, "manualCpuItem").visible)
            const settingsItem = item(delegate, "klangItem")
            compare(settingsItem.text, klangCard.inputCount + " inputs\n" + klangCard.outputCount + " outputs")
            compare(settingsItem.subText, "Edit network settings")
            compare(settingsItem.iconColor, colors.klang)
        }

        function test_settingsShowTheCard() {
            const dialog = openSettings()
            compare(dialog.title, "KLANG Wrexa Settings")
            compare(item(dialog, "serialNumberText").text, klangCard.klangSerialNumber)
            compare(item(dialog, "versionText").text, klangCard.klangVersionNumber)
            compare(item(dialog, "deviceNameText").text, klangCard.klangDeviceName)
            compare(item(dialog, "sendPortText").text, String(klangCard.klangSendPort))
            compare(item(dialog, "receivePortText").text, String(klangCard.klangReceivePort))
            const dynamic = klangCard.klangDynamicIpSetup
            compare(item(dialog, "dynamicAddressText").text, dynamic.ipAddress)
            compare(item(dialog, "dynamicMaskText").text, dynamic.subnetMask)
            compare(item(dialog, "dynamicGatewayText").text, dynamic.gateway)
            compare(action(dialog, "writeLogAction").text, "Write Log\nTo USB")
        }

        function test_staticSetUpShowsWhileDhcpIsOff() {
            const dialog = openSettings()
            staticIpActive(dialog, true)
            verify(item(dialog, "staticHeading").visible)
            verify(item(dialog, "staticSetupBox").visible)
            compare(item(dialog, "staticAddressText").text, klangCard.klangStaticIpSetup.ipAddress)
            const toggle = action(dialog, "staticIpAction")
            compare(toggle.text, "Remove Static IP")
            verify(toggle.highlightEnabled)
            toggle.trigger()
            askForTheSetUps()
            tryCompare(dialog, "staticIpActive", false, cardAnswerTime)
            verify(klangCard.klangStaticIpSetup.dhcpEnabled)
            verify(!item(dialog, "staticHeading").visible)
            verify(!item(dialog, "staticSetupBox").visible)
            compare(toggle.text, "Set Static IP")
            verify(!toggle.highlightEnabled)
        }

        function test_setStaticIpStartsFromTheDynamicSetUp() {
            const dialog = openSettings()
            staticIpActive(dialog, false)
            action(dialog, "staticIpAction").trigger()
            const network = scene.topView(klang, "klangNetworkEditDialog")
            const dynamic = klangCard.klangDynamicIpSetup
            compare(octets(item(network, "addressRow")), dynamic.ipAddress)
            compare(octets(item(network, "maskRow")), dynamic.subnetMask)
            compare(octets(item(network, "gatewayRow")), dynamic.gateway)
            typeText("192.168.1.20")
            verify(network.allInputsValid)
            mouseClick(item(network, "updateButton"))
            scene.topView(klang, "klangDetailDialog")
            askForTheSetUps()
            tryCompare(dialog, "staticIpActive", true, cardAnswerTime)
            verify(item(dialog, "staticHeading").visible, "an edited static address switches DHCP off")
            compare(klangCard.klangStaticIpSetup.ipAddress, "192.168.1.20")
            compare(klangCard.klangStaticIpSetup.subnetMask, dynamic.subnetMask)
            compare(item(dialog, "staticAddressText").text, "192.168.1.20")
        }

        function test_staticBoxEditsTheStaticSetUp() {
            const dialog = openSettings()
            staticIpActive(dialog, true)
            const setup = klangCard.klangStaticIpSetup
            mouseClick(item(dialog, "staticSetupBox"))
            const network = scene.topView(klang, "klangNetworkEditDialog")
            compare(octets(item(network, "addressRow")), setup.ipAddress)
            compare(octets(item(network, "maskRow")), setup.subnetMask)
            compare(octets(item(network, "gatewayRow")), setup.gateway)
            typeText("10.0.0.7.255.0.0.0.10.0.0.1")
            compare(octets(item(network, "gatewayRow")), "10.0.0.1")
            mouseClick(item(network, "updateButton"))
            askForTheSetUps()
            tryCompare(item(dialog, "staticAddressText"), "text", "10.0.0.7", cardAnswerTime)
            compare(setup.subnetMask, "255.0.0.0")
            compare(setup.gateway, "10.0.0.1")
            verify(!setup.dhcpEnabled)
        }

        function test_portDialog_data() {
            return [
                {tag: "send port 0", send: "0", receive: "4001", valid: false},
                {tag: "send port 65536", send: "65536", receive: "4001", valid: false},
                {tag: "receive port 0", send: "4000", receive: "0", valid: false},
                {tag: "receive port 65536", send: "4000", receive: "65536", valid: false},
                {tag: "two ports in range", send: "4000", receive: "4001", valid: true}
            ]
        }

        function test_portDialog(data) {
            const dialog = openSettings()
            mouseClick(item(dialog, "portsBox"))
            const ports = scene.topView(klang, "klangPortEditDialog")
            compare(ports.sendPort, String(klangCard.klangSendPort))
            compare(ports.receivePort, String(klangCard.klangReceivePort))
            const sendField = item(ports, "sendPortField")
            tryVerify(function() { return sendField.activeFocus })
            typeText(data.send)
            const receiveField = item(ports, "receivePortField")
            mouseClick(receiveField)
            tryVerify(function() { return receiveField.activeFocus })
            receiveField.selectAll()
            typeText(data.receive)
            compare(ports.sendPort, data.send)
            compare(ports.receivePort, data.receive)
            const update = item(ports, "updateButton")
            compare(update.enabled, data.valid)
            if (!data.valid)
                return
            mouseClick(update)
            askForTheSetUps()
            tryCompare(item(dialog, "sendPortText"), "text", "4000", cardAnswerTime)
            tryCompare(item(dialog, "receivePortText"), "text", "4001")
            compare(klangCard.klangSendPort, 4000)
        }

        function test_nameDialog_data() {
            return [
                {tag: "a plain name", typed: "Stage Left", name: "Stage Left"},
                {tag: "markup shows literally", typed: "<b>Kick</b>", name: "<b>Kick</b>"},
                {tag: "no more than 64 characters", typed: "x".repeat(70), name: "x".repeat(64)}
            ]
        }

        function test_nameDialog(data) {
            const dialog = openSettings()
            mouseClick(item(dialog, "deviceNameBox"))
            const nameDialog = scene.topView(klang, "klangNameEditDialog")
            compare(nameDialog.title, "KLANG Device Name")
            const field = item(nameDialog, "nameField")
            compare(field.text, klangCard.klangDeviceName)
            tryVerify(function() { return field.activeFocus })
            field.selectAll()
            typeText(data.typed)
            compare(field.text, data.name)
            mouseClick(item(nameDialog, "okButton"))
            scene.topView(klang, "klangDetailDialog")
            const shown = item(dialog, "deviceNameText")
            tryCompare(shown, "text", data.name, cardAnswerTime)
            compare(klangCard.klangDeviceName, data.name)
            compare(shown.textFormat, Text.PlainText)
        }

        function test_nameDialogRefusesAnEmptyName_data() {
            return [{tag: "nothing", typed: ""}, {tag: "blanks", typed: "   "}]
        }

        function test_nameDialogRefusesAnEmptyName(data) {
            const dialog = openSettings()
            const before = klangCard.klangDeviceName
            mouseClick(item(dialog, "deviceNameBox"))
            const nameDialog = scene.topView(klang, "klangNameEditDialog")
            const field = item(nameDialog, "nameField")
            tryVerify(function() { return field.activeFocus })
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            typeText(data.typed)
            const ok = item(nameDialog, "okButton")
            verify(!ok.enabled, "an empty name is refused")
            mouseClick(ok)
            scene.topView(klang, "klangNameEditDialog")
            compare(klangCard.klangDeviceName, before)
            mouseClick(item(nameDialog, "cancelButton"))
        }

        function test_nameDialogCancelKeepsTheName() {
            const dialog = openSettings()
            const before = klangCard.klangDeviceName
            mouseClick(item(dialog, "deviceNameBox"))
            const nameDialog = scene.topView(klang, "klangNameEditDialog")
            typeText("Other")
            mouseClick(item(nameDialog, "cancelButton"))
            scene.topView(klang, "klangDetailDialog")
            compare(klangCard.klangDeviceName, before)
        }

        function test_okClosesTheSettings() {
            const dialog = openSettings()
            mouseClick(item(dialog, "okButton"))
            scene.topView(klang, "Wrexa Slots")
        }
    }
}
