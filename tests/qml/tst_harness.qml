import QtQuick 2.15
import QtTest 1.2

TestCase {
    name: "Harness"

    function test_theProgramsContextProperties() {
        verify(uiModel !== null)
        verify(settings !== null)
        compare(typeof phrase.isTranslatable, "string")
    }
}
