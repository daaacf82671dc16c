import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Orvenna.Extensions 1.0
import Tervane.Components 2.0

// The main menu on the real view stack and models; the console window only notes what it is asked.
TestCase {
    id: testCase

    // Reached by the shipped files through the context, as the console window's ids are.
    property var viewStack: null
    property var menu: null

    name: "MenusMainMenu"
    when: windowShown
    // The items under test are its children, so it shows, unlike a plain test case.
    visible: true
    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    Item {
        id: window

        property var calls: []

        function note(call) {
            calls = calls.concat([call])
        }
        function openSessionMenu() { note("openSessionMenu") }
        function openAudioSyncMenu() { note("openAudioSyncMenu") }
        function openMacroView() { note("openMacroView") }
        function openPresetsView(channel, showLoadCreate, showImportExport, showScopes, excludedTypes,
                                 allowedScopes, creationScope, showAllScopes) {
            note("openPresetsView " + JSON.stringify([channel, showLoadCreate, showImportExport, showScopes,
                                                      excludedTypes, allowedScopes, creationScope,
                                                      showAllScopes]))
        }
        function openFXView() { note("openFXView") }
        function openGEQView() { note("openGEQView") }
        function openMatrixView() { note("openMatrixView") }
        function openAutoMixerView() { note("openAutoMixerView") }
        function openDeveloperMenu() {
            note("openDeveloperMenu")
            return viewStack.openView("qrc:/DeveloperMenu.qml", "Developer Menu", {}, false)
        }
    }

    Component {
        id: systemWarningIconComponent

        Rectangle {
            objectName: "systemWarningIcon"
            width: 10
            height: 10
        }
    }

    PluginListModel {
        id: programPlugins
    }

    SystemControlRecorder {
        id: systemControl
    }

    // The bottom of the stack, where the console window keeps its channel view.
    Component {
        id: bottomView

        View {
            viewMode: ViewMode.ChannelView
        }
    }

    function create(url, properties) {
        const component = Qt.createComponent(url)
        verify(component.status === Component.Ready, component.errorString())
        const item = component.createObject(testCase, properties || {})
        verify(item !== null, url)
        return item
    }

    function item(name) {
        const found = findChild(menu, name)
        verify(found !== null, "no item " + name)
        return found
    }

    function holdOn(target) {
        mousePress(target)
        wait(Qt.styleHints.mousePressAndHoldInterval + 150)
        mouseRelease(target)
    }

    function initTestCase() {
        viewStack = create("qrc:/StackView.qml", { width: testCase.width, height: testCase.height })
        viewStack.openView(bottomView, "ChannelView", {})
        tryCompare(viewStack, "stackSize", 1)
    }

    function init() {
        menu = viewStack.openView("qrc:/MainMenu.qml", "Main Menu", {})
        verify(menu !== null)
        tryCompare(menu, "viewStatus", ViewStatus.Active)
        window.calls = []
    }

    function cleanup() {
        systemControl.calls = []
        consoleStatus.inDeveloperMode = false
        viewStack.popAll()
        tryCompare(viewStack, "stackSize", 1)
    }

    function test_theMenuIsAViewOnTheStack() {
        compare(menu.title, "Main Menu")
        compare(menu.titleColor, colors.channelColor(Orvenna.StripTypeInput))
        compare(viewStack.topViewName(), "Main Menu")
        verify(menu.visible)
    }

    function test_itemsCallTheConsoleWindow_data() {
        return [
            { tag: "Session & Snapshots", item: "sessionItem", call: "openSessionMenu" },
            { tag: "Audio Sync", item: "audioSyncItem", call: "openAudioSyncMenu" },
            { tag: "Macros", item: "macrosItem", call: "openMacroView" },
            { tag: "Presets", item: "presetsItem",
              call: "openPresetsView " + JSON.stringify([null, false, true, false, [], [], 0, false]) },
            { tag: "FX Rack", item: "fxItem", call: "openFXView" },
            { tag: "Graphic EQs", item: "geqItem", call: "openGEQView" },
            { tag: "Matrix", item: "matrixItem", call: "openMatrixView" },
            { tag: "AMM", item: "ammItem", call: "openAutoMixerView" },
        ]
    }

    function test_itemsCallTheConsoleWindow(data) {
        compare(item(data.item).text, data.tag)
        mouseClick(item(data.item))
        compare(window.calls, [data.call])
    }

    function test_itemsOpenTheirViewsUnderTheirText_data() {
        return [
            { tag: "Preferences", item: "preferencesItem", developer: false },
            { tag: "Restart or Shutdown", item: "quitMenuItem", developer: true },
        ]
    }

    function test_itemsOpenTheirViewsUnderTheirText(data) {
        consoleStatus.inDeveloperMode = data.developer
        mouseClick(item(data.item))
        tryCompare(viewStack, "stackSize", 3)
        compare(viewStack.topViewName(), data.tag)
    }

    function test_maintenanceItemsNeedDeveloperMode_data() {
        return [
            { tag: "off", developer: false },
            { tag: "on", developer: true },
        ]
    }

    function test_maintenanceItemsNeedDeveloperMode(data) {
        consoleStatus.inDeveloperMode = data.developer
        compare(item("diagnosticsItem").enabled, data.developer)
        compare(item("quitMenuItem").enabled, data.developer)
        compare(item("developerMenuItem").visible, data.developer)
        verify(item("systemItem").enabled)
        mouseClick(item("quitMenuItem"))
        compare(viewStack.stackSize, data.developer ? 3 : 2)
    }

    function test_hiddenTapsSwitchDeveloperModeOn_data() {
        return [
            { tag: "three taps and a hold", pauses: [0, 0, 0], developer: true },
            { tag: "four quick taps and a hold", pauses: [0, 500, 500, 500], developer: true },
            { tag: "two taps and a hold", pauses: [0, 0], developer: false },
            { tag: "two taps, 2100 ms, a tap and a hold", pauses: [0, 0, 2100], developer: false },
            { tag: "a hold alone", pauses: [], developer: false },
        ]
    }

    function test_hiddenTapsSwitchDeveloperModeOn(data) {
        const area = item("developerArea")
        compare(area.height, metrics.menuItemSize / 2 + menu.spacing)
        for (let i = 0; i < data.pauses.length; ++i) {
            wait(data.pauses[i])
            // A loaded machine runs the reset timer late; the count starts again only after it.
            if (data.pauses[i] > 2000)
                tryCompare(menu, "_developerTaps", 0)
            mouseClick(area)
        }
        holdOn(area)
        compare(consoleStatus.inDeveloperMode, data.developer)
        if (data.developer) {
            // The area shrinks and no longer takes taps.
            compare(area.height, menu.spacing)
            verify(!area.enabled)
        }
    }

    function test_developerMenuItemOpensAndHoldLeaves() {
        consoleStatus.inDeveloperMode = true
        const developerItem = item("developerMenuItem")
        verify(developerItem.visible)
        // The columns place it below the shrunken tap area.
        waitForRendering(menu)
        mouseClick(developerItem)
        compare(window.calls, ["openDeveloperMenu"])
        tryCompare(viewStack, "stackSize", 3)
        viewStack.pop()
        tryCompare(viewStack, "stackSize", 2)
        holdOn(developerItem)
        verify(!consoleStatus.inDeveloperMode)
        compare(window.calls, ["openDeveloperMenu"])
    }

    // The hidden taps lead to "Crash GUI Application", which ends the program only after a Yes.
    function test_theCrashBehindTheHiddenTapsAsksFirst_data() {
        return [
            { tag: "click", hold: false, answer: "", calls: [] },
            { tag: "hold, No", hold: true, answer: "cancelButton", calls: [] },
            { tag: "hold, Yes", hold: true, answer: "doneButton", calls: ["crash"] },
        ]
    }

    function test_theCrashBehindTheHiddenTapsAsksFirst(data) {
        for (let i = 0; i < 3; ++i)
            mouseClick(item("developerArea"))
        holdOn(item("developerArea"))
        verify(consoleStatus.inDeveloperMode)
        waitForRendering(menu)
        mouseClick(item("developerMenuItem"))
        tryCompare(viewStack, "stackSize", 3)
        compare(viewStack.topViewName(), "Developer Menu")
        const developerMenu = viewStack.topView()
        tryCompare(developerMenu, "viewStatus", ViewStatus.Active)
        waitForRendering(developerMenu)
        const crashItem = findChild(developerMenu, "crashItem")
        if (data.hold)
            holdOn(crashItem)
        else
            mouseClick(crashItem)
        if (data.answer !== "") {
            tryCompare(viewStack, "stackSize", 4)
            const confirmation = viewStack.topView()
            verify(confirmation.text.indexOf("Unsaved changes will be lost.") >= 0)
            waitForRendering(confirmation)
            mouseClick(findChild(confirmation, data.answer))
        }
        tryCompare(viewStack, "stackSize", 3)
        compare(systemControl.calls, data.calls)
    }

    // The program ships no plug-ins: its host lists none, and neither item shows.
    function test_noPluginsShowNeitherExtensionItem() {
        compare(programPlugins.count, 0)
        consoleStatus.inDeveloperMode = true
        verify(!item("extensionsItem").visible)
        compare(findChild(menu, "extensionDelegate"), null)
    }

    function test_sessionItemNamesAnUnsavedSession() {
        verify(sessionManager.untitledSession)
        compare(item("sessionItem").subText, "Unsaved Session")
        compare(item("sessionItem").subTextColor, colors.darkRed)
    }

    function test_footerNamesTheConsoleModel_data() {
        return [
            { tag: "Zorlo", type: ConsoleSettings.TervaneZorlo, screens: 2 },
            { tag: "Qesk", type: ConsoleSettings.TervaneQesk, screens: 3 },
        ]
    }

    function test_footerNamesTheConsoleModel(data) {
        settings.setConsoleType(data.type)
        compare(settings.numberOfScreens, data.screens)
        compare(item("footer").text, data.tag + " " + settings.numberOfInputChannels
                + " Channel System Version " + consoleStatus.version + " (Offline Editor)")
        settings.setConsoleType(ConsoleSettings.TervaneZorlo)
    }
}
