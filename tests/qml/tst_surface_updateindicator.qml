import QtQuick 2.15
import QtTest 1.2

// The overlay that covers a screen while its section takes new firmware.
Item {
    id: scene

    width: settings.screenWidth
    height: settings.screenHeight

    MouseArea {
        id: underneath
        anchors.fill: parent
    }

    TestCase {
        id: testCase

        function createIndicator(properties) {
            const component = Qt.createComponent("qrc:/SectionUpdateIndicator.qml")
            compare(component.status, Component.Ready, component.errorString())
            return createTemporaryObject(component, scene, properties)
        }

        name: "SurfaceUpdateIndicator"
        when: windowShown

        Component {
            id: spyComponent
            SignalSpy {}
        }

        function test_textsFollowTheProgress_data() {
            return [
                { tag: "under way", progress: 50, version: 34, status: "Updating Section", icon: "updatingIcon",
                  versionShown: false },
                { tag: "complete", progress: 100, version: 34, status: "Updating Complete", icon: "completeIcon",
                  versionShown: true },
                { tag: "complete without a version", progress: 100, version: 0, status: "Updating Complete",
                  icon: "completeIcon", versionShown: false }
            ]
        }

        function test_textsFollowTheProgress(data) {
            const indicator = createIndicator({ progress: data.progress, version: data.version })
            compare(indicator.width, settings.screenWidth)
            compare(indicator.height, settings.screenHeight)
            compare(findChild(indicator, "statusText").text, data.status)
            for (const icon of ["updatingIcon", "completeIcon"])
                compare(findChild(indicator, icon).visible, icon === data.icon, icon)
            const versionText = findChild(indicator, "versionText")
            compare(versionText.visible, data.versionShown)
            if (data.versionShown)
                compare(versionText.text, "New code version: V" + data.version)
        }

        function test_completionHidesAfterFiveSeconds() {
            const indicator = createIndicator({ progress: 50, version: 34 })
            const hidden = createTemporaryObject(spyComponent, testCase, { target: indicator, signalName: "hide" })
            tryCompare(indicator, "opacity", 1)
            wait(300)
            compare(hidden.count, 0, "nothing hides before completion")

            indicator.progress = 100
            const completedAt = Date.now()
            compare(findChild(indicator, "versionText").text, "New code version: V34")
            hidden.wait(7000)
            verify(Date.now() - completedAt >= 5000, "hid after " + (Date.now() - completedAt) + " ms")
            compare(indicator.opacity, 0)
            wait(200)
            compare(hidden.count, 1)
        }

        function test_closeButtonHidesOnce() {
            const indicator = createIndicator({ progress: 100, version: 34 })
            const hidden = createTemporaryObject(spyComponent, testCase, { target: indicator, signalName: "hide" })
            const closeButton = findChild(indicator, "closeButton")
            compare(closeButton.width, metrics.stripWidth * 0.75)
            compare(closeButton.x + closeButton.width, indicator.width)
            compare(closeButton.y, 0)
            mouseClick(closeButton)
            mouseClick(closeButton)
            hidden.wait(2000)
            wait(5500)
            compare(hidden.count, 1, "neither a second click nor the timer hides it again")
        }

        function test_swallowsTheMouse() {
            const indicator = createIndicator({ progress: 50 })
            verify(indicator !== null)
            const pressed = createTemporaryObject(spyComponent, testCase, { target: underneath, signalName: "pressed" })
            mouseClick(scene, 300, 300)
            mouseWheel(scene, 300, 300, 0, 120)
            compare(pressed.count, 0)
        }
    }
}
