import QtQuick 2.15
import QtQuick.Dialogs 1.0
import QtGraphicalEffects 1.0
import orvenna 1.0
import Tervane.Components 2.0

// The preset library in groups: create, update, rename, delete, import, export, and load onto the channel.
ChannelSubView {
    id: view

    property bool showLoadCreateOperations: false
    property bool showImportExportOperations: false
    property bool showScopesColumn: false
    property var allowedScopes: []
    property bool showAllScopesButton: false
    property int scopeListPosition: 0
    property int creationScope: Preset.ChannelScope
    readonly property alias scopeModel: scopes
    readonly property alias copyMonitor: monitor

    property bool _updatePickerEnabled: false
    property bool _deletePickerEnabled: false
    property bool _exportPickerEnabled: false
    property bool _editModeEnabled: false
    readonly property bool _pickerModeEnabled: _updatePickerEnabled || _deletePickerEnabled || _exportPickerEnabled
    readonly property bool _selectionEnabled: _pickerModeEnabled || showLoadCreateOperations
    property var _singleSelection: undefined
    property int _selectionCount: 0
    property string _indicatorText: ""
    // The file operation under way has reported an error: its end is no success.
    property bool _fileOperationFailed: false
    property string _fileOperationError: ""
    property string _failureText: ""
    property var _importChooser: null
    // Counted over every group, as the list makes rows only for the groups it shows.
    readonly property bool _libraryEmpty: {
        for (let i = 0; i < groupCounts.count; ++i) {
            const group = groupCounts.objectAt(i)
            if (group && group.presetCount > 0)
                return false
        }
        return true
    }
    readonly property string acceptState: {
        if (_updatePickerEnabled)
            return "update"
        if (_deletePickerEnabled)
            return "delete"
        if (_exportPickerEnabled)
            return "export"
        return showScopesColumn ? "load" : ""
    }

    function _forEachPreset(action) {
        for (let i = 0; i < presetGroupsModel.count(); ++i) {
            const group = presetGroupsModel.itemAt(i)
            for (let j = 0; j < group.count; ++j)
                action(group.itemAt(j))
        }
    }

    function selectAll(select) {
        let count = 0
        _singleSelection = undefined
        _forEachPreset(function(preset) {
            preset.selected = select
            if (preset.selected)
                ++count
        })
        _selectionCount = count
    }

    function selectedPresets() {
        const presets = []
        _forEachPreset(function(preset) {
            if (preset.selected)
                presets.push(preset)
        })
        return presets
    }

    function togglePresetSelection(preset) {
        if (!_deletePickerEnabled && !_exportPickerEnabled) {
            selectAll(false)
            _singleSelection = preset
            preset.selected = true
        } else {
            preset.selected = !preset.selected
            _selectionCount += preset.selected ? 1 : -1
        }
        _showAcceptButton()
    }

    // The button that acts on the selection, for the user who has just selected.
    function _showAcceptButton() {
        if (acceptButton.visible)
            window.bringIntoSight(acceptButton)
    }

    function _openNameDialog(name, title, heading, currentName, accepted) {
        const dialog = viewStack.openView("qrc:/TextInputDialog.qml", name, {
            title: title,
            text: heading,
            inputText: currentName,
            maximumLength: 12
        }, false)
        if (!dialog)
            return null
        dialog.selectAll()
        dialog.okClicked.connect(function(text) {
            if (text !== "")
                accepted(text)
        })
        return dialog
    }

    function showPresetNameDialog(preset) {
        return _openNameDialog("Preset Name", qsTr("Set Preset Name") + phrase.isTranslatable,
                               qsTr("Enter New Preset Name") + phrase.isTranslatable, preset.name,
                               function(text) { presetManager.renamePreset(preset, text) })
    }

    function showGroupNameDialog(group) {
        const oldName = group.name
        return _openNameDialog("Group Name", qsTr("Set Group Name") + phrase.isTranslatable,
                               qsTr("Enter New Group Name") + phrase.isTranslatable, oldName,
                               function(text) { presetManager.renamePresetGroup(oldName, text) })
    }

    function getPresetScopeIcon(scope) {
        switch (scope) {
        case Preset.EqualiserScope:
            return "img/eq/bandpass"
        case Preset.Dyn1Scope:
            return "img/dynamics/multiband"
        case Preset.Dyn2Scope:
            return "img/dynamics/gate"
        default:
            return "img/common/presets"
        }
    }

    // The URL goes to the preset manager as chosen.
    function acceptImportFile(fileUrl) {
        presetManager.loadPresets(globalFileOperationMonitor, fileUrl)
        if (!_importChooser)
            return
        if (consoleStatus.isConsole)
            viewStack.closeView(_importChooser)
        else
            _importChooser.destroy()
        _importChooser = null
    }

    function importPresets() {
        _indicatorText = qsTr("Presets imported") + phrase.isTranslatable
        _failureText = qsTr("Presets not imported") + phrase.isTranslatable
        if (consoleStatus.isConsole) {
            const browser = viewStack.openView("qrc:/FileBrowser.qml", "Select Preset File", {
                title: qsTr("Select Preset File") + phrase.isTranslatable,
                nameFilter: "*.preset",
                showDirs: true
            }, false)
            if (!browser)
                return
            _importChooser = browser
            browser.accepted.connect(function() {
                if (browser.selectedCount > 0)
                    view.acceptImportFile(browser.selectedFiles[0])
            })
            return
        }
        _importChooser = importDialogComponent.createObject(view)
        _importChooser.open()
    }

    function acceptExportFile(fileName) {
        presetManager.savePresets(globalFileOperationMonitor, selectedPresets(), fileName)
        _exportPickerEnabled = false
    }

    function exportPresets() {
        _indicatorText = qsTr("Presets exported") + phrase.isTranslatable
        _failureText = qsTr("Presets not exported") + phrase.isTranslatable
        exportDialog.showSaveAsDialog()
    }

    function _setMode(update, remove, exporting, edit) {
        _updatePickerEnabled = update
        _deletePickerEnabled = remove
        _exportPickerEnabled = exporting
        _editModeEnabled = edit
    }

    function _reportLoadFailure(failed, title, description) {
        if (failed.length > 0)
            NotificationCenter.addGeneralNotification(title, description + failed[0], "")
    }

    function accept() {
        if (_updatePickerEnabled) {
            if (channel && _singleSelection)
                presetManager.update(_singleSelection, channel, creationScope)
            _updatePickerEnabled = false
            return
        }
        if (_deletePickerEnabled) {
            // The groups change while presets go, so they are collected first.
            const doomed = selectedPresets()
            for (let i = 0; i < doomed.length; ++i)
                presetManager.remove(doomed[i])
            _deletePickerEnabled = false
            return
        }
        if (_exportPickerEnabled) {
            exportPresets()
            return
        }
        if (!channel || !_singleSelection)
            return
        monitor.loadPreset(_singleSelection, channel, scopes)
        _reportLoadFailure(monitor.failedDynamicEqualisers(),
                           qsTr("Failed to load Dynamic Equaliser") + phrase.isTranslatable,
                           qsTr("Dynamic Equaliser limit reached, unable to load preset to ") + phrase.isTranslatable)
        _reportLoadFailure(monitor.failedMultibandCompressors(),
                           qsTr("Failed to load Multiband Dynamics") + phrase.isTranslatable,
                           qsTr("Multiband Compressor limit reached, unable to load preset to ") + phrase.isTranslatable)
        _reportLoadFailure(monitor.failedValvixs(), qsTr("Failed to load Valvix") + phrase.isTranslatable,
                           qsTr("Valvix limit reached, unable to load preset to ") + phrase.isTranslatable)
        monitor.clearAllFaults()
        selectAll(false)
    }

    title: qsTr("Presets") + phrase.isTranslatable
    subtitle: channel ? channel.name : ""
    titleColor: colors.presetsMenu
    viewMode: ViewMode.FullScreen
    useCurrentSelectionToUpdateChannel: false

    Component.onCompleted: scopes.allowedScopes = allowedScopes || []
    onAllowedScopesChanged: scopes.allowedScopes = allowedScopes || []
    onAcceptStateChanged: selectAll(false)
    onViewStatusChanged: {
        if (viewStatus === ViewStatus.Active) {
            selectAll(false)
            _exportPickerEnabled = false
        }
    }

    topBarActions: [
        Action {
            objectName: "newAction"
            text: qsTr("New") + phrase.isTranslatable
            iconSource: "img/common/plus"
            enabled: view.showLoadCreateOperations
            onTriggered: {
                view._setMode(false, false, false, false)
                viewStack.openView("qrc:/AddPresetDialog.qml", "Add Preset", {
                    title: qsTr("Add Preset") + phrase.isTranslatable,
                    presetCreationScope: view.creationScope
                }, false)
            }
        },
        Action {
            objectName: "updateAction"
            text: qsTr("Update") + phrase.isTranslatable
            iconSource: "img/common/swap"
            enabled: view.showLoadCreateOperations
            checkable: true
            checked: view._updatePickerEnabled
            onTriggered: view._setMode(!view._updatePickerEnabled, false, false, false)
        },
        Action {
            objectName: "renameAction"
            text: qsTr("Rename") + phrase.isTranslatable
            iconSource: "img/keyboard"
            checkable: true
            checked: view._editModeEnabled
            onTriggered: view._setMode(false, false, false, !view._editModeEnabled)
        },
        Action {
            objectName: "deleteAction"
            text: qsTr("Delete") + phrase.isTranslatable
            iconSource: "img/common/clear"
            checkable: true
            checked: view._deletePickerEnabled
            onTriggered: view._setMode(false, !view._deletePickerEnabled, false, false)
        },
        Action {
            objectName: "importAction"
            text: qsTr("Import") + phrase.isTranslatable
            iconSource: "img/common/import"
            enabled: view.showImportExportOperations
            onTriggered: {
                view._setMode(false, false, false, false)
                view.importPresets()
            }
        },
        Action {
            objectName: "exportAction"
            text: qsTr("Export") + phrase.isTranslatable
            iconSource: "img/common/export"
            enabled: view.showImportExportOperations
            checkable: true
            checked: view._exportPickerEnabled
            onTriggered: {
                const exporting = !view._exportPickerEnabled
                view._setMode(false, false, exporting, false)
                view.selectAll(exporting)
                if (exporting)
                    view._showAcceptButton()
            }
        }
    ]

    ChannelCopyMonitor {
        id: monitor
    }

    Instantiator {
        id: groupCounts

        model: presetGroupsModel

        delegate: QtObject {
            readonly property int presetCount: model.modelData ? model.modelData.count : 0
        }
    }

    ChannelCopyScopeModel {
        id: scopes

        excludedFromDefault: [ChannelCopyScope.ChannelName, ChannelCopyScope.InputRoute]
        excludedScopes: [ChannelCopyScope.ChannelBusMode]
    }

    FileExportDialog {
        id: exportDialog

        defaultSaveFileName: "exported_presets"
        fileTypeFilter: ".preset"
        nameFilter: "*.preset"
        onSaveAccepted: view.acceptExportFile(fileName)
    }

    Component {
        id: importDialogComponent

        FileDialog {
            id: importDialog

            title: qsTr("Select Preset File") + phrase.isTranslatable
            selectExisting: true
            nameFilters: [qsTr("Preset files (*.preset)") + phrase.isTranslatable]
            readonly property url startFolder: sessionManager.untitledSession ? shortcuts.documents
                                                                              : sessionManager.sessionFolder

            // The system's dialog takes its folder only once it is shown.
            onVisibleChanged: {
                if (visible)
                    folder = startFolder
            }
            onAccepted: view.acceptImportFile(fileUrl)
            onRejected: {
                view._importChooser = null
                importDialog.destroy()
            }
        }
    }

    PresetScopesColumn {
        id: scopesColumn

        objectName: "scopesColumn"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: metrics.marginMedium
        width: metrics.stripWidth
        visible: view.showScopesColumn
        scopeModel: scopes
        showAllScopesButton: view.showAllScopesButton
        scopeListPosition: view.scopeListPosition
    }

    ListView {
        id: groupList

        objectName: "groupList"
        anchors.left: view.showScopesColumn ? scopesColumn.right : parent.left
        anchors.leftMargin: metrics.marginLarge
        anchors.right: parent.right
        anchors.rightMargin: metrics.stripWidth
        anchors.top: parent.top
        anchors.topMargin: metrics.marginMedium
        anchors.bottom: parent.bottom
        clip: true
        spacing: metrics.marginExtraLarge * 2
        model: presetGroupsModel

        delegate: Column {
            id: groupRow

            readonly property var group: model.modelData

            objectName: "groupRow"
            width: groupList.width
            // A removed group goes later than its row.
            visible: group !== null && group.count > 0
            height: visible ? implicitHeight : 0
            clip: true

            MouseArea {
                objectName: "groupHeader"
                width: parent.width
                height: metrics.controlSizeLarge
                enabled: groupRow.group !== null
                onClicked: {
                    if (view._editModeEnabled)
                        view.showGroupNameDialog(groupRow.group)
                    else
                        groupRow.group.expanded = !groupRow.group.expanded
                }

                Image {
                    id: arrow

                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: metrics.controlSizeSmall
                    height: width
                    rotation: groupRow.group && groupRow.group.expanded ? 180 : 90
                    source: "img/common/white-arrow"
                }

                Rectangle {
                    anchors.fill: groupName
                    anchors.margins: -metrics.marginSmall
                    radius: metrics.radiusSmall
                    color: colors.mediumGrey
                    visible: view._editModeEnabled
                }

                CommonText {
                    id: groupName

                    objectName: "groupName"
                    anchors.left: arrow.right
                    anchors.leftMargin: metrics.marginLarge
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: metrics.fontSizeExtraLarge
                    text: groupRow.group ? groupRow.group.name : ""
                }
            }

            GridView {
                id: presetGrid

                objectName: "presetGrid"
                width: parent.width
                interactive: false
                visible: groupRow.group !== null && groupRow.group.expanded
                height: visible ? Math.ceil(count / Math.max(1, Math.floor(width / cellWidth))) * cellHeight : 0
                cellWidth: metrics.controlSizeExtraLarge * 2.3
                cellHeight: metrics.controlSizeExtraLarge * 2
                model: groupRow.group

                Behavior on height {
                    NumberAnimation { duration: metrics.fastTime }
                }

                delegate: MouseArea {
                    id: presetCell

                    readonly property var preset: model.modelData
                    readonly property bool highlighted: preset !== null && preset.selected || pressed
                    readonly property color presetColor: preset ? preset.color : "transparent"
                    readonly property color frameColor: view._pickerModeEnabled && !highlighted ? colors.mediumGrey
                                                                                                : presetColor

                    objectName: "presetCell"
                    width: presetGrid.cellWidth
                    height: presetGrid.cellHeight
                    enabled: preset !== null
                    onClicked: {
                        if (view._editModeEnabled)
                            view.showPresetNameDialog(preset)
                        else if (view._selectionEnabled)
                            view.togglePresetSelection(preset)
                    }

                    Rectangle {
                        id: presetButton

                        objectName: "presetButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: metrics.controlSizeExtraLarge
                        height: width
                        radius: metrics.radiusSmall
                        border.width: 3
                        border.color: presetCell.frameColor
                        color: presetCell.highlighted ? presetCell.presetColor : "transparent"

                        Image {
                            anchors.centerIn: parent
                            width: parent.width * 0.8
                            height: width
                            fillMode: Image.PreserveAspectFit
                            source: presetCell.preset ? view.getPresetScopeIcon(presetCell.preset.creationScope) : ""
                        }
                    }

                    Rectangle {
                        anchors.fill: presetName
                        radius: metrics.radiusSmall
                        color: colors.mediumGrey
                        visible: view._editModeEnabled
                    }

                    CommonText {
                        id: presetName

                        objectName: "presetName"
                        anchors.top: presetButton.bottom
                        anchors.topMargin: metrics.marginSmall
                        anchors.left: parent.left
                        anchors.right: parent.right
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        font.pixelSize: metrics.fontSizeMedium
                        text: presetCell.preset ? presetCell.preset.name : ""
                    }
                }
            }
        }
    }

    // Centred on the part of the list on the left screen, where the view opens.
    Column {
        objectName: "emptyLibrary"
        anchors.verticalCenter: groupList.verticalCenter
        x: groupList.x + Math.max(0, (Math.min(groupList.width, settings.screenWidth - groupList.x) - width) / 2)
        spacing: metrics.marginLarge
        visible: view._libraryEmpty

        CommonText {
            objectName: "emptyText"
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: metrics.fontSizeExtraLarge
            text: qsTr("No presets in the library") + phrase.isTranslatable
        }

        CommonText {
            objectName: "emptyHint"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            font.pixelSize: metrics.fontSizeMedium
            color: colors.lightGrey
            text: {
                if (view.showLoadCreateOperations && view.showImportExportOperations)
                    return qsTr("Press New to make a preset from the channel, or Import to load presets from a file")
                           + phrase.isTranslatable
                if (view.showLoadCreateOperations)
                    return qsTr("Press New to make a preset from the channel") + phrase.isTranslatable
                if (view.showImportExportOperations)
                    return qsTr("Press Import to load presets from a file") + phrase.isTranslatable
                return ""
            }
        }
    }

    ColorButton {
        id: acceptButton

        objectName: "acceptButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: metrics.stripWidth
        height: metrics.controlSizeExtraExtraLarge - 10
        visible: view.acceptState !== ""
        text: {
            switch (view.acceptState) {
            case "update":
                return qsTr("Update") + phrase.isTranslatable
            case "delete":
                return qsTr("Delete") + phrase.isTranslatable
            case "export":
                return qsTr("Export") + phrase.isTranslatable
            default:
                return qsTr("Load") + phrase.isTranslatable
            }
        }
        iconSource: {
            switch (view.acceptState) {
            case "update":
                return "img/common/checkmark"
            case "delete":
                return "img/common/clear"
            case "export":
                return "img/common/export"
            default:
                return "img/common/copy"
            }
        }
        color: view.acceptState === "delete" ? colors.darkRed : colors.darkGreen
        enabled: view.acceptState === "delete" || view.acceptState === "export" ? view._selectionCount > 0
                                                                                 : !!view._singleSelection
        onClicked: view.accept()
    }

    Indicator {
        id: indicator

        objectName: "indicator"
        seenRight: window.seenRight
        text: view._fileOperationFailed ? view._failureText : view._indicatorText
        subText: view._fileOperationFailed ? view._fileOperationError : ""
        subTextSize: metrics.fontSizeMedium
        iconSource: view._fileOperationFailed ? "img/common/warning" : "img/common/checkmark"
    }

    Connections {
        target: globalFileOperationMonitor
        function onRunningChanged() {
            if (globalFileOperationMonitor.running) {
                view._fileOperationFailed = false
                return
            }
            if (globalFileOperationMonitor.progress === 100 && !view._fileOperationFailed)
                indicator.show()
        }
        // A file that cannot be opened reports only this; one of another format reports it between
        // the start and the end.
        function onFileOperationError(errorString) {
            view._fileOperationError = errorString
            view._fileOperationFailed = true
            indicator.show()
        }
    }
}
