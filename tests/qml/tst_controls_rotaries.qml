import QtQuick 2.15
import QtTest 1.2

// The knob, the side-rotary indicator and the column of indicators, turned with the mouse and wheel.
Item {
    id: scene

    width: 800
    height: 800

    TestCase {
        id: testCase

        name: "ControlsRotaries"
        when: windowShown

        SignalSpy {
            id: turnedSpy
            signalName: "rotaryTurned"
        }

        SignalSpy {
            id: primarySpy
            signalName: "primaryControlChanged"
        }

        SignalSpy {
            id: secondarySpy
            signalName: "secondaryControlChanged"
        }

        SignalSpy {
            id: pressedSpy
            signalName: "rotaryPressed"
        }

        function create(file, properties) {
            const component = Qt.createComponent("qrc:/" + file)
            compare(component.status, Component.Ready, component.errorString())
            const item = createTemporaryObject(component, scene, properties)
            verify(item !== null, file)
            return item
        }

        function createRotary() {
            const rotary = create("Rotary.qml", {width: 100, height: 100})
            turnedSpy.target = rotary
            turnedSpy.clear()
            return rotary
        }

        function test_dragTurnsByThePixelsMoved_data() {
            return [
                {tag: "10 pixels right", moves: [10], amounts: [10], rotation: 10},
                {tag: "400 pixels in one move", moves: [400], amounts: [400], rotation: 40},
                {tag: "right then left", moves: [10, -5], amounts: [10, -5], rotation: 5},
                {tag: "a move without x change", moves: [0], amounts: [], rotation: 0},
            ]
        }

        function test_dragTurnsByThePixelsMoved(data) {
            const rotary = createRotary()
            let x = 20
            mousePress(rotary, x, 50)
            for (const move of data.moves) {
                x += move
                mouseMove(rotary, x, move === 0 ? 60 : 50)
            }
            mouseRelease(rotary, x, 50)
            compare(turnedSpy.signalArguments.map(args => args[0]), data.amounts)
            compare(findChild(rotary, "knob").rotation, data.rotation)
        }

        function test_wheelNotchTurnsByFourSteps_data() {
            return [
                {tag: "one notch up", delta: 120, modifiers: Qt.NoModifier, amount: 4},
                {tag: "one notch down", delta: -120, modifiers: Qt.NoModifier, amount: -4},
                {tag: "with Shift", delta: 120, modifiers: Qt.ShiftModifier, amount: 40},
            ]
        }

        function test_wheelNotchTurnsByFourSteps(data) {
            const rotary = createRotary()
            mouseWheel(rotary, 50, 50, 0, data.delta, Qt.NoButton, data.modifiers)
            compare(turnedSpy.count, 1)
            compare(turnedSpy.signalArguments[0][0], data.amount)
        }

        function test_rotaryTouchedWhileHoveredOrPressed() {
            const rotary = createRotary()
            verify(!rotary.rotaryTouched)
            mouseMove(rotary, 50, 50)
            tryCompare(rotary, "rotaryTouched", true)
            mouseMove(scene, 700, 700)
            tryCompare(rotary, "rotaryTouched", false)
        }

        function createIndicator(properties) {
            const indicator = create("RotaryIndicator.qml", properties)
            for (const spy of [primarySpy, secondarySpy, pressedSpy]) {
                spy.target = indicator
                spy.clear()
            }
            return indicator
        }

        function test_pressTogglesWhichValueTheWheelTurns() {
            const indicator = createIndicator({active: true, pressTogglesPrimaryAndSecondary: true,
                                               secondaryEnabled: true})
            mouseWheel(indicator, 10, 10, 0, 120)
            compare(primarySpy.count, 1)
            compare(primarySpy.signalArguments[0][0], 1)
            mouseClick(indicator, 10, 10)
            verify(indicator.controllingSecondary)
            compare(pressedSpy.count, 1)
            mouseWheel(indicator, 10, 10, 0, -120)
            compare(secondarySpy.count, 1)
            compare(secondarySpy.signalArguments[0][0], -1)
            mouseClick(indicator, 10, 10)
            verify(!indicator.controllingSecondary)
            mouseWheel(indicator, 10, 10, 0, 120)
            compare(primarySpy.count, 2)
            compare(secondarySpy.count, 1)
        }

        function test_pressWithoutToggleOnlyReports() {
            const indicator = createIndicator({active: true})
            mouseClick(indicator, 10, 10)
            compare(pressedSpy.count, 1)
            verify(!indicator.controllingSecondary)
        }

        // Moves are offsets from the press point; d is the platform's drag distance.
        function test_aPressMovedBeyondTheDragDistanceTurnsInsteadOfPressing_data() {
            const d = Qt.styleHints.startDragDistance
            return [
                {tag: "a click", moves: [], presses: 1, turns: []},
                {tag: "a jitter up to the drag distance", moves: [[d, 0], [-d, d], [0, -d]], presses: 1, turns: []},
                {tag: "a drag up", moves: [[0, -(d + 1)], [0, -(d + 11)]], presses: 0, turns: [d + 1, 10]},
                {tag: "a drag down", moves: [[0, d + 5]], presses: 0, turns: [-(d + 5)]},
                {tag: "a drag sideways", moves: [[d + 1, 0], [d + 30, 0]], presses: 0, turns: []},
                {tag: "a drag back to where it started", moves: [[0, -(d + 2)], [0, 0]], presses: 0,
                 turns: [d + 2, -(d + 2)]},
            ]
        }

        function test_aPressMovedBeyondTheDragDistanceTurnsInsteadOfPressing(data) {
            const indicator = createIndicator({active: true, pressTogglesPrimaryAndSecondary: true,
                                               secondaryEnabled: true})
            const start = Qt.point(40, 50)
            mousePress(indicator, start.x, start.y)
            for (const move of data.moves)
                mouseMove(indicator, start.x + move[0], start.y + move[1])
            const last = data.moves.length > 0 ? data.moves[data.moves.length - 1] : [0, 0]
            mouseRelease(indicator, start.x + last[0], start.y + last[1])
            compare(pressedSpy.count, data.presses)
            compare(indicator.controllingSecondary, data.presses === 1)
            compare(primarySpy.signalArguments.map(args => args[0]), data.turns)
            compare(secondarySpy.count, 0)
        }

        function test_aDragTurnsWhatAPressSwitchedTo() {
            const indicator = createIndicator({active: true, pressTogglesPrimaryAndSecondary: true,
                                               secondaryEnabled: true})
            mouseClick(indicator, 40, 50)
            verify(indicator.controllingSecondary)
            const beyond = Qt.styleHints.startDragDistance + 4
            mouseDrag(indicator, 40, 50, 0, -beyond)
            verify(indicator.controllingSecondary, "a drag does not switch back")
            compare(pressedSpy.count, 1)
            compare(primarySpy.count, 0)
            const turned = secondarySpy.signalArguments.reduce((sum, args) => sum + args[0], 0)
            compare(turned, beyond)
        }

        function test_inactiveIndicatorIsTransparentAndIgnoresTheMouse() {
            const indicator = createIndicator({active: false})
            compare(indicator.opacity, 0)
            mouseClick(indicator, 10, 10)
            mouseWheel(indicator, 10, 10, 0, 120)
            compare(pressedSpy.count, 0)
            compare(primarySpy.count, 0)
        }

        function test_hoverCountsAsTouchOnTheDesktop() {
            const indicator = createIndicator({active: true})
            verify(!consoleStatus.isConsole)
            mouseMove(indicator, 10, 10)
            tryCompare(indicator, "touched", true)
            mouseMove(scene, 790, 790)
            tryCompare(indicator, "touched", false)
        }

        function test_columnShowsTheRequestedIndicators_data() {
            return [
                {tag: "two", count: 2},
                {tag: "four", count: 4},
            ]
        }

        function test_columnShowsTheRequestedIndicators(data) {
            const column = create("RotaryControlColumn.qml", {height: 400, numberOfIndicators: data.count})
            for (let number = 1; number <= 4; ++number) {
                const loader = findChild(column, "indicatorLoader" + number)
                compare(loader.visible, number <= data.count, "loader " + number)
                compare(loader.height, 400 / data.count)
                compare(loader.item.rotaryIndex, number)
            }
        }

        function test_columnResetsItsIndicatorsToPrimary() {
            const column = create("RotaryControlColumn.qml", {height: 400})
            const indicator = findChild(column, "indicatorLoader3").item
            indicator.controllingSecondary = true
            verify(column.rotary3ControllingSecondary)
            column.resetControlsToPrimary()
            verify(!indicator.controllingSecondary)
            verify(!column.rotary3ControllingSecondary)
        }
    }
}
