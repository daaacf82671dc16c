import QtQuick 2.5
import QtTest 1.2

// A Connections made by a test function whose handler names no signal of its target.
TestCase {
    id: testCase

    name: "MissingSignalInCase"

    Component {
        id: connections

        Connections {
            target: testCase

            function onNoSuchSignal() {
            }
        }
    }

    function test_passesOnItsOwn() {
        verify(createTemporaryObject(connections, testCase))
    }
}
