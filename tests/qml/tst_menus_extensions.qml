import QtQuick 2.15
import QtTest 1.2
import Tervane.Components 2.0

// The extensions view and the plug-in switch as views of the real view stack, over the program's
// own plug-in host, which finds no plug-ins.
TestCase {
    id: testCase

    // Reached by the shipped files through the context, as the console window's id is.
    property var viewStack: null

    name: "MenusExtensions"
    when: windowShown
    // The items under test are its children, so it shows, unlike a plain test case.
    visible: true
    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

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

    function initTestCase() {
        viewStack = create("qrc:/StackView.qml", { width: testCase.width, height: testCase.height })
        viewStack.openView(bottomView, "ChannelView", {})
        tryCompare(viewStack, "stackSize", 1)
    }

    function cleanup() {
        viewStack.popAll()
        tryCompare(viewStack, "stackSize", 1)
    }

    function test_extensionsIsAViewListingThePlugins() {
        const menu = viewStack.openView("qrc:/ExtensionMenu.qml", "Extensions", {})
        tryCompare(menu, "viewStatus", ViewStatus.Active)
        verify(menu.visible)
        compare(menu.title, "Extensions")
        compare(viewStack.topViewName(), "Extensions")
        compare(findChild(menu, "extensionList").count, 0)
        mouseClick(menu)
        compare(viewStack.stackSize, 2)
    }

    function test_thePluginSwitchWithoutAModelIsOff() {
        const view = viewStack.openView("qrc:/SimplePlugin.qml", "Nine Preferences",
                                        { pluginModel: null, titleColor: "red" })
        tryCompare(view, "viewStatus", ViewStatus.Active)
        compare(view.title, "Plugin Settings")
        compare(view.titleColor.toString(), "#ff0000")
        const button = findChild(view, "pluginEnabledButton")
        verify(!button.enabled)
        verify(!button.checked)
        compare(button.text, "Plugin Disabled")
    }
}
