import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// The crossfade editor on the console window's stack, over the real session's channels.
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
            focus: true
        }
    }

    function inputs(count) {
        const found = []
        const all = uiModel.session.channels
        for (let i = 0; i < all.count && found.length < count; ++i) {
            const candidate = all.at(i)
            if (candidate && candidate.type === Orvenna.StripTypeInput)
                found.push(candidate)
        }
        return found
    }

    function pick(editor, channels) {
        for (let i = 0; i < channels.length; ++i)
            editor.addItem(channels[i])
    }

    // The editor's delegates that show a channel, in the picker's areas.
    function delegates(item, found) {
        found = found || []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === "crossfadeDelegate" && child.channel)
                found.push(child)
            delegates(child, found)
        }
        return found
    }

    function delegateOf(editor, stripType, picked) {
        const all = delegates(editor)
        for (let i = 0; i < all.length; ++i) {
            if (all[i].channel.type === stripType && all[i].visible)
                return all[i]
        }
        return null
    }

    TestCase {
        id: crossfades
        name: "CrossFadeEditor"
        when: windowShown

        // The channel view under the editor makes its strips asynchronously; let them finish
        // before the engine goes, or it warns about objects still being created.
        function cleanupTestCase() { wait(500) }

        function createEditor(properties) {
            const host = createTemporaryObject(windowLoader, root)
            verify(host.status === Loader.Ready, "the console window loads")
            const stack = findChild(host.item, "viewStack")
            const editor = stack.openView("qrc:/CrossFadeEditor.qml", "Cross Fades", properties || {})
            verify(editor !== null, "the editor opens")
            tryCompare(editor, "viewStatus", ViewStatus.Active)
            return {editor: editor, stack: stack}
        }

        function test_clickingADelegatePicksItsChannel() {
            const editor = createEditor({showStoredTimes: true}).editor
            tryVerify(function() { return delegateOf(editor, Orvenna.StripTypeInput) !== null }, 2000)
            const input = delegateOf(editor, Orvenna.StripTypeInput)
            input.channel.crossfadeTime = 4
            compare(input.showLabel, true, "stored times show outside multi-edit")
            compare(input.value, 4)
            mouseClick(input)
            compare(editor.selectionCount, 1)
            compare(input.picked, true)
            compare(input.value, 0, "a picked channel shows the edited time")
            compare(input.labelColor, colors.crossfades)
            mouseWheel(input, input.width / 2, input.height / 2, 0, 120)
            compare(editor.crossfadeTime, 1)
            compare(input.value, 1)
            compare(input.channel.crossfadeTime, 4, "nothing is written before the menu asks")
            mouseClick(input)
            compare(editor.selectionCount, 0)
        }

        function test_storedTimesHideInMultiEdit() {
            const editor = createEditor({showStoredTimes: false}).editor
            tryVerify(function() { return delegateOf(editor, Orvenna.StripTypeInput) !== null }, 2000)
            const input = delegateOf(editor, Orvenna.StripTypeInput)
            compare(input.showLabel, false)
            mouseClick(input)
            compare(input.showLabel, true)
        }

        function test_theWheelOnAnUnpickedDelegateChangesNothing() {
            const editor = createEditor().editor
            tryVerify(function() { return delegateOf(editor, Orvenna.StripTypeInput) !== null }, 2000)
            const input = delegateOf(editor, Orvenna.StripTypeInput)
            mouseWheel(input, input.width / 2, input.height / 2, 0, 120)
            compare(editor.crossfadeTime, 0)
        }

        function test_auxesCannotBePicked() {
            const editor = createEditor().editor
            tryVerify(function() { return delegateOf(editor, Orvenna.StripTypeAux) !== null }, 2000)
            const aux = delegateOf(editor, Orvenna.StripTypeAux)
            compare(aux.excluded, true)
            mouseClick(aux)
            compare(editor.selectionCount, 0)
        }

        function test_timeIsClamped_data() {
            return [
                {tag: "above the range", value: 75, expected: 60},
                {tag: "below the range", value: -1, expected: 0},
                {tag: "not a number", value: NaN, expected: 0},
                {tag: "inside", value: 12.5, expected: 12.5},
                {tag: "the top", value: 60, expected: 60}
            ]
        }

        function test_timeIsClamped(data) {
            const editor = createEditor().editor
            editor.crossfadeTime = data.value
            compare(editor.crossfadeTime, data.expected)
        }

        function test_rotarySteps_data() {
            return [
                {tag: "three steps", start: 0, steps: 3, pressed: false, picked: 1, expected: 0.3},
                {tag: "three steps pressed", start: 0, steps: 3, pressed: true, picked: 1, expected: 3},
                {tag: "down below zero", start: 0.1, steps: -3, pressed: false, picked: 1, expected: 0},
                {tag: "up past the top", start: 59.5, steps: 1, pressed: true, picked: 2, expected: 60},
                {tag: "nothing picked", start: 1, steps: 3, pressed: false, picked: 0, expected: 1}
            ]
        }

        function test_rotarySteps(data) {
            const editor = createEditor().editor
            pick(editor, inputs(data.picked))
            editor.crossfadeTime = data.start
            editor.addCrossfadeSteps(data.steps, data.pressed)
            fuzzyCompare(editor.crossfadeTime, data.expected, 1e-9)
        }

        function test_wheelOnTheRotaryTurnsIt() {
            const editor = createEditor().editor
            pick(editor, inputs(1))
            const rotary = findChild(editor, "crossfadeRotary")
            for (let notch = 0; notch < 3; ++notch)
                mouseWheel(rotary, rotary.width / 2, rotary.height / 2, 0, 120)
            fuzzyCompare(editor.crossfadeTime, 0.3, 1e-9)
        }

        function test_pressRounds_data() {
            return [
                {tag: "1.45 shows 1.5", value: 1.45, expected: 2},
                {tag: "1.44", value: 1.44, expected: 1},
                {tag: "whole", value: 3, expected: 3},
                {tag: "0.2", value: 0.2, expected: 0}
            ]
        }

        function test_pressRounds(data) {
            const editor = createEditor().editor
            editor.crossfadeTime = data.value
            const rotary = findChild(editor, "crossfadeRotary")
            mousePress(rotary, rotary.width / 2, rotary.height / 2)
            mouseRelease(rotary, rotary.width / 2, rotary.height / 2)
            compare(editor.crossfadeTime, data.expected)
        }

        function test_activationStartsAtZero() {
            const editor = createEditor().editor
            compare(editor.crossfadeTime, 0)
            compare(editor._updateValuesToModel, false)
        }

        function test_theLabelNamesWhatIsEdited_data() {
            return [
                {tag: "none", picked: 0, shown: false},
                {tag: "one", picked: 1, shown: true, oneName: true},
                {tag: "two", picked: 2, shown: true, text: "Editing 2 crossfades"}
            ]
        }

        function test_theLabelNamesWhatIsEdited(data) {
            const editor = createEditor().editor
            const picked = inputs(data.picked)
            pick(editor, picked)
            const label = findChild(editor, "editingLabel")
            compare(label.visible, data.shown)
            if (data.oneName)
                compare(label.text, "Editing " + picked[0].name + " crossfade")
            else if (data.text)
                compare(label.text, data.text)
            compare(label.textFormat, Text.PlainText)
        }

        function test_multipleSnapshotsAreAnnounced_data() {
            return [{tag: "one snapshot", multi: false}, {tag: "several", multi: true}]
        }

        function test_multipleSnapshotsAreAnnounced(data) {
            const editor = createEditor({editingMultipleSnapshots: data.multi}).editor
            compare(findChild(editor, "multipleSnapshotsLabel").visible, data.multi)
        }

        function test_updateWritesThePickedChannelsOnly() {
            const editor = createEditor().editor
            const channels = inputs(3)
            for (let i = 0; i < channels.length; ++i)
                channels[i].crossfadeTime = 1
            pick(editor, [channels[0], channels[2]])
            editor.crossfadeTime = 4.5
            editor.updateSelectionToModel()
            compare(channels[0].crossfadeTime, 4.5)
            compare(channels[1].crossfadeTime, 1)
            compare(channels[2].crossfadeTime, 4.5)
        }

        function test_resetAsksAndZeroesThePicked() {
            const scene = createEditor()
            const channel = inputs(1)[0]
            channel.crossfadeTime = 7
            pick(scene.editor, [channel])
            scene.editor.crossfadeTime = 5
            const actions = scene.editor.topBarActions
            for (let i = 0; i < actions.length; ++i) {
                if (actions[i].objectName === "resetAction")
                    actions[i].trigger()
            }
            compare(scene.stack.topViewName(), "Confirm Reset")
            compare(scene.stack.topBarItem.text, "Reset cross fades on selected channels")
            compare(channel.crossfadeTime, 7)
            scene.stack.topBarItem.okClicked()
            compare(scene.editor.crossfadeTime, 0)
            compare(channel.crossfadeTime, 0)
        }

        function test_confirmHandsThePickedOnAndCloses() {
            const scene = createEditor()
            const picked = inputs(2)
            pick(scene.editor, picked)
            const spy = createTemporaryObject(spyComponent, crossfades, {target: scene.editor, signalName: "selectionDone"})
            mouseClick(findChild(scene.editor, "confirmButton"))
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0].length, 2)
            verify(scene.stack.topViewName() !== "Cross Fades")
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
