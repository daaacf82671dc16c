import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import PelmoraTest 1.0
import Tervane.Components 2.0

// The session menu on the console window's real stack, over the real session's snapshots.
Item {
    id: root

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    TemporaryVolumes {
        id: files
    }

    Component {
        id: windowLoader
        Loader {
            source: "qrc:/Window.qml"
            width: root.width
            height: root.height
            focus: true
        }
    }

    SignalSpy {
        id: numberingSpy
        target: snapshotManager
        signalName: "hasNextSnapshotChanged"
    }

    function createMenu(testCase) {
        const host = testCase.createTemporaryObject(windowLoader, root)
        testCase.verify(host.status === Loader.Ready, "the console window loads")
        const menu = host.item.openSessionMenu()
        testCase.verify(menu !== null, "the session menu opens")
        testCase.tryCompare(menu, "visible", true)
        return {window: host.item, menu: menu, stack: testCase.findChild(host.item, "viewStack"),
                list: testCase.findChild(menu, "snapshotList")}
    }

    function snapshots() { return uiModel.session.snapshots }

    // Gives the session exactly count snapshots named "S1" .. "S<count>", through the manager.
    function prepareSnapshots(testCase, count) {
        while (snapshots().count < count)
            snapshotManager.createSnapshot(-1)
        const current = uiModel.session.currentSnapshot.indexInSession
        for (let number = snapshots().count; number > count; --number) {
            if (number === current)
                snapshotManager.loadSnapshot(1)
            testCase.tryCompare(snapshotManager, "loading", false)
            snapshotManager.deleteSnapshot(number)
        }
        testCase.compare(snapshots().count, count)
        for (let number = 1; number <= count; ++number)
            snapshotManager.renameSnapshot(number, "S" + number)
    }

    // The list lays its rows out on the next frame.
    function rowAt(testCase, list, row) {
        testCase.tryVerify(function() { return list.itemAtIndex(row) !== null }, 1000, "row " + row + " is made")
        return list.itemAtIndex(row)
    }

    function rowOfName(testCase, list, name) {
        for (let row = 0; row < list.count; ++row) {
            const item = rowAt(testCase, list, row)
            if (item && item.snapshot.name === name)
                return item
        }
        return null
    }

    function action(menu, name) {
        const actions = menu.topBarActions
        for (let i = 0; i < actions.length; ++i) {
            if (actions[i].objectName === name)
                return actions[i]
            const subActions = actions[i].subActions
            for (let j = 0; j < subActions.length; ++j) {
                if (subActions[j].objectName === name)
                    return subActions[j]
            }
        }
        return null
    }

    TestCase {
        id: sessionMenu
        name: "SessionMenu"
        when: windowShown

        // The channel view of the console window makes its strips asynchronously; let them finish
        // before the engine goes, or it warns about objects still being created.
        function cleanupTestCase() { wait(500) }

        function cleanup() {
            snapshotManager.editCurrent = false
            sessionManager.updateSessionFileUrl("")
        }

        function test_insertNew_data() {
            return [
                {tag: "nothing selected appends", selected: -1, insertedRow: 3, selectedAfter: 0},
                {tag: "after the first row", selected: 0, insertedRow: 1, selectedAfter: 1},
                {tag: "after the last row", selected: 2, insertedRow: 3, selectedAfter: 3}
            ]
        }

        function test_insertNew(data) {
            prepareSnapshots(sessionMenu, 3)
            const scene = createMenu(sessionMenu)
            UIViewState.selectedSnapshot = data.selected
            mouseClick(findChild(scene.menu, "insertNewButton"))
            compare(snapshots().count, 4)
            compare(UIViewState.selectedSnapshot, data.selectedAfter)
            const inserted = rowAt(sessionMenu, scene.list, data.insertedRow)
            verify(["S1", "S2", "S3"].indexOf(inserted.snapshot.name) < 0, "the new snapshot is at row " + data.insertedRow)
            const kept = []
            for (let row = 0; row < 4; ++row) {
                if (row !== data.insertedRow)
                    kept.push(rowAt(sessionMenu, scene.list, row).snapshot.name)
            }
            compare(kept, ["S1", "S2", "S3"])
        }

        function test_insertNewWaitsForARecall() {
            prepareSnapshots(sessionMenu, 2)
            const scene = createMenu(sessionMenu)
            UIViewState.selectedSnapshot = -1
            snapshotManager.loadSnapshot(2)
            if (snapshotManager.loading) {
                scene.menu.insertNew()
                compare(snapshots().count, 2)
                compare(UIViewState.selectedSnapshot, -1)
            }
            tryCompare(snapshotManager, "loading", false)
        }

        function test_saveNeedsASessionFile_data() {
            return [
                {tag: "untitled", file: "", enabled: false},
                {tag: "saved", file: "show.session", enabled: true}
            ]
        }

        function test_saveNeedsASessionFile(data) {
            const scene = createMenu(sessionMenu)
            if (data.file !== "")
                sessionManager.saveSessionAs(files.url(data.file))
            compare(action(scene.menu, "saveAction").enabled, data.enabled)
            compare(action(scene.menu, "saveAsAction").enabled, true)
        }

        function test_fileActionTogglesItsSubActions() {
            const scene = createMenu(sessionMenu)
            const file = action(scene.menu, "fileAction")
            compare(file.expanded, false)
            file.trigger()
            compare(file.expanded, true)
            action(scene.menu, "newAction").trigger()
            compare(file.expanded, false)
            compare(scene.stack.topViewName(), "Confirm New Session")
            compare(scene.stack.topBarItem.text,
                    "Creating a new session will lose any unsaved changes to this session. Continue?")
        }

        // The top-bar button with that text, once the bar has laid it out.
        function topBarButton(scene, name, text) {
            let found = null
            tryVerify(function() {
                found = findChild(scene.window, "leftButtons")
                const search = function(item) {
                    for (let i = 0; i < item.children.length; ++i) {
                        const child = item.children[i]
                        if (child.objectName === name && child.text === text && child.visible)
                            return child
                        const inner = search(child)
                        if (inner)
                            return inner
                    }
                    return null
                }
                found = search(found)
                return found !== null && found.height > 0
            }, 3000, "the top bar shows " + text)
            return found
        }

        // File... > New asks first; the question's title shows whole in the top bar.
        function test_theNewSessionQuestionsTitleShowsWhole() {
            const scene = createMenu(sessionMenu)
            waitForRendering(scene.window)
            mouseClick(topBarButton(scene, "actionItem", "File..."))
            const newSession = topBarButton(scene, "subActionItem", "New")
            tryCompare(newSession, "height", topBarButton(scene, "actionItem", "File...").height)
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            mouseClick(newSession)
            compare(scene.stack.topViewName(), "Confirm New Session")
            const titleItem = findChild(scene.window, "titleItem")
            const title = findChild(titleItem, "titleText")
            tryCompare(title, "text", "Confirm New Session")
            verify(!title.truncated, "Confirm New Session shows whole")
            verify(title.contentWidth <= title.width + 0.5)
            const titleTop = title.mapToItem(titleItem, 0, 0).y
            verify(titleTop >= 0 && titleTop + title.contentHeight <= titleItem.height - titleItem.bottomMargin,
                   "the title lies within its item")
        }

        function test_globalScopeOpensItsView() {
            const scene = createMenu(sessionMenu)
            action(scene.menu, "globalScopeAction").trigger()
            compare(scene.stack.topViewName(), "Global Scope")
        }

        function test_theCurrentSnapshotCannotBeDeleted() {
            prepareSnapshots(sessionMenu, 3)
            snapshotManager.loadSnapshot(2)
            tryCompare(snapshotManager, "loading", false)
            const scene = createMenu(sessionMenu)
            mouseClick(findChild(scene.menu, "editButton"))
            compare(snapshotManager.editCurrent, true)
            compare(UIViewState.selectedSnapshot, -1)
            for (let row = 0; row < 3; ++row) {
                const item = rowAt(sessionMenu, scene.list, row)
                compare(findChild(item, "deleteButton").visible, row !== 1, "row " + row)
                compare(findChild(item, "renameButton").visible, true)
                compare(findChild(item, "fireButton").visible, false)
            }
            mouseClick(findChild(scene.menu, "editButton"))
            compare(snapshotManager.editCurrent, false)
            compare(UIViewState.selectedSnapshot, 1, "leaving edit mode selects the current snapshot")
        }

        function test_deleteAsksFirst() {
            prepareSnapshots(sessionMenu, 3)
            snapshotManager.loadSnapshot(1)
            tryCompare(snapshotManager, "loading", false)
            const scene = createMenu(sessionMenu)
            snapshotManager.editCurrent = true
            mouseClick(findChild(rowAt(sessionMenu, scene.list, 2), "deleteButton"))
            compare(scene.stack.topViewName(), "Confirm delete")
            compare(scene.stack.topBarItem.text, "Do you really want to delete 'S3?'")
            compare(snapshots().count, 3)
            scene.stack.topBarItem.okClicked()
            compare(snapshots().count, 2)
        }

        function test_renameKeepsNamesWithin31Characters() {
            prepareSnapshots(sessionMenu, 2)
            const scene = createMenu(sessionMenu)
            snapshotManager.editCurrent = true
            mouseClick(findChild(rowAt(sessionMenu, scene.list, 1), "renameButton"))
            compare(scene.stack.topViewName(), "Snapshot Name")
            const dialog = scene.stack.topBarItem
            compare(dialog.inputText, "S2")
            compare(dialog.maximumLength, 31)
            const field = findChild(dialog, "inputField")
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (let i = 0; i < 40; ++i)
                keyClick(Qt.Key_A)
            compare(dialog.inputText.length, 31)
            dialog.accept()
            compare(rowAt(sessionMenu, scene.list, 1).snapshot.name, "A".repeat(31).toLowerCase())
        }

        // The old name stands selected, so what the user types replaces it.
        function test_aNameTypedIntoTheRenameReplacesTheOldName() {
            prepareSnapshots(sessionMenu, 2)
            const scene = createMenu(sessionMenu)
            snapshotManager.editCurrent = true
            mouseClick(findChild(rowAt(sessionMenu, scene.list, 1), "renameButton"))
            compare(scene.stack.topViewName(), "Snapshot Name")
            const field = findChild(scene.stack.topBarItem, "inputField")
            tryVerify(function() { return field.activeFocus })
            for (const character of "Song 1")
                keyClick(character)
            keyClick(Qt.Key_Return)
            tryCompare(rowAt(sessionMenu, scene.list, 1).snapshot, "name", "Song 1")
            compare(scene.stack.topViewName(), "Session")
        }

        function test_anEmptyNameRenamesNothing() {
            prepareSnapshots(sessionMenu, 2)
            const scene = createMenu(sessionMenu)
            scene.menu.showNameDialog(rowAt(sessionMenu, scene.list, 0).snapshot)
            const dialog = scene.stack.topBarItem
            dialog.inputText = ""
            dialog.okClicked("")
            compare(rowAt(sessionMenu, scene.list, 0).snapshot.name, "S1")
        }

        function test_theGpoIconFollowsTheSnapshot_data() {
            return [
                {tag: "none", behaviour: GpioSnapshotTrigger.GpoNone, visible: false},
                {tag: "on", behaviour: GpioSnapshotTrigger.GpoOn, visible: true, source: "img/gpio/gpo_on"},
                {tag: "off", behaviour: GpioSnapshotTrigger.GpoOff, visible: true, source: "img/gpio/gpo_off"}
            ]
        }

        function test_theGpoIconFollowsTheSnapshot(data) {
            prepareSnapshots(sessionMenu, 1)
            const scene = createMenu(sessionMenu)
            const row = rowAt(sessionMenu, scene.list, 0)
            row.snapshot.gpoSnapshotBehaviour = data.behaviour
            const icon = findChild(row, "gpoIcon")
            compare(icon.visible, data.visible)
            if (data.visible)
                verify(icon.source.toString().indexOf(data.source) >= 0, icon.source)
            row.snapshot.gpoSnapshotBehaviour = GpioSnapshotTrigger.GpoNone
        }

        function test_unsavedChangesOfferAnUpdate() {
            prepareSnapshots(sessionMenu, 2)
            snapshotManager.loadSnapshot(1)
            tryCompare(snapshotManager, "loading", false)
            const autosave = uiModel.session.autosaveOn
            uiModel.session.autosaveOn = false
            const scene = createMenu(sessionMenu)
            const channel = uiModel.session.channels.firstInputChannel()
            channel.faderGain = channel.faderGain > -20 ? -30 : -10
            const current = rowAt(sessionMenu, scene.list, 0)
            tryCompare(current.snapshot, "hasUnsavedChanges", true)
            compare(findChild(current, "unsavedLabel").visible, false, "the selected row offers Update instead")
            const update = findChild(current, "updateButton")
            compare(update.visible, true)
            mouseClick(rowAt(sessionMenu, scene.list, 1))
            compare(findChild(current, "unsavedLabel").visible, true)
            compare(update.visible, false)
            mouseClick(current)
            waitForRendering(scene.menu)
            mouseClick(update)
            tryCompare(current.snapshot, "hasUnsavedChanges", false)
            uiModel.session.autosaveOn = autosave
        }

        // Insert New twice from a snapshot with unsaved changes, then Fire and Re-Fire it: each recall
        // leaves it saved, so its row offers Re-Fire and no Update.
        function test_aRecallAfterInsertingFromUnsavedChangesLeavesItSaved() {
            prepareSnapshots(sessionMenu, 1)
            snapshotManager.loadSnapshot(1)
            tryCompare(snapshotManager, "loading", false)
            const autosave = uiModel.session.autosaveOn
            uiModel.session.autosaveOn = false
            const scene = createMenu(sessionMenu)
            const channel = uiModel.session.channels.firstInputChannel()
            uiModel.selectChannel(channel)
            const storedGain = channel.faderGain
            channel.faderGain = storedGain > -20 ? -30 : -10
            tryCompare(rowAt(sessionMenu, scene.list, 0).snapshot, "hasUnsavedChanges", true)
            for (let i = 0; i < 2; ++i) {
                mouseClick(findChild(scene.menu, "insertNewButton"))
                tryCompare(snapshotManager, "loading", false)
            }
            compare(snapshots().count, 3)
            for (const label of ["Fire", "Re-Fire"]) {
                const first = rowAt(sessionMenu, scene.list, 0)
                compare(first.snapshot.number, 1)
                waitForRendering(scene.menu)
                mouseClick(findChild(first, "snapshotName"))
                tryCompare(UIViewState, "selectedSnapshot", 0)
                const fire = findChild(first, "fireButton")
                tryCompare(fire, "visible", true)
                waitForRendering(scene.menu)
                compare(fire.text, label)
                mouseClick(fire)
                tryCompare(snapshotManager, "loading", false)
                compare(uiModel.session.currentSnapshot.indexInSession, 1)
                wait(300)
                compare(channel.faderGain, storedGain, label + " recalls the stored fader")
                compare(first.snapshot.hasUnsavedChanges, false, label + " leaves the snapshot saved")
                compare(findChild(first, "updateButton").visible, false, label + " offers no Update")
                compare(fire.visible, true)
                compare(fire.text, "Re-Fire")
            }
            uiModel.session.autosaveOn = autosave
        }

        function test_markupInNamesShowsLiterally() {
            prepareSnapshots(sessionMenu, 1)
            snapshotManager.renameSnapshot(1, "<img src=\"http://127.0.0.1:9/x\"><b>Kick</b>")
            const scene = createMenu(sessionMenu)
            const name = findChild(rowAt(sessionMenu, scene.list, 0), "snapshotName")
            compare(name.textFormat, Text.PlainText)
            compare(name.text, "<img src=\"http://127.0.0.1:9/x\"><b>Kick</b>")
        }

        function test_draggingSwapsWithTheRowUnderIt() {
            prepareSnapshots(sessionMenu, 6)
            snapshotManager.loadSnapshot(1)
            tryCompare(snapshotManager, "loading", false)
            const scene = createMenu(sessionMenu)
            const list = scene.list
            snapshotManager.editCurrent = true
            const rowHeight = metrics.menuItemSize
            const handle = findChild(rowOfName(sessionMenu, list, "S3"), "dragHandle")
            verify(handle.visible)
            const start = handle.mapToItem(list, handle.width / 2, handle.height / 2)
            numberingSpy.clear()

            mousePress(list, start.x, start.y)
            compare(UIViewState.selectedSnapshot, -1)
            for (let step = 1; step <= 10; ++step)
                mouseMove(list, start.x, start.y + step * rowHeight / 10)
            compare(rowOfName(sessionMenu, list, "S3").snapshot.number, 4)
            compare(rowOfName(sessionMenu, list, "S4").snapshot.number, 3)
            compare(numberingSpy.count, 1)

            // Further within the same row swaps nothing back.
            mouseMove(list, start.x, start.y + rowHeight * 1.3)
            compare(rowOfName(sessionMenu, list, "S3").snapshot.number, 4)
            compare(numberingSpy.count, 1)

            for (let step = 4; step <= 10; ++step)
                mouseMove(list, start.x, start.y + rowHeight + step * rowHeight / 10)
            compare(rowOfName(sessionMenu, list, "S3").snapshot.number, 5)
            compare(rowOfName(sessionMenu, list, "S5").snapshot.number, 4)
            compare(rowOfName(sessionMenu, list, "S4").snapshot.number, 3)
            compare(numberingSpy.count, 2)
            mouseRelease(list, start.x, start.y + rowHeight * 2)

            const names = []
            for (let row = 0; row < 6; ++row)
                names.push(rowAt(sessionMenu, list, row).snapshot.name)
            compare(names, ["S1", "S2", "S4", "S5", "S3", "S6"])
        }

        function test_clickSelectsARowAndOffersFire() {
            prepareSnapshots(sessionMenu, 3)
            snapshotManager.loadSnapshot(1)
            tryCompare(snapshotManager, "loading", false)
            const scene = createMenu(sessionMenu)
            compare(UIViewState.selectedSnapshot, 0, "the menu opens on the current snapshot")
            const third = rowAt(sessionMenu, scene.list, 2)
            mouseClick(findChild(third, "snapshotName"))
            compare(UIViewState.selectedSnapshot, 2)
            const fire = findChild(third, "fireButton")
            compare(fire.visible, true)
            waitForRendering(scene.menu)
            compare(fire.text, "Fire")
            compare(findChild(rowAt(sessionMenu, scene.list, 0), "fireButton").visible, false)
            mouseClick(fire)
            tryCompare(snapshotManager, "loading", false)
            compare(uiModel.session.currentSnapshot.indexInSession, 3)
            compare(findChild(third, "fireButton").text, "Re-Fire")
        }

        function test_multiEditAddsAndRemovesClickedRows() {
            prepareSnapshots(sessionMenu, 3)
            const scene = createMenu(sessionMenu)
            mouseClick(findChild(scene.menu, "updateMultipleButton"))
            compare(snapshotManager.multiEditActive, true)
            compare(findChild(scene.menu, "insertNewButton").enabled, false)
            compare(findChild(scene.menu, "editButton").enabled, false)
            const model = snapshotManager.multiEditSnapshotModel
            const second = rowAt(sessionMenu, scene.list, 1)
            mouseClick(findChild(second, "snapshotName"))
            verify(model.contains(2))
            compare(second.inMultiEdit, true)
            compare(rowAt(sessionMenu, scene.list, 0).inMultiEdit, false)
            mouseClick(findChild(second, "snapshotName"))
            verify(!model.contains(2))
            compare(second.inMultiEdit, false)
            mouseClick(findChild(scene.menu, "cancelMultipleButton"))
            compare(snapshotManager.multiEditActive, false)
        }

        function test_undoAndRedoARecall() {
            prepareSnapshots(sessionMenu, 2)
            snapshotManager.loadSnapshot(1)
            tryCompare(snapshotManager, "loading", false)
            snapshotManager.loadSnapshot(2)
            tryCompare(snapshotManager, "loading", false)
            const scene = createMenu(sessionMenu)
            const undo = findChild(scene.menu, "undoButton")
            const redo = findChild(scene.menu, "redoButton")
            compare(undo.enabled, true)
            snapshotManager.editCurrent = true
            compare(undo.enabled, false, "not while editing")
            snapshotManager.editCurrent = false
            mouseClick(undo)
            tryCompare(snapshotManager, "loading", false)
            compare(uiModel.session.currentSnapshot.indexInSession, 1)
            tryCompare(redo, "enabled", true)
            mouseClick(redo)
            tryCompare(snapshotManager, "loading", false)
            compare(uiModel.session.currentSnapshot.indexInSession, 2)
        }

        function test_autoUpdateTogglesTheSessionSwitch() {
            const scene = createMenu(sessionMenu)
            const button = findChild(scene.menu, "autoUpdateButton")
            const before = uiModel.session.autosaveOn
            compare(button.text, "AutoUpdate:\n" + (before ? "On" : "Off"))
            mouseClick(button)
            compare(uiModel.session.autosaveOn, !before)
            compare(button.text, "AutoUpdate:\n" + (before ? "Off" : "On"))
            mouseClick(button)
            compare(uiModel.session.autosaveOn, before)
        }

        function test_hidingSelectsTheCurrentSnapshot() {
            prepareSnapshots(sessionMenu, 3)
            snapshotManager.loadSnapshot(2)
            tryCompare(snapshotManager, "loading", false)
            const scene = createMenu(sessionMenu)
            snapshotManager.editCurrent = true
            UIViewState.selectedSnapshot = -1
            scene.stack.pop()
            tryCompare(snapshotManager, "editCurrent", false)
            compare(UIViewState.selectedSnapshot, 1)
        }

        function test_theLoadChooserHandsTheUrlOnAsChosen() {
            const scene = createMenu(sessionMenu)
            ignoreWarning(/This plugin does not support propagateSizeHints\(\)/)
            scene.menu.loadSession()
            const chooser = scene.menu.loadChooser
            verify(chooser !== null)
            compare(chooser.title, "Select Session File")
            compare(chooser.selectExisting, true)
            compare(chooser.startFolder, chooser.shortcuts.documents)
            const spy = createTemporaryObject(spyComponent, sessionMenu,
                                              {target: sessionManager, signalName: "unableLoadInvalidSessionFile"})
            scene.menu.acceptLoadFile(files.url("missing.session"))
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], false)
            compare(spy.signalArguments[0][1], "missing.session")
            compare(scene.menu.loadChooser, null)
        }

        function test_crossfadesOpenTheEditor_data() {
            return [
                {tag: "single snapshot", multi: false},
                {tag: "multi-edit", multi: true}
            ]
        }

        function test_crossfadesOpenTheEditor(data) {
            const scene = createMenu(sessionMenu)
            if (data.multi)
                snapshotManager.beginMultiEdit()
            mouseClick(findChild(scene.menu, "crossfadesButton"))
            compare(scene.stack.topViewName(), "Cross Fades")
            const editor = scene.stack.topBarItem
            compare(editor.editingMultipleSnapshots, data.multi)
            compare(editor.showStoredTimes, !data.multi)
            if (data.multi)
                snapshotManager.endMultiEdit(false)
        }

        function test_confirmedCrossfadesAreWritten() {
            const scene = createMenu(sessionMenu)
            mouseClick(findChild(scene.menu, "crossfadesButton"))
            const editor = scene.stack.topBarItem
            tryCompare(editor, "viewStatus", ViewStatus.Active)
            const channel = uiModel.session.channels.firstInputChannel()
            channel.crossfadeTime = 0
            editor.addItem(channel)
            editor.crossfadeTime = 2.5
            editor.confirmCrossfades()
            compare(channel.crossfadeTime, 2.5)
            compare(scene.stack.topViewName(), "Session")
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
