import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// The preference menus on the real console window, view stack and session preferences.
Item {
    id: root

    readonly property var preferences: uiModel.session.preferences
    property var win: null
    property var stack: null

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    // The program's first session load resets the engine; the tests start after its warning time.
    Timer {
        id: firstLoadSettling
        interval: 2500
        running: true
    }

    Loader {
        id: windowHost
        active: false
        source: "qrc:/Window.qml"
        width: root.width
        height: root.height
    }

    function start(testCase) {
        if (!win) {
            windowHost.active = true
            testCase.verify(windowHost.status === Loader.Ready, "the console window loads")
            win = windowHost.item
            stack = testCase.findChild(win, "viewStack")
        }
    }

    function item(testCase, view, name) {
        const found = testCase.findChild(view, name)
        testCase.verify(found !== null, "no item " + name)
        return found
    }

    function topView(testCase, name) {
        testCase.tryVerify(function() { return stack.topViewName() === name }, 5000, "on top: " + name)
        const view = stack.topView()
        testCase.tryCompare(view, "viewStatus", ViewStatus.Active)
        return view
    }

    function openPreferences(testCase) {
        win.openMainMenu()
        const menu = topView(testCase, "Main Menu")
        testCase.mouseClick(item(testCase, menu, "preferencesItem"))
        return topView(testCase, "Preferences")
    }

    function openSubMenu(testCase, itemName, viewName) {
        testCase.mouseClick(item(testCase, openPreferences(testCase), itemName))
        return topView(testCase, viewName)
    }

    function closeAll(testCase) {
        stack.popAll()
        testCase.tryVerify(function() { return stack.stackSize <= 1 })
    }

    function indicator(testCase, view, number) {
        const loader = item(testCase, view, "indicatorLoader" + number)
        testCase.verify(loader.item !== null)
        return loader.item
    }

    TestCase {
        id: preferencesMenu
        name: "PreferencesMenu"
        when: windowShown && !firstLoadSettling.running

        property var savedMasterFader: null

        function init() {
            root.start(preferencesMenu)
            savedMasterFader = root.preferences.masterFaderChannel
        }
        function cleanup() {
            root.preferences.masterFaderChannel = savedMasterFader
            root.closeAll(preferencesMenu)
        }

        function masterFaderTexts(channel) {
            return channel ? ["Re-assign master fader", "Currently assigned to: " + channel.name]
                           : ["Assign master fader", "Currently unassigned"]
        }

        function test_masterFaderTakesExactlyOnePickedChannel_data() {
            return [
                {tag: "one", picks: 1, assigned: true},
                {tag: "none", picks: 0, assigned: false},
                {tag: "two", picks: 2, assigned: false}
            ]
        }

        function test_masterFaderTakesExactlyOnePickedChannel(data) {
            const before = root.preferences.masterFaderChannel
            const view = root.openPreferences(preferencesMenu)
            const tile = root.item(preferencesMenu, view, "masterFaderItem")
            compare([tile.text, tile.subText], masterFaderTexts(before))
            mouseClick(tile)
            const picker = root.topView(preferencesMenu, "Channel Picker")
            compare(picker.maxSelectionCount, 1)
            const channels = uiModel.session.channels
            const input = channels.firstInputChannel()
            const other = before === input ? channels.at(1) : input
            const picked = [other, before === input ? input : channels.at(1)].slice(0, data.picks)
            picker.selectionDone(picked)
            const expected = data.assigned ? picked[0] : before
            compare(root.preferences.masterFaderChannel, expected)
            compare([tile.text, tile.subText], masterFaderTexts(expected))
            compare(tile.iconColor, expected ? colors.channelColor(expected.type) : colors.lightGrey)
        }

        function textItemShowing(parentItem, text) {
            for (let i = 0; i < parentItem.children.length; ++i) {
                const child = parentItem.children[i]
                if (child.text === text && child.textFormat !== undefined)
                    return child
                const found = textItemShowing(child, text)
                if (found)
                    return found
            }
            return null
        }

        function test_markupInTheAssignedNameShowsLiterally() {
            const channel = uiModel.session.channels.firstInputChannel()
            const name = channel.name
            channel.name = "<img src=\"http://127.0.0.1:9/x\">"
            root.preferences.masterFaderChannel = channel
            const tile = root.item(preferencesMenu, root.openPreferences(preferencesMenu), "masterFaderItem")
            const shown = textItemShowing(tile, "Currently assigned to: " + channel.name)
            channel.name = name
            verify(shown !== null)
            compare(shown.textFormat, Text.PlainText)
        }

        function test_pickerStartsWithTheAssignedChannel() {
            const input = uiModel.session.channels.firstInputChannel()
            root.preferences.masterFaderChannel = input
            const view = root.openPreferences(preferencesMenu)
            mouseClick(root.item(preferencesMenu, view, "masterFaderItem"))
            const picker = root.topView(preferencesMenu, "Channel Picker")
            verify(picker.selected(input))
        }

        function test_togglesInvertTheirSetting_data() {
            return [
                {tag: "global tap tempo", item: "globalTapTempoItem",
                 target: function() { return uiModel.session.globalTapTempoControl }, property: "enabled"},
                {tag: "rack update", item: "automaticRackUpdateItem",
                 target: function() { return settings }, property: "automaticTarnakRackUpdate"}
            ]
        }

        function test_togglesInvertTheirSetting(data) {
            const target = data.target()
            const before = target[data.property]
            const tile = root.item(preferencesMenu, root.openPreferences(preferencesMenu), data.item)
            compare(tile.checked, before)
            mouseClick(tile)
            compare(target[data.property], !before)
            compare(tile.icon, Qt.resolvedUrl("qrc:/img/common/" + (before ? "cross" : "checkmark")))
            compare(tile.iconColor, before ? colors.lightGrey : colors.prefsMenu)
            mouseClick(tile)
            compare(target[data.property], before)
        }

        function test_brightnessRotariesStepAndClamp_data() {
            return [
                {tag: "screen", rotary: 1, property: "screenBrightness", from: 100, steps: 5, to: 105},
                {tag: "surface down", rotary: 2, property: "surfaceBrightness", from: 100, steps: -7, to: 93},
                {tag: "light bar top", rotary: 3, property: "overBridgeBrightness", from: 250, steps: 10, to: 255},
                {tag: "screen bottom", rotary: 1, property: "screenBrightness", from: 3, steps: -10, to: 0}
            ]
        }

        function test_brightnessRotariesStepAndClamp(data) {
            const before = root.preferences[data.property]
            root.preferences[data.property] = data.from
            const rotary = root.indicator(preferencesMenu, root.openPreferences(preferencesMenu), data.rotary)
            verify(rotary.active)
            rotary.primaryControlChanged(data.steps)
            compare(root.preferences[data.property], data.to)
            compare(rotary.primaryValue, data.to / 255)
            compare(rotary.color.a, data.to / 255, "white with the brightness as opacity")
            root.preferences[data.property] = before
        }

        function test_rotariesRestWhileCovered() {
            const view = root.openPreferences(preferencesMenu)
            const rotary = root.indicator(preferencesMenu, view, 1)
            mouseClick(root.item(preferencesMenu, view, "soloPreferencesItem"))
            root.topView(preferencesMenu, "Solo preferences")
            verify(!rotary.active)
        }

        function test_tilesOpenTheirViews_data() {
            return [
                {tag: "meter", item: "meterPreferencesItem", view: "Meter Preferences"},
                {tag: "solo", item: "soloPreferencesItem", view: "Solo preferences"},
                {tag: "ui", item: "uiPreferencesItem", view: "UI preferences"},
                {tag: "gpi", item: "gpiPreferencesItem", view: "GPI preferences"},
                {tag: "worksurface", item: "worksurfacePreferencesItem", view: "Worksurface preferences"}
            ]
        }

        function test_tilesOpenTheirViews(data) {
            root.openSubMenu(preferencesMenu, data.item, data.view)
        }

        // The meter preferences show the spectrum of the selected channel from the two analysers they
        // point at it, in a colour that can be seen.
        function test_meterPreferencesShowTheSelectedChannelsSpectrum_data() {
            return [
                {tag: "mono input", channel: function() { return uiModel.session.channels.firstInputChannel() }},
                {tag: "stereo master", channel: function() { return uiModel.session.channels.masterChannel() }}
            ]
        }

        function test_meterPreferencesShowTheSelectedChannelsSpectrum(data) {
            const channel = data.channel()
            uiModel.selectChannel(channel)
            const view = root.openSubMenu(preferencesMenu, "meterPreferencesItem", "Meter Preferences")
            const spectrogram = root.item(preferencesMenu, view, "spectrogram")
            verify(spectrogram.visible)
            verify(spectrogram.width > 0 && spectrogram.height > 0)
            compare(spectrogram.leftSpectrogram, uiModel.spectrumAnalyzerLeft)
            compare(spectrogram.rightSpectrogram, uiModel.spectrumAnalyzerRight)
            const source = channel.preInsert.sendSource
            compare(spectrogram.leftSpectrogram.source, source.leftSocket)
            compare(spectrogram.rightSpectrogram.source, channel.isStereo ? source.rightSocket : source.leftSocket)
            verify(spectrogram.midColor.a > 0, "levels drawn in a visible colour")
            uiModel.selectChannel(null)
        }
    }

    TestCase {
        id: soloMenu
        name: "SoloPreferences"
        when: windowShown && !firstLoadSettling.running

        property var saved: ({})

        function init() {
            root.start(soloMenu)
            saved = {members: root.preferences.soloSoloesCgMembers, spill: root.preferences.soloOpensCgSpill,
                     selects: root.preferences.soloSelectsChannel, auxes: root.preferences.soloAssignsAuxesToFaders}
        }
        function cleanup() {
            root.preferences.soloSoloesCgMembers = saved.members
            root.preferences.soloOpensCgSpill = saved.spill
            root.preferences.soloSelectsChannel = saved.selects
            root.preferences.soloAssignsAuxesToFaders = saved.auxes
            root.closeAll(soloMenu)
        }

        function test_controlGroupTilesAreExclusive_data() {
            return [
                {tag: "neither", members: false, spill: false, on: []},
                {tag: "members", members: true, spill: false, on: ["soloMembersItem"]},
                {tag: "spill", members: false, spill: true, on: ["openSpillItem"]},
                {tag: "both", members: true, spill: true, on: ["soloAndSpillItem"]}
            ]
        }

        function test_controlGroupTilesAreExclusive(data) {
            root.preferences.soloSoloesCgMembers = data.members
            root.preferences.soloOpensCgSpill = data.spill
            const view = root.openSubMenu(soloMenu, "soloPreferencesItem", "Solo preferences")
            for (const name of ["soloMembersItem", "openSpillItem", "soloAndSpillItem"])
                compare(root.item(soloMenu, view, name).checked, data.on.indexOf(name) >= 0, name)
        }

        function test_controlGroupClicksSetBoth_data() {
            return [
                {tag: "members", item: "soloMembersItem", members: true, spill: false},
                {tag: "spill", item: "openSpillItem", members: false, spill: true},
                {tag: "both", item: "soloAndSpillItem", members: true, spill: true}
            ]
        }

        function test_controlGroupClicksSetBoth(data) {
            root.preferences.soloSoloesCgMembers = !data.members
            root.preferences.soloOpensCgSpill = !data.spill
            const view = root.openSubMenu(soloMenu, "soloPreferencesItem", "Solo preferences")
            mouseClick(root.item(soloMenu, view, data.item))
            compare(root.preferences.soloSoloesCgMembers, data.members)
            compare(root.preferences.soloOpensCgSpill, data.spill)
            verify(root.item(soloMenu, view, data.item).checked)
        }

        function test_switchesInvert_data() {
            return [
                {tag: "selects", item: "soloSelectsChannelItem", property: "soloSelectsChannel"},
                {tag: "auxes", item: "soloAssignsAuxesItem", property: "soloAssignsAuxesToFaders"}
            ]
        }

        function test_switchesInvert(data) {
            const before = root.preferences[data.property]
            const view = root.openSubMenu(soloMenu, "soloPreferencesItem", "Solo preferences")
            mouseClick(root.item(soloMenu, view, data.item))
            compare(root.preferences[data.property], !before)
        }

        function test_auxAssignmentClearsTheSelectedBlock() {
            uiModel.selectChannel(uiModel.session.channels.firstInputChannel())
            root.win.selectChannelBlock(StripBlockType.EQBlock)
            const content = findChild(root.win, "channelContent")
            compare(content.selectedBlockType, StripBlockType.EQBlock)
            const view = root.openSubMenu(soloMenu, "soloPreferencesItem", "Solo preferences")
            mouseClick(root.item(soloMenu, view, "soloAssignsAuxesItem"))
            compare(content.selectedBlockType, StripBlockType.OutputBlock)
            uiModel.selectChannel(null)
        }
    }

    TestCase {
        id: uiMenu
        name: "UiAndWorksurfacePreferences"
        when: windowShown && !firstLoadSettling.running

        property int savedSpill: 0
        property int savedFaderMode: 0

        function init() {
            root.start(uiMenu)
            savedSpill = root.preferences.cgSpillPosition
            savedFaderMode = settings.faderMode
        }
        function cleanup() {
            root.preferences.cgSpillPosition = savedSpill
            settings.faderMode = savedFaderMode
            root.closeAll(uiMenu)
        }

        function openScreenDialog() {
            const view = root.openSubMenu(uiMenu, "uiPreferencesItem", "UI preferences")
            mouseClick(root.item(uiMenu, view, "spillScreenItem"))
            return root.topView(uiMenu, "Screen Selection")
        }

        function test_dialogOpensOnAScreenThatExists_data() {
            return [
                {tag: "master", position: 0, selected: 0},
                {tag: "second", position: 1, selected: 1},
                {tag: "beyond the last", position: 2, selected: 1}
            ]
        }

        function test_dialogOpensOnAScreenThatExists(data) {
            compare(settings.numberOfScreens, 2)
            root.preferences.cgSpillPosition = data.position
            const dialog = openScreenDialog()
            compare(dialog.screenSelection, data.selected)
            const indicator = root.item(uiMenu, dialog, "screenIndicator")
            compare(indicator.selectedScreenIndex, data.selected)
            compare(root.item(uiMenu, indicator, "screenTile" + data.selected).color, colors.cgChannel)
        }

        function test_tilesRunRightToLeftFromTheMaster() {
            const dialog = openScreenDialog()
            const master = root.item(uiMenu, dialog, "screenTile0")
            const second = root.item(uiMenu, dialog, "screenTile1")
            verify(master.mapToItem(null, 0, 0).x > second.mapToItem(null, 0, 0).x)
            compare(master.children[0].text, "Master")
            compare(second.children[0].text, "1")
        }

        function test_okWritesTheChosenScreenCancelDoesNot_data() {
            return [
                {tag: "ok", button: "okButton", written: 1},
                {tag: "cancel", button: "cancelButton", written: 0}
            ]
        }

        function test_okWritesTheChosenScreenCancelDoesNot(data) {
            root.preferences.cgSpillPosition = 0
            const dialog = openScreenDialog()
            const spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: \"okClicked\" }", uiMenu)
            spy.target = dialog
            mouseClick(root.item(uiMenu, dialog, "screenTile1"))
            compare(dialog.screenSelection, 1)
            mouseClick(root.item(uiMenu, dialog, data.button))
            compare(root.preferences.cgSpillPosition, data.written)
            tryVerify(function() { return root.stack.topViewName() === "UI preferences" })
            compare(spy.count, data.button === "okButton" ? 1 : 0)
        }

        function test_faderModeSwitches_data() {
            return [
                {tag: "protected to free", from: ConsoleSettings.Protected, to: ConsoleSettings.Free,
                 text: "Fader mode (Protected)", subText: "Press to change the fader mode to Free"},
                {tag: "free to protected", from: ConsoleSettings.Free, to: ConsoleSettings.Protected,
                 text: "Fader mode (Free)", subText: "Press to change the fader mode to Protected"}
            ]
        }

        function test_faderModeSwitches(data) {
            settings.faderMode = data.from
            const view = root.openSubMenu(uiMenu, "worksurfacePreferencesItem", "Worksurface preferences")
            const tile = root.item(uiMenu, view, "faderModeItem")
            compare(tile.text, data.text)
            compare(tile.subText, data.subText)
            mouseClick(tile)
            compare(settings.faderMode, data.to)
        }

        function test_preferenceTogglesInvert_data() {
            return [
                {tag: "animate", menu: "uiPreferencesItem", view: "UI preferences",
                 item: "animateLayerChangeItem", property: "animateLayerChange"},
                {tag: "double tap", menu: "uiPreferencesItem", view: "UI preferences",
                 item: "doubleTapFlattensItem", property: "doubleTapFlattensEqBand"},
                {tag: "aux sends", menu: "worksurfacePreferencesItem", view: "Worksurface preferences",
                 item: "auxesToFadersItem", property: "auxesToFadersEnabled"},
                {tag: "snapshot buttons", menu: "worksurfacePreferencesItem", view: "Worksurface preferences",
                 item: "disableSnapshotButtonsItem", property: "disableSnapshotButtons"},
                {tag: "amm weights", menu: "worksurfacePreferencesItem", view: "Worksurface preferences",
                 item: "ammWeightsOnFadersItem", property: "automixerWeightsOnFaders"},
                {tag: "master mute", menu: "worksurfacePreferencesItem", view: "Worksurface preferences",
                 item: "disableMasterMuteItem", property: "disableMasterMuteButton"}
            ]
        }

        function test_preferenceTogglesInvert(data) {
            const before = root.preferences[data.property]
            const tile = root.item(uiMenu, root.openSubMenu(uiMenu, data.menu, data.view), data.item)
            compare(tile.checked, before)
            mouseClick(tile)
            compare(root.preferences[data.property], !before)
            compare(tile.checked, !before)
            mouseClick(tile)
            compare(root.preferences[data.property], before)
        }
    }

    TestCase {
        id: gpioMenus
        name: "GpioMenus"
        when: windowShown && !firstLoadSettling.running

        function init() {
            root.start(gpioMenus)
            root.preferences.gpiSnapshotTrigger = GpioSnapshotTrigger.GpiNone
        }
        function cleanup() {
            root.preferences.gpiSnapshotTrigger = GpioSnapshotTrigger.GpiNone
            uiModel.session.currentSnapshot.gpoSnapshotBehaviour = GpioSnapshotTrigger.GpoNone
            root.closeAll(gpioMenus)
        }

        function openGpi() {
            return root.openSubMenu(gpioMenus, "gpiPreferencesItem", "GPI preferences")
        }

        function test_snapshotNumberDialog_data() {
            return [
                {tag: "twelve", input: "12", trigger: 12},
                {tag: "largest", input: "999", trigger: 999},
                {tag: "zero changes nothing", input: "0", trigger: GpioSnapshotTrigger.GpiNone},
                {tag: "too large", input: "1000", trigger: GpioSnapshotTrigger.GpiNone}
            ]
        }

        function test_snapshotNumberDialog(data) {
            const view = openGpi()
            const tile = root.item(gpioMenus, view, "snapshotNumberItem")
            mouseClick(tile)
            const dialog = root.topView(gpioMenus, "Snapshot Number")
            compare(dialog.maximumLength, 4)
            dialog.inputText = data.input
            dialog.accept()
            compare(root.preferences.gpiSnapshotTrigger, data.trigger)
            const set = data.trigger !== GpioSnapshotTrigger.GpiNone
            compare(tile.checked, set)
            compare(tile.text, set ? "Snapshot number: " + data.trigger : "Snapshot number")
        }

        function test_numberAboveZeroOnlyIsWritten() {
            const view = openGpi()
            view._setSnapshotNumber("0")
            view._setSnapshotNumber("")
            compare(root.preferences.gpiSnapshotTrigger, GpioSnapshotTrigger.GpiNone)
        }

        function test_clickingASetNumberClearsIt() {
            root.preferences.gpiSnapshotTrigger = 7
            const tile = root.item(gpioMenus, openGpi(), "snapshotNumberItem")
            verify(tile.checked)
            mouseClick(tile)
            compare(root.preferences.gpiSnapshotTrigger, GpioSnapshotTrigger.GpiNone)
            compare(root.stack.topViewName(), "GPI preferences", "no dialog when switching off")
        }

        function test_nextAndPreviousToggle_data() {
            return [
                {tag: "next", item: "nextSnapshotItem", code: GpioSnapshotTrigger.GpiFireNext},
                {tag: "previous", item: "previousSnapshotItem", code: GpioSnapshotTrigger.GpiFirePrevious}
            ]
        }

        function test_nextAndPreviousToggle(data) {
            root.preferences.gpiSnapshotTrigger = 5
            const view = openGpi()
            const tile = root.item(gpioMenus, view, data.item)
            const number = root.item(gpioMenus, view, "snapshotNumberItem")
            mouseClick(tile)
            compare(root.preferences.gpiSnapshotTrigger, data.code)
            verify(tile.checked)
            verify(!number.checked, "a fire code is no snapshot number")
            mouseClick(tile)
            compare(root.preferences.gpiSnapshotTrigger, GpioSnapshotTrigger.GpiNone)
            verify(!tile.checked)
            verify(!number.checked)
        }

        function test_gpoTilesToggleTheCurrentSnapshot_data() {
            return [
                {tag: "on", item: "gpoOnItem", other: "gpoOffItem", code: GpioSnapshotTrigger.GpoOn},
                {tag: "off", item: "gpoOffItem", other: "gpoOnItem", code: GpioSnapshotTrigger.GpoOff}
            ]
        }

        function test_gpoTilesToggleTheCurrentSnapshot(data) {
            const snapshot = uiModel.session.currentSnapshot
            const view = root.stack.openView("qrc:/GpoMenu.qml", "GPO Setup", {})
            root.topView(gpioMenus, "GPO Setup")
            const tile = root.item(gpioMenus, view, data.item)
            verify(!tile.checked)
            mouseClick(tile)
            compare(snapshot.gpoSnapshotBehaviour, data.code)
            verify(tile.checked)
            verify(!root.item(gpioMenus, view, data.other).checked)
            mouseClick(tile)
            compare(snapshot.gpoSnapshotBehaviour, GpioSnapshotTrigger.GpoNone)
        }
    }
}
