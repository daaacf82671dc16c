import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// The effect parameter panels inside the real effect frame, opened from the rack of the console window.
Item {
    id: root

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    Timer {
        id: firstLoadSettling
        interval: 2500
        running: true
    }

    Component {
        id: windowLoader
        Loader {
            source: "qrc:/Window.qml"
            width: root.width
            height: root.height
        }
    }

    TestCase {
        name: "FXPanels"
        when: windowShown && !firstLoadSettling.running

        property var win: null
        property var stack: null
        property var rack: null

        readonly property var slot: uiModel.session.effectModel.itemAt(0)

        function init() {
            win = createTemporaryObject(windowLoader, root).item
            stack = findChild(win, "viewStack")
            rack = win.openFXView()
            tryCompare(rack, "viewStatus", ViewStatus.Active)
        }

        function cleanup() {
            tryVerify(function() { return !stack._preloading }, 5000)
            stack.popAll()
            slot.type = Effect.None
        }

        // Lets the engine finish the views the last window was still making.
        function cleanupTestCase() {
            wait(1000)
        }

        function openPanel(type) {
            slot.type = type
            slot.reset()
            const frame = rack.openEffectView(slot)
            tryCompare(frame, "viewStatus", ViewStatus.Active)
            tryVerify(function() { return frame.panel !== null })
            return frame
        }

        function test_everyTypeLoadsItsPanel_data() {
            return [
                {tag: "reverb", type: Effect.Reverb_Cathedral, color: colors.reverbView},
                {tag: "delay", type: Effect.Delay_StereoDelay, color: colors.delayView},
                {tag: "enhancer", type: Effect.Enhancer, color: colors.enhancerView},
                {tag: "chorus", type: Effect.Chorus_Vocal, color: colors.delayView},
                {tag: "stereo thicken", type: Effect.StereoThicken, color: colors.delayView},
                {tag: "flanger", type: Effect.Flanger, color: colors.delayView},
                {tag: "phaser", type: Effect.Phaser, color: colors.delayView},
                {tag: "ten tap", type: Effect.TenTapDelay, color: colors.delayView}
            ]
        }

        function test_everyTypeLoadsItsPanel(data) {
            const frame = openPanel(data.type)
            compare(frame.panel.effect, slot.currentEffect)
            compare(Qt.colorEqual(frame.titleColor, data.color), true)
        }

        function test_delayText_data() {
            return [
                {tag: "feet", delay: 0.1, unit: DelayFx.Unit_Feet, text: "111.6'"},
                {tag: "metres", delay: 0.1, unit: DelayFx.Unit_Metres, text: "34.0m"},
                {tag: "bpm", delay: 0.5, unit: DelayFx.Unit_BPM, text: "120BPM"},
                {tag: "ms under a second", delay: 0.25, unit: DelayFx.Unit_Ms, text: "250ms"},
                {tag: "seconds", delay: 1.5, unit: DelayFx.Unit_Ms, text: "1.50s"}
            ]
        }

        function test_delayText(data) {
            const frame = openPanel(Effect.Delay_StudioDelay)
            slot.delay.delay = data.delay
            slot.delay.unit = data.unit
            compare(frame.panel.delayText(slot.delay.delay), data.text)
            verify(findChild(frame.panel, "unitButton" + data.unit).checked)
        }

        function test_delaySamplesFollowTheSampleRate() {
            const frame = openPanel(Effect.Delay_StudioDelay)
            slot.delay.delay = 0.1
            slot.delay.unit = DelayFx.Unit_Samples
            compare(frame.panel.delayText(slot.delay.delay),
                    String(Math.round(slot.delay.delay * uiModel.session.preferences.sampleRate)))
        }

        function test_delayRotary_data() {
            return [
                {tag: "five per cent", start: 0.4, change: 1, result: 0.42},
                {tag: "back", start: 0.4, change: -2, result: 0.36}
            ]
        }

        function test_delayRotary(data) {
            const frame = openPanel(Effect.Delay_StudioDelay)
            slot.delay.delay = data.start
            frame.panel.turnDelay(data.change)
            fuzzyCompare(slot.delay.delay, data.result, 1e-4)
        }

        function test_modulationRotaryOnlyForTheStudioDelay_data() {
            return [
                {tag: "studio", type: Effect.Delay_StudioDelay, active: true},
                {tag: "stereo", type: Effect.Delay_StereoDelay, active: false},
                {tag: "diffuse", type: Effect.Delay_DiffuseDelay, active: false}
            ]
        }

        function test_modulationRotaryOnlyForTheStudioDelay(data) {
            const frame = openPanel(data.type)
            compare(frame.panel.isStudioDelay, data.active)
        }

        function test_earlyReflections_data() {
            return [
                {tag: "fine", change: 0.5, moved: 0.05},
                {tag: "coarse", change: 3, moved: 3},
                {tag: "fine down", change: -0.5, moved: -0.05}
            ]
        }

        function test_earlyReflections(data) {
            const frame = openPanel(Effect.Reverb_LargeHall)
            slot.reverb.earlyReflections = -20
            const before = slot.reverb.earlyReflections
            frame.panel.turnEarlyReflections(data.change)
            fuzzyCompare(slot.reverb.earlyReflections - before, data.moved, 1e-4)
        }

        function test_tenTapEchoesNeedTenUnitsOneWay() {
            const frame = openPanel(Effect.TenTapDelay)
            const echoes = slot.currentEffect
            echoes.echoes = 5
            for (let i = 0; i < 9; ++i)
                frame.panel.turnEchoes(1)
            compare(echoes.echoes, 5)
            frame.panel.turnEchoes(1)
            compare(echoes.echoes, 6)
            frame.panel.turnEchoes(-5)
            frame.panel.turnEchoes(-5)
            compare(echoes.echoes, 5)
        }

        function test_leavingTheEnhancerSwitchesListeningOff() {
            const frame = openPanel(Effect.Enhancer)
            slot.enhancer.highListenEnabled = true
            slot.enhancer.lowListenEnabled = true
            stack.closeView(frame)
            tryVerify(function() { return !slot.enhancer.highListenEnabled && !slot.enhancer.lowListenEnabled })
        }
    }
}
