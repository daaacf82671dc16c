import QtQuick 2.15
import QtTest 1.2
import Tervane.Components 2.0

// Dialogs close on a click beside their content while cancelling is allowed, never on one in it.
Item {
    id: scene

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    TestCase {
        id: testCase

        name: "ComponentsDialogs"
        when: windowShown

        // Records what the dialogs ask of the view stack.
        Item {
            id: viewStack

            signal popped()
            signal closed(var view)

            function pop() {
                popped()
            }

            function closeView(view) {
                closed(view)
                return view
            }
        }

        SignalSpy { id: popSpy; target: viewStack; signalName: "popped" }
        SignalSpy { id: closeSpy; target: viewStack; signalName: "closed" }

        Component {
            id: dialogComponent

            Dialog {
                visible: true

                MouseArea {
                    objectName: "contentArea"
                    width: 100
                    height: 100
                }
            }
        }

        Component {
            id: confirmComponent

            ConfirmDialog {
                visible: true
            }
        }

        function init() {
            popSpy.clear()
            closeSpy.clear()
        }

        function frameOf(dialog) {
            return findChild(dialog, "dialogFrame")
        }

        function clickAt(dialog, item, x, y) {
            const point = item.mapToItem(dialog, x, y)
            mouseClick(dialog, point.x, point.y)
        }

        function test_dialogGeometry() {
            const dialog = createTemporaryObject(dialogComponent, scene)
            compare(dialog.viewMode, ViewMode.Dialog)
            compare(dialog.width, settings.screenWidth * settings.numberOfScreens)
            compare(dialog.height, settings.screenHeight)
            compare(dialog.backgroundOpacity, 0.55)
            compare(dialog.contentItem.x, settings.screenWidth * (settings.numberOfScreens - 1))
            compare(dialog.contentItem.y, metrics.stripMargin)
            compare(dialog.contentItem.height,
                    settings.screenHeight - metrics.stripMargin - metrics.stripBlockHeightLarge - metrics.stripMargin)
            compare(findChild(dialog, "contentArea").parent, dialog.contentItem)
            dialog.fullscreenContainer = true
            dialog.showBottomMargin = false
            dialog.dimViewStack = false
            compare(dialog.contentItem.x, 0)
            compare(dialog.contentItem.height, settings.screenHeight - metrics.stripMargin)
            compare(dialog.backgroundColor, Qt.rgba(0, 0, 0, 0))
        }

        function test_clicks_data() {
            return [
                { tag: "in the frame", where: "frame", allowCancelling: true, pops: 0 },
                { tag: "in the frame, no cancelling", where: "frame", allowCancelling: false, pops: 0 },
                { tag: "beside the frame", where: "beside", allowCancelling: true, pops: 1 },
                { tag: "beside the frame, no cancelling", where: "beside", allowCancelling: false, pops: 0 },
                { tag: "left screens", where: "left", allowCancelling: true, pops: 1 },
                { tag: "left screens, no cancelling", where: "left", allowCancelling: false, pops: 0 }
            ]
        }

        function test_clicks(data) {
            if (data.where === "left" && settings.numberOfScreens < 2)
                skip("a single screen has no screens to the left")
            const dialog = createTemporaryObject(confirmComponent, scene, { allowCancelling: data.allowCancelling })
            const frame = frameOf(dialog)
            if (data.where === "frame")
                clickAt(dialog, frame, frame.width / 2, frame.height / 2)
            else if (data.where === "beside")
                clickAt(dialog, dialog.contentItem, 10, 10)
            else
                mouseClick(dialog, 10, dialog.height / 2)
            compare(popSpy.count, data.pops)
            compare(closeSpy.count, 0)
        }

        function test_clickOnContentThatTakesIt() {
            const dialog = createTemporaryObject(dialogComponent, scene)
            const area = findChild(dialog, "contentArea")
            clickAt(dialog, area, 50, 50)
            compare(popSpy.count, 0)
            clickAt(dialog, area, 150, 150)
            compare(popSpy.count, 1)
        }

        function test_leftScreenOperations() {
            if (settings.numberOfScreens < 2)
                skip("a single screen has no screens to the left")
            const dialog = createTemporaryObject(dialogComponent, scene,
                                                 { allowLeftScreenOperations: true, allowCancelling: false })
            verify(!dialog.backgroundMouseAreaEnabled)
            const behind = createTemporaryQmlObject("import QtQuick 2.15; MouseArea { z: -1; anchors.fill: parent }",
                                                    scene)
            const behindSpy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: \"clicked\" }",
                                                       scene)
            behindSpy.target = behind
            mouseClick(dialog, 10, 10)
            compare(behindSpy.count, 1)
            compare(popSpy.count, 0)
        }

        function test_confirmButtons_data() {
            return [
                { tag: "Yes", button: "doneButton", ok: 1, cancel: 0 },
                { tag: "No", button: "cancelButton", ok: 0, cancel: 1 }
            ]
        }

        function test_confirmButtons(data) {
            const dialog = createTemporaryObject(confirmComponent, scene)
            const okSpy = signalSpy(dialog, "okClicked")
            const cancelSpy = signalSpy(dialog, "cancelClicked")
            mouseClick(findChild(dialog, data.button))
            compare(okSpy.count, data.ok)
            compare(cancelSpy.count, data.cancel)
            compare(closeSpy.count, 1)
            compare(closeSpy.signalArguments[0][0], dialog)
            compare(popSpy.count, 0)
        }

        function test_confirmTexts() {
            const dialog = createTemporaryObject(confirmComponent, scene)
            compare(dialog.title, "Confirm")
            compare(dialog.text, "Are you sure?")
            compare(findChild(dialog, "doneButton").text, "Yes")
            compare(findChild(dialog, "cancelButton").text, "No")
            compare(frameOf(dialog).height, metrics.stripWidth * 2.5)
        }

        function test_confirmWithoutCancelButton() {
            const dialog = createTemporaryObject(confirmComponent, scene, { showCancelButton: false })
            const cancelSpy = signalSpy(dialog, "cancelClicked")
            verify(!findChild(dialog, "cancelButton").visible)
            verify(findChild(dialog, "doneButton").visible)
            clickAt(dialog, dialog.contentItem, 10, 10)
            compare(popSpy.count, 1)
            compare(cancelSpy.count, 0)
        }

        function test_disabledAnswers() {
            const dialog = createTemporaryObject(confirmComponent, scene, { okEnabled: false, cancelEnabled: false })
            const okSpy = signalSpy(dialog, "okClicked")
            const cancelSpy = signalSpy(dialog, "cancelClicked")
            mouseClick(findChild(dialog, "doneButton"))
            mouseClick(findChild(dialog, "cancelButton"))
            compare(okSpy.count + cancelSpy.count, 0)
            compare(closeSpy.count, 0)
        }

        function test_messageIsPlainText() {
            const dialog = createTemporaryObject(confirmComponent, scene,
                                                 { text: "<img src=\"http://127.0.0.1:9/x\"><b>x</b>" })
            const message = findTextItem(frameOf(dialog), dialog.text)
            verify(message !== null)
            compare(message.textFormat, Text.PlainText)
        }

        function findTextItem(item, text) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.text === text && child.textFormat !== undefined)
                    return child
                const found = findTextItem(child, text)
                if (found)
                    return found
            }
            return null
        }

        Component {
            id: spyComponent

            SignalSpy {}
        }

        function signalSpy(target, signalName) {
            return createTemporaryObject(spyComponent, scene, { target: target, signalName: signalName })
        }
    }
}
