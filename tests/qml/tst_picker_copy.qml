import QtQuick 2.15
import QtQml 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// The channel copy view over real channels, its picker and the real copy monitor.
Item {
    id: root

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    readonly property var scopeBlocks: ["stereoBlock", "socketPropertiesBlock", "inputRouteBlock", "busModeBlock",
        "controlGroupMembersBlock", "channelNameBlock", "filtersBlock", "widthAndBalanceBlock", "trimBlock",
        "delayBlock", "valvixBlock", "lcrBlendBlock", "equaliserBlock", "dynamics1Block", "dynamics2Block",
        "auxSendsBlock", "groupAssignsBlock", "muteBlock", "faderBlock", "panBlock"]

    Component {
        id: windowLoader
        Loader {
            source: "qrc:/Window.qml"
            width: root.width
            height: root.height
        }
    }

    // The notifications, newest first.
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

    function firstOfType(type) {
        const channels = uiModel.session.channels
        for (let i = 0; i < channels.count; ++i) {
            if (channels.at(i).type === type)
                return channels.at(i)
        }
        return null
    }

    function inputs() {
        const found = []
        const channels = uiModel.session.channels
        for (let i = 0; i < channels.count; ++i) {
            if (channels.at(i).type === Orvenna.StripTypeInput)
                found.push(channels.at(i))
        }
        return found
    }

    function anySender() {
        const ports = ioModel.ports
        for (let p = 0; p < ports.count; ++p) {
            const devices = ports.portAt(p).devices
            for (let d = 0; d < devices.count; ++d) {
                const cards = devices.deviceAt(d).cards
                for (let c = 0; c < cards.count; ++c) {
                    if (cards.senderSocketCountAt(c) > 0)
                        return cards.senderSocket(c, 0)
                }
            }
        }
        return null
    }

    TestCase {
        id: copying
        name: "ChannelCopyView"
        when: windowShown

        property var win: null
        property var dynamicBands: []

        // The channel views of the destroyed windows finish building before the engine goes.
        function cleanupTestCase() { wait(1500) }

        function cleanup() {
            for (let i = 0; i < dynamicBands.length; ++i)
                dynamicBands[i].dynamicsEnabled = false
            dynamicBands = []
            firstOfType(Orvenna.StripTypeInput).inputSockets.leftSocket.setAudioSource(null)
            NotificationCenter.notifications.acknowledgeAllNotifications()
            uiModel.selectChannel(null)
        }

        function openCopy(channel) {
            win = createWindow(copying)
            uiModel.selectChannel(channel)
            const stack = findChild(win, "viewStack")
            const view = stack.openView("qrc:/ChannelCopyView.qml", "Copy Channel", {title: "Copy Channel"})
            verify(view, "the view opens")
            tryCompare(view, "viewStatus", ViewStatus.Active)
            compare(view.channel, channel)
            return view
        }

        function selectedScopes(view) {
            const names = []
            for (let i = 0; i < ChannelCopyScope.ScopeCount; ++i) {
                if (view.scopeModel.scope(i).selected)
                    names.push(view.scopeModel.scope(i).name)
            }
            return names
        }

        function test_fullCopyTwiceSelectsAllButTheNameThenNone() {
            const view = openCopy(firstOfType(Orvenna.StripTypeInput))
            compare(view.title, "Copy Channel")
            compare(view.subtitle, view.channel.name)
            const copyButton = findChild(view, "copyButton")
            verify(!copyButton.enabled)
            compare(copyButton.opacity, 0.5)
            mouseClick(copyButton)
            compare(view.channelPicker, null, "nothing selected: no picker")
            view.topBarActions[0].trigger()
            const all = selectedScopes(view)
            compare(all.length, ChannelCopyScope.ScopeCount - 1)
            verify(all.indexOf("Channel Name") === -1)
            verify(copyButton.enabled)
            compare(copyButton.opacity, 1)
            view.topBarActions[0].trigger()
            compare(selectedScopes(view), [])
        }

        function test_blocksFollowTheChannelKind_data() {
            return [
                {tag: "aux", type: Orvenna.StripTypeAux,
                 disabled: ["socketPropertiesBlock", "inputRouteBlock", "busModeBlock", "controlGroupMembersBlock",
                            "widthAndBalanceBlock", "lcrBlendBlock", "auxSendsBlock", "groupAssignsBlock", "panBlock"],
                 hidden: ["panBlock"]},
                {tag: "group", type: Orvenna.StripTypeGroup,
                 disabled: ["socketPropertiesBlock", "inputRouteBlock", "busModeBlock", "controlGroupMembersBlock",
                            "widthAndBalanceBlock", "lcrBlendBlock", "auxSendsBlock", "panBlock"],
                 hidden: ["panBlock"]},
                {tag: "matrix", type: Orvenna.StripTypeMatrix,
                 disabled: ["stereoBlock", "socketPropertiesBlock", "inputRouteBlock", "busModeBlock",
                            "controlGroupMembersBlock", "widthAndBalanceBlock", "lcrBlendBlock", "auxSendsBlock",
                            "groupAssignsBlock", "panBlock"],
                 hidden: ["panBlock"]},
                {tag: "unrouted mono input", type: Orvenna.StripTypeInput,
                 disabled: ["socketPropertiesBlock", "busModeBlock", "controlGroupMembersBlock",
                            "widthAndBalanceBlock"],
                 hidden: []}
            ]
        }

        function test_blocksFollowTheChannelKind(data) {
            const view = openCopy(firstOfType(data.type))
            const disabled = []
            const hidden = []
            for (let i = 0; i < scopeBlocks.length; ++i) {
                const block = findChild(view, scopeBlocks[i])
                if (!block.enabled)
                    disabled.push(scopeBlocks[i])
                if (!block.visible)
                    hidden.push(scopeBlocks[i])
            }
            compare(disabled, data.disabled)
            compare(hidden, data.hidden)
            compare(findChild(view, "trimBlock").text, "Trim Pol.")
            mouseClick(findChild(view, "auxSendsBlock"))
            compare(view.scopeModel.scope(ChannelCopyScope.AuxSends).selected, data.type === Orvenna.StripTypeInput,
                    "a disabled block ignores clicks")
        }

        function test_theRouteOfARoutedInputTakesTheSocketProperties() {
            const channel = firstOfType(Orvenna.StripTypeInput)
            channel.inputSockets.leftSocket.setAudioSource(anySender())
            verify(channel.inputSockets.isRouted)
            const view = openCopy(channel)
            const socketBlock = findChild(view, "socketPropertiesBlock")
            verify(socketBlock.enabled)
            mouseClick(findChild(view, "inputRouteBlock"))
            verify(view.scopeModel.scope(ChannelCopyScope.InputSocketProperties).selected)
            verify(!socketBlock.enabled, "greyed")
            compare(socketBlock.opacity, 0.5)
            compare(findChild(socketBlock, "blockBackground").color, Qt.darker(colors.darkGreen, 1.5),
                    "still shown selected")
            mouseClick(findChild(view, "inputRouteBlock"))
            verify(!view.scopeModel.scope(ChannelCopyScope.InputSocketProperties).selected)
            verify(socketBlock.enabled)
        }

        function test_copyingThroughThePickerReportsEachLimitOnce() {
            const all = inputs()
            const source = all[0]
            const targets = [all[1], all[2], all[3]]
            const band = source.eq.bands.at(1)
            band.dynamicsEnabled = true
            dynamicBands.push(band)
            // Use up the free dynamic equalisers but one.
            for (let i = 4; i < all.length && consoleLimitMonitor.freeDynamicEqualiserCount > 1; ++i) {
                const other = all[i].eq.bands.at(1)
                other.dynamicsEnabled = true
                dynamicBands.push(other)
            }
            compare(consoleLimitMonitor.freeDynamicEqualiserCount, 1)
            for (let t = 0; t < targets.length; ++t)
                dynamicBands.push(targets[t].eq.bands.at(1))

            const view = openCopy(source)
            mouseClick(findChild(view, "equaliserBlock"))
            mouseClick(findChild(view, "copyButton"))
            const picker = view.channelPicker
            verify(picker, "the copy button opens the picker")
            tryCompare(picker, "viewStatus", ViewStatus.Active)
            compare(picker.excludedItems, [source])
            compare(picker.excludedChannelTypes, [Orvenna.StripTypeControlGroup, Orvenna.StripTypeSoft,
                                                  Orvenna.StripTypeSolo])
            verify(!picker.allowEmptySelection)
            for (let p = 0; p < targets.length; ++p)
                picker.addItem(targets[p])
            const added = NotificationCenter.notifications.rowCount()
            mouseClick(findChild(picker, "okButton"))
            compare(view.channelPicker, null, "the picker is forgotten")
            verify(targets[0].eq.bands.at(1).dynamicsEnabled, "B got the last one")
            verify(!targets[1].eq.bands.at(1).dynamicsEnabled)
            tryVerify(function() { return findChild(win, "viewStack").topViewName() !== "Copy Channel" })
            const failures = []
            for (let n = 0; n < shownNotifications.count; ++n) {
                const notification = shownNotifications.objectAt(n).notification
                if (!notification.acknowledged && notification.title.indexOf("Failed to copy") === 0)
                    failures.push(notification)
            }
            compare(failures.length, 1)
            compare(failures[0].title, "Failed to copy Dynamic Equaliser")
            compare(failures[0].description, "Dynamic Equaliser limit reached, unable to copy to:\n"
                    + targets[1].name + ", " + targets[2].name)
            compare(failures[0].detail, "")
            compare(view.copyMonitor.hasFailedDynamicEqualisers(), false, "faults cleared")
            verify(NotificationCenter.notifications.rowCount() > added - 1)
        }

        function test_closingThePickerForgetsIt() {
            const view = openCopy(firstOfType(Orvenna.StripTypeInput))
            view.topBarActions[0].trigger()
            mouseClick(findChild(view, "copyButton"))
            const picker = view.channelPicker
            verify(picker)
            picker.closeView()
            compare(view.channelPicker, null)
            tryCompare(findChild(win, "viewStack"), "stackSize", 2)
            compare(findChild(win, "viewStack").topViewName(), "Copy Channel")
        }

        function test_aPickerClosedByTheStackIsLetGoOnTheNextCopy() {
            const view = openCopy(firstOfType(Orvenna.StripTypeInput))
            view.topBarActions[0].trigger()
            mouseClick(findChild(view, "copyButton"))
            const first = view.channelPicker
            findChild(win, "viewStack").pop()
            tryCompare(findChild(win, "viewStack"), "stackSize", 2)
            verify(first !== null)
            mouseClick(findChild(view, "copyButton"))
            verify(view.channelPicker, "a picker again")
            tryCompare(view.channelPicker, "viewStatus", ViewStatus.Active)
        }
    }
}
