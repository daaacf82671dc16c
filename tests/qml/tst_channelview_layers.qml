import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0
import Tervane.Worksurface 1.0

// The channel view's banks, layers, spills, side rotaries and its answer to session loads.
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
        }
    }

    Component {
        id: faderControl
        FaderControl {
            connection: Surface.connection
            type: FaderBinding.Fader
        }
    }

    Component {
        id: buttonControl
        ButtonControl {
            connection: Surface.connection
        }
    }

    Component {
        id: sideRotary
        RotaryControl {
            connection: Surface.connection
            sectionIndex: Surface.masterSectionIndex
            type: RotaryBinding.SideRotary
        }
    }

    Component {
        id: coveringView
        View {}
    }

    Component {
        id: channelModel
        ChannelModel {}
    }

    // Every value the window's button switches take, in order.
    Component {
        id: buttonRecorder
        Connections {
            property var layers: []
            property var snapshots: []
            property var overview: []
            ignoreUnknownSignals: true
            function onLayerButtonsEnabledChanged() { layers = layers.concat([target.layerButtonsEnabled]) }
            function onSnapshotButtonsEnabledChanged() { snapshots = snapshots.concat([target.snapshotButtonsEnabled]) }
            function onOverviewAndSpillsetButtonsEnabledChanged() {
                overview = overview.concat([target.overviewAndSpillsetButtonsEnabled])
            }
        }
    }

    // Reads back what the renderer drew for a meter.
    Canvas {
        id: meterReader
        width: 50
        height: 400
        visible: false
        renderTarget: Canvas.Image

        Image {
            id: meterImage
            asynchronous: false
            cache: false
            visible: false
        }
    }

    TestCase {
        id: testCase
        name: "ChannelViewLayers"
        when: windowShown

        property var host: null
        property var win: null
        property var view: null

        function initTestCase() {
            Surface.settings.type = SurfaceSettings.Software
            Surface.settings.mode = SurfaceSettings.Zorlo
            Surface.connect()
            tryVerify(function() { return Surface.section(0) !== null && Surface.section(0).temperature > 0 }, 10000)
        }

        function init() {
            host = windowLoader.createObject(root)
            verify(host.status === Loader.Ready, "the console window loads")
            win = host.item
            view = findChild(win, "viewStack").topChannelView
            verify(view !== null, "the channel view is open")
        }

        function cleanup() {
            uiModel.session.preferences.animateLayerChange = false
            uiModel.session.preferences.auxesToFadersEnabled = false
            uiModel.selectChannel(null)
            win = null
            view = null
            // Gone before the next test, and before the engine, with whatever it was still building.
            host.destroy()
            host = null
            wait(1)
        }

        function input(number) { return uiModel.banks.bankAt(0).channelAt(number - 1) }
        function grid() { return findChild(view, "bankGrid") }

        // The strips of the hidden layers are made after the first frame.
        function strip(bankIndex, slot) {
            let found = null
            tryVerify(function() {
                const cell = findChild(view, "bank" + bankIndex)
                found = cell ? findChild(cell, "strip" + slot) : null
                return found !== null
            }, 5000)
            return found
        }

        function test_aLayerHoldsOneBankPerScreen() {
            verify(!win.masterBankActive, "the default layout has no master bank")
            compare(view.visibleBankCount, settings.numberOfScreens)
            compare(grid().width, settings.screenWidth * settings.numberOfScreens)
            const m = settings.numberOfScreens
            for (let bank = 0; bank < Math.min(uiModel.banks.count, 2 * m); ++bank) {
                const first = strip(bank, 0)
                compare(first.sectionIndex, bank % m, "bank " + bank + " drives its own screen's section")
                compare(first.bindingsActive, bank < m, "only the first layer drives the surface")
            }
        }

        function test_aMasterBankTakesTheLastScreen() {
            const masterBank = uiModel.banks.bankAt(2)
            uiModel.masterBank = masterBank
            compare(view.visibleBankCount, settings.numberOfScreens - 1)
            compare(grid().width, settings.screenWidth * (settings.numberOfScreens - 1))
            compare(strip(1, 0).sectionIndex, 0, "bank 1 opens the second layer")
            verify(!strip(1, 0).bindingsActive)
            let first = null
            tryVerify(function() {
                first = findChild(findChild(view, "masterBank"), "masterStrip0")
                return first !== null
            }, 5000, "the master bank's strips load")
            compare(first.sectionIndex, Surface.masterSectionIndex)
            compare(first.channel, masterBank.channelAt(0))
            verify(first.bindingsActive)
            compare(findChild(findChild(view, "masterBank"), "masterStrip9").stripIndex, 9)
            uiModel.masterBank = null
            compare(view.visibleBankCount, settings.numberOfScreens)
        }

        function test_aViewOnTopHidesTheBlocksOfTheRightScreenOnly() {
            const last = settings.numberOfScreens - 1
            verify(!strip(0, 0).hideBlocks)
            verify(!strip(last, 0).hideBlocks)
            const stack = findChild(win, "viewStack")
            stack.openView(coveringView, "Cover", {})
            verify(!view.isTopChannelView)
            verify(!strip(0, 0).hideBlocks, "the left screens keep their blocks under a view")
            verify(strip(last, 0).hideBlocks, "the right screen shows only outputs")
            verify(strip(last, 0).bindingsActive, "hidden blocks still drive the surface")
            stack.popAll()
            verify(!strip(last, 0).hideBlocks)
        }

        function test_layerChanges_data() {
            return [
                {tag: "animated: a second change within 150 ms jumps", animate: true},
                {tag: "not animated: every change jumps", animate: false}
            ]
        }

        function test_layerChanges(data) {
            verify(uiModel.banks.count > settings.numberOfScreens, "there is a second layer")
            uiModel.session.preferences.animateLayerChange = data.animate
            const height = view.height
            win.currentLayer = 1
            if (data.animate)
                verify(grid().contentY < height, "the first change moves the banks over time")
            else
                compare(grid().contentY, height)
            win.currentLayer = 0
            compare(grid().contentY, 0)
            compare(grid().contentItem.y, 0)
            compare(view.previousLayerIndex, 0)
            compare(view.minVisibleIndex, 0)
            compare(view.maxVisibleIndex, settings.numberOfScreens - 1)
            win.currentLayer = 1
            tryCompare(grid(), "contentY", height, 2000)
            compare(grid().contentItem.y, -height)
            tryCompare(view, "minVisibleIndex", settings.numberOfScreens, 1000)
            verify(strip(settings.numberOfScreens, 0).bindingsActive, "the new layer drives the surface")
            verify(!strip(0, 0).bindingsActive)
            win.currentLayer = 0
            tryCompare(grid(), "contentY", 0, 2000)
        }

        // The level a meter draws, looked at half way up: lit or in the background colour.
        function litHalfWay(meter) {
            waitForRendering(meter)
            let grabbed = false
            meter.grabToImage(function(result) {
                meterImage.source = result.url
                grabbed = true
            })
            tryVerify(function() { return grabbed }, 2000, "the meter is grabbed")
            const context = meterReader.getContext("2d")
            context.clearRect(0, 0, meterReader.width, meterReader.height)
            context.drawImage(meterImage, 0, 0)
            const pixel = context.getImageData(Math.floor(meter.width / 2), Math.floor(meter.height / 2), 1, 1).data
            return !Qt.colorEqual(Qt.rgba(pixel[0] / 255, pixel[1] / 255, pixel[2] / 255, 1), meter.backgroundColor)
        }

        function test_aMeterShownByALayerChangeShowsTheCurrentLevel() {
            const m = settings.numberOfScreens
            verify(uiModel.banks.count > m, "there is a second layer")
            const next = strip(m, 0)
            const keyed = next.channel.keyedDynamics
            verify(keyed !== null, "the strip has keyed dynamics")
            const oldMode = keyed.mode
            keyed.mode = KeyedDynamics.Gate
            meterLevels.setAll(150)
            verify(!next.visible, "the second layer is hidden")
            verify(meterLevels.setAll(240) > 0, "the levels change while the strip is hidden")

            host.item.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(win.currentLayer, 1)
            tryCompare(next, "visible", true, 2000)
            const meter = findChild(next, "leftMeter")
            const gateClosed = findChild(next, "gateSquare0")
            const gateOpen = findChild(next, "gateSquare2")
            verify(meter !== null && gateClosed !== null && gateOpen !== null)
            verify(litHalfWay(meter), "the meter shows the level set while it was hidden")
            compare(Qt.colorEqual(gateClosed.color, colors.meterBackground), true, "the gate is not closed")

            meterLevels.setAll(255)
            compare(Qt.colorEqual(gateOpen.color, colors.meterBackground), false, "the shown gate follows")
            meterLevels.setAll(150)
            verify(!litHalfWay(meter), "the shown meter follows the level")
            compare(Qt.colorEqual(gateClosed.color, colors.meterBackground), true)

            keyClick(Qt.Key_Up)
            compare(win.currentLayer, 0)
            tryCompare(next, "visible", false, 2000)
            meterLevels.setAll(100)
            meterLevels.setAll(240)
            keyClick(Qt.Key_Down)
            tryCompare(next, "visible", true, 2000)
            verify(litHalfWay(meter), "shown again, the meter shows the level it missed")
            compare(Qt.colorEqual(gateClosed.color, colors.meterBackground), true)
            meterLevels.setAll(100)
            compare(Qt.colorEqual(gateClosed.color, colors.meterBackground), false, "the gate closes")
            keyed.mode = oldMode
        }

        // The shown item below item whose text is text.
        function shownText(item, text) {
            if (!item.visible)
                return null
            if (item.text === text)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = shownText(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        function secondLayerMade() {
            const cell = findChild(view, "bank" + view.visibleBankCount)
            return cell !== null && findChild(cell, "strip0") !== null
        }

        // The layer key pressed as soon as the console is open, before the hidden layers are made.
        function test_theLayerKeyAtOnceShowsTheNextLayersStrips() {
            const m = view.visibleBankCount
            verify(uiModel.banks.count > m, "there is a second layer")
            verify(!secondLayerMade(), "the second layer is made after the first frame")
            host.item.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(win.currentLayer, 1)
            const bank = uiModel.banks.bankAt(m)
            const cell = findChild(view, "bank" + m)
            verify(cell !== null && cell.visible)
            let named = 0
            for (let slot = 0; slot < bank.rowCount(); ++slot) {
                const delegate = findChild(cell, "strip" + slot)
                verify(delegate !== null && delegate.visible, "strip " + slot + " is shown at once")
                const channel = bank.channelAt(slot)
                compare(delegate.channel, channel)
                if (channel && channel.name !== "") {
                    verify(shownText(delegate, channel.name) !== null, "strip " + slot + " shows " + channel.name)
                    ++named
                }
            }
            verify(named > 0, "the layer holds named channels")
            // A press at once lands on the strip it is seen on.
            const slot = 3
            const channel = bank.channelAt(slot)
            mouseClick(shownText(findChild(cell, "strip" + slot), channel.name))
            compare(uiModel.currentSelection, channel)
        }

        // The surface's layer key pressed as soon as the console is open: the surface's faders take
        // the next layer's channels.
        function test_theSurfacesLayerKeyAtOnceDrivesTheNextLayer() {
            const m = view.visibleBankCount
            const next = uiModel.banks.bankAt(m).channelAt(0)
            const first = input(1)
            verify(!secondLayerMade(), "the second layer is made after the first frame")
            const oldNext = next.faderGain
            const oldFirst = first.faderGain
            first.faderGain = -30
            next.faderGain = -10
            const fader = createTemporaryObject(faderControl, testCase, {sectionIndex: 0, index: 0})
            const down = createTemporaryObject(buttonControl, testCase,
                                               {type: ButtonBinding.LayerDown, sectionIndex: Surface.masterSectionIndex,
                                                index: 0})
            down.pressed = true
            down.pressed = false
            tryCompare(win, "currentLayer", 1, 2000)
            tryCompare(fader, "value", 260, 5000)
            verify(strip(m, 0).bindingsActive, "the next layer's strip drives the surface")
            next.faderGain = oldNext
            first.faderGain = oldFirst
        }

        function test_theLayerIndicatorShowsTheNewLayer() {
            win.currentLayer = 1
            const number = findChild(view, "layerNumber")
            verify(number !== null)
            compare(number.text, "2")
            win.currentLayer = 0
            compare(number.text, "1")
        }

        function test_pinnedChannelsTakeTheLastStripsOfTheMasterSection() {
            const pinned = [0, 1, 2].map(function(slot) { return uiModel.banks.bankAt(1).channelAt(slot) })
            pinned.forEach(function(channel) { uiModel.pinnedChannels.appendRow(channel) })
            win.showSpillset = true
            const lastBank = settings.numberOfScreens - 1
            compare(Surface.masterSectionIndex, lastBank)
            for (let row = 0; row < 3; ++row) {
                const delegate = findChild(findChild(view, "spillset"), "pinnedStrip" + row)
                verify(delegate !== null)
                compare(delegate.stripIndex, 7 + row)
                compare(delegate.sectionIndex, Surface.masterSectionIndex)
                verify(delegate.bindingsActive)
            }
            verify(strip(lastBank, 6).bindingsActive)
            for (let slot = 7; slot < 10; ++slot)
                verify(!strip(lastBank, slot).bindingsActive, "bank strip " + slot + " gives way")
            const fader = createTemporaryObject(faderControl, testCase,
                                                {sectionIndex: Surface.masterSectionIndex, index: 8})
            const old = pinned[1].faderGain
            pinned[1].faderGain = -10
            tryCompare(fader, "value", 260, 5000)
            pinned[1].faderGain = old
            win.showSpillset = false
            verify(strip(lastBank, 7).bindingsActive)
            pinned.forEach(function(channel) { uiModel.pinnedChannels.removeChannel(channel) })
        }

        function test_emptyingTheSpillModelHidesTheSpill() {
            const previous = uiModel.cgSpillModel
            const spillModel = createTemporaryObject(channelModel, testCase)
            spillModel.appendRow(input(1))
            uiModel.cgSpillModel = spillModel
            win.showCGSpill = true
            const spill = findChild(view, "cgSpill")
            verify(spill.visible)
            verify(findChild(spill, "spillStrip0") !== null)
            compare(findChild(spill, "spillStrip0").sectionIndex, view.cgSpillWorksurfaceIndex)
            spillModel.removeRow(0)
            compare(win.showCGSpill, false)
            verify(!spill.visible)
            uiModel.cgSpillModel = previous
        }

        function test_aSessionLoadDisablesTheButtonsUntilItEnds() {
            win.currentLayer = 1
            const recorder = createTemporaryObject(buttonRecorder, testCase, {target: win})
            const loads = []
            const note = function() { loads.push(uiModel.session.sessionLoading) }
            uiModel.session.sessionLoadingStateChanged.connect(note)
            sessionManager.loadCleanSession()
            tryVerify(function() { return loads.length >= 2 && !uiModel.session.sessionLoading }, 20000)
            uiModel.session.sessionLoadingStateChanged.disconnect(note)
            compare(recorder.layers, [false, true])
            compare(recorder.snapshots, [false, true])
            compare(recorder.overview, [false, true])
            compare(win.currentLayer, 0, "a load goes back to the first layer")
        }

        function test_turningAuxesToFadersDropsTheAuxSelection() {
            const content = findChild(win, "channelContent")
            win.selectChannelBlock(StripBlockType.AuxBlock)
            content.selectedAuxIndex = 2
            uiModel.session.preferences.auxesToFadersEnabled = true
            compare(content.selectedBlockType, StripBlockType.OutputBlock)
            compare(content.selectedAuxIndex, -1)
        }

        function test_sideRotaryTwoMovesTheActiveModesThresholds_data() {
            return [
                {tag: "three bands", mode: MultiDynamics.MultiBandCompressor},
                {tag: "single band", mode: MultiDynamics.SingleBandCompressor},
                {tag: "de-esser", mode: MultiDynamics.DeEsser}
            ]
        }

        function test_sideRotaryTwoMovesTheActiveModesThresholds(data) {
            const dynamics = input(3).multiDynamics
            const oldMode = dynamics.mode
            dynamics.mode = data.mode
            if (dynamics.mode !== data.mode) {
                dynamics.mode = oldMode
                skip("the core's multiband section does not take this mode")
            }
            const moved = data.mode === MultiDynamics.MultiBandCompressor ? dynamics.multiBandProcessors
                        : [data.mode === MultiDynamics.DeEsser ? dynamics.deEsserProcessor
                                                               : dynamics.singleBandProcessor]
            moved.forEach(function(processor) { processor.threshold = -30 })
            uiModel.selectChannel(input(3))
            const rotary = createTemporaryObject(sideRotary, testCase, {index: 2})
            rotary.rotate(5)
            moved.forEach(function(processor) { tryCompare(processor, "threshold", -29, 2000) })
            dynamics.mode = oldMode
        }

        function test_sideRotaryZeroFallsBackToTheTrim() {
            const channel = input(3)
            const old = channel.input.trim
            uiModel.selectChannel(channel)
            const rotary = createTemporaryObject(sideRotary, testCase, {index: 0})
            rotary.rotate(-2)
            tryCompare(channel.input, "trim", old - 1.0, 2000)
            channel.input.trim = old
        }
    }
}
