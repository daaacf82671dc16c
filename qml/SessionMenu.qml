import QtQuick 2.15
import QtGraphicalEffects 1.0
import QtQuick.Dialogs 1.0
import orvenna 1.0
import Tervane.Components 2.0

// The session file and its snapshots: new, save, load, and the snapshot list with firing,
// updating, renaming, deleting, reordering, multi-edit and undo of recalls.
View {
    id: menu

    property color snapshotHighlightColor: colors.sessionMenu
    property color snapshotDarkBGColor: colors.channelDarkBg
    property color snapshotLightBGColor: colors.channelLightBg
    readonly property bool _editMultiMode: snapshotManager.multiEditActive
    readonly property bool _editCurrent: snapshotManager.editCurrent
    readonly property var _session: uiModel.session
    readonly property int _currentRow: _session.currentSnapshot.indexInSession - 1
    readonly property var _multiEditModel: snapshotManager.multiEditSnapshotModel
    readonly property var _undoStack: snapshotManager.snapshotUndoStack
    // The side columns hold four buttons each; in a short view they share its height, a margin
    // below the top. Until the stack sizes the view, they have their full height, as the columns
    // are laid out once when made.
    readonly property real _fullButtonHeight: metrics.controlSizeExtraExtraLarge - 10
    readonly property real _buttonHeight: {
        if (height <= 0)
            return _fullButtonHeight
        return Math.max(0, Math.min(_fullButtonHeight, Math.floor((height - metrics.marginMedium) / 4)))
    }
    // The chooser opened last (a file browser or a desktop file dialog), null once it is done.
    property var loadChooser: null
    property var _crossFadeEditor: null

    function confirmNewSession() {
        viewStack.openView(confirmNewSessionComponent, "Confirm New Session", {}, false)
    }

    function loadSession() {
        if (consoleStatus.isConsole)
            _showLoadBrowser()
        else
            _openDesktopChooser()
    }

    function _openDesktopChooser() {
        loadChooser = loadDialogComponent.createObject(menu)
        loadChooser.open()
    }

    // The URL goes to the session manager as chosen.
    function acceptLoadFile(fileUrl) {
        sessionManager.loadSessionFrom(fileUrl)
        if (!loadChooser)
            return
        if (consoleStatus.isConsole)
            viewStack.closeView(loadChooser)
        else
            loadChooser.destroy()
        loadChooser = null
    }

    function saveSession() { saveDialog.saveOrShowSessionSaveAsDialog() }
    function saveSessionAs() { saveDialog.showSessionSaveAsDialog() }

    function insertNew() {
        if (snapshotManager.loading)
            return
        const selected = UIViewState.selectedSnapshot
        snapshotManager.createSnapshot(selected === -1 ? -1 : selected + 1)
        UIViewState.selectedSnapshot = selected + 1
    }

    function showNameDialog(snapshot) {
        const dialog = viewStack.openView("qrc:/TextInputDialog.qml", "Snapshot Name", {
            title: qsTr("Set Snapshot Name") + phrase.isTranslatable,
            text: qsTr("Enter New Snapshot Name") + phrase.isTranslatable,
            inputText: snapshot.name,
            maximumLength: 31
        }, false)
        if (!dialog)
            return
        dialog.selectAll()
        const number = snapshot.number
        dialog.okClicked.connect(function(text) {
            if (text !== "")
                snapshotManager.renameSnapshot(number, text)
        })
    }

    function selectCurrentSnapshot() {
        if (snapshotManager.loading)
            return
        snapshotList.currentIndex = _currentRow
        UIViewState.selectedSnapshot = _currentRow
    }

    function openCrossFadeEditor() {
        const editor = viewStack.openView("qrc:/CrossFadeEditor.qml", "Cross Fades", {
            editingMultipleSnapshots: _editMultiMode,
            showStoredTimes: !_editMultiMode
        })
        if (!editor || editor === _crossFadeEditor)
            return
        _crossFadeEditor = editor
        editor.selectionDone.connect(function() { menu._crossfadesDone(editor) })
    }

    function _crossfadesDone(editor) {
        editor.updateSelectionToModel()
        crossfadesSavedIndicator.show()
        if (_editMultiMode && !_multiEditModel.hasUnsavedChanges)
            snapshotManager.endMultiEdit(false)
    }

    function _showLoadBrowser() {
        const browser = viewStack.openView("qrc:/FileBrowser.qml", "Select Session File", {
            title: qsTr("Select Session File") + phrase.isTranslatable,
            titleColor: colors.sessionMenu,
            nameFilter: "*.session",
            showDirs: true,
            defaultSaveFileName: sessionManager.sessionFileName
        }, false)
        if (!browser)
            return
        loadChooser = browser
        saveDialog.followSessionFile(browser)
        browser.accepted.connect(function() {
            if (browser.selectedCount > 0)
                menu.acceptLoadFile(browser.selectedFiles[0])
        })
    }

    function _toggleEdit() {
        UIViewState.selectedSnapshot = _editCurrent ? _currentRow : -1
        snapshotManager.editCurrent = !_editCurrent
    }

    function _rowClicked(row, snapshot) {
        UIViewState.selectedSnapshot = row
        snapshotList.currentIndex = -1
        if (_editMultiMode) {
            if (_multiEditModel.contains(snapshot.indexInSession))
                snapshotManager.removeSnapshotFromMultiEdit(snapshot.indexInSession)
            else
                snapshotManager.addSnapshotToMultiEdit(snapshot.indexInSession)
        }
        snapshotManager.editCurrent = false
    }

    function _confirmDelete(snapshot) {
        const number = snapshot.indexInSession
        viewStack.openView(confirmDeleteComponent, "Confirm delete", {
            text: qsTr("Do you really want to delete '%1?'").arg(snapshot.name) + phrase.isTranslatable,
            snapshotNumber: number
        }, false)
    }

    // While a row is dragged: swap it with the snapshot under its centre and keep it in sight.
    function moveSnapshots() {
        const dragged = snapshotList.draggedRow
        if (!dragged)
            return
        const content = dragged.content
        const centreY = content.y + content.height / 2
        const under = snapshotList.itemAt(content.x + content.width / 2, centreY)
        if (under && under !== dragged && under.snapshot && under.snapshot !== dragged.snapshot) {
            snapshotList.model.moveSnapshot(dragged.snapshot.indexInSession, under.snapshot.indexInSession)
            snapshotManager.hasNextSnapshotChanged()
            snapshotManager.hasPreviousSnapshotChanged()
        }
        const number = dragged.snapshot.indexInSession
        const movingDown = content.y > snapshotList.lastDragY
        const upperHalf = centreY - snapshotList.contentY < snapshotList.height / 2
        snapshotList.lastDragY = content.y
        if (movingDown && upperHalf)
            snapshotList.currentIndex = Math.max(number - 2, 0)
        else if (!movingDown && !upperHalf)
            snapshotList.currentIndex = Math.min(number, snapshotList.count - 1)
        else
            snapshotList.currentIndex = number - 1
    }

    title: qsTr("Session & Snapshots") + phrase.isTranslatable
    titleColor: colors.sessionMenu

    topBarActions: [
        Action {
            id: fileAction

            objectName: "fileAction"
            text: qsTr("File...") + phrase.isTranslatable
            iconSource: "img/common/save"
            onTriggered: expanded = !expanded
            subActions: [
                Action {
                    objectName: "newAction"
                    text: qsTr("New") + phrase.isTranslatable
                    onTriggered: {
                        fileAction.expanded = false
                        menu.confirmNewSession()
                    }
                },
                Action {
                    objectName: "saveAction"
                    text: qsTr("Save") + phrase.isTranslatable
                    enabled: !sessionManager.untitledSession
                    onTriggered: {
                        fileAction.expanded = false
                        menu.saveSession()
                    }
                },
                Action {
                    objectName: "saveAsAction"
                    text: qsTr("Save as") + phrase.isTranslatable
                    onTriggered: {
                        fileAction.expanded = false
                        menu.saveSessionAs()
                    }
                },
                Action {
                    objectName: "loadAction"
                    text: qsTr("Load") + phrase.isTranslatable
                    onTriggered: {
                        fileAction.expanded = false
                        menu.loadSession()
                    }
                }
            ]
        },
        Action {
            objectName: "globalScopeAction"
            text: qsTr("Global Scope") + phrase.isTranslatable
            iconSource: "img/mainmenu/preferences"
            onTriggered: viewStack.openView("qrc:/GlobalScopeSetupView.qml", "Global Scope", {})
        }
    ]

    function _leave() {
        UIViewState.selectedSnapshot = _currentRow
        snapshotManager.editCurrent = false
    }

    onViewStatusChanged: {
        if (viewStatus === ViewStatus.Hidden || viewStatus === ViewStatus.Cached)
            _leave()
    }
    // A closed view that is not cached is destroyed without being hidden first.
    Component.onDestruction: _leave()

    Connections {
        target: snapshotManager
        function onLoadingChanged() {
            snapshotList.cancelFlick()
            if (!snapshotManager.loading)
                menu.selectCurrentSnapshot()
        }
    }

    Connections {
        target: menu._session
        function onSessionLoadingStateChanged() { menu.selectCurrentSnapshot() }
    }

    SessionSaveDialog {
        id: saveDialog

        defaultSaveFileName: sessionManager.sessionFileName.replace(/\.session$/, "")
    }

    Component {
        id: confirmNewSessionComponent

        ConfirmDialog {
            title: qsTr("Confirm New Session") + phrase.isTranslatable
            text: qsTr("Creating a new session will lose any unsaved changes to this session. Continue?")
                  + phrase.isTranslatable
            onOkClicked: sessionManager.loadCleanSession()
        }
    }

    Component {
        id: confirmDeleteComponent

        ConfirmDialog {
            property int snapshotNumber

            title: qsTr("Confirm delete") + phrase.isTranslatable
            onOkClicked: snapshotManager.deleteSnapshot(snapshotNumber)
        }
    }

    Component {
        id: loadDialogComponent

        SessionFileDialog {
            id: loadDialog

            title: qsTr("Select Session File") + phrase.isTranslatable
            selectExisting: true
            onAccepted: menu.acceptLoadFile(fileUrl)
            onRejected: {
                menu.loadChooser = null
                loadDialog.destroy()
            }
        }
    }

    Column {
        id: leftColumn

        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: metrics.stripWidth

        ColorButton {
            objectName: "updateMultipleButton"
            width: parent.width
            height: menu._buttonHeight
            text: menu._editMultiMode ? qsTr("Confirm") + phrase.isTranslatable
                                      : qsTr("Update Multiple") + phrase.isTranslatable
            iconSource: menu._editMultiMode ? "img/common/checkmark" : "img/common/select-multiple"
            color: colors.updateSnapshot
            enabled: menu._editMultiMode
                     ? menu._multiEditModel.hasUnsavedChanges && menu._multiEditModel.count > 0
                     : !menu._editCurrent
            onClicked: {
                if (menu._editMultiMode)
                    snapshotManager.endMultiEdit(true)
                else
                    snapshotManager.beginMultiEdit()
            }
        }

        Item {
            width: parent.width
            height: menu._buttonHeight
            visible: menu._editMultiMode
        }

        ColorButton {
            objectName: "gpoButton"
            width: parent.width
            height: menu._buttonHeight
            visible: !menu._editMultiMode
            text: qsTr("GPO") + phrase.isTranslatable
            color: colors.gpioMenu
            onClicked: viewStack.openView("qrc:/GpoMenu.qml", "GPO Setup", {})
        }

        ColorButton {
            objectName: "selectAllButton"
            width: parent.width
            height: menu._buttonHeight
            visible: menu._editMultiMode
            enabled: !menu._multiEditModel.hasUnsavedChanges
            text: qsTr("Select all") + phrase.isTranslatable
            onClicked: snapshotManager.addAllSnapshotsToMultiEdit()
        }

        ColorButton {
            objectName: "cancelMultipleButton"
            width: parent.width
            height: menu._buttonHeight
            visible: menu._editMultiMode
            text: qsTr("Cancel") + phrase.isTranslatable
            color: colors.red
            onClicked: snapshotManager.endMultiEdit(false)
        }

        ColorButton {
            objectName: "undoButton"
            width: parent.width
            height: menu._buttonHeight
            visible: !menu._editMultiMode
            enabled: !snapshotManager.loading && !menu._editCurrent && !menu._editMultiMode
                     && menu._undoStack.canUndoSnapshot
            text: qsTr("Undo Snapshot") + "\n" + qsTr("Recall") + phrase.isTranslatable
            color: colors.sessionMenu
            onClicked: snapshotManager.undoSnapshotLoad()
        }

        ColorButton {
            objectName: "redoButton"
            width: parent.width
            height: menu._buttonHeight
            visible: !menu._editMultiMode
            enabled: !snapshotManager.loading && !menu._editCurrent && !menu._editMultiMode
                     && menu._undoStack.canRedoSnapshot
            text: qsTr("Redo Snapshot") + "\n" + qsTr("Recall") + phrase.isTranslatable
            color: colors.sessionMenu
            onClicked: snapshotManager.redoSnapshotLoad()
        }
    }

    Column {
        id: rightColumn

        anchors.right: parent.right
        anchors.rightMargin: metrics.marginLarge
        anchors.bottom: parent.bottom
        width: metrics.stripWidth

        ColorButton {
            objectName: "editButton"
            width: parent.width
            height: menu._buttonHeight
            enabled: !menu._editMultiMode
            text: menu._editCurrent ? qsTr("Done") + phrase.isTranslatable : qsTr("Edit") + phrase.isTranslatable
            color: menu._editCurrent ? colors.fxMenu : colors.prefsMenu
            onClicked: menu._toggleEdit()
        }

        ColorButton {
            objectName: "autoUpdateButton"
            width: parent.width
            height: menu._buttonHeight
            enabled: !menu._editCurrent && !menu._editMultiMode && !menu._session.autosaveTempDisabled
            text: qsTr("AutoUpdate") + ":\n"
                  + (menu._session.autosaveOn ? qsTr("On") : qsTr("Off")) + phrase.isTranslatable
            color: menu._session.autosaveOn ? colors.audioSyncMenu : Qt.darker(colors.audioSyncMenu, 1.2)
            onClicked: menu._session.autosaveOn = !menu._session.autosaveOn
        }

        ColorButton {
            objectName: "crossfadesButton"
            width: parent.width
            height: menu._buttonHeight
            text: qsTr("Fader Crossfades") + phrase.isTranslatable
            color: colors.crossfades
            onClicked: menu.openCrossFadeEditor()
        }

        ColorButton {
            objectName: "insertNewButton"
            width: parent.width
            height: menu._buttonHeight
            enabled: !menu._editCurrent && !menu._editMultiMode
            text: qsTr("Insert New") + phrase.isTranslatable
            color: colors.darkGreen
            onClicked: menu.insertNew()
        }
    }

    Text {
        id: countLabel

        objectName: "countLabel"
        anchors.left: snapshotList.left
        anchors.bottom: snapshotList.top
        anchors.bottomMargin: metrics.marginSmall
        textFormat: Text.PlainText
        font.pixelSize: metrics.fontSizeMedium
        color: colors.lightText
        opacity: snapshotList.contentHeight > snapshotList.height ? 1 : 0
        text: qsTr("%1 snapshots in total:").arg(snapshotList.count) + phrase.isTranslatable

        Behavior on opacity {
            NumberAnimation { duration: metrics.mediumTime }
        }
    }

    ListView {
        id: snapshotList

        property Item draggedRow: null
        property real lastDragY: 0

        objectName: "snapshotList"
        anchors.left: leftColumn.right
        anchors.right: rightColumn.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: metrics.marginMedium
        anchors.topMargin: metrics.controlSizeLarge
        model: menu._session.snapshots
        interactive: contentHeight > height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        highlightRangeMode: menu._editCurrent ? ListView.NoHighlightRange : ListView.ApplyRange
        preferredHighlightBegin: metrics.menuItemSize * 2
        preferredHighlightEnd: height - metrics.menuItemSize * 2
        Component.onCompleted: menu.selectCurrentSnapshot()
        onContentYChanged: menu.moveSnapshots()

        add: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: metrics.mediumTime }
        }
        remove: Transition {
            NumberAnimation { property: "opacity"; to: 0; duration: metrics.mediumTime }
        }

        delegate: Item {
            id: row

            readonly property var snapshot: model.snapshot
            readonly property alias content: rowContent
            readonly property bool isCurrent: snapshot.indexInSession === menu._session.currentSnapshot.indexInSession
            readonly property bool isSelected: index === UIViewState.selectedSnapshot
            readonly property bool inMultiEdit: {
                // contains() has no change signal of its own; the count changes with the set.
                const size = menu._multiEditModel.count
                return menu._editMultiMode && size > 0 && menu._multiEditModel.contains(snapshot.indexInSession)
            }
            readonly property color squareColor: isCurrent && !menu._editMultiMode ? colors.darkRed : colors.mediumGrey

            objectName: "snapshotRow"
            width: snapshotList.width
            height: metrics.menuItemSize
            z: rowContent.dragged ? 2 : 1

            MouseArea {
                id: rowContent

                readonly property bool dragged: dragHandle.drag.active

                objectName: "rowContent"
                x: 0
                width: row.width
                height: row.height
                opacity: pressed ? 0.8 : 1
                onClicked: menu._rowClicked(index, row.snapshot)
                onYChanged: if (dragged) menu.moveSnapshots()

                states: State {
                    when: rowContent.dragged
                    ParentChange { target: rowContent; parent: snapshotList.contentItem }
                }

                Rectangle {
                    anchors.fill: parent
                    color: {
                        if (row.inMultiEdit)
                            return colors.lightGrey
                        if (row.isCurrent && !menu._editMultiMode)
                            return Qt.darker(row.squareColor, 2)
                        if (row.isSelected && !menu._editMultiMode)
                            return colors.mediumGrey
                        return colors.channelLightBg
                    }
                    border.width: row.inMultiEdit ? 2 : 0
                    border.color: menu.snapshotHighlightColor
                }

                Rectangle {
                    anchors.fill: parent
                    color: "black"
                    opacity: 0.3
                    visible: menu._editCurrent
                }

                Rectangle {
                    id: numberSquare

                    width: height
                    height: parent.height
                    color: row.squareColor

                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        font.pixelSize: metrics.fontSizeExtraLarge
                        color: colors.lightText
                        text: index + 1
                    }

                    Image {
                        objectName: "gpoIcon"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: metrics.marginSmall
                        width: parent.width / 4
                        height: width
                        sourceSize.width: width * 2
                        fillMode: Image.PreserveAspectFit
                        visible: row.snapshot.gpoSnapshotBehaviour !== GpioSnapshotTrigger.GpoNone
                        source: row.snapshot.gpoSnapshotBehaviour === GpioSnapshotTrigger.GpoOn
                                ? "img/gpio/gpo_on" : "img/gpio/gpo_off"
                    }
                }

                Column {
                    anchors.left: numberSquare.right
                    anchors.right: rowButtons.left
                    anchors.leftMargin: metrics.marginMedium
                    anchors.verticalCenter: parent.verticalCenter

                    Text {
                        objectName: "snapshotName"
                        width: parent.width
                        textFormat: Text.PlainText
                        wrapMode: Text.WrapAnywhere
                        maximumLineCount: 2
                        font.pixelSize: metrics.fontSizeLarge
                        color: colors.lightText
                        text: row.snapshot.name
                    }

                    Text {
                        visible: row.isCurrent
                        textFormat: Text.PlainText
                        font.pixelSize: metrics.fontSizeSmall
                        color: colors.lightText
                        text: qsTr("Current Snapshot") + phrase.isTranslatable
                    }
                }

                Row {
                    id: rowButtons

                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom

                    Text {
                        objectName: "unsavedLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        rightPadding: metrics.marginMedium
                        visible: row.snapshot.hasUnsavedChanges && (menu._editMultiMode || !row.isSelected)
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignRight
                        font.pixelSize: metrics.fontSizeSmall
                        color: colors.lightText
                        text: qsTr("Unsaved\nChanges") + phrase.isTranslatable
                    }

                    SnapshotButton {
                        objectName: "deleteButton"
                        height: parent.height
                        visible: menu._editCurrent && !row.isCurrent
                        text: qsTr("Delete") + phrase.isTranslatable
                        iconSource: "img/common/clear"
                        onClicked: menu._confirmDelete(row.snapshot)
                    }

                    SnapshotButton {
                        objectName: "renameButton"
                        height: parent.height
                        visible: menu._editCurrent
                        text: qsTr("Rename") + phrase.isTranslatable
                        iconSource: "img/keyboard"
                        onClicked: menu.showNameDialog(row.snapshot)
                    }

                    SnapshotButton {
                        id: dragHandle

                        objectName: "dragHandle"
                        height: parent.height
                        visible: menu._editCurrent
                        iconSource: "img/common/vertical-drag-arrow"
                        drag.target: rowContent
                        drag.axis: Drag.YAxis
                        drag.minimumY: 0
                        drag.maximumY: snapshotList.contentHeight - row.height
                        onPressed: {
                            UIViewState.selectedSnapshot = -1
                            snapshotList.currentIndex = index
                        }
                        drag.onActiveChanged: {
                            if (drag.active) {
                                snapshotList.lastDragY = rowContent.y
                                snapshotList.draggedRow = row
                            } else {
                                snapshotList.draggedRow = null
                                rowContent.x = 0
                                rowContent.y = 0
                            }
                        }
                    }

                    SnapshotButton {
                        objectName: "updateButton"
                        height: parent.height
                        visible: row.isSelected && !menu._editCurrent && row.snapshot.hasUnsavedChanges
                                 && !menu._editMultiMode
                        text: qsTr("Update") + phrase.isTranslatable
                        iconSource: "img/common/checkmark"
                        onClicked: snapshotManager.saveSnapshot(row.snapshot.indexInSession)
                    }

                    SnapshotButton {
                        objectName: "fireButton"
                        height: parent.height
                        visible: row.isSelected && !menu._editCurrent && !menu._editMultiMode
                        text: row.isCurrent ? qsTr("Re-Fire") + phrase.isTranslatable : qsTr("Fire") + phrase.isTranslatable
                        iconRotation: 90
                        onClicked: snapshotManager.loadSnapshot(row.snapshot.indexInSession)
                    }
                }
            }
        }
    }

    Indicator {
        id: crossfadesSavedIndicator

        text: qsTr("Crossfade times saved\nto snapshot(s)") + phrase.isTranslatable
    }
}
