import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// The console window as the root window hosts it, over the program's real models.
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

    // The program's first session load resets the engine; with no engine attached the reset gives up
    // with a warning 2 s after the load began. The tests start after it.
    Timer {
        id: firstLoadSettling
        interval: 2500
        running: true
    }

    SignalSpy {
        id: loadingSpy
        target: uiModel.session
        signalName: "sessionLoadingStateChanged"
    }

    // When the last load ended; connected before any window, so it runs before the window's handlers.
    Connections {
        id: loadEnd
        property real endedAt: 0
        target: uiModel.session
        function onSessionLoadingStateChanged() {
            if (!uiModel.session.sessionLoading)
                loadEnd.endedAt = Date.now()
        }
    }

    // Counts recalls that start; the end of a recall is reported from its worker thread, late.
    Connections {
        id: snapshotLoads
        property int started: 0
        target: snapshotManager
        function onLoadingChanged() {
            if (snapshotManager.loading)
                snapshotLoads.started += 1
        }
    }

    // Makes a console window for one test; it is destroyed when the test ends.
    function createWindow(testCase) {
        const host = testCase.createTemporaryObject(windowLoader, root)
        testCase.verify(host.status === Loader.Ready, "the console window loads")
        testCase.tryCompare(host.item, "showLoadingIndicator", false, 20000)
        host.item.forceActiveFocus()
        return host.item
    }

    function stackOf(testCase, win) { return testCase.findChild(win, "viewStack") }
    function contentOf(testCase, win) { return testCase.findChild(win, "channelContent") }

    function firstInput() { return uiModel.session.channels.firstInputChannel() }

    function lastLayer(win) { return Math.ceil(uiModel.banks.count / win.visibleBankCount) - 1 }

    function waitForSessionLoad(testCase) {
        testCase.tryVerify(function() { return loadingSpy.count >= 2 && !uiModel.session.sessionLoading }, 20000)
    }

    TestCase {
        id: windowLayers
        name: "WindowLayers"
        when: windowShown && !firstLoadSettling.running

        function test_layersStopAtTheLastBankAndAtZero() {
            const win = createWindow(windowLayers)
            const last = lastLayer(win)
            verify(last >= 1, "the session has more banks than one layer shows")
            for (let i = 0; i < last + 3; ++i)
                win.nextLayer()
            compare(win.currentLayer, last)
            for (let j = 0; j < last + 3; ++j)
                win.previousLayer()
            compare(win.currentLayer, 0)
        }

        function test_layerButtonsOffLeaveTheLayer_data() {
            return [
                {tag: "next at the first layer", start: 0, step: "nextLayer"},
                {tag: "previous at the second layer", start: 1, step: "previousLayer"}
            ]
        }

        function test_layerButtonsOffLeaveTheLayer(data) {
            const win = createWindow(windowLayers)
            win.currentLayer = data.start
            win.enableLayerButtons(false)
            win[data.step]()
            compare(win.currentLayer, data.start)
            win.enableLayerButtons(true)
            win[data.step]()
            verify(win.currentLayer !== data.start, "the step works again once the buttons are on")
        }

        function test_scrollToChannelOfTheLastBank() {
            const win = createWindow(windowLayers)
            win.scrollToChannel(uiModel.banks.lastBank().firstChannel())
            compare(win.currentLayer, lastLayer(win))
        }

        function test_scrollToChannelInNoBankGoesToTheFirstLayer() {
            const win = createWindow(windowLayers)
            const bank = uiModel.banks.lastBank()
            const channel = bank.removeRow(0)
            try {
                compare(uiModel.banks.bankIndexOfChannel(channel), -1)
                win.currentLayer = lastLayer(win)
                win.scrollToChannel(channel)
                compare(win.currentLayer, 0)
            } finally {
                bank.insertRow(0, channel)
            }
        }
    }

    TestCase {
        id: windowSessionFailures
        name: "WindowSessionFailures"
        when: windowShown && !firstLoadSettling.running

        function cleanup() { tryCompare(uiModel.session, "sessionLoading", false, 20000) }

        function test_aFailureOpensItsDialog_data() {
            return [
                {tag: "migrated to a clean session", name: "Incompatible Session",
                 fire: function() { sessionManager.unableLoadInvalidSessionFile(true, "a.session") },
                 title: "Incompatible Session",
                 text: "a.session could not be migrated to this version of software.\nClean session was loaded.",
                 okText: "OK", showCancel: false, loadsClean: false},
                {tag: "not compatible", name: "Incompatible Session",
                 fire: function() { sessionManager.unableLoadInvalidSessionFile(false, "a.session") },
                 title: "Incompatible Session",
                 text: "a.session is not compatible with this version of software.\nCreate new session?",
                 okText: "New Session", cancelText: "Cancel", showCancel: true, loadsClean: true},
                {tag: "unrecoverable", name: "Unrecoverable load failure",
                 fire: function() { sessionManager.unrecoverableLoadFailure() },
                 title: "Unrecoverable Load Failure",
                 text: "Something is preventing the session to load.\nFor example the file system might be full.\nFree some space, restart the console and try again.",
                 okText: "OK", showCancel: false, loadsClean: false}
            ]
        }

        function test_aFailureOpensItsDialog(data) {
            const win = createWindow(windowSessionFailures)
            const stack = stackOf(windowSessionFailures, win)
            data.fire()
            compare(stack.topViewName(), data.name)
            const dialog = stack.topView()
            compare(dialog.title, data.title)
            const titleItem = findChild(win, "titleItem")
            const shownTitle = findChild(titleItem, "titleText")
            tryCompare(shownTitle, "text", data.title)
            verify(!shownTitle.truncated, data.title + " shows whole in the top bar")
            const titleTop = shownTitle.mapToItem(titleItem, 0, 0).y
            verify(titleTop >= 0 && titleTop + shownTitle.contentHeight <= titleItem.height - titleItem.bottomMargin,
                   data.title + " lies within its item")
            compare(dialog.text, data.text)
            compare(dialog.okText, data.okText)
            compare(dialog.showCancelButton, data.showCancel)
            if (data.cancelText !== undefined)
                compare(dialog.cancelText, data.cancelText)

            loadingSpy.clear()
            const done = findChild(dialog, "doneButton")
            verify(done !== null)
            mouseClick(done)
            compare(loadingSpy.count > 0, data.loadsClean, "a clean session is loaded only from the second form")
            if (data.loadsClean)
                waitForSessionLoad(windowSessionFailures)
            tryCompare(stack, "stackSize", 1)
            compare(stack.topViewName(), "ChannelView")
        }
    }

    TestCase {
        id: windowSessionLoad
        name: "WindowSessionLoad"
        when: windowShown && !firstLoadSettling.running

        property Item indicator: null
        property var seenAtLoadStart: null

        function cleanup() {
            soloChannel.clearSolos()
            uiModel.selectChannel(null)
        }

        function test_aLoadWithViewsOpenClosesThemAndShowsTheIndicator() {
            const win = createWindow(windowSessionLoad)
            const stack = stackOf(windowSessionLoad, win)
            const content = contentOf(windowSessionLoad, win)
                        win.openChannelSetupView()
            compare(stack.stackSize, 2)
            const channel = firstInput()
            uiModel.selectChannel(channel)
            channel.soloEnabled = true
            win.selectEQBlock()
            verify(soloChannel.soloEnabledCount > 0)

            seenAtLoadStart = null
            const capture = function() {
                if (!win.showLoadingIndicator)
                    return
                windowSessionLoad.indicator = win._loadingIndicator
                windowSessionLoad.seenAtLoadStart = {
                    stackSize: stack.stackSize,
                    solos: soloChannel.soloEnabledCount,
                    selection: uiModel.currentSelection,
                    block: content.selectedBlockType
                }
            }
            win.showLoadingIndicatorChanged.connect(capture)
            loadingSpy.clear()
            sessionManager.loadCleanSession()
            tryVerify(function() { return windowSessionLoad.seenAtLoadStart !== null }, 20000)
            compare(seenAtLoadStart.stackSize, 1)
            compare(seenAtLoadStart.solos, 0)
            compare(seenAtLoadStart.selection, null)
            compare(seenAtLoadStart.block, StripBlockType.OutputBlock)
            verify(indicator !== null, "the indicator shows while the session loads")

            waitForSessionLoad(windowSessionLoad)
            const ended = loadEnd.endedAt
            verify(indicator !== null, "the indicator outlives the end of the load")
            tryCompare(windowSessionLoad, "indicator", null, 2000)
            verify(Date.now() - ended >= 250, "the indicator goes 300 ms after the load")
            compare(stack.topViewName(), "ChannelView")
        }

        function test_aWindowMadeAfterTheFirstLoadGetsItsChannelView() {
            verify(!uiModel.session.sessionLoading)
            const win = createWindow(windowSessionLoad)
            const stack = stackOf(windowSessionLoad, win)
            compare(stack.stackSize, 1)
            compare(stack.topViewName(), "ChannelView")
            verify(stack.channelViewLoaded)
            const channelView = stack.currentItem
            verify(stack.topChannelView === channelView)
            verify(channelView.model === uiModel.banks)
            compare(channelView.visibleBankCount, win.visibleBankCount)
            compare(channelView.numberOfStripsToHideDataFrom, 0)
            win.currentLayer = 1
            compare(channelView.currentLayerIndex, 1)
            win.openChannelSetupView()
            compare(channelView.numberOfStripsToHideDataFrom, 10)
        }
    }

    TestCase {
        id: windowKeys
        name: "WindowKeys"
        when: windowShown && !firstLoadSettling.running

        function cleanup() {
            soloChannel.clearSolos()
            uiModel.selectChannel(null)
        }

        function test_keysOnTheSelectedChannel_data() {
            return [
                {tag: "M", key: Qt.Key_M, property: "muteEnabled"},
                {tag: "S", key: Qt.Key_S, property: "soloEnabled"}
            ]
        }

        function test_keysOnTheSelectedChannel(data) {
            createWindow(windowKeys)
            const channel = firstInput()
            const before = channel[data.property]
            keyClick(data.key)
            compare(channel[data.property], before, "nothing changes without a selected channel")
            uiModel.selectChannel(channel)
            keyClick(data.key)
            compare(channel[data.property], !before)
            keyClick(data.key)
            compare(channel[data.property], before)
        }

        function test_keysOnTheStack_data() {
            return [
                {tag: "Escape pops the top view", key: Qt.Key_Escape,
                 open: function(win) { win.openChannelSetupView() }, top: "ChannelView"},
                {tag: "Escape keeps the channel view", key: Qt.Key_Escape,
                 open: function(win) {}, top: "ChannelView"},
                {tag: "Space opens the overview", key: Qt.Key_Space,
                 open: function(win) {}, top: "Overview"},
                {tag: "Space closes the overview", key: Qt.Key_Space,
                 open: function(win) { win.toggleOverview() }, top: "ChannelView"}
            ]
        }

        function test_keysOnTheStack(data) {
            const win = createWindow(windowKeys)
            const stack = stackOf(windowKeys, win)
            data.open(win)
            keyClick(data.key)
            compare(stack.topViewName(), data.top)
        }

        function test_arrowsMoveTheChannelSelection_data() {
            return [
                {tag: "Right", key: Qt.Key_Right, expected: function() { return uiModel.nextChannel() }},
                {tag: "Left", key: Qt.Key_Left, expected: function() { return uiModel.previousChannel() }}
            ]
        }

        function test_arrowsMoveTheChannelSelection(data) {
            createWindow(windowKeys)
            uiModel.selectChannel(uiModel.session.channels.at(1))
            const expected = data.expected()
            verify(expected !== null && expected !== uiModel.currentSelection)
            keyClick(data.key)
            verify(uiModel.currentSelection === expected)
        }

        function test_layerKeys() {
            const win = createWindow(windowKeys)
            keyClick(Qt.Key_Down)
            compare(win.currentLayer, 1)
            keyClick(Qt.Key_Up)
            compare(win.currentLayer, 0)
            keyClick(Qt.Key_Up)
            compare(win.currentLayer, 0)
        }
    }

    TestCase {
        id: windowLock
        name: "WindowLock"
        when: windowShown && !firstLoadSettling.running

        property Item lockScreen: null

        function test_aSecondLockRemovesTheLockScreenAtOnce() {
            const win = createWindow(windowLock)
            const stack = stackOf(windowLock, win)
            win.openChannelSetupView()
            keyClick(Qt.Key_F2)
            lockScreen = win._lockScreen
            verify(lockScreen !== null)
            verify(lockScreen.visible)
            verify(win.dimSurface)
            compare(stack.stackSize, 1)

            win.lockConsole()
            compare(win._lockScreen, null)
            verify(!win.dimSurface)
            tryCompare(windowLock, "lockScreen", null, 50)
        }

        function test_anUnlockedScreenIsForgottenBeforeItGoes() {
            const win = createWindow(windowLock)
            win.lockConsole()
            lockScreen = win._lockScreen
            lockScreen.unlock()
            compare(win._lockScreen, null)
            verify(!lockScreen.visible)
            win.lockConsole()
            verify(win._lockScreen !== null && win._lockScreen !== lockScreen,
                   "locking again makes a new screen instead of showing the one that is going")
            tryCompare(windowLock, "lockScreen", null, 1000)
            verify(win._lockScreen.visible)
        }
    }

    TestCase {
        id: windowGpio
        name: "WindowGpio"
        when: windowShown && !firstLoadSettling.running

        function init() {
            if (uiModel.session.snapshots.count < 2)
                snapshotManager.createSnapshot()
            tryCompare(uiModel.session.snapshots, "count", 2, 5000)
            snapshotManager.loadSnapshot(1)
            tryCompare(snapshotManager, "loading", false, 10000)
            tryCompare(uiModel.session.currentSnapshot, "indexInSession", 1)
        }

        function cleanup() { preferences.gpiSnapshotTrigger = 0 }

        function test_aGpiFollowsTheSnapshotTrigger_data() {
            return [
                {tag: "B, next snapshot", key: Qt.Key_B, trigger: 65535, snapshot: 2},
                {tag: "media Play, next snapshot", key: Qt.Key_MediaPlay, trigger: 65535, snapshot: 2},
                {tag: "B, no trigger", key: Qt.Key_B, trigger: 0, snapshot: 1}
            ]
        }

        function test_ctrlArrowsFireTheNeighbouringSnapshots() {
            createWindow(windowGpio)
            keyClick(Qt.Key_Right, Qt.ControlModifier)
            tryCompare(snapshotManager, "loading", false, 10000)
            tryCompare(uiModel.session.currentSnapshot, "indexInSession", 2)
            keyClick(Qt.Key_Left, Qt.ControlModifier)
            tryCompare(snapshotManager, "loading", false, 10000)
            tryCompare(uiModel.session.currentSnapshot, "indexInSession", 1)
        }

        function test_aGpiFollowsTheSnapshotTrigger(data) {
            createWindow(windowGpio)
            preferences.gpiSnapshotTrigger = data.trigger
            snapshotLoads.started = 0
            keyClick(data.key)
            compare(snapshotLoads.started > 0, data.snapshot !== 1, "a recall starts only with a trigger")
            tryCompare(snapshotManager, "loading", false, 10000)
            tryCompare(uiModel.session.currentSnapshot, "indexInSession", data.snapshot)
        }
    }

    TestCase {
        id: windowNotifications
        name: "WindowNotifications"
        when: windowShown && !firstLoadSettling.running

        function cleanup() {
            NotificationCenter.notifications.acknowledgeAllNotifications()
        }

        function itemWithText(parent, name, text) {
            if (parent.objectName === name && parent.text === text && parent.visible)
                return parent
            for (let i = 0; i < parent.children.length; ++i) {
                const found = itemWithText(parent.children[i], name, text)
                if (found)
                    return found
            }
            return null
        }

        // The session menu's "File..." opens its sub-actions over the notifications shown under the
        // top bar; a press on a sub-action reaches the sub-action, not the notification below it.
        function test_aSubActionOverANotificationTakesItsPress() {
            const win = createWindow(windowNotifications)
            const stack = stackOf(windowNotifications, win)
            mouseDoubleClickSequence(findChild(win, "sessionArea"))
            tryVerify(function() { return stack.topViewName() === "Session" })
            tryCompare(stack.topView(), "viewStatus", ViewStatus.Active)
            for (let i = 0; i < 3; ++i)
                NotificationCenter.addGeneralNotification("Copy failed " + i, "Unable to copy to Input " + i, "")
            const area = findChild(win, "notificationList")
            tryCompare(NotificationCenter.notifications, "activeNotificationCount", 3)
            tryVerify(function() { return area.visible && area.height > 0 })

            const fileItem = itemWithText(win, "actionItem", "File...")
            verify(fileItem !== null)
            mouseClick(fileItem)
            verify(fileItem.action.expanded)
            let newItem = null
            tryVerify(function() { newItem = itemWithText(fileItem, "subActionItem", "New"); return newItem !== null })
            tryCompare(newItem, "height", fileItem.height)
            const centre = newItem.mapToItem(area, newItem.width / 2, newItem.height / 2)
            verify(area.contains(centre), "the sub-action lies over the notifications")

            mouseClick(newItem)
            verify(!fileItem.action.expanded, "the sub-action ran")
            tryVerify(function() { return stack.topViewName() !== "Session" }, 2000, "its confirmation opens")
            compare(NotificationCenter.notifications.activeNotificationCount, 3)
        }
    }
}
