import QtQuick 2.15
import QtTest 1.2
import Tervane.Components 2.0
import orvenna 1.0

// The channel setup view and its rename dialog, opened by the console window on real channels.
Item {
    id: root

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    Timer { id: firstLoadSettling; interval: 2500; running: true }

    Component {
        id: windowLoader
        Loader {
            source: "qrc:/Window.qml"
            width: root.width
            height: root.height
            focus: true
        }
    }

    RegExpValidator { id: lettersOnly; regExp: /[A-Za-z ]+/ }

    PixelReader {
        id: pixelReader
        width: root.width
        height: root.height
    }

    TestCase {
        id: setupCase
        name: "ChannelSetup"
        when: windowShown && !firstLoadSettling.running

        readonly property var channels: uiModel.session.channels
        property var win: null
        property var stack: null
        property var renamed: []
        // Receivers a test routed; unrouted again after it.
        property var routedReceivers: []

        function cleanupTestCase() { wait(1000) }

        function init() {
            const host = createTemporaryObject(windowLoader, root)
            verify(host.status === Loader.Ready, "the console window loads")
            win = host.item
            stack = findChild(win, "viewStack")
            tryVerify(function() { return stack.topChannelView !== null }, 5000)
        }

        function cleanup() {
            for (const receiver of routedReceivers)
                receiver.setAudioSource(null)
            routedReceivers = []
            automixer.mixerAEnabled = false
            automixer.mixerBEnabled = false
            clearGroup(channelOfType(Orvenna.StripTypeControlGroup))
            for (const entry of renamed)
                entry.channel.name = entry.name
            renamed = []
            while (uiModel.pinnedChannels.length > 0)
                uiModel.pinnedChannels.removeRow(0)
            uiModel.selectChannel(null)
            stack = null
            win = null
        }

        function rename(channel, name) {
            renamed.push({channel: channel, name: channel.name})
            channel.name = name
        }

        function channelOfType(type, skip) {
            let skipped = 0
            for (let i = 0; channels.at(i); ++i) {
                if (channels.at(i).type === type && skipped++ === (skip || 0))
                    return channels.at(i)
            }
            fail("no channel of type " + type)
        }

        function openOn(channel) {
            uiModel.selectChannel(channel)
            const view = win.openChannelSetupView()
            verify(view, "the view opens")
            tryCompare(view, "viewStatus", ViewStatus.Active)
            compare(view.channel, channel)
            tryVerify(function() { return view.body !== null })
            return view
        }

        function action(view, text) {
            for (let i = 0; i < view.topBarActions.length; ++i) {
                if (view.topBarActions[i].text === text)
                    return view.topBarActions[i]
            }
            fail("no action " + text)
        }

        function test_aBusModeChangeRenamesOnlyDefaultNames_data() {
            return [{tag: "Aux 12", name: "Aux 12", expected: "Group ", renameOpens: true},
                    {tag: "Aux", name: "Aux", expected: "Group ", renameOpens: true},
                    {tag: "Drums", name: "Drums", expected: "Drums", renameOpens: false},
                    {tag: "Aux 123", name: "Aux 123", expected: "Aux 123", renameOpens: false}]
        }

        function test_aBusModeChangeRenamesOnlyDefaultNames(data) {
            const aux = channelOfType(Orvenna.StripTypeAux)
            rename(aux, data.name)
            const view = openOn(aux)
            action(view, "Mode: Aux").trigger()
            compare(stack.topViewName(), "Confirm")
            const dialog = stack.topView()
            compare(dialog.text, "Changing this Aux bus into a Group will reset all sends from channels to it, losing its mix. Continue?")
            dialog.okClicked()
            compare(aux.type, Orvenna.StripTypeGroup)
            compare(aux.name, data.expected)
            compare(stack.topViewName() === "Rename Channel", data.renameOpens)
            aux.type = Orvenna.StripTypeAux
        }

        function test_anEleventhPinChangesNothing() {
            for (let i = 0; uiModel.pinnedChannels.length < settings.channelsPerBank; ++i)
                uiModel.pinnedChannels.appendRow(channelOfType(Orvenna.StripTypeInput, i))
            const eleventh = channelOfType(Orvenna.StripTypeInput, settings.channelsPerBank)
            const view = openOn(eleventh)
            verify(!view.pinned)
            mouseClick(findChild(view, "pinButton"))
            compare(uiModel.pinnedChannels.length, settings.channelsPerBank)
            verify(!uiModel.pinnedChannels.containsChannel(eleventh))
        }

        function test_thePinButtonTogglesThePin() {
            const input = channelOfType(Orvenna.StripTypeInput)
            const view = openOn(input)
            mouseClick(findChild(view, "pinButton"))
            verify(uiModel.pinnedChannels.containsChannel(input))
            verify(view.pinned)
            mouseClick(findChild(view, "pinButton"))
            verify(!uiModel.pinnedChannels.containsChannel(input))
        }

        function test_delayRotarySteps_data() {
            return [{tag: "10 ms up", delay: 0.010, change: 1, expected: 0.011},
                    {tag: "10 ms down", delay: 0.010, change: -1, expected: 0.00998},
                    {tag: "9 ms up", delay: 0.009, change: 1, expected: 0.00902},
                    {tag: "20 ms down", delay: 0.020, change: -1, expected: 0.019}]
        }

        function test_delayRotarySteps(data) {
            const input = channelOfType(Orvenna.StripTypeInput)
            input.input.delay = data.delay
            const view = openOn(input)
            const loader = findChild(findChild(view, "rotaries"), "indicatorLoader4")
            verify(loader && loader.item)
            loader.item.primaryControlChanged(data.change)
            fuzzyCompare(input.input.delay, data.expected, 0.000001)
            input.input.delay = 0
        }

        function test_theGangEditorStartsWithTheUngroupedChannel() {
            const input = channelOfType(Orvenna.StripTypeInput, 3)
            verify(!input.belongsToGang)
            const view = openOn(input)
            action(view, "Add Gang").trigger()
            compare(stack.topViewName(), "Channel Picker")
            const picker = stack.topView()
            compare(Array.from(picker.selectedItems), [input])
            compare(picker.maxSelectionCount, settings.maxChannelsInGang)
            compare(picker.infoText, "Select up to " + settings.maxChannelsInGang + " channels")
            compare(picker.activeItem, input)
            verify(picker.allowEmptySelection)
            const partner = channelOfType(Orvenna.StripTypeInput, 4)
            picker.selectionDone([input, partner])
            verify(input.belongsToGang)
            verify(partner.belongsToGang)
            compare(input.currentGang().id(), partner.currentGang().id())
            input.removeFromGang()
            partner.removeFromGang()
            gangManager.validateGangs()
        }

        function test_addGangShowsTheLinkIconAndOpensThePicker() {
            const input = channelOfType(Orvenna.StripTypeInput, 3)
            verify(!input.belongsToGang)
            openOn(input)
            const button = topBarButton("Add Gang")
            verify(button, "the top bar offers Add Gang")
            const icons = Array.from(button.children).filter(child => child.status !== undefined)
            compare(icons.length, 1)
            verify(icons[0].source.toString().endsWith("img/common/link"), icons[0].source)
            tryCompare(icons[0], "status", Image.Ready)
            verify(icons[0].paintedWidth > 0)
            // The bar lays its buttons out on the next frame.
            waitForRendering(button)
            mouseClick(button)
            tryVerify(function() { return stack.topViewName() === "Channel Picker" }, 2000, "the picker opens")
        }

        function test_theGangEditorNeedsAChannel() {
            const component = Qt.createComponent("qrc:/ChannelGangManager.qml")
            compare(component.status, Component.Ready)
            const manager = createTemporaryObject(component, setupCase)
            ignoreWarning(new RegExp("Channel property not set for ChannelGangManager"))
            compare(manager.openGangEditor(), null)
            compare(stack.topViewName(), "ChannelView")
        }

        function test_theAuxSendsBlockCountsEnabledSends_data() {
            return [{tag: "none", enabled: 0, text: "Aux Sends"},
                    {tag: "one", enabled: 1, text: "Aux Send"},
                    {tag: "two", enabled: 2, text: "Aux Sends"}]
        }

        function test_theAuxSendsBlockCountsEnabledSends(data) {
            const input = channelOfType(Orvenna.StripTypeInput)
            const sends = input.sends.auxSends
            for (let i = 0; i < sends.rowCount(); ++i)
                sends.sendAt(i).enabled = i < data.enabled
            const view = openOn(input)
            const block = findChild(view, "auxSendsBlock")
            compare(block.number, data.enabled)
            compare(block.text, data.text)
            for (let i = 0; i < sends.rowCount(); ++i)
                sends.sendAt(i).enabled = false
        }

        function test_theProcessingOrderFollowsTheChannel() {
            const input = channelOfType(Orvenna.StripTypeInput)
            const view = openOn(input)
            const eqBlock = findChild(view, "eqBlock")
            const dynamics1 = findChild(view, "dynamics1Block")
            verify(eqBlock.y < dynamics1.y)
            const order = findChild(view, "orderButton")
            compare(order.text, "EQ then Dynamics")
            verify(Qt.colorEqual(order.color, colors.darkButton))
            mouseClick(order)
            compare(input.eqDynOrder, Channel.DynamicsFirst)
            compare(order.text, "Dynamics then EQ")
            verify(Qt.colorEqual(order.color, colors.dyn1View), "swapped, the button takes the dynamics colour")
            verify(eqBlock.y > dynamics1.y)
            mouseClick(order)
            compare(input.eqDynOrder, Channel.EqualiserFirst)
            verify(Qt.colorEqual(order.color, colors.darkButton))
        }

        function test_signalArrows_data() {
            return [{tag: "straight", start: 0, end: 0, warning: false, curved: false, icon: false, opacity: 1},
                    {tag: "straight never warns", start: 2, end: 2, warning: true, curved: false, icon: false, opacity: 1},
                    {tag: "curved", start: 3, end: 0, warning: false, curved: true, icon: false, opacity: 1},
                    {tag: "curved with a warning", start: 2.5, end: 0, warning: true, curved: true, icon: true, opacity: 0.3}]
        }

        function test_signalArrows(data) {
            const component = Qt.createComponent("qrc:/SignalArrow.qml")
            const arrow = createTemporaryObject(component, root, {startBlock: data.start, endBlock: data.end,
                                                                  showWarning: data.warning})
            compare(findChild(arrow, "curvedArrow").visible, data.curved)
            compare(findChild(arrow, "straightArrow").visible, !data.curved)
            compare(findChild(arrow, "warningIcon").visible, data.icon)
            if (data.curved)
                fuzzyCompare(findChild(arrow, "curvedArrow").opacity, data.opacity, 0.001)
            compare(arrow.height, (Math.abs(data.start - data.end) + 1) * metrics.stripWidth / 2)
        }

        function test_anAuxMovesEverySendToItAtOnce_data() {
            return [{tag: "Pre-F", button: "preFadeButton", position: Orvenna.Bus_PreFade, name: "Pre-Fader"},
                    {tag: "Pre-M", button: "preMuteButton", position: Orvenna.Bus_PreMute, name: "Pre-Mute"},
                    {tag: "Post", button: "postFadeButton", position: Orvenna.Bus_PostFade, name: "Post-Fader"}]
        }

        function test_anAuxMovesEverySendToItAtOnce(data) {
            const aux = channelOfType(Orvenna.StripTypeAux)
            const view = openOn(aux)
            mouseClick(findChild(findChild(view, "allSendsButtons"), data.button))
            compare(stack.topViewName(), "Confirm")
            const dialog = stack.topView()
            compare(dialog.title, "Confirm change sends")
            compare(dialog.text, "Do you really want to change the position of all sends to " + aux.name + " to "
                    + data.name + "?")
            dialog.okClicked()
            let checked = 0
            for (let i = 0; channels.at(i); ++i) {
                const input = channels.at(i)
                if (input.type !== Orvenna.StripTypeInput)
                    continue
                const sends = input.sends.auxSends
                for (let s = 0; s < sends.rowCount(); ++s) {
                    const send = sends.sendAt(s)
                    if (send.name === aux.name) {
                        compare(send.type, data.position)
                        ++checked
                    }
                }
            }
            verify(checked > 0, "the inputs send to the aux")
            aux.setAllSendPositions(Orvenna.Bus_PostFade)
        }

        // The sender an input is fed from shows whole in the source column: a return of the first
        // effect slot, named after its programme, and a socket of the local I/O.
        function test_anInputsSourceShowsWhole_data() {
            return [{tag: "Large Hall left", device: DeviceType.Effect, socket: 0, effect: Effect.Reverb_LargeHall},
                    {tag: "Large Hall right", device: DeviceType.Effect, socket: 1, effect: Effect.Reverb_LargeHall},
                    {tag: "no effect", device: DeviceType.Effect, socket: 0, effect: Effect.None},
                    {tag: "local microphone", device: DeviceType.LocalIO, socket: 6, effect: Effect.None}]
        }

        function test_anInputsSourceShowsWhole(data) {
            const slot = uiModel.session.effectModel.itemAt(0)
            slot.type = data.effect
            const input = channelOfType(Orvenna.StripTypeInput, 8)
            const sender = deviceOfType(data.device).cards.senderSocket(0, data.socket)
            route(input.inputSockets.leftSocket, sender)
            const view = openOn(input)
            const line = findChild(findChild(view, "inputSourceBlock"), "routeLine0")
            tryCompare(line, "text", sender.fullName)
            verify(!line.truncated, line.text + " shows whole")
            verify(line.contentWidth <= line.width + 0.5, line.text + " keeps within the block")
            slot.type = Effect.None
        }

        function test_aNonInputSourceShowsTheSelectedName() {
            const aux = channelOfType(Orvenna.StripTypeAux)
            rename(aux, "<img src=x>")
            const view = openOn(aux)
            const label = findChild(view, "sourceName")
            compare(label.text, "<img src=x>")
            compare(label.textFormat, Text.PlainText)
        }

        // Mono inputs have no width and balance block: the delay and Valvix outlines move up.
        function test_inputProcessingOutlinesFollowTheBlocks_data() {
            return [{tag: "mono", stereo: false, second: "delay", third: "valvix", fourth: "none"},
                    {tag: "stereo", stereo: true, second: "balance", third: "delay", fourth: "valvix"}]
        }

        function test_inputProcessingOutlinesFollowTheBlocks(data) {
            const input = channelOfType(Orvenna.StripTypeInput, 5)
            const wasStereo = input.isStereo
            input.isStereo = data.stereo
            const view = openOn(input)
            compare(findChild(view, "widthAndBalanceBlock").visible, data.stereo)
            const outlines = findChild(view, "inputOutlines")
            const safes = input.safes
            const flags = {balance: "balanceAndWidthSafeEnabled", delay: "delaySafeEnabled", valvix: "valvixSafeEnabled"}
            for (const block of ["balance", "delay", "valvix"]) {
                safes[flags[block]] = true
                compare(outlines.outlineSecond, data.second === block, block + " second")
                compare(outlines.outlineThird, data.third === block, block + " third")
                compare(outlines.outlineFourth, data.fourth === block, block + " fourth")
                safes[flags[block]] = false
            }
            input.isStereo = wasStereo
        }

        function test_theDirectOutPositionRowIsOutlinedWhenSafe() {
            const input = channelOfType(Orvenna.StripTypeInput, 5)
            const view = openOn(input)
            const row = findChild(view, "positionRow")
            const outline = findChild(view, "positionOutline")
            verify(row.visible)
            verify(!outline.visible)
            input.safes.directOutsSafeEnabled = true
            verify(outline.visible, "a safe direct out outlines its position row")
            const outer = outline.mapToItem(view, 0, 0, outline.width, outline.height)
            const blocks = row.mapToItem(view, 0, 0, row.width, row.height)
            compare([outer.x, outer.y, outer.width, outer.height], [blocks.x, blocks.y, blocks.width, blocks.height])
            const oldPosition = input.output.position
            input.output.position = Orvenna.Bus_PreMute
            mouseClick(findChild(row, "positionPOST"))
            compare(input.output.position, Orvenna.Bus_PostFade, "the blocks take clicks through the outline")
            input.output.position = oldPosition
            input.safes.directOutsSafeEnabled = false
            verify(!outline.visible)
        }

        function test_theInputProcessingArrowStartsAtTheLastBlockOn_data() {
            return [{tag: "mono, nothing on", stereo: false, delay: false, tube: false, expected: 0},
                    {tag: "mono, delay", stereo: false, delay: true, tube: false, expected: 2},
                    {tag: "mono, tube", stereo: false, delay: true, tube: true, expected: 3},
                    {tag: "stereo, delay", stereo: true, delay: true, tube: false, expected: 3},
                    {tag: "stereo, tube", stereo: true, delay: false, tube: true, expected: 4}]
        }

        function test_theInputProcessingArrowStartsAtTheLastBlockOn(data) {
            const input = channelOfType(Orvenna.StripTypeInput, 6)
            const wasStereo = input.isStereo
            input.isStereo = data.stereo
            input.input.delayEnabled = data.delay
            input.valvix.enabled = data.tube
            const view = openOn(input)
            compare(findChild(view, "inputProcessingArrow").startBlock, data.expected)
            input.input.delayEnabled = false
            input.valvix.enabled = false
            input.isStereo = wasStereo
        }

        // The top bar's button of an action of the view on top, as shown.
        function topBarButton(text) {
            let button = null
            tryVerify(function() {
                const row = findChild(win, "leftButtons")
                for (let i = 0; i < row.children.length && !button; ++i) {
                    const child = row.children[i]
                    if (child.objectName === "actionItem" && child.text === text && child.visible)
                        button = child
                }
                return button !== null
            }, 2000, "the top bar shows " + text)
            waitForRendering(button)
            return button
        }

        // The middle of the arrow's tail as drawn: the rows of its left edge that it colours, in the
        // coordinates of the setup's signal path.
        function arrowTailMiddle(arrow) {
            const path = arrow.parent
            waitForRendering(path)
            const drawn = pixelReader.pixels(path, setupCase)
            const x = arrow.x + 2
            let first = -1
            let last = -1
            for (let y = 0; y < path.height; ++y) {
                if (drawn.pixel(x, y).a > 0.5) {
                    if (first < 0)
                        first = y
                    last = y
                }
            }
            verify(first >= 0, "the arrow is drawn")
            return (first + last) / 2
        }

        function test_theArrowToInsertBLeavesTheLastBlockOn_data() {
            return [{tag: "gate on", order: Channel.EqualiserFirst, gatePresses: 1, leaves: "dynamics2Block"},
                    {tag: "gate on and off", order: Channel.EqualiserFirst, gatePresses: 2, leaves: "eqBlock"},
                    {tag: "dynamics first, gate on", order: Channel.DynamicsFirst, gatePresses: 1,
                     leaves: "dynamics2Block"},
                    {tag: "dynamics first, gate on and off", order: Channel.DynamicsFirst, gatePresses: 2,
                     leaves: "dynamics1Block"}]
        }

        // The gate switched by the on button of its view; back in the setup, the arrow after the
        // processing column leaves the last block that is on, or the first one.
        function test_theArrowToInsertBLeavesTheLastBlockOn(data) {
            const input = channelOfType(Orvenna.StripTypeInput, 8)
            const eqWasOn = input.eq.enabled
            const multibandWasOn = input.multiDynamics.enabled
            input.eqDynOrder = data.order
            input.eq.enabled = false
            input.multiDynamics.enabled = false
            input.keyedDynamics.enabled = false
            const view = openOn(input)
            mouseClick(findChild(view, "dynamics2Block"))
            tryVerify(function() { return stack.topViewName() === "Dynamics 2" }, 5000)
            tryCompare(stack.topView(), "viewStatus", ViewStatus.Active)
            for (let press = 0; press < data.gatePresses; ++press) {
                const wasOn = input.keyedDynamics.enabled
                mouseClick(topBarButton(wasOn ? "On" : "Off"))
                compare(input.keyedDynamics.enabled, !wasOn)
            }
            mouseClick(findChild(win, "titleItem"))
            tryVerify(function() { return stack.topView() === view }, 5000)
            tryCompare(view, "viewStatus", ViewStatus.Active)

            const block = findChild(view, data.leaves)
            const arrow = findChild(view, "processingArrow")
            const top = block.mapToItem(arrow.parent, 0, 0).y
            const middle = arrowTailMiddle(arrow)
            verify(middle >= top && middle <= top + block.height,
                   "the arrow leaves at " + middle + ", the block spans " + top + " to " + (top + block.height))
            input.keyedDynamics.enabled = false
            input.eqDynOrder = Channel.EqualiserFirst
            input.eq.enabled = eqWasOn
            input.multiDynamics.enabled = multibandWasOn
        }

        function test_insertColumnsSwitchTheirInserts_data() {
            return [{tag: "A", column: "insertA", insert: "preInsert"},
                    {tag: "B", column: "insertB", insert: "postInsert"}]
        }

        function test_insertColumnsSwitchTheirInserts(data) {
            const input = channelOfType(Orvenna.StripTypeInput, 7)
            const view = openOn(input)
            const column = findChild(view, data.column)
            const button = findChild(column, "insertSwitch")
            compare(button.text, "Insert Off")
            mouseClick(button)
            verify(input[data.insert].enabled)
            compare(button.text, "Insert On")
            mouseClick(button)
            verify(!input[data.insert].enabled)
        }

        function test_soloChannelsHaveNoInserts() {
            const view = openOn(channelOfType(Orvenna.StripTypeSolo))
            verify(!findChild(view, "insertA").visible)
            verify(!findChild(view, "insertB").visible)
            verify(!findChild(view, "valvixBlock").visible)
        }

        function test_theRecordingButtonNeedsAReturnOrTheInsertOn() {
            const input = channelOfType(Orvenna.StripTypeInput, 8)
            verify(!input.recordingInsert.returnReceiver.leftSocket.isRouted)
            const view = openOn(input)
            const button = findChild(view, "recordingButton")
            verify(!button.enabled, "unrouted and off")
            compare(button.text, "Listening to\nsource")
            input.recordingInsert.enabled = true
            verify(button.enabled, "on")
            compare(button.text, "Listening to\ncopied audio")
            mouseClick(button)
            verify(!input.recordingInsert.enabled)
            verify(!button.enabled)
        }

        function openRenameDialog(channel) {
            const view = openOn(channel)
            mouseClick(findChild(view, "nameButton"))
            compare(stack.topViewName(), "Rename Channel")
            const dialog = stack.topView()
            tryCompare(dialog, "visible", true)
            return dialog
        }

        function test_namesLongerThan18CannotBeTyped() {
            const input = channelOfType(Orvenna.StripTypeInput)
            rename(input, "Kick")
            const dialog = openRenameDialog(input)
            const field = findChild(dialog, "inputField")
            tryVerify(function() { return field.activeFocus })
            keySequence("ctrl+a")
            for (const letter of "abcdefghijklmnopqrstuvw")
                keyClick(letter)
            compare(field.text, "abcdefghijklmnopqr")
            mouseClick(findChild(dialog, "doneButton"))
            compare(input.name, "abcdefghijklmnopqr")
        }

        function test_anEmptyNameIsRefused_data() {
            return [{tag: "nothing", typed: ""},
                    {tag: "blanks", typed: "   "}]
        }

        function test_anEmptyNameIsRefused(data) {
            const input = channelOfType(Orvenna.StripTypeInput, 1)
            rename(input, "Kick")
            const dialog = openRenameDialog(input)
            const field = findChild(dialog, "inputField")
            const done = findChild(dialog, "doneButton")
            tryVerify(function() { return field.activeFocus })
            keySequence("ctrl+a")
            keyClick(Qt.Key_Backspace)
            for (const letter of data.typed)
                keyClick(letter)
            compare(field.text, data.typed)
            verify(!done.enabled, "Done is disabled")
            compare(done.opacity, 0.5)
            mouseClick(done)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Return)
            compare(input.name, "Kick")
            compare(uiModel.currentSelection, input)
            compare(stack.topViewName(), "Rename Channel", "the dialog stays open")
            mouseClick(field)
            keyClick("s")
            verify(done.enabled, "a name makes Done enabled again")
            mouseClick(done)
            compare(input.name, data.typed + "s")
        }

        // Return on a blank name leaves the keyboard in the field: the next letters make the name.
        function test_returnOnABlankNameKeepsTheField() {
            const input = channelOfType(Orvenna.StripTypeInput, 1)
            rename(input, "Kick")
            const dialog = openRenameDialog(input)
            const field = findChild(dialog, "inputField")
            tryVerify(function() { return field.activeFocus })
            keySequence("ctrl+a")
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Return)
            compare(input.name, "Kick")
            compare(stack.topViewName(), "Rename Channel", "the dialog stays open")
            verify(field.activeFocus, "the field keeps the keyboard")
            keyClick("s")
            keyClick(Qt.Key_Return)
            compare(input.name, "s")
        }

        // The place of an item in the dialog's frame.
        function rectIn(frame, item) {
            return item.mapToItem(frame, 0, 0, item.width, item.height)
        }

        function navArrow(item) {
            if (String(item.source).indexOf("nav-arrow") >= 0)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = navArrow(item.children[i])
                if (found)
                    return found
            }
            return null
        }

        function test_theRenameDialogsPartsAreWholeAndApart() {
            const input = channelOfType(Orvenna.StripTypeInput, 1)
            const dialog = openRenameDialog(input)
            const frame = findChild(dialog, "inputField").parent.parent
            waitForRendering(frame)
            const names = ["heading", "previousButton", "nextButton", "cancelButton", "doneButton"]
            const parts = names.map(name => ({name: name, rect: rectIn(frame, findChild(frame, name))}))
            parts.push({name: "field", rect: rectIn(frame, findChild(dialog, "inputField").parent)})
            for (const hint of ["hint", "tabHint"])
                parts.push({name: hint, rect: rectIn(frame, findChild(frame, hint))})
            for (let i = 0; i < parts.length; ++i) {
                const a = parts[i].rect
                verify(a.x >= 0 && a.y >= 0 && a.x + a.width <= frame.width && a.y + a.height <= frame.height,
                       parts[i].name + " lies inside the frame")
                for (let j = i + 1; j < parts.length; ++j) {
                    const b = parts[j].rect
                    const apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y
                            || b.y + b.height <= a.y
                    verify(apart, parts[i].name + " is clear of " + parts[j].name)
                }
            }
            // The arrow's tip, a fifth down its picture, points away from the field.
            for (const entry of [{name: "previousButton", outwards: -1}, {name: "nextButton", outwards: 1}]) {
                const arrow = navArrow(findChild(frame, entry.name))
                verify(arrow !== null, entry.name + " shows an arrow")
                const tip = arrow.mapToItem(frame, arrow.width / 2, arrow.height * 0.2)
                const centre = arrow.mapToItem(frame, arrow.width / 2, arrow.height / 2)
                verify((tip.x - centre.x) * entry.outwards > arrow.width / 4, entry.name + " points outwards")
            }
        }

        function test_tabStepsOnlyOnAcceptableInput_data() {
            return [{tag: "acceptable", typed: "Snare", stored: true},
                    {tag: "refused", typed: "", stored: false}]
        }

        function test_tabStepsOnlyOnAcceptableInput(data) {
            const first = channelOfType(Orvenna.StripTypeInput, 1)
            rename(first, "Kick")
            const next = channelOfType(Orvenna.StripTypeInput, 2)
            renamed.push({channel: next, name: next.name})
            const dialog = openRenameDialog(first)
            dialog.validator = lettersOnly
            const field = findChild(dialog, "inputField")
            tryVerify(function() { return field.activeFocus })
            field.text = data.typed
            keyClick(Qt.Key_Tab)
            compare(first.name, data.stored ? data.typed : "Kick")
            compare(uiModel.currentSelection, data.stored ? next : first)
            field.text = data.typed
            mouseClick(findChild(dialog, "nextButton"))
            compare(first.name, data.stored ? data.typed : "Kick")
        }

        function deviceOfType(deviceType) {
            const ports = ioModel.ports
            for (let p = 0; p < ports.count; ++p) {
                const devices = ports.portAt(p).devices
                for (let d = 0; d < devices.count; ++d) {
                    if (devices.deviceAt(d).deviceType === deviceType)
                        return devices.deviceAt(d)
                }
            }
            fail("no device of type " + deviceType)
        }

        function senderWith(deviceType, capability, skip) {
            const cards = deviceOfType(deviceType).cards
            let skipped = 0
            for (let i = 0; cards.senderSocket(0, i); ++i) {
                if (cards.senderSocket(0, i)[capability] && skipped++ === (skip || 0))
                    return cards.senderSocket(0, i)
            }
            fail("no sender with " + capability)
        }

        function route(receiver, sender) {
            routedReceivers = routedReceivers.concat([receiver])
            receiver.setAudioSource(sender)
            tryVerify(function() { return receiver.isRoutedTo(sender) })
        }

        function rotary(view, place) {
            const loader = findChild(findChild(view, "rotaries"), "indicatorLoader" + place)
            verify(loader && loader.item)
            return loader.item
        }

        // A stereo input fed by two senders that can do what the rotary asks.
        function stereoInputFedBy(deviceType, capability) {
            const input = channelOfType(Orvenna.StripTypeInput, 9)
            const wasStereo = input.isStereo
            input.isStereo = true
            route(input.inputSockets.leftSocket, senderWith(deviceType, capability, 0))
            route(input.inputSockets.rightSocket, senderWith(deviceType, capability, 1))
            return {channel: input, wasStereo: wasStereo, left: input.inputSockets.leftSocket.senderSocket,
                    right: input.inputSockets.rightSocket.senderSocket}
        }

        function test_secondRotaryTogglesThePhantomOfBothSenders() {
            const fed = stereoInputFedBy(DeviceType.LocalIO, "hasPhantomPowerProperty")
            fed.left.phantomPower = false
            fed.right.phantomPower = false
            const view = openOn(fed.channel)
            const phantom = rotary(view, 2)
            compare(phantom.objectName, "phantomRotary")
            verify(phantom.active)
            compare(phantom.primaryText, "+48V Phantom")
            compare(phantom.primaryPrefix, "Off")
            phantom.rotaryPressed()
            tryCompare(fed.left, "phantomPower", true)
            tryCompare(fed.right, "phantomPower", true)
            tryCompare(phantom, "primaryPrefix", "On")
            phantom.rotaryPressed()
            tryCompare(fed.left, "phantomPower", false)
            tryCompare(fed.right, "phantomPower", false)
            fed.channel.isStereo = fed.wasStereo
        }

        function test_secondRotaryTurnsTheFrequency_data() {
            return [{tag: "one step up", change: 1, expected: 1025},
                    {tag: "one step down", change: -1, expected: 975}]
        }

        function test_secondRotaryTurnsTheFrequency(data) {
            const input = channelOfType(Orvenna.StripTypeInput, 9)
            verify(!input.isStereo)
            const oscillator = senderWith(DeviceType.SignalGenerator, "hasFrequencyProperty", 0)
            const before = oscillator.frequency
            route(input.inputSockets.leftSocket, oscillator)
            oscillator.frequency = 1000
            tryCompare(oscillator, "frequency", 1000)
            const view = openOn(input)
            const frequency = rotary(view, 2)
            compare(frequency.objectName, "frequencyRotary")
            compare(frequency.primaryText, "Frequency")
            frequency.primaryControlChanged(data.change)
            tryCompare(oscillator, "frequency", data.expected)
            oscillator.frequency = before
        }

        function test_anUnroutedInputOffersAnInertPhantomRotary() {
            const input = channelOfType(Orvenna.StripTypeInput, 10)
            const view = openOn(input)
            const phantom = rotary(view, 2)
            compare(phantom.objectName, "phantomRotary")
            verify(!phantom.active)
            phantom.rotaryPressed()
            compare(phantom.primaryPrefix, "Off")
        }

        function test_insertBShowsTheAutomixerOfAnInput_data() {
            return [{tag: "input, mixer A on", type: Orvenna.StripTypeInput, mixerA: true, shown: true},
                    {tag: "input, mixer B on", type: Orvenna.StripTypeInput, mixerB: true, shown: true},
                    {tag: "input, both off", type: Orvenna.StripTypeInput, shown: false},
                    {tag: "aux, mixer A on", type: Orvenna.StripTypeAux, mixerA: true, shown: false}]
        }

        function test_insertBShowsTheAutomixerOfAnInput(data) {
            automixer.mixerAEnabled = !!data.mixerA
            automixer.mixerBEnabled = !!data.mixerB
            const channel = channelOfType(data.type)
            const view = openOn(channel)
            const automixerB = findChild(findChild(view, "insertB"), "automixer")
            compare(automixerB.visible, data.shown)
            verify(!findChild(findChild(view, "insertA"), "automixer").visible, "insert A never shows it")
            if (!data.shown)
                return
            const block = findChild(automixerB, "ammBlock")
            compare(block.channel, channel)
            compare(automixerB.children[0].text, "AMM")
            mouseClick(block)
            compare(stack.topViewName(), "Channel AMM Setup")
        }

        function test_theMasterStereoModeActionExpandsAndCollapses() {
            const master = channelOfType(Orvenna.StripTypeMaster)
            const oldMode = master.stereoMode
            master.stereoMode = Channel.Stereo
            const view = openOn(master)
            const modeAction = action(view, "Stereo")
            verify(modeAction.iconSource.toString().endsWith("img/channelsetup/stereo"))
            modeAction.trigger()
            verify(modeAction.expanded)
            modeAction.subActions[2].trigger()
            compare(master.stereoMode, Channel.LCR)
            verify(!modeAction.expanded)
            compare(modeAction.text, "LCR")
            master.stereoMode = oldMode
        }

        function controlGroupWith(memberCount) {
            const group = channelOfType(Orvenna.StripTypeControlGroup)
            for (let i = 0; i < memberCount; ++i)
                group.addChannel(channelOfType(Orvenna.StripTypeInput, i))
            return group
        }

        function clearGroup(group) {
            const members = []
            for (let i = 0; i < group.channelModel.length; ++i)
                members.push(group.channelModel.channel(i))
            for (const member of members)
                group.removeSpillSelection(member)
            group.removeChannels(members)
        }

        function test_editMembersAppliesThePickersChanges() {
            const group = controlGroupWith(1)
            const first = channelOfType(Orvenna.StripTypeInput, 0)
            const second = channelOfType(Orvenna.StripTypeInput, 1)
            const view = openOn(group)
            const edit = action(view, "Edit...")
            edit.trigger()
            verify(edit.expanded)
            edit.subActions[0].trigger()
            verify(!edit.expanded)
            compare(stack.topViewName(), "Channel Picker")
            const picker = stack.topView()
            verify(picker.selected(first))
            verify(picker.excluded(group))
            verify(picker.allowEmptySelection)
            picker.removeItem(first)
            picker.addItem(second)
            picker.selectionDone(picker.selectedItems)
            verify(!group.channelModel.containsChannel(first))
            verify(group.channelModel.containsChannel(second))
        }

        function test_spillEditNeedsAMember() {
            const group = controlGroupWith(0)
            const view = openOn(group)
            const spillAction = action(view, "Edit...").subActions[1]
            compare(spillAction.text, "Spill\nSelection")
            verify(!spillAction.enabled)
            group.addChannel(channelOfType(Orvenna.StripTypeInput, 0))
            verify(spillAction.enabled)
        }

        function test_spillEditModeTogglesSpillMembersByClick() {
            const group = controlGroupWith(2)
            const first = group.channelModel.channel(0)
            const view = openOn(group)
            const edit = action(view, "Edit...")
            edit.trigger()
            edit.subActions[1].trigger()
            verify(view.body.spillEditModeEnabled)
            verify(edit.checked)
            const block = findChild(view, "memberBlock0")
            tryCompare(block, "scale", 0.9)
            // New members join the spill selection while it has room.
            const wasSpilled = group.isSpillMember(first)
            const frame = function(spilled) { return spilled ? colors.cgChannel : Qt.rgba(0, 0, 0, 0) }
            compare(block.border.color, frame(wasSpilled))
            mouseClick(block)
            compare(group.isSpillMember(first), !wasSpilled)
            compare(block.border.color, frame(!wasSpilled))
            mouseClick(block)
            compare(group.isSpillMember(first), wasSpilled)
            compare(block.border.color, frame(wasSpilled))
            // A press of "Edit..." while editing ends the mode.
            edit.trigger()
            verify(!view.body.spillEditModeEnabled)
            verify(!edit.checked)
            verify(!edit.expanded)
            compare(block.scale, 1.0)
            mouseClick(block)
            compare(group.isSpillMember(first), wasSpilled, "outside the mode a click changes nothing")
        }

        function test_spillFramesFollowChangesMadeElsewhere() {
            const group = controlGroupWith(1)
            group.removeSpillSelection(group.channelModel.channel(0))
            const view = openOn(group)
            const block = findChild(view, "memberBlock0")
            compare(block.border.color, Qt.rgba(0, 0, 0, 0))
            group.addSpillSelection(group.channelModel.channel(0))
            compare(block.border.color, colors.cgChannel)
            group.removeSpillSelection(group.channelModel.channel(0))
            compare(block.border.color, Qt.rgba(0, 0, 0, 0))
        }

        function test_spillEditModeEndsWhenTheViewHides() {
            const group = controlGroupWith(1)
            const view = openOn(group)
            view.body.spillEditModeEnabled = true
            const body = view.body
            stack.popAll()
            tryVerify(function() { return !body || !body.spillEditModeEnabled })
        }

        function test_spillEditModeEndsOnAGroupWithoutSpillMembers() {
            const group = controlGroupWith(1)
            const other = channelOfType(Orvenna.StripTypeControlGroup, 1)
            compare(other.spillSelection.length, 0)
            const view = openOn(group)
            view.body.spillEditModeEnabled = true
            uiModel.selectChannel(other)
            tryVerify(function() { return view.channel === other })
            verify(!view.body.spillEditModeEnabled)
        }

        function test_membersMoveByDraggingInSpillEditMode() {
            const group = controlGroupWith(3)
            const first = group.channelModel.channel(0)
            const view = openOn(group)
            view.body.spillEditModeEnabled = true
            const block = findChild(view, "memberBlock0")
            const target = findChild(view, "memberBlock2")
            tryVerify(function() { return block.width > 0 && target.width > 0 })
            const grid = findChild(view, "memberGrid")
            const from = grid.mapFromItem(block, block.width / 2, block.height / 2)
            const to = grid.mapFromItem(target, target.width / 2, target.height / 2)
            mousePress(grid, from.x, from.y)
            const steps = 10
            // Drag moves are posted: let each one arrive before the next.
            for (let i = 1; i <= steps; ++i) {
                mouseMove(grid, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps, -1,
                          Qt.LeftButton)
                wait(0)
            }
            mouseRelease(grid, to.x, to.y)
            verify(group.channelModel.indexOf(first) > 0, "the dragged member moved on, to "
                   + group.channelModel.indexOf(first))
        }

        function test_namesWithMarkupShowLiterally() {
            const input = channelOfType(Orvenna.StripTypeInput)
            rename(input, "<b>Kick</b>")
            const view = openOn(input)
            const label = findChild(view, "nameButton").children[0]
            compare(label.text, "<b>Kick</b>")
            compare(label.textFormat, Text.PlainText)
        }
    }
}
