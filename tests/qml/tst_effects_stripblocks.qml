import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0

// The send block's route lines over the real sockets, routed through the core.
Item {
    id: scene

    width: 400
    height: 400

    TestCase {
        name: "SendBlockRoutes"
        when: windowShown

        property var routed: []
        property var madeStereo: null

        function input(number) { return uiModel.banks.bankAt(0).channelAt(number - 1) }

        function stereoInput() {
            for (let slot = 1; slot <= 10; ++slot) {
                if (input(slot).isStereo)
                    return input(slot)
            }
            madeStereo = input(9)
            madeStereo.isStereo = true
            return madeStereo
        }

        function cleanup() {
            routed.forEach(function(receiver) { receiver.setAudioSource(null) })
            routed = []
            if (madeStereo)
                madeStereo.isStereo = false
            madeStereo = null
        }

        // Feeds the insert returns of the first `count` other inputs from the sender.
        function route(sender, except, count) {
            for (let slot = 1; routed.length < count; ++slot) {
                const channel = input(slot)
                if (channel === except)
                    continue
                const receiver = channel.postInsert.returnReceiver.leftSocket
                receiver.setAudioSource(sender)
                verify(receiver.isRoutedTo(sender))
                routed.push(receiver)
            }
        }

        function routeLines(block) {
            const lines = []
            for (let i = 0; i < 4; ++i) {
                const line = findChild(block, "routeLine" + i)
                lines.push(line.visible ? line.text : null)
            }
            return lines
        }

        function test_leftRoutes_data() {
            return [
                {tag: "stereo, three routes", stereo: true, routes: 3, lines: ["L: 3 Routes", null, "R: Not Set", null]},
                {tag: "stereo, one route: its name", stereo: true, routes: 1, lines: ["L: %1", null, "R: Not Set", null]},
                {tag: "stereo, none: no prefix, no right line", stereo: true, routes: 0,
                 lines: ["Not Set", null, null, null]},
                {tag: "mono, two routes: no prefix", stereo: false, routes: 2, lines: ["2 Routes", null, null, null]}
            ]
        }

        function test_leftRoutes(data) {
            const channel = data.stereo ? stereoInput() : input(2)
            compare(channel.isStereo, data.stereo)
            const source = channel.postInsert.sendSource
            route(source.leftSocket, channel, data.routes)
            const component = Qt.createComponent("qrc:/SendBlock.qml")
            compare(component.status, Component.Ready, component.errorString())
            const block = createTemporaryObject(component, scene, {
                channel: channel, width: 200, height: 60,
                leftSocket: source.leftSocket, rightSocket: data.stereo ? source.rightSocket : null
            })
            compare(block.leftSenderCount, data.routes)
            compare(block.totalSenders, data.routes)
            const expected = data.lines.slice()
            if (data.routes === 1)
                expected[0] = expected[0].arg(routed[0].fullName)
            compare(routeLines(block), expected)
            verify(Qt.colorEqual(findChild(block, "routeLine0").color,
                                 data.routes > 0 ? colors.lightText : colors.darkText))
        }

        function test_countsFollowRoutingLater() {
            const channel = input(2)
            const source = channel.postInsert.sendSource
            const component = Qt.createComponent("qrc:/SendBlock.qml")
            const block = createTemporaryObject(component, scene, {channel: channel, leftSocket: source.leftSocket})
            compare(block.totalSenders, 0)
            route(source.leftSocket, channel, 2)
            tryCompare(block, "leftSenderCount", 2)
            routed[0].setAudioSource(null)
            tryCompare(block, "leftSenderCount", 1)
            compare(routeLines(block)[0], routed[1].fullName)
        }
    }
}
