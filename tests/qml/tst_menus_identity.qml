import QtQuick 2.15
import QtTest 1.2
import Tervane.Components 2.0

// The serial-number screen over the console status's own validator, and the four-digit dialog on
// the real view stack, both typed into with key events.
TestCase {
    id: testCase

    // Reached by the shipped files through the context, as the console window's id is.
    property var viewStack: null

    name: "MenusIdentity"
    when: windowShown
    // The items under test are its children, so it shows, unlike a plain test case.
    visible: true
    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight


    SignalSpy {
        id: spy
    }

    // One spy, retargeted by each test: a spy made per test would outlive it until its deletion.
    function spyOn(target, signalName) {
        spy.target = target
        spy.signalName = signalName
        spy.clear()
        return spy
    }

    // The bottom of the stack, where the console window keeps its channel view.
    Component {
        id: bottomView

        View {
            viewMode: ViewMode.ChannelView
        }
    }

    function create(url, properties) {
        const component = Qt.createComponent(url)
        verify(component.status === Component.Ready, component.errorString())
        const item = component.createObject(testCase, properties || {})
        verify(item !== null, url)
        return item
    }

    function typeText(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    function initTestCase() {
        viewStack = create("qrc:/StackView.qml", { width: testCase.width, height: testCase.height })
        viewStack.openView(bottomView, "ChannelView", {})
        tryCompare(viewStack, "stackSize", 1)
    }

    function serialScreen() {
        const screen = create("qrc:/SerialNumberInputScreen.qml", { validator: consoleStatus.serialValidator })
        screen.visible = true
        screen.forceActiveFocus()
        tryCompare(findChild(screen, "serialEntry"), "activeFocus", true)
        return screen
    }

    function test_serialNumberNamesTheProduct_data() {
        return [
            { tag: "3…", serial: "3123452001", product: "Qesk", acceptable: true },
            { tag: "2…", serial: "2123451512", product: "Zorlo", acceptable: true },
            { tag: "too short", serial: "312", product: "", acceptable: false },
            { tag: "bad month", serial: "3123452013", product: "", acceptable: false },
            { tag: "first digit 4", serial: "4123452001", product: "", acceptable: false },
        ]
    }

    function test_serialNumberNamesTheProduct(data) {
        const screen = serialScreen()
        const done = findChild(screen, "doneButton")
        const spy = spyOn(screen, "done")
        verify(!done.enabled)
        typeText(data.serial)
        compare(screen.validInput, data.acceptable)
        compare(done.enabled, data.acceptable)
        mouseClick(done)
        compare(spy.count, data.acceptable ? 1 : 0)
        compare(screen.productType, data.product)
        if (data.acceptable) {
            compare(screen.serialNumber, data.serial)
            verify(!done.enabled)
            // Completed once only.
            keyClick(Qt.Key_Return)
            compare(spy.count, 1)
        }
        screen.destroy()
    }

    function test_returnCompletesOnlyAnAcceptableSerial_data() {
        return [
            { tag: "acceptable", serial: "3123452001", count: 1 },
            { tag: "refused", serial: "31234", count: 0 },
        ]
    }

    function test_returnCompletesOnlyAnAcceptableSerial(data) {
        const screen = serialScreen()
        const spy = spyOn(screen, "done")
        typeText(data.serial)
        keyClick(Qt.Key_Return)
        compare(spy.count, data.count)
        // The entry keeps the focus, for the on-screen keyboard.
        verify(findChild(screen, "serialEntry").activeFocus || data.count === 1)
        screen.destroy()
    }

    function pinDialog() {
        const dialog = viewStack.openView("qrc:/PinInputDialog.qml", "PIN",
                                          { title: "Enter PIN", hintText: "Four digits" })
        verify(dialog !== null)
        tryCompare(dialog, "visible", true)
        tryCompare(findChild(findChild(dialog, "pinBox1"), "pinInput"), "activeFocus", true)
        return dialog
    }

    function box(dialog, index) {
        return findChild(dialog, "pinBox" + index)
    }

    function focusedBox(dialog) {
        for (let i = 1; i <= 4; ++i)
            if (findChild(box(dialog, i), "pinInput").activeFocus)
                return i
        return 0
    }

    function cleanup() {
        viewStack.popAll()
        tryCompare(viewStack, "stackSize", 1)
    }

    function test_pinBoxesTakeDigitsOnly() {
        const dialog = pinDialog()
        typeText("a")
        compare(box(dialog, 1).pin, "")
        verify(!box(dialog, 1).valid)
        compare(focusedBox(dialog), 1)
        typeText("7")
        compare(box(dialog, 1).pin, "7")
        compare(focusedBox(dialog), 2)
        typeText("x-")
        compare(box(dialog, 2).pin, "")
        compare(focusedBox(dialog), 2)
    }

    function test_tabGoesRoundTheBoxes() {
        const dialog = pinDialog()
        const order = []
        for (let i = 0; i < 4; ++i) {
            keyClick(Qt.Key_Tab)
            order.push(focusedBox(dialog))
        }
        compare(order, [2, 3, 4, 1])
    }

    function test_doneNeedsFourDigits_data() {
        return [
            { tag: "three digits", digits: "123", accepted: false },
            { tag: "four digits", digits: "9051", accepted: true },
        ]
    }

    function test_doneNeedsFourDigits(data) {
        const dialog = pinDialog()
        const spy = spyOn(dialog, "okClicked")
        typeText(data.digits)
        mouseClick(findChild(dialog, "doneButton"))
        if (data.accepted) {
            compare(spy.count, 1)
            compare(Array.prototype.slice.call(spy.signalArguments[0]), [9, 0, 5, 1])
            tryCompare(viewStack, "stackSize", 1)
        } else {
            compare(spy.count, 0)
            verify(dialog.visible)
            compare(viewStack.stackSize, 2)
            compare(focusedBox(dialog), 1)
        }
    }

    function test_cancelPopsTheDialog() {
        const dialog = pinDialog()
        const spy = spyOn(dialog, "okClicked")
        typeText("1234")
        mouseClick(findChild(dialog, "cancelButton"))
        tryCompare(viewStack, "stackSize", 1)
        compare(spy.count, 0)
    }
}
