import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// The effects rack, its pickers and the open effect frame, in the real console window over the
// session's effect slots.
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

    // Reads back what the renderer drew for an item: grabbed, copied into an image, drawn on a canvas.
    Canvas {
        id: pixelReader

        function pixels(item) {
            let grabbed = false
            item.grabToImage(function(result) {
                grabImage.source = result.url
                grabbed = true
            })
            rack.tryVerify(function() { return grabbed }, 2000, "the item is grabbed")
            const context = getContext("2d")
            context.clearRect(0, 0, width, height)
            context.drawImage(grabImage, 0, 0)
            const data = context.getImageData(0, 0, item.width, item.height).data
            const w = Math.ceil(item.width)
            return {
                pixel: function(x, y) {
                    const i = (Math.round(y) * w + Math.round(x)) * 4
                    return Qt.rgba(data[i] / 255, data[i + 1] / 255, data[i + 2] / 255, data[i + 3] / 255)
                }
            }
        }

        width: root.width
        height: root.height
        visible: false
        renderTarget: Canvas.Image

        Image {
            id: grabImage
            asynchronous: false
            cache: false
            visible: false
        }
    }

    TestCase {
        id: rack
        name: "FXMenuView"
        when: windowShown && !firstLoadSettling.running

        property var win: null
        property var stack: null
        property var view: null

        readonly property var slots: uiModel.session.effectModel

        function init() {
            win = createTemporaryObject(windowLoader, root).item
            stack = findChild(win, "viewStack")
            view = win.openFXView()
            verify(view)
            tryCompare(view, "viewStatus", ViewStatus.Active)
            tryVerify(function() { return cell(1) && cell(1).y > 0 })
        }

        function cleanup() {
            tryVerify(function() { return !stack._preloading }, 5000)
            stack.popAll()
            for (let i = 0; i < slots.count; ++i) {
                slots.itemAt(i).type = Effect.None
                slots.itemAt(i).safeEnabled = false
            }
            uiModel.session.globalTapTempoControl.enabled = false
            tryCompare(consoleLimitMonitor, "freeSharcDelayCount", freeModulesAtStart)
        }

        property int freeModulesAtStart: -1
        function initTestCase() {
            tryVerify(function() { return !uiModel.session.sessionLoading }, 10000)
            freeModulesAtStart = consoleLimitMonitor.freeSharcDelayCount
            verify(freeModulesAtStart > 0 && freeModulesAtStart < 7)
        }

        // Lets the engine finish the views the last window was still making.
        function cleanupTestCase() {
            wait(1000)
        }

        function cell(index) {
            const repeater = findChild(view.slotGrid, "slotRepeater")
            return repeater.itemAt(index)
        }

        function clickCell(index) {
            const c = cell(index)
            mouseClick(c, c.width / 2, c.height / 2)
        }

        function topName() { return stack.topViewName() }

        function waitForTop(name) {
            tryVerify(function() { return topName() === name }, 3000)
            const top = stack.topView()
            tryCompare(top, "viewStatus", ViewStatus.Active)
            waitForRendering(top)
            return top
        }

        // Fills the delay-type modules: slot 0 a chorus, then studio delays, the rest stay empty.
        function useEveryDelayModule() {
            slots.itemAt(0).type = Effect.Chorus_Guitar
            let next = 1
            tryVerify(function() { return consoleLimitMonitor.freeSharcDelayCount === freeModulesAtStart - 1 })
            while (consoleLimitMonitor.freeSharcDelayCount > 0) {
                const before = consoleLimitMonitor.freeSharcDelayCount
                slots.itemAt(next++).type = Effect.Delay_StudioDelay
                tryVerify(function() { return consoleLimitMonitor.freeSharcDelayCount === before - 1 })
            }
            verify(next < slots.count)
            return next
        }

        function pickerChoices(picker, gridName) {
            const grid = findChild(picker, gridName)
            const choices = []
            for (let i = 0; i < grid.count; ++i) {
                grid.currentIndex = i
                choices.push(grid.currentItem)
            }
            return choices
        }

        function choiceNamed(picker, gridName, name) {
            const found = pickerChoices(picker, gridName).filter(function(choice) { return choice.name === name })
            return found.length === 1 ? found[0] : null
        }

        function test_rackShowsEverySlotTopToBottom() {
            compare(topName(), "FX Rack")
            compare(view.title, "FX Rack")
            compare(slots.count, 8)
            const first = cell(0), second = cell(1), fifth = cell(4)
            tryVerify(function() { return second.y > 0 })
            compare(first.x, 0)
            compare(first.y, 0)
            compare(second.x, 0)
            verify(second.y > first.y)
            verify(fifth.x > first.x)
            compare(fifth.y, 0)
            compare(findChild(cell(4), "slotNumber").text, "5")
        }

        function test_emptyTileOpensTypePickerAndPickingOpensTheEffect() {
            clickCell(2)
            const picker = waitForTop("FXTypePicker")
            compare(picker.effectObject, slots.itemAt(2))
            const enhancer = choiceNamed(picker, "groupGrid", "Enhancer")
            mouseClick(enhancer)
            const frame = waitForTop("FXView")
            compare(slots.itemAt(2).type, Effect.Enhancer)
            compare(frame.effectObject, slots.itemAt(2))
            compare(frame.source, "FXEnhancerView.qml")
            compare(frame.title, slots.itemAt(2).name)
        }

        function same(a, b) {
            return Math.abs(a.r - b.r) < 0.02 && Math.abs(a.g - b.g) < 0.02 && Math.abs(a.b - b.b) < 0.02
        }

        // The type picker is a panel of its own: the rack's tiles do not show through it, and a click on
        // its empty part leaves it open.
        function test_typePickerIsOpaque() {
            slots.itemAt(4).type = Effect.Reverb_LargeHall
            slots.itemAt(6).type = Effect.Enhancer
            waitForRendering(view)
            const before = pixelReader.pixels(root)
            clickCell(5)
            const picker = waitForTop("FXTypePicker")
            const panel = picker.contentItem
            const groups = findChild(picker, "groupGrid")
            // The second row of choices holds one, so its right part is empty panel.
            const spots = [groups.mapToItem(root, groups.cellWidth * 4.5, groups.cellHeight * 1.5),
                           groups.mapToItem(root, groups.cellWidth * 5.5, groups.cellHeight * 1.2),
                           panel.mapToItem(root, panel.width - 4, panel.height - 4)]
            const after = pixelReader.pixels(root)
            let coveredSomething = false
            for (const spot of spots) {
                verify(same(after.pixel(spot.x, spot.y), colors.background),
                       "the panel at " + spot + " is " + after.pixel(spot.x, spot.y))
                coveredSomething = coveredSomething || !same(before.pixel(spot.x, spot.y), colors.background)
            }
            verify(coveredSomething, "the rack drew something at these spots")
            mouseClick(panel, panel.width - 10, panel.height - 10)
            wait(200)
            compare(topName(), "FXTypePicker", "a click on the panel keeps the picker")
        }

        function test_pickingNoneOpensNoEffect() {
            slots.itemAt(1).type = Effect.Reverb_LargeHall
            view.editMode = true
            clickCell(1)
            const picker = waitForTop("FXTypePicker")
            mouseClick(choiceNamed(picker, "groupGrid", "None"))
            waitForTop("FX Rack")
            compare(slots.itemAt(1).type, Effect.None)
            verify(!view.editMode)
        }

        function test_tileClickOpensEffectOrPickerInEditMode() {
            slots.itemAt(0).type = Effect.Reverb_WarmHall
            tryVerify(function() { return findChild(cell(0), "nameText") !== null })
            clickCell(0)
            compare(waitForTop("FXView").source, "FXReverbView.qml")
            stack.pop()
            waitForTop("FX Rack")
            view.topBarActions[0].trigger()
            verify(view.editMode)
            verify(findChild(cell(0), "reassignText").visible)
            clickCell(0)
            waitForTop("FXTypePicker")
        }

        function test_editModeEndsWhenTheRackCloses() {
            view.editMode = true
            stack.pop()
            tryVerify(function() { return !view.editMode })
        }

        function test_globalTapTogglesTheSessionTempo() {
            const tempo = uiModel.session.globalTapTempoControl
            const action = view.topBarActions[1]
            verify(!action.highlightEnabled)
            action.trigger()
            verify(tempo.enabled)
            verify(action.highlightEnabled)
            action.trigger()
            verify(!tempo.enabled)
        }

        function test_safeSlotShowsPadlock() {
            slots.itemAt(3).type = Effect.Flanger
            slots.itemAt(3).safeEnabled = true
            verify(findChild(cell(3), "safeIcon").visible)
            verify(!findChild(cell(2), "safeIcon").visible)
        }

        function test_delayGroupListsItsTypesAndGoesBack() {
            const picker = view.openTypePicker(slots.itemAt(0))
            waitForTop("FXTypePicker")
            mouseClick(choiceNamed(picker, "groupGrid", "Delay..."))
            tryCompare(picker, "openGroup", Effect.Group_Delay)
            compare(pickerChoices(picker, "typeGrid").map(function(choice) { return choice.name }),
                    ["Back", "Studio Delay", "Ten Tap Delay"])
            mouseClick(choiceNamed(picker, "typeGrid", "Back"))
            compare(picker.openGroup, -1)
            verify(findChild(picker, "groupGrid").visible)
        }

        function test_groupsInOrderWithoutPhaser() {
            const picker = view.openTypePicker(slots.itemAt(0))
            waitForTop("FXTypePicker")
            compare(pickerChoices(picker, "groupGrid").map(function(choice) { return choice.name }),
                    ["None", "Reverb...", "Delay...", "Enhancer", "Chorus...", "Flanger", "Stereo Thicken"])
            verify(choiceNamed(picker, "groupGrid", "None").selected)
        }

        function test_noFreeDelayModule_data() {
            return [
                {tag: "empty slot", chorusSlot: false, group: "Delay...", type: "Studio Delay", enabled: false},
                {tag: "empty slot, ten tap", chorusSlot: false, group: "Delay...", type: "Ten Tap Delay", enabled: false},
                {tag: "empty slot, chorus", chorusSlot: false, group: "Chorus...", type: "Vocal Chorus", enabled: false},
                {tag: "empty slot, flanger", chorusSlot: false, group: "", type: "Flanger", enabled: false},
                {tag: "empty slot, reverb", chorusSlot: false, group: "Reverb...", type: "Large Hall", enabled: true},
                {tag: "empty slot, enhancer", chorusSlot: false, group: "", type: "Enhancer", enabled: true},
                {tag: "chorus slot", chorusSlot: true, group: "Delay...", type: "Studio Delay", enabled: true},
                {tag: "chorus slot, flanger", chorusSlot: true, group: "", type: "Flanger", enabled: true}
            ]
        }

        function test_noFreeDelayModule(data) {
            const empty = useEveryDelayModule()
            const slot = slots.itemAt(data.chorusSlot ? 0 : empty)
            const picker = view.openTypePicker(slot)
            waitForTop("FXTypePicker")
            let choice = null
            if (data.group === "") {
                choice = choiceNamed(picker, "groupGrid", data.type)
            } else {
                mouseClick(choiceNamed(picker, "groupGrid", data.group))
                choice = choiceNamed(picker, "typeGrid", data.type)
            }
            verify(choice)
            compare(choice.enabled, data.enabled)
            const limited = data.type !== "Large Hall" && data.type !== "Enhancer"
            compare(findChild(choice, "remainingText").visible, limited)
            if (limited)
                compare(findChild(choice, "remainingText").text, "0 Remaining")
            const before = slot.type
            mouseClick(choice)
            compare(slot.type !== before, data.enabled)
        }

        function test_settingTypeNoneClosesTheOpenEffect() {
            slots.itemAt(5).type = Effect.Phaser
            const frame = view.openEffectView(slots.itemAt(5))
            waitForTop("FXView")
            verify(frame.effect !== null)
            slots.itemAt(5).type = Effect.None
            waitForTop("FX Rack")
        }

        function test_effectFrameActions() {
            const slot = slots.itemAt(4)
            slot.type = Effect.Delay_StudioDelay
            slot.delay.globalTapTempoEnabled = false
            const frame = view.openEffectView(slot)
            waitForTop("FXView")
            const actions = frame.topBarActions
            const presets = actions[1], clear = actions[2], safe = actions[3], tempo = actions[4]
            verify(!presets.enabled)
            verify(tempo.enabled)
            tempo.trigger()
            verify(slot.delay.globalTapTempoEnabled)
            verify(tempo.highlightEnabled)
            tempo.trigger()
            verify(!slot.delay.globalTapTempoEnabled)
            compare(safe.text, "Safe Off")
            safe.trigger()
            verify(slot.safeEnabled)
            compare(safe.text, "Safe On")
            safe.trigger()
            slot.delay.feedback = 0.9
            clear.trigger()
            verify(slot.delay.feedback !== 0.9)
            slot.type = Effect.Enhancer
            verify(!tempo.enabled)
            tryCompare(frame, "source", "FXEnhancerView.qml")
            tryVerify(function() { return frame.panel !== null && frame.panel.effect === slot.enhancer })
        }

        function test_effectFrameFollowsTheAnalysersWhileActive() {
            const slot = slots.itemAt(0)
            slot.type = Effect.Reverb_LargeHall
            const frame = view.openEffectView(slot)
            waitForTop("FXView")
            const receiver = slot.audioReceiver
            compare(uiModel.spectrumAnalyzerLeft.source,
                    receiver.leftSocket.isRouted ? receiver.leftSocket.senderSocket : null)
            stack.pop()
            waitForTop("FX Rack")
            compare(uiModel.spectrumAnalyzerLeft.source, null)
            compare(uiModel.spectrumAnalyzerRight.source, null)
        }

        function test_copyPickerOkOnlyForAChangedSelection() {
            const slot = slots.itemAt(0)
            slot.type = Effect.Reverb_LargeHall
            const frame = view.openEffectView(slot)
            waitForTop("FXView")
            frame.topBarActions[0].trigger()
            const picker = waitForTop("FXPicker")
            const ok = findChild(picker, "okButton")
            verify(!ok.enabled)
            verify(picker.isExcluded(slot))
            picker.toggle(slot)
            compare(picker.selectedEffects.length, 0)
            picker.toggle(slots.itemAt(2))
            verify(ok.enabled)
            picker.toggle(slots.itemAt(2))
            verify(!ok.enabled)
            picker.toggle(slots.itemAt(3))
            picker.toggle(slots.itemAt(6))
            mouseClick(ok)
            waitForTop("FXView")
            compare(slots.itemAt(3).type, Effect.Reverb_LargeHall)
            compare(slots.itemAt(6).type, Effect.Reverb_LargeHall)
            compare(slots.itemAt(2).type, Effect.None)
        }

        function test_copyRefusedByTheCoreShowsCopyError() {
            const empty = useEveryDelayModule()
            const source = slots.itemAt(1)
            const frame = view.openEffectView(source)
            waitForTop("FXView")
            frame.topBarActions[0].trigger()
            const picker = waitForTop("FXPicker")
            picker.toggle(slots.itemAt(empty))
            picker.accept()
            const dialog = waitForTop("Copy Error")
            compare(dialog.title, "Copy Error")
            compare(dialog.text, "Not enough effect slots to complete copy")
            verify(!dialog.showCancelButton)
            compare(slots.itemAt(empty).type, Effect.None)
        }

        function test_tileTapTempoSetsTheDelayWithoutOpeningIt() {
            const slot = slots.itemAt(2)
            slot.type = Effect.Delay_StereoDelay
            tryVerify(function() { return findChild(cell(2), "tapTempoButton") !== null })
            const button = findChild(cell(2), "tapTempoButton")
            verify(button.visible)
            button.tap(0)
            button.tap(500)
            fuzzyCompare(slot.delay.delay, 0.5, 1e-4)
            compare(findChild(button, "tempoText").text, "120BPM")
            mouseClick(button)
            compare(topName(), "FX Rack")
        }

        function test_texts_are_plain() {
            slots.itemAt(0).type = Effect.Reverb_LargeHall
            compare(findChild(cell(0), "nameText").textFormat, Text.PlainText)
            compare(findChild(cell(0), "groupNameText").textFormat, Text.PlainText)
        }
    }

    TestCase {
        name: "TapTempoButton"
        when: windowShown && !firstLoadSettling.running

        readonly property var delay: uiModel.session.effectModel.itemAt(7).delay
        readonly property var tapButton: Qt.createComponent("qrc:/TapTempoButton.qml")

        function init() {
            delay.delay = 0.25
        }

        function test_defaultTapWindow() {
            compare(createTemporaryObject(tapButton, root).tapWindow, 5001)
        }

        function test_taps_data() {
            return [
                {tag: "600 ms apart", taps: [1000, 1600], delay: 0.6, text: "100BPM"},
                {tag: "one tap", taps: [1000], delay: 0.25, text: "240BPM"},
                {tag: "every tap sets the last interval", taps: [0, 600, 1100], delay: 0.5, text: "120BPM"}
            ]
        }

        function test_taps(data) {
            const button = createTemporaryObject(tapButton, root, {effect: delay})
            data.taps.forEach(function(time) { button.tap(time) })
            fuzzyCompare(delay.delay, data.delay, 1e-4)
            compare(findChild(button, "tempoText").text, data.text)
        }

        function test_pauseBeyondTheWindowStartsOver() {
            const button = createTemporaryObject(tapButton, root, {effect: delay, tapWindow: 100})
            button.tap(0)
            tryCompare(button, "_taps", [])
            button.tap(6000)
            fuzzyCompare(delay.delay, 0.25, 1e-4)
            button.tap(6600)
            fuzzyCompare(delay.delay, 0.6, 1e-4)
        }

        function test_pressesSetTheDelay() {
            const button = createTemporaryObject(tapButton, root, {effect: delay, width: 100, height: 80})
            mousePress(button)
            mouseRelease(button)
            wait(600)
            mousePress(button)
            mouseRelease(button)
            fuzzyCompare(delay.delay, 0.6, 0.1)
        }

        function test_pressWithoutEffectDoesNothing() {
            const button = createTemporaryObject(tapButton, root, {width: 100, height: 80})
            mouseClick(button)
            mouseClick(button)
            compare(button._taps.length, 0)
        }
    }
}
