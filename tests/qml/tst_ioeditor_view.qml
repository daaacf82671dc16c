import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// The card-slot editor, opened by the real console window over the real card-slot front end.
Item {
    id: root

    property var win: null
    property var stack: null

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    // The program's first session load resets the engine; the tests start after its warning time.
    Timer {
        id: firstLoadSettling
        interval: 2500
        running: true
    }

    Loader {
        id: windowHost
        active: false
        source: "qrc:/Window.qml"
        width: root.width
        height: root.height
    }

    Instantiator {
        id: slotPorts
        model: wrexaController
        QtObject {
            readonly property var port: modelData
        }
    }

    function portOfSlot(index) {
        return slotPorts.objectAt(index).port
    }

    TestCase {
        id: editor
        name: "IOEditorView"
        when: windowShown && !firstLoadSettling.running

        function init() {
            if (!root.win) {
                windowHost.active = true
                verify(windowHost.status === Loader.Ready, "the console window loads")
                root.win = windowHost.item
                root.stack = findChild(root.win, "viewStack")
            }
        }

        function cleanup() {
            root.stack.popAll()
            tryVerify(function() { return root.stack.stackSize <= 1 })
        }

        function open() {
            root.win.openIOSetupMenu()
            tryVerify(function() { return root.stack.topViewName() === "I/O Editor" }, 5000)
            const view = root.stack.topView()
            tryCompare(view, "viewStatus", ViewStatus.Active)
            return view
        }

        function item(view, name) {
            const found = findChild(view, name)
            verify(found !== null, "no item " + name)
            return found
        }

        function chooseCard(view, name) {
            const box = item(view, "cardBox")
            const index = box.find(name)
            verify(index >= 0, "no card " + name)
            box.currentIndex = index
            return box
        }

        function chooseRack(view, name) {
            const box = item(view, "rackBox")
            const index = box.find(name)
            verify(index >= 0, "no rack " + name)
            box.currentIndex = index
            box.activated(index)
        }

        function test_opensAsTheSlotEditor() {
            const view = open()
            compare(view.title, "Wrexa Setup")
            compare(view.titleColor, colors.automixMenu)
            compare(view.selectedWrexaSlot, 0)
            compare(view.rackOrientation, Qt.Horizontal)
            compare(item(view, "cardBox").currentText, "Empty")
            verify(!item(view, "rackBox").enabled, "no rack behind an empty slot")
        }

        function test_cardEntries_data() {
            return [
                {tag: "Empty", value: Port.Empty, rack: false},
                {tag: "AMM", value: Port.Automixer, rack: false},
                {tag: "Madi", value: Port.Madi, rack: true},
                {tag: "MadiCat5", value: Port.MadiCat5, rack: true},
                {tag: "LineIn", value: Port.LineIn, rack: false},
                {tag: "LineOut", value: Port.LineOut, rack: false},
                {tag: "Aes", value: Port.Aes, rack: false},
                {tag: "Pellion", value: Port.Pellion, rack: false},
                {tag: "Aviom", value: Port.Aviom, rack: false},
                {tag: "Dante", value: Port.Dante, rack: false},
                {tag: "Dante 6496", value: Port.Dante6496, rack: false},
                {tag: "SoundGrid", value: Port.SoundGrid, rack: false},
                {tag: "MicIn", value: Port.MicIn, rack: false},
                {tag: "Wrexa ME", value: Port.DudidIzeroMe, rack: false},
                {tag: "Wrexa Tarnak", value: Port.Tarnak, rack: false},
                {tag: "Wrexa KLANG", value: Port.Klang, rack: false},
                {tag: "AVB", value: Port.Avb, rack: false}
            ]
        }

        function test_cardEntries(data) {
            const view = open()
            chooseCard(view, data.tag)
            compare(view.chosenCard.value, data.value)
            const rackBox = item(view, "rackBox")
            compare(rackBox.enabled, data.rack)
            compare(rackBox.opacity, data.rack ? 1 : 0.5)
        }

        function test_madiThenDanteSwitchesTheRackBox() {
            const view = open()
            chooseCard(view, "Madi")
            verify(item(view, "rackBox").enabled)
            chooseCard(view, "Dante")
            verify(!item(view, "rackBox").enabled)
        }

        function test_slotButtonsSelectTheSlot_data() {
            return [
                {tag: "Wrexa 2", button: "slotButton1", slot: 1, other: "slotButton0"},
                {tag: "Wrexa 1", button: "slotButton0", slot: 0, other: "slotButton1"}
            ]
        }

        function test_slotButtonsSelectTheSlot(data) {
            const view = open()
            view.selectedWrexaSlot = 1 - data.slot
            const button = item(view, data.button)
            compare(button.text, data.tag)
            mouseClick(button)
            compare(view.selectedWrexaSlot, data.slot)
            compare(button.color, colors.darkGreen)
            compare(item(view, data.other).color, colors.lightGrey)
        }

        function test_emulationButtonFollowsTheController_data() {
            return [{tag: "slot 1", slot: 0}, {tag: "slot 2", slot: 1}]
        }

        function test_emulationButtonFollowsTheController(data) {
            const view = open()
            view.selectedWrexaSlot = data.slot
            const button = item(view, "emulationButton")
            const emulating = wrexaController.emulationEnabled(data.slot)
            compare(button.color, emulating ? colors.prefsMenu : colors.lightGrey)
            verify(String(button.iconSource).endsWith(emulating ? "checkmark" : "cross"))
            emulationChanges.clear()
            mouseClick(button)
            compare(emulationChanges.count, 1)
            compare(view._emulating, wrexaController.emulationEnabled(data.slot))
        }

        function test_updateConnectsTheChosenCardInTheSelectedSlot_data() {
            return [
                {tag: "Aes in slot 1", slot: 0, card: "Aes"},
                {tag: "LineIn in slot 2", slot: 1, card: "LineIn"}
            ]
        }

        function test_updateConnectsTheChosenCardInTheSelectedSlot(data) {
            const view = open()
            mouseClick(item(view, "slotButton" + data.slot))
            chooseCard(view, data.card)
            const card = wrexaController.wrexaCardFor(root.portOfSlot(data.slot))
            verify(card !== null)
            verify(!card.connected, "the slot starts empty")
            const other = wrexaController.wrexaCardFor(root.portOfSlot(1 - data.slot))
            const otherWasConnected = other.connected
            mouseClick(item(view, "updateButton"))
            tryCompare(card, "connected", true, 10000)
            compare(other.connected, otherWasConnected, "the other slot keeps its card")
            wrexaController.disconnectWrexaCard(data.slot)
        }

        // The slot lets go of its card as soon as the emulator holds none, not after the silence that
        // tells of a card pulled out.
        function test_emptyingASlotDisconnectsItsCardAtOnce() {
            const view = open()
            mouseClick(item(view, "slotButton1"))
            const card = wrexaController.wrexaCardFor(root.portOfSlot(1))
            verify(!card.connected, "the slot starts empty")
            chooseCard(view, "Aes")
            mouseClick(item(view, "updateButton"))
            tryCompare(card, "connected", true, 10000)
            chooseCard(view, "Empty")
            mouseClick(item(view, "updateButton"))
            tryCompare(card, "connected", false, 3000)
            wait(500)
            verify(!card.connected, "the empty slot finds no card again")
        }

        function test_rackChoiceWritesTypeAndOrientation_data() {
            return [
                {tag: "HosvarRack", type: DeviceType.HosvarRack, orientation: Qt.Vertical},
                {tag: "GavrinRack", type: DeviceType.GavrinRack, orientation: Qt.Vertical},
                {tag: "LumbraRack", type: DeviceType.LumbraRack, orientation: Qt.Horizontal},
                {tag: "FiskelRack", type: DeviceType.FiskelRack, orientation: Qt.Vertical},
                {tag: "RezeRoza", type: DeviceType.RezeRoza, orientation: Qt.Horizontal},
                {tag: "ZozoDodo", type: DeviceType.ZozoDodo, orientation: Qt.Horizontal}
            ]
        }

        function test_rackChoiceWritesTypeAndOrientation(data) {
            const view = open()
            chooseCard(view, "Madi")
            chooseRack(view, data.tag)
            compare(wrexaController.rackType, data.type)
            compare(view.rackOrientation, data.orientation)
            const layout = item(view, "rackLayout")
            compare(layout.rotation, data.orientation === Qt.Vertical ? -90 : 0)
        }

        function test_emptyRackChoiceWritesNoRack() {
            const view = open()
            chooseCard(view, "Madi")
            chooseRack(view, "Empty")
            compare(view.rackOrientation, Qt.Vertical)
        }

        // Opens a combo box with a click and clicks the entry of that name in its list.
        function pick(view, boxName, name) {
            const box = item(view, boxName)
            const index = box.find(name)
            verify(index >= 0, "no entry " + name)
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            const list = box.popup.contentItem
            let entry = null
            tryVerify(function() { entry = list.itemAtIndex(index); return entry !== null }, 1000)
            mouseClick(entry)
            tryCompare(box.popup, "visible", false)
            compare(box.currentText, name)
        }

        function shown(view) {
            return [item(view, "cardBox").currentText, item(view, "rackBox").currentText]
        }

        // Each slot button brings back that slot's own card and rack choice, and the rack it stands for.
        function test_eachSlotShowsItsOwnChoice() {
            const view = open()
            mouseClick(item(view, "slotButton0"))
            pick(view, "cardBox", "Madi")
            pick(view, "rackBox", "LumbraRack")
            compare(wrexaController.rackType, DeviceType.LumbraRack)
            mouseClick(item(view, "slotButton1"))
            compare(shown(view), ["Empty", "Empty"], "slot 2 shows its own empty slot")
            verify(!item(view, "rackBox").enabled)
            pick(view, "cardBox", "MadiCat5")
            pick(view, "rackBox", "HosvarRack")
            mouseClick(item(view, "slotButton0"))
            compare(shown(view), ["Madi", "LumbraRack"])
            compare(wrexaController.rackType, DeviceType.LumbraRack)
            compare(view.rackOrientation, Qt.Horizontal)
            mouseClick(item(view, "slotButton1"))
            compare(shown(view), ["MadiCat5", "HosvarRack"])
            compare(wrexaController.rackType, DeviceType.HosvarRack)
            compare(view.rackOrientation, Qt.Vertical)
        }

        // The box, its open list and the list's entries in the console's dark colours.
        function test_cardTypeListFollowsTheDarkTheme() {
            const view = open()
            const box = item(view, "cardBox")
            compare(findChild(box, "boxBackground").color, colors.darkButton)
            compare(findChild(box, "boxText").color, colors.lightText)
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            const list = box.popup.contentItem
            compare(box.popup.background.objectName, "listBackground")
            compare(box.popup.background.color, colors.menuBg)
            compare(box.currentText, "Empty")
            keyClick(Qt.Key_Down)
            compare(box.highlightedIndex, 1)
            let entry = null
            tryVerify(function() { entry = list.itemAtIndex(1); return entry !== null }, 1000)
            verify(entry.highlighted)
            compare(entry.background.color, colors.menuButtonOn)
            compare(entry.contentItem.color, colors.darkText, "an entry not chosen")
            const chosen = list.itemAtIndex(0)
            compare(chosen.background.color, colors.menuBg)
            compare(chosen.contentItem.color, colors.lightText, "the chosen entry")
            keyClick(Qt.Key_Escape)
            tryCompare(box.popup, "visible", false)
        }

        // Each press says what it put into which slot.
        function test_updateShowsWhatItPutIntoTheSlot_data() {
            return [
                {tag: "LineIn in slot 2", slot: 1, card: "LineIn", shown: "Wrexa 2 now holds: LineIn"},
                {tag: "Empty in slot 2", slot: 1, card: "Empty", shown: "Wrexa 2 now holds: Empty"},
                {tag: "Aes in slot 1", slot: 0, card: "Aes", shown: "Wrexa 1 now holds: Aes"},
                {tag: "Empty in slot 1", slot: 0, card: "Empty", shown: "Wrexa 1 now holds: Empty"}
            ]
        }

        function test_updateShowsWhatItPutIntoTheSlot(data) {
            const view = open()
            mouseClick(item(view, "slotButton" + data.slot))
            pick(view, "cardBox", data.card)
            const result = item(view, "updateResult")
            mouseClick(item(view, "updateButton"))
            verify(result.visible)
            compare(result.text, data.shown)
            compare(result.color, colors.green)
        }

        function test_rackEntries_data() {
            return [
                {tag: "horizontal", rack: "LumbraRack", numberRotation: 0},
                {tag: "vertical", rack: "HosvarRack", numberRotation: 90}
            ]
        }

        // The rack rows as the rack model gives them: number, options and the chosen option.
        function test_rackEntries(data) {
            const view = open()
            chooseCard(view, "Madi")
            chooseRack(view, data.rack)
            view.rackModel = rackSlots
            const first = item(view, "rackEntry0")
            const choice = findChild(first, "cardOptionBox")
            verify(choice.enabled)
            compare(choice.count, 2)
            compare(choice.currentText, "AnalogIn")
            compare(findChild(first, "cardNumberSquare").rotation, data.numberRotation)
            compare(findChild(first, "cardNumberText").text, "3")
            choice.currentIndex = 1
            choice.activated(1)
            compare(rackSlots.get(0).selectedCardIndex, 1)
            verify(!findChild(item(view, "rackEntry1"), "cardOptionBox").enabled, "a slot without options")
            rackSlots.setProperty(0, "selectedCardIndex", 0)
        }
    }

    TestCase {
        id: klangPorts
        name: "WrexaPortSettingsDialog"
        when: windowShown && !firstLoadSettling.running

        function init() {
            editor.init()
            portsEntered.clear()
        }

        function cleanup() {
            editor.cleanup()
        }

        function open() {
            const dialog = root.stack.openView("qrc:/WrexaPortSettingsDialog.qml", "KLANG Ports", {})
            verify(dialog !== null)
            tryCompare(dialog, "viewStatus", ViewStatus.Active)
            portsEntered.target = dialog
            return dialog
        }

        function type(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function test_opensOnTheSendField() {
            const dialog = open()
            compare(dialog.title, "KLANG Ports")
            tryVerify(function() { return findChild(dialog, "sendPortField").activeFocus })
        }

        function test_updateNeedsTwoPorts_data() {
            return [
                {tag: "both good", send: "5004", receive: "5005", valid: true},
                {tag: "lowest and highest", send: "1", receive: "65535", valid: true},
                {tag: "send 0", send: "0", receive: "5005", valid: false},
                {tag: "receive 65536", send: "5004", receive: "65536", valid: false},
                {tag: "send 65536", send: "65536", receive: "5005", valid: false},
                {tag: "receive empty", send: "5004", receive: "", valid: false}
            ]
        }

        function test_updateNeedsTwoPorts(data) {
            const dialog = open()
            type(findChild(dialog, "sendPortField"), data.send)
            type(findChild(dialog, "receivePortField"), data.receive)
            compare(dialog.sendPort, data.send)
            compare(dialog.receivePort, data.receive)
            const update = findChild(dialog, "updateButton")
            compare(update.enabled, data.valid)
            compare(update.opacity, data.valid ? 1 : 0.5)
            mouseClick(update)
            compare(portsEntered.count, data.valid ? 1 : 0)
            if (data.valid) {
                compare(portsEntered.signalArguments[0][0], data.send)
                compare(portsEntered.signalArguments[0][1], data.receive)
                tryVerify(function() { return root.stack.topViewName() !== "KLANG Ports" })
            } else {
                compare(root.stack.topViewName(), "KLANG Ports")
            }
        }

        function test_fieldsTakeFiveDigitsAtMost() {
            const dialog = open()
            const field = findChild(dialog, "sendPortField")
            type(field, "123456")
            compare(dialog.sendPort, "12345")
            type(field, "5x0")
            compare(dialog.sendPort, "50", "letters are refused")
        }

        function test_enterMovesToTheReceiveField() {
            const dialog = open()
            type(findChild(dialog, "sendPortField"), "5004")
            keyClick(Qt.Key_Return)
            const receive = findChild(dialog, "receivePortField")
            verify(receive.activeFocus)
            receive.text = "5005"
            keyClick(Qt.Key_Right)
            compare(receive.selectedText, "", "typed text is not selected")
        }

        function test_focusSelectsTheWholeField() {
            const dialog = open()
            dialog.receivePort = "5005"
            findChild(dialog, "receivePortField").forceActiveFocus()
            compare(findChild(dialog, "receivePortField").selectedText, "5005")
        }

        // The bounds of every visible part of item (the item and what it draws), in frame's coordinates.
        function drawnParts(item, frame) {
            const parts = []
            const visit = function(part) {
                if (!part.visible || part.opacity === 0)
                    return
                if (part.width > 0 && part.height > 0) {
                    const r = part.mapToItem(frame, 0, 0, part.width, part.height)
                    parts.push({item: part, x: r.x, y: r.y, width: r.width, height: r.height})
                }
                for (let i = 0; i < part.children.length; ++i)
                    visit(part.children[i])
            }
            visit(item)
            return parts
        }

        function overlaps(a, b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
        }

        // Both buttons, their icons and captions lie inside the frame and clear of the two port boxes.
        function test_buttonsStayInsideTheFrameClearOfTheFields() {
            const dialog = open()
            const frame = findChild(dialog, "portFrame")
            const boxes = ["sendPortField", "receivePortField"].map(function(name) {
                const box = findChild(dialog, name).parent
                const r = box.mapToItem(frame, 0, 0, box.width, box.height)
                return {x: r.x, y: r.y, width: r.width, height: r.height}
            })
            for (const name of ["updateButton", "cancelButton"]) {
                const button = findChild(dialog, name)
                const parts = drawnParts(button, frame)
                verify(parts.length > 1, name + " draws something")
                for (const part of parts) {
                    const what = name + " part " + part.item + " at " + [part.x, part.y, part.width, part.height]
                    verify(part.x >= 0 && part.y >= 0 && part.x + part.width <= frame.width
                           && part.y + part.height <= frame.height, what + " inside the frame")
                    for (const box of boxes)
                        verify(!overlaps(part, box), what + " clear of a port box")
                }
            }
            const update = findChild(dialog, "updateButton")
            const cancel = findChild(dialog, "cancelButton")
            const u = update.mapToItem(frame, 0, 0, update.width, update.height)
            const c = cancel.mapToItem(frame, 0, 0, cancel.width, cancel.height)
            verify(!overlaps(u, c), "the buttons stand apart")
        }

        function test_cancelClosesWithoutPorts() {
            const dialog = open()
            dialog.sendPort = "5004"
            dialog.receivePort = "5005"
            mouseClick(findChild(dialog, "cancelButton"))
            tryVerify(function() { return root.stack.topViewName() !== "KLANG Ports" })
            compare(portsEntered.count, 0)
        }
    }

    SignalSpy {
        id: portsEntered
        signalName: "okClicked"
    }

    SignalSpy {
        id: emulationChanges
        target: wrexaController
        signalName: "emulationEnabledChanged"
    }

    // A rack as the controller's rack model lists it.
    ListModel {
        id: rackSlots
        ListElement {
            cardNumber: 3
            hasCardOptions: true
            selectedCardIndex: 0
            cardOptions: [
                ListElement { name: "AnalogIn" },
                ListElement { name: "AnalogOut" }
            ]
        }
        ListElement {
            cardNumber: 4
            hasCardOptions: false
            selectedCardIndex: 0
            cardOptions: [
                ListElement { name: "Empty" }
            ]
        }
    }

    // Runs after the others: the card it connects stays in its slot.
    TestCase {
        id: heldCards
        name: "IOEditorViewHeldCard"
        when: editor.completed && klangPorts.completed

        function cleanup() { editor.cleanup() }

        // Puts that card into the slot through the view, by way of an empty slot, so that the old
        // card's status frames cannot race the new card's.
        function hold(view, slot, cardName) {
            const card = wrexaController.wrexaCardFor(root.portOfSlot(slot))
            mouseClick(editor.item(view, "slotButton" + slot))
            editor.chooseCard(view, "Empty")
            mouseClick(editor.item(view, "updateButton"))
            tryCompare(card, "connected", false, 3000)
            editor.chooseCard(view, cardName)
            mouseClick(editor.item(view, "updateButton"))
            tryCompare(card, "connected", true, 10000)
        }

        // A slot not yet chosen in a newly opened view shows the card it holds.
        function test_aSlotShowsTheCardItHolds() {
            editor.init()
            let view = editor.open()
            hold(view, 1, "LineIn")
            hold(view, 0, "Aes")
            root.stack.popAll()
            tryVerify(function() { return root.stack.stackSize <= 1 })
            view = editor.open()
            mouseClick(editor.item(view, "slotButton1"))
            compare(editor.shown(view)[0], "LineIn", "slot 2 holds the line-in card")
            mouseClick(editor.item(view, "slotButton0"))
            compare(editor.shown(view)[0], "Aes", "slot 1 holds the Aes card")
        }
    }
}
