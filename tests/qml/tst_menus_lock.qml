import QtQuick 2.15
import QtTest 1.2
import Tervane.Components 2.0

// The lock screen over the real view stack and channel selection.
TestCase {
    id: testCase

    // Reached by the shipped file through the context, as the console window's id is.
    property var viewStack: null
    property var lockScreen: null

    name: "MenusLock"
    when: windowShown
    // The items under test are its children, so it shows, unlike a plain test case.
    visible: true
    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    Component {
        id: floatingView

        View {}
    }

    SignalSpy {
        id: unlockSpy

        signalName: "unlock"
    }

    SignalSpy {
        id: growSpy

        signalName: "triggered"
    }

    SignalSpy {
        id: shrinkSpy

        signalName: "triggered"
    }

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

    function item(name) {
        const found = findChild(lockScreen, name)
        verify(found !== null, "no item " + name)
        return found
    }

    function initTestCase() {
        viewStack = create("qrc:/StackView.qml", { width: testCase.width, height: testCase.height })
        viewStack.openView(bottomView, "ChannelView", {})
        tryCompare(viewStack, "stackSize", 1)
    }

    function init() {
        lockScreen = create("qrc:/LockedView.qml")
        unlockSpy.target = lockScreen
        growSpy.target = item("growTimer")
        shrinkSpy.target = item("shrinkTimer")
        unlockSpy.clear()
        growSpy.clear()
        shrinkSpy.clear()
        lockScreen.visible = true
        tryCompare(item("lockColumn"), "opacity", 1)
    }

    function cleanup() {
        lockScreen.destroy()
        lockScreen = null
    }

    function test_lockingEmptiesTheStackAndTheSelection() {
        lockScreen.visible = false
        viewStack.openView(floatingView, "A", {})
        viewStack.openView(floatingView, "B", {})
        tryCompare(viewStack, "stackSize", 3)
        uiModel.selectChannel(uiModel.session.channels.firstInputChannel())
        verify(uiModel.currentSelection !== null)
        lockScreen.visible = true
        tryCompare(viewStack, "stackSize", 1)
        compare(uiModel.currentSelection, null)
        verify(findChild(lockScreen, "lockedText").visible)
        compare(item("lockedText").text, "Surface Locked")
        compare(item("unlockHintText").text, "Press & Hold to Unlock")
        compare(lockScreen.width, settings.screenWidth * settings.numberOfScreens)
        compare(item("lockColumn").x, settings.screenWidth * (settings.numberOfScreens - 1))
    }

    function test_aClickDoesNotReachBehind() {
        const behind = createTemporaryQmlObject("import QtQuick 2.15; MouseArea { anchors.fill: parent }",
                                                testCase)
        behind.z = -1
        const spy = spyOn(behind, "clicked")
        mouseClick(lockScreen, 10, 10)
        compare(spy.count, 0)
        compare(unlockSpy.count, 0)
    }


    function test_aHoldUnlocksAfter35TicksAndTheFade() {
        const hold = item("holdArea")
        // Taken when the flag changes: tryCompare sees it late on a loaded machine.
        let unlocking = 0
        lockScreen._unlockingChanged.connect(() => unlocking = Date.now())
        mousePress(hold)
        verify(item("progressArc").opacity < 1)
        tryCompare(lockScreen, "_unlocking", true, 2000)
        compare(growSpy.count, 35)
        verify(lockScreen._progress >= 100)
        compare(unlockSpy.count, 0)
        tryCompare(unlockSpy, "count", 1, 5000)
        const delay = Date.now() - unlocking
        verify(delay >= metrics.fastTime + metrics.mediumTime - 20, "unlocked after " + delay + " ms")
        mouseRelease(hold)
        wait(50)
        compare(unlockSpy.count, 1)
        compare(item("lockColumn").opacity, 0)
    }

    function test_releasedBeforeTheEndTheArcRunsBack_data() {
        return [
            { tag: "at 60", progress: 60, ticks: 20 },
            { tag: "at 99", progress: 99, ticks: 33 },
            { tag: "at 3", progress: 3, ticks: 1 },
        ]
    }

    function test_releasedBeforeTheEndTheArcRunsBack(data) {
        lockScreen._progress = data.progress
        tryCompare(lockScreen, "_progress", 0)
        compare(shrinkSpy.count, data.ticks)
        wait(30)
        compare(shrinkSpy.count, data.ticks)
        compare(unlockSpy.count, 0)
    }

    function test_aShortHoldRunsBackFromWhereItWasReleased() {
        const hold = item("holdArea")
        mousePress(hold)
        tryVerify(function() { return lockScreen._progress >= 30 })
        mouseRelease(hold)
        const released = lockScreen._progress
        verify(released < 100)
        tryCompare(lockScreen, "_progress", 0)
        compare(shrinkSpy.count, released / 3)
        tryCompare(item("progressArc"), "visible", false)
        tryCompare(item("lockedText"), "opacity", 1)
        compare(unlockSpy.count, 0)
    }
}
