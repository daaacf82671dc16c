import QtQuick 2.15
import QtQml 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0
import PelmoraTest 1.0

// The preset screen over the real preset library, opened through the console window.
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
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Instantiator {
        id: shownNotifications
        model: NotificationCenter.notifications
        delegate: QtObject {
            readonly property var notification: model.notification
        }
    }

    function createWindow(testCase) {
        const host = testCase.createTemporaryObject(windowLoader, root)
        testCase.verify(host.status === Loader.Ready, "the console window loads")
        return host.item
    }

    function firstInput() { return uiModel.session.channels.firstInputChannel() }

    function allPresets() {
        const presets = []
        for (let i = 0; i < presetGroupsModel.count(); ++i) {
            const group = presetGroupsModel.itemAt(i)
            for (let j = 0; j < group.count; ++j)
                presets.push(group.itemAt(j))
        }
        return presets
    }

    function presetNamed(name) {
        return allPresets().filter(function(p) { return p.name === name })[0] || null
    }

    function groupNamed(name) {
        for (let i = 0; i < presetGroupsModel.count(); ++i) {
            if (presetGroupsModel.itemAt(i).name === name)
                return presetGroupsModel.itemAt(i)
        }
        return null
    }

    function removeAllPresets() {
        const presets = allPresets()
        for (let i = 0; i < presets.length; ++i)
            presetManager.remove(presets[i])
    }

    // The cell of a shown preset by its name.
    function cellNamed(testCase, view, name) {
        const list = testCase.findChild(view, "groupList")
        const found = []
        const walk = function(item) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === "presetCell" && child.preset && child.preset.name === name)
                    found.push(child)
                walk(child)
            }
        }
        walk(list.contentItem)
        return found[0] || null
    }

    function shownGroupNames(testCase, view) {
        const list = testCase.findChild(view, "groupList")
        const names = []
        for (let i = 0; i < list.contentItem.children.length; ++i) {
            const row = list.contentItem.children[i]
            if (row.objectName === "groupRow" && row.visible && row.group)
                names.push(row.group.name)
        }
        return names.sort()
    }

    // The shown top-bar button of the action with the text.
    function topBarButton(item, text) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === "actionItem" && child.visible && child.text === text)
                return child
            const found = topBarButton(child, text)
            if (found)
                return found
        }
        return null
    }

    // The item's rectangle in the coordinates of another.
    function rectIn(item, other) {
        const topLeft = item.mapToItem(other, 0, 0)
        return Qt.rect(topLeft.x, topLeft.y, item.width, item.height)
    }

    function holds(outer, inner) {
        return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5 && inner.x + inner.width <= outer.x + outer.width + 0.5
                && inner.y + inner.height <= outer.y + outer.height + 0.5
    }

    TestCase {
        id: library
        name: "PresetsLibrary"
        when: windowShown

        property var win: null

        // The channel views of the destroyed windows finish building before the engine goes.
        function cleanupTestCase() { wait(1500) }

        function init() {
            removeAllPresets()
            const channel = firstInput()
            presetManager.create("Kick", "Drums", "", channel, Preset.ChannelScope)
            presetManager.create("Snare", "Drums", "", channel, Preset.EqualiserScope)
            presetManager.create("Lead", "Vocals", "", channel, Preset.Dyn2Scope)
            compare(allPresets().length, 3)
        }

        function cleanup() {
            removeAllPresets()
            NotificationCenter.notifications.acknowledgeAllNotifications()
            uiModel.selectChannel(null)
        }

        function openLibrary() {
            win = createWindow(library)
            win.openPresetsView(null, false, true, false, [], [], Preset.ChannelScope, false)
            const stack = findChild(win, "viewStack")
            tryVerify(function() { return stack.topViewName() === "Presets" && stack.currentItem !== null })
            const view = stack.currentItem
            tryCompare(view, "viewStatus", ViewStatus.Active)
            waitForRendering(view, 2000)
            return view
        }

        function openForChannel(channel, allowedScopes) {
            win = createWindow(library)
            uiModel.selectChannel(channel)
            win.openPresetsView(channel, true, false, true, [], allowedScopes, Preset.ChannelScope, true)
            const stack = findChild(win, "viewStack")
            tryVerify(function() { return stack.topViewName() === "Presets" && stack.currentItem !== null })
            const view = stack.currentItem
            tryCompare(view, "viewStatus", ViewStatus.Active)
            waitForRendering(view, 2000)
            return view
        }

        function action(view, name) {
            for (let i = 0; i < view.topBarActions.length; ++i) {
                if (view.topBarActions[i].objectName === name)
                    return view.topBarActions[i]
            }
            return null
        }

        function test_theLibraryShowsItsGroupsAndOperations() {
            const view = openLibrary()
            compare(view.title, "Presets")
            compare(shownGroupNames(library, view), ["Drums", "Vocals"])
            verify(!action(view, "newAction").enabled)
            verify(!action(view, "updateAction").enabled)
            verify(action(view, "importAction").enabled)
            verify(action(view, "exportAction").enabled)
            verify(!findChild(view, "scopesColumn").visible)
            verify(!findChild(view, "acceptButton").visible, "no load without a scopes column")
            mouseClick(cellNamed(library, view, "Kick"))
            verify(!presetNamed("Kick").selected, "no selection without load or a picker mode")
        }

        function test_anEmptyLibrarySaysSoAndWhatToDo_data() {
            return [
                {tag: "library", channel: false, hint: "Press Import to load presets from a file"},
                {tag: "channel", channel: true, hint: "Press New to make a preset from the channel"},
            ]
        }

        // Deleting the last presets with the top bar's Delete leaves a text in the list's place, on the
        // screen where the view opens; a new preset takes its place again.
        function test_anEmptyLibrarySaysSoAndWhatToDo(data) {
            const view = data.channel ? openForChannel(firstInput(), []) : openLibrary()
            const empty = findChild(view, "emptyLibrary")
            verify(!empty.visible, "presets are shown")
            mouseClick(topBarButton(win, "Delete"))
            compare(view.acceptState, "delete")
            for (const name of ["Kick", "Snare", "Lead"])
                mouseClick(cellNamed(library, view, name))
            mouseClick(findChild(view, "acceptButton"))
            compare(allPresets().length, 0)
            tryVerify(function() { return empty.visible })
            compare(findChild(view, "emptyText").text, "No presets in the library")
            compare(findChild(view, "emptyHint").text, data.hint)
            const list = findChild(view, "groupList")
            const shown = rectIn(list, view)
            shown.width = Math.min(shown.width, settings.screenWidth - shown.x)
            for (const name of ["emptyText", "emptyHint"]) {
                const text = findChild(view, name)
                const at = rectIn(text, view)
                verify(holds(shown, Qt.rect(at.x, at.y, text.contentWidth, text.contentHeight)),
                       name + " at " + JSON.stringify(at) + " not inside " + JSON.stringify(shown))
            }
            presetManager.create("Kick", "Drums", "", firstInput(), Preset.ChannelScope)
            tryVerify(function() { return !empty.visible })
        }

        function test_deleteModeThenExportDeselectsThenSelectsAll() {
            const view = openLibrary()
            action(view, "deleteAction").trigger()
            compare(view.acceptState, "delete")
            mouseClick(cellNamed(library, view, "Kick"))
            verify(presetNamed("Kick").selected)
            const spy = createTemporaryObject(spyComponent, library,
                                              {target: presetNamed("Kick"), signalName: "selectedChanged"})
            action(view, "exportAction").trigger()
            compare(view.acceptState, "export")
            verify(!view._deletePickerEnabled)
            compare(spy.count, 2, "deselected, then selected again")
            compare(allPresets().filter(function(p) { return p.selected }).length, 3)
            compare(view._selectionCount, 3)
            const accept = findChild(view, "acceptButton")
            compare(accept.text, "Export")
            verify(accept.enabled)
            action(view, "exportAction").trigger()
            compare(allPresets().filter(function(p) { return p.selected }).length, 0)
            verify(!accept.visible)
        }

        function test_deletingAllPresetsOfAGroupRemovesItsRow() {
            const view = openLibrary()
            action(view, "deleteAction").trigger()
            const accept = findChild(view, "acceptButton")
            verify(!accept.enabled, "nothing picked")
            compare(accept.text, "Delete")
            mouseClick(cellNamed(library, view, "Kick"))
            mouseClick(cellNamed(library, view, "Snare"))
            compare(view._selectionCount, 2)
            mouseClick(accept)
            compare(allPresets().map(function(p) { return p.name }), ["Lead"])
            verify(groupNamed("Drums") === null)
            compare(presetGroupsModel.count(), 1)
            waitForRendering(view, 2000)
            compare(shownGroupNames(library, view), ["Vocals"])
            verify(!view._deletePickerEnabled, "delete mode ends")
        }

        function test_renameDialogsRenameAtMostTwelveCharacters_data() {
            return [
                {tag: "preset", group: false, dialog: "Preset Name", title: "Set Preset Name",
                 heading: "Enter New Preset Name"},
                {tag: "group", group: true, dialog: "Group Name", title: "Set Group Name",
                 heading: "Enter New Group Name"}
            ]
        }

        function test_renameDialogsRenameAtMostTwelveCharacters(data) {
            const view = openLibrary()
            action(view, "renameAction").trigger()
            verify(view._editModeEnabled)
            if (data.group)
                view.showGroupNameDialog(groupNamed("Drums"))
            else
                mouseClick(cellNamed(library, view, "Kick"))
            const stack = findChild(win, "viewStack")
            tryVerify(function() { return stack.topView() !== view })
            const dialog = stack.topView()
            compare(stack.topViewName(), data.dialog)
            compare(dialog.title, data.title)
            compare(dialog.text, data.heading)
            compare(dialog.inputText, data.group ? "Drums" : "Kick")
            compare(dialog.maximumLength, 12)
            dialog.inputText = "Percussion and more"
            compare(dialog.inputText.length, 12, "a longer name cannot be typed")
            dialog.inputText = "Beat"
            dialog.accept()
            if (data.group) {
                verify(groupNamed("Beat") !== null)
                verify(groupNamed("Drums") === null)
            } else {
                verify(presetNamed("Beat") !== null)
                verify(presetNamed("Kick") === null)
            }
        }

        function test_anEmptyNameRenamesNothing() {
            const view = openLibrary()
            const dialog = view.showPresetNameDialog(presetNamed("Kick"))
            dialog.inputText = ""
            dialog.accept()
            verify(presetNamed("Kick") !== null)
        }

        function test_presetCellsShowTheirScopeIconAndPlainNames() {
            presetManager.create("<b>Tom</b>", "Toms", "", firstInput(), Preset.Dyn1Scope)
            const view = openLibrary()
            const cell = cellNamed(library, view, "<b>Tom</b>")
            verify(cell)
            const name = findChild(cell, "presetName")
            compare(name.text, "<b>Tom</b>")
            compare(name.textFormat, Text.PlainText)
            compare(view.getPresetScopeIcon(Preset.Dyn1Scope), "img/dynamics/multiband")
            compare(view.getPresetScopeIcon(Preset.Dyn2Scope), "img/dynamics/gate")
            compare(view.getPresetScopeIcon(Preset.EqualiserScope), "img/eq/bandpass")
            compare(view.getPresetScopeIcon(Preset.ChannelScope), "img/common/presets")
            compare(view.getPresetScopeIcon(-1), "img/common/presets")
            compare(findChild(cell, "presetButton").border.color, colors.channelColor(Orvenna.StripTypeInput))
        }

        function test_aGroupHeaderClickFoldsTheGroup() {
            const view = openLibrary()
            const drums = groupNamed("Drums")
            verify(drums.expanded)
            const cell = cellNamed(library, view, "Kick")
            mouseClick(findChild(cell.parent.parent.parent, "groupHeader"))
            verify(!drums.expanded)
            mouseClick(findChild(cell.parent.parent.parent, "groupHeader"))
            verify(drums.expanded)
        }

        function test_loadingAPresetAppliesTheChosenScopes() {
            const source = firstInput()
            source.faderGain = -12
            source.muteEnabled = true
            presetManager.create("Loud", "Levels", "", source, Preset.ChannelScope)
            source.faderGain = 0
            source.muteEnabled = false
            const target = uiModel.session.channels.at(1)
            target.faderGain = 0
            target.muteEnabled = false
            const view = openForChannel(target, [ChannelCopyScope.ChannelGain, ChannelCopyScope.ChannelMute,
                                                 ChannelCopyScope.ChannelName, ChannelCopyScope.ChannelBusMode])
            compare(view.subtitle, target.name)
            verify(findChild(view, "scopesColumn").visible)
            const scopes = view.scopeModel
            verify(scopes.scope(ChannelCopyScope.ChannelGain).selected, "an allowed scope is preselected")
            verify(!scopes.scope(ChannelCopyScope.ChannelName).selected, "the name is not")
            verify(scopes.scope(ChannelCopyScope.ChannelBusMode).excluded, "bus mode is never offered")
            verify(!scopes.scope(ChannelCopyScope.Equaliser).scopeEnabled)
            mouseClick(findChild(view, "scopeButton" + ChannelCopyScope.ChannelMute))
            verify(!scopes.scope(ChannelCopyScope.ChannelMute).selected, "a click deselects")
            mouseClick(findChild(view, "scopeButton" + ChannelCopyScope.Equaliser))
            verify(!scopes.scope(ChannelCopyScope.Equaliser).selected, "a disabled scope stays off")
            const accept = findChild(view, "acceptButton")
            compare(accept.text, "Load")
            verify(!accept.enabled)
            mouseClick(cellNamed(library, view, "Loud"))
            verify(accept.enabled)
            mouseClick(accept)
            compare(target.faderGain, -12)
            verify(!target.muteEnabled, "mute was left out")
            verify(!presetNamed("Loud").selected, "deselected after the load")
            target.faderGain = 0
            source.faderGain = 0
        }

        function test_aLoadBeyondTheMultibandLimitNamesTheChannelOnce() {
            const channels = uiModel.session.channels
            const inputs = []
            for (let i = 0; i < channels.count; ++i) {
                if (channels.at(i).type === Orvenna.StripTypeInput)
                    inputs.push(channels.at(i))
            }
            const source = inputs[0]
            const target = inputs[inputs.length - 1]
            const changed = []
            source.multiDynamics.mode = MultiDynamics.MultiBandCompressor
            changed.push(source)
            presetManager.create("Bands", "Dynamics", "", source, Preset.Dyn1Scope)
            for (let j = 1; j < inputs.length - 1 && consoleLimitMonitor.freeMultibandDynamicsCount > 0; ++j) {
                inputs[j].multiDynamics.mode = MultiDynamics.MultiBandCompressor
                changed.push(inputs[j])
            }
            compare(consoleLimitMonitor.freeMultibandDynamicsCount, 0)
            const view = openForChannel(target, [ChannelCopyScope.Dynamics1])
            mouseClick(cellNamed(library, view, "Bands"))
            mouseClick(findChild(view, "acceptButton"))
            compare(target.multiDynamics.mode, MultiDynamics.SingleBandCompressor, "no room for it")
            const failures = []
            for (let n = 0; n < shownNotifications.count; ++n) {
                const notification = shownNotifications.objectAt(n).notification
                if (!notification.acknowledged && notification.title.indexOf("Failed to load") === 0)
                    failures.push(notification)
            }
            compare(failures.length, 1)
            compare(failures[0].title, "Failed to load Multiband Dynamics")
            compare(failures[0].description, "Multiband Compressor limit reached, unable to load preset to "
                    + target.name)
            compare(failures[0].detail, "")
            verify(!view.copyMonitor.hasFailedMultibandCompressors(), "faults cleared")
            for (let k = 0; k < changed.length; ++k)
                changed[k].multiDynamics.mode = MultiDynamics.SingleBandCompressor
        }

        function test_updateReplacesThePresetWithTheChannel() {
            const channel = firstInput()
            const view = openForChannel(channel, [ChannelCopyScope.ChannelGain])
            action(view, "updateAction").trigger()
            compare(view.acceptState, "update")
            mouseClick(cellNamed(library, view, "Kick"))
            mouseClick(cellNamed(library, view, "Lead"))
            compare(allPresets().filter(function(p) { return p.selected }).length, 1, "one at a time")
            mouseClick(findChild(view, "acceptButton"))
            verify(!view._updatePickerEnabled)
            verify(presetNamed("Lead") !== null)
            compare(allPresets().length, 3)
        }

        function test_exportAndImportHandTheUrlOnAsChosen() {
            const view = openLibrary()
            verify(files.makeFolder("presets"))
            action(view, "exportAction").trigger()
            ignoreWarning(/This plugin does not support propagateSizeHints\(\)/)
            mouseClick(findChild(view, "acceptButton"))
            const indicator = findChild(view, "indicator")
            compare(indicator.text, "Presets exported")
            view.acceptExportFile(files.url("presets/all.preset"))
            verify(!view._exportPickerEnabled)
            tryVerify(function() { return files.exists("presets/all.preset") }, 5000)
            tryCompare(findChild(indicator, "box"), "opacity", 1)
            removeAllPresets()
            compare(allPresets().length, 0)
            view.acceptImportFile(files.url("presets/all.preset"))
            tryVerify(function() { return allPresets().length === 3 }, 5000)
            waitForRendering(view, 2000)
            compare(shownGroupNames(library, view), ["Drums", "Vocals"])
        }

        // Channel setup ▸ Presets, then the right arrow selects the next channel, one of another kind:
        // the view shows that channel and offers its kind's scopes.
        function test_theScopesFollowTheSelectionFromChannelSetup() {
            win = createWindow(library)
            const channels = uiModel.session.channels
            const kinds = [Orvenna.StripTypeInput, Orvenna.StripTypeAux, Orvenna.StripTypeGroup, Orvenna.StripTypeMatrix]
            let first = null
            for (let i = 0; i < channels.count && !first; ++i) {
                const candidate = channels.at(i)
                if (kinds.indexOf(candidate.type) < 0)
                    continue
                uiModel.selectChannel(candidate)
                const next = uiModel.nextChannel()
                if (next && kinds.indexOf(next.type) >= 0
                        && (next.type === Orvenna.StripTypeInput) !== (candidate.type === Orvenna.StripTypeInput))
                    first = candidate
            }
            verify(first, "a channel followed by one of another kind")
            uiModel.selectChannel(first)
            const stack = findChild(win, "viewStack")
            const setup = win.openChannelSetupView()
            verify(setup, "channel setup opens")
            tryCompare(setup, "viewStatus", ViewStatus.Active)
            waitForRendering(setup, 2000)
            const presetsButton = topBarButton(win, "Presets")
            verify(presetsButton)
            mouseClick(presetsButton)
            tryVerify(function() {
                return stack.topViewName() === "Presets" && stack.topView().viewStatus === ViewStatus.Active
            })
            const view = stack.topView()
            const scopes = view.scopeModel
            const inputOnly = [ChannelCopyScope.Pan, ChannelCopyScope.InputWidthAndBalance, ChannelCopyScope.AuxSends,
                               ChannelCopyScope.InputRoute]
            const offersInputScopes = function(expected, what) {
                for (let k = 0; k < inputOnly.length; ++k)
                    compare(scopes.scope(inputOnly[k]).scopeEnabled, expected, what + ": scope " + inputOnly[k])
                verify(scopes.scope(ChannelCopyScope.ChannelGain).scopeEnabled, what + ": the gain scope")
            }
            compare(view.subtitle, first.name)
            offersInputScopes(first.type === Orvenna.StripTypeInput, first.name)

            win.forceActiveFocus()
            keyClick(Qt.Key_Right)
            const second = uiModel.currentSelection
            verify(second !== first)
            compare(stack.topViewName(), "Presets")
            tryCompare(view, "subtitle", second.name)
            compare(view.channel, second, "a load goes to the shown channel")
            offersInputScopes(second.type === Orvenna.StripTypeInput, second.name)
            verify(scopes.scope(ChannelCopyScope.Equaliser).selected, "the new kind's scopes are preselected")
            let panButton = null
            tryVerify(function() {
                panButton = findChild(view, "scopeButton" + ChannelCopyScope.Pan)
                return panButton !== null && panButton.visible
            }, 5000, "the pan scope's button is made")
            mouseClick(panButton)
            compare(scopes.scope(ChannelCopyScope.Pan).selected, second.type === Orvenna.StripTypeInput,
                    "the pan scope can be chosen on an input only")

            keyClick(Qt.Key_Left)
            tryCompare(view, "subtitle", first.name)
            offersInputScopes(first.type === Orvenna.StripTypeInput, first.name + " again")
        }

        // The session file's name shows whole in the top bar beside the six actions the channel setup
        // opens the presets with.
        function test_theSessionNameShowsWholeBesideEveryAction_data() {
            return [{tag: "saturday.session", file: "saturday.session"},
                    {tag: "show1.session", file: "show1.session"}]
        }

        function test_theSessionNameShowsWholeBesideEveryAction(data) {
            verify(files.makeFolder("shows"))
            sessionManager.saveSessionAs(files.url("shows/" + data.file))
            tryCompare(sessionManager, "sessionFileName", data.file)
            win = createWindow(library)
            const stack = findChild(win, "viewStack")
            uiModel.selectChannel(firstInput())
            win.openChannelSetupView()
            tryCompare(stack.currentItem, "viewStatus", ViewStatus.Active)
            const row = findChild(win, "leftButtons")
            function shownActions() {
                const shown = []
                for (let i = 0; i < row.children.length; ++i) {
                    if (row.children[i].objectName === "actionItem" && row.children[i].visible)
                        shown.push(row.children[i])
                }
                return shown
            }
            let presets = null
            tryVerify(function() {
                presets = shownActions().find(function(item) { return item.text === "Presets" }) || null
                return presets !== null && presets.x > 0
            }, 3000, "the channel setup offers its presets")
            mouseClick(presets)
            tryVerify(function() { return stack.topViewName() === "Presets" && stack.currentItem !== null })
            tryCompare(stack.currentItem, "viewStatus", ViewStatus.Active)
            compare(shownActions().map(function(item) { return item.text }),
                    ["New", "Update", "Rename", "Delete", "Import", "Export"])
            waitForRendering(win)
            const area = findChild(win, "sessionArea")
            let title = null
            for (let i = 0; i < area.children.length && !title; ++i) {
                if (area.children[i].text === data.file)
                    title = area.children[i]
            }
            verify(title, "the top bar names " + data.file)
            verify(!title.truncated, data.file + " shows whole")
            verify(title.contentWidth <= title.width + 0.5)
            sessionManager.loadCleanSession()
            tryCompare(uiModel.session, "sessionLoading", false, 20000)
        }

        function test_theDesktopImportChooserStartsInTheSessionFolder() {
            const view = openLibrary()
            ignoreWarning(/This plugin does not support propagateSizeHints\(\)/)
            view.importPresets()
            const chooser = view._importChooser
            verify(chooser !== null)
            compare(chooser.title, "Select Preset File")
            compare(chooser.selectExisting, true)
            compare(chooser.nameFilters, ["Preset files (*.preset)"])
            compare(chooser.startFolder, sessionManager.untitledSession ? chooser.shortcuts.documents
                                                                         : sessionManager.sessionFolder)
            compare(findChild(view, "indicator").text, "Presets imported")
            view.acceptImportFile(files.url("missing.preset"))
            compare(view._importChooser, null)
        }
    }

    TestCase {
        id: adding
        name: "AddPresetDialog"
        when: windowShown

        // The channel views of the destroyed windows finish building before the engine goes.
        function cleanupTestCase() { wait(1500) }

        function cleanup() { removeAllPresets() }

        function openAdd(win) {
            uiModel.selectChannel(firstInput())
            win.openPresetsView(firstInput(), true, false, true, [], [], Preset.EqualiserScope, false)
            const stack = findChild(win, "viewStack")
            tryVerify(function() { return stack.topViewName() === "Presets" && stack.currentItem !== null })
            const presets = stack.currentItem
            presets.topBarActions[0].trigger()
            tryVerify(function() { return stack.topView() !== presets })
            compare(stack.topViewName(), "Add Preset")
            return stack.topView()
        }

        function test_createWithoutGroupsPassesAnEmptyGroupName() {
            removeAllPresets()
            const dialog = openAdd(createWindow(adding))
            compare(dialog.title, "Add Preset")
            compare(dialog.presetCreationScope, Preset.EqualiserScope)
            compare(findChild(dialog, "groupBox").count, 0)
            compare(findChild(dialog, "nameInput").text, "New Preset")
            compare(findChild(dialog, "nameInput").maximumLength, 12)
            compare(dialog.groupName, "")
            mouseClick(findChild(dialog, "createButton"))
            const preset = allPresets()[0]
            compare(preset.name, "New Preset")
            compare(preset.group, "")
            compare(preset.creationScope, Preset.EqualiserScope)
        }

        // Each button of the dialog draws its square and caption inside its own frame and the panel; the
        // new-group button's square is as high as the fields beside it, and a press on it switches.
        function test_theButtonsFitTheirFramesAndTheNewGroupButtonCanBeSeen() {
            const dialog = openAdd(createWindow(adding))
            const panel = findChild(dialog, "panel")
            waitForRendering(panel, 2000)
            const names = ["newGroupButton", "cancelButton", "createButton"]
            for (let i = 0; i < names.length; ++i) {
                const button = findChild(dialog, names[i])
                const frame = rectIn(button, panel)
                verify(holds(Qt.rect(0, 0, panel.width, panel.height), frame), names[i] + " inside the panel")
                const square = findChild(button, "background")
                const squareRect = rectIn(square, panel)
                verify(holds(frame, squareRect), names[i] + ": its square inside its frame")
                const caption = findChild(button, "caption")
                if (button.text !== "") {
                    const captionRect = rectIn(caption, panel)
                    verify(holds(frame, captionRect), names[i] + ": its caption inside its frame")
                    verify(captionRect.y >= squareRect.y + squareRect.height, names[i] + ": its caption below the square")
                    verify(caption.truncated === false && caption.lineCount === 1, names[i] + ": its caption whole")
                    verify(square.height >= metrics.controlSizeLarge, names[i] + ": its square can be seen")
                }
            }
            const newGroup = findChild(dialog, "newGroupButton")
            compare(findChild(newGroup, "background").height, findChild(dialog, "groupBox").height)
            verify(!findChild(newGroup, "caption").visible)
            mouseClick(findChild(newGroup, "background"))
            verify(findChild(dialog, "groupInput").visible)
            mouseClick(findChild(newGroup, "background"))
            verify(findChild(dialog, "groupBox").visible)
        }

        // Clearing the name with the keyboard disables "Create": no preset without a name.
        function test_anEmptyNameCreatesNothing() {
            const dialog = openAdd(createWindow(adding))
            const nameInput = findChild(dialog, "nameInput")
            tryVerify(function() { return nameInput.activeFocus })
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Backspace)
            compare(nameInput.text, "")
            const create = findChild(dialog, "createButton")
            verify(!create.enabled)
            mouseClick(create)
            compare(allPresets().length, 0)
            keyClick(Qt.Key_K)
            verify(create.enabled)
            mouseClick(create)
            compare(allPresets().length, 1)
            compare(allPresets()[0].name, "k")
        }

        // Emptying the new group's name with the keyboard, or typing only blanks, disables "Create".
        function test_aBlankNewGroupNameCreatesNothing() {
            presetManager.create("Kick", "Drums", "", firstInput(), Preset.ChannelScope)
            const dialog = openAdd(createWindow(adding))
            mouseClick(findChild(findChild(dialog, "newGroupButton"), "background"))
            const groupInput = findChild(dialog, "groupInput")
            tryVerify(function() { return groupInput.activeFocus })
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Backspace)
            compare(groupInput.text, "")
            const create = findChild(dialog, "createButton")
            verify(!create.enabled)
            mouseClick(create)
            keyClick(" ")
            keyClick(" ")
            verify(!create.enabled)
            mouseClick(create)
            compare(allPresets().length, 1, "no preset in a blank group")
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            for (const character of "Vox")
                keyClick(character)
            verify(create.enabled)
            mouseClick(create)
            compare(presetNamed("New Preset").group, "Vox")
        }

        function test_aTypedGroupNameMakesANewGroup() {
            presetManager.create("Kick", "Drums", "", firstInput(), Preset.ChannelScope)
            const dialog = openAdd(createWindow(adding))
            compare(findChild(dialog, "groupBox").count, 1)
            compare(dialog.groupName, "Drums")
            mouseClick(findChild(dialog, "newGroupButton"))
            const groupInput = findChild(dialog, "groupInput")
            verify(groupInput.visible)
            compare(groupInput.text, "New group")
            compare(groupInput.maximumLength, 12)
            groupInput.text = "Vocals"
            findChild(dialog, "nameInput").text = "Lead"
            mouseClick(findChild(dialog, "createButton"))
            compare(presetNamed("Lead").group, "Vocals")
        }
    }
}
