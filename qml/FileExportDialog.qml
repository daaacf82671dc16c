import QtQuick 2.15
import QtQuick.Dialogs 1.0

// Asks where to save a file: the file browser on a console, the system's save dialog on the desktop.
Item {
    id: root

    property string dialogTitle: qsTr("Choose location") + phrase.isTranslatable
    property string defaultSaveFileName
    property string fileTypeFilter
    property string nameFilter

    signal saveAccepted(string fileName)

    // A typed name without the file type gets it, as the file browser gives it.
    function withFileType(fileName) {
        const name = fileName.toString()
        return fileTypeFilter === "" || name.indexOf(fileTypeFilter) >= 0 ? name : name + fileTypeFilter
    }

    function showSaveAsDialog() {
        if (consoleStatus.isConsole)
            _showFileBrowser()
        else
            saveDialogComponent.createObject(root)
    }

    function _showFileBrowser() {
        var browser = viewStack.openView("FileBrowser.qml", "Export Dialog", {
            saveAsMode: true,
            showDirs: true,
            title: dialogTitle,
            titleColor: colors.sessionMenu,
            nameFilter: nameFilter,
            inputPostFix: fileTypeFilter,
            defaultSaveFileName: defaultSaveFileName
        }, false)
        if (!browser)
            return
        browser.accepted.connect(function () {
            root.saveAccepted(browser.selectedFiles[0])
            viewStack.pop()
        })
    }

    Component {
        id: saveDialogComponent

        FileDialog {
            id: saveDialog

            objectName: "saveDialog"
            title: root.dialogTitle
            selectExisting: false
            nameFilters: [root.nameFilter]
            // The system's dialog takes its folder only once it is shown.
            Component.onCompleted: {
                open()
                folder = sessionManager.untitledSession ? shortcuts.documents : sessionManager.sessionFolder
            }
            onAccepted: {
                root.saveAccepted(root.withFileType(fileUrl))
                saveDialog.destroy()
            }
            onRejected: saveDialog.destroy()
        }
    }
}
