import QtQuick 2.5
import orvenna 1.0
import Tervane.Components 2.0
import Tervane.Worksurface 1.0

// The console's screen area: the view stack over the channel view, the top bar, the pop-up
// indicators and the master section of the control surface.
FocusScope {
    id: window

    property int currentLayer: 0
    readonly property int visibleBankCount: settings.numberOfScreens - (masterBankActive ? 1 : 0)
    property bool layerButtonsEnabled: true
    property bool snapshotButtonsEnabled: true
    property bool overviewAndSpillsetButtonsEnabled: true
    property bool showSpillset: false
    property bool showCGSpill: false
    property string spilledCgChannelName: ""
    readonly property int selectedBlock: channelContent.selectedBlockType
    readonly property bool masterBankActive: uiModel.masterBank !== null
    readonly property bool showLoadingIndicator: uiModel.session.sessionLoading
    readonly property bool dimSurface: _lockScreen !== null || _serialNumberScreen !== null
    readonly property real rotaryControllableControlHeight:
        (channelContent.height - metrics.marginTopRotary - metrics.outputBlockHeight) / 4
    property bool worksurfaceDisabled: false
    property Item saveSessionDialog: null

    property Item _loadingIndicator: null
    property Item _lockScreen: null
    property Item _serialNumberScreen: null
    property Item _overview: null
    readonly property bool _overviewVisible: _overview !== null && _overview.visible
    property bool _preLoadDone: false
    // The screens that guard the surface cover the notifications; the section updates stay above.
    readonly property real _guardZ: notificationAreaHost.z + 0.5

    readonly property var _soloChannel: uiModel.session.activeSoloChannel
    readonly property bool _soloActive: _soloChannel !== null && _soloChannel.soloEnabledCount > 0
    readonly property var _soloSource: _soloChannel ? _soloChannel.altSource : null
    readonly property var leftMeterModel: _soloActive
        ? (soloMeter ? soloMeter.leftPair : null)
        : (_soloSource ? _soloSource.leftSocket.meter : null)
    readonly property var rightMeterModel: {
        const stereo = _soloChannel !== null && _soloChannel.isStereo
        if (_soloActive)
            return soloMeter ? (stereo ? soloMeter.rightPair : soloMeter.leftPair) : null
        if (!_soloSource)
            return null
        return stereo ? _soloSource.rightSocket.meter : _soloSource.leftSocket.meter
    }

    readonly property var _masterChannel: preferences.masterFaderChannel
    readonly property bool _pinnedChannelsExist: uiModel.pinnedChannels.length > 0
    readonly property bool _snapshotButtonsAllowed: !preferences.disableSnapshotButtons && snapshotButtonsEnabled
    readonly property var _tapTempo: uiModel.session.globalTapTempoControl

    // The right end of the part of the screens the user sees: all of them on the console; the root
    // window with a scroll view binds it to the part the scroll view shows.
    property real seenRight: width

    signal showingView()
    // A view the stack has just put on top.
    signal viewOpened(var view)
    // A view other than the channel view back on top once the view above it has closed.
    signal viewReturned(var view)
    // A span of the screens, in the window's coordinates, that the user needs to see now.
    signal sightWanted(real left, real right)

    // The views live in qml/ beside this file; the stack opens them by name only.
    function _open(file, name, properties, cache) {
        return viewStack.openView("qrc:/" + file, name, properties || {}, cache)
    }

    function _lastLayer(bankCount) {
        return visibleBankCount > 0 ? Math.ceil(bankCount / visibleBankCount) - 1 : 0
    }

    // Embedded items of other files are made by file name, so a missing file is logged, not fatal.
    function _createEmbedded(file, parentItem, properties) {
        const component = Qt.createComponent("qrc:/" + file)
        if (component.status !== Component.Ready) {
            console.log("Could not load " + file + ": " + component.errorString())
            return null
        }
        return component.createObject(parentItem, properties || {})
    }

    function openAudioSyncMenu() { return _open("AudioSyncMenu.qml", "Audio Sync Menu") }
    function openChannelSetupView() { return _open("ChannelSetup.qml", "Channel Setup") }
    function openDeveloperMenu() { return _open("DeveloperMenu.qml", "Developer Menu", {}, false) }
    function openFXView() { return _open("FXMenuView.qml", "FX Rack") }
    function openGroupAssignView() { return _open("GroupAssignsView.qml", "Group Assigns") }
    function openGEQView() { return _open("GraphicEqualisersView.qml", "Graphic EQs") }
    function openInputProcessingView() { return _open("InputProcessingView.qml", "Input Processing") }
    function openMainMenu() { return viewStack.openView(mainMenuComponent, "Main Menu", {}) }
    function openMatrixView() { return _open("MatrixView.qml", "Matrix") }
    function openMeterPreferences() { return _open("MeterPreferencesMenu.qml", "Meter Preferences") }
    function openSessionMenu() { return _open("SessionMenu.qml", "Session") }
    function openMacroView() { return _open("MacroView.qml", "Macros", {}, false) }
    function openChannelAutoMixView() { return _open("ChannelAutoMixView.qml", "Channel AMM Setup", {}, false) }
    function openAutoMixerView() { return _open("AutoMixerMenu.qml", "AMM", {}, false) }
    function openChannelSafeSetupView() { _open("ChannelSafeSetupView.qml", "Channel Safe Setup") }
    function openMouseControlHelpMenu() { _open("MouseControlHelpView.qml", "Mouse Controls") }
    function openKeyboardHelpMenu() { _open("KeyboardShortcutHelpView.qml", "Keyboard Shortcuts") }
    function openIOSetupMenu() { _open("IOEditorView.qml", "I/O Editor") }

    function _openEq(properties) {
        const view = _open("EQView.qml", "Equaliser", properties)
        if (view)
            view.model = Qt.binding(function() { return view.channel ? view.channel.eq : null })
        return view
    }
    function openEqOrPassbandView() { return _openEq({}) }
    function openEqView() { return _openEq({passbandSelected: false}) }
    function openPassbandView() { return _openEq({passbandSelected: true}) }

    function openMultiDynamicsView() {
        const view = _open("MultiDynamicsView.qml", "Dynamics 1")
        if (view) {
            view.dynamicsModel = Qt.binding(function() {
                return view.channel ? view.channel.multiDynamics : null
            })
        }
        return view
    }

    function openKeyedDynamicsView() {
        const view = _open("KeyedDynamicsView.qml", "Dynamics 2")
        if (!view)
            return view
        view.dynamicsModel = Qt.binding(function() { return view.channel ? view.channel.keyedDynamics : null })
        view.inputMeterModel = Qt.binding(function() {
            const channel = view.channel
            if (!channel)
                return null
            const keyed = channel.keyedDynamics
            if (keyed.sideChainEnabled && keyed.sideChain.isRouted)
                return keyed.sideChain.senderSocket.meter
            return channel.multiDynamics.inputMeter
        })
        return view
    }

    // Never cached: routing views differ by their properties.
    function openIORoutingView(title, properties, cache) {
        return _open("IORoutingView.qml", title, properties, false)
    }

    function openChannelPicker(selectedChannels, excludedChannels, excludedChannelTypes, activeItem,
                               allowEmptySelection, maxSelectionCount, infoText) {
        return _open("ChannelPicker.qml", "Channel Picker", {
            selectedItems: selectedChannels,
            excludedItems: excludedChannels,
            excludedChannelTypes: excludedChannelTypes,
            activeItem: activeItem,
            allowEmptySelection: allowEmptySelection,
            maxSelectionCount: maxSelectionCount === undefined ? -1 : maxSelectionCount,
            infoText: infoText === undefined ? "" : infoText
        })
    }

    function openPresetsView(channel, showLoadCreate, showImportExport, showScopes, excludedChannelTypes,
                             allowedScopes, creationScope, showAllScopes) {
        _open("PresetsView.qml", "Presets", {
            channel: channel,
            showLoadCreateOperations: showLoadCreate,
            showImportExportOperations: showImportExport,
            excludedChannelTypes: excludedChannelTypes,
            showScopesColumn: showScopes,
            allowedScopes: allowedScopes,
            showAllScopesButton: showAllScopes === undefined ? false : showAllScopes,
            scopeListPosition: allowedScopes && allowedScopes.length > 0 ? allowedScopes[0] : 0,
            creationScope: creationScope
        })
    }

    function _openOverview() {
        const view = _open("Overview.qml", "Overview", {
            bankModel: Qt.binding(function() {
                return viewStack.topChannelView ? viewStack.topChannelView.model : null
            }),
            currentLayerIndex: Qt.binding(function() { return window.currentLayer }),
            visibleBankCount: Qt.binding(function() { return window.visibleBankCount })
        })
        if (view && view !== _overview) {
            _overview = view
            view.banksMovingStarted.connect(invalidateCurrentLayer)
            view.banksMovingEnded.connect(resetCurrentLayer)
        }
        return view
    }

    function _openChannelView() {
        const view = _open("ChannelView.qml", "ChannelView", {
            model: Qt.binding(function() { return window.showLoadingIndicator ? null : uiModel.banks }),
            currentLayerIndex: Qt.binding(function() { return window.currentLayer }),
            visibleBankCount: Qt.binding(function() { return window.visibleBankCount })
        })
        if (view) {
            view.numberOfStripsToHideDataFrom = Qt.binding(function() {
                return viewStack.currentItem === view ? 0 : 10
            })
        }
        return view
    }

    // Views as wide as the console, and dialogs whose content spans it (file browser, pickers).
    function spansConsole(view) {
        if (!view)
            return false
        const mode = view.viewMode
        return mode === ViewMode.FullScreen || mode === ViewMode.FloatingFullscreen
            || (mode === ViewMode.Dialog && view.fullscreenContainer === true)
    }

    // The screen where a view's content starts: the left one for a view that spans the console,
    // the master screen for the others.
    function screenOfView(view) {
        return spansConsole(view) ? 1 : settings.numberOfScreens
    }

    // Asks the root window to show the item whole, if it shows only part of the screens.
    function bringIntoSight(item) {
        const left = item.mapToItem(window, 0, 0).x
        sightWanted(left, left + item.width)
    }

    function enableLayerButtons(enable) { layerButtonsEnabled = enable }
    function enableSnapshotButtons(enable) { snapshotButtonsEnabled = enable }
    function enableOverviewAndSpillsetButtons(enable) { overviewAndSpillsetButtonsEnabled = enable }
    function invalidateCurrentLayer() { currentLayer = -1 }

    function resetCurrentLayer() {
        if (currentLayer !== 0)
            currentLayer = 0
    }

    function nextLayer() {
        if (layerButtonsEnabled && currentLayer < _lastLayer(uiModel.banks.rowCount()))
            currentLayer += 1
    }

    function previousLayer() {
        if (layerButtonsEnabled && currentLayer > 0)
            currentLayer -= 1
    }

    function numberOfScreenChanged() {
        viewStack.resetStack()
        _openChannelView()
    }

    function clearSelectedChannel() { uiModel.selectChannel(null) }

    function clearSelectedChannelBlock() {
        channelContent.soloAssignedAuxesToFaders = false
        channelContent.pressAndHoldAssignedAuxesToRotaries = false
        channelContent.selectedBlockType = StripBlockType.OutputBlock
        channelContent.selectedAuxIndex = -1
    }

    function selectChannelBlock(blockType) {
        if (blockType !== StripBlockType.AuxBlock) {
            channelContent.selectedAuxIndex = -1
            channelContent.soloAssignedAuxesToFaders = false
            channelContent.pressAndHoldAssignedAuxesToRotaries = false
        }
        channelContent.selectedBlockType = blockType
    }

    function selectEQBlock() { selectChannelBlock(StripBlockType.EQBlock) }
    function selectDynamics1Block() { selectChannelBlock(StripBlockType.Dynamics1Block) }
    function selectDynamics2Block() { selectChannelBlock(StripBlockType.Dynamics2Block) }
    function selectAMMBlock() { selectChannelBlock(StripBlockType.AmmBlock) }

    function saveSnapshot() {
        snapshotManager.saveSnapshot(uiModel.session.currentSnapshot.indexInSession)
    }

    function scrollToChannel(channel) {
        if (!channel)
            return
        const bankIndex = uiModel.banks.bankIndexOfChannel(channel)
        currentLayer = bankIndex < 0 || visibleBankCount <= 0 ? 0 : Math.floor(bankIndex / visibleBankCount)
    }

    function takeScreenshot() {
        const time = new Date().toLocaleString(Qt.locale(), Locale.LongFormat).replace(/:/g, "-")
        screenShotter.takeScreenshot(uiModel.session.name + " (" + time + ")")
    }

    function toggleOverview() {
        if (!overviewAndSpillsetButtonsEnabled)
            return
        if (viewStack.topViewName() === "Overview")
            viewStack.pop()
        else
            _openOverview()
    }

    function toggleSpillset() {
        if (overviewAndSpillsetButtonsEnabled && (_pinnedChannelsExist || showSpillset))
            showSpillset = !showSpillset
    }

    function toggleCgSpill(cgChannel) {
        const shown = showCGSpill && cgChannel && uiModel.cgSpillModel === cgChannel.spillSelection
        enableCgSpill(cgChannel, !shown)
    }

    function enableCgSpill(cgChannel, enable) {
        if (enable && cgChannel && cgChannel.spillSelection && cgChannel.spillSelection.length > 0) {
            spilledCgChannelName = Qt.binding(function() { return cgChannel.name })
            uiModel.cgSpillModel = cgChannel.spillSelection
            showCGSpill = true
        } else {
            showCGSpill = false
        }
    }

    function lockConsole() {
        viewStack.popAll()
        if (!_lockScreen) {
            _lockScreen = lockScreenComponent.createObject(window)
        } else if (_lockScreen.visible) {
            _lockScreen.visible = false
            _lockScreen.destroy()
            _lockScreen = null
            return
        }
        _lockScreen.visible = true
    }

    function preLoadViews() {
        if (_preLoadDone)
            return
        _preLoadDone = true
        viewStack.preloadView(Qt.createComponent("qrc:/ChannelPicker.qml"), "Channel Picker")
        viewStack.preloadView(Qt.createComponent("qrc:/GraphicEqualisersView.qml"), "Graphic EQs")
        viewStack.preloadView(Qt.createComponent("qrc:/Overview.qml"), "Overview")
    }

    function _openChannelViewOnce() {
        if (viewStack.channelViewLoaded)
            return
        _openChannelView()
        viewStack.channelViewLoaded = true
    }

    function _loadVirtualKeyboard() {
        if (!consoleStatus.isConsole)
            return
        const component = Qt.createComponent("VirtualKeyboard.qml")
        if (component.status === Component.Ready) {
            console.log("Tervane.VirtualKeyboard loaded")
            component.createObject(window)
        } else {
            console.log("To enable virtual keyboard Tervane.VirtualKeyboard module must be installed")
            console.warn(component.errorString())
        }
    }

    function _showSerialNumberScreen() {
        _serialNumberScreen = serialNumberScreenComponent.createObject(window)
        _serialNumberScreen.visible = true
        _serialNumberScreen.forceActiveFocus()
        _loadVirtualKeyboard()
    }

    function _showLoadFailure(name, properties) {
        viewStack.openView(loadFailureDialogComponent, name, properties, false)
    }

    Component.onCompleted: {
        saveSessionDialog = _createEmbedded("SessionSaveDialog.qml", saveSessionDialogHost, {
            defaultSaveFileName: Qt.binding(function() {
                return sessionManager.sessionFileName.replace(/\.session$/, "")
            })
        })
        _createEmbedded("NotificationArea.qml", notificationAreaHost, {
            width: Qt.binding(function() { return notificationAreaHost.width }),
            height: Qt.binding(function() { return notificationAreaHost.height })
        })
        if (!consoleStatus.eepromValid)
            _showSerialNumberScreen()
        else
            _loadVirtualKeyboard()
        topBar.opacity = 1
        // A window made after the first load ended would otherwise never get its channel view.
        if (!showLoadingIndicator)
            _openChannelViewOnce()
    }

    onShowLoadingIndicatorChanged: {
        if (showLoadingIndicator) {
            viewStack.popAll()
            clearSelectedChannelBlock()
            clearSelectedChannel()
            soloChannel.clearSolos()
            _loadingIndicator = _createEmbedded("SessionLoadIndicator.qml", window)
            if (_loadingIndicator)
                _loadingIndicator.showIndicator()
            return
        }
        if (_loadingIndicator) {
            _loadingIndicator.hideIndicator()
            _loadingIndicator.destroy(300)
            _loadingIndicator = null
        }
        _openChannelViewOnce()
    }

    onVisibleBankCountChanged: resetCurrentLayer()

    Keys.onPressed: {
        // The lock screen takes every key but the one that removes it.
        if (_lockScreen && _lockScreen.visible && event.key !== Qt.Key_F2) {
            event.accepted = true
            return
        }
        const selected = uiModel.currentSelection
        const ctrl = (event.modifiers & Qt.ControlModifier) !== 0
        switch (event.key) {
        case Qt.Key_Escape: viewStack.pop(); break
        case Qt.Key_F2: lockConsole(); break
        case Qt.Key_P: toggleSpillset(); break
        case Qt.Key_Return: break
        case Qt.Key_S: if (selected) selected.soloEnabled = !selected.soloEnabled; break
        case Qt.Key_M: if (selected) selected.muteEnabled = !selected.muteEnabled; break
        // A general-purpose input arrives as the media Play key.
        case Qt.Key_MediaPlay:
        case Qt.Key_B: gpio.gpiTriggered(); break
        case Qt.Key_Up: previousLayer(); break
        case Qt.Key_Down: nextLayer(); break
        case Qt.Key_Left:
            if (ctrl)
                snapshotManager.loadPreviousSnapshot()
            else
                uiModel.selectChannel(uiModel.previousChannel())
            break
        case Qt.Key_Right:
            if (ctrl)
                snapshotManager.loadNextSnapshot()
            else
                uiModel.selectChannel(uiModel.nextChannel())
            break
        case Qt.Key_Space: toggleOverview(); break
        default: return
        }
        event.accepted = true
    }

    Connections {
        target: sessionManager
        function onUnableLoadInvalidSessionFile(newSession, filename) {
            if (newSession) {
                window._showLoadFailure("Incompatible Session", {
                    title: Qt.binding(function() { return qsTr("Incompatible Session") + phrase.isTranslatable }),
                    text: Qt.binding(function() {
                        return qsTr("%1 could not be migrated to this version of software.\nClean session was loaded.")
                            .arg(filename) + phrase.isTranslatable
                    }),
                    okText: Qt.binding(function() { return qsTr("OK") + phrase.isTranslatable }),
                    showCancelButton: false,
                    loadsCleanSession: false
                })
            } else {
                window._showLoadFailure("Incompatible Session", {
                    title: Qt.binding(function() { return qsTr("Incompatible Session") + phrase.isTranslatable }),
                    text: Qt.binding(function() {
                        return qsTr("%1 is not compatible with this version of software.").arg(filename) + "\n"
                            + qsTr("Create new session?") + phrase.isTranslatable
                    }),
                    okText: Qt.binding(function() { return qsTr("New Session") + phrase.isTranslatable }),
                    cancelText: Qt.binding(function() { return qsTr("Cancel") + phrase.isTranslatable }),
                    showCancelButton: true,
                    loadsCleanSession: true
                })
            }
        }
        function onUnrecoverableLoadFailure() {
            window._showLoadFailure("Unrecoverable load failure", {
                title: Qt.binding(function() { return qsTr("Unrecoverable Load Failure") + phrase.isTranslatable }),
                text: Qt.binding(function() { return qsTr("Something is preventing the session to load.\nFor example the file system might be full.\nFree some space, restart the console and try again.") + phrase.isTranslatable }),
                okText: Qt.binding(function() { return qsTr("OK") + phrase.isTranslatable }),
                showCancelButton: false,
                loadsCleanSession: false
            })
        }
        function onSessionSaved() { sessionSavedIndicator.show() }
    }

    Connections {
        target: snapshotManager
        function onSnapshotSaved(snapshotName) {
            snapshotSavedIndicator.savedAmount = 0
            snapshotSavedIndicator.savedName = snapshotName
            snapshotSavedIndicator.show()
        }
        function onMultipleSnapshotsSaved(amount) {
            snapshotSavedIndicator.savedAmount = amount
            snapshotSavedIndicator.show()
        }
    }

    Connections {
        target: screenShotter
        function onScreenshotSaved() { screenshotIndicator.show() }
    }

    Connections {
        target: viewStack
        function onChannelViewLoadedChanged() {
            if (viewStack.channelViewLoaded && !sessionManager.isLocalFile(sessionManager.sessionFileUrl))
                viewStack.openView(copyToInternalComponent, "ConfirmCopy", {
                    title: Qt.binding(function() { return qsTr("Copy To Internal?") + phrase.isTranslatable }),
                    text: Qt.binding(function() { return qsTr("The current session is not saved to internal storage. Do you want to save it now?") + phrase.isTranslatable }),
                    copyFromUrl: sessionManager.sessionFileUrl
                }, false)
        }
    }

    Component {
        id: mainMenuComponent
        MainMenu {}
    }

    Component {
        id: lockScreenComponent
        LockedView {
            id: lockScreen
            z: window._guardZ
            onUnlock: {
                lockScreen.visible = false
                if (window._lockScreen === lockScreen)
                    window._lockScreen = null
                lockScreen.destroy(100)
            }
        }
    }

    Component {
        id: serialNumberScreenComponent
        SerialNumberInputScreen {
            id: serialNumberScreen
            z: window._guardZ
            validator: consoleStatus.serialValidator
            onDone: {
                consoleStatus.initialiseEeprom(serialNumberScreen.productType, serialNumberScreen.serialNumber)
                systemControl.flashOmblermadi()
                serialNumberScreen.visible = false
                window._serialNumberScreen = null
                serialNumberScreen.destroy(100)
                const top = viewStack.topView()
                if (top)
                    top.forceActiveFocus()
            }
        }
    }

    Component {
        id: copyToInternalComponent
        ConfirmDialog {
            property url copyFromUrl
            onOkClicked: window.saveSessionDialog.showSessionSaveAsDialog()
        }
    }

    Component {
        id: loadFailureDialogComponent
        ConfirmDialog {
            property bool loadsCleanSession: false
            onOkClicked: {
                if (loadsCleanSession)
                    sessionManager.loadCleanSession()
            }
        }
    }

    Component {
        id: systemWarningIconComponent
        Image {
            width: metrics.controlSizeSmall
            height: metrics.controlSizeSmall
            sourceSize.width: metrics.controlSizeSmall
            fillMode: Image.PreserveAspectFit
            source: "img/common/warning"
        }
    }

    GlobalSurfaceBinding {
        connection: Surface.connection
        surfaceBrightness: preferences.surfaceBrightness
        surfaceOverBrightness: preferences.overBridgeBrightness
    }

    Item {
        id: saveSessionDialogHost
        anchors.fill: parent
    }

    FileOperationMonitor {
        id: globalFileOperationMonitor
    }

    Item {
        id: channelContent
        objectName: "channelContent"

        property int auxListY: 0
        property int selectedAuxIndex: -1
        property int selectedBlockType: StripBlockType.OutputBlock
        property bool soloAssignedAuxesToFaders: false
        property bool pressAndHoldAssignedAuxesToRotaries: false
        readonly property int faderControlTarget: {
            const auxesToFaders = preferences.auxesToFadersEnabled
            if ((selectedBlockType === StripBlockType.AuxBlock && auxesToFaders && !pressAndHoldAssignedAuxesToRotaries)
                    || (auxesToFaders && soloAssignedAuxesToFaders))
                return StripBlockType.AuxBlock
            if (selectedBlockType === StripBlockType.AmmBlock && preferences.automixerWeightsOnFaders)
                return StripBlockType.AmmBlock
            return StripBlockType.OutputBlock
        }
        readonly property int rotaryControlTarget:
            selectedBlockType === StripBlockType.AmmBlock && preferences.automixerWeightsOnFaders
                ? StripBlockType.OutputBlock : selectedBlockType
        readonly property var selectedAux: {
            const channel = uiModel.currentSelection
            if (!channel || selectedAuxIndex < 0 || channel.type !== Orvenna.StripTypeInput)
                return null
            return channel.sends.auxSends.sendAt(selectedAuxIndex)
        }

        anchors {
            top: topBar.bottom
            left: parent.left
            right: parent.right
            bottom: parent.bottom
        }
    }

    StackView {
        id: viewStack
        objectName: "viewStack"

        property Item topChannelView: null
        property bool channelViewLoaded: false

        anchors.fill: channelContent
        onCurrentItemChanged: {
            if (currentItem)
                topChannelView = topView([ViewMode.ChannelView])
        }
        onShowingView: window.showingView()
        onViewOpened: window.viewOpened(view)
        // The channel view back on top leaves the window where the user has it.
        onViewReturned: {
            if (view.viewMode !== ViewMode.ChannelView)
                window.viewReturned(view)
        }
    }

    TopBar {
        id: topBar
        anchors {
            top: parent.top
            left: parent.left
            right: parent.right
        }
        opacity: 0
        // With a view that spans the console on top, its title and close button stay in sight.
        seenRight: window.seenRight
        keepsToSeenPart: window.spansConsole(viewStack.topBarItem)
        onTitleClicked: {
            if (viewStack.topBarItem)
                viewStack.topBarItem.closeView()
        }
        onCloseAllPressed: viewStack.popAll()

        Behavior on opacity {
            NumberAnimation { duration: metrics.fastTime }
        }
    }

    MeterBinding {
        type: MeterBinding.MasterLeft
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: true
        level: window.leftMeterModel ? window.leftMeterModel.value : 0
        peak: window.leftMeterModel ? window.leftMeterModel.peak : 0
    }

    MeterBinding {
        type: MeterBinding.MasterRight
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: true
        level: window.rightMeterModel ? window.rightMeterModel.value : 0
        peak: window.rightMeterModel ? window.rightMeterModel.peak : 0
    }

    SystemControl {
        id: systemControl
    }

    ButtonBinding {
        type: ButtonBinding.MasterMute
        objectName: "masterMuteButton"
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: !window.dimSurface && !window.showLoadingIndicator && window._masterChannel !== null
        onButtonPressed: {
            if (preferences.disableMasterMuteButton)
                masterMuteIndicator.show()
            else if (window._masterChannel)
                window._masterChannel.muteEnabled = !window._masterChannel.muteEnabled
        }
    }

    LedBinding {
        type: LedBinding.MasterMuteButton
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: !window.dimSurface
        on: window._masterChannel !== null && window._masterChannel.muteEnabled
    }

    FaderBinding {
        objectName: "masterFader"
        readonly property var channel: window._masterChannel
        readonly property bool muteGroup: channel !== null && channel.type === Orvenna.StripTypeControlGroup
                                          && channel.controlMode === ControlGroupMode.MuteGroup

        type: FaderBinding.MasterFader
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: channel !== null && !window.dimSurface
        value: channel ? channel.faderGain : -150.0
        mode: settings.faderMode === ConsoleSettings.Free ? FaderBinding.Free : FaderBinding.Protected
        lock.enabled: channel !== null && (channel.gangLock || muteGroup)
        lock.value: channel ? channel.faderGain : -150.0
        touchTarget: channel
        onFaderMoved: {
            if (channel)
                channel.faderGain = value
        }
    }

    ButtonBinding {
        type: ButtonBinding.NextSnapsthot
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: window._snapshotButtonsAllowed && snapshotManager.hasNextSnapshot
        onButtonPressed: {
            if (window._snapshotButtonsAllowed)
                snapshotManager.loadNextSnapshot()
        }
    }

    LedBinding {
        type: LedBinding.NextSnapsthotButton
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: true
        on: window._snapshotButtonsAllowed && snapshotManager.hasNextSnapshot
    }

    ButtonBinding {
        type: ButtonBinding.PreviousSnapshot
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: window._snapshotButtonsAllowed && snapshotManager.hasPreviousSnapshot
        onButtonPressed: {
            if (window._snapshotButtonsAllowed)
                snapshotManager.loadPreviousSnapshot()
        }
    }

    LedBinding {
        type: LedBinding.PreviousSnapshotButton
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: true
        on: window._snapshotButtonsAllowed && snapshotManager.hasPreviousSnapshot
    }

    ButtonBinding {
        type: ButtonBinding.Overview
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: window.overviewAndSpillsetButtonsEnabled
        onButtonPressed: window.toggleOverview()
    }

    LedBinding {
        type: LedBinding.OverviewButton
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: window.overviewAndSpillsetButtonsEnabled
        on: true
        brightness: window._overviewVisible ? 255 : 64
    }

    ButtonBinding {
        type: ButtonBinding.Spillset
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: window.overviewAndSpillsetButtonsEnabled
        onButtonPressed: window.toggleSpillset()
    }

    LedBinding {
        type: LedBinding.SpillsetButton
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: window.overviewAndSpillsetButtonsEnabled
        on: window._pinnedChannelsExist
        brightness: window.showSpillset ? 255 : 64
    }

    ButtonBinding {
        id: layerUpButton
        objectName: "layerUpButton"
        type: ButtonBinding.LayerUp
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: window.layerButtonsEnabled && !window.dimSurface && window.currentLayer > 0
        onButtonPressed: window.previousLayer()
    }

    LedBinding {
        type: LedBinding.LayerUpButton
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: true
        on: layerUpButton.active
    }

    ButtonBinding {
        id: layerDownButton
        objectName: "layerDownButton"
        type: ButtonBinding.LayerDown
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: window.layerButtonsEnabled && !window.dimSurface
                && window.currentLayer < window._lastLayer(uiModel.banks.count)
        onButtonPressed: window.nextLayer()
    }

    LedBinding {
        type: LedBinding.LayerDownButton
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: true
        on: layerDownButton.active
    }

    RotaryBinding {
        type: RotaryBinding.SideRotary
        scope: RotaryBinding.Global
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 5
        active: window._tapTempo.enabled && !window.dimSurface
        color: colors.green
        flash.enabled: !touched
        flash.interval: window._tapTempo.globalTapTempo
        onTouchedChanged: {
            if (touched)
                window._tapTempo.touched(true)
        }
    }

    PotBinding {
        type: PotBinding.Headphone
        objectName: "headphonePot"
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: !window.dimSurface
        color: soloChannel.soloEnabledCount > 0 ? colors.green : colors.brightIcon
        onPotTurned: {
            ioModel.headphones.trim = value
            headphonesIndicator.proportion = proportion
        }
    }

    RgbLedBinding {
        type: RgbLedBinding.NameLogo
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: true
        color: colors.brightIcon
    }

    RgbLedBinding {
        type: RgbLedBinding.MainLogo
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: true
        color: colors.brightIcon
    }

    RgbLedBinding {
        type: RgbLedBinding.OverviewLogo
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: !window.dimSurface
        color: colors.brightIcon
    }

    RgbLedBinding {
        type: RgbLedBinding.SnapshotLogo
        objectName: "snapshotLogo"
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: !window.dimSurface
        color: {
            if (preferences.disableSnapshotButtons)
                return colors.black
            return uiModel.session.snapshots.count > 1 ? colors.brightIcon : colors.dimIcon
        }
    }

    RgbLedBinding {
        type: RgbLedBinding.DashboardLogo
        connection: Surface.connection
        sectionIndex: Surface.masterSectionIndex
        index: 0
        active: !window.dimSurface
        color: window._pinnedChannelsExist ? colors.brightIcon : colors.dimIcon
    }

    HeadphonesIndicator {
        id: headphonesIndicator
        // The level reported at start-up must not pop the indicator up.
        visible: !window.showLoadingIndicator && !startupQuiet.running
        dBValue: ioModel.headphones.trim

        Timer {
            id: startupQuiet
            interval: 2500
            running: true
        }
    }

    Indicator {
        id: screenshotIndicator
        seenRight: window.seenRight
        text: qsTr("Screenshot Saved") + phrase.isTranslatable
    }

    Indicator {
        id: sessionSavedIndicator
        seenRight: window.seenRight
        text: qsTr("Saved Session:") + phrase.isTranslatable
        subText: sessionManager.sessionFileName
    }

    Indicator {
        id: snapshotSavedIndicator
        objectName: "snapshotSavedIndicator"
        seenRight: window.seenRight

        // 0 after a single snapshot, else the number of snapshots saved at once.
        property int savedAmount: 0
        property string savedName: ""

        text: {
            if (savedAmount === 0)
                return qsTr("Updated Snapshot:") + phrase.isTranslatable
            return qsTr("Updated ") + savedAmount + (savedAmount === 1 ? qsTr(" snapshot") : qsTr(" snapshots"))
                + phrase.isTranslatable
        }
        subText: savedAmount === 0 ? savedName : ""
    }

    Indicator {
        id: masterMuteIndicator
        seenRight: window.seenRight
        text: qsTr("Master Mute Button") + phrase.isTranslatable
        subText: qsTr("is disabled in preferences") + phrase.isTranslatable
        subTextSize: metrics.fontSizeMedium
        iconSource: "img/common/warning"
    }

    CircularProgressBar {
        width: metrics.stripWidth * 2
        height: width
        anchors {
            verticalCenter: parent.verticalCenter
            right: parent.right
            rightMargin: settings.screenWidth / 2 - width / 2
        }
        visible: globalFileOperationMonitor.running
        currentValue: globalFileOperationMonitor.progress
    }

    Item {
        id: notificationAreaHost
        x: settings.screenWidth * (settings.numberOfScreens - 1)
        z: 9998
        width: metrics.stripWidth * 5
        anchors {
            top: topBar.bottom
            bottom: parent.bottom
        }
    }

    Row {
        z: 9999
        Repeater {
            model: settings.numberOfScreens
            Loader {
                id: sectionUpdate

                readonly property var section: Surface.section(index)
                // Shown from the start of an update until the indicator hides itself.
                property bool shown: false

                width: settings.screenWidth
                height: settings.screenHeight
                active: shown
                sourceComponent: SectionUpdateIndicator {
                    progress: sectionUpdate.section ? sectionUpdate.section.updateProgress : 0
                    version: sectionUpdate.section ? sectionUpdate.section.version : 0
                    onHide: sectionUpdate.shown = false
                }

                Component.onCompleted: shown = section !== null && section.updating

                Connections {
                    target: sectionUpdate.section
                    function onUpdatingChanged() {
                        if (sectionUpdate.section.updating)
                            sectionUpdate.shown = true
                    }
                }
            }
        }
    }
}
