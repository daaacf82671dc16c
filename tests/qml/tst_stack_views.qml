import QtQuick 2.15
import QtTest 1.2
import Tervane.Components 2.0
import PelmoraTest 1.0

// The view stack over the channel view: names, statuses, sizes, closing and its failure paths.
TestCase {
    id: testCase

    name: "ViewStack"
    when: windowShown
    visible: true

    // Views find the stack by this name, as they find the console window's.
    property Item viewStack: null
    property Item bottomView: null
    property int created: 0
    property var statusLog: []

    readonly property int bottomMargin: 40

    // A folder of real files: a view file there that does not compile.
    TemporaryVolumes {
        id: files
    }

    // The bottom view; the real channel view needs the console window around it.
    Component {
        id: channelView

        View {
            viewMode: ViewMode.ChannelView
        }
    }

    Component {
        id: floatingView

        View {
            viewMode: ViewMode.Floating
            Component.onCompleted: testCase.created++
        }
    }

    Component {
        id: floatingFullscreenView

        View {
            viewMode: ViewMode.FloatingFullscreen
        }
    }

    Component {
        id: fullScreenView

        View {
            viewMode: ViewMode.FullScreen
        }
    }

    Component {
        id: dialogView

        Dialog {
        }
    }

    Component {
        id: fullscreenDialogView

        Dialog {
            fullscreenContainer: true
        }
    }

    Component {
        id: popAllWhileActivating

        View {
            onViewStatusChanged: {
                if (viewStatus === ViewStatus.Activating) {
                    viewStack.popAll()
                    testCase.statusLog.push(viewStack.stackSize)
                }
            }
        }
    }

    Component {
        id: closeWhileActivating

        View {
            property Item other: null

            onViewStatusChanged: {
                if (viewStatus === ViewStatus.Activating)
                    testCase.statusLog.push(viewStack.closeView(other))
            }
        }
    }

    Component {
        id: openWhileActivating

        View {
            onViewStatusChanged: {
                if (viewStatus === ViewStatus.Activating) {
                    viewStack.openView(floatingView, "Inner", {})
                    testCase.statusLog.push(viewStack.topViewName())
                }
            }
        }
    }

    function init() {
        created = 0
        statusLog = []
        viewStack = Qt.createComponent("qrc:/StackView.qml").createObject(testCase, {
            width: settings.screenWidth * settings.numberOfScreens, height: settings.screenHeight })
        bottomView = viewStack.openView(channelView, "ChannelView", { floatingViewBottomMargin: bottomMargin })
        verify(bottomView !== null)
    }

    function cleanup() {
        viewStack.resetStack()
        viewStack.destroy()
        viewStack = null
        wait(0)
    }

    function open(component, name, properties) {
        const view = viewStack.openView(component, name, properties || {})
        verify(view !== null, name)
        return view
    }

    function test_aNameIsOpenedOnceAndTakesTheNewProperties() {
        const first = open(floatingView, "A", { objectName: "A" })
        const second = open(floatingView, "A", { title: "B" })
        compare(second, first)
        compare(created, 1)
        compare(first.title, "B")
        compare(viewStack.stackSize, 2)
        compare(viewStack.topViewName(), "A")
        compare(viewStack.currentItem, first)
    }

    function test_anUnknownPropertyIsSkippedWithAWarning() {
        const a = open(floatingView, "A")
        open(floatingView, "Other")
        ignoreWarning("StackView: Can not assign non existent property nosuch to a view:  A")
        compare(viewStack.openView(floatingView, "A", { nosuch: 1, title: "kept" }), a)
        compare(viewStack.topViewName(), "A")
        compare(a.title, "kept")
        compare(viewStack.stackSize, 3)
    }

    function test_theBottomViewIsNeverClosed() {
        compare(viewStack.pop(), null)
        compare(viewStack.closeView(bottomView), null)
        viewStack.popAll()
        compare(viewStack.stackSize, 1)
        compare(viewStack.topView(), bottomView)
        verify(bottomView.visible)
        compare(bottomView.viewStatus, ViewStatus.Active)
    }

    function test_aFloatingViewClosesTheDialogsOnTop() {
        const dialog = open(dialogView, "D")
        const closed = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: \"closeView\" }", testCase)
        closed.target = dialog
        let destroyed = false
        dialog.Component.destruction.connect(function() { destroyed = true })
        const floating = open(floatingView, "F")
        compare(closed.count, 1)
        verify(!dialog.visible)
        compare(viewStack.stackSize, 2)
        compare(viewStack.topView(), floating)
        compare(viewStack.topView([ViewMode.ChannelView]), bottomView)
        compare(viewStack.topViewName([ViewMode.Dialog]), "")
        tryVerify(function() { return destroyed })
    }

    function test_statusesOfTheLowerViews_data() {
        return [
            { tag: "floating over floating", opens: [floatingView, floatingView],
              statuses: [ViewStatus.Overlapped, ViewStatus.Hidden, ViewStatus.Active] },
            { tag: "dialog over floating", opens: [floatingView, floatingView, dialogView],
              statuses: [ViewStatus.Overlapped, ViewStatus.Hidden, ViewStatus.Overlapped, ViewStatus.Active] },
            { tag: "full-screen dialog over floating", opens: [floatingView, floatingView, fullscreenDialogView],
              statuses: [ViewStatus.Hidden, ViewStatus.Hidden, ViewStatus.Hidden, ViewStatus.Active] },
            { tag: "dialog over dialog", opens: [dialogView, dialogView],
              statuses: [ViewStatus.Overlapped, ViewStatus.Overlapped, ViewStatus.Active] },
            { tag: "full screen over floating", opens: [floatingView, fullScreenView],
              statuses: [ViewStatus.Hidden, ViewStatus.Hidden, ViewStatus.Active] },
            { tag: "floating full screen over the channel view", opens: [floatingFullscreenView],
              statuses: [ViewStatus.Overlapped, ViewStatus.Active] },
        ]
    }

    function test_statusesOfTheLowerViews(data) {
        const views = [bottomView]
        for (let i = 0; i < data.opens.length; ++i)
            views.push(open(data.opens[i], "V" + i))
        for (let i = 0; i < views.length; ++i) {
            compare(views[i].viewStatus, data.statuses[i], "status of view " + i)
            compare(views[i].visible, data.statuses[i] !== ViewStatus.Hidden, "visibility of view " + i)
            compare(views[i].z, i + 1)
        }
        verify(views[views.length - 1].activeFocus || views[views.length - 1].focus)
    }

    function test_currentItemIsNeverADialog() {
        const floating = open(floatingView, "F")
        const dialog = open(dialogView, "D")
        compare(viewStack.currentItem, floating)
        compare(viewStack.topBarItem, dialog)
        compare(viewStack.topViewName(), "D")
        viewStack.pop()
        compare(viewStack.topBarItem, floating)
        compare(floating.viewStatus, ViewStatus.Active)
    }

    function test_sizeForTheMode_data() {
        return [
            { tag: "floating", component: floatingView, width: settings.screenWidth, margin: true },
            { tag: "floating full screen", component: floatingFullscreenView, width: -1, margin: true },
            { tag: "full screen", component: fullScreenView, width: -1, margin: false },
            { tag: "dialog", component: dialogView, width: -1, margin: false },
        ]
    }

    function test_sizeForTheMode(data) {
        const view = open(data.component, "V")
        compare(view.width, data.width < 0 ? viewStack.width : data.width)
        compare(view.height, viewStack.height - (data.margin ? bottomMargin : 0))
        if (view.viewMode === ViewMode.Dialog)
            compare(view._dialogContainerBottomMargin, bottomMargin)
        bottomView.floatingViewBottomMargin = 60
        compare(view.height, viewStack.height - (data.margin ? 60 : 0))
        compare(view.x + view.width, viewStack.width)
    }

    function test_aClosedViewIsDestroyedAndNothingIsPreloaded() {
        const a = open(floatingView, "A")
        let destroyed = false
        a.Component.destruction.connect(function() { destroyed = true })
        compare(viewStack.closeView(a), a)
        compare(viewStack.stackSize, 1)
        compare(bottomView.viewStatus, ViewStatus.Active)
        verify(bottomView.visible)
        tryVerify(function() { return destroyed })
        viewStack.preloadView(floatingView, "A")
        compare(created, 1)
        compare(viewStack.stackSize, 1)
        // A later open of the name builds a new view: nothing was kept.
        verify(open(floatingView, "A") !== a)
        compare(created, 2)
    }

    function test_closingAViewThatIsNotOnTheStackGivesNull() {
        const a = open(floatingView, "A")
        open(floatingView, "B")
        compare(viewStack.closeView(a), a)
        compare(viewStack.closeView(a), null)
        compare(viewStack.stackSize, 2)
        compare(viewStack.topViewName(), "B")
    }

    function test_aFileThatCannotBeLoaded_data() {
        return [
            { tag: "syntax error", file: "BrokenView.qml", error: "BrokenView.qml:1 " },
            { tag: "missing file", file: "qrc:/NoSuchView.qml", error: "No such file or directory" },
        ]
    }

    function test_aFileThatCannotBeLoaded(data) {
        verify(files.makeFile("BrokenView.qml"))
        const floating = open(floatingView, "F")
        ignoreWarning(new RegExp("^Error in view loading: .*" + data.error))
        const source = data.file.indexOf(":") < 0 ? files.url(data.file).toString() : data.file
        compare(viewStack.openView(source, "Broken", {}), null)
        compare(viewStack.stackSize, 2)
        compare(viewStack.topView(), floating)
        compare(floating.viewStatus, ViewStatus.Active)
    }

    function test_popAllFromAnActivatingHandlerEndsWithTheBottomView() {
        open(floatingView, "F1")
        open(dialogView, "D")
        compare(viewStack.openView(popAllWhileActivating, "P", {}) !== null, true)
        // popAll returned at once, with the opening still running ...
        compare(statusLog, [3])
        // ... and ran when the opening ended.
        compare(viewStack.stackSize, 1)
        compare(viewStack.topView(), bottomView)
        compare(bottomView.viewStatus, ViewStatus.Active)
        verify(bottomView.visible)
    }

    function test_aCloseDuringAnOpeningIsRefused() {
        const a = open(floatingView, "A")
        ignoreWarning("StackView: View loading or closing is in progress. Can't close view at the same time")
        const closer = open(closeWhileActivating, "C", { other: a })
        compare(statusLog, [null])
        compare(viewStack.stackSize, 3)
        compare(viewStack.topView(), closer)
    }

    function test_anOpeningDuringAnOpeningIsQueued() {
        open(openWhileActivating, "Outer")
        // The inner view waited for the outer one, then went on top.
        compare(statusLog, ["Outer"])
        compare(viewStack.stackSize, 3)
        compare(viewStack.topViewName(), "Inner")
    }

    function test_anOpeningDuringAClosingWaitsForIt() {
        const a = open(floatingView, "A")
        let opened = null
        const reopen = function() {
            viewStack.closingView.disconnect(reopen)
            opened = viewStack.openView(floatingView, "B", {})
            compare(viewStack.topView(), a)
        }
        viewStack.closingView.connect(reopen)
        compare(viewStack.closeView(a), a)
        verify(opened !== null)
        compare(viewStack.topView(), opened)
        compare(viewStack.stackSize, 2)
    }

    function test_resetStackEmptiesItWhole() {
        open(floatingView, "A")
        open(dialogView, "D")
        let destroyed = false
        bottomView.Component.destruction.connect(function() { destroyed = true })
        viewStack.resetStack()
        compare(viewStack.stackSize, 0)
        compare(viewStack.currentItem, null)
        compare(viewStack.topBarItem, null)
        compare(viewStack.topViewName(), "")
        tryVerify(function() { return destroyed })
        // The next view opened is the new bottomView one.
        const next = open(channelView, "ChannelView")
        compare(viewStack.stackSize, 1)
        compare(viewStack.closeView(next), null)
        bottomView = next
    }

    function test_bindingsPassedAsPropertiesFollowTheirSource() {
        const source = createTemporaryQmlObject("import QtQuick 2.15; QtObject { property string text: \"one\" }", testCase)
        const a = open(floatingView, "A", { title: Qt.binding(function() { return source.text }) })
        compare(a.title, "one")
        source.text = "two"
        compare(a.title, "two")
        open(floatingView, "A", { subtitle: Qt.binding(function() { return source.text + "!" }) })
        source.text = "three"
        compare(a.subtitle, "three!")
    }
}
