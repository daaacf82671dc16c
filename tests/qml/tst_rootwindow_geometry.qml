import QtQuick 2.15
import QtTest 1.2
import Qt.labs.settings 1.0

// The root window's stored geometry: a usable one is taken, any other gives the default size on
// the primary screen.
TestCase {
    id: testCase

    name: "RootWindowGeometry"

    readonly property int defaultWidth: settings.screenWidth + metrics.stripWidth
    readonly property int defaultHeight: settings.screenHeight

    // The program's settings store, which the root window reads under the same keys.
    Settings {
        id: store
    }

    function onPrimaryScreen(window) {
        const screen = Qt.application.screens[0]
        return window.x < screen.virtualX + screen.width && window.x + window.width > screen.virtualX
            && window.y < screen.virtualY + screen.height && window.y + window.height > screen.virtualY
    }

    function test_storedGeometry_data() {
        return [
            { tag: "usable", stored: [30, 20, 1300, 700], kept: true },
            { tag: "off every screen", stored: [100000, -100000, 900, 700], kept: false },
            { tag: "zero", stored: [0, 0, 0, 0], kept: false },
            { tag: "negative size", stored: [10, 10, -500, -1], kept: false },
            { tag: "not a number", stored: ["left", "top", "wide", "high"], kept: false },
            { tag: "size not a number", stored: [10, 10, "NaN", 700], kept: false },
        ]
    }

    function test_storedGeometry(data) {
        const keys = ["x", "y", "width", "height"]
        for (let i = 0; i < keys.length; ++i)
            store.setValue(keys[i], data.stored[i])
        store.sync()
        const root = Qt.createComponent("qrc:/DesktopMain.qml").createObject(null)
        verify(root !== null)
        if (data.kept) {
            compare([root.x, root.y, root.width, root.height], data.stored)
        } else {
            compare(root.width, defaultWidth)
            compare(root.height, defaultHeight)
            verify(onPrimaryScreen(root), root.x + "," + root.y)
        }
        root.destroy()
        wait(0)
    }
}
