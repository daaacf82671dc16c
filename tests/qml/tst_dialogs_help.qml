import QtQuick 2.15
import QtTest 1.2
import Orvenna.Util 1.0
import Tervane.Components 2.0

// The help views, the file export front end and the on-screen keyboard's wrapper.
Item {
    id: scene

    // Views find the stack by this name, as they find the console window's.
    property Item viewStack: null

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    // Reads back what the renderer drew for an item: grabbed, copied into an image, drawn on a canvas.
    Canvas {
        id: pixelReader

        function pixels(item) {
            let grabbed = false
            item.grabToImage(function(result) {
                grabbedImage.source = result.url
                grabbed = true
            })
            testCase.tryVerify(function() { return grabbed }, 2000, "the item is grabbed")
            const context = getContext("2d")
            context.clearRect(0, 0, width, height)
            context.drawImage(grabbedImage, 0, 0)
            const data = context.getImageData(0, 0, item.width, item.height).data
            return {
                colour: function(x, y) {
                    const i = (Math.round(y) * item.width + Math.round(x)) * 4
                    return [data[i], data[i + 1], data[i + 2]].join(",")
                }
            }
        }

        width: 1600
        height: 800
        visible: false
        renderTarget: Canvas.Image

        Image {
            id: grabbedImage
            asynchronous: false
            cache: false
            visible: false
        }
    }

    TestCase {
        id: testCase

        name: "DialogsHelp"
        when: windowShown

        function init() {
            viewStack = Qt.createComponent("qrc:/StackView.qml").createObject(scene,
                { width: scene.width, height: scene.height })
            verify(viewStack.openView(Qt.resolvedUrl("BareChannelView.qml"), "ChannelView", {}) !== null)
        }

        function cleanup() {
            viewStack.resetStack()
            viewStack.destroy()
            viewStack = null
            wait(0)
        }

        function openView(file, name) {
            const view = viewStack.openView("qrc:/" + file, name, {})
            verify(view !== null, file)
            tryVerify(function() { return view.visible })
            return view
        }

        function picturesOf(view, name) {
            const found = []
            const visit = function(item) {
                if (item.objectName === name)
                    found.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    visit(item.children[i])
            }
            visit(view)
            return found
        }

        function test_keyboardShortcuts() {
            const view = openView("KeyboardShortcutHelpView.qml", "Keyboard Shortcuts")
            compare(view.title, "Keyboard Shortcuts")
            compare(view.titleColor, colors.darkGreen)
            const layout = findChild(view, "keyboardLayout")
            tryCompare(layout, "status", Image.Ready)
            compare(layout.scale, 0.8)
            compare(view.shortcuts.length, 14)
            compare(view.shortcuts[5].keys, "ctrl + O:")
            compare(view.shortcuts[8].keys, "(ctrl +) Left/Right:")
            compare(view.shortcuts[12].keys, "ctrl + (shift) + S:")
            const loadSession = findChild(view, "shortcut 5")
            compare(loadSession.x, 950)
            compare(loadSession.y, 195 + view.yScale)
            compare(loadSession.children[0].text, "ctrl + O:")
            compare(loadSession.children[1].text, "Load Session")
            compare(loadSession.children[1].y, 15)
            verify(loadSession.children[1].font.bold)
        }

        // Every label lies on the keyboard's panel, clear of the drawn keys and of every other label.
        function test_keyboardLabelsStandClearOnThePanel() {
            const view = openView("KeyboardShortcutHelpView.qml", "Keyboard Shortcuts")
            const picture = findChild(view, "keyboardLayout")
            tryCompare(picture, "status", Image.Ready)
            waitForRendering(view)
            const drawn = pixelReader.pixels(picture)
            // The panel's own colour, away from its rounded corners.
            const panel = drawn.colour(picture.width / 2, 12)
            const boxes = []
            for (let i = 0; i < view.shortcuts.length; ++i) {
                const shortcut = findChild(view, "shortcut " + i)
                const keys = shortcut.children[0]
                const action = shortcut.children[1]
                const width = Math.max(keys.contentWidth, action.contentWidth)
                const height = action.y + action.contentHeight
                const onPicture = shortcut.mapToItem(picture, 0, 0, width, height)
                const name = action.text
                verify(onPicture.x >= 0 && onPicture.y >= 0 && onPicture.x + onPicture.width <= picture.width
                       && onPicture.y + onPicture.height <= picture.height, name + " lies on the panel")
                for (let y = onPicture.y; y < onPicture.y + onPicture.height; y += 2) {
                    for (let x = onPicture.x; x < onPicture.x + onPicture.width; x += 2) {
                        if (drawn.colour(x, y) !== panel)
                            fail(name + " stands over a drawn key at " + Math.round(x) + "," + Math.round(y))
                    }
                }
                const box = shortcut.mapToItem(view, 0, 0, width, height)
                for (const other of boxes) {
                    verify(!(box.x < other.box.x + other.box.width && other.box.x < box.x + box.width
                             && box.y < other.box.y + other.box.height && other.box.y < box.y + box.height),
                           name + " clear of " + other.name)
                }
                boxes.push({name: name, box: box})
            }
        }

        function test_mouseControls() {
            const view = openView("MouseControlHelpView.qml", "Mouse Controls")
            compare(view.title, "Mouse Help")
            const pictures = picturesOf(view, "picture")
            compare(pictures.length, 4)
            for (const picture of pictures) {
                tryCompare(picture, "status", Image.Ready)
                compare(picture.height, picture.parent.height)
                verify(picture.width > 0)
                compare(picture.parent.width, metrics.stripWidth * 2.5)
            }
            compare(pictures[0].parent.height, view.height)
            compare(pictures[2].parent.height, view.height * 0.3)
        }

        function test_theKeyboardNeedsItsAbsentModule() {
            const component = Qt.createComponent("qrc:/VirtualKeyboard.qml")
            compare(component.status, Component.Error)
            verify(component.errorString().indexOf("Tervane.VirtualKeyboard") !== -1, component.errorString())
        }

        // The offscreen platform cannot size the system dialog's window.
        function showSaveDialog(exporter) {
            if (Qt.platform.pluginName === "offscreen")
                ignoreWarning("This plugin does not support propagateSizeHints()")
            exporter.showSaveAsDialog()
            const dialog = findChild(exporter, "saveDialog")
            verify(dialog !== null)
            return dialog
        }

        function test_exportOnTheDesktopShowsTheSystemSaveDialog() {
            const exporter = createTemporaryObject(Qt.createComponent("qrc:/FileExportDialog.qml"), scene,
                { nameFilter: "Session files (*.session)", defaultSaveFileName: "show" })
            const saved = []
            exporter.saveAccepted.connect(function(fileName) { saved.push(fileName) })
            compare(exporter.dialogTitle, "Choose location")

            // The dialog opens in the documents folder of an untitled session, once that exists.
            const first = showSaveDialog(exporter)
            verify(sessionManager.untitledSession)
            const documents = first.shortcuts.documents
            verify(fileUtil.fileExists(documents) || fileUtil.mkdir(documents))
            first.rejected()
            tryVerify(function() { return findChild(exporter, "saveDialog") === null })

            const dialog = showSaveDialog(exporter)
            compare(dialog.title, "Choose location")
            verify(!dialog.selectExisting)
            compare(dialog.nameFilters, ["Session files (*.session)"])
            compare(dialog.folder, documents)
            dialog.close()
            dialog.accepted()
            compare(saved.length, 1)
            tryVerify(function() { return findChild(exporter, "saveDialog") === null })
            compare(viewStack.stackSize, 1)
        }
    }

    FileUtil {
        id: fileUtil
    }
}
