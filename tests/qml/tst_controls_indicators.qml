import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0

// The stereo meter layouts, the pop-up indicators and the proportion bar.
Item {
    id: scene

    width: settings.screenWidth
    height: 800

    Item {
        id: threeScreens

        width: 3 * settings.screenWidth
        height: scene.height
    }

    TestCase {
        id: testCase

        name: "ControlsIndicators"
        when: windowShown

        function create(file, properties) {
            const component = Qt.createComponent("qrc:/" + file)
            compare(component.status, Component.Ready, component.errorString())
            const item = createTemporaryObject(component, scene, properties)
            verify(item !== null, file)
            return item
        }

        function test_stereoMeterLayout_data() {
            return [
                {tag: "mono", mode: Channel.Mono, shown: ["leftMeter"]},
                {tag: "stereo", mode: Channel.Stereo, shown: ["leftMeter", "lastMeter"]},
                {tag: "LCR", mode: Channel.LCR, shown: ["leftMeter", "secondMeter", "lastMeter"]},
                {tag: "LRM", mode: Channel.LRM, shown: ["leftMeter", "secondMeter", "gap", "lastMeter"]},
            ]
        }

        function test_stereoMeterLayout(data) {
            const meter = create("StereoMeter.qml", {height: 200, stereoMode: data.mode})
            const shown = Array.prototype.filter.call(meter.children, child => child.visible)
            shown.sort((a, b) => a.x - b.x)
            compare(shown.map(child => child.objectName), data.shown)
            const gap = findChild(meter, "gap")
            if (gap.visible)
                compare(gap.width, 1)
        }

        function test_stereoMeterRoutesTheModels_data() {
            return [
                {tag: "LCR centre in the middle", mode: Channel.LCR, second: "center", last: "right"},
                {tag: "LRM centre last", mode: Channel.LRM, second: "right", last: "center"},
            ]
        }

        function test_stereoMeterRoutesTheModels(data) {
            const stereo = uiModel.session.channels.firstInputChannel().input.meter
            const models = {right: stereo.right, center: stereo.left}
            verify(models.right && models.center)
            const meter = create("StereoMeter.qml", {height: 200, stereoMode: data.mode, rightMeterModel: models.right,
                                                     centerMeterModel: models.center})
            compare(findChild(meter, "secondMeter").item.model, models[data.second])
            compare(findChild(meter, "lastMeter").item.model, models[data.last])
        }

        function test_indicatorShowRestartsTheDisplayTime() {
            const indicator = create("Indicator.qml", {text: "Saved"})
            const box = findChild(indicator, "box")
            compare(box.opacity, 0)
            indicator.show()
            tryCompare(box, "opacity", 1)
            const interval = metrics.slowTime * 3
            wait(interval / 2)
            indicator.show()
            wait(interval * 3 / 4)
            compare(box.opacity, 1)
            tryCompare(box, "opacity", 0, interval * 2)
        }

        function test_indicatorStandsAtTheEndOfTheSeenPart_data() {
            const screen = settings.screenWidth
            return [
                {tag: "every screen seen", seenRight: undefined, x: 2 * screen},
                {tag: "the left screen seen", seenRight: screen, x: 0},
                {tag: "the middle screen seen", seenRight: 2 * screen, x: screen},
                {tag: "the middle of two screens seen", seenRight: 1.5 * screen, x: screen / 2},
            ]
        }

        // Over three screens, the box stands in the middle of the screen width that ends where the
        // part the user sees ends: on the master screen while every screen is seen.
        function test_indicatorStandsAtTheEndOfTheSeenPart(data) {
            const properties = {text: "Saved"}
            if (data.seenRight !== undefined)
                properties.seenRight = data.seenRight
            const indicator = createTemporaryObject(Qt.createComponent("qrc:/Indicator.qml"), threeScreens,
                                                    properties)
            const box = findChild(indicator, "box")
            const boxAt = box.mapToItem(threeScreens, 0, 0)
            compare(boxAt.x + box.width / 2, data.x + settings.screenWidth / 2)
            compare(boxAt.y + box.height / 2, threeScreens.height / 2)
        }

        function test_headphonesIndicatorLevelText_data() {
            return [
                {tag: "10.5 dB", dB: 10.5, level: true, eleven: false},
                {tag: "11 dB", dB: 11.0, level: false, eleven: true},
                {tag: "above 11 dB", dB: 11.5, level: false, eleven: false},
            ]
        }

        function test_headphonesIndicatorLevelText(data) {
            const indicator = create("HeadphonesIndicator.qml", {dBValue: data.dB})
            const level = findChild(indicator, "level")
            compare(level.visible, data.level)
            compare(findChild(indicator, "eleven").visible, data.eleven)
            if (data.level)
                verify(level.valueText.indexOf("10.5") >= 0, level.valueText)
        }

        function test_headphonesIndicatorShowsOnEveryChange() {
            const indicator = create("HeadphonesIndicator.qml", {})
            indicator.proportion = 0.5
            verify(indicator.timer.running)
            tryCompare(findChild(indicator, "box"), "opacity", 1)
            tryCompare(findChild(indicator, "box"), "opacity", 0, metrics.slowTime * 3)
        }

        function test_proportionFill_data() {
            return [
                {tag: "quarter", value: 25, width: 50},
                {tag: "empty", value: 0, width: 0},
                {tag: "full", value: 100, width: 200},
                {tag: "above the range", value: 150, width: 300},
                {tag: "below the range", value: -50, width: -100},
            ]
        }

        function test_proportionFill(data) {
            const bar = create("ValueProportionIndicator.qml", {width: 200, height: 10, value: data.value})
            compare(findChild(bar, "fill").width, data.width)
        }
    }
}
