import QtQuick 2.15
import QtTest 1.2
import Tervane.Components 2.0
import Tervane.Worksurface 1.0

// The system menu and the views it opens, on the real view stack and models; the system control
// only notes the commands, which do nothing visible on the desktop.
TestCase {
    id: testCase

    // Reached by the shipped files through the context, as the console window's ids are.
    property var viewStack: null
    property var menu: null

    name: "SystemMenu"
    when: windowShown
    visible: true
    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    SystemControlRecorder {
        id: systemControl
    }

    Component {
        id: systemWarningIconComponent

        Rectangle {
            objectName: "systemWarningIcon"
            width: 10
            height: 10
        }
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

    function initTestCase() {
        viewStack = create("qrc:/StackView.qml", { width: testCase.width, height: testCase.height })
        viewStack.openView(Qt.resolvedUrl("BareChannelView.qml"), "ChannelView", {})
        tryCompare(viewStack, "stackSize", 1)
    }

    function init() {
        consoleStatus.inDeveloperMode = true
        menu = viewStack.openView("SystemMenu.qml", "System", {})
        verify(menu !== null)
        tryCompare(menu, "viewStatus", ViewStatus.Active)
        systemControl.calls = []
    }

    function cleanup() {
        consoleStatus.inDeveloperMode = false
        systemControl.omblermadiUpdating = false
        systemControl.fileCopying = false
        systemControl.fileCopyProgress = 0
        viewStack.popAll()
        tryCompare(viewStack, "stackSize", 1)
    }

    function test_theMenu() {
        compare(menu.title, "System Menu")
        compare(menu.titleColor, colors.systemMenu)
        verify(menu.visible)
    }

    function test_itemsNeedDeveloperModeOrAConsole_data() {
        return [
            { tag: "Time And Date Settings", item: "timeAndDateItem", developer: true },
            { tag: "Set Time Automatically", item: "timeZoneItem", developer: true },
            { tag: "Backup Local Sessions", item: "backupItem", developer: true },
            { tag: "Clear User Partition", item: "clearItem", developer: true },
            { tag: "Licences", item: "licencesItem", developer: true },
            { tag: "Wrexa Slots", item: "wrexaItem", developer: true },
            { tag: "Recalibrate Faders", item: "calibrateItem", developer: true },
            { tag: "Reprogramme Ombler MADI", item: "omblermadiItem", developer: false },
            { tag: "Set Console Name", item: "nameItem", developer: true },
            { tag: "Set IP address manually", item: "addressItem", developer: true },
            { tag: "DHCP Renew", item: "dhcpItem", developer: false },
        ]
    }

    function test_itemsNeedDeveloperModeOrAConsole(data) {
        const menuItem = item(menu, data.item)
        compare(menuItem.text, data.tag)
        compare(menuItem.enabled, data.developer)
        consoleStatus.inDeveloperMode = false
        compare(menuItem.enabled, false)
        mouseClick(menuItem)
        compare(viewStack.topViewName(), "System")
        compare(systemControl.calls, [])
    }

    function test_theItemsFollowTheAddress() {
        const address = consoleStatus.hasAddress
        compare(item(menu, "timeZoneItem").subText, address ? "From internet time server" : "Requires network connection")
        compare(item(menu, "timeZoneItem").subTextColor, address ? colors.darkText : colors.darkRed)
        compare(item(menu, "addressItem").subText, address ? consoleStatus.ipAddress : "No IP address")
        compare(item(menu, "addressItem").subTextColor, address ? colors.darkGreen : colors.darkRed)
    }

    function test_offAConsoleTheNameIsNotShown() {
        compare(item(menu, "nameItem").subText, "")
        compare(item(menu, "calibrateItem").subText, "Requires 30+ seconds")
    }

    function test_whileTheBoardIsProgrammedItsItemSaysSo() {
        systemControl.omblermadiUpdating = true
        compare(item(menu, "omblermadiItem").text, "Programming Ombler MADI")
        compare(item(menu, "omblermadiItem").enabled, false)
    }

    function test_whileACopyRunsClearingIsOffAndAHoldCancelsIt() {
        systemControl.fileCopying = true
        systemControl.fileCopyProgress = 40
        compare(item(menu, "backupItem").subText, "A file copy is in progress (40 %), press-and-hold to cancel")
        compare(item(menu, "clearItem").enabled, false)
        mouseClick(item(menu, "backupItem"))
        compare(viewStack.topViewName(), "System")
        holdOn(item(menu, "backupItem"))
        compare(systemControl.calls, ["cancelFileCopy"])
    }

    function test_itemsOpenTheirViews_data() {
        return [
            { tag: "Time And Date Settings", item: "timeAndDateItem", view: "Date And Time" },
            { tag: "Set Time Automatically", item: "timeZoneItem", view: "Timezone" },
            { tag: "Licences", item: "licencesItem", view: "Licences" },
            { tag: "Set Console Name", item: "nameItem", view: "Console Name" },
            { tag: "Set IP address manually", item: "addressItem", view: "IP address" },
            { tag: "Clear User Partition", item: "clearItem", view: "Confirm Clear" },
            { tag: "Backup Local Sessions", item: "backupItem", view: "Copy User Partition Dialog" },
            { tag: "Recalibrate Faders", item: "calibrateItem", view: "Calibrate" },
        ]
    }

    function test_itemsOpenTheirViews(data) {
        mouseClick(item(menu, data.item))
        verify(topView(data.view).visible)
    }

    function test_theNameDialogTakesNo32ndCharacter() {
        mouseClick(item(menu, "nameItem"))
        const dialog = topView("Console Name")
        compare(dialog.title, "Set Console Name")
        compare(dialog.text, "Enter New Console Name")
        compare(dialog.hintText, "e.g. Zorlo-Monitors")
        compare(dialog.inputText, consoleStatus.name)
        dialog.selectAll()
        for (let i = 0; i < 32; ++i)
            keyClick(String.fromCharCode(97 + i % 26))
        compare(dialog.inputText, "abcdefghijklmnopqrstuvwxyzabcde")
    }

    function test_anEmptyNameLeavesTheNameAsItWas() {
        const before = consoleStatus.name
        mouseClick(item(menu, "nameItem"))
        const dialog = topView("Console Name")
        const field = item(dialog, "inputField")
        tryVerify(function() { return field.activeFocus })
        keySequence("ctrl+a")
        keyClick(Qt.Key_Backspace)
        verify(!item(dialog, "doneButton").enabled, "an empty name is refused")
        mouseClick(item(dialog, "doneButton"))
        showsOnTop("Console Name")
        compare(consoleStatus.name, before)
    }

    function test_theAddressDialogIgnoresShortTexts_data() {
        return [
            { tag: "both long enough", address: "10.0.0.1", mask: "255.0.0.0",
              calls: ["setIpAddress 10.0.0.1 255.0.0.0"] },
            { tag: "address of 6", address: "1.2.34", mask: "255.0.0.0", calls: [] },
            { tag: "mask of 6", address: "10.0.0.1", mask: "255.0.", calls: [] },
            { tag: "both empty", address: "", mask: "", calls: [] },
        ]
    }

    function test_theAddressDialogIgnoresShortTexts(data) {
        mouseClick(item(menu, "addressItem"))
        const dialog = topView("IP address")
        compare(dialog.title, "Set IP Address")
        dialog.okClicked(data.address, data.mask)
        compare(systemControl.calls, data.calls)
    }

    function test_clearingAsksForTheSerialWithoutItsBlanks_data() {
        return [
            { tag: "the serial with blanks", typed: "00000 00000", opens: "ConfirmDeleteDialog" },
            { tag: "the serial with a tab", typed: "0000000000\t", opens: "ConfirmDeleteDialog" },
            { tag: "another text", typed: "123", opens: "Incorrect Serial Number" },
            { tag: "nothing", typed: "", opens: "Incorrect Serial Number" },
        ]
    }

    function test_clearingAsksForTheSerialWithoutItsBlanks(data) {
        mouseClick(item(menu, "clearItem"))
        const dialog = topView("Confirm Clear")
        compare(dialog.text, "Enter Console's Serial Number")
        compare(dialog.hintText, "To confirm deletion of all sessions")
        compare(dialog.largeInput, true)
        dialog.inputText = data.typed
        dialog.accept()
        topView(data.opens)
        compare(systemControl.calls, [])
    }

    function test_deleteClearsTheUserPartition() {
        mouseClick(item(menu, "clearItem"))
        const dialog = topView("Confirm Clear")
        dialog.inputText = consoleStatus.serial
        dialog.accept()
        const confirmation = topView("ConfirmDeleteDialog")
        compare(confirmation.text, "Really clear user partition?\n(This cannot be undone!)")
        compare(confirmation.okText, "Delete")
        confirmation.okClicked()
        compare(systemControl.calls, ["clearUserPartition"])
    }

    function test_anIncorrectSerialOffersOnlyOk() {
        mouseClick(item(menu, "clearItem"))
        const dialog = topView("Confirm Clear")
        dialog.inputText = "123"
        dialog.accept()
        const message = topView("Incorrect Serial Number")
        compare(message.title, "Incorrect Serial")
        compare(message.text, "Incorrect serial number entered\n(Should be in the form 2123456789)")
        compare(message.showCancelButton, false)
    }

    function test_backingUpNeedsRemovableStorage() {
        compare(storageModel.removableStorageAttached, false)
        mouseClick(item(menu, "backupItem"))
        const confirmation = topView("Copy User Partition Dialog")
        compare(confirmation.text, "Please first attach a USB drive to backup sessions to.")
        compare(confirmation.okText, "Continue")
        compare(confirmation.okEnabled, false)
    }

    function test_calibrationAsksFirst() {
        mouseClick(item(menu, "calibrateItem"))
        const confirmation = topView("Calibrate")
        compare(confirmation.title, "Warning")
        compare(confirmation.text, "Please do not calibrate your faders unless instructed to do so by Tervane Support")
        compare(confirmation.okText, "Ok")
        confirmation.okClicked()
        compare(Surface.isCalibrating, false)
    }

    function test_theWarningIconShowsOnlyWhileARackUpdates() {
        compare(wrexaController.rackUpdating, false)
        compare(findChild(item(menu, "wrexaItem"), "systemWarningIcon"), null)
    }

    function test_theCopyProgressClosesWhenTheCopyEnds() {
        systemControl.fileCopying = true
        const progress = viewStack.openView("FileCopyProgressDialog.qml", "Backing Up Progress", {}, false)
        topView("Backing Up Progress")
        compare(progress.okText, "Hide")
        compare(progress.okEnabled, false)
        systemControl.fileCopyProgress = 2
        compare(progress.okEnabled, true)
        progress.cancelClicked()
        compare(systemControl.calls, ["cancelFileCopy"])
        systemControl.fileCopying = false
        showsOnTop("System")
    }

    function test_theBackupGoesToTheChosenFolderAsAPath() {
        mouseClick(item(menu, "backupItem"))
        // Continue, as it is with removable storage attached.
        // Without volumes the browser has no folder to show, and says so.
        ignoreWarning("Empty folder. Can't populate FolderListModel!")
        topView("Copy User Partition Dialog").okClicked()
        const browser = topView("Backup Location Dialog")
        compare(browser.title, "Choose location")
        compare(browser.subtitle, "Backup Sessions")
        compare(browser.saveAsMode, true)
        compare(browser.showInternal, false)
        compare(browser.showDirs, true)
        compare(browser.nameFilter, "")
        compare(browser.defaultSaveFileName, consoleStatus.name)
        browser.selectedFiles = ["file:///media/usb/My%23Shows%20100%25/Console"]
        browser.accepted()
        const progress = topView("Backing Up Progress")
        compare(systemControl.calls, ["copyUserPartition /media/usb/My#Shows 100%/Console"])
        compare(progress.title, "Backup Sessions")
        compare(progress.text, "Copying Session Files\nProgress: 0%")
        systemControl.fileCopyProgress = 100
        compare(progress.text, "Copying Session Files\nProgress: Completing...")
    }
}
