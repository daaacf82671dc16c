import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0
import "../../qml/javascript/BuildServer.js" as BuildServer

// The developer menu and the views it opens, on the real view stack and models; the system
// control only notes the commands, which do nothing visible on the desktop.
TestCase {
    id: testCase

    // Reached by the shipped files through the context, as the console window's ids are.
    property var viewStack: null
    property var menu: null

    name: "SystemDeveloper"
    when: windowShown
    visible: true
    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    SystemControlRecorder {
        id: systemControl
    }

    function create(url, properties) {
        const component = Qt.createComponent(url)
        verify(component.status === Component.Ready, component.errorString())
        const created = component.createObject(testCase, properties)
        verify(created !== null, url)
        return created
    }

    function item(view, name) {
        const found = findChild(view, name)
        verify(found !== null, "no item " + name)
        return found
    }

    function holdOn(target) {
        mousePress(target)
        wait(Qt.styleHints.mousePressAndHoldInterval + 150)
        mouseRelease(target)
    }

    function showsOnTop(name) {
        tryVerify(function() { return viewStack.topViewName() === name }, 5000, "on top: " + name)
    }

    function topView(name) {
        showsOnTop(name)
        const view = viewStack.topView()
        tryCompare(view, "viewStatus", ViewStatus.Active)
        return view
    }

    function open(file, name) {
        const view = viewStack.openView(file, name, {}, false)
        verify(view !== null, file)
        tryCompare(view, "viewStatus", ViewStatus.Active)
        return view
    }

    function initTestCase() {
        viewStack = create("qrc:/StackView.qml", { width: testCase.width, height: testCase.height })
        viewStack.openView(Qt.resolvedUrl("BareChannelView.qml"), "ChannelView", {})
        tryCompare(viewStack, "stackSize", 1)
    }

    function init() {
        consoleStatus.inDeveloperMode = true
        menu = open("DeveloperMenu.qml", "Developer Menu")
        systemControl.calls = []
    }

    function cleanup() {
        consoleStatus.inDeveloperMode = false
        viewStack.popAll()
        tryCompare(viewStack, "stackSize", 1)
    }

    function test_theHeadersShowTheBuild() {
        compare(menu.title, "Developer Menu")
        compare(item(menu, "qtHeader").text, "API Version: " + consoleStatus.qtRuntime)
        compare(item(menu, "qtHeader").subText, consoleStatus.qtRuntime === consoleStatus.qtBuildtime
                                                ? "" : "(Built with " + consoleStatus.qtBuildtime + ")")
        compare(item(menu, "buildHeader").text, consoleStatus.devVersion + " (" + consoleStatus.branch + ")")
        compare(item(menu, "buildHeader").subText,
                "By " + consoleStatus.author + " on " + consoleStatus.date + "\nSHA1: " + consoleStatus.hash)
    }

    function test_holdingTheBuildHeaderDoesNothingOffAConsole() {
        compare(item(menu, "eepromResetArea").enabled, false)
        mousePress(item(menu, "buildHeader"))
        wait(300)
        mouseRelease(item(menu, "buildHeader"))
        compare(viewStack.topViewName(), "Developer Menu")
    }

    function test_consoleCommandsAreOffOnTheDesktop_data() {
        return [
            { tag: "Update to Master", item: "masterUpdateItem", enabled: false },
            { tag: "Update to Experimental", item: "experimentalUpdateItem", enabled: false },
            { tag: "Set DVI Resolution", item: "dviItem", enabled: false },
            { tag: "Override FPGA Code", item: "fpgaOverrideItem", enabled: false },
            { tag: "Override SHARC Code", item: "sharcOverrideItem", enabled: false },
            { tag: "Override Worksuface Code", item: "worksurfaceOverrideItem", enabled: false },
            { tag: "Logging", item: "loggingItem", enabled: true },
            { tag: "Quit to Worksurface Test", item: "worksurfaceTestItem", enabled: false },
            { tag: "Crash GUI Application", item: "crashItem", enabled: true },
            { tag: "Remove bottom cached view", item: "removeCachedViewItem", enabled: true },
        ]
    }

    function test_consoleCommandsAreOffOnTheDesktop(data) {
        compare(item(menu, data.item).text, data.tag)
        compare(item(menu, data.item).enabled, data.enabled)
    }

    function test_theFpgaItemShowsNoDateWithoutOne() {
        compare(engineStatus.fpgaCodeString, "")
        compare(item(menu, "fpgaOverrideItem").subText, "Press and hold to clear any override")
    }

    function test_aClickOnCrashDoesNothing() {
        mouseClick(item(menu, "crashItem"))
        wait(100)
        compare(viewStack.topViewName(), "Developer Menu")
        compare(systemControl.calls, [])
    }

    function test_holdingCrashAsksFirst_data() {
        return [
            { tag: "No", answer: "cancelClicked", calls: [] },
            { tag: "Yes", answer: "okClicked", calls: ["crash"] },
        ]
    }

    function test_holdingCrashAsksFirst(data) {
        holdOn(item(menu, "crashItem"))
        const confirmation = topView("Confirm Crash")
        verify(confirmation.text.indexOf("Unsaved changes will be lost.") >= 0)
        compare(systemControl.calls, [])
        confirmation[data.answer]()
        compare(systemControl.calls, data.calls)
    }

    function test_loggingOpensItsView() {
        mouseClick(item(menu, "loggingItem"))
        const logging = topView("Logging")
        compare(logging.title, "Logging")
    }

    function test_theLogLevelCyclesThroughItsThreeLevels() {
        const logging = open("LoggingMenu.qml", "Logging")
        const level = item(logging, "wrexaLogLevelItem")
        const shown = {}
        shown[ConsoleSettingsBase.Debug] = [" - Debug", "img/common/debug"]
        shown[ConsoleSettingsBase.Info] = [" - Info", "img/common/info"]
        shown[ConsoleSettingsBase.Warning] = [" - Warning", "img/common/warning"]
        const start = settings.wrexaLoggingLevel
        for (let i = 0; i < 3; ++i) {
            const expected = shown[settings.wrexaLoggingLevel]
            compare(level.text, "Wrexa Log level" + expected[0])
            verify(String(level.icon).endsWith(expected[1]), String(level.icon))
            mouseClick(level)
        }
        compare(settings.wrexaLoggingLevel, start)
    }

    function test_theResolutionItemsAskForTheirResolutions_data() {
        return [
            { tag: "1280 x 800", item: "resolution0", call: "setDviResolution U:1280x800p-60" },
            { tag: "1280 x 720", item: "resolution1", call: "setDviResolution U:1280x720p-60" },
            { tag: "640 x 480", item: "resolution2", call: "setDviResolution U:640x480p-60" },
            { tag: "Off", item: "dviOffItem", call: "setDviEnabled false" },
        ]
    }

    function test_theResolutionItemsAskForTheirResolutions(data) {
        const dvi = open("DviResolutionSelectionMenu.qml", "Set DVI Resolution")
        compare(dvi.title, "DVI Resolution")
        compare(item(dvi, data.item).text, data.tag)
        mouseClick(item(dvi, data.item))
        compare(systemControl.calls, [data.call])
    }

    function test_onlyHttpsServersAreAsked_data() {
        return [
            { tag: "no server", server: "", url: "" },
            { tag: "plain HTTP", server: "http://builds.example", url: "" },
            { tag: "a local file", server: "file:///etc", url: "" },
            { tag: "a user name", server: "https://user@builds.example", url: "" },
            { tag: "a path", server: "https://builds.example/x", url: "" },
            { tag: "HTTPS", server: "https://builds.example", url: "https://builds.example/updates/updates.php" },
        ]
    }

    function test_onlyHttpsServersAreAsked(data) {
        compare(BuildServer.requestUrl(data.server, "/updates/updates.php"), data.url)
        if (data.url === "")
            compare(BuildServer.load(data.server, "/updates/updates.php", function() {}), false)
    }

    function test_recordsWithUnsafeIdsAreSkipped_data() {
        return [
            { tag: "safe ids", answer: '[{"id": "3.1-12-x", "message": "m"}, {"id": "42"}]', ids: ["3.1-12-x", "42"] },
            { tag: "a path", answer: '[{"id": "../../etc"}, {"id": "a/b"}, {"id": "7"}]', ids: ["7"] },
            { tag: "blanks and queries", answer: '[{"id": "a b"}, {"id": "a?b"}, {"id": ""}]', ids: [] },
            { tag: "not a text", answer: '[{"id": 5}, {"id": null}, null, {}]', ids: [] },
            { tag: "not a list", answer: '{"id": "1"}', ids: [] },
            { tag: "not JSON", answer: '<html>', ids: [] },
        ]
    }

    function test_recordsWithUnsafeIdsAreSkipped(data) {
        compare(BuildServer.records(data.answer).map(function(record) { return record.id }), data.ids)
    }

    function test_masterTitles_data() {
        return [
            { tag: "three parts", id: "3.1-12-x", title: "3.1\n+12", version: "3.1+12" },
            { tag: "no dash", id: "3.1", title: "3.1", version: "3.1" },
        ]
    }

    function test_masterTitles(data) {
        compare(BuildServer.masterTitle(data.id), data.title)
        compare(BuildServer.masterVersion(data.id), data.version)
    }

    function test_withoutAServerTheListsStayEmpty_data() {
        return [
            { tag: "master", file: "MasterUpdate.qml", name: "Master Update", title: "Update to Master" },
            { tag: "pull requests", file: "ExperimentalUpdate.qml", name: "Experimental Update",
              title: "Update to Pull Request" },
        ]
    }

    function test_withoutAServerTheListsStayEmpty(data) {
        const updates = open(data.file, data.name)
        compare(updates.title, data.title)
        compare(updates.serverAddress, "")
        updates.topBarActions[0].trigger()
        compare(item(updates, "updateList").count, 0)
    }

    function test_aMasterBuildShowsItsVersionAndAsksBeforeUpdating_data() {
        return [
            { tag: "no server", server: "", calls: [] },
            { tag: "an HTTPS server", server: "https://builds.example",
              calls: ["quitForURLUpdate https://builds.example/updates/3.1-12-x/GUI/GUI.tar.xz"] },
        ]
    }

    function test_aMasterBuildShowsItsVersionAndAsksBeforeUpdating(data) {
        const updates = open("MasterUpdate.qml", "Master Update")
        updates.serverAddress = data.server
        const list = item(updates, "updateList")
        const records = BuildServer.records(JSON.stringify([
            { id: "3.1-12-x", message: "First\nSecond", date: "today", author: "A. B.", commit: consoleStatus.hash }]))
        list.model.append(records[0])
        tryVerify(function() { return list.itemAtIndex(0) !== null }, 5000)
        const build = list.itemAtIndex(0)
        compare(build.title, "3.1\n+12")
        compare(build.description, "FirstSecond")
        compare(build.subtitle, "today by A. B.")
        compare(build.isCurrentVersion, true)
        mouseClick(build)
        const confirmation = topView("Confirm")
        compare(confirmation.title, "Confirm Update")
        compare(confirmation.text, "Update console to:\n3.1+12?")
        confirmation.okClicked()
        compare(systemControl.calls, data.calls)
    }

    function test_aPullRequestAsksByItsNumber() {
        const updates = open("ExperimentalUpdate.qml", "Experimental Update")
        const list = item(updates, "updateList")
        list.model.append(BuildServer.records('[{"id": "812", "commit": "x"}]')[0])
        tryVerify(function() { return list.itemAtIndex(0) !== null }, 5000)
        compare(list.itemAtIndex(0).title, "812")
        compare(list.itemAtIndex(0).isCurrentVersion, false)
        mouseClick(list.itemAtIndex(0))
        compare(topView("Confirm").text, "Update console to PR:\n#812?")
    }

    // Only a console enables the override items; the browser they open is reached directly.
    function test_anOverrideTakesTheChosenFileAsAPath() {
        // Without volumes the browser has no folder to show, and says so.
        ignoreWarning("Empty folder. Can't populate FolderListModel!")
        menu._openFirmwareBrowser("fpga.bin")
        const browser = topView("Change Firmware Dialog")
        compare(browser.title, "Select file: fpga.bin")
        compare(browser.nameFilter, "fpga.bin")
        compare(browser.saveAsMode, false)
        browser.selectedFiles = ["file:///media/usb/My%20Code%23/fpga.bin"]
        browser.accepted()
        showsOnTop("Developer Menu")
        compare(systemControl.calls, ["overrideFirmware /media/usb/My Code#/fpga.bin"])
    }

    // Nothing is cached on the desktop, so the view above the bottom one goes: this menu.
    function test_removingTheBottomCachedViewClosesTheViewAboveTheBottom() {
        compare(viewStack.stackSize, 2)
        mouseClick(item(menu, "removeCachedViewItem"))
        tryCompare(viewStack, "stackSize", 1)
    }
}
