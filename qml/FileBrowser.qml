import QtQuick 2.15
import Qt.labs.folderlistmodel 2.1
import Orvenna.Util 1.0
import Tervane.Components 2.0
import "javascript/ValueFormatter.js" as ValueFormatter

// Browses the folders of the storage volumes for files to load and, in save mode, picks a folder
// and a name to save under; save mode also creates, renames and removes folders and files.
Dialog {
    id: root

    property string nameFilter: "*.session"
    property string inputPostFix
    property string defaultSaveFileName
    property url defaultFolder: fileUtil.createUrl(_defaultVolume ? _defaultVolume.path : "")
    property bool showDirs
    property bool showInternal: true
    property bool saveAsMode
    property var selectedFiles: []
    property int selectedCount: 0
    property string _selectedItemURL
    property bool _isInSubdir
    property bool _defaultFolderActive
    property bool _editFolderMode
    readonly property var _defaultVolume: showInternal ? storageModel.firstInternal : storageModel.lastAttached
    readonly property string _extension: nameFilter.substring(1)
    property bool _volumeRemoved: false
    property url _folder
    property url _rootFolder

    signal accepted
    signal folderChanged
    signal fileRenamed(url oldFileUrl, url newFileUrl)
    signal fileDeleted(url fileUrl)

    function createUrl(path) {
        return fileUtil.createUrl(path.toString())
    }

    // Moves to folder, and with rootFolder makes that the new root; never above the root.
    function moveToFolder(folder, showDirs, rootFolder) {
        if (!folder || folder.toString() === "") {
            console.warn("Empty folder. Can't populate FolderListModel!")
            return
        }
        var folderUrl = createUrl(folder)
        var rootUrl = rootFolder !== undefined ? createUrl(rootFolder) : _rootFolder
        if (rootFolder !== undefined && !_isVolume(rootUrl)) {
            console.warn("Not a storage volume:", rootFolder)
            return
        }
        if (!files.contains(rootUrl, folderUrl)) {
            console.log("Can't go outside of the root folder")
            return
        }
        _folder = folderUrl
        folderModel.folder = files.listingUrl(folderUrl)
        clearSelections()
        if (rootFolder !== undefined) {
            _rootFolder = rootUrl
            folderModel.rootFolder = files.listingUrl(rootUrl)
            clearSelections()
        }
        if (showDirs !== undefined)
            folderModel.showDirs = showDirs
        _defaultFolderActive = files.contains(defaultFolder, folderUrl)
        _isInSubdir = !files.contains(folderUrl, rootUrl)
        folderChanged()
    }

    function clearSelections() {
        _selectedItemURL = ""
        fileList.currentIndex = -1
        selectedFiles = []
        selectedCount = 0
    }

    // At most one file is selected: another one replaces it, the selected one is deselected.
    function addOrRemoveFile(file) {
        var fileUrl = file.toString()
        selectedFiles = isSelected(fileUrl) ? [] : [fileUrl]
        selectedCount = selectedFiles.length
    }

    function isSelected(fileURL) {
        return selectedFiles.indexOf(fileURL.toString()) !== -1
    }

    // The last part of the local path; outside folder editing without its extension.
    function extractFileName(path) {
        var name = _entryName(path)
        if (_editFolderMode || name.lastIndexOf(".") === -1)
            return name
        return name.substring(0, name.lastIndexOf("."))
    }

    function _entryName(fileUrl) {
        var local = fileUtil.urlToLocalFile(fileUrl.toString())
        return local.substring(local.lastIndexOf("/") + 1)
    }

    function _openNameDialog(name, properties) {
        properties.validator = fileNameValidator
        var dialog = viewStack.openView("TextInputDialog.qml", name, properties, false)
        if (dialog)
            dialog.selectAll()
        return dialog
    }

    function okClicked() {
        if (!saveAsMode) {
            accepted()
            return
        }
        var dialog = _openNameDialog("Input File Name", {
            title: qsTr("File name") + phrase.isTranslatable,
            text: qsTr("Enter file name") + phrase.isTranslatable,
            okText: qsTr("Save") + phrase.isTranslatable,
            inputPostfix: inputPostFix,
            inputText: selectedCount > 0 ? extractFileName(selectedFiles[0]) : defaultSaveFileName
        })
        if (!dialog)
            return
        dialog.okClicked.connect(function (name) {
            var fileUrl = files.fileUrl(_rootFolder, _folder, name, _extension)
            if (fileUrl.toString() === "") {
                console.warn("Can't save the file:", name)
                return
            }
            selectedFiles = [fileUrl.toString()]
            selectedCount = 1
            accepted()
        })
    }

    function deleteButtonClicked() {
        if (selectedCount === 0)
            return
        var names = []
        for (var i = 0; i < selectedFiles.length; ++i) {
            if (selectedFiles[i].slice(-1) === "/")
                return
            names.push(_entryName(selectedFiles[i]))
        }
        var kind = _editFolderMode ? (names.length > 1 ? qsTr("folders:\n") : qsTr("folder:\n"))
                                   : (names.length > 1 ? qsTr("files:\n") : qsTr("file:\n"))
        var dialog = viewStack.openView(confirmDeleteComponent, "Confirm delete", {
            title: (_editFolderMode ? qsTr("Delete folders") : qsTr("Delete files")) + phrase.isTranslatable,
            text: qsTr("Are you sure you want to delete the ") + kind + names.join(", ") + "?"
                  + phrase.isTranslatable
        }, false)
        if (!dialog)
            return
        var doomed = selectedFiles.slice()
        dialog.okClicked.connect(function () {
            for (var i = 0; i < doomed.length; ++i) {
                var name = _entryName(doomed[i])
                var removed = _editFolderMode ? files.removeFolder(_rootFolder, _folder, name)
                                              : files.removeFile(_rootFolder, _folder, name)
                if (removed)
                    fileDeleted(doomed[i])
                else
                    console.warn("Failed to delete file: " + doomed[i])
            }
            clearSelections()
            _editFolderMode = false
        })
    }

    function renameButtonClicked() {
        if (selectedCount !== 1 || extractFileName(selectedFiles[0]) === "")
            return
        var oldUrl = selectedFiles[0]
        var dialog = _openNameDialog("Rename File", {
            title: (_editFolderMode ? qsTr("Rename folder") : qsTr("Rename file")) + phrase.isTranslatable,
            text: qsTr("Enter new file name") + phrase.isTranslatable,
            okText: qsTr("Rename") + phrase.isTranslatable,
            inputPostfix: _editFolderMode ? "" : inputPostFix,
            inputText: extractFileName(oldUrl)
        })
        if (!dialog)
            return
        dialog.okClicked.connect(function (name) {
            var newUrl = files.rename(_rootFolder, _folder, _entryName(oldUrl), name,
                                      _editFolderMode ? "" : _extension)
            if (newUrl.toString() === "") {
                console.warn("Failed to rename file", oldUrl)
                return
            }
            selectedFiles = [newUrl.toString()]
            selectedCount = 1
            fileRenamed(oldUrl, newUrl)
            _editFolderMode = false
            clearSelections()
        })
    }

    function _newFolderClicked() {
        var dialog = _openNameDialog("Add Folder", {
            title: qsTr("Add folder") + phrase.isTranslatable,
            text: qsTr("Choose a name for the new folder") + phrase.isTranslatable
        })
        if (!dialog)
            return
        dialog.okClicked.connect(function (name) {
            if (name !== "" && !files.makeFolder(_rootFolder, _folder, name))
                console.warn("Couldn't create directory")
        })
    }

    function _rowClicked(index, fileURL, fileIsDir) {
        if (fileIsDir && !_editFolderMode) {
            fileList.currentIndex = -1
            moveToFolder(fileURL, true)
            return
        }
        if (!fileIsDir && _editFolderMode)
            return
        if (_selectedItemURL === fileURL.toString()) {
            _selectedItemURL = ""
            fileList.currentIndex = -1
        } else {
            _selectedItemURL = fileURL.toString()
            fileList.currentIndex = index
        }
        addOrRemoveFile(fileURL)
    }

    function _volumeUrls() {
        var urls = []
        for (var i = 0; i < volumeButtons.count; ++i)
            urls.push(createUrl(volumeButtons.itemAt(i).volumePath))
        return urls
    }

    // Roots are volumes of storageModel only.
    function _isVolume(folderUrl) {
        return _volumeUrls().some(function (volume) {
            return files.contains(volume, folderUrl) && files.contains(folderUrl, volume)
        })
    }

    // Whether the root still lies on one of the listed volumes.
    function _rootOnAVolume() {
        return _volumeUrls().some(function (volume) {
            return files.contains(volume, _rootFolder)
        })
    }

    title: qsTr("File Browser") + phrase.isTranslatable
    fullscreenContainer: true

    Component.onCompleted: moveToFolder(defaultFolder, showDirs, defaultFolder)
    onVisibleChanged: {
        if (visible)
            clearSelections()
    }

    Connections {
        target: storageModel

        function onVolumeRemoved() {
            root._volumeRemoved = true
        }

        // Acts once the list is complete again.
        function onVolumeCountChanged() {
            if (!root._volumeRemoved)
                return
            root._volumeRemoved = false
            var last = storageModel.lastAttached
            if (!last || (!root.showInternal && !storageModel.removableStorageAttached))
                viewStack.closeView(root)
            else if (!root._rootOnAVolume())
                root.moveToFolder(last.path, true, last.path)
        }
    }

    FileUtil {
        id: fileUtil
    }

    BrowserFileOperations {
        id: files

        namePattern: settings.fileNameRegExp
    }

    RegExpValidator {
        id: fileNameValidator

        regExp: settings.fileNameRegExp
    }

    FolderListModel {
        id: folderModel

        nameFilters: [root.nameFilter]
        sortField: FolderListModel.Time
        showOnlyReadable: true
        showDirsFirst: true
    }

    Component {
        id: confirmDeleteComponent

        ConfirmDialog {}
    }

    Rectangle {
        anchors.fill: parent
        color: colors.background

        MouseArea {
            anchors.fill: parent
        }
    }

    Rectangle {
        id: titleRow

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: metrics.stripWidth + metrics.marginLarge
        anchors.rightMargin: metrics.stripWidth + metrics.marginLarge
        height: metrics.stripBlockHeightSmall
        color: Qt.rgba(0, 64 / 255, 96 / 255, 1)

        CommonText {
            anchors.left: parent.left
            anchors.leftMargin: metrics.marginLarge
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: metrics.fontSizeMedium
            text: qsTr("File Name") + phrase.isTranslatable
        }

        CommonText {
            id: typeHead

            x: parent.width / 2 + metrics.marginExtraLarge
            width: parent.width / 8
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: metrics.fontSizeMedium
            text: qsTr("Type") + phrase.isTranslatable
        }

        CommonText {
            anchors.left: typeHead.right
            width: parent.width / 8
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: metrics.fontSizeMedium
            text: qsTr("Size") + phrase.isTranslatable
        }

        CommonText {
            anchors.right: parent.right
            anchors.rightMargin: metrics.marginLarge
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: metrics.fontSizeMedium
            text: qsTr("Last Modified") + phrase.isTranslatable
        }
    }

    ListView {
        id: fileList

        objectName: "fileList"
        anchors.left: titleRow.left
        anchors.right: titleRow.right
        anchors.top: titleRow.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: metrics.marginLarge
        anchors.bottomMargin: metrics.marginLarge
        spacing: metrics.marginMedium
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: -1
        model: folderModel

        delegate: Rectangle {
            id: row

            readonly property color textColor: !fileIsDir && root._editFolderMode ? colors.lightGrey : colors.lightText

            objectName: "row " + fileName
            width: fileList.width
            height: metrics.stripBlockHeightSmall
            color: colors.channelLightBg
            border.color: "white"
            border.width: ListView.isCurrentItem ? metrics.marginExtraSmall : 0

            CommonText {
                anchors.left: parent.left
                anchors.leftMargin: metrics.marginLarge
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width / 2 - metrics.marginLarge
                elide: Text.ElideRight
                color: row.textColor
                text: fileName
            }

            CommonText {
                id: typeText

                x: parent.width / 2 + metrics.marginExtraLarge
                width: parent.width / 8
                anchors.verticalCenter: parent.verticalCenter
                color: row.textColor
                text: (fileIsDir ? qsTr("Directory") : qsTr("File ")) + phrase.isTranslatable
            }

            CommonText {
                anchors.left: typeText.right
                width: parent.width / 8
                anchors.verticalCenter: parent.verticalCenter
                color: row.textColor
                text: fileIsDir ? "" : ValueFormatter.formatSize(fileSize)
            }

            CommonText {
                anchors.right: parent.right
                anchors.rightMargin: metrics.marginLarge
                anchors.verticalCenter: parent.verticalCenter
                color: row.textColor
                text: fileModified.toLocaleString(Qt.locale(), Locale.ShortFormat)
            }

            MouseArea {
                anchors.fill: parent
                onClicked: root._rowClicked(index, fileURL, fileIsDir)
            }
        }

        // Centred on the part of the list on the left screen, where the browser opens, so that
        // one screen shows it whole.
        CommonText {
            objectName: "emptyText"
            anchors.verticalCenter: parent.verticalCenter
            x: Math.max(0, (Math.min(fileList.width, settings.screenWidth - titleRow.x) - width) / 2)
            visible: fileList.count === 0
            font.pixelSize: metrics.fontSizeExtraLarge
            text: qsTr("No %1 files in this directory").arg(root.nameFilter) + phrase.isTranslatable
        }
    }

    // Five buttons in save mode, each a fifth of the column: the last ends with the OK button.
    Column {
        id: sideButtons

        objectName: "sideButtons"
        anchors.left: parent.left
        anchors.top: titleRow.top
        anchors.bottom: parent.bottom

        ColorButton {
            objectName: "backButton"
            width: metrics.stripWidth
            height: sideButtons.height / 5
            text: qsTr("Back") + phrase.isTranslatable
            iconSource: "img/common/nav-arrow"
            iconRotation: 270
            color: colors.pushButtonPressed
            enabled: root._isInSubdir
            onClicked: root.moveToFolder(files.parentFolder(root._folder))
        }

        ColorButton {
            width: metrics.stripWidth
            height: sideButtons.height / 5
            objectName: "editFoldersButton"
            visible: root.saveAsMode
            text: (root._editFolderMode ? qsTr("Done") : qsTr("Edit Folders")) + phrase.isTranslatable
            iconSource: root._editFolderMode ? "img/common/checkmark" : "img/common/folder"
            iconScale: 0.7
            color: root._editFolderMode ? colors.fxMenu : colors.prefsMenu
            onClicked: {
                root._editFolderMode = !root._editFolderMode
                root.clearSelections()
            }
        }

        ColorButton {
            width: metrics.stripWidth
            height: sideButtons.height / 5
            objectName: "renameButton"
            visible: root.saveAsMode
            text: (root._editFolderMode ? qsTr("Rename Folder") : qsTr("Rename File")) + phrase.isTranslatable
            iconSource: "img/keyboard"
            iconScale: 0.7
            color: colors.macrosMenu
            enabled: root.selectedCount > 0
            onClicked: root.renameButtonClicked()
        }

        ColorButton {
            width: metrics.stripWidth
            height: sideButtons.height / 5
            objectName: "deleteButton"
            visible: root.saveAsMode
            text: (root._editFolderMode ? qsTr("Delete Folder") : qsTr("Delete File")) + phrase.isTranslatable
            iconSource: "img/common/clear"
            iconScale: 0.7
            color: colors.darkRed
            enabled: root.selectedCount > 0
            onClicked: root.deleteButtonClicked()
        }

        ColorButton {
            width: metrics.stripWidth
            height: sideButtons.height / 5
            objectName: "newFolderButton"
            visible: root.saveAsMode
            text: qsTr("New Folder") + phrase.isTranslatable
            iconSource: "img/common/add-folder"
            iconScale: 0.7
            color: colors.fxMenu
            onClicked: root._newFolderClicked()
        }
    }

    Flickable {
        anchors.right: parent.right
        anchors.top: titleRow.top
        anchors.bottom: okButton.top
        width: metrics.stripWidth
        contentHeight: volumeColumn.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: volumeColumn

            Repeater {
                id: volumeButtons

                model: storageModel

                ColorButton {
                    id: volumeButton

                    objectName: "volumeButton"
                    readonly property string volumePath: model.volumePath
                    property bool holdsRoot: false

                    function updateColor() {
                        holdsRoot = files.contains(root.createUrl(volumePath), root._rootFolder)
                    }

                    width: metrics.stripWidth
                    height: metrics.stripWidth
                    text: model.volumeName
                    iconSource: model.volumeIsInternal ? "img/common/tervane" : "img/common/usb"
                    iconScale: 0.7
                    enabled: !model.volumeIsInternal || root.showInternal
                    color: holdsRoot ? colors.inputChannel : Qt.darker(colors.inputChannel, 1.5)
                    onClicked: root.moveToFolder(volumePath, true, volumePath)
                    Component.onCompleted: updateColor()

                    Connections {
                        target: root

                        function onFolderChanged() {
                            volumeButton.updateColor()
                        }
                    }
                }
            }
        }
    }

    ColorButton {
        id: okButton

        objectName: "okButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: metrics.stripWidth
        height: metrics.stripWidth
        text: (root.saveAsMode ? qsTr("Save Here") : qsTr("Load")) + phrase.isTranslatable
        iconSource: root.saveAsMode ? "img/common/save" : "img/common/checkmark"
        iconScale: root.saveAsMode ? 0.7 : 0.5
        color: colors.darkGreen
        enabled: !root._editFolderMode && (root.selectedCount > 0 || root.saveAsMode)
        onClicked: root.okClicked()
    }
}
