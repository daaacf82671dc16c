import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// The "Wrexa Slots" view on the real view stack and card-slot front end, with an emulated MADI card
// in slot 1 and slot 2 empty. No full card update is started: the emulator cannot take one.
CardSlotScene {
    id: scene

    SignalSpy {
        id: updateClicks
        signalName: "updateClicked"
    }

    // Reads back what the renderer drew for an item: grabbed, copied into an image, drawn on a canvas.
    Canvas {
        id: pixelReader

        function pixels(item) {
            let grabbed = false
            item.grabToImage(function(result) {
                grabbedImage.source = result.url
                grabbed = true
            })
            slots.tryVerify(function() { return grabbed }, 2000, "the item is grabbed")
            const context = getContext("2d")
            context.clearRect(0, 0, width, height)
            context.drawImage(grabbedImage, 0, 0)
            const data = context.getImageData(0, 0, item.width, item.height).data
            return {
                brightness: function(x, y) {
                    const i = (Math.round(y) * item.width + Math.round(x)) * 4
                    return data[i] + data[i + 1] + data[i + 2]
                }
            }
        }

        width: 800
        height: 400
        visible: false
        renderTarget: Canvas.Image

        Image {
            id: grabbedImage
            asynchronous: false
            cache: false
            visible: false
        }
    }

    TestCase {
        id: slots

        property var madiCard: null

        name: "WrexaSlots"
        when: windowShown

        function initTestCase() {
            scene.openStack(slots)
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

        function openMenu() {
            scene.viewStack.openView("WrexaMenu.qml", "Wrexa Slots", {})
            return scene.topView(slots, "Wrexa Slots")
        }

        function madiSlot() {
            madiCard = scene.emulate(slots, Port.Madi, WrexaCard.Madi)
            return item(openMenu(), "wrexaSlot0")
        }

        function holdUntilManualItems(delegate, shown) {
            const updateItem = item(delegate, "updateItem")
            // Late enough after any earlier click there not to make a double click.
            mousePress(updateItem, updateItem.width / 2, updateItem.height / 2, Qt.LeftButton, Qt.NoModifier,
                       Qt.styleHints.mouseDoubleClickInterval + 100)
            tryCompare(delegate, "_showManualUpdate", shown, 5000)
            mouseRelease(updateItem)
        }

        function test_systemMenuOpensTheView() {
            const menu = scene.viewStack.openView("SystemMenu.qml", "System", {})
            tryCompare(menu, "viewStatus", ViewStatus.Active)
            mouseClick(item(menu, "wrexaItem"))
            const view = scene.topView(slots, "Wrexa Slots")
            compare(view.title, "Wrexa Slots")
            compare(view.titleColor, colors.wrexaMenu)
            for (let i = 0; i < 2; ++i) {
                const delegate = item(view, "wrexaSlot" + i)
                verify(delegate.wrexaPort === scene.port(i))
                verify(delegate.wrexaCard === scene.card(i))
            }
        }

        function test_emptySlotIsAnOutlineThatSaysDisconnected() {
            verify(!scene.card(1).connected, "slot 2 starts empty and stays so")
            const delegate = item(openMenu(), "wrexaSlot1")
            compare(item(delegate, "drawnCard").color.a, 0)
            verify(!item(delegate, "cardName").visible)
            const updateItem = item(delegate, "updateItem")
            verify(updateItem.visible)
            compare(updateItem.text, "Disconnected")
            compare(updateItem.subText, "")
            compare(updateItem.iconColor, colors.wrexaMenu)
            verify(!updateItem.enabled, "no press and hold reaches the manual items")
            verify(!item(delegate, "cardContent").active)
            verify(!item(delegate, "manualCpuItem").visible)
            verify(!item(delegate, "manualFpgaItem").visible)
        }

        function test_madiCardShowsNameVersionsAndCounts() {
            const delegate = madiSlot()
            compare(item(delegate, "drawnCard").color, colors.channelLightBg)
            compare(item(delegate, "cardName").text, "Madi-B")
            // The card reads its values at once; the items hear of them by queued notices.
            tryCompare(item(delegate, "cpuVersionText"), "text", "V" + madiCard.cpuVersion)
            tryCompare(item(delegate, "temperatureText"), "text", madiCard.temperature + "˚C")
            tryCompare(item(delegate, "inputCountText"), "text", madiCard.inputCount + " inputs")
            tryCompare(item(delegate, "outputCountText"), "text", madiCard.outputCount + " outputs")
            verify(item(delegate, "developerButtons").visible)
            verify(item(delegate, "developerDetails").visible)
            // The card thread may still be storing the available versions.
            tryVerify(function() { return madiCard.fpgaDateAvailable !== "-" })
            tryCompare(item(delegate, "updateItem"), "subText", "CPU available: V" + madiCard.cpuVersionAvailable
                       + "\nFPGA available: " + madiCard.fpgaDateAvailable)
            consoleStatus.inDeveloperMode = false
            verify(!item(delegate, "temperatureText").visible)
            verify(!item(delegate, "developerButtons").visible)
            verify(!item(delegate, "developerDetails").visible)
        }

        // The emulated card reports no FPGA date: the slot shows no "FPGA:" line.
        function test_noFpgaLineWithoutADate() {
            madiCard = scene.emulate(slots, Port.Madi, WrexaCard.Madi)
            const menu = scene.viewStack.openView("SystemMenu.qml", "System", {})
            tryCompare(menu, "viewStatus", ViewStatus.Active)
            mouseClick(item(menu, "wrexaItem"))
            const delegate = item(scene.topView(slots, "Wrexa Slots"), "wrexaSlot0")
            tryCompare(item(delegate, "cpuVersionText"), "text", "V" + madiCard.cpuVersion)
            compare(madiCard.fpgaDate, "")
            verify(!item(delegate, "fpgaText").visible)
        }

        // The request-status icon stands out from its circle: the circle's inside holds light and dark.
        function test_requestStatusIconCanBeSeen() {
            const delegate = madiSlot()
            const button = item(delegate, "requestStatusButton")
            tryVerify(function() { return button.visible })
            waitForRendering(button)
            const drawnCard = item(delegate, "drawnCard")
            const picture = pixelReader.pixels(drawnCard)
            const corner = button.mapToItem(drawnCard, 0, 0)
            let lightest = 0
            let darkest = 255 * 3
            // The square inside the circle, where the icon is drawn.
            for (let y = button.height * 0.3; y < button.height * 0.7; ++y) {
                for (let x = button.width * 0.3; x < button.width * 0.7; ++x) {
                    const sum = picture.brightness(corner.x + x, corner.y + y)
                    lightest = Math.max(lightest, sum)
                    darkest = Math.min(darkest, sum)
                }
            }
            verify(lightest - darkest > 200, "icon and circle differ: " + lightest + " vs " + darkest)
        }

        function test_madiDetailsFollowTheChosenPort() {
            const delegate = madiSlot()
            const portA = item(delegate, "madiPortAButton")
            const portB = item(delegate, "madiPortBButton")
            verify(portA.visible && portA.highlighted && !portB.highlighted)
            mouseClick(portB)
            verify(portB.highlighted && !portA.highlighted)
            mouseClick(portA)
            verify(portA.highlighted && !portB.highlighted)
        }

        function test_madiUpdateAsksFirst() {
            const delegate = madiSlot()
            verify(madiCard.updateRequired, "the emulated card's firmware is older than the program's")
            const updateItem = item(delegate, "updateItem")
            compare(updateItem.text, "Update Wrexa card")
            verify(updateItem.icon.toString().endsWith("img/common/save"))
            compare(updateItem.iconColor, colors.wrexaMenu)
            updateClicks.target = delegate
            updateClicks.clear()
            mouseClick(updateItem)
            compare(updateClicks.count, 1)
            const dialog = scene.topView(slots, "Disconnect all Wrexa racks")
            mouseClick(item(dialog, "cancelButton"))
            scene.topView(slots, "Wrexa Slots")
            verify(!madiCard.updating)
        }

        function test_manualItemsNeedTheLongPressAndTheGate_data() {
            return [
                {tag: "developer mode", developer: true, shown: true},
                {tag: "neither console nor developer mode", developer: false, shown: false}
            ]
        }

        function test_manualItemsNeedTheLongPressAndTheGate(data) {
            const delegate = madiSlot()
            consoleStatus.inDeveloperMode = data.developer
            const cpuItem = item(delegate, "manualCpuItem")
            const fpgaItem = item(delegate, "manualFpgaItem")
            verify(!cpuItem.visible && !fpgaItem.visible)
            holdUntilManualItems(delegate, true)
            compare(cpuItem.visible, data.shown)
            compare(fpgaItem.visible, data.shown)
            compare(scene.viewStack.topViewName(), "Wrexa Slots", "the long press is no click")
            if (data.shown) {
                compare(cpuItem.text, "Update CPU manually")
                compare(fpgaItem.text, "Update FPGA manually")
                compare(cpuItem.iconColor, colors.darkGreen)
            }
            holdUntilManualItems(delegate, false)
            verify(!cpuItem.visible && !fpgaItem.visible)
        }

        function test_rackUpdateShowsTheRackProgress() {
            const delegate = madiSlot()
            // As the card-slot listener reports a rack update (target 2), then a card update (0).
            madiCard.onUpdateStartedChanged(2)
            madiCard.onUpdateProcessChanged(2, 40)
            const progress = item(delegate, "updateProgress")
            verify(progress.visible)
            verify(!item(delegate, "cardContent").active)
            verify(!item(delegate, "developerButtons").visible)
            compare(item(delegate, "updateText").text, "Updating Rack")
            tryCompare(item(delegate, "progressText"), "text", "40%")
            const updateItem = item(delegate, "updateItem")
            verify(!updateItem.enabled)
            verify(updateItem.icon.toString().endsWith("img/common/save"))
            compare(updateItem.iconColor, colors.lightGrey)
            madiCard.onUpdateStartedChanged(0)
            madiCard.onUpdateProcessChanged(0, 70)
            compare(item(delegate, "updateText").text, "Updating Card")
            tryCompare(item(delegate, "progressText"), "text", "70%")
            madiCard.onUpdateFinishedChanged(0, true)
            verify(!progress.visible)
            verify(item(delegate, "cardContent").active)
            verify(updateItem.enabled)
        }

        function test_updateConfirmation_data() {
            return [
                {tag: "Madi asks first", type: WrexaCard.Madi, asks: true},
                {tag: "MadiCat5 asks first", type: WrexaCard.MadiCat5, asks: true},
                {tag: "Tarnak asks first", type: WrexaCard.Tarnak, asks: true},
                {tag: "Dante asks first", type: WrexaCard.Dante, asks: true},
                {tag: "Dante6496 asks first", type: WrexaCard.Dante6496, asks: true},
                {tag: "Aes starts at once", type: WrexaCard.Aes, asks: false},
                {tag: "Pellion starts at once", type: WrexaCard.Pellion, asks: false}
            ]
        }

        // Updates go to a port that is not a card-slot port, where the controller does nothing.
        function test_updateConfirmation(data) {
            const view = openMenu()
            const localPort = ioModel.ports.portAt(0)
            verify(localPort.portType !== Port.PortWrexa)
            view.updateCard(localPort, {wrexaCardType: data.type})
            if (!data.asks) {
                compare(scene.viewStack.topViewName(), "Wrexa Slots")
                return
            }
            const dialog = scene.topView(slots, "Disconnect all Wrexa racks")
            compare(dialog.title, "Disconnect all Wrexa racks")
            compare(dialog.text, "Please ensure that all external devices are disconnected from the Wrexa card before proceeding with the upgrade.")
            compare(dialog.okText, "OK")
            compare(dialog.cancelText, "Cancel")
            mouseClick(item(dialog, "doneButton"))
            scene.topView(slots, "Wrexa Slots")
        }
    }
}
