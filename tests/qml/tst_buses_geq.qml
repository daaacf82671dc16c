import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0
import Tervane.Worksurface 1.0

// The graphic equaliser view over the session's equalisers, in the real console window, with the
// software surface's faders and buttons.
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

    // Reads back what the renderer drew for an item: grabbed, copied into an image, drawn on a canvas.
    Canvas {
        id: pixelReader

        function pixels(item) {
            let grabbed = false
            item.grabToImage(function(result) {
                grabImage.source = result.url
                grabbed = true
            })
            geq.tryVerify(function() { return grabbed }, 2000, "the item is grabbed")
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

        width: 400
        height: 200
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
        id: geq
        name: "GraphicEqualisersView"
        when: windowShown

        property var win: null
        property var view: null

        readonly property var items: uiModel.session.graphicEqModel

        function initTestCase() {
            Surface.settings.type = SurfaceSettings.Software
            Surface.settings.mode = SurfaceSettings.Zorlo
            Surface.connect()
            tryVerify(function() { return Surface.section(0) !== null && Surface.section(0).temperature > 0 }, 10000)
        }

        // Lets the engine finish the delegates the last window's views were still making.
        function cleanupTestCase() {
            wait(1000)
        }

        function init() {
            win = createTemporaryObject(windowLoader, root).item
            view = win.openGEQView()
            tryCompare(view, "viewStatus", ViewStatus.Active)
            tryVerify(function() { return view.selectedItem !== null })
        }

        function cleanup() {
            // The window preloads views in the background; it must not be torn down halfway.
            const stack = findChild(win, "viewStack")
            tryVerify(function() { return !stack._preloading }, 5000)
            for (let i = 0; i < items.count; ++i) {
                const item = items.itemAt(i)
                item.flatten()
                item.safeEnabled = false
                item.removeFromGang()
            }
            gangManager.validateGangs()
        }

        function band(item, index) { return item.bands.itemAt(index) }

        function positionAt(index) {
            const list = view.faderList
            tryVerify(function() { return list.itemAtIndex(index) !== null })
            return list.itemAtIndex(index)
        }

        function test_firstEqualiserIsSelectedAndAnalysed() {
            compare(view.selectedItem, items.itemAt(0))
            compare(uiModel.spectrumAnalyzerLeft.source, items.itemAt(0).senderSocket)
            verify(!win.layerButtonsEnabled)
            view.selectItem(items.itemAt(2))
            compare(uiModel.spectrumAnalyzerLeft.source, items.itemAt(2).senderSocket)
            findChild(win, "viewStack").pop()
            tryCompare(uiModel.spectrumAnalyzerLeft, "source", null)
            verify(win.layerButtonsEnabled)
        }

        function test_soloExchangesTheRememberedGain_data() {
            return [
                {tag: "second press restores", moveBetween: false, afterSecond: 6},
                {tag: "a fader move in between: 0", moveBetween: true, afterSecond: 0}
            ]
        }

        function test_soloExchangesTheRememberedGain(data) {
            const target = band(view.selectedItem, 0)
            target.gain = 6
            positionAt(0)
            tryVerify(function() { return positionAt(0).bound })
            const solo = createTemporaryObject(buttonControl, geq,
                                               {type: ButtonBinding.Solo, sectionIndex: 0, index: 0})
            solo.pressed = true
            tryCompare(target, "gain", 0, 2000)
            solo.pressed = false
            if (data.moveBetween) {
                const fader = createTemporaryObject(faderControl, geq, {sectionIndex: 0, index: 0})
                fader.touched = true
                fader.value = 300
                fader.touched = false
                tryVerify(function() { return target.gain > 0 }, 2000, "the surface fader moved the band")
            }
            solo.pressed = true
            tryCompare(target, "gain", data.afterSecond, 2000)
            solo.pressed = false
        }

        function test_scrolledFadersBindFromTheFirstShownBand() {
            const list = view.faderList
            list.contentX = view.faderWidth * 10
            compare(view.rangeStart, 10)
            tryVerify(function() { return positionAt(10).bound })
            verify(!positionAt(9).bound)
            const fader = createTemporaryObject(faderControl, geq, {sectionIndex: 0, index: 0})
            fader.touched = true
            fader.value = 400
            fader.touched = false
            const selected = view.selectedItem
            tryVerify(function() { return band(selected, 10).gain > 0 }, 2000, "band 10 follows fader 0")
            compare(band(selected, 0).gain, 0)
            list.contentX = 0
        }

        function test_copyNeverOffersTheSelectedEqualiser() {
            const source = view.selectedItem
            band(source, 3).gain = 4
            view.openPicker(GEQSelectionAction.CopyAction)
            const picker = view.picker
            verify(picker)
            tryCompare(picker, "viewStatus", ViewStatus.Active)
            verify(picker.excluded(source))
            const grid = findChild(picker, "pickerGrid")
            tryVerify(function() { return grid.itemAtIndex(0) !== null && grid.itemAtIndex(1) !== null })
            verify(!grid.itemAtIndex(0).enabled, "the selected equaliser is disabled")
            mouseClick(grid.itemAtIndex(0))
            verify(!picker.selected(source))
            mouseClick(grid.itemAtIndex(1))
            verify(picker.selected(items.itemAt(1)))
            mouseClick(findChild(picker, "okButton"))
            compare(band(items.itemAt(1), 3).gain, 4)
            compare(view.picker, null)
        }

        function itemWithText(parent, name, text) {
            for (let i = 0; i < parent.children.length; ++i) {
                const child = parent.children[i]
                if (child.objectName === name && child.text === text && child.visible)
                    return child
                const inner = itemWithText(child, name, text)
                if (inner)
                    return inner
            }
            return null
        }

        function near(colour, expected) {
            return Math.abs(colour.r - expected.r) < 0.08 && Math.abs(colour.g - expected.g) < 0.08
                    && Math.abs(colour.b - expected.b) < 0.08
        }

        // A band moved on equaliser 1 and copied to 2 and 3 through the top bar's Copy and the picker
        // shows on all three tiles, each on the equaliser background.
        function test_everyTileDrawsItsBands() {
            const source = view.selectedItem
            compare(source, items.itemAt(0))
            band(source, 5).gain = 8
            const copy = itemWithText(win, "actionItem", "Copy")
            verify(copy, "the top bar offers Copy")
            tryVerify(function() { return copy.x > 0 }, 2000)
            waitForRendering(win)
            mouseClick(copy)
            tryVerify(function() { return view.picker !== null && view.picker.viewStatus === ViewStatus.Active })
            const picker = view.picker
            const pickerGrid = findChild(picker, "pickerGrid")
            tryVerify(function() { return pickerGrid.itemAtIndex(2) !== null })
            mouseClick(pickerGrid.itemAtIndex(1))
            mouseClick(pickerGrid.itemAtIndex(2))
            mouseClick(findChild(picker, "okButton"))
            tryCompare(view, "picker", null)
            compare(band(items.itemAt(2), 5).gain, 8)

            const grid = findChild(view, "geqGrid")
            tryCompare(findChild(win, "viewStack"), "currentItem", view)
            for (let index = 0; index < 3; ++index) {
                const thumbnail = findChild(grid.itemAtIndex(index), "thumbnail")
                const image = pixelReader.pixels(thumbnail)
                const bands = items.itemAt(index).bands.rowCount()
                const spacing = thumbnail.width / bands
                const perDb = thumbnail.height * 0.95 / (2 * thumbnail.maxGain)
                const barColour = index === 0 ? colors.lightText : colors.geqHighlight
                const bar = image.pixel(Math.round(6 * spacing), Math.round(thumbnail.height / 2 - 4 * perDb))
                verify(near(bar, barColour), "tile " + (index + 1) + " draws band 6 raised: " + bar)
                const flat = image.pixel(Math.round(7 * spacing), Math.round(thumbnail.height / 2 - 4 * perDb))
                verify(!near(flat, barColour), "tile " + (index + 1) + " draws band 7 flat")
                const background = image.pixel(Math.round((bands - 2.5) * spacing), 2)
                verify(near(background, colors.geqBackground), "tile " + (index + 1) + " background " + background)
            }
        }

        function test_gangPickerStartsWithTheSelectedAlone() {
            const source = view.selectedItem
            verify(!source.belongsToGang)
            view.openPicker(GEQSelectionAction.GangAction)
            const picker = view.picker
            tryCompare(picker, "viewStatus", ViewStatus.Active)
            verify(picker.selected(source))
            compare(picker.selectionCount, 1)
            verify(!picker.excluded(source))
            compare(picker.activeItem, source)
            compare(view.topBarActions[3].text, "Add Gang")
            picker.addItem(items.itemAt(1))
            compare(view.addedItems.length, 1)
            picker.removeItem(items.itemAt(1))
            compare(view.addedItems.length, 0)
            compare(view.removedItems.length, 1)
        }

        function test_anotherEqualiserMovesTheFadersAndForgets() {
            const first = view.selectedItem
            const second = items.itemAt(1)
            band(second, 0).gain = 5
            band(first, 0).gain = 3
            const position = positionAt(0)
            position.solo()
            compare(band(first, 0).gain, 0)
            compare(position.rememberedGain, 3)
            view.selectItem(second)
            compare(position.band, band(second, 0))
            compare(position.rememberedGain, 0)
            compare(findChild(position, "bandFader").value, 5)
        }

        function test_safeTogglesEveryEqualiser() {
            compare(view.topBarActions[2].text, "Safe Off")
            view.topBarActions[2].trigger()
            for (let i = 0; i < items.count; ++i)
                verify(items.itemAt(i).safeEnabled)
            compare(view.topBarActions[2].text, "Safe On")
            view.topBarActions[2].trigger()
            verify(!items.itemAt(items.count - 1).safeEnabled)
        }

        function test_spectrumOnTheRightScreenAndBandMeters() {
            const area = findChild(view, "spectrumArea")
            compare(area.x + area.width, view.width)
            compare(area.width, Math.min(view.width, settings.screenWidth))
            const spectrogram = findChild(area, "spectrogram")
            compare(spectrogram.rotation, 90)
            compare(spectrogram.height, area.width)
            const analyser = uiModel.spectrumAnalyzerLeft
            compare(spectrogram.leftSpectrogram, analyser)
            compare(spectrogram.rightSpectrogram, null)
            verify(Qt.colorEqual(spectrogram.midColor, colors.geqHighlight), "the levels are drawn in a visible colour")
            compare(findChild(positionAt(0), "bandMeter").model, analyser.itemAt(0))
            compare(findChild(positionAt(7), "bandMeter").model, analyser.itemAt(7))
        }

        function test_flattenTheSelected() {
            const selected = view.selectedItem
            band(selected, 5).gain = 3
            view.topBarActions[1].trigger()
            compare(band(selected, 5).gain, 0)
        }
    }
}
