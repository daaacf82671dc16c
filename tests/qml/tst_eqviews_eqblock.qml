import QtQuick 2.15
import QtTest 1.2

// The strip's EQ block over the first input's real equaliser.
Item {
    id: scene

    width: 400
    height: 400

    TestCase {
        id: eqBlock
        name: "EqBlock"
        when: windowShown

        readonly property var channel: uiModel.session.channels.firstInputChannel()
        readonly property var passBand: channel.eq.passBand

        function cleanup() {
            passBand.highPassEnabled = false
            passBand.highPassFrequency = 20
        }

        function createBlock(eq) {
            const component = Qt.createComponent("qrc:/EQBlock.qml")
            compare(component.status, Component.Ready, component.errorString())
            const block = createTemporaryObject(component, scene, {eqObject: eq, width: metrics.stripWidth})
            verify(block)
            return block
        }

        function test_ctrlWheelMovesTheHighPass_data() {
            return [
                {tag: "off at 20 Hz, up: on at 21 Hz", enabled: false, frequency: 20, delta: 120,
                    modifiers: Qt.ControlModifier, expectEnabled: true, expectFrequency: 21},
                {tag: "off at 20 Hz, down: stays off at the bottom", enabled: false, frequency: 20, delta: -120,
                    modifiers: Qt.ControlModifier, expectEnabled: false, expectFrequency: 20},
                {tag: "on at 20 Hz, down: off", enabled: true, frequency: 20, delta: -120,
                    modifiers: Qt.ControlModifier, expectEnabled: false, expectFrequency: 20},
                {tag: "on at 100 Hz, up: 5 % higher, still on", enabled: true, frequency: 100, delta: 120,
                    modifiers: Qt.ControlModifier, expectEnabled: true, expectFrequency: 105},
                {tag: "off at 100 Hz, up: only the frequency", enabled: false, frequency: 100, delta: 120,
                    modifiers: Qt.ControlModifier, expectEnabled: false, expectFrequency: 105},
                {tag: "with Shift: ten steps", enabled: true, frequency: 100, delta: 120,
                    modifiers: Qt.ControlModifier | Qt.ShiftModifier, expectEnabled: true, expectFrequency: 150},
                {tag: "without Ctrl: nothing", enabled: false, frequency: 20, delta: 120,
                    modifiers: Qt.NoModifier, expectEnabled: false, expectFrequency: 20}
            ]
        }

        function test_ctrlWheelMovesTheHighPass(data) {
            passBand.highPassEnabled = data.enabled
            passBand.highPassFrequency = data.frequency
            const block = createBlock(channel.eq)
            mouseWheel(block, block.width / 2, block.height / 2, 0, data.delta, Qt.NoButton, data.modifiers)
            compare(passBand.highPassEnabled, data.expectEnabled)
            fuzzyCompare(passBand.highPassFrequency, data.expectFrequency, 0.01)
        }

        function test_highPassLabelShowsWhenOnOrActive_data() {
            return [
                {tag: "off", enabled: false, active: false, shown: false},
                {tag: "on", enabled: true, active: false, shown: true},
                {tag: "active block", enabled: false, active: true, shown: true}
            ]
        }

        function test_highPassLabelShowsWhenOnOrActive(data) {
            passBand.highPassEnabled = data.enabled
            const block = createBlock(channel.eq)
            block.active = data.active
            const label = findChild(block, "hpfLabel")
            compare(label.parent.visible, data.shown)
            block.showHpfLabel = false
            verify(!label.parent.visible)
        }

        function test_marksFollowTheBlock() {
            const block = createBlock(channel.eq)
            verify(!findChild(block, "orderSwappedIcon").visible)
            block.eqDynOrderSwapped = true
            verify(findChild(block, "orderSwappedIcon").visible)
            verify(!findChild(block, "dynamicsIcon").visible)
            channel.eq.bands.at(1).dynamicsEnabled = true
            verify(findChild(block, "dynamicsIcon").visible)
            channel.eq.bands.at(1).dynamicsEnabled = false
        }

        function test_withoutEqualiserNothingHappens() {
            const block = createBlock(null)
            mouseWheel(block, block.width / 2, block.height / 2, 0, 120, Qt.NoButton, Qt.ControlModifier)
            verify(!findChild(block, "hpfLabel").parent.visible)
            compare(passBand.highPassFrequency, 20)
        }
    }

    TestCase {
        id: logLabel
        name: "LogSeriesLabel"
        when: windowShown

        function test_labelSitsOnTheLogAxis_data() {
            return [
                {tag: "lowest", time: 0.001, centre: 0},
                {tag: "middle", time: Math.sqrt(0.001), centre: 150},
                {tag: "highest", time: 1, centre: 300}
            ]
        }

        function test_labelSitsOnTheLogAxis(data) {
            const axis = createTemporaryQmlObject("import QtQuick 2.15; Item { width: 300; height: 20 }", scene)
            const component = Qt.createComponent("qrc:/LogSeriesLabelDelegate.qml")
            compare(component.status, Component.Ready, component.errorString())
            const label = createTemporaryObject(component, axis, {timeInSeconds: data.time, minValue: 0.001,
                                                                  maxValue: 1, text: "1 s"})
            fuzzyCompare(label.x + label.width / 2, data.centre, 0.5)
        }

        function test_delegateReadsTheTimeRole() {
            const axis = createTemporaryQmlObject("import QtQuick 2.15; Item { width: 300; height: 20;"
                                                  + " property alias labels: repeater;"
                                                  + " Repeater { id: repeater; model: ListModel {"
                                                  + " ListElement { timeInSeconds: 0.1 } } } }", scene)
            axis.labels.delegate = Qt.createComponent("qrc:/LogSeriesLabelDelegate.qml")
            compare(axis.labels.count, 1)
            const label = axis.labels.itemAt(0)
            label.minValue = 0.001
            label.maxValue = 1
            fuzzyCompare(label.timeInSeconds, 0.1, 0.0001)
            fuzzyCompare(label.x + label.width / 2, 200, 0.5)
        }
    }
}
