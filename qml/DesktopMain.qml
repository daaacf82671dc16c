import QtQuick 2.5
import QtQml 2.2
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import QtQuick.Controls.Styles 1.4
import Qt.labs.settings 1.0
import orvenna 1.0
import Tervane.Worksurface 1.0
import Orvenna.ResponseCurves 1.0

// The editor's only top-level window: the menu bar, the console screens in a scroll view and the
// control strip of the selected channel on the right.
ApplicationWindow {
    id: appWindow

    property string sessionName: sessionManager.untitledSession
        ? qsTr("Unsaved Session") + phrase.isTranslatable : sessionManager.sessionFileName
    property bool showControlStrip: true
    property bool autoScroll: true
    readonly property bool hideHorizontalScrollBars: width === maximumWidth
    readonly property bool hideVerticalScrollBars: height === maximumHeight
    readonly property bool hideScrollBars: hideHorizontalScrollBars || hideVerticalScrollBars

    readonly property int _defaultWidth: settings.screenWidth + metrics.stripWidth
    readonly property int _defaultHeight: settings.screenHeight

    function _surfaceMode() {
        return settings.consoleType === ConsoleSettings.TervaneQesk ? SurfaceSettings.Qesk : SurfaceSettings.Zorlo
    }

    function _connectSurface() {
        Surface.settings.mode = _surfaceMode()
        Surface.connect()
    }

    function _onSomeScreen() {
        const screens = Qt.application.screens
        for (let i = 0; i < screens.length; ++i) {
            const screen = screens[i]
            if (x < screen.virtualX + screen.width && x + width > screen.virtualX
                    && y < screen.virtualY + screen.height && y + height > screen.virtualY)
                return true
        }
        return false
    }

    // A stored geometry that is not a number, empty or off every screen gives the default one on
    // the primary screen.
    function _checkRestoredGeometry() {
        const storedX = Number(windowState.value("x", x))
        const storedY = Number(windowState.value("y", y))
        const storedWidth = Number(windowState.value("width", width))
        const storedHeight = Number(windowState.value("height", height))
        if (isFinite(storedX) && isFinite(storedY) && storedWidth > 0 && storedHeight > 0 && _onSomeScreen())
            return
        const primary = Qt.application.screens[0]
        width = _defaultWidth
        height = _defaultHeight
        x = primary.virtualX + Math.max(0, (primary.width - width) / 2)
        y = primary.virtualY + Math.max(0, (primary.height - height) / 2)
    }

    function _containsMenuBar(item) {
        for (let menuItem = applicationMenu.__contentItem; menuItem; menuItem = menuItem.parent) {
            if (menuItem === item)
                return true
        }
        return false
    }

    title: "Tervane Pelmora Editor"
    visible: true
    width: _defaultWidth
    height: _defaultHeight
    color: colors.background

    contentItem.minimumHeight: settings.minScreenHeight
    contentItem.maximumHeight: settings.maxScreenHeight
    contentItem.maximumWidth: settings.screenWidth * settings.numberOfScreens
        + (showControlStrip ? metrics.stripWidth : 0)

    menuBar: applicationMenu

    Component.onCompleted: {
        _checkRestoredGeometry()
        Surface.settings.type = SurfaceSettings.Software
        _connectSurface()
    }

    onActiveFocusItemChanged: {
        if (activeFocusItem && _containsMenuBar(activeFocusItem))
            window.forceActiveFocus()
    }

    onHeightChanged: update()
    // A window wider than the console screens of the new console model narrows to them.
    onMaximumWidthChanged: {
        if (width > maximumWidth)
            width = maximumWidth
    }

    function _scrollToMasterScreen() {
        scrollView.scrollToScreen(settings.numberOfScreens)
    }

    Connections {
        target: settings

        function onNumberOfScreensChanged() {
            window.numberOfScreenChanged()
            appWindow._scrollToMasterScreen()
            window.resetCurrentLayer()
            scrollAfterLayout.restart()
        }

        // The surface follows the console model with the matching number of sections.
        function onConsoleTypeChanged() {
            appWindow._connectSurface()
        }
    }

    // The scroll bar takes a new width of the console or of the window a moment later and keeps
    // the position within the old one meanwhile: scroll to the current screen again after it.
    Timer {
        id: scrollAfterLayout
        interval: 0
        onTriggered: scrollView.scrollToScreen(scrollView.currentScreen)
    }

    Connections {
        target: window

        // Brings the content of the view just opened into the scroll view.
        function onViewOpened(view) {
            if (appWindow.autoScroll)
                scrollView.scrollToScreen(window.screenOfView(view))
        }

        // Back where the view now on top starts, once the view above it has closed.
        function onViewReturned(view) {
            if (appWindow.autoScroll)
                scrollView.scrollToScreen(window.screenOfView(view))
        }

        // A part the user needs for what they have just selected.
        function onSightWanted(left, right) {
            if (appWindow.autoScroll)
                scrollView.scrollToShow(left, right)
        }

        // The lock screen's padlock and text stand on the master screen.
        function onDimSurfaceChanged() {
            if (window.dimSurface && appWindow.autoScroll)
                appWindow._scrollToMasterScreen()
        }
    }

    WorksurfaceControls {
        id: worksurfaceControlsDialog
    }

    ExclusiveGroup {
        id: consoleModeGroup
    }

    Settings {
        id: windowState

        property alias showControlStrip: appWindow.showControlStrip
        property alias x: appWindow.x
        property alias y: appWindow.y
        property alias width: appWindow.width
        property alias height: appWindow.height
        property alias autoScroll: appWindow.autoScroll
    }

    // An entry that acts on the console: off while the surface is locked, so that neither a click
    // nor its shortcut reaches the console under the lock screen.
    component ConsoleMenuItem: MenuItem {
        // The entry's own condition, apart from the lock.
        property bool available: true

        enabled: available && !window.dimSurface
    }

    MenuBar {
        id: applicationMenu

        Menu {
            title: qsTr("Session") + phrase.isTranslatable
            onAboutToHide: window.forceActiveFocus()

            ConsoleMenuItem {
                text: qsTr("&New Session") + phrase.isTranslatable
                shortcut: StandardKey.New
                onTriggered: {
                    const menu = window.openSessionMenu()
                    if (menu)
                        menu.confirmNewSession()
                }
            }

            ConsoleMenuItem {
                text: qsTr("L&oad Session") + phrase.isTranslatable
                shortcut: StandardKey.Open
                onTriggered: {
                    const menu = window.openSessionMenu()
                    if (menu)
                        menu.loadSession()
                }
            }

            ConsoleMenuItem {
                text: qsTr("&Save Session") + phrase.isTranslatable
                shortcut: StandardKey.Save
                onTriggered: {
                    const menu = window.openSessionMenu()
                    if (menu)
                        menu.saveSession()
                }
            }

            ConsoleMenuItem {
                text: qsTr("Save Session &As") + phrase.isTranslatable
                shortcut: "Ctrl+Shift+S"
                onTriggered: {
                    const menu = window.openSessionMenu()
                    if (menu)
                        menu.saveSessionAs()
                }
            }

            MenuSeparator {
            }

            MenuItem {
                text: qsTr("Quit") + phrase.isTranslatable
                shortcut: "Ctrl+Q"
                onTriggered: Qt.quit()
            }
        }

        Menu {
            id: snapshotMenu

            title: "Snapshot"
            onAboutToHide: window.forceActiveFocus()

            ConsoleMenuItem {
                text: qsTr("Auto Update")
                shortcut: "Ctrl+U"
                available: !uiModel.session.autosaveTempDisabled
                checkable: true
                checked: uiModel.session.autosaveOn && !uiModel.session.autosaveTempDisabled
                onTriggered: uiModel.session.autosaveOn = !uiModel.session.autosaveOn
            }

            MenuSeparator {
            }

            ConsoleMenuItem {
                text: qsTr("Fire Next")
                shortcut: StandardKey.Forward
                available: snapshotManager.hasNextSnapshot
                onTriggered: snapshotManager.loadNextSnapshot()
            }

            ConsoleMenuItem {
                text: qsTr("Fire Previous")
                shortcut: StandardKey.Back
                available: snapshotManager.hasPreviousSnapshot
                onTriggered: snapshotManager.loadPreviousSnapshot()
            }

            MenuSeparator {
            }
        }

        Menu {
            title: "Interface"
            onAboutToHide: window.forceActiveFocus()

            MenuItem {
                text: qsTr("Show Control Strip") + phrase.isTranslatable
                shortcut: "Backspace"
                checkable: true
                checked: appWindow.showControlStrip
                onTriggered: appWindow.showControlStrip = !appWindow.showControlStrip
            }

            MenuItem {
                text: qsTr("Auto Scroll to View") + phrase.isTranslatable
                checkable: true
                checked: appWindow.autoScroll
                onTriggered: appWindow.autoScroll = !appWindow.autoScroll
            }

            ConsoleMenuItem {
                text: qsTr("Toggle Channel Overview") + phrase.isTranslatable
                shortcut: "Space"
                onTriggered: window.toggleOverview()
            }

            ConsoleMenuItem {
                text: qsTr("Toggle Spill Set") + phrase.isTranslatable
                shortcut: "0"
                onTriggered: window.toggleSpillset()
            }

            MenuSeparator {
            }

            Menu {
                title: qsTr("Console Mode") + phrase.isTranslatable
                onAboutToHide: window.forceActiveFocus()

                ConsoleMenuItem {
                    text: qsTr("Zorlo") + phrase.isTranslatable
                    checkable: true
                    exclusiveGroup: consoleModeGroup
                    checked: settings.consoleType === ConsoleSettings.TervaneZorlo
                    onTriggered: settings.setConsoleType(ConsoleSettings.TervaneZorlo)
                }

                ConsoleMenuItem {
                    text: qsTr("Qesk") + phrase.isTranslatable
                    checkable: true
                    exclusiveGroup: consoleModeGroup
                    checked: settings.consoleType === ConsoleSettings.TervaneQesk
                    onTriggered: settings.setConsoleType(ConsoleSettings.TervaneQesk)
                }
            }

            ConsoleMenuItem {
                text: qsTr("Left Screen") + phrase.isTranslatable
                shortcut: "1"
                onTriggered: scrollView.scrollToScreen(1)
            }

            ConsoleMenuItem {
                text: qsTr("Middle Screen") + phrase.isTranslatable
                available: settings.numberOfScreens === 3
                shortcut: available ? "2" : ""
                onTriggered: scrollView.scrollToScreen(2)
            }

            ConsoleMenuItem {
                text: qsTr("Master Screen") + phrase.isTranslatable
                shortcut: String(settings.numberOfScreens)
                onTriggered: scrollView.scrollToScreen(settings.numberOfScreens)
            }

            MenuSeparator {
                visible: consoleStatus.inDeveloperMode
            }

            ConsoleMenuItem {
                text: qsTr("Worksurface") + phrase.isTranslatable
                shortcut: "Ctrl+W"
                visible: consoleStatus.inDeveloperMode
                available: consoleStatus.inDeveloperMode
                onTriggered: {
                    if (worksurfaceControlsDialog.visible)
                        worksurfaceControlsDialog.visible = false
                    else
                        worksurfaceControlsDialog.showBeside(appWindow)
                }
            }
        }

        Menu {
            title: "I/O"
            visible: consoleStatus.inDeveloperMode
            enabled: consoleStatus.inDeveloperMode
            onAboutToHide: window.forceActiveFocus()

            ConsoleMenuItem {
                text: qsTr("Wrexa Setup") + phrase.isTranslatable
                shortcut: "Ctrl+Shift+D"
                available: consoleStatus.inDeveloperMode
                onTriggered: window.openIOSetupMenu()
            }

            ConsoleMenuItem {
                text: qsTr("Disconnect Wrexa 1") + phrase.isTranslatable
                available: consoleStatus.inDeveloperMode
                onTriggered: wrexaController.disconnectWrexaCard(0)
            }

            ConsoleMenuItem {
                text: qsTr("Disconnect Wrexa 2") + phrase.isTranslatable
                available: consoleStatus.inDeveloperMode
                onTriggered: wrexaController.disconnectWrexaCard(1)
            }
        }

        Menu {
            title: "Help"
            onAboutToHide: window.forceActiveFocus()

            ConsoleMenuItem {
                text: qsTr("Keyboard Help") + phrase.isTranslatable
                onTriggered: window.openKeyboardHelpMenu()
            }

            ConsoleMenuItem {
                text: qsTr("Mouse Control Help") + phrase.isTranslatable
                onTriggered: window.openMouseControlHelpMenu()
            }
        }
    }

    // One entry a snapshot in the snapshot menu, above its fixed entries in model order.
    Instantiator {
        model: uiModel.session.snapshots

        delegate: ConsoleMenuItem {
            readonly property var snapshot: model.snapshot
            readonly property bool isCurrent:
                snapshot.indexInSession === uiModel.session.currentSnapshot.indexInSession

            text: snapshot.indexInSession + ": " + snapshot.name + (snapshot.hasUnsavedChanges ? "*" : "")
            shortcut: snapshot.indexInSession <= 10 ? "Ctrl+" + snapshot.indexInSession % 10 : ""
            checkable: true
            checked: isCurrent
            onTriggered: {
                snapshotManager.loadSnapshot(snapshot.indexInSession)
                // A trigger toggles the check mark; the current snapshot decides it.
                checked = Qt.binding(function() { return isCurrent })
            }
        }

        onObjectAdded: snapshotMenu.insertItem(index, object)
        onObjectRemoved: snapshotMenu.removeItem(object)
    }

    // The control strip of the selected channel, a view of its own file.
    Loader {
        id: channelStrip

        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: metrics.stripWidth
        visible: appWindow.showControlStrip
        source: "qrc:/ControlStrip.qml"
        onVisibleChanged: scrollView.scrollToScreen(scrollView.currentScreen)
    }

    Binding {
        target: channelStrip.item
        property: "channel"
        value: uiModel.currentSelection
        when: channelStrip.status === Loader.Ready
    }

    ScrollView {
        id: scrollView

        property int currentScreen: settings.numberOfScreens
        property alias window: window

        // Screens are numbered from 1 (left) to the master screen on the right.
        function scrollToScreen(screenNumber) {
            currentScreen = screenNumber
            _scrollTo(settings.screenWidth * (screenNumber - 1))
        }

        // The least scroll that shows the console window's span from left to right (its left end
        // when the span is wider than the scroll view); the screen under its middle becomes current.
        function scrollToShow(left, right) {
            const shownLeft = flickableItem.contentX
            let newLeft = Math.min(shownLeft, left)
            if (right > shownLeft + viewport.width)
                newLeft = Math.min(left, right - viewport.width)
            if (newLeft === shownLeft)
                return
            const middleScreen = Math.floor((left + right) / 2 / settings.screenWidth) + 1
            currentScreen = Math.max(1, Math.min(settings.numberOfScreens, middleScreen))
            _scrollTo(newLeft)
        }

        function _scrollTo(contentLeft) {
            const consoleWidth = settings.screenWidth * settings.numberOfScreens
            flickableItem.contentX = Math.max(0, Math.min(contentLeft, consoleWidth - viewport.width))
        }

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: channelStrip.visible ? channelStrip.left : parent.right
        focus: true
        horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOn
        verticalScrollBarPolicy: !appWindow.hideVerticalScrollBars && verticalScrollBarHoverArea.containsMouse
            ? Qt.ScrollBarAlwaysOn : Qt.ScrollBarAlwaysOff
        style: ScrollViewStyle {
            transientScrollBars: false
        }

        Component.onCompleted: scrollToScreen(settings.numberOfScreens)
        // A resized window, maximised or not, shows the screen the scroll view stands at.
        onWidthChanged: {
            scrollToScreen(currentScreen)
            scrollAfterLayout.restart()
        }

        // As high as the part above the horizontal scroll bar, so that the bottom of every
        // strip is seen.
        Window {
            id: window

            height: scrollView.viewport.height
            width: settings.screenWidth * settings.numberOfScreens
            seenRight: scrollView.flickableItem ? scrollView.flickableItem.contentX + scrollView.viewport.width
                                                : width
            focus: true
        }
    }

    // While the surface is locked the control strip is covered and takes no input either.
    Rectangle {
        objectName: "controlStripLock"
        anchors.fill: channelStrip
        visible: channelStrip.visible && window.dimSurface
        color: colors.background

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: wheel.accepted = true
        }
    }

    MouseArea {
        id: horizontalScrollBarHoverArea

        anchors.left: scrollView.left
        anchors.right: scrollView.right
        anchors.bottom: scrollView.bottom
        height: 20
        hoverEnabled: true
        propagateComposedEvents: true
        onPressed: mouse.accepted = false
    }

    MouseArea {
        id: verticalScrollBarHoverArea

        anchors.top: scrollView.top
        anchors.bottom: scrollView.bottom
        anchors.right: scrollView.right
        width: 20
        hoverEnabled: true
        propagateComposedEvents: true
        onPressed: mouse.accepted = false
    }
}
