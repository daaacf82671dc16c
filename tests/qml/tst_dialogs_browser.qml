import QtQuick 2.15
import QtTest 1.2
import Orvenna.Util 1.0
import PelmoraTest 1.0

// The file browser on the real view stack over volumes of a temporary tree:
//   usb/shows/a.session, usb/shows/c.session, usb/shows/notes.txt, usb/shows/sub/, usb/empty/,
//   usb/My#Shows 100%/, usb/out -> outside, outside/secret.session, usb2/
Item {
    id: scene

    // Views find the stack and the volumes by these names, as they find the program's.
    property Item viewStack: null
    property QtObject storageModel: null

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    Component {
        id: volumesComponent

        TemporaryVolumes {}
    }

    TestCase {
        id: testCase

        property QtObject tree: null
        property Item browser: null
        property var events: []

        name: "DialogsBrowser"
        when: windowShown

        function init() {
            events = []
            tree = createTemporaryObject(volumesComponent, testCase)
            for (const folder of ["usb/shows/sub", "usb/empty", "usb/My#Shows 100%", "outside", "usb2"])
                verify(tree.makeFolder(folder))
            for (const file of ["usb/shows/a.session", "usb/shows/c.session", "usb/shows/notes.txt",
                                "outside/secret.session"])
                verify(tree.makeFile(file))
            verify(tree.makeLink("outside", "usb/out"))
            tree.attach("usb", "USB STICK")
            tree.attach("usb2", "Second")
            scene.storageModel = tree
            scene.viewStack = Qt.createComponent("qrc:/StackView.qml").createObject(scene,
                { width: scene.width, height: scene.height })
            verify(viewStack.openView(Qt.resolvedUrl("BareChannelView.qml"), "ChannelView", {}) !== null)
        }

        function cleanup() {
            viewStack.resetStack()
            viewStack.destroy()
            viewStack = null
            browser = null
            wait(0)
        }

        function open(properties) {
            browser = viewStack.openView("qrc:/FileBrowser.qml", "File Browser", properties)
            verify(browser !== null)
            tryVerify(function() { return browser.visible })
            browser.accepted.connect(function() { events.push(["accepted", browser.selectedFiles[0]]) })
            browser.fileRenamed.connect(function(from, to) {
                events.push(["renamed", from.toString(), to.toString()])
            })
            browser.fileDeleted.connect(function(file) { events.push(["deleted", file.toString()]) })
            return browser
        }

        function openSaving() {
            return open({ saveAsMode: true, showDirs: true, nameFilter: "*.session", inputPostFix: ".session",
                          defaultSaveFileName: "New_Show" })
        }

        function list() {
            return findChild(browser, "fileList")
        }

        function folder() {
            return browser._folder.toString()
        }

        function enter(relative, rows) {
            browser.moveToFolder(tree.url(relative), true)
            compare(folder(), tree.url(relative).toString())
            tryCompare(list(), "count", rows)
        }

        function clickOn(item) {
            verify(item !== null)
            mouseClick(item, item.width / 2, item.height / 2)
        }

        // The row of that name once the list shows it; the model fills the list asynchronously.
        function row(name) {
            tryVerify(function() {
                const found = findChild(list(), "row " + name)
                return found !== null && found.visible && found.ListView.view === list()
            }, 5000, name)
            wait(20)
            return findChild(list(), "row " + name)
        }

        function button(name) {
            return findChild(browser, name)
        }

        // Clicks a button of the browser and gives the dialog it opened.
        function dialogFrom(buttonName, viewName) {
            clickOn(button(buttonName))
            compare(viewStack.topViewName(), viewName)
            const dialog = viewStack.topView()
            tryVerify(function() { return dialog.visible })
            return dialog
        }

        function answer(dialog, text) {
            dialog.inputText = text
            clickOn(findChild(dialog, "doneButton"))
        }

        function test_startsAtTheFirstVolumeWithBackDisabled() {
            open({ nameFilter: "*.session" })
            compare(folder(), tree.url("usb").toString())
            compare(browser._rootFolder.toString(), tree.url("usb").toString())
            verify(!button("backButton").enabled)
            verify(!button("okButton").enabled)
            verify(!button("newFolderButton").visible)
        }

        function test_loadingTakesTheSelectedFile() {
            open({ nameFilter: "*.session", showDirs: true })
            enter("usb/shows", 3)
            verify(button("backButton").enabled)
            clickOn(row("a.session"))
            compare(browser.selectedFiles, [tree.url("usb/shows/a.session").toString()])
            compare(list().currentItem, row("a.session"))
            clickOn(row("c.session"))
            compare(browser.selectedCount, 1)
            clickOn(row("c.session"))
            compare(browser.selectedCount, 0)
            compare(list().currentIndex, -1)
            clickOn(row("a.session"))
            clickOn(button("okButton"))
            compare(events, [["accepted", tree.url("usb/shows/a.session").toString()]])
            clickOn(button("backButton"))
            compare(folder(), tree.url("usb").toString())
            compare(browser.selectedCount, 0)
        }

        function test_savingAsksForANameAndAddsTheExtension() {
            openSaving()
            enter("usb/shows", 3)
            const dialog = dialogFrom("okButton", "Input File Name")
            compare(dialog.title, "File name")
            compare(dialog.inputText, "New_Show")
            compare(dialog.inputPostfix, ".session")
            answer(dialog, "show")
            compare(events, [["accepted", tree.url("usb/shows/show.session").toString()]])
            verify(!tree.exists("usb/shows/show.session"))
        }

        function test_savingOverASelectedFileOffersItsName() {
            openSaving()
            enter("usb/shows", 3)
            clickOn(row("c.session"))
            const dialog = dialogFrom("okButton", "Input File Name")
            compare(dialog.inputText, "c")
        }

        function test_namesWithUrlCharactersLandExactlyInTheirFolder() {
            openSaving()
            enter("usb/My#Shows 100%", 0)
            answer(dialogFrom("okButton", "Input File Name"), "show")
            compare(events.length, 1)
            compare(fileUtil.urlToLocalFile(events[0][1]), tree.localPath("usb/My#Shows 100%/show.session"))
            answer(dialogFrom("newFolderButton", "Add Folder"), "x")
            verify(tree.exists("usb/My#Shows 100%/x"))
            tryCompare(list(), "count", 1)
            clickOn(button("editFoldersButton"))
            clickOn(row("x"))
            answer(dialogFrom("renameButton", "Rename File"), "y")
            verify(tree.exists("usb/My#Shows 100%/y"))
            verify(!tree.exists("usb/My#Shows 100%/x"))
        }

        function test_renamingRenamesOnDisk() {
            openSaving()
            enter("usb/shows", 3)
            clickOn(row("a.session"))
            const dialog = dialogFrom("renameButton", "Rename File")
            compare(dialog.title, "Rename file")
            compare(dialog.inputText, "a")
            answer(dialog, "b")
            verify(tree.exists("usb/shows/b.session"))
            verify(!tree.exists("usb/shows/a.session"))
            compare(events, [["renamed", tree.url("usb/shows/a.session").toString(),
                              tree.url("usb/shows/b.session").toString()]])
            compare(browser.selectedCount, 0)
        }

        function test_aRenameOntoAnExistingNameIsRefused() {
            openSaving()
            enter("usb/shows", 3)
            clickOn(row("a.session"))
            ignoreWarning(new RegExp("^Failed to rename file file://.*/usb/shows/a\\.session$"))
            answer(dialogFrom("renameButton", "Rename File"), "c")
            verify(tree.exists("usb/shows/a.session"))
            compare(events, [])
            compare(browser.selectedFiles, [tree.url("usb/shows/a.session").toString()])
        }

        function test_newFolderAndDeleteActInTheShownFolder() {
            openSaving()
            enter("usb/shows", 3)
            answer(dialogFrom("newFolderButton", "Add Folder"), "x")
            verify(tree.exists("usb/shows/x"))
            tryCompare(list(), "count", 4)
            clickOn(row("c.session"))
            const confirm = dialogFrom("deleteButton", "Confirm delete")
            compare(confirm.title, "Delete files")
            compare(confirm.text, "Are you sure you want to delete the file:\nc.session?")
            clickOn(findChild(confirm, "doneButton"))
            verify(!tree.exists("usb/shows/c.session"))
            compare(events, [["deleted", tree.url("usb/shows/c.session").toString()]])
            verify(tree.exists("usb/shows/a.session"))
        }

        function test_aFailedDeleteIsReportedAndSignalsNothing() {
            openSaving()
            enter("usb/shows", 3)
            clickOn(row("c.session"))
            const confirm = dialogFrom("deleteButton", "Confirm delete")
            verify(fileUtil.rmfile(tree.localPath("usb/shows/c.session")))
            ignoreWarning("Failed to delete file: " + tree.url("usb/shows/c.session"))
            clickOn(findChild(confirm, "doneButton"))
            compare(events, [])
            compare(browser.selectedCount, 0)
        }

        function test_deletingAFolderLinkRemovesTheLinkOnly() {
            openSaving()
            tryCompare(list(), "count", 4)
            clickOn(button("editFoldersButton"))
            clickOn(row("out"))
            const confirm = dialogFrom("deleteButton", "Confirm delete")
            compare(confirm.title, "Delete folders")
            compare(confirm.text, "Are you sure you want to delete the folder:\nout?")
            clickOn(findChild(confirm, "doneButton"))
            verify(!tree.exists("usb/out"))
            verify(tree.exists("outside/secret.session"))
            verify(!browser._editFolderMode)
        }

        function test_badNamesCreateAndRenameNothing_data() {
            return [
                { tag: "empty", name: "" },
                { tag: "dot", name: "." },
                { tag: "dot dot", name: ".." },
                { tag: "parent", name: "../x" },
                { tag: "two levels", name: "a/b" },
                { tag: "absolute", name: "/etc/x" },
                { tag: "backslash parent", name: "..\\x" },
                { tag: "NUL", name: "a\u0000b" },
                { tag: "control character", name: "a\u0007b" },
                { tag: "markup", name: "<b>x</b>" },
            ]
        }

        function test_badNamesCreateAndRenameNothing(data) {
            openSaving()
            enter("usb/shows", 3)
            const before = tree.entries()
            for (const buttonName of ["newFolderButton", "renameButton", "okButton"]) {
                if (buttonName === "renameButton")
                    clickOn(row("a.session"))
                const dialog = dialogFrom(buttonName, buttonName === "newFolderButton" ? "Add Folder"
                                                     : buttonName === "renameButton" ? "Rename File"
                                                     : "Input File Name")
                dialog.inputText = data.name
                verify(!dialog.validInput, buttonName)
                verify(!findChild(dialog, "doneButton").enabled, buttonName)
                keyClick(Qt.Key_Return)
                dialog.accept()
                compare(viewStack.topView(), dialog, buttonName)
                viewStack.pop()
            }
            compare(tree.entries(), before)
            compare(events, [])
        }

        function test_aNameTooLongForTheFileSystemIsRefused() {
            openSaving()
            enter("usb/shows", 3)
            const before = tree.entries()
            const name = "x".repeat(300)
            ignoreWarning("Couldn't create directory")
            answer(dialogFrom("newFolderButton", "Add Folder"), name)
            clickOn(row("a.session"))
            ignoreWarning(new RegExp("^Failed to rename file "))
            answer(dialogFrom("renameButton", "Rename File"), name)
            compare(tree.entries(), before)
            compare(events, [])
        }

        function test_theBrowserStaysInsideItsRoot() {
            open({ nameFilter: "*.session", showDirs: true })
            tryCompare(list(), "count", 4)
            clickOn(row("out"))
            compare(folder(), tree.url("usb").toString())
            browser.moveToFolder(tree.url(""))
            browser.moveToFolder(tree.url("usb2"))
            browser.moveToFolder(tree.url("usb/shows/../../outside"))
            compare(folder(), tree.url("usb").toString())
            for (const root of ["outside", "usb/shows", "usb/out"]) {
                ignoreWarning("Not a storage volume: " + tree.url(root))
                browser.moveToFolder(tree.url(root), true, tree.url(root))
            }
            compare(folder(), tree.url("usb").toString())
            compare(browser._rootFolder.toString(), tree.url("usb").toString())
            verify(!browser._isInSubdir)
        }

        function test_anEmptyFolderSaysSo() {
            open({ nameFilter: "*.session", showDirs: true })
            enter("usb/empty", 0)
            const empty = findChild(browser, "emptyText")
            verify(empty.visible)
            compare(empty.text, "No *.session files in this directory")
        }

        function test_aVolumeButtonMakesItsVolumeTheRoot() {
            open({ nameFilter: "*.session", showDirs: true })
            const buttons = Array.prototype.filter.call(findChild(browser, "volumeButton").parent.children,
                                                        function(child) { return child.objectName === "volumeButton" })
            compare(buttons.length, 2)
            const usb = buttons[0]
            const second = buttons[1]
            compare(usb.text, "USB STICK")
            compare(usb.color, colors.inputChannel)
            compare(second.color, Qt.darker(colors.inputChannel, 1.5))
            clickOn(second)
            compare(browser._rootFolder.toString(), tree.url("usb2").toString())
            compare(second.color, colors.inputChannel)
            compare(usb.color, Qt.darker(colors.inputChannel, 1.5))
        }

        function textsShowing(item, text) {
            let found = []
            if (item.text === text && item.textFormat !== undefined)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                found = found.concat(textsShowing(item.children[i], text))
            return found
        }

        function test_namesWithMarkupShowLiterally() {
            const volumeName = "<img src=\"http://127.0.0.1:9/x\">"
            verify(tree.makeFolder("marked"))
            tree.attach("marked", volumeName)
            verify(tree.makeFile("usb/<i>x<i>.session"))
            open({ nameFilter: "*.session", showDirs: true })
            row("<i>x<i>.session")
            for (const text of [volumeName, "<i>x<i>.session"]) {
                const shown = textsShowing(browser, text)
                verify(shown.length > 0, text)
                for (const item of shown)
                    compare(item.textFormat, Text.PlainText, text)
            }
        }

        function test_removingTheRootVolumeMovesToTheLastAttached() {
            tree.attach("usb/shows", "Nested")
            open({ nameFilter: "*.session", showDirs: true })
            tree.detach("usb")
            compare(browser._rootFolder.toString(), tree.url("usb/shows").toString())
            compare(folder(), tree.url("usb/shows").toString())
        }

        function test_removingAnotherVolumeKeepsTheRoot() {
            open({ nameFilter: "*.session", showDirs: true })
            browser.moveToFolder(tree.url("usb2"), true, tree.url("usb2"))
            tree.detach("usb")
            compare(browser._rootFolder.toString(), tree.url("usb2").toString())
        }

        function test_withoutVolumesThereIsNothingToBrowse() {
            tree.detach("usb")
            tree.detach("usb2")
            ignoreWarning("Empty folder. Can't populate FolderListModel!")
            open({ nameFilter: "*.session", saveAsMode: true })
            compare(list().count, 0)
            compare(browser._folder.toString(), "")
            ignoreWarning("Empty folder. Can't populate FolderListModel!")
            browser.moveToFolder(null)
            ignoreWarning("Can't save the file: show")
            answer(dialogFrom("okButton", "Input File Name"), "show")
            compare(events, [])
        }

        function test_removingTheLastVolumeClosesTheBrowser() {
            open({ nameFilter: "*.session" })
            tree.detach("usb")
            compare(viewStack.stackSize, 2)
            tree.detach("usb2")
            compare(viewStack.stackSize, 1)
        }
    }

    FileUtil {
        id: fileUtil
    }
}
