import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Orvenna.ResponseCurves 1.0
import Tervane.Components 2.0

// The aux send's gain rotary pressed and dragged with the mouse in the program's own window, in both
// console models at the default and the largest window.
RootWindowTestCase {
    id: testCase

    name: "RootWindowRotaries"

    function openAuxSendsSetup() {
        findItem(consoleWindow(), function(item) { return item.objectName === "macroBar" }).macroManager.runMacro(18)
        tryVerify(function() { return viewStack().topViewName() === "Channel Aux Sends Setup" }, 5000)
        waitForScroll()
        const view = viewStack().topView()
        tryCompare(view, "viewStatus", ViewStatus.Active)
        return view
    }

    function cleanup() {
        viewStack().popAll()
        uiModel.selectChannel(null)
    }

    // d is the platform's drag distance.
    function test_aDragOnTheGainTurnsItAndAClickToggles_data() {
        const d = Qt.styleHints.startDragDistance
        const rows = []
        const consoles = [{ name: "Zorlo", type: ConsoleSettings.TervaneZorlo },
                          { name: "Qesk", type: ConsoleSettings.TervaneQesk }]
        const gestures = [{ name: "a drag up", dy: -(d + 30), toggles: false },
                          { name: "a click", dy: 0, toggles: true }]
        for (const console of consoles) {
            for (const size of ["default", "maximised"]) {
                for (const gesture of gestures) {
                    rows.push({ tag: console.name + " " + size + ", " + gesture.name, consoleType: console.type,
                                size: size, dy: gesture.dy, toggles: gesture.toggles })
                }
            }
        }
        return rows
    }

    function test_aDragOnTheGainTurnsItAndAClickToggles(data) {
        switchTo(data.consoleType)
        if (data.size === "maximised")
            resizeTo(root.maximumWidth, root.maximumHeight)
        else
            resizeTo(settings.screenWidth + metrics.stripWidth, settings.screenHeight)
        const view = openAuxSendsSetup()
        const cell = seenItem("auxPanelItem", view)
        verify(cell !== null, "a send of the grid is seen")
        mouseClick(cell)
        const send = view.selectedSend
        verify(send !== null, "the click selects the send")
        const wasEnabled = send.enabled
        const oldLevel = send.level
        send.enabled = true
        send.level = -20
        // The rotaries stand on the master screen; the selection of the input may have shown another.
        root.requestActivate()
        tryVerify(function() { return root.activeFocusItem !== null })
        keyClick(Qt.Key_0 + settings.numberOfScreens)
        waitForScroll()
        const gain = findItem(view, function(item) { return item.objectName === "gainRotary" })
        tryCompare(gain, "opacity", 1)
        verify(inScrollView(gain), "the gain rotary is seen")
        const x = gain.width / 2
        const y = gain.height / 2
        mousePress(gain, x, y)
        if (data.dy !== 0) {
            mouseMove(gain, x, y + data.dy / 2)
            mouseMove(gain, x, y + data.dy)
        }
        mouseRelease(gain, x, y + data.dy)
        compare(send.enabled, !data.toggles)
        const moved = FaderResponseCurve.reverseConversion(send.level) - FaderResponseCurve.reverseConversion(-20)
        verify(Math.abs(moved + 2 * data.dy) < 1, "the level moved by " + moved + " fader steps")
        send.enabled = wasEnabled
        send.level = oldLevel
    }
}
