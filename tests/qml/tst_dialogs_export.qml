import QtQuick 2.15
import QtTest 1.2
import PelmoraTest 1.0

// On a console the file export front end saves through the program's own file browser.
Item {
    id: scene

    // Views find the stack, the volumes and the console's status by these names.
    property Item viewStack: null
    property QtObject storageModel: volumes
    readonly property QtObject consoleStatus: QtObject {
        readonly property bool isConsole: true
    }

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    TemporaryVolumes {
        id: volumes
    }

    TestCase {
        id: testCase

        name: "DialogsExport"
        when: windowShown

        function initTestCase() {
            verify(volumes.makeFolder("usb"))
            volumes.attach("usb", "USB")
            viewStack = Qt.createComponent("qrc:/StackView.qml").createObject(scene,
                { width: scene.width, height: scene.height })
            verify(viewStack.openView(Qt.resolvedUrl("BareChannelView.qml"), "ChannelView", {}) !== null)
        }

        function clickOn(item) {
            verify(item !== null)
            mouseClick(item, item.width / 2, item.height / 2)
        }

        function test_savingThroughTheBrowser() {
            const exporter = createTemporaryObject(Qt.createComponent("qrc:/FileExportDialog.qml"), scene,
                { dialogTitle: "Export", nameFilter: "*.preset", fileTypeFilter: ".preset",
                  defaultSaveFileName: "Vocals" })
            const saved = []
            exporter.saveAccepted.connect(function(fileName) { saved.push(fileName) })
            exporter.showSaveAsDialog()
            compare(viewStack.topViewName(), "Export Dialog")
            const browser = viewStack.topView()
            compare(browser.title, "Export")
            compare(browser.titleColor, colors.sessionMenu)
            verify(browser.saveAsMode)
            compare(browser.inputPostFix, ".preset")
            tryVerify(function() { return browser.visible })
            clickOn(findChild(browser, "okButton"))
            compare(viewStack.topViewName(), "Input File Name")
            const nameDialog = viewStack.topView()
            compare(nameDialog.inputText, "Vocals")
            compare(nameDialog.inputPostfix, ".preset")
            tryVerify(function() { return nameDialog.visible })
            clickOn(findChild(nameDialog, "doneButton"))
            compare(saved, [volumes.url("usb/Vocals.preset").toString()])
            compare(viewStack.stackSize, 1)
        }
    }
}
