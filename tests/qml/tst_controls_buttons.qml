import QtQuick 2.15
import QtTest 1.2
import QtQuick.Controls 1.4 as Controls

// Press buttons in exclusive groups, image buttons, toggle icons and the on/off button.
Item {
    id: scene

    width: 800
    height: 800

    TestCase {
        id: testCase

        name: "ControlsButtons"
        when: windowShown

        SignalSpy {
            id: clickedSpy
            signalName: "clicked"
        }

        function create(file, properties) {
            const component = Qt.createComponent("qrc:/" + file)
            compare(component.status, Component.Ready, component.errorString())
            const item = createTemporaryObject(component, scene, properties)
            verify(item !== null, file)
            return item
        }

        function fillOf(button) {
            return button.children[0]
        }

        function test_exclusiveGroupChecksOneButtonAtATime() {
            const group = create("ExclusiveGroup.qml", {})
            const first = create("PressButton.qml", {width: 50, height: 50, exclusiveGroup: group})
            const second = create("PressButton.qml", {x: 100, width: 50, height: 50, exclusiveGroup: group})
            first.checkable = true
            second.checkable = true
            const order = []
            first.checkedChanged.connect(() => order.push("first checked " + first.checked))
            second.checkedChanged.connect(() => order.push("second checked " + second.checked))
            second.clicked.connect(() => order.push("second clicked"))
            mouseClick(first, 25, 25)
            verify(first.checked)
            compare(group.current, first)
            order.length = 0
            mouseClick(second, 25, 25)
            verify(second.checked)
            verify(!first.checked)
            compare(group.current, second)
            compare(order[order.length - 1], "second clicked")
            verify(order.indexOf("second checked true") >= 0)
            verify(order.indexOf("first checked false") >= 0)
        }

        function test_pressButtonSignalsAndFillOpacity_data() {
            return [
                {tag: "enabled", enabled: true, opacity: 1, clicks: 1},
                {tag: "disabled", enabled: false, opacity: 0.3, clicks: 0},
            ]
        }

        function test_pressButtonSignalsAndFillOpacity(data) {
            const button = create("PressButton.qml", {width: 50, height: 50, color: "red", enabled: data.enabled,
                                                      checkable: true})
            clickedSpy.target = button
            clickedSpy.clear()
            const pressedSpy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: \"pressed\" }",
                                                        testCase)
            pressedSpy.target = button
            fuzzyCompare(fillOf(button).opacity, data.opacity, 0.001)
            mousePress(button, 25, 25)
            if (data.enabled)
                fuzzyCompare(fillOf(button).opacity, 0.7, 0.001)
            mouseRelease(button, 25, 25)
            compare(clickedSpy.count, data.clicks)
            compare(pressedSpy.count, data.clicks)
            compare(button.checked, data.enabled)
        }

        function test_pressAndHoldReportsPressedAgain() {
            const button = create("PressButton.qml", {width: 50, height: 50})
            const pressedSpy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: \"pressed\" }",
                                                        testCase)
            pressedSpy.target = button
            mousePress(button, 25, 25)
            tryCompare(pressedSpy, "count", 2, 3000)
            mouseRelease(button, 25, 25)
        }

        function test_imageButtonShowsTheImageOrOnlyItsOverlay_data() {
            return [
                {tag: "transparent overlay", overlay: "transparent", imageOpacity: 1},
                {tag: "tinted", overlay: "red", imageOpacity: 0},
            ]
        }

        function test_imageButtonShowsTheImageOrOnlyItsOverlay(data) {
            const button = create("ImageButton.qml", {imageSource: "qrc:/img/common/rotary", overlayColor: data.overlay})
            const image = findChild(button, "image")
            tryCompare(image, "status", Image.Ready)
            compare(image.opacity, data.imageOpacity)
            compare(button.width, image.sourceSize.width * 1.2)
        }

        function test_toggleIconTakesNoSpaceUnchecked() {
            const icon = create("ToggleIcon.qml", {maxSize: 40, checkedSource: "qrc:/img/common/rotary"})
            compare(icon.width, 0)
            compare(icon.height, 0)
            icon.checked = true
            compare(icon.width, 40)
            compare(String(icon.source), "qrc:/img/common/rotary")
        }

        function test_enabledButtonCaptionAndClicks_data() {
            return [
                {tag: "on", checked: true, caption: "On"},
                {tag: "off", checked: false, caption: "Off"},
            ]
        }

        function test_enabledButtonCaptionAndClicks(data) {
            const button = create("EnabledButton.qml", {width: 300, buttonChecked: data.checked})
            clickedSpy.target = button
            clickedSpy.clear()
            compare(findChild(button, "caption").text, data.caption)
            const icon = metrics.imageButtonSize / 2
            mouseClick(button, icon, button.height / 2)
            compare(clickedSpy.count, 1)
            compare(button.buttonChecked, data.checked)
        }

        function test_styledImageButtonReportsClicks() {
            const button = create("StyledImageButton.qml", {width: 60, height: 60})
            clickedSpy.target = button
            clickedSpy.clear()
            mouseClick(button, 30, 30)
            compare(clickedSpy.count, 1)
        }
    }
}
