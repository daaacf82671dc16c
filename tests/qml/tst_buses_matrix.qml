import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Orvenna.ResponseCurves 1.0
import Tervane.Components 2.0
import Tervane.Worksurface 1.0

// The matrix view over the session's matrix inputs, opened by the real console window, driven by the
// software surface's master-section side rotary.
Item {
    id: root

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    Component {
        id: windowLoader
        Loader {
            source: "qrc:/Window.qml"
            width: root.width
            height: root.height
        }
    }

    Component {
        id: rotaryControl
        RotaryControl {
            connection: Surface.connection
            type: RotaryBinding.SideRotary
        }
    }

    TestCase {
        id: matrix
        name: "MatrixView"
        when: windowShown

        // The last window\'s preloaded views may still be making their delegates.
        function cleanupTestCase() { wait(1000) }

        property var win: null
        property var view: null
        property var saved: []

        readonly property var inputs: uiModel.session.matrixInputs

        function initTestCase() {
            Surface.settings.type = SurfaceSettings.Software
            Surface.settings.mode = SurfaceSettings.Zorlo
            Surface.connect()
            tryVerify(function() { return Surface.section(0) !== null && Surface.section(0).temperature > 0 }, 10000)
        }

        function sendOf(input, row) {
            return inputs.itemAt(input).matrixBusSendModel.data(
                inputs.itemAt(input).matrixBusSendModel.index(row, 0), 257)
        }

        function remember(sends) {
            saved = sends.map(function(send) { return {send: send, gain: send.gain, enabled: send.enabled} })
        }

        function init() {
            win = createTemporaryObject(windowLoader, root).item
            view = win.openMatrixView()
            tryCompare(view, "viewStatus", ViewStatus.Active)
        }

        function cleanup() {
            for (let i = 0; i < saved.length; ++i) {
                saved[i].send.gain = saved[i].gain
                saved[i].send.enabled = saved[i].enabled
            }
            saved = []
            for (let r = 0; r < inputs.rowCount(); ++r)
                inputs.itemAt(r).safeEnabled = false
        }

        function columnAt(input) {
            const columns = findChild(view, "matrixColumns")
            tryVerify(function() { return columns.itemAtIndex(input) !== null })
            return columns.itemAtIndex(input)
        }

        function sendItem(input, row) {
            const column = columnAt(input)
            const list = findChild(column, "sendList")
            tryVerify(function() { return list.itemAtIndex(row) !== null })
            return list.itemAtIndex(row)
        }

        function test_rotaryFactorFollowsTheSelectionOrder_data() {
            return [
                {tag: "-0.1 then -20: both fine", first: -0.1, second: -20, firstFactor: 1, secondFactor: 1},
                {tag: "-20 then -0.1: the first coarse", first: -20, second: -0.1, firstFactor: 2, secondFactor: 1},
                {tag: "both far from 0 dB", first: -20, second: -30, firstFactor: 2, secondFactor: 2}
            ]
        }

        function test_rotaryFactorFollowsTheSelectionOrder(data) {
            const first = sendOf(0, 0)
            const second = sendOf(1, 1)
            remember([first, second])
            first.gain = data.first
            second.gain = data.second
            view.selection.addSelection(first)
            view.selection.addSelection(second)
            const expectFirst = FaderResponseCurve.calculateOffset(data.first, data.firstFactor)
            const expectSecond = FaderResponseCurve.calculateOffset(data.second, data.secondFactor)
            const rotary = createTemporaryObject(rotaryControl, matrix,
                                                 {sectionIndex: Surface.masterSectionIndex, index: 5})
            rotary.rotate(1)
            tryVerify(function() { return Math.abs(first.gain - expectFirst) < 0.001 }, 2000,
                      "first " + first.gain + ", expected " + expectFirst)
            fuzzyCompare(second.gain, expectSecond, 0.001)
        }

        function test_wheelMovesTheSelectionOrOneSend() {
            const first = sendOf(0, 0)
            const second = sendOf(0, 1)
            remember([first, second])
            first.gain = -20
            second.gain = -20
            view.selection.addSelection(first)
            view.selection.addSelection(second)
            const item = sendItem(0, 0)
            mouseWheel(item, 10, 10, 0, 120)
            fuzzyCompare(first.gain, FaderResponseCurve.calculateOffset(-20, 1), 0.001)
            fuzzyCompare(second.gain, FaderResponseCurve.calculateOffset(-20, 1), 0.001)
            mouseWheel(item, 10, 10, 0, 120, Qt.NoButton, Qt.AltModifier)
            fuzzyCompare(second.gain, FaderResponseCurve.calculateOffset(-20, 1), 0.001)
        }

        function test_toggleSwitchesTheSelectionTogether_data() {
            return [
                {tag: "one on, one off: both off", first: true, second: false, expected: false},
                {tag: "both off: both on", first: false, second: false, expected: true},
                {tag: "both on: both off", first: true, second: true, expected: false}
            ]
        }

        function test_toggleSwitchesTheSelectionTogether(data) {
            const first = sendOf(0, 0)
            const second = sendOf(1, 0)
            remember([first, second])
            first.enabled = data.first
            second.enabled = data.second
            mouseClick(sendItem(0, 0))
            mouseClick(sendItem(1, 0))
            compare(view.selection.currentSelection.count(), 2)
            mouseClick(sendItem(1, 0), 10, 10, Qt.RightButton)
            compare(first.enabled, data.expected)
            compare(second.enabled, data.expected)
            compare(view.selection.currentSelection.count(), 2, "the selection stays")
        }

        function test_altRightClickTogglesOnlyThatSend() {
            const first = sendOf(0, 0)
            const second = sendOf(0, 1)
            remember([first, second])
            first.enabled = true
            second.enabled = true
            mouseClick(sendItem(0, 0))
            mouseClick(sendItem(0, 1), 10, 10, Qt.RightButton, Qt.AltModifier)
            verify(first.enabled)
            verify(!second.enabled)
            compare(view.selection.currentSelection.count(), 1)
        }

        function test_leftClicksPickAndUnpick() {
            const first = sendOf(0, 0)
            const second = sendOf(0, 1)
            mouseClick(sendItem(0, 0))
            mouseClick(sendItem(0, 1))
            compare(view.selection.currentSelection.count(), 2)
            verify(sendItem(0, 0).selected)
            mouseClick(sendItem(0, 0))
            compare(view.selection.currentSelection.count(), 1)
            verify(!sendItem(0, 0).selected)
            verify(view.selection.currentSelection.contains(second))
            verify(!view.selection.currentSelection.contains(first))
        }

        function test_singleSelectionKeepsTheLastPick() {
            view.topBarActions[1].trigger()
            verify(view.selection.singleSelectionModeEnabled)
            mouseClick(sendItem(0, 0))
            mouseClick(sendItem(1, 2))
            compare(view.selection.currentSelection.count(), 1)
            verify(view.selection.currentSelection.contains(sendOf(1, 2)))
            view.topBarActions[1].trigger()
            verify(!view.selection.singleSelectionModeEnabled)
            view.topBarActions[0].trigger()
            compare(view.selection.currentSelection.count(), 0)
        }

        function test_unroutedInputShowsNoInput() {
            let row = -1
            for (let r = 0; r < inputs.rowCount() && row < 0; ++r) {
                if (!inputs.itemAt(r).matrixInputSocket.isRouted)
                    row = r
            }
            verify(row >= 0, "an unrouted matrix input")
            const column = columnAt(row)
            compare(findChild(column, "sourceName").text, "No Input")
            compare(findChild(column, "sourceName").color, colors.darkText)
            compare(findChild(column, "sourceArrow").arrowColor, colors.mediumGrey)
            compare(findChild(column, "sourceBar").color, Qt.rgba(0, 0, 0, 0))
        }

        // A click on an unrouted input's "No Input" opens its routing, named and titled after the input.
        function test_noInputOpensTheInputsRouting_data() {
            return [{tag: "input 1", row: 0}, {tag: "input 3", row: 2}]
        }

        function test_noInputOpensTheInputsRouting(data) {
            const input = inputs.itemAt(data.row)
            const socket = input.matrixInputSocket
            socket.setAudioSource(null)
            const column = columnAt(data.row)
            compare(findChild(column, "sourceName").text, "No Input")
            mouseClick(findChild(column, "sourceBlock"))
            const stack = findChild(win, "viewStack")
            tryVerify(function() { return stack.topViewName() === "Matrix Input " + (data.row + 1) }, 5000)
            const routing = stack.topView()
            tryCompare(routing, "viewStatus", ViewStatus.Active)
            compare(findChild(win, "titleText").text, "Matrix Input " + (data.row + 1))
            const loader = findChild(routing, "routeListingLoader")
            tryCompare(loader, "status", Loader.Ready)
            const summary = findChild(loader.item, "summary")
            compare(summary.text, "Matrix " + (data.row + 1) + " has no input route selected", "an unnamed input")
            input.name = "Stage Mix"
            compare(summary.text, "Stage Mix has no input route selected")
            input.name = ""
        }

        function test_safeTogglingMarksInputs() {
            view.topBarActions[2].trigger()
            verify(view.safeToggling)
            verify(!view.topBarActions[0].enabled)
            const column = columnAt(1)
            verify(!findChild(column, "sourceBlock").visible)
            mouseClick(findChild(column, "safeBlock"))
            verify(inputs.itemAt(1).safeEnabled)
            mouseClick(findChild(column, "safeBlock"))
            verify(!inputs.itemAt(1).safeEnabled)
            view.topBarActions[2].trigger()
            verify(!view.safeToggling)
        }
    }
}
