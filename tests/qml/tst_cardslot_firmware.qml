import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// A Pellion card in slot 1 of the "Wrexa Slots" view: its network id, and the firmware files chosen
// for a manual update, which reach the real card-slot front end as chosen.
CardSlotScene {
    id: scene

    TestCase {
        id: firmware

        property var pellionCard: null

        name: "WrexaFirmware"
        when: windowShown

        function initTestCase() {
            scene.openStack(firmware)
        }

        function init() {
            consoleStatus.inDeveloperMode = true
        }

        function cleanup() {
            consoleStatus.inDeveloperMode = false
            scene.viewStack.popAll()
            tryCompare(scene.viewStack, "stackSize", 1)
        }

        function item(parent, name) {
            const found = findChild(parent, name)
            verify(found !== null, "no item " + name)
            return found
        }

        function pellionSlot() {
            pellionCard = scene.emulate(firmware, Port.Pellion, WrexaCard.Pellion)
            scene.viewStack.openView("WrexaMenu.qml", "Wrexa Slots", {})
            return item(scene.topView(firmware, "Wrexa Slots"), "wrexaSlot0")
        }

        // The emulated card reports its id with its status, which the developer button asks for.
        function requestedNetworkId(delegate, id) {
            mouseClick(item(delegate, "requestStatusButton"))
            tryCompare(pellionCard, "networkId", id, 5000)
        }

        // Writes a network id and waits until the card reports it back.
        function writeNetworkId(delegate, id) {
            mouseClick(item(delegate, "networkIdItem"))
            const dialog = scene.topView(firmware, "Network ID")
            const field = item(dialog, "inputField")
            tryVerify(function() { return field.activeFocus })
            for (const character of String(id))
                keyClick(character)
            mouseClick(item(dialog, "doneButton"))
            scene.topView(firmware, "Wrexa Slots")
            requestedNetworkId(delegate, id)
        }

        function test_networkId_data() {
            return [
                {tag: "0 is refused by the validator", input: "0", typed: "", acceptable: false},
                {tag: "300 passes the validator but is ignored", input: "300", typed: "300", acceptable: true,
                 written: false},
                {tag: "a whole number up to 255 is written", input: "45", typed: "45", acceptable: true, written: true}
            ]
        }

        function test_networkId(data) {
            const delegate = pellionSlot()
            const before = pellionCard.networkId
            verify(before !== 45)
            const networkItem = item(delegate, "networkIdItem")
            compare(networkItem.text, "Set Network ID")
            tryCompare(networkItem, "subText", "Current ID: " + before)
            compare(networkItem.iconColor, colors.sorvik)
            mouseClick(networkItem)
            const dialog = scene.topView(firmware, "Network ID")
            compare(dialog.title, "Set ID")
            compare(dialog.text, "Enter new Network ID")
            const field = item(dialog, "inputField")
            tryVerify(function() { return field.activeFocus })
            for (const character of data.input)
                keyClick(character)
            compare(field.text, data.typed)
            compare(dialog.validInput, data.acceptable)
            mouseClick(item(dialog, "doneButton"))
            if (!data.acceptable) {
                compare(scene.viewStack.topViewName(), "Network ID", "the dialog stays open")
                return
            }
            scene.topView(firmware, "Wrexa Slots")
            if (data.written) {
                requestedNetworkId(delegate, 45)
                // The card reads its id at once; the item hears of it by a queued notice.
                tryCompare(networkItem, "subText", "Current ID: 45")
                return
            }
            // The card's own setter would warn about 300; the card keeps its id.
            requestedNetworkId(delegate, before)
        }

        function openBrowser(delegate, itemName) {
            const updateItem = item(delegate, "updateItem")
            mousePress(updateItem, updateItem.width / 2, updateItem.height / 2, Qt.LeftButton, Qt.NoModifier,
                       Qt.styleHints.mouseDoubleClickInterval + 100)
            tryCompare(delegate, "_showManualUpdate", true, 5000)
            mouseRelease(updateItem)
            const manualItem = item(delegate, itemName)
            // Clicked once its column has placed it below the update item.
            tryVerify(function() { return manualItem.y > updateItem.y })
            mouseClick(manualItem)
            const browser = scene.topView(firmware, "File Browser")
            compare(browser.title, "Select Firmware File")
            compare(browser.titleColor, colors.wrexaMenu)
            verify(browser.showDirs)
            return browser
        }

        function test_firmwareUrlGoesAsChosen_data() {
            return [
                {tag: "CPU, not a local file", itemName: "manualCpuItem", filter: "*.bin",
                 url: "http://127.0.0.1:9/My%23Firmware%20100%25.bin",
                 warning: "updateCardTivaFirmwareTo : The firmware file is not a local file: \"http://127.0.0.1:9/My%23Firmware 100%25.bin\""},
                {tag: "FPGA, not a local file", itemName: "manualFpgaItem", filter: "*.bit",
                 url: "qrc:/firmware/image.bit",
                 warning: "updateCardFpgaFirmwareTo : The firmware file is not a local file: \"qrc:/firmware/image.bit\""},
                {tag: "CPU, a local file named with # and %", itemName: "manualCpuItem", filter: "*.bin",
                 file: "usb/My#Firmware 100%.bin"},
                {tag: "FPGA, a local file named with # and %", itemName: "manualFpgaItem", filter: "*.bit",
                 file: "usb/My#Firmware 100%.bit"}
            ]
        }

        // Any URL but a local file's is refused by name; a local file reaches "EngineThread" as its
        // own path, where the empty file is refused as an image.
        function test_firmwareUrlGoesAsChosen(data) {
            const delegate = pellionSlot()
            const browser = openBrowser(delegate, data.itemName)
            compare(browser.nameFilter, data.filter)
            let url = data.url
            if (data.file) {
                verify(scene.volumes.makeFile(data.file))
                url = scene.volumes.url(data.file).toString()
                const path = scene.volumes.localPath(data.file).replace(/[.*+?^${}()|[\]\\]/g, "\\$&")
                ignoreWarning(new RegExp("Ignoring firmware image that is not a valid image: " + path + "$"))
                ignoreWarning(new RegExp("Unable to use firmware file: " + path + "\\. Update not started\\.$"))
            } else {
                ignoreWarning(data.warning)
            }
            browser.addOrRemoveFile(url)
            compare(browser.selectedCount, 1)
            browser.okClicked()
            scene.topView(firmware, "Wrexa Slots")
            if (data.file) {
                // Requests reach "EngineThread" in order: once the next one is answered, the update
                // request has been handled.
                writeNetworkId(delegate, pellionCard.networkId === 200 ? 201 : 200)
            }
            verify(!pellionCard.updating)
        }

        function test_acceptingWithoutAFileLeavesTheBrowser() {
            const browser = openBrowser(pellionSlot(), "manualCpuItem")
            compare(browser.selectedCount, 0)
            browser.okClicked()
            scene.topView(firmware, "Wrexa Slots")
        }
    }
}
