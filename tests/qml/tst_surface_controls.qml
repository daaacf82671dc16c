import QtQuick 2.15
import QtTest 1.2
import Tervane.Worksurface 1.0

// The software surface window over the real plug-in: a Zorlo software surface whose sections talk
// to the window's controls through their software links.
TestCase {
    id: testCase

    property var controls: null

    function findIn(item, objectName) {
        const found = findChild(item, objectName)
        verify(found !== null, "no item " + objectName)
        return found
    }

    function strip(index) {
        return findIn(controls.contentItem, "strip" + index)
    }

    // An item of a strip, or of the window when the row names no strip.
    function item(data) {
        return data.strip !== undefined ? findIn(strip(data.strip), data.name) : findIn(controls.contentItem, data.name)
    }

    function sum(spy) {
        let total = 0
        for (let i = 0; i < spy.count; ++i)
            total += spy.signalArguments[i][0]
        return total
    }

    function turns(spy) {
        const all = []
        for (let i = 0; i < spy.count; ++i)
            all.push(spy.signalArguments[i][0])
        return all
    }

    function initTestCase() {
        Surface.settings.type = SurfaceSettings.Software
        Surface.settings.mode = SurfaceSettings.Zorlo
        Surface.connect()
        const component = Qt.createComponent("qrc:/WorksurfaceControls.qml")
        compare(component.status, Component.Ready, component.errorString())
        controls = component.createObject(testCase)
        controls.visible = true
        waitForRendering(controls.contentItem, 5000)
        compare(controls.title, "Worksurface controls")
        compare(Surface.sectionCount, 2)
        compare(Surface.masterSectionIndex, 1)
    }

    function init() {
        controls.selectedSection = 0
    }

    function cleanupTestCase() {
        controls.destroy()
    }

    name: "SurfaceControls"
    when: windowShown

    Component {
        id: faderBinding
        FaderBinding {
            connection: Surface.connection
            active: true
        }
    }

    Component {
        id: rotaryBinding
        RotaryBinding {
            connection: Surface.connection
            active: true
        }
    }

    Component {
        id: buttonBinding
        ButtonBinding {
            connection: Surface.connection
            active: true
        }
    }

    Component {
        id: ledBinding
        LedBinding {
            connection: Surface.connection
            active: true
        }
    }

    Component {
        id: potBinding
        PotBinding {
            connection: Surface.connection
            active: true
            type: PotBinding.Headphone
            sectionIndex: Surface.masterSectionIndex
        }
    }

    Component {
        id: meterBinding
        MeterBinding {
            connection: Surface.connection
            active: true
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_consoleModeChangesTheSections() {
        Surface.settings.mode = SurfaceSettings.Qesk
        Surface.connect()
        compare(Surface.sectionCount, 3)
        verify(findChild(controls.contentItem, "sectionButton2") !== null)
        tryCompare(Surface.section(2), "temperature", 20, 10000)
        mouseClick(findIn(controls.contentItem, "sectionButton2"))
        compare(controls.selectedSection, 2)

        Surface.settings.mode = SurfaceSettings.Zorlo
        Surface.connect()
        compare(Surface.sectionCount, 2)
        compare(controls.selectedSection, 0, "the selection stays on a section that exists")
        tryVerify(function() { return findChild(controls.contentItem, "sectionButton2") === null })
        compare(findIn(controls.contentItem, "sectionButton0").children[0].color, colors.green)
    }

    function test_faderShowsTheBindingAndReportsMoves_data() {
        return [
            { tag: "strip 1", type: FaderBinding.Fader, section: 0, index: 0, strip: 0, name: "fader" },
            { tag: "strip 10", type: FaderBinding.Fader, section: 0, index: 9, strip: 9, name: "fader" },
            { tag: "master", type: FaderBinding.MasterFader, section: 1, index: 0, name: "masterFader" }
        ]
    }

    function test_faderShowsTheBindingAndReportsMoves(data) {
        const binding = createTemporaryObject(faderBinding, testCase,
                                              { type: data.type, sectionIndex: data.section, index: data.index })
        const fader = item(data)
        const moves = createTemporaryObject(spyComponent, testCase, { target: binding, signalName: "faderMoved" })
        binding.value = -10
        tryCompare(fader, "value", 260, 5000)

        fader.faderMoved(320)
        tryVerify(function() { return moves.count > 0 }, 5000)
        fuzzyCompare(moves.signalArguments[moves.count - 1][0], -5.0, 0.01)
        tryCompare(fader, "value", 320)
    }

    function test_masterFaderDraggedToTheTopReachesFullGain() {
        const binding = createTemporaryObject(faderBinding, testCase, {
            type: FaderBinding.MasterFader,
            sectionIndex: Surface.masterSectionIndex,
            value: -20
        })
        const fader = findIn(controls.contentItem, "masterFader")
        tryCompare(fader, "value", ResponseCurve.dBtoLinearConversion(-20, ResponseCurve.Default), 5000)
        const moves = createTemporaryObject(spyComponent, testCase, { target: binding, signalName: "faderMoved" })
        const handle = findIn(fader, "handle")
        const x = fader.width / 2
        let y = handle.y + handle.height / 2
        mousePress(fader, x, y)
        while (y > -20) {
            y -= 20
            mouseMove(fader, x, y, -1, Qt.LeftButton)
        }
        mouseRelease(fader, x, y)
        tryVerify(function() { return moves.count > 0 && moves.signalArguments[moves.count - 1][0] === 10 }, 5000,
                  "the binding reports +10 dB")
    }

    function test_snapshotButtonLightsWhileANextSnapshotExists() {
        // The console window's lamp of the next-snapshot button.
        const lamp = createTemporaryObject(ledBinding, testCase, {
            type: LedBinding.NextSnapsthotButton,
            sectionIndex: Surface.masterSectionIndex,
            on: Qt.binding(function() { return snapshotManager.hasNextSnapshot })
        })
        verify(lamp !== null)
        const button = findIn(controls.contentItem, "masterButton" + ButtonBinding.NextSnapsthot)
        if (!snapshotManager.hasNextSnapshot) {
            verify(snapshotManager.createSnapshot() > 0)
            tryCompare(snapshotManager, "loading", false, 10000)
            snapshotManager.loadSnapshot(1)
        }
        tryCompare(snapshotManager, "hasNextSnapshot", true, 10000)
        tryCompare(button, "color", colors.darkRed, 5000)

        snapshotManager.loadNextSnapshot()
        tryCompare(snapshotManager, "hasNextSnapshot", false, 10000)
        tryCompare(button, "color", colors.dimIcon, 5000)
    }

    function test_rotaryDragArrivesWhole_data() {
        return [
            { tag: "strip 1, 200 px right", type: RotaryBinding.UnderScreen, section: 0, strip: 0, name: "rotary", pixels: 200 },
            { tag: "strip 1, 200 px left", type: RotaryBinding.UnderScreen, section: 0, strip: 0, name: "rotary", pixels: -200 },
            { tag: "strip 1, 127 px right", type: RotaryBinding.UnderScreen, section: 0, strip: 0, name: "rotary", pixels: 127 },
            { tag: "strip 1, 300 px right", type: RotaryBinding.UnderScreen, section: 0, strip: 0, name: "rotary", pixels: 300 },
            { tag: "side rotary 1, 200 px right", type: RotaryBinding.SideRotary, section: 1, name: "sideRotary0", pixels: 200 }
        ]
    }

    function test_rotaryDragArrivesWhole(data) {
        const binding = createTemporaryObject(rotaryBinding, testCase,
                                              { type: data.type, sectionIndex: data.section, index: 0 })
        const rotary = item(data)
        const rotated = createTemporaryObject(spyComponent, testCase, { target: binding, signalName: "rotaryRotated" })
        const start = data.pixels > 0 ? 4 : rotary.width - 4
        mousePress(rotary, start, rotary.height / 2)
        mouseMove(rotary, start + data.pixels, rotary.height / 2, -1, Qt.LeftButton)
        mouseRelease(rotary, start + data.pixels, rotary.height / 2)
        tryVerify(function() { return sum(rotated) === data.pixels }, 5000, "turns: " + turns(rotated))
        verify(turns(rotated).every(function(step) { return Math.sign(step) === Math.sign(data.pixels) }),
               "turns: " + turns(rotated))
    }

    function test_potNotch_data() {
        return [
            { tag: "100, a notch up", start: 100, angle: 120, expected: 104 },
            { tag: "100, a notch down", start: 100, angle: -120, expected: 96 },
            { tag: "509, a notch up", start: 509, angle: 120, expected: 509 },
            { tag: "2, a notch down", start: 2, angle: -120, expected: 2 }
        ]
    }

    function test_potNotch(data) {
        const pot = findIn(controls.contentItem, "pot")
        const potControl = findIn(controls, "potControl")
        pot.potPosition = data.start
        compare(potControl.position, data.start)
        mouseWheel(pot, pot.width / 2, pot.height / 2, 0, data.angle)
        compare(pot.potPosition, data.expected)
        compare(potControl.position, data.expected)
    }

    function test_potReachesItsBinding() {
        const binding = createTemporaryObject(potBinding, testCase)
        const turned = createTemporaryObject(spyComponent, testCase, { target: binding, signalName: "potTurned" })
        const pot = findIn(controls.contentItem, "pot")
        pot.potPosition = 200
        mouseWheel(pot, pot.width / 2, pot.height / 2, 0, 120, Qt.NoButton, Qt.ShiftModifier)
        compare(pot.potPosition, 240)
        tryVerify(function() {
            return turned.count > 0 && Math.abs(turned.signalArguments[turned.count - 1][1] - 240 / 511) < 1e-4
        }, 5000, "the binding reports the new position")
    }

    function test_sectionControlsAnswerPings() {
        tryCompare(Surface.section(0), "temperature", 20, 10000)
        tryCompare(Surface.section(1), "temperature", 20, 10000)
        tryCompare(Surface.section(1), "version", 34, 10000)
    }

    function test_selectorEndsTheCalibrationOfTheSelectedSection() {
        const endButton = findIn(controls.contentItem, "endCalibrationButton")
        verify(!endButton.visible)
        Surface.calibrate()
        tryCompare(endButton, "visible", true, 5000)
        tryCompare(Surface, "isCalibrating", true, 5000)

        mouseClick(endButton)
        tryCompare(endButton, "visible", false, 5000)
        mouseClick(findIn(controls.contentItem, "sectionButton1"))
        compare(controls.selectedSection, 1)
        tryCompare(endButton, "visible", true, 5000)
        mouseClick(endButton)
        tryCompare(endButton, "visible", false, 5000)
        tryCompare(Surface, "isCalibrating", false, 5000)
    }

    function test_buttonsReachTheirBindings_data() {
        return [
            { tag: "solo, strip 1", type: ButtonBinding.Solo, section: 0, index: 0, strip: 0, name: "soloButton" },
            { tag: "mute, strip 4", type: ButtonBinding.Mute, section: 0, index: 3, strip: 3, name: "muteButton" },
            { tag: "master mute", type: ButtonBinding.MasterMute, section: 1, index: 0, name: "masterMuteButton" },
            { tag: "next snapshot", type: ButtonBinding.NextSnapsthot, section: 1, index: 0,
              name: "masterButton" + ButtonBinding.NextSnapsthot },
            { tag: "layer down", type: ButtonBinding.LayerDown, section: 1, index: 0,
              name: "masterButton" + ButtonBinding.LayerDown }
        ]
    }

    function test_buttonsReachTheirBindings(data) {
        const binding = createTemporaryObject(buttonBinding, testCase,
                                              { type: data.type, sectionIndex: data.section, index: data.index })
        const button = item(data)
        const pressed = createTemporaryObject(spyComponent, testCase, { target: binding, signalName: "buttonPressed" })
        const released = createTemporaryObject(spyComponent, testCase, { target: binding, signalName: "buttonReleased" })
        mousePress(button)
        tryCompare(pressed, "count", 1, 5000)
        compare(released.count, 0)
        mouseRelease(button)
        tryCompare(released, "count", 1, 5000)
        compare(pressed.count, 1)
    }

    function test_lampsColourTheStripButtons_data() {
        return [
            { tag: "solo", type: LedBinding.SoloButton, button: "soloButton", lit: colors.darkGreen },
            { tag: "mute", type: LedBinding.MuteButton, button: "muteButton", lit: colors.darkRed }
        ]
    }

    function test_lampsColourTheStripButtons(data) {
        const lamp = createTemporaryObject(ledBinding, testCase, { type: data.type, sectionIndex: 0, index: 2 })
        const button = findIn(strip(2), data.button)
        lamp.on = true
        tryCompare(button, "color", data.lit, 5000)
        compare(findIn(strip(1), data.button).color, Qt.rgba(0, 0, 0, 0))
        lamp.on = false
        tryCompare(button, "color", Qt.rgba(0, 0, 0, 0), 5000)
    }

    function test_rotaryShowsTheBindingsColour() {
        const binding = createTemporaryObject(rotaryBinding, testCase,
                                              { type: RotaryBinding.UnderScreen, sectionIndex: 0, index: 4,
                                                color: "#ff8000" })
        verify(binding !== null)
        tryCompare(findIn(strip(4), "rotary"), "color", Qt.rgba(1, 128 / 255, 0, 1), 5000)
    }

    // The surface sends meter bytes from 135 up as segments, a fifth of a segment a step.
    function test_meterShowsTheBindingsLevel_data() {
        return [
            { tag: "left, halfway", type: MeterBinding.MasterLeft, level: 200, left: 13, right: 0 },
            { tag: "left, full", type: MeterBinding.MasterLeft, level: 255, left: 24, right: 0 },
            { tag: "right, halfway", type: MeterBinding.MasterRight, level: 200, left: 0, right: 13 }
        ]
    }

    function test_meterShowsTheBindingsLevel(data) {
        const binding = createTemporaryObject(meterBinding, testCase,
                                              { type: data.type, sectionIndex: Surface.masterSectionIndex })
        const meter = findIn(controls.contentItem, "masterMeter")
        binding.level = data.level
        tryCompare(meter, "leftValue", data.left, 5000)
        tryCompare(meter, "rightValue", data.right, 5000)
        binding.level = 0
        tryCompare(meter, data.left > 0 ? "leftValue" : "rightValue", 0, 5000)
    }

    function test_selectingASectionMovesTheStrips() {
        const onSecond = createTemporaryObject(faderBinding, testCase,
                                               { type: FaderBinding.Fader, sectionIndex: 1, index: 0 })
        onSecond.value = 0
        const selector = findIn(controls.contentItem, "sectionButton1")
        mouseClick(selector)
        compare(controls.selectedSection, 1)
        compare(selector.children[0].color, colors.green)
        compare(findIn(controls.contentItem, "sectionButton0").children[0].color, colors.darkGrey)
        tryCompare(findIn(strip(0), "fader"), "value", ResponseCurve.dBtoLinearConversion(0, ResponseCurve.Default), 5000)
    }
}
