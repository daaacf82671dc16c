import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0
import Tervane.Worksurface 1.0

// The diagnostics view on the real view stack, console status, engine status, surface and storage.
TestCase {
    id: testCase

    // Reached by the shipped files through the context, as the console window's ids are.
    property var viewStack: null
    property var menu: null

    name: "SystemDiagnostics"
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

    function topView(name) {
        showsOnTop(name)
        const view = viewStack.topView()
        tryCompare(view, "viewStatus", ViewStatus.Active)
        return view
    }

    function openMenu() {
        menu = viewStack.openView("DiagnosticsMenu.qml", "Diagnostics", {})
        verify(menu !== null)
        tryCompare(menu, "viewStatus", ViewStatus.Active)
    }

    function initTestCase() {
        viewStack = create("qrc:/StackView.qml", { width: testCase.width, height: testCase.height })
        viewStack.openView(Qt.resolvedUrl("BareChannelView.qml"), "ChannelView", {})
        tryCompare(viewStack, "stackSize", 1)
    }

    function cleanup() {
        consoleStatus.inDeveloperMode = false
        if (settings.numberOfScreens !== 2)
            settings.setConsoleType(ConsoleSettings.TervaneZorlo)
        viewStack.popAll()
        tryCompare(viewStack, "stackSize", 1)
    }

    function test_theHeading() {
        openMenu()
        compare(menu.title, "Diagnostics")
        compare(menu.subtitle, consoleStatus.name)
        compare(menu.titleColor, colors.inputChannel)
    }

    function test_emptyFirmwareDatesShowError() {
        openMenu()
        compare(engineStatus.fpgaCodeString, "")
        compare(engineStatus.sharcCodeString, "")
        const firmware = item(menu, "engineFirmwareItem")
        compare(firmware.title, "Engine Firmware")
        compare(firmware.key1.text, "FPGA:")
        compare(firmware.value1.text, "Error")
        compare(firmware.value1.color, colors.darkRed)
        compare(firmware.key2.text, "DSP:")
        compare(firmware.value2.text, "Error")
        compare(firmware.value2.color, colors.darkRed)
    }

    function test_theNetworkShowsTheAddressOrThatThereIsNone() {
        openMenu()
        const address = consoleStatus.hasAddress
        const network = item(menu, "networkItem")
        compare(network.value1.text, address ? consoleStatus.ipAddress : "Not assigned")
        compare(network.value2.text, address ? consoleStatus.subnetMask : "N/A")
    }

    function test_twoScreensShowNoCentreSection() {
        compare(settings.numberOfScreens, 2)
        openMenu()
        const left = item(menu, "sectionItem0")
        const right = item(menu, "sectionItem1")
        compare(findChild(menu, "sectionItem2"), null)
        compare(left.title, "Left Section")
        compare(left.sectionIndex, 0)
        compare(right.title, "Right Section")
        compare(right.sectionIndex, 1)
        compare(right.section, Surface.section(1))
    }

    function test_aSectionThatHasNotAnsweredShowsError() {
        openMenu()
        const left = item(menu, "sectionItem0")
        compare(Surface.section(0).version, 0)
        compare(left.value1.text, "Error")
        compare(left.value1.color, colors.darkRed)
        compare(left.key2.visible, false)
        compare(left.value2.visible, false)
    }

    function test_aMissingSectionShowsErrorWithoutATypeError() {
        openMenu()
        const right = item(menu, "sectionItem1")
        right.sectionIndex = 3
        compare(right.section, null)
        compare(right.valid, false)
        compare(right.value1.text, "Error")
        compare(right.value2.text, "")
    }

    function test_developerModeShowsTheLibraryBuildAndHidesTheLogo() {
        openMenu()
        compare(findChild(menu, "wrexaFpgaItem").visible, false)
        consoleStatus.inDeveloperMode = true
        verify(item(menu, "wrexaFpgaItem").visible)
        verify(item(menu, "wrexaCpuItem").visible)
    }

    function test_theWrexaFirmwareListsOneLinePerCardType_data() {
        return [
            { tag: "FPGA", item: "wrexaFpgaItem", view: "Wrexa FPGA", title: "FPGA Firmware",
              header: "Wrexa FPGA Firmware versions", lines: 13,
              first: "Tarnak: \t" + wrexaController.cardFPGAVersionAvailableFor(Port.Tarnak) },
            { tag: "CPU", item: "wrexaCpuItem", view: "Wrexa CPU", title: "Wrexa CPU Firmware",
              header: "Wrexa CPU Firmware versions", lines: 8,
              first: "General: \t" + wrexaController.cardTivaVersionAvailableFor(Port.Empty) },
        ]
    }

    function test_theWrexaFirmwareListsOneLinePerCardType(data) {
        consoleStatus.inDeveloperMode = true
        openMenu()
        mouseClick(item(menu, data.item))
        const dialog = topView(data.view)
        compare(dialog.title, data.title)
        compare(dialog.header, data.header)
        const lines = dialog.text.split("\n")
        compare(lines.length, data.lines + 1)
        compare(lines[0], data.first)
        compare(lines[data.lines], "")
        mouseClick(item(dialog, "okButton"))
        showsOnTop("Diagnostics")
    }

    function test_savingDiagnosticsNeedsRemovableStorage() {
        openMenu()
        compare(menu.topBarActions.length, 1)
        compare(menu.topBarActions[0].text, "Save Diags")
        menu.topBarActions[0].trigger()
        const warning = topView("Diagnostics Warning Dialog")
        compare(warning.title, "Warning")
        compare(warning.text, "Please first attach a USB drive to save the diagnostics file to.")
        compare(warning.okEnabled, false)
    }

    function test_noStorageVolumesGiveAnEmptyRow() {
        openMenu()
        compare(storageModel.rowCount, 0)
        compare(item(menu, "volumeList").count, 0)
    }

    function test_theDiagnosticsGoToTheChosenFileAsAPath() {
        openMenu()
        menu.topBarActions[0].trigger()
        // Continue, as it is with removable storage attached.
        // Without volumes the browser has no folder to show, and says so.
        ignoreWarning("Empty folder. Can't populate FolderListModel!")
        topView("Diagnostics Warning Dialog").okClicked()
        const browser = topView("Save Diagnostics Dialog")
        compare(browser.subtitle, "Diagnostics")
        compare(browser.nameFilter, "*.diag")
        compare(browser.inputPostFix, ".diag")
        compare(browser.saveAsMode, true)
        compare(browser.showInternal, false)
        browser.selectedFiles = ["file:///media/usb/a%3Fb%23c/Console.diag"]
        browser.accepted()
        const progress = topView("Copying Diagnostics")
        compare(systemControl.calls, ["copyDiagnostics /media/usb/a?b#c/Console.diag"])
        compare(progress.text, "Generating diagnostic report\nProgress: 0%")
    }

    function test_threeScreensShowTheCentreSection() {
        settings.setConsoleType(ConsoleSettings.TervaneQesk)
        compare(settings.numberOfScreens, 3)
        openMenu()
        const names = ["Left Section", "Centre Section", "Right Section"]
        for (let i = 0; i < 3; ++i) {
            compare(item(menu, "sectionItem" + i).title, names[i])
            compare(item(menu, "sectionItem" + i).sectionIndex, i)
        }
        settings.setConsoleType(ConsoleSettings.TervaneZorlo)
        tryVerify(function() { return findChild(menu, "sectionItem2") === null }, 5000)
        compare(item(menu, "sectionItem1").title, "Right Section")
    }
}
