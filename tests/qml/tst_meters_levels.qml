import QtQuick 2.15
import QtTest 1.2
import Tervane.Components 2.0
import orvenna 1.0

// Every painted meter of the views, as the renderer draws it in the real console window: dark in its
// background colour while nothing is metered, lit once the console's meters read a level.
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

    PixelReader {
        id: pixelReader
        width: 1200
        height: 800
    }

    TestCase {
        id: meters
        name: "MeterLevels"
        when: windowShown

        readonly property var channels: uiModel.session.channels
        property var host: null
        property var win: null

        function init() {
            meterLevels.setAll(0)
            host = windowLoader.createObject(root)
            verify(host.status === Loader.Ready, "the console window loads")
            win = host.item
        }

        function cleanup() {
            meterLevels.setAll(0)
            const stack = findChild(win, "viewStack")
            tryVerify(function() { return !stack._preloading }, 5000)
            firstInput().multiDynamics.clear()
            uiModel.selectChannel(null)
            win = null
            // Gone before the next test, and before the engine, with whatever it was still building.
            host.destroy()
            host = null
            wait(1)
        }

        function firstInput() {
            for (let i = 0; channels.at(i); ++i) {
                if (channels.at(i).type === Orvenna.StripTypeInput)
                    return channels.at(i)
            }
            return null
        }

        // The painted meters under item that show a model's value.
        function shownMeters(item, found) {
            found = found || []
            if (!item.visible)
                return found
            const meter = item.drawValue !== undefined && item.drawWhenNotEnabled !== undefined
            if (meter && item.model && item.drawValue && item.width > 0 && item.height > 0)
                found.push(item)
            const children = item.children || []
            for (let i = 0; i < children.length; ++i)
                shownMeters(children[i], found)
            return found
        }

        // The kind of a meter item as its class names it.
        function kind(meter) {
            return String(meter).replace(/^.*::/, "").replace(/[_(].*$/, "")
        }

        // Whether a shown child of the meter, such as a threshold marker, covers part of the pixel.
        function underChild(meter, x, y) {
            for (let i = 0; i < meter.children.length; ++i) {
                const child = meter.children[i]
                if (child.visible && x + 1 > child.x && x < child.x + child.width && y + 1 > child.y
                        && y < child.y + child.height)
                    return true
            }
            return false
        }

        // The colours the meter itself draws along its long middle line, in whole pixels.
        function middleLine(meter) {
            const drawn = pixelReader.pixels(meter, meters)
            const vertical = meter.height > meter.width
            const line = []
            for (let i = 0; i < Math.floor(vertical ? meter.height : meter.width); ++i) {
                const x = vertical ? Math.floor(meter.width / 2) : i
                const y = vertical ? i : Math.floor(meter.height / 2)
                if (!underChild(meter, x, y))
                    line.push(drawn.pixel(x, y))
            }
            return line
        }

        function litPixels(meter) {
            return middleLine(meter).filter(function(colour) {
                return !Qt.colorEqual(colour, meter.backgroundColor)
            }).length
        }

        function openView(name) {
            switch (name) {
            case "strips":
                return findChild(win, "viewStack").topChannelView
            case "multiband strips":
                firstInput().multiDynamics.mode = MultiDynamics.MultiBandCompressor
                return findChild(win, "viewStack").topChannelView
            case "compressor":
                uiModel.selectChannel(firstInput())
                return win.openMultiDynamicsView()
            case "multiband":
                firstInput().multiDynamics.mode = MultiDynamics.MultiBandCompressor
                uiModel.selectChannel(firstInput())
                return win.openMultiDynamicsView()
            case "routing":
                return win.openIORoutingView("Routing", {routeSelectionType: RouteSelectionType.InputRoute})
            case "graphic equalisers":
                return win.openGEQView()
            }
            return null
        }

        function test_idleMetersAreDarkAndMetersWithALevelLit_data() {
            return [
                {tag: "strips", kinds: ["QuickMeter", "QuickGainReductionMeter"]},
                {tag: "multiband strips", kinds: ["QuickMeter", "QuickGainReductionMeter"]},
                {tag: "compressor", kinds: ["QuickMeter", "ReducedOutputMeter", "QuickGainReductionMeter"]},
                {tag: "multiband", kinds: ["QuickMeter", "ReducedOutputMeter", "QuickGainReductionMeter"],
                 allBands: true},
                {tag: "routing", kinds: ["QuickMeter"]},
                {tag: "graphic equalisers", kinds: ["QuickMeter"]}
            ]
        }

        function test_idleMetersAreDarkAndMetersWithALevelLit(data) {
            const view = openView(data.tag)
            verify(view, "the view opens")
            tryCompare(view, "viewStatus", ViewStatus.Active)
            if (data.allBands)
                mouseClick(findChild(view, "allBandsButton"))
            waitForRendering(view)

            const shown = shownMeters(view)
            const kinds = shown.map(kind)
            for (const expected of data.kinds)
                verify(kinds.indexOf(expected) >= 0, "the view shows a " + expected + ": " + kinds)
            for (const meter of shown) {
                const name = kind(meter) + " " + meter.objectName + " at " + meter.mapToItem(win, 0, 0)
                compare(meter.backgroundColor.a, 1, name + " masks with an opaque colour")
                compare(litPixels(meter), 0, name + " is dark without a level")
            }

            // 115 of the 120 steps of a level meter; 12.5 dB below unity on a gain-reduction meter.
            verify(meterLevels.setAll(230) > 0)
            waitForRendering(view)
            for (const meter of shown) {
                const name = kind(meter) + " " + meter.objectName + " at " + meter.mapToItem(win, 0, 0)
                verify(litPixels(meter) > 0, name + " lights with a level")
            }
        }

        // A gain-reduction meter that no view gives a colour masks in the channel meters' colour.
        function test_gainReductionMetersOfTheStripsTakeTheChannelMetersBackground() {
            firstInput().multiDynamics.mode = MultiDynamics.MultiBandCompressor
            const strips = findChild(win, "viewStack").topChannelView
            waitForRendering(strips)
            const reductions = shownMeters(strips).filter(function(meter) {
                return kind(meter) === "QuickGainReductionMeter"
            })
            verify(reductions.length > 0, "the strips show gain-reduction meters")
            for (const meter of reductions)
                verify(Qt.colorEqual(meter.backgroundColor, colors.meterBackground), String(meter.backgroundColor))
        }
    }
}
