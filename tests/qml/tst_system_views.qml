import QtQuick 2.15
import QtTest 1.2
import Tervane.Components 2.0

// The clock, time-zone and licence views of the system menu, on the real view stack and models.
TestCase {
    id: testCase

    // Reached by the shipped files through the context, as the console window's ids are.
    property var viewStack: null

    name: "SystemViews"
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

    function showsOnTop(name) {
        tryVerify(function() { return viewStack.topViewName() === name }, 5000, "on top: " + name)
    }

    function open(file, name) {
        const view = viewStack.openView(file, name, {})
        verify(view !== null, file)
        tryCompare(view, "viewStatus", ViewStatus.Active)
        return view
    }

    function topView(name) {
        showsOnTop(name)
        const view = viewStack.topView()
        tryCompare(view, "viewStatus", ViewStatus.Active)
        return view
    }

    // The delegate of the grid or list whose text is the given one.
    function delegateWithText(view, text) {
        for (let i = 0; i < view.contentItem.children.length; ++i) {
            if (view.contentItem.children[i].text === text)
                return view.contentItem.children[i]
        }
        return null
    }

    function initTestCase() {
        viewStack = create("qrc:/StackView.qml", { width: testCase.width, height: testCase.height })
        viewStack.openView(Qt.resolvedUrl("BareChannelView.qml"), "ChannelView", {})
        tryCompare(viewStack, "stackSize", 1)
    }

    function init() {
        consoleStatus.inDeveloperMode = true
    }

    function cleanup() {
        consoleStatus.inDeveloperMode = false
        viewStack.popAll()
        tryCompare(viewStack, "stackSize", 1)
    }

    function test_theClockDialogsValidateTheirEntries_data() {
        return [
            { tag: "time", item: "setTimeItem", view: "Time", title: "Set Time", hint: "In 24 hour format: HH:MM",
              format: function() { return Qt.formatTime(new Date(), "hh:mm") },
              good: "23:59", bad: "24:00" },
            { tag: "date", item: "setDateItem", view: "Date", title: "Set Date", hint: "In ISO format: YYYY-MM-DD",
              format: function() { return Qt.formatDate(new Date(), "yyyy-MM-dd") },
              good: "2026-12-31", bad: "2026-13-01" },
        ]
    }

    function test_theClockDialogsValidateTheirEntries(data) {
        const menu = open("TimeAndDateMenu.qml", "Date And Time")
        compare(menu.title, "Date And Time")
        mouseClick(item(menu, data.item))
        const dialog = topView(data.view)
        compare(dialog.title, data.title)
        compare(dialog.hintText, data.hint)
        compare(dialog.inputText, data.format())
        compare(dialog.validInput, true)
        dialog.inputText = data.bad
        compare(dialog.validInput, false)
        dialog.inputText = data.good
        compare(dialog.validInput, true)
    }

    function test_theClockItemsNeedDeveloperMode() {
        const menu = open("TimeAndDateMenu.qml", "Date And Time")
        verify(item(menu, "setTimeItem").enabled)
        consoleStatus.inDeveloperMode = false
        compare(item(menu, "setTimeItem").enabled, false)
        compare(item(menu, "setDateItem").enabled, false)
    }

    function test_aRegionShowsItsLocationsWithTheFirstUnderscoreABlank() {
        const chooser = open("TimeZoneSelectionMenu.qml", "Timezone")
        compare(chooser.title, "Select region")
        compare(chooser.subtitle, "Change Time Zone")
        compare(item(chooser, "returnItem").height, 0)
        const grid = item(chooser, "zoneGrid")
        tryVerify(function() { return delegateWithText(grid, "America") !== null }, 5000)
        verify(String(delegateWithText(grid, "Europe").icon).endsWith("img/mainmenu/language"))
        mouseClick(delegateWithText(grid, "America"))
        compare(chooser.title, "Select location")
        verify(item(chooser, "returnItem").height > 0)
        const zoneFile = "file:///usr/share/zoneinfo/posix/America/Port_of_Spain"
        tryVerify(function() { return grid.model.indexOf(zoneFile) >= 0 }, 5000)
        grid.positionViewAtIndex(grid.model.indexOf(zoneFile), GridView.Center)
        tryVerify(function() { return findChild(grid, "zone_Port_of_Spain") !== null }, 5000)
        const location = findChild(grid, "zone_Port_of_Spain")
        compare(location.text, "Port of_Spain")
        verify(String(location.icon).endsWith("img/common/clock"))
        mouseClick(item(chooser, "returnItem"))
        compare(chooser.title, "Select region")
        tryVerify(function() { return delegateWithText(grid, "America") !== null }, 5000)
    }

    function test_choosingALocationReportsItsFile() {
        const chooser = open("TimeZoneSelectionMenu.qml", "Timezone")
        const grid = item(chooser, "zoneGrid")
        tryVerify(function() { return delegateWithText(grid, "Arctic") !== null }, 5000)
        mouseClick(delegateWithText(grid, "Arctic"))
        tryVerify(function() { return findChild(grid, "zone_Longyearbyen") !== null }, 5000)
        const zone = findChild(grid, "zone_Longyearbyen")
        chosenSpy.target = chooser
        mouseClick(zone)
        compare(chosenSpy.count, 1)
        compare(String(chosenSpy.signalArguments[0][0]), "file:///usr/share/zoneinfo/posix/Arctic/Longyearbyen")
    }

    SignalSpy {
        id: chosenSpy
        signalName: "zoneChosen"
    }

    function test_theSystemMenuClosesTheChooserOnAChoice() {
        const menu = open("SystemMenu.qml", "System")
        mouseClick(item(menu, "timeZoneItem"))
        const chooser = topView("Timezone")
        chooser.zoneChosen("file:///usr/share/zoneinfo/posix/Europe/Paris")
        showsOnTop("System")
    }

    function shownLines(view) {
        return item(view, "licenceLines")
    }

    function test_licenceTabsSwitchBetweenRichAndPlainText_data() {
        return [
            { tag: "EULA", tab: 0, format: Text.RichText, first: "Tervane Pelmora Editor" },
            { tag: "LGPLv3", tab: 1, format: Text.RichText, first: "GNU LESSER GENERAL PUBLIC LICENSE" },
            { tag: "GPLv3", tab: 2, format: Text.RichText, first: "GNU GENERAL PUBLIC LICENSE" },
            { tag: "Licences (1)", tab: 3, format: Text.PlainText, first: "Qt 5" },
            { tag: "Licences (2)", tab: 4, format: Text.PlainText, first: "SQLite" },
        ]
    }

    function test_licenceTabsSwitchBetweenRichAndPlainText(data) {
        const view = open("LicencesView.qml", "Licences")
        compare(view.title, "Licences")
        const lines = shownLines(view)
        tryVerify(function() { return lines.count > 0 && lines.itemAtIndex(0).textFormat === Text.RichText }, 5000)
        const tab = item(view, "licenceTab" + data.tab)
        mouseClick(tab)
        compare(tab.checked, true)
        tryVerify(function() {
            const first = lines.itemAtIndex(0)
            return first !== null && first.text.indexOf(data.first) >= 0
        }, 5000, "first line of " + data.tag)
        compare(lines.itemAtIndex(0).textFormat, data.format)
    }

    function test_eachTabShowsItsWholeDocument() {
        const view = open("LicencesView.qml", "Licences")
        mouseClick(item(view, "licenceTab2"))
        const lines = shownLines(view)
        tryVerify(function() { return lines.count > 100 }, 5000)
        mouseClick(item(view, "licenceTab4"))
        tryVerify(function() { return lines.count > 0 && lines.count < 30 }, 5000)
    }

    function test_theLanguageCirclesFollowTheCurrentLanguage() {
        const start = phrase.currentLanguage
        const menu = open("LanguageMenu.qml", "Language")
        compare(menu.title, "Language")
        const current = item(menu, "language_" + start)
        compare(current.current, true)
        compare(current.color, colors.keyboardKeyOn)
        const languages = phrase.languageModel
        verify(languages.rowCount() > 1, "languages: " + languages.rowCount())
        const other = languages.data(languages.index(1, 0), 0) === start
                      ? languages.data(languages.index(0, 0), 0) : languages.data(languages.index(1, 0), 0)
        mouseClick(item(menu, "language_" + other))
        compare(phrase.currentLanguage, other)
        compare(current.current, false)
        compare(item(menu, "language_" + other).color, colors.keyboardKeyOn)
        phrase.selectLanguage(start)
        compare(phrase.currentLanguage, start)
    }
}
