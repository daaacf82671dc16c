import QtQuick 2.15
import QtTest 1.2
import Tervane.Components 2.0

// The quit menu on the real view stack; the console window and the system commands, which do
// nothing in this program, note what they are asked.
TestCase {
    id: testCase

    // Reached by the shipped files through the context, as the console window's ids are.
    property var viewStack: null
    property var menu: null

    name: "MenusQuitMenu"
    when: windowShown
    // The items under test are its children, so it shows, unlike a plain test case.
    visible: true
    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    Item {
        id: window

        property var calls: []

        function lockConsole() {
            calls = calls.concat(["lockConsole"])
        }
    }

    SystemControlRecorder {
        id: systemControl
    }

    SignalSpy {
        id: spy
    }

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

    function button(name) {
        const found = findChild(menu, name)
        verify(found !== null, "no button " + name)
        return found
    }

    function initTestCase() {
        viewStack = create("qrc:/StackView.qml", { width: testCase.width, height: testCase.height })
        viewStack.openView(bottomView, "ChannelView", {})
        tryCompare(viewStack, "stackSize", 1)
    }

    function init() {
        menu = viewStack.openView("qrc:/QuitMenu.qml", "Restart or Shutdown", {})
        tryCompare(menu, "viewStatus", ViewStatus.Active)
        waitForRendering(menu)
        window.calls = []
        systemControl.calls = []
    }

    function cleanup() {
        consoleStatus.inDeveloperMode = false
        viewStack.popAll()
        tryCompare(viewStack, "stackSize", 1)
    }

    function test_titleAndButtons_data() {
        return [
            { tag: "developer mode off", developer: false },
            { tag: "developer mode on", developer: true },
        ]
    }

    function test_titleAndButtons(data) {
        consoleStatus.inDeveloperMode = data.developer
        compare(menu.title, "Quit or Restart")
        verify(button("lockButton").visible)
        verify(button("shutDownButton").visible)
        verify(button("restartButton").visible)
        compare(button("applicationRestartButton").visible, data.developer)
        compare(button("applicationRestartButton").width, data.developer ? metrics.stripWidth * 1.5 : 0)
    }

    function test_aHoldCountsAsAClick_data() {
        return [
            { tag: "click", hold: false },
            { tag: "press and hold", hold: true },
        ]
    }

    function test_aHoldCountsAsAClick(data) {
        const lock = button("lockButton")
        if (data.hold) {
            mousePress(lock)
            tryCompare(window, "calls", ["lockConsole"])
            mouseRelease(lock)
        } else {
            mouseClick(lock)
        }
        compare(window.calls, ["lockConsole"])
    }

    function test_restartAppAndEngineResetsAfterTheDelay() {
        consoleStatus.inDeveloperMode = true
        mouseClick(button("applicationRestartButton"))
        const asked = Date.now()
        compare(systemControl.calls, [])
        tryCompare(systemControl, "calls", ["resetSystem"])
        verify(Date.now() - asked >= metrics.mediumTime - 20)
    }

    function test_confirmations_data() {
        return [
            { tag: "restart, Yes", button: "restartButton", name: "Restart", title: "Confirm Restart",
              text: "Are you sure you want to restart this console? Audio may be interrupted.",
              ok: "Restart", answer: "doneButton", calls: ["restartSystem"] },
            { tag: "restart, Cancel", button: "restartButton", name: "Restart", title: "Confirm Restart",
              text: "Are you sure you want to restart this console? Audio may be interrupted.",
              ok: "Restart", answer: "cancelButton", calls: [] },
            { tag: "shut down, Cancel", button: "shutDownButton", name: "Shutdown", title: "Confirm Shut Down",
              text: "Are you sure you want to shut down this console? Audio will continue until power is removed.",
              ok: "Shut Down", answer: "cancelButton", calls: [] },
        ]
    }

    function test_confirmations(data) {
        mouseClick(button(data.button))
        tryCompare(viewStack, "stackSize", 3)
        compare(viewStack.topViewName(), data.name)
        const dialog = viewStack.topView()
        compare(dialog.title, data.title)
        compare(dialog.text, data.text)
        compare(dialog.okText, data.ok)
        compare(dialog.cancelText, "Cancel")
        mouseClick(findChild(dialog, data.answer))
        tryCompare(viewStack, "stackSize", 2)
        wait(metrics.mediumTime + 100)
        compare(systemControl.calls, data.calls)
        verify(!findChild(menu, "shutDownTimer").running)
    }

    // The test runner takes Qt.quit() without ending; the timer that calls it is watched instead.
    function test_shutDownQuitsAfterTheDelay() {
        const timer = findChild(menu, "shutDownTimer")
        const fired = spyOn(timer, "triggered")
        mouseClick(button("shutDownButton"))
        tryCompare(viewStack, "stackSize", 3)
        mouseClick(findChild(viewStack.topView(), "doneButton"))
        const asked = Date.now()
        verify(timer.running)
        compare(fired.count, 0)
        tryCompare(fired, "count", 1)
        verify(Date.now() - asked >= metrics.mediumTime - 20)
        compare(systemControl.calls, [])
    }
}
