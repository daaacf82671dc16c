import QtQuick 2.15
import orvenna 1.0
import Orvenna.Util 1.0
import Tervane.Components 2.0

// Saves the session to its file, or asks where to save it when it has none.
Item {
    id: root

    property string defaultSaveFileName
    // The chooser opened last (a file browser or a desktop file dialog), null once it is done.
    property var chooser: null

    function saveOrShowSessionSaveAsDialog() {
        if (fileUtil.fileExists(sessionManager.sessionFileUrl))
            sessionManager.saveSession()
        else if (sessionManager.untitledSession)
            viewStack.openView(noSessionFileComponent, "No Session File", {}, false)
        else
            showSessionSaveAsDialog()
    }

    function showSessionSaveAsDialog() {
        if (consoleStatus.isConsole)
            _showFileBrowser()
        else
            _openDesktopChooser()
    }

    function _openDesktopChooser() {
        chooser = saveDialogComponent.createObject(root)
        chooser.open()
    }

    // The URL goes to the session manager as chosen, a typed name without ".session" with it.
    function acceptSaveLocation(fileUrl) {
        const chosen = fileUrl.toString()
        sessionManager.saveSessionAs(chosen === "" || chosen.indexOf(".session") >= 0 ? chosen : chosen + ".session")
        _closeChooser()
    }

    // Keeps the session's URL right when a browser renames or removes the session file.
    function followSessionFile(browser) {
        browser.fileRenamed.connect(function(oldFileUrl, newFileUrl) {
            if (oldFileUrl.toString() === sessionManager.sessionFileUrl.toString())
                sessionManager.updateSessionFileUrl(newFileUrl)
        })
        browser.fileDeleted.connect(function(fileUrl) {
            if (fileUrl.toString() === sessionManager.sessionFileUrl.toString())
                sessionManager.updateSessionFileUrl("")
        })
    }

    function _showFileBrowser() {
        const browser = viewStack.openView("qrc:/FileBrowser.qml", "Choose location", {
            title: qsTr("Choose location") + phrase.isTranslatable,
            titleColor: colors.sessionMenu,
            nameFilter: "*.session",
            inputPostFix: ".session",
            showDirs: true,
            saveAsMode: true,
            defaultSaveFileName: root.defaultSaveFileName
        }, false)
        if (!browser)
            return
        chooser = browser
        followSessionFile(browser)
        browser.accepted.connect(function() {
            if (browser.selectedFiles.length > 0)
                root.acceptSaveLocation(browser.selectedFiles[0])
        })
    }

    function _closeChooser() {
        if (!chooser)
            return
        if (consoleStatus.isConsole)
            viewStack.closeView(chooser)
        else
            chooser.destroy()
        chooser = null
    }

    FileUtil {
        id: fileUtil
    }

    Component {
        id: noSessionFileComponent

        ConfirmDialog {
            title: qsTr("No Session File") + phrase.isTranslatable
            text: qsTr("Session file has been removed. Do you want to save the session to another location?")
                  + phrase.isTranslatable
            onOkClicked: root.showSessionSaveAsDialog()
        }
    }

    Component {
        id: saveDialogComponent

        SessionFileDialog {
            id: saveDialog

            title: qsTr("Select Location") + phrase.isTranslatable
            selectExisting: false
            onAccepted: root.acceptSaveLocation(fileUrl)
            onRejected: {
                root.chooser = null
                saveDialog.destroy()
            }
        }
    }
}
