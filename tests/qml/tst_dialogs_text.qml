import QtQuick 2.15
import QtTest 1.2
import PelmoraTest 1.0
import Tervane.Components 2.0
import "qrc:/" as Shell

// The text, address and picker dialogs on the real view stack.
Item {
    id: scene

    // Views find the stack by this name, as they find the console window's.
    property Item viewStack: null
    // The program's status on a machine without a network address.
    readonly property QtObject consoleStatus: addressless

    AddresslessConsoleStatus {
        id: addressless
    }

    // A picker as the program's pickers are made: the base with a grid of its own.
    Component {
        id: gridPicker

        Shell.PickerBase {
            Rectangle {
                objectName: "grid"
                anchors.fill: parent
            }
        }
    }

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    TestCase {
        id: testCase

        property var received: []

        name: "DialogsText"
        when: windowShown

        RegExpValidator {
            id: lowerCase

            regExp: /^[a-z]+$/
        }

        function init() {
            received = []
            viewStack = Qt.createComponent("qrc:/StackView.qml").createObject(scene, { width: scene.width, height: scene.height })
            verify(viewStack.openView(Qt.resolvedUrl("BareChannelView.qml"), "ChannelView", {}) !== null)
        }

        function cleanup() {
            viewStack.resetStack()
            viewStack.destroy()
            viewStack = null
            wait(0)
        }

        function openDialog(file, name, properties) {
            const dialog = viewStack.openView("qrc:/" + file, name, properties)
            verify(dialog !== null, file)
            compare(viewStack.topViewName(), name)
            tryVerify(function() { return dialog.visible })
            return dialog
        }

        function openInput(properties) {
            const dialog = openDialog("TextInputDialog.qml", "Input", properties)
            dialog.okClicked.connect(function(text) { received.push([text, viewStack.stackSize]) })
            return dialog
        }

        function clickOn(item) {
            mouseClick(item, item.width / 2, item.height / 2)
        }

        function test_refusedTextIsNeverAccepted_data() {
            return [
                { tag: "Return", key: Qt.Key_Return },
                { tag: "Enter", key: Qt.Key_Enter },
                { tag: "Done", key: 0 },
            ]
        }

        function test_refusedTextIsNeverAccepted(data) {
            const dialog = openInput({ validator: lowerCase, inputText: "Abc1" })
            const field = findChild(dialog, "inputField")
            const done = findChild(dialog, "doneButton")
            tryVerify(function() { return field.activeFocus })
            verify(!dialog.validInput)
            verify(!done.enabled)
            compare(done.opacity, 0.5)
            if (data.key)
                keyClick(data.key)
            else
                clickOn(done)
            dialog.accept()
            compare(received, [])
            compare(viewStack.topViewName(), "Input")
        }

        function test_acceptableTextClosesTheDialogThenIsHandedOver_data() {
            return [
                { tag: "Return", key: Qt.Key_Return },
                { tag: "Done", key: 0 },
            ]
        }

        function test_acceptableTextClosesTheDialogThenIsHandedOver(data) {
            const dialog = openInput({ validator: lowerCase, inputText: "abc" })
            const field = findChild(dialog, "inputField")
            tryVerify(function() { return field.activeFocus })
            keyClick(Qt.Key_D)
            verify(dialog.validInput)
            if (data.key)
                keyClick(data.key)
            else
                clickOn(findChild(dialog, "doneButton"))
            compare(received, [["abcd", 1]])
            compare(viewStack.stackSize, 1)
        }

        function test_anEmptyNameIsRefused_data() {
            return [
                { tag: "text dialog, nothing", file: "TextInputDialog.qml", field: "inputField", done: "doneButton", typed: "" },
                { tag: "text dialog, blanks", file: "TextInputDialog.qml", field: "inputField", done: "doneButton", typed: "  " },
                { tag: "new preset, nothing", file: "AddPresetDialog.qml", field: "nameInput", done: "createButton", typed: "" },
                { tag: "new preset, blanks", file: "AddPresetDialog.qml", field: "nameInput", done: "createButton", typed: "  " },
            ]
        }

        function test_anEmptyNameIsRefused(data) {
            const textDialog = data.file === "TextInputDialog.qml"
            const dialog = openDialog(data.file, "Name", textDialog ? { inputText: "Old" } : {})
            if (textDialog)
                dialog.okClicked.connect(function(text) { received.push(text) })
            const field = findChild(dialog, data.field)
            const done = findChild(dialog, data.done)
            mouseClick(field)
            tryVerify(function() { return field.activeFocus })
            keySequence("ctrl+a")
            keyClick(Qt.Key_Backspace)
            for (const letter of data.typed)
                keyClick(letter)
            compare(field.text, data.typed)
            verify(!done.enabled, "the name is refused")
            clickOn(done)
            keyClick(Qt.Key_Return)
            compare(received, [])
            compare(viewStack.topViewName(), "Name", "the dialog stays open")
            mouseClick(field)
            keyClick("a")
            verify(done.enabled, "a name is taken")
        }

        // Return on a refused name leaves the typing in the field: the next letters go on the name.
        function test_returnOnARefusedNameKeepsTheField_data() {
            return [
                { tag: "text dialog, nothing", file: "TextInputDialog.qml", field: "inputField", typed: "" },
                { tag: "text dialog, blanks", file: "TextInputDialog.qml", field: "inputField", typed: "  " },
                { tag: "new preset, nothing", file: "AddPresetDialog.qml", field: "nameInput", typed: "" },
            ]
        }

        function test_returnOnARefusedNameKeepsTheField(data) {
            const textDialog = data.file === "TextInputDialog.qml"
            const dialog = openDialog(data.file, "Name", textDialog ? { inputText: "Old" } : {})
            if (textDialog)
                dialog.okClicked.connect(function(text) { received.push(text) })
            const field = findChild(dialog, data.field)
            mouseClick(field)
            tryVerify(function() { return field.activeFocus })
            keySequence("ctrl+a")
            keyClick(Qt.Key_Backspace)
            for (const letter of data.typed)
                keyClick(letter)
            keyClick(Qt.Key_Return)
            compare(viewStack.topViewName(), "Name", "the dialog stays open")
            verify(field.activeFocus, "the field keeps the keyboard")
            keyClick("b")
            compare(field.text, data.typed + "b")
            if (!textDialog)
                return
            keyClick(Qt.Key_Return)
            compare(received, [data.typed + "b"])
        }

        function test_typingRespectsTheMaximumLength() {
            const dialog = openInput({ maximumLength: 3, inputText: "" })
            tryVerify(function() { return findChild(dialog, "inputField").activeFocus })
            for (const key of "abcdef")
                keyClick(key)
            compare(dialog.inputText, "abc")
            dialog.selectAll()
            keyClick(Qt.Key_X)
            compare(dialog.inputText, "x")
        }

        function test_texts() {
            const dialog = openInput({ title: "Set Time", text: "Enter New Time", hintText: "HH:MM", okText: "Save",
                                       inputPostfix: ".session", largeInput: true, inputText: "<b>x</b>" })
            const field = findChild(dialog, "inputField")
            compare(dialog.title, "Set Time")
            compare(findChild(dialog, "doneButton").text, "Save")
            compare(field.font.pixelSize, metrics.fontSizeExtraLarge)
            compare(field.horizontalAlignment, TextInput.AlignHCenter)
            compare(field.text, "<b>x</b>")
            dialog.largeInput = false
            compare(field.font.pixelSize, metrics.fontSizeLarge)
            compare(field.horizontalAlignment, TextInput.AlignLeft)
        }

        function test_cancelPopsOnlyWhileCancellingIsAllowed() {
            const dialog = openInput({ inputText: "abc" })
            const cancel = findChild(dialog, "cancelButton")
            verify(cancel.visible)
            dialog.allowCancelling = false
            verify(!cancel.visible)
            dialog.allowCancelling = true
            clickOn(cancel)
            compare(viewStack.stackSize, 1)
            compare(received, [])
        }

        function test_anAddressDialogWithoutAnAddressStartsEmpty() {
            verify(!scene.consoleStatus.hasAddress)
            const dialog = openDialog("IPAddressInputDialog.qml", "IP address", {})
            const address = findChild(dialog, "addressField")
            compare(address.text, "")
            compare(address.maximumLength, 15)
            compare(dialog.title, "Set IP Address")
            tryVerify(function() { return address.activeFocus })
        }

        function test_anAddressNeedsBothFieldsAcceptable_data() {
            return [
                { tag: "both", address: "192.168.0.101", subnet: "255.255.255.0", accepted: true },
                { tag: "no subnet", address: "192.168.0.101", subnet: "", accepted: false },
                { tag: "address out of range", address: "192.168.0.256", subnet: "255.255.255.0", accepted: false },
                { tag: "three parts", address: "10.0.1", subnet: "255.0.0.0", accepted: false },
            ]
        }

        function test_anAddressNeedsBothFieldsAcceptable(data) {
            const dialog = openDialog("IPAddressInputDialog.qml", "IP address", {})
            const done = findChild(dialog, "doneButton")
            dialog.okClicked.connect(function(address, subnet) { received.push([address, subnet]) })
            findChild(dialog, "addressField").text = data.address
            findChild(dialog, "subnetField").text = data.subnet
            compare(done.enabled, data.accepted)
            tryVerify(function() { return findChild(dialog, "addressField").activeFocus })
            keyClick(Qt.Key_Return)
            if (!data.accepted)
                clickOn(done)
            compare(received, data.accepted ? [[data.address, data.subnet]] : [])
            compare(viewStack.stackSize, data.accepted ? 1 : 2)
        }

        function openPicker(properties) {
            const picker = openDialog("PickerBase.qml", "Picker", properties)
            picker.itemPicked.connect(function(item) { received.push("picked " + item) })
            picker.itemRemoved.connect(function(item) { received.push("removed " + item) })
            picker.selectionDone.connect(function(items) { received.push("done " + items.join(",")) })
            return picker
        }

        function test_aSingleSelectionReplacesItsItem() {
            const picker = openPicker({ maxSelectionCount: 1 })
            verify(picker.singleSelection)
            verify(picker.addItem("a"))
            verify(picker.addItem("b"))
            verify(!picker.addItem("b"))
            compare(received, ["picked a", "removed a", "picked b"])
            compare(picker.selectedItems, ["b"])
            compare(picker.selectionCount, 1)
        }

        function test_aFullSelectionTakesNoMore() {
            const picker = openPicker({ maxSelectionCount: 3 })
            for (const item of ["a", "b", "c"])
                verify(picker.addItem(item))
            received = []
            verify(!picker.addItem("d"))
            compare(received, [])
            compare(picker.selectionCount, 3)
            verify(picker.removeItem("b"))
            verify(!picker.removeItem("b"))
            compare(received, ["removed b"])
            verify(picker.selected("c"))
            verify(!picker.selected("b"))
        }

        function test_clearingRemovesEveryItemInOrder() {
            const picker = openPicker({})
            picker.addItem("a")
            picker.addItem("b")
            received = []
            picker.clearSelections()
            compare(received, ["removed a", "removed b"])
            compare(picker.selectionCount, 0)
            verify(picker._updateSelections)
        }

        function test_okWaitsForAnItemAndTakesOneClick() {
            const picker = openPicker({ allowEmptySelection: false, selectedItems: [], excludedItems: ["x"] })
            const ok = findChild(picker, "okButton")
            verify(!ok.enabled)
            verify(picker.excluded("x"))
            picker.selectionDone.connect(function() { received.push("OK enabled " + ok.enabled) })
            picker.addItem("a")
            verify(ok.enabled)
            clickOn(ok)
            compare(received, ["picked a", "done a", "OK enabled false"])
            compare(viewStack.stackSize, 1)
        }

        function test_aSubclassGridFillsThePicker() {
            const picker = viewStack.openView(gridPicker, "Grid picker", { selectedItems: ["a"] })
            verify(picker !== null)
            const grid = findChild(picker, "grid")
            compare(grid.width, picker.width)
            compare(grid.height, picker.height)
            compare(picker.selectionCount, 1)
            verify(picker.preSelected("a"))
            compare(picker.topBarActions.length, 1)
            compare(picker.topBarActions[0].text, "Clear Selection")
            verify(picker.topBarActions[0].enabled)
            picker.topBarActions[0].trigger()
            compare(picker.selectionCount, 0)
            verify(!picker.topBarActions[0].enabled)
            viewStack.closeView(picker)
            compare(picker.selectedItems, [])
            compare(picker.activeItem, null)
        }

        function test_theOriginalSelectionIsKeptWhileActive() {
            const picker = openPicker({ selectedItems: ["a", "b"] })
            compare(picker.selectionCount, 2)
            picker.removeItem("a")
            verify(picker.preSelected("a"))
            verify(!picker.preSelected("c"))
            verify(findChild(picker, "okButton").enabled)
        }
    }
}
