import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0
import Tervane.Worksurface 1.0

// The channel picker over the real banks, opened through the console window.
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

    // A picker made before any activation, as the window's preloading makes it.
    Component {
        id: bareHost
        Item {
            id: window
            property int currentLayer: 0
            property int visibleBankCount: 2
            property bool worksurfaceDisabled: false
            width: root.width
            height: root.height
            Loader {
                anchors.fill: parent
                source: "qrc:/ChannelPicker.qml"
            }
        }
    }

    function createWindow(testCase) {
        const host = testCase.createTemporaryObject(windowLoader, root)
        testCase.verify(host.status === Loader.Ready, "the console window loads")
        return host.item
    }

    function bankChannels() {
        const channels = []
        for (let b = 0; b < uiModel.banks.count; ++b) {
            const bank = uiModel.banks.bankAt(b)
            for (let i = 0; i < bank.rowCount(); ++i) {
                if (bank.channelAt(i))
                    channels.push(bank.channelAt(i))
            }
        }
        return channels
    }

    // Moves the channel of bank 0, slot 0 to the unused list; returns it.
    function parkFirstChannel() {
        const channel = uiModel.banks.bankAt(0).removeRow(0)
        uiModel.unusedChannels.appendRow(channel)
        return channel
    }

    function restoreParked(channel) {
        uiModel.unusedChannels.removeChannel(channel)
        uiModel.banks.bankAt(0).insertRow(0, channel)
    }

    function cellOf(testCase, picker, bankIndex, slot) {
        return testCase.findChild(testCase.findChild(picker, "pickerBank" + bankIndex), "bankCell" + slot)
    }

    TestCase {
        id: picking
        name: "ChannelPickerPicking"
        when: windowShown

        property var parked: null

        // The channel views of the destroyed windows finish building before the engine goes.
        function cleanupTestCase() { wait(1500) }

        function cleanup() {
            if (parked)
                restoreParked(parked)
            parked = null
            uiModel.masterBank = null
        }

        function openPicker(win, selected, excluded, types, maxCount) {
            const picker = win.openChannelPicker(selected || [], excluded || [], types || [], null, true, maxCount)
            tryCompare(picker, "viewStatus", ViewStatus.Active)
            return picker
        }

        function test_opensOnTheStackWithTheOpenersProperties() {
            const win = createWindow(picking)
            const first = uiModel.session.channels.firstInputChannel()
            const picker = win.openChannelPicker([first], [], [Orvenna.StripTypeAux], first, false, 4,
                                                 "Select up to 4 channels")
            compare(findChild(win, "viewStack").topViewName(), "Channel Picker")
            compare(picker.title, "Pick Channels")
            compare(picker.selectedItems, [first])
            compare(picker.activeItem, first)
            compare(picker.maxSelectionCount, 4)
            compare(picker.allowEmptySelection, false)
            compare(picker.infoText, "Select up to 4 channels")
            tryCompare(picker, "viewStatus", ViewStatus.Active)
            verify(cellOf(picking, picker, 0, 0).item.selected, "the active item is marked")
            verify(cellOf(picking, picker, 0, 0).item.picked)
            verify(!cellOf(picking, picker, 0, 1).item.selected)
        }

        function test_selectAllTakesEveryMatchingChannelButTheExcluded_data() {
            return [
                {tag: "inputs", type: Orvenna.StripTypeInput},
                {tag: "inputs with a master bank", type: Orvenna.StripTypeInput, master: true},
                {tag: "auxes", type: Orvenna.StripTypeAux},
                {tag: "all", type: Orvenna.StripTypeAll},
                {tag: "no argument", type: undefined}
            ]
        }

        function test_selectAllTakesEveryMatchingChannelButTheExcluded(data) {
            parked = parkFirstChannel()
            if (data.master)
                uiModel.masterBank = uiModel.banks.bankAt(2)
            const win = createWindow(picking)
            let channels = bankChannels()
            if (data.master) {
                const master = uiModel.masterBank
                for (let m = 0; m < master.rowCount(); ++m) {
                    if (master.channelAt(m) && channels.indexOf(master.channelAt(m)) === -1)
                        channels.push(master.channelAt(m))
                }
            }
            const excludedInput = channels[3]
            const excludedAux = channels.filter(function(c) { return c.type === Orvenna.StripTypeAux })[0]
            const picker = openPicker(win, [], [excludedInput, excludedAux], [Orvenna.StripTypeControlGroup])
            if (data.type === undefined)
                picker.selectAll()
            else
                picker.selectAll(data.type)
            const type = data.type === undefined ? Orvenna.StripTypeAll : data.type
            const expected = channels.concat([parked]).filter(function(c) {
                return (type === Orvenna.StripTypeAll || c.type === type) && c !== excludedInput
                        && c !== excludedAux && c.type !== Orvenna.StripTypeControlGroup
            })
            compare(picker.selectedItems.length, expected.length)
            for (let i = 0; i < expected.length; ++i)
                verify(picker.selected(expected[i]), expected[i].name)
            compare(picker.selectionCount, expected.length)
            const takesParked = type === Orvenna.StripTypeAll || type === Orvenna.StripTypeInput
            compare(picker.selected(parked), takesParked, "the unused channel")
            compare(findChild(picker, "unusedCell0").item.picked, takesParked, "the unused cell shows it")
            verify(!cellOf(picking, picker, 0, 4).item.picked, "the excluded input is left")
            if (data.master) {
                const masterCell = findChild(findChild(picker, "masterBank"), "masterCell0")
                verify(masterCell.active, "the master bank row is always active")
                verify(masterCell.item.picked, "the master bank's input is taken")
            }
        }

        function test_clicksPickAndUnpickUpToTheMaximum() {
            const win = createWindow(picking)
            const picker = openPicker(win, [], [], [], 10)
            for (let slot = 0; slot < 10; ++slot)
                mouseClick(cellOf(picking, picker, 0, slot))
            compare(picker.selectionCount, 10)
            const eleventh = cellOf(picking, picker, 1, 0)
            mouseClick(eleventh)
            compare(picker.selectionCount, 10)
            verify(!eleventh.item.picked, "the eleventh stays unpicked")
            verify(!picker.selected(eleventh.channel))
            mouseClick(cellOf(picking, picker, 0, 2))
            verify(!cellOf(picking, picker, 0, 2).item.picked, "a second click unpicks")
            mouseClick(eleventh)
            verify(eleventh.item.picked, "room again after an unpick")
        }

        function test_excludedChannelsCannotBePickedAndAreDimmed_data() {
            return [
                {tag: "by list", byType: false},
                {tag: "by strip type", byType: true}
            ]
        }

        function test_excludedChannelsCannotBePickedAndAreDimmed(data) {
            parked = parkFirstChannel()
            const win = createWindow(picking)
            const inBank = uiModel.banks.bankAt(0).channelAt(1)
            const picker = data.byType ? openPicker(win, [], [], [Orvenna.StripTypeInput])
                                       : openPicker(win, [], [inBank, parked], [])
            const cell = cellOf(picking, picker, 0, 1)
            const unusedCell = findChild(picker, "unusedCell0")
            verify(picker.channelExcluded(inBank))
            verify(picker.channelExcluded(null), "no channel counts as excluded")
            mouseClick(cell)
            mouseClick(unusedCell)
            compare(picker.selectionCount, 0)
            compare(findChild(cell.item, "dimming").opacity, 0.6)
            compare(findChild(unusedCell.item, "dimming").opacity, 0.6)
            verify(!cell.item.enabled)
            picker.unassignedDelegateComponent = Qt.createComponent("qrc:/UnitLabeledUnassignedPickerDelegate.qml")
            const labeled = findChild(picker, "unusedCell0")
            tryVerify(function() { return labeled.item && labeled.item.excluded })
            compare(findChild(labeled.item, "dimming").opacity, 0.6)
            verify(!findChild(labeled.item, "valueLabel").visible, "no value on an excluded channel")
            mouseClick(labeled)
            compare(picker.selectionCount, 0)
        }

        function test_theIconSwitchCoversBothAssignIcons() {
            const win = createWindow(picking)
            const channel = uiModel.banks.bankAt(0).channelAt(2)
            let group = null
            for (let i = 0; i < uiModel.session.channels.count && !group; ++i) {
                if (uiModel.session.channels.at(i).type === Orvenna.StripTypeControlGroup)
                    group = uiModel.session.channels.at(i)
            }
            group.addChannel(channel)
            const picker = openPicker(win, [], [], [])
            const cell = cellOf(picking, picker, 0, 2)
            const icons = findChild(cell.item, "assignIcons")
            verify(icons.visible, "the bus-assign and control-group icons show")
            const cgIcon = icons.children[1]
            compare(cgIcon.opacity, 1, "the control-group icon is lit for a member")
            cell.item.showCgAndBusAssignIconsOnDefaultDelegate = false
            verify(!icons.visible, "switched off, neither icon shows")
            group.removeChannel(channel)
        }

        function test_theOriginalSelectionIsHighlightedWhenAsked() {
            const win = createWindow(picking)
            const first = uiModel.banks.bankAt(0).channelAt(0)
            const picker = win.openChannelPicker([first], [], [], null, true)
            picker.highlightOriginalSelection = true
            tryCompare(picker, "viewStatus", ViewStatus.Active)
            const cell = cellOf(picking, picker, 0, 0)
            compare(findChild(cell.item, "dimming").opacity, 0.3)
            compare(findChild(cellOf(picking, picker, 0, 1).item, "dimming").opacity, 0)
        }

        function test_okHandsOverTheSelectionInClickOrder() {
            const win = createWindow(picking)
            const picker = openPicker(win)
            const spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: \"selectionDone\" }",
                                                 picking)
            spy.target = picker
            mouseClick(cellOf(picking, picker, 0, 5))
            mouseClick(cellOf(picking, picker, 0, 2))
            mouseClick(findChild(picker, "okButton"))
            compare(spy.count, 1)
            const bank = uiModel.banks.bankAt(0)
            compare(spy.signalArguments[0][0], [bank.channelAt(5), bank.channelAt(2)])
        }

        function test_bankCellsFollowTheLayer() {
            const win = createWindow(picking)
            const picker = openPicker(win)
            const perLayer = win.visibleBankCount
            verify(cellOf(picking, picker, 0, 0).bindingsActive)
            verify(!cellOf(picking, picker, perLayer, 0).bindingsActive)
            win.currentLayer = 1
            verify(!cellOf(picking, picker, 0, 0).bindingsActive)
            const firstOfLayer = cellOf(picking, picker, perLayer, 3)
            verify(firstOfLayer.bindingsActive)
            compare(firstOfLayer.item.sectionIndex, 0)
            compare(firstOfLayer.item.stripIndex, 3)
            tryCompare(findChild(picker, "bankArea"), "contentY", findChild(picker, "bankArea").height)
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

    TestCase {
        id: surface
        name: "ChannelPickerSurface"
        when: windowShown

        function initTestCase() {
            Surface.settings.type = SurfaceSettings.Software
            Surface.settings.mode = SurfaceSettings.Zorlo
            Surface.connect()
            tryVerify(function() { return Surface.section(0) !== null && Surface.section(0).temperature > 0 }, 10000)
        }

        function cleanupTestCase() { wait(1500) }

        function control(component, section, index, properties) {
            const props = properties || {}
            props.sectionIndex = section
            props.index = index
            return createTemporaryObject(component, surface, props)
        }

        function test_theSurfaceActsOnTheChannelsShown_data() {
            return [
                {tag: "mute", type: ButtonBinding.Mute, property: "muteEnabled"},
                {tag: "solo", type: ButtonBinding.Solo, property: "soloEnabled"}
            ]
        }

        function test_theSurfaceActsOnTheChannelsShown(data) {
            const win = createWindow(surface)
            const picker = win.openChannelPicker([], [], [], null, true)
            tryCompare(picker, "viewStatus", ViewStatus.Active)
            win.currentLayer = 1
            const channel = uiModel.banks.bankAt(win.visibleBankCount).channelAt(4)
            const before = channel[data.property]
            const button = control(buttonControl, 0, 4, {type: data.type})
            button.pressed = true
            button.pressed = false
            tryCompare(channel, data.property, !before, 2000)
            channel[data.property] = before
            soloChannel.clearSolos()
        }

        function test_theSurfaceFaderMovesTheChannelShown() {
            const win = createWindow(surface)
            const picker = win.openChannelPicker([], [], [], null, true)
            tryCompare(picker, "viewStatus", ViewStatus.Active)
            const channel = uiModel.banks.bankAt(0).channelAt(2)
            const old = channel.faderGain
            const fader = control(faderControl, 0, 2)
            channel.faderGain = -10
            tryCompare(fader, "value", 260, 5000)
            fader.touched = true
            fader.value = 430
            fader.touched = false
            tryVerify(function() { return Math.abs(channel.faderGain - 2.5) < 0.05 }, 5000)
            channel.faderGain = old
        }
    }

    TestCase {
        id: unbound
        name: "ChannelPickerBeforeActivation"
        when: windowShown

        function test_aCreatedPickerHasNoModelsUntilItActivates() {
            const host = createTemporaryObject(bareHost, root)
            const picker = host.children[0].item
            verify(picker)
            verify(!findChild(picker, "pickerBank0"), "no banks before the first activation")
            verify(!picker._modelsBound)
            picker.viewStatus = ViewStatus.Activating
            verify(findChild(picker, "pickerBank0"), "banks after it")
        }
    }
}
