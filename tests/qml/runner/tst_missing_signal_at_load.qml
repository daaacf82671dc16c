import QtQuick 2.5
import QtTest 1.2

// A Connections among the file's own objects whose handler names no signal of its target: the
// warning comes while the file loads, before any test function runs.
Item {
    id: root

    Connections {
        target: root

        function onNoSuchSignal() {
        }
    }

    TestCase {
        name: "MissingSignalAtLoad"

        function test_passesOnItsOwn() {
            verify(true)
        }
    }
}
