import QtQuick 2.15
import QtTest 1.2
import PelmoraTest 1.0

// A session kept outside the internal storage is offered for saving there once the channel view is up.
Item {
    id: root

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    // The program's first session load resets the engine; with no engine attached the reset gives up
    // with a warning 2 s after the load began. The tests start after it.
    Timer {
        id: firstLoadSettling
        interval: 2500
        running: true
    }

    // A folder outside the program's home, as a memory stick is.
    TemporaryVolumes {
        id: outside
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

    // Takes the save-as request in place of the session save dialog, whose desktop file chooser is a
    // window of its own.
    Item {
        id: saveAsRecorder
        property int requests: 0
        function showSessionSaveAsDialog() { requests += 1 }
    }

    SignalSpy {
        id: loadingSpy
        target: uiModel.session
        signalName: "sessionLoadingStateChanged"
    }

    TestCase {
        id: copyToInternal
        name: "WindowCopyToInternal"
        when: windowShown && !firstLoadSettling.running

        function cleanup() {
            loadingSpy.clear()
            sessionManager.loadCleanSession()
            tryVerify(function() { return loadingSpy.count >= 2 && !uiModel.session.sessionLoading }, 20000)
        }

        function createWindow() {
            const host = createTemporaryObject(windowLoader, root)
            verify(host.status === Loader.Ready, "the console window loads")
            return host.item
        }

        function test_aLocalSessionIsNotOffered() {
            verify(sessionManager.isLocalFile(sessionManager.sessionFileUrl))
            const win = createWindow()
            compare(findChild(win, "viewStack").topViewName(), "ChannelView")
        }

        function test_aSessionOutsideIsOfferedForSaving() {
            const url = outside.url("show.session")
            sessionManager.saveSessionAs(url)
            tryVerify(function() { return String(sessionManager.sessionFileUrl) === String(url) }, 10000)
            verify(!sessionManager.isLocalFile(url))

            const win = createWindow()
            const stack = findChild(win, "viewStack")
            compare(stack.topViewName(), "ConfirmCopy")
            const dialog = stack.topView()
            compare(dialog.title, "Copy To Internal?")
            compare(dialog.text, "The current session is not saved to internal storage. Do you want to save it now?")
            compare(String(dialog.copyFromUrl), String(url))
            compare(win.saveSessionDialog.defaultSaveFileName, "show")
            win.saveSessionDialog = saveAsRecorder
            mouseClick(findChild(dialog, "doneButton"))
            compare(saveAsRecorder.requests, 1, "OK asks where to save the session")
            tryCompare(stack, "stackSize", 1)
        }
    }
}
