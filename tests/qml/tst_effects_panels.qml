import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Orvenna.Ranges 1.0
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
            compare(findChild(frame.panel, "delayHandleText").text, data.text)
            compare(findChild(frame.panel, "indicatorLoader1").item.primarySuffixText, data.text)
            verify(findChild(frame.panel, "unitButton" + data.unit).checked)
        }

        // Exactly the effect's unit is lit, after clicks on other buttons, on the lit one and after a
        // recall writes the unit.
        function test_unitButtonsShowTheUnit() {
            const frame = openPanel(Effect.Delay_StudioDelay)
            const units = [DelayFx.Unit_Ms, DelayFx.Unit_BPM, DelayFx.Unit_Samples, DelayFx.Unit_Metres,
                           DelayFx.Unit_Feet]
            const lit = function() {
                return units.filter(function(unit) {
                    return findChild(frame.panel, "unitButton" + unit).checked
                })
            }
            compare(lit(), [slot.delay.unit])
            for (const unit of [DelayFx.Unit_BPM, DelayFx.Unit_BPM, DelayFx.Unit_Feet, DelayFx.Unit_Ms,
                                DelayFx.Unit_Metres, DelayFx.Unit_Metres, DelayFx.Unit_Samples]) {
                mouseClick(findChild(frame.panel, "unitButton" + unit))
                compare(slot.delay.unit, unit)
                compare(lit(), [unit], "after a click on " + unit)
                wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            }
            slot.delay.unit = DelayFx.Unit_BPM
            compare(lit(), [DelayFx.Unit_BPM], "a recalled unit")
            slot.delay.unit = DelayFx.Unit_Samples
            compare(lit(), [DelayFx.Unit_Samples], "the clicked unit recalled again")
        }

        // The texts of the value labels under an item, as the user reads them.
        function unitLabelTexts(item) {
            let texts = []
            if (item.valueText !== undefined && item.unitText !== undefined && item.visible)
                texts.push(item.valueText + item.unitText)
            for (let i = 0; i < item.children.length; ++i)
                texts = texts.concat(unitLabelTexts(item.children[i]))
            return texts
        }

        function dragSliderBy(frame, slider, distance) {
            const handle = findChild(slider, "handle")
            const start = handle.mapToItem(frame, handle.width / 2, handle.height / 2)
            mousePress(frame, start.x, start.y)
            for (let step = 1; step <= 5; ++step)
                mouseMove(frame, start.x, start.y + distance * step / 5)
            mouseRelease(frame, start.x, start.y + distance)
        }

        function test_slidersShowTheValueAsTheirRotary_data() {
            return [
                {tag: "reverb damping", type: Effect.Reverb_LargeHall, parameter: "damping", value: 12165,
                    rotary: 3, text: "12.2kHz"},
                {tag: "reverb mix", type: Effect.Reverb_LargeHall, parameter: "dryWetMix", value: 1, rotary: 4,
                    text: "100%"},
                {tag: "reverb pre-delay", type: Effect.Reverb_LargeHall, parameter: "preDelay", value: 0.25,
                    rotary: 3},
                {tag: "delay feedback", type: Effect.Delay_StudioDelay, parameter: "feedback", value: 0.3,
                    rotary: 2, text: "30%"},
                {tag: "chorus rate", type: Effect.Chorus_Vocal, parameter: "leftModulationRate", value: 2,
                    rotary: 1},
                {tag: "ten tap ramp", type: Effect.TenTapDelay, parameter: "ramp", value: -6, rotary: 3}
            ]
        }

        // The handle reads the value as the rotary does, before and after a drag.
        function test_slidersShowTheValueAsTheirRotary(data) {
            const frame = openPanel(data.type)
            slot.currentEffect[data.parameter] = data.value
            const slider = findChild(frame.panel, data.parameter + "Slider")
            const rotary = findChild(frame.panel, "indicatorLoader" + data.rotary).item
            if (data.parameter === "damping")
                mouseClick(rotary)
            const shown = function() { return unitLabelTexts(findChild(slider, "handle")) }
            if (data.text)
                compare(shown(), [data.text])
            verify(unitLabelTexts(rotary).indexOf(shown()[0]) >= 0,
                   shown() + " on the slider, " + unitLabelTexts(rotary) + " on the rotary")
            dragSliderBy(frame, slider, 15)
            verify(slot.currentEffect[data.parameter] !== data.value, "the drag moved it")
            verify(unitLabelTexts(rotary).indexOf(shown()[0]) >= 0,
                   shown() + " on the slider, " + unitLabelTexts(rotary) + " on the rotary")
        }

        function within(item, area, what) {
            const box = item.mapToItem(area, 0, 0)
            const width = item.contentWidth !== undefined ? item.contentWidth : item.width
            const left = box.x + (item.horizontalAlignment === Text.AlignHCenter ? (item.width - width) / 2 : 0)
            verify(left >= -0.5 && left + width <= area.width + 0.5 && box.y >= -0.5
                   && box.y + item.height <= area.height + 0.5,
                   what + " whole inside its slider: " + left + "," + box.y + " " + width + "x" + item.height
                   + " in " + area.width + "x" + area.height)
        }

        function apart(a, b, area, what) {
            const p = a.mapToItem(area, 0, 0), q = b.mapToItem(area, 0, 0)
            verify(p.x + a.width <= q.x || q.x + b.width <= p.x || p.y + a.height <= q.y || q.y + b.height <= p.y,
                   what + ": " + p + " " + a.width + "x" + a.height + " against " + q + " " + b.width + "x" + b.height)
        }

        function test_sliderLabelsWholeAndClearOfTheHandle_data() {
            return [
                {tag: "reverb", type: Effect.Reverb_LargeHall,
                    sliders: ["preDelaySlider", "dampingSlider", "dryWetMixSlider"]},
                {tag: "delay", type: Effect.Delay_StudioDelay,
                    sliders: ["feedbackSlider", "modulationRateSlider", "modulationDepthSlider", "dryWetMixSlider"]},
                {tag: "chorus", type: Effect.Chorus_Vocal,
                    sliders: ["leftModulationRateSlider", "leftModulationDepthSlider", "dryWetMixSlider"]}
            ]
        }

        // Dragged to either end, the handle and its value leave the end labels and the title whole and
        // uncovered.
        function test_sliderLabelsWholeAndClearOfTheHandle(data) {
            const frame = openPanel(data.type)
            for (const name of data.sliders) {
                const slider = findChild(frame.panel, name)
                const handle = findChild(slider, "handle")
                const value = findChild(handle, "valueLabel")
                const labels = [findChild(slider, "minLabel"), findChild(slider, "maxLabel"),
                                findChild(slider, "titleLabel")]
                for (const distance of [-2 * slider.height, 2 * slider.height]) {
                    dragSliderBy(frame, slider, distance)
                    for (const label of labels) {
                        if (label.text === "")
                            continue
                        within(label, slider, name + " " + label.text)
                        apart(label, handle, slider, name + " " + label.text + " and the handle")
                        apart(label, value, slider, name + " " + label.text + " and the value")
                    }
                    within(value, slider, name + " value")
                }
            }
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

        function input(number) { return uiModel.banks.bankAt(0).channelAt(number - 1) }

        // Drags a handle of a dual slider vertically by `distance` in steps; `whilePressed` runs before release.
        function dragHandle(frame, handle, distance, whilePressed) {
            const start = handle.mapToItem(frame, handle.width / 2, handle.height / 2)
            mousePress(frame, start.x, start.y)
            for (let step = 1; step <= 5; ++step)
                mouseMove(frame, start.x, start.y + distance * step / 5)
            whilePressed()
            mouseRelease(frame, start.x, start.y + distance)
        }

        function test_frequencyPairs_data() {
            return [
                {tag: "reverb", type: Effect.Reverb_LargeHall},
                {tag: "delay", type: Effect.Delay_StereoDelay},
                {tag: "stereo thicken", type: Effect.StereoThicken},
                {tag: "ten tap", type: Effect.TenTapDelay}
            ]
        }

        // The spectrum's enabled range follows the pass band; each handle writes whole hertz outwards.
        function test_frequencyPairs(data) {
            const frame = openPanel(data.type)
            const effect = slot.currentEffect
            effect.highPassFrequency = 100
            effect.lowPassFrequency = 8000
            const pair = findChild(frame.panel, "frequencyPair")
            const spectrogram = findChild(pair, "spectrogram")
            compare(spectrogram.minEnabledFrequency, 100)
            compare(spectrogram.maxEnabledFrequency, 8000)
            verify(Qt.colorEqual(spectrogram.midColor, pair.passBandColor) && spectrogram.midColor.a > 0,
                   "the pass band's levels are drawn in its colour")
            const slider = findChild(pair, "frequencySlider")
            compare(slider.minimumValue, 20)
            compare(slider.maximumValue, 20000)
            dragHandle(frame, findChild(slider, "lowHandle"), -40, function() {
                verify(slider.lowValue > 100, "the low handle moved up: " + slider.lowValue)
                compare(effect.highPassFrequency, Math.floor(slider.lowValue))
            })
            verify(effect.highPassFrequency > 100)
            dragHandle(frame, findChild(slider, "highHandle"), 40, function() {
                verify(slider.highValue < 8000, "the high handle moved down: " + slider.highValue)
                compare(effect.lowPassFrequency, Math.ceil(slider.highValue))
            })
            verify(effect.lowPassFrequency < 8000)
            compare(spectrogram.maxEnabledFrequency, effect.lowPassFrequency)
        }

        function test_spectrumAnalysersBySide_data() {
            return [
                {tag: "reverb, nothing routed: each side the other's", type: Effect.Reverb_LargeHall,
                 routeLeft: false, left: "right", right: "left"},
                {tag: "reverb, left routed", type: Effect.Reverb_LargeHall, routeLeft: true, left: "left", right: "left"},
                {tag: "enhancer, left routed", type: Effect.Enhancer, routeLeft: true, left: "left", right: "left"},
                {tag: "stereo thicken, mono: left only", type: Effect.StereoThicken, routeLeft: true,
                 left: "left", right: "none"},
                {tag: "ten tap, nothing routed", type: Effect.TenTapDelay, routeLeft: false, left: "left", right: "none"}
            ]
        }

        function test_spectrumAnalysersBySide(data) {
            const analysers = {left: uiModel.spectrumAnalyzerLeft, right: uiModel.spectrumAnalyzerRight, none: null}
            const receiver = slot.audioReceiver
            if (data.routeLeft)
                receiver.leftSocket.setAudioSource(input(1).postInsert.sendSource.leftSocket)
            const frame = openPanel(data.type)
            compare(receiver.leftSocket.isRouted, data.routeLeft)
            verify(!frame.isStereo)
            const pair = findChild(frame.panel, "frequencyPair")
            compare(pair.leftAnalyser, analysers[data.left])
            compare(pair.rightAnalyser, analysers[data.right])
            compare(pair.spectrogram.leftSpectrogram, analysers[data.left])
            compare(pair.spectrogram.rightSpectrogram, analysers[data.right])
            receiver.leftSocket.setAudioSource(null)
        }

        // An open reverb's left half changes analyser as its left input is routed and unrouted.
        function test_spectrogramFollowsTheRouting() {
            const receiver = slot.audioReceiver
            const spectrogram = findChild(openPanel(Effect.Reverb_LargeHall), "frequencyPair").spectrogram
            compare(spectrogram.leftSpectrogram, uiModel.spectrumAnalyzerRight)
            receiver.leftSocket.setAudioSource(input(1).postInsert.sendSource.leftSocket)
            tryCompare(spectrogram, "leftSpectrogram", uiModel.spectrumAnalyzerLeft)
            receiver.leftSocket.setAudioSource(null)
            tryCompare(spectrogram, "leftSpectrogram", uiModel.spectrumAnalyzerRight)
        }

        function test_reverbDiagramFollowsAndDragsTheDecay() {
            const frame = openPanel(Effect.Reverb_LargeHall)
            const reverb = slot.reverb
            reverb.decay = 1.5
            reverb.preDelay = 0.1
            reverb.earlyReflections = -20
            const diagram = findChild(frame.panel, "reverbDiagram")
            fuzzyCompare(diagram.reverbTime, 1500, 0.5)
            fuzzyCompare(diagram.preDelay, 100, 0.5)
            fuzzyCompare(diagram.earlyReflections, EffectRange.MinEarlyReflections + 20, 0.01)
            verify(Qt.colorEqual(diagram.reverbTimeColor, colors.reverbTime))
            verify(Qt.colorEqual(diagram.preDelayTimeColor, colors.reverbDelay))
            compare(diagram.height, 2 * frame.panel.rotaries.indicatorHeight)
            compare(findChild(frame.panel, "timeLabel0").text, "0 s")
            compare(findChild(frame.panel, "timeLabel4").text, "4 s")
            const connector = findChild(frame.panel, "lowConnector")
            compare(connector.x + connector.width, diagram.x)

            const grab = diagram.reverbTimeX
            mousePress(diagram, grab, diagram.height / 2)
            for (let step = 1; step <= 4; ++step)
                mouseMove(diagram, grab + 10 * step, diagram.height / 2)
            verify(diagram.draggingActive)
            mouseRelease(diagram, grab + 40, diagram.height / 2)
            verify(reverb.decay > 1.5, "dragging right lengthens the decay: " + reverb.decay)
            fuzzyCompare(reverb.decay * 1000, diagram.reverbTime, 1)
        }

        // The percent formatter scales by 100 itself: the rotaries hand it the fraction.
        function test_percentRotariesTakeTheFraction_data() {
            return [
                {tag: "reverb mix", type: Effect.Reverb_LargeHall, rotary: 4, parameter: "dryWetMix"},
                {tag: "delay feedback", type: Effect.Delay_StudioDelay, rotary: 2, parameter: "feedback"},
                {tag: "enhancer drive", type: Effect.Enhancer, rotary: 1, parameter: "highDrive"},
                {tag: "phaser centre", type: Effect.Phaser, rotary: 1, parameter: "offset"}
            ]
        }

        function test_percentRotariesTakeTheFraction(data) {
            const frame = openPanel(data.type)
            slot.currentEffect[data.parameter] = 0.25
            const indicator = findChild(frame.panel, "indicatorLoader" + data.rotary).item
            compare(indicator.primaryUnit, Unit.Percent)
            fuzzyCompare(indicator.primaryValue, 0.25, 1e-6)
        }

        function test_delaySliderIsLogarithmic() {
            const frame = openPanel(Effect.Delay_StudioDelay)
            const delay = slot.delay
            delay.delay = Math.sqrt(0.01 * 5)
            const slider = findChild(frame.panel, "delaySlider")
            const groove = findChild(slider, "groove")
            const handle = findChild(slider, "handle")
            const grooveMiddle = groove.mapToItem(frame, 0, groove.height / 2).y
            const handleMiddle = handle.mapToItem(frame, 0, handle.height / 2).y
            verify(Math.abs(grooveMiddle - handleMiddle) < 2, "the geometric mean sits mid-way: "
                   + handleMiddle + " against " + grooveMiddle)
            const before = delay.delay
            const start = handle.mapToItem(frame, handle.width / 2, handle.height / 2)
            mousePress(frame, start.x, start.y)
            for (let step = 1; step <= 5; ++step)
                mouseMove(frame, start.x, start.y - 8 * step)
            mouseRelease(frame, start.x, start.y - 40)
            verify(delay.delay > before, "dragging up lengthens the delay: " + delay.delay)
            fuzzyCompare(slider.value, delay.delay, 1e-4)
        }

        function test_slidersAndRotariesHighlightEachOther_data() {
            return [
                {tag: "chorus depth", type: Effect.Chorus_Vocal, slider: "leftModulationDepthSlider", rotary: 2},
                {tag: "flanger delay", type: Effect.Flanger, slider: "delaySlider", rotary: 1},
                {tag: "enhancer crunch", type: Effect.Enhancer, slider: "midDriveSlider", rotary: 3},
                {tag: "reverb mix", type: Effect.Reverb_LargeHall, slider: "dryWetMixSlider", rotary: 4}
            ]
        }

        function test_slidersAndRotariesHighlightEachOther(data) {
            const frame = openPanel(data.type)
            const slider = findChild(frame.panel, data.slider)
            const rotary = findChild(frame.panel, "indicatorLoader" + data.rotary).item
            verify(!slider.highlight && !rotary.highlightPrimary)
            mousePress(rotary)
            verify(slider.highlight, "touching the rotary highlights its slider")
            mouseRelease(rotary)
            const handle = findChild(slider, "handle")
            mousePress(handle)
            verify(rotary.highlightPrimary, "pressing the slider highlights its rotary")
            mouseRelease(handle)
            verify(!rotary.highlightPrimary)
        }

        function test_delayRotaryNamesTheGlobalTap_data() {
            return [
                {tag: "delay, own tempo", type: Effect.Delay_StudioDelay, global: false, text: "Delay"},
                {tag: "delay, global", type: Effect.Delay_StudioDelay, global: true, text: "Global tap"},
                {tag: "ten tap, global", type: Effect.TenTapDelay, global: true, text: "Global tap"}
            ]
        }

        function test_delayRotaryNamesTheGlobalTap(data) {
            const frame = openPanel(data.type)
            slot.currentEffect.globalTapTempoEnabled = data.global
            compare(findChild(frame.panel, "indicatorLoader1").item.primaryText, data.text)
            slot.currentEffect.globalTapTempoEnabled = false
        }

        function test_enhancerListensToOneBandAtATime() {
            const frame = openPanel(Effect.Enhancer)
            const enhancer = slot.enhancer
            const high = findChild(frame.panel, "listenButton_highListenEnabled")
            const mid = findChild(frame.panel, "listenButton_midListenEnabled")
            const spectrogram = findChild(frame.panel, "spectrogram")
            verify(!spectrogram.midRangeActive && !spectrogram.highRangeActive && !spectrogram.lowRangeActive)
            mouseClick(high)
            verify(enhancer.highListenEnabled)
            verify(high.checked)
            verify(spectrogram.highRangeActive)
            mouseClick(mid)
            verify(enhancer.midListenEnabled)
            verify(!enhancer.highListenEnabled, "switching mid on switches high off")
            verify(!high.checked && mid.checked)
            verify(spectrogram.midRangeActive && !spectrogram.highRangeActive)
            mouseClick(mid)
            verify(!enhancer.midListenEnabled)
            verify(!enhancer.highListenEnabled && !enhancer.lowListenEnabled)
        }

        function test_enhancerBandsAreSetUnrounded() {
            const frame = openPanel(Effect.Enhancer)
            const enhancer = slot.enhancer
            const pair = findChild(frame.panel, "frequencyPair")
            const slider = findChild(pair, "frequencySlider")
            compare(slider.minimumValue, 15)
            verify(findChild(pair, "spectrogram").ignoreEnabledFrequencies)
            const before = enhancer.midFrequency
            dragHandle(frame, findChild(slider, "lowHandle"), -30, function() {
                verify(Math.abs(slider.lowValue - before) > 1, "the low handle moved")
                fuzzyCompare(enhancer.midFrequency, slider.lowValue, 0.01)
            })
        }

        function test_enhancerFlagsClearWhenCovered() {
            const frame = openPanel(Effect.Enhancer)
            slot.enhancer.midListenEnabled = true
            win.openGEQView()
            tryCompare(frame, "viewStatus", ViewStatus.Hidden)
            verify(!slot.enhancer.midListenEnabled)
        }
    }
}
