import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import PelmoraTest 1.0

// The indicator that the console window shows while a session loads.
Item {
    id: root

    // The console window as the indicator sees it by its id.
    property Item window: null

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    TemporaryVolumes {
        id: files
    }

    Component {
        id: windowLoader
        Loader {
            source: "qrc:/Window.qml"
            width: root.width
            height: root.height
        }
    }

    function createIndicator(testCase) {
        const host = testCase.createTemporaryObject(windowLoader, root)
        testCase.verify(host.status === Loader.Ready, "the console window loads")
        window = host.item
        const component = Qt.createComponent("qrc:/SessionLoadIndicator.qml")
        testCase.compare(component.status, Component.Ready, component.errorString())
        // It goes with the window, as the window's own indicator does.
        return component.createObject(window)
    }

    TestCase {
        id: indicator
        name: "SessionLoadIndicator"
        when: windowShown

        // The channel view the window opens after a load makes its strips asynchronously; let them
        // finish before the engine goes, or it warns about objects still being created.
        function cleanupTestCase() { wait(500) }

        function test_progress_data() {
            return [
                {tag: "3 of 10", current: 3, total: 10, progress: 30, text: "3 of 10", spinner: false},
                {tag: "10 of 10", current: 10, total: 10, progress: 100, text: "10 of 10", spinner: false},
                {tag: "1 of 3", current: 1, total: 3, progress: 100 / 3, text: "1 of 3", spinner: false},
                {tag: "two snapshots", current: 1, total: 2, progress: 100, text: "", spinner: true},
                {tag: "one snapshot", current: 1, total: 1, progress: 100, text: "", spinner: true}
            ]
        }

        function test_progress(data) {
            const item = createIndicator(indicator)
            item.showIndicator()
            tryCompare(item, "visible", true)
            item.snapshotPreLoadingProgress(data.current, data.total)
            fuzzyCompare(item.snapshotProgress, data.progress, 1e-9)
            compare(item.progressString, data.text)
            compare(item.showSpinner, data.spinner)
            compare(findChild(item, "progressText").visible, data.text !== "")
            compare(findChild(item, "spinner").visible, data.spinner)
            compare(findChild(item, "snapshotIcon").visible, !data.spinner)
        }

        function test_finishedPreloadingTurnsToChannels() {
            const item = createIndicator(indicator)
            item.showIndicator()
            item.snapshotPreLoadingProgress(3, 10)
            item.snapshotPreLoadingFinished()
            compare(item.showSpinner, true)
            compare(item.loadingString, "Loading channel data")
            compare(item.progressString, "")
        }

        function test_hidingFadesOutAndPreloadsTheViews() {
            const item = createIndicator(indicator)
            item.showIndicator()
            tryCompare(item, "opacity", 1)
            item.snapshotPreLoadingProgress(3, 10)
            compare(window._preLoadDone, false)
            item.hideIndicator()
            tryCompare(item, "visible", false)
            compare(window._preLoadDone, true, "the window preloads its views once the indicator is gone")
            compare(item.snapshotProgress, 0)
            compare(item.showProgressIndicator, true)
            compare(item.showSpinner, true)
            compare(item.loadingString, "")
        }

        function test_aCleanLoadIsShownByTheWindow() {
            const host = createTemporaryObject(windowLoader, root)
            const win = host.item
            sessionManager.loadCleanSession()
            verify(uiModel.session.sessionLoading)
            const shown = win._loadingIndicator
            verify(shown !== null, "the window shows the indicator")
            tryCompare(shown, "visible", true)
            compare(shown.isNewSession, true)
            compare(shown.loadingString, "Creating new session")
            compare(shown.showSpinner, true)
            tryCompare(uiModel.session, "sessionLoading", false, 20000)
            compare(win._loadingIndicator, null)
            tryCompare(win, "_preLoadDone", true, 1000, "the fade-out ends before the window drops the indicator")
        }

        function test_aFileLoadNamesTheFile() {
            verify(files.makeFolder("shows"))
            sessionManager.saveSessionAs(files.url("shows/<b>Gala.session"))
            verify(files.exists("shows/<b>Gala.session"))
            const host = createTemporaryObject(windowLoader, root)
            const win = host.item
            sessionManager.loadSessionFrom(files.url("shows/<b>Gala.session"))
            const shown = win._loadingIndicator
            verify(shown !== null, "the window shows the indicator")
            tryCompare(shown, "visible", true)
            compare(shown.isNewSession, false)
            compare(shown.loadingString, "Loading snapshot data from\n<b>Gala.session")
            compare(findChild(shown, "loadingText").textFormat, Text.PlainText)
            tryCompare(uiModel.session, "sessionLoading", false, 20000)
            sessionManager.updateSessionFileUrl("")
        }
    }
}
