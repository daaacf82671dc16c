import QtQuick 2.15
import QtTest 1.2
import Tervane.Components 2.0

// The system menu floating over a channel view, on a console's screen and in the lower screens of a
// desktop window: every item shows within the view, or can be scrolled into it.
TestCase {
    id: testCase

    // Reached by the shipped files through the context, as the console window's ids are.
    property var viewStack: null
    property var menu: null
    readonly property int topBarHeight: metrics.macroBarHeight + metrics.stripMargin

    name: "SystemMenuFit"
    when: windowShown
    visible: true
    width: settings.screenWidth * settings.numberOfScreens
    height: settings.maxScreenHeight

    SystemControlRecorder {
        id: systemControl
    }

    Component {
        id: systemWarningIconComponent

        Item {}
    }

    Component {
        id: channelView

        BareChannelView {
            floatingViewBottomMargin: metrics.outputBlockHeight
        }
    }

    function initTestCase() {
        consoleStatus.inDeveloperMode = true
        viewStack = Qt.createComponent("qrc:/StackView.qml").createObject(testCase, { width: testCase.width })
        verify(viewStack !== null)
        viewStack.openView(channelView, "ChannelView", {})
        tryCompare(viewStack, "stackSize", 1)
        menu = viewStack.openView("SystemMenu.qml", "System", {})
        verify(menu !== null)
        tryCompare(menu, "viewStatus", ViewStatus.Active)
    }

    function cleanupTestCase() {
        viewStack.destroy()
    }

    // The grids and the column lay out before the next frame; now instead.
    function layOut() {
        const column = findChild(menu, "systemMenuFlickable").contentItem.children[0]
        for (let i = 0; i < column.children.length; ++i) {
            if (typeof column.children[i].forceLayout === "function")
                column.children[i].forceLayout()
        }
        column.forceLayout()
    }

    function bottomInView(name) {
        const item = findChild(menu, name)
        verify(item !== null, name)
        return item.mapToItem(menu, 0, item.height).y
    }

    function test_itemsShow_data() {
        return [
            { tag: "console screen", screenHeight: settings.screenHeight, fits: true },
            { tag: "desktop window", screenHeight: settings.screenHeight - settings.contentHeightAdjust, fits: true },
            { tag: "lowest desktop window", screenHeight: settings.minScreenHeight - settings.contentHeightAdjust,
              fits: false }
        ]
    }

    function test_itemsShow(data) {
        viewStack.height = data.screenHeight - topBarHeight
        const flickable = findChild(menu, "systemMenuFlickable")
        compare(menu.height, viewStack.height - metrics.outputBlockHeight)
        flickable.contentY = 0
        layOut()
        compare(flickable.contentHeight <= flickable.height, data.fits)
        if (!data.fits)
            flickable.contentY = flickable.contentHeight - flickable.height
        for (const name of ["timeAndDateItem", "licencesItem", "wrexaItem", "nameItem", "addressItem", "dhcpItem"])
            verify(bottomInView(name) <= menu.height, name + " ends at " + bottomInView(name) + " of " + menu.height)
    }

    // The rows keep their quarter strip width apart where the view has the room.
    function test_consoleScreenKeepsTheRowSpacing() {
        viewStack.height = settings.screenHeight - topBarHeight
        const first = findChild(menu, "timeAndDateItem")
        const below = findChild(menu, "clearItem")
        layOut()
        compare(below.y - first.y - first.height, metrics.stripWidth / 4)
    }
}
