import QtQuick 2.15
import QtTest 1.2
import Tervane.Components 2.0

// Dialogs on the program's own view stack: what closes them and what leaves them open.
Item {
    id: scene

    // Views find the stack by this name, through the context chain.
    property Item viewStack: null
    property Item bottomView: null

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    Component {
        id: confirmDialog

        ConfirmDialog {}
    }

    Component {
        id: addressDialog

        IPAddressDialog {}
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    TestCase {
        id: testCase

        name: "ComponentsOnTheStack"
        when: windowShown

        function init() {
            viewStack = Qt.createComponent("qrc:/StackView.qml").createObject(scene, {
                width: scene.width, height: scene.height })
            bottomView = viewStack.openView(Qt.resolvedUrl("BareChannelView.qml"), "ChannelView", {})
            verify(bottomView !== null)
        }

        function cleanup() {
            viewStack.resetStack()
            viewStack.destroy()
            viewStack = null
            wait(0)
        }

        function signalSpy(target, signalName) {
            return createTemporaryObject(spyComponent, scene, { target: target, signalName: signalName })
        }

        function open(component, properties) {
            const dialog = viewStack.openView(component, "Dialog", properties)
            verify(dialog !== null)
            compare(viewStack.stackSize, 2)
            let destroyed = false
            dialog.Component.destruction.connect(function() { destroyed = true })
            return { "dialog": dialog, "destroyed": function() { return destroyed } }
        }

        function expectClosed(opened) {
            compare(viewStack.stackSize, 1)
            compare(viewStack.topView(), bottomView)
            tryVerify(opened.destroyed)
        }

        function clickIn(dialog, item, x, y) {
            const point = item.mapToItem(dialog, x, y)
            mouseClick(dialog, point.x, point.y)
        }

        function test_clickBesideTheFrame_data() {
            return [
                { tag: "cancelling", allowCancelling: true, closed: true },
                { tag: "no cancelling", allowCancelling: false, closed: false }
            ]
        }

        function test_clickBesideTheFrame(data) {
            const opened = open(confirmDialog, { allowCancelling: data.allowCancelling, showCancelButton: false })
            const cancelSpy = signalSpy(opened.dialog, "cancelClicked")
            clickIn(opened.dialog, opened.dialog.contentItem, 10, 10)
            if (data.closed)
                expectClosed(opened)
            else
                compare(viewStack.stackSize, 2)
            compare(cancelSpy.count, 0)
        }

        function test_clickInTheFrameKeepsItOpen() {
            const opened = open(confirmDialog, {})
            const frame = findChild(opened.dialog, "dialogFrame")
            clickIn(opened.dialog, frame, frame.width / 2, 10)
            clickIn(opened.dialog, frame, frame.width / 2, frame.height - 5)
            compare(viewStack.stackSize, 2)
            verify(opened.dialog.visible)
        }

        function test_answers_data() {
            return [
                { tag: "Yes", button: "doneButton", ok: 1, cancel: 0 },
                { tag: "No", button: "cancelButton", ok: 0, cancel: 1 }
            ]
        }

        function test_answers(data) {
            const opened = open(confirmDialog, {})
            const okSpy = signalSpy(opened.dialog, "okClicked")
            const cancelSpy = signalSpy(opened.dialog, "cancelClicked")
            mouseClick(findChild(opened.dialog, data.button))
            compare(okSpy.count, data.ok)
            compare(cancelSpy.count, data.cancel)
            expectClosed(opened)
        }

        function test_addressDialogAcceptsOnReturn() {
            const opened = open(addressDialog, { address: "192.168.0.101" })
            const okSpy = signalSpy(opened.dialog, "okClicked")
            tryVerify(function() { return findChild(opened.dialog, "addressField").activeFocus })
            keyClick(Qt.Key_Return)
            compare(okSpy.count, 1)
            compare(okSpy.signalArguments[0][0], "192.168.0.101")
            expectClosed(opened)
        }

        function test_addressDialogStaysOnAnUnmatchedAddress() {
            const opened = open(addressDialog, { address: "192.168.0" })
            const okSpy = signalSpy(opened.dialog, "okClicked")
            tryVerify(function() { return findChild(opened.dialog, "addressField").activeFocus })
            keyClick(Qt.Key_Return)
            mouseClick(findChild(opened.dialog, "doneButton"))
            compare(okSpy.count, 0)
            compare(viewStack.stackSize, 2)
        }
    }
}
