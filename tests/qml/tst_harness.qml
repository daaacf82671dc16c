import QtQuick 2.15
import QtTest 1.2

TestCase {
    name: "Harness"

    function test_theProgramsContextProperties() {
        verify(uiModel !== null)
        verify(settings !== null)
        compare(typeof phrase.isTranslatable, "string")
    }

    // The lines of a thread that goes on logging after the last case reach the log on the main
    // thread, also while Qt Test ends.
    function test_aThreadLoggingPastTheLastCase() {
        backgroundLogger.start()
        wait(20)
    }
}
