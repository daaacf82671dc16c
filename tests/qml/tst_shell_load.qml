import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// Every QML and JavaScript file of the source tree is shipped, compiles in the program's engine and
// is created once: each view through the console window's real view stack, everything else beside it.
Item {
    id: root

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    Loader {
        id: host
        source: "qrc:/Window.qml"
        anchors.fill: parent
        focus: true
    }

    // What a shell file reaches by id inside the console window, for the files created beside it;
    // looked up once the window is there (a binding would walk the whole tree on every new item).
    readonly property Item window: host.item
    property Item viewStack: null
    property Item channelContent: null
    property Item topBar: null

    FileOperationMonitor {
        id: globalFileOperationMonitor
    }

    SystemControl {
        id: systemControl
    }

    Component {
        id: systemWarningIconComponent
        Item {}
    }

    // Compiled only: the program's own windows, and the hardware-surface root, which opens serial ports.
    readonly property var compiledOnly: ["DesktopMain.qml", "Main.qml", "Window.qml"]
    // Fails by design: the on-screen keyboard's module is the console's, not this program's.
    readonly property var failsToLoad: ({"VirtualKeyboard.qml": "Tervane.VirtualKeyboard"})
    // Warnings a file gives by design when it is created without its usual surroundings.
    readonly property var expectedWarnings: ({
        "FileBrowser.qml": ["Empty folder. Can't populate FolderListModel!"]
    })
    // The components' roots that are views.
    readonly property var viewTypes: ["View", "Dialog", "ConfirmDialog", "InputDialog", "IPAddressDialog",
                                      "PortNumberDialog", "NewConnectionDialog"]

    function itemNamed(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = itemNamed(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function sourceFiles() {
        return qmlSourceTree.sourceFiles("qml").concat(qmlSourceTree.sourceFiles("components"))
    }

    // Controls 1 styles are created by the control they style.
    function isStyle(file) {
        return qmlSourceTree.rootType(file).endsWith("Style")
    }

    function isView(file) {
        for (let type = qmlSourceTree.rootType(file); type; type = qmlSourceTree.rootType(type + ".qml")) {
            if (viewTypes.indexOf(type) >= 0)
                return true
            if (qmlSourceTree.resourceFiles().indexOf(type + ".qml") < 0)
                return false
        }
        return false
    }

    TestCase {
        name: "Loading"
        when: windowShown && host.status === Loader.Ready

        function initTestCase() {
            root.viewStack = itemNamed(host.item, "viewStack")
            root.channelContent = itemNamed(host.item, "channelContent")
            root.topBar = itemNamed(host.item, "topBar")
            verify(root.viewStack !== null)
        }

        function test_everySourceFileIsShipped() {
            const shipped = qmlSourceTree.resourceFiles()
            const missing = sourceFiles().filter(file => shipped.indexOf(file) < 0)
            compare(missing, [], "files of the source tree that no resource ships")
        }

        function test_thePiece07ViewsStillMissing() {
            const shipped = qmlSourceTree.resourceFiles()
            const missing = qmlSourceTree.sourceFiles("tests/qml/standins")
                .filter(file => shipped.indexOf(file) < 0)
            console.log("Views the program opens by name that are not built yet: " + missing.join(", "))
            verify(true)
        }

        function test_everyFileCompiles_data() {
            return sourceFiles().map(file => ({tag: file, file: file}))
        }

        function test_everyFileCompiles(data) {
            if (data.file.endsWith(".js")) {
                const user = Qt.createQmlObject('import QtQml 2.15; import "qrc:/' + data.file
                                                + '" as Script; QtObject {}', root, data.file)
                verify(user !== null)
                user.destroy()
                return
            }
            const component = Qt.createComponent("qrc:/" + data.file)
            tryVerify(() => component.status !== Component.Loading)
            if (data.file in failsToLoad) {
                compare(component.status, Component.Error)
                verify(component.errorString().indexOf(failsToLoad[data.file]) >= 0, component.errorString())
                return
            }
            compare(component.status, Component.Ready, component.errorString())
        }

        function test_everyFileIsCreatedOnce_data() {
            return sourceFiles()
                .filter(file => file.endsWith(".qml") && compiledOnly.indexOf(file) < 0 && !(file in failsToLoad)
                        && !isStyle(file))
                .map(file => ({tag: file, file: file}))
        }

        function test_everyFileIsCreatedOnce(data) {
            for (const warning of expectedWarnings[data.file] || [])
                ignoreWarning(warning)
            if (isView(data.file)) {
                const name = "Loaded " + data.file
                const view = viewStack.openView(data.file, name, {}, false)
                verify(view !== null, "the view stack opens it")
                tryCompare(viewStack, "stackSize", 2)
                viewStack.popAll()
                tryCompare(viewStack, "stackSize", 1)
                return
            }
            const component = Qt.createComponent("qrc:/" + data.file)
            const object = component.createObject(root)
            verify(object !== null, component.errorString())
            object.destroy()
        }
    }
}
