import QtQuick 2.15
import QtQuick.Controls 1.4 as Controls
import QtTest 1.2
import Tervane.Components 2.0

// Every component of the module, the views' frame, buttons, menu entries and the master meter.
Item {
    id: scene

    width: 800
    height: 600

    TestCase {
        id: testCase

        name: "ComponentsItems"
        when: windowShown

        Item {
            id: viewStack

            function pop() {}
            function closeView(view) { return view }
        }

        Component {
            id: spyComponent

            SignalSpy {}
        }

        function compareColor(actual, expected) {
            verify(Qt.colorEqual(actual, expected), actual + " is not " + expected)
        }

        function signalSpy(target, signalName) {
            return createTemporaryObject(spyComponent, scene, { target: target, signalName: signalName })
        }

        function test_everyComponentIsCreated_data() {
            return ["View", "Action", "Dialog", "ConfirmDialog", "InputDialog", "IPAddressDialog", "PortNumberDialog",
                    "NewConnectionDialog", "ColorButton", "ColorButtonBackground", "CommonText", "IconTextButton",
                    "InputLabel", "MenuHeader", "MenuItem", "SurfaceMasterMeter"].map(function(name) {
                return { tag: name, name: name }
            })
        }

        function test_everyComponentIsCreated(data) {
            const item = createTemporaryQmlObject("import Tervane.Components 2.0; " + data.name + " {}", scene)
            verify(item !== null)
        }

        function test_version1_data() {
            return [
                { tag: "View", source: "View { viewMode: ViewMode.ChannelView; viewStatus: ViewStatus.Cached }" },
                { tag: "enums", source: "QtObject { property int mode: ViewMode.ChannelView; property int status: ViewStatus.Cached }" }
            ]
        }

        function test_version1(data) {
            const item = createTemporaryQmlObject("import QtQuick 2.15; import Tervane.Components 1.0; " + data.source,
                                                  scene)
            verify(item !== null)
        }

        function test_images_data() {
            return ["checkmark", "cross", "nav-arrow", "compressor-background"].map(function(name) {
                return { tag: name, name: name }
            })
        }

        function test_images(data) {
            const image = createTemporaryQmlObject("import QtQuick 2.15; Image { source: \"qrc:///Tervane/components/img/"
                                                   + data.name + "\" }", scene)
            tryCompare(image, "status", Image.Ready)
            compare(image.implicitWidth, 113)
            compare(image.implicitHeight, 113)
        }

        Component {
            id: viewComponent

            View {
                width: 200
                height: 200
            }
        }

        Component {
            id: behindComponent

            MouseArea {
                width: 200
                height: 200
            }
        }

        function test_viewDefaults() {
            const view = createTemporaryObject(viewComponent, scene)
            verify(!view.visible)
            compare(view.viewMode, ViewMode.Floating)
            compare(view.viewStatus, ViewStatus.Created)
            compare(view.rotaryEventHandler, view)
            compare(view.backgroundColor, colors.background)
            compare(view.topBarActions.length, 0)
        }

        function test_closeViewNamesTheView() {
            const view = createTemporaryObject(viewComponent, scene)
            const spy = signalSpy(view, "closeViewObject")
            view.closeView()
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], view)
        }

        function test_viewTakesWhatWouldReachBehind_data() {
            return [
                { tag: "click", wheel: false, modifiers: Qt.NoModifier, behind: 0 },
                { tag: "click, background area off", wheel: false, modifiers: Qt.NoModifier, off: true, behind: 1 },
                { tag: "wheel", wheel: true, modifiers: Qt.NoModifier, behind: 1 },
                { tag: "wheel with Ctrl", wheel: true, modifiers: Qt.ControlModifier, behind: 0 }
            ]
        }

        function test_viewTakesWhatWouldReachBehind(data) {
            const behind = createTemporaryObject(behindComponent, scene)
            const view = createTemporaryObject(viewComponent, scene, { visible: true })
            view.backgroundMouseAreaEnabled = !data.off
            const clicks = signalSpy(behind, "clicked")
            const pressAndHolds = signalSpy(behind, "pressAndHold")
            const wheels = signalSpy(behind, "wheel")
            if (data.wheel) {
                mouseWheel(view, 100, 100, 0, 120, Qt.NoButton, data.modifiers)
                compare(wheels.count, data.behind)
            } else {
                mouseClick(view, 100, 100)
                compare(clicks.count, data.behind)
            }
            compare(pressAndHolds.count, 0)
        }

        function test_topBarActions() {
            const view = createTemporaryQmlObject(
                        "import Tervane.Components 2.0; View { topBarActions: [Action { text: \"a\"; subActions: [Action {}] }] }",
                        scene)
            compare(view.topBarActions.length, 1)
            const action = view.topBarActions[0]
            compare(action.subActions.length, 1)
            compare(action.highlightColor, Qt.rgba(0, 0, 0, 0))
            verify(!action.highlightEnabled)
            verify(!action.expanded)
        }

        Component {
            id: colorButtonComponent

            ColorButton {
                width: 100
                height: 100
                color: colors.darkGreen
                text: "Go"
            }
        }

        function test_colorButtonStates_data() {
            return [
                { tag: "enabled", enabled: true, pressed: false, dimmed: false },
                { tag: "pressed", enabled: true, pressed: true, dimmed: true },
                { tag: "disabled", enabled: false, pressed: false, dimmed: true }
            ]
        }

        function test_colorButtonStates(data) {
            const button = createTemporaryObject(colorButtonComponent, scene, { enabled: data.enabled })
            if (data.pressed)
                mousePress(button)
            const background = button.children[0].children[0]
            const icon = background.children[0]
            const caption = button.children[0].children[1]
            tryCompare(background, "bgColor", data.enabled ? colors.darkGreen : colors.lightGrey)
            compare(background.dimmed, data.dimmed)
            compare(background.width, 50)
            compare(icon.width, 25)
            compare(icon.opacity, data.enabled ? 1 : 0.5)
            compare(caption.color, data.dimmed ? colors.darkText : colors.lightText)
            if (data.pressed)
                mouseRelease(button)
        }

        function test_colorButtonDirection_data() {
            return [
                { tag: "up", direction: ControlDirection.ControlUp, rotation: 0, expected: 0 },
                { tag: "down", direction: ControlDirection.ControlDown, rotation: 0, expected: 180 },
                { tag: "turned", direction: ControlDirection.ControlLeft, rotation: 90, expected: 90 }
            ]
        }

        function test_colorButtonDirection(data) {
            const button = createTemporaryObject(colorButtonComponent, scene,
                                                 { controlDirection: data.direction, iconRotation: data.rotation })
            compare(button.children[0].children[0].children[0].rotation, data.expected)
        }

        function test_colorButtonBackground_data() {
            return [
                { tag: "plain", dimmed: false, factor: 1.2 },
                { tag: "dimmed", dimmed: true, factor: 1.5 }
            ]
        }

        function test_colorButtonBackground(data) {
            const background = createTemporaryQmlObject(
                        "import Tervane.Components 2.0; ColorButtonBackground { bgColor: \"#808080\" }", scene)
            background.dimmed = data.dimmed
            compareColor(background.color, Qt.darker("#808080", data.factor))
            compareColor(background.border.color, "#808080")
            compare(background.border.width, 2)
            compare(background.radius, metrics.stripMargin)
            background.radius = 0
            background.border.width = 0
            compare(background.radius, 0)
            compare(background.border.width, 0)
        }

        function test_masterMeter_data() {
            return [
                { tag: "value 0", value: 0, peak: -1, lit: 1, peakAt: -1 },
                { tag: "value 14, peak 20", value: 14, peak: 20, lit: 16, peakAt: 20 },
                { tag: "full", value: 23, peak: 23, lit: 24, peakAt: 23 },
                { tag: "below zero", value: -1, peak: -1, lit: 0, peakAt: -1 }
            ]
        }

        function squaresOf(column) {
            const squares = []
            for (let i = 0; i < column.children.length; ++i) {
                if (column.children[i].width === 10)
                    squares.push(column.children[i])
            }
            return squares
        }

        function segmentColor(index) {
            return index <= 2 ? "blue" : index <= 14 ? "green" : index <= 20 ? "yellow" : "red"
        }

        function test_masterMeter(data) {
            const meter = createTemporaryQmlObject("import Tervane.Components 2.0; SurfaceMasterMeter {}", scene)
            meter.leftValue = data.value
            meter.leftPeak = data.peak
            const row = meter.children[0]
            const left = squaresOf(row.children[0])
            const right = squaresOf(row.children[1])
            compare(left.length, 24)
            let lit = 0
            for (let index = 0; index < 24; ++index) {
                const square = left[index]
                if (index === data.peakAt)
                    compareColor(square.color, colors.lightText)
                else if (index <= data.value)
                    compareColor(square.color, segmentColor(index))
                else
                    compareColor(square.color, colors.background)
                if (!Qt.colorEqual(square.color, colors.background))
                    ++lit
                if (index > 0)
                    verify(square.mapToItem(meter, 0, 0).y < left[index - 1].mapToItem(meter, 0, 0).y)
            }
            compare(lit, data.lit)
            compareColor(right[0].color, "blue")
            compareColor(right[1].color, colors.background)
        }

        Component {
            id: exclusiveGroupComponent

            Controls.ExclusiveGroup {}
        }

        Component {
            id: iconTextButtonComponent

            IconTextButton {}
        }

        function test_iconTextButtonsInAGroup() {
            const group = createTemporaryObject(exclusiveGroupComponent, scene)
            const first = createTemporaryObject(iconTextButtonComponent, scene, { exclusiveGroup: group })
            const second = createTemporaryObject(iconTextButtonComponent, scene, { exclusiveGroup: group, x: 300 })
            verify(first.checkable)
            mouseClick(first)
            verify(first.checked)
            verify(first.highlighted)
            mouseClick(second)
            verify(second.checked)
            verify(!first.checked)
            compare(group.current, second)
            mouseClick(second)
            verify(second.checked)
        }

        function test_iconTextButtonToggles_data() {
            return [
                { tag: "checkable", checkable: true, checked: true },
                { tag: "not checkable", checkable: false, checked: false }
            ]
        }

        function test_iconTextButtonToggles(data) {
            const button = createTemporaryObject(iconTextButtonComponent, scene, { checkable: data.checkable })
            compare(button.width, metrics.controlSizeExtraExtraLarge - 2 * metrics.marginLarge)
            mouseClick(button)
            compare(button.checked, data.checked)
            compare(button.children[0].color, data.checked ? colors.mediumGrey : colors.channelDarkBg)
        }

        function test_iconTextButtonLayout_data() {
            return [
                { tag: "vertical with caption", orientation: Qt.Vertical, text: "Go",
                  iconY: metrics.marginExtraLarge + metrics.marginLarge },
                { tag: "vertical without caption", orientation: Qt.Vertical, text: "", iconCentred: true },
                { tag: "horizontal", orientation: Qt.Horizontal, text: "Go", iconX: metrics.marginExtraLarge, iconCentred: true }
            ]
        }

        function test_iconTextButtonLayout(data) {
            const button = createTemporaryObject(iconTextButtonComponent, scene,
                                                 { orientation: data.orientation, iconText: data.text })
            const icon = button.iconItem
            compare(icon.width, button.height * 0.4)
            if (data.iconCentred)
                compare(icon.y, (button.height - icon.height) / 2)
            else
                compare(icon.y, data.iconY)
            if (data.iconX !== undefined)
                compare(icon.x, data.iconX)
            else
                compare(icon.x, (button.width - icon.width) / 2)
        }

        function test_menuItem() {
            const item = createTemporaryQmlObject(
                        "import Tervane.Components 2.0; MenuItem { text: \"<b>x</b>\"; subText: \"\" }", scene)
            const column = item.children[1]
            compare(column.children[0].textFormat, Text.PlainText)
            verify(!column.children[1].visible)
            item.subText = "sub"
            verify(column.children[1].visible)
            item.enabled = false
            tryCompare(item, "opacity", 0.5)
            item.enabled = true
            mousePress(item)
            verify(item.children[0].dimmed)
            compare(column.opacity, 0.7)
            mouseRelease(item)
            verify(!item.children[0].dimmed)
        }

        function test_menuHeaderHidesEmptyTexts_data() {
            return [
                { tag: "both", text: "Title", subText: "Sub", title: true, subtitle: true },
                { tag: "title only", text: "Title", subText: "", title: true, subtitle: false },
                { tag: "none", text: "", subText: "", title: false, subtitle: false }
            ]
        }

        function test_menuHeaderHidesEmptyTexts(data) {
            const header = createTemporaryQmlObject("import Tervane.Components 2.0; MenuHeader {}", scene)
            header.text = data.text
            header.subText = data.subText
            const column = header.children[1]
            compare(column.children[0].visible, data.title)
            compare(column.children[1].visible, data.subtitle)
            compare(header.width, metrics.stripWidth * 2.5)
            compare(header.height, metrics.menuItemSize)
        }
    }
}
