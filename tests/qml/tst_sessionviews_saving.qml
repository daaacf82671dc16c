import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import PelmoraTest 1.0

// Saving the session through the console window's save dialog, and the indicator of a session load.
Item {
    id: root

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
            focus: true
        }
    }

    SignalSpy {
        id: savedSpy
        target: sessionManager
        signalName: "sessionSaved"
    }

    function createWindow(testCase) {
        const host = testCase.createTemporaryObject(windowLoader, root)
        testCase.verify(host.status === Loader.Ready, "the console window loads")
        return host.item
    }

    TestCase {
        id: saving
        name: "SessionSaving"
        when: windowShown

        // The channel view of the console window makes its strips asynchronously; let them finish
        // before the engine goes, or it warns about objects still being created.
        function cleanupTestCase() { wait(500) }

        // The desktop's file dialog is a real widget; the offscreen platform remarks on it.
        function expectFileDialog() { ignoreWarning(/This plugin does not support propagateSizeHints\(\)/) }

        function init() { savedSpy.clear() }
        function cleanup() { sessionManager.updateSessionFileUrl("") }

        function test_anUntitledSessionAsksFirst() {
            const win = createWindow(saving)
            const dialog = win.saveSessionDialog
            const stack = findChild(win, "viewStack")
            verify(sessionManager.untitledSession)
            dialog.saveOrShowSessionSaveAsDialog()
            compare(stack.topViewName(), "No Session File")
            compare(stack.topBarItem.text,
                    "Session file has been removed. Do you want to save the session to another location?")
            compare(dialog.chooser, null)
            expectFileDialog()
            stack.topBarItem.okClicked()
            verify(dialog.chooser !== null, "OK opens the save-as chooser")
            compare(dialog.chooser.selectExisting, false)
            compare(dialog.chooser.title, "Select Location")
            compare(dialog.chooser.startFolder, dialog.chooser.shortcuts.documents)
            compare(savedSpy.count, 0)
        }

        function test_aFileGoneOutsideGoesStraightToTheChooser() {
            const win = createWindow(saving)
            const dialog = win.saveSessionDialog
            const stack = findChild(win, "viewStack")
            const gone = files.url("shows/gone.session")
            verify(files.makeFolder("shows"))
            verify(sessionManager.updateSessionFileUrl(gone))
            verify(!files.exists("shows/gone.session"))
            const stackSize = stack.stackSize
            expectFileDialog()
            dialog.saveOrShowSessionSaveAsDialog()
            compare(stack.stackSize, stackSize, "no question first")
            verify(dialog.chooser !== null)
            compare(dialog.chooser.startFolder, files.url("shows/"), "it starts in the session's folder")
            compare(savedSpy.count, 0)
        }

        function test_anExistingFileIsSavedAtOnce() {
            const win = createWindow(saving)
            const dialog = win.saveSessionDialog
            verify(files.makeFolder("kept"))
            sessionManager.saveSessionAs(files.url("kept/show.session"))
            verify(files.exists("kept/show.session"))
            savedSpy.clear()
            dialog.saveOrShowSessionSaveAsDialog()
            compare(savedSpy.count, 1)
            compare(dialog.chooser, null)
        }

        function test_theChosenUrlIsSavedAsChosen() {
            const win = createWindow(saving)
            const dialog = win.saveSessionDialog
            verify(files.makeFolder("chosen"))
            expectFileDialog()
            dialog.showSessionSaveAsDialog()
            verify(dialog.chooser !== null)
            const chosen = files.url("chosen/My Show.session")
            dialog.acceptSaveLocation(chosen)
            compare(sessionManager.sessionFileUrl, chosen)
            compare(sessionManager.sessionFileName, "My Show.session")
            verify(files.exists("chosen/My Show.session"))
            compare(savedSpy.count, 1)
            compare(dialog.chooser, null)
        }

        function test_theDefaultNameLeavesTheSuffixOut() {
            const win = createWindow(saving)
            verify(files.makeFolder("named"))
            sessionManager.saveSessionAs(files.url("named/Gala.session"))
            compare(win.saveSessionDialog.defaultSaveFileName, "Gala")
        }
    }
}
