import QtQuick 2.5
import orvenna 1.0
import Orvenna.Ranges 1.0
import Tervane.Components 2.0
import Orvenna.Extensions 1.0
import QtQuick.Layouts 1.3

// The program's areas as large buttons, in three columns and a fourth group below the third.
View {
    id: mainMenu

    property real spacing: metrics.stripMargin * 1.5

    readonly property bool _maintenanceEnabled: consoleStatus.isConsole || consoleStatus.inDeveloperMode
    property int _developerTaps: 0

    // The columns, five tiles high, keep their sizes and stay centred while they end above the
    // footer's middle. In a view short enough that they would end a footer's height further down,
    // they fit between a spacing below the top and one above the footer: first the gaps shrink, then
    // the tiles. Between the two the layout passes from one to the other with the height, without a
    // jump. Until the stack sizes the view, it has them at full size, as the columns are laid out
    // once when made.
    readonly property real _fullColumnHeight: 5 * metrics.menuItemSize + 4 * spacing
    readonly property real _centredClearance: footer.y + footer.height / 2 - (height + _fullColumnHeight) / 2
    // 1 where the centred columns fit, 0 where they are fitted above the footer.
    readonly property real _centring: height <= 0 ? 1
                                                  : Math.max(0, Math.min(1, 1 + _centredClearance
                                                                                / Math.max(1, footer.height)))
    readonly property real _room: footer.y - 2 * spacing
    readonly property real _fittedGap: Math.max(metrics.marginMedium,
                                                Math.min(spacing, (_room - 5 * metrics.menuItemSize) / 4))
    readonly property real _fittedTile: Math.max(0, Math.min(metrics.menuItemSize, (_room - 4 * _fittedGap) / 5))
    readonly property real _gap: _centring * spacing + (1 - _centring) * _fittedGap
    readonly property real _tileHeight: _centring * metrics.menuItemSize + (1 - _centring) * _fittedTile
    readonly property real _columnY: {
        const centred = (height - _fullColumnHeight) / 2
        const fitted = spacing + (_room - (5 * _fittedTile + 4 * _fittedGap)) / 2
        return _centring === 1 ? Math.round(centred) : _centring * centred + (1 - _centring) * fitted
    }

    // A tile of the columns, at the height the view leaves it.
    component MenuTile: MenuItem {
        height: mainMenu._tileHeight
    }

    title: qsTr("Main Menu") + phrase.isTranslatable
    titleColor: colors.channelColor(Orvenna.StripTypeInput)

    PluginListModel {
        id: plugins
    }

    Column {
        id: sessionColumn

        objectName: "sessionColumn"
        x: metrics.stripWidth * 1.5 - metrics.menuItemSize / 2
        y: mainMenu._columnY
        spacing: mainMenu._gap

        MenuTile {
            objectName: "sessionItem"
            text: qsTr("Session & Snapshots") + phrase.isTranslatable
            subText: sessionManager.untitledSession ? qsTr("Unsaved Session") + phrase.isTranslatable
                                                    : sessionManager.sessionFileName
            subTextColor: sessionManager.untitledSession ? colors.darkRed : colors.darkText
            icon: "img/mainmenu/snapshots"
            iconColor: colors.sessionMenu
            onClicked: window.openSessionMenu()
        }

        MenuTile {
            objectName: "preferencesItem"
            text: qsTr("Preferences") + phrase.isTranslatable
            icon: "img/mainmenu/preferences"
            iconColor: colors.prefsMenu
            onClicked: viewStack.openView("PreferencesMenu.qml", text)
        }

        MenuTile {
            objectName: "audioSyncItem"
            text: qsTr("Audio Sync") + phrase.isTranslatable
            subText: consoleStatus.isConsole
                     ? qsTr("Running at %1kHz").arg(Math.round(engineStatus.masterSampleRate / 1000))
                       + phrase.isTranslatable
                     : ""
            icon: "img/mainmenu/sync"
            iconColor: colors.audioSyncMenu
            onClicked: window.openAudioSyncMenu()
        }

        MenuTile {
            objectName: "macrosItem"
            text: qsTr("Macros") + phrase.isTranslatable
            icon: "img/mainmenu/macros"
            iconColor: colors.macrosMenu
            onClicked: window.openMacroView()
        }

        MenuTile {
            objectName: "presetsItem"
            text: qsTr("Presets") + phrase.isTranslatable
            icon: "img/common/presets"
            iconColor: colors.presetsMenu
            onClicked: window.openPresetsView(null, false, true, false, [], [], Preset.ChannelScope, false)
        }
    }

    Column {
        id: processingColumn

        objectName: "processingColumn"
        anchors.left: sessionColumn.right
        anchors.leftMargin: mainMenu.spacing
        anchors.top: sessionColumn.top
        spacing: mainMenu._gap

        MenuTile {
            objectName: "fxItem"
            text: qsTr("FX Rack") + phrase.isTranslatable
            icon: "img/mainmenu/fx"
            iconColor: colors.fxMenu
            onClicked: window.openFXView()
        }

        MenuTile {
            objectName: "geqItem"
            text: qsTr("Graphic EQs") + phrase.isTranslatable
            icon: "img/mainmenu/geqs"
            iconColor: colors.geqMenu
            onClicked: window.openGEQView()
        }

        MenuTile {
            objectName: "matrixItem"
            text: qsTr("Matrix") + phrase.isTranslatable
            icon: "img/mainmenu/matrix"
            iconColor: colors.matrixMenu
            onClicked: window.openMatrixView()
        }

        MenuTile {
            objectName: "ammItem"
            text: qsTr("AMM") + phrase.isTranslatable
            icon: "img/mainmenu/automixer"
            iconColor: colors.automixMenu
            onClicked: window.openAutoMixerView()
        }
    }

    Column {
        id: consoleColumn

        objectName: "consoleColumn"
        anchors.left: processingColumn.right
        anchors.leftMargin: metrics.stripWidth / 2
        anchors.top: sessionColumn.top
        spacing: mainMenu._gap

        MenuTile {
            objectName: "systemItem"
            text: qsTr("System") + phrase.isTranslatable
            icon: "img/mainmenu/settings"
            iconColor: colors.systemMenu
            onClicked: viewStack.openView("SystemMenu.qml", text)

            Loader {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: metrics.marginMedium
                active: wrexaController.rackUpdating
                sourceComponent: systemWarningIconComponent
            }
        }

        MenuTile {
            objectName: "diagnosticsItem"
            text: qsTr("Diagnostics") + phrase.isTranslatable
            icon: "img/mainmenu/diagnostics"
            iconColor: colors.diagnosticsMenu
            enabled: mainMenu._maintenanceEnabled
            onClicked: viewStack.openView("DiagnosticsMenu.qml", text)
        }

        MenuTile {
            objectName: "extensionsItem"
            text: qsTr("Extensions") + phrase.isTranslatable
            icon: "img/mainmenu/remotes"
            iconColor: colors.extensionsMenu
            visible: plugins.count > 1
            enabled: mainMenu._maintenanceEnabled
            onClicked: viewStack.openView("ExtensionMenu.qml", text)
        }

        // With exactly one UI plug-in, its own item stands in for "Extensions".
        Repeater {
            model: plugins.count === 1 ? plugins : null

            ExtensionDelegate {
                width: metrics.stripWidth * 2.5
                height: mainMenu._tileHeight
                name: pluginName
                icon: pluginIconUrl
                iconColor: pluginColor
                enabled: pluginProvidesView
                onClicked: viewStack.openView(pluginViewUrl, pluginViewHeader,
                                              { "pluginModel": pluginModel, "titleColor": pluginColor }, false)
            }
        }
    }

    // Three taps and a press-and-hold here switch developer mode on.
    MouseArea {
        id: developerArea

        objectName: "developerArea"
        anchors.left: consoleColumn.left
        anchors.top: consoleColumn.bottom
        width: metrics.stripWidth
        height: consoleStatus.inDeveloperMode ? mainMenu._gap : mainMenu._tileHeight / 2 + mainMenu._gap
        enabled: !consoleStatus.inDeveloperMode

        onClicked: {
            mainMenu._developerTaps += 1
            tapPause.restart()
        }
        onPressAndHold: {
            if (mainMenu._developerTaps > 2)
                consoleStatus.inDeveloperMode = true
        }

        Timer {
            id: tapPause

            interval: 2000
            onTriggered: mainMenu._developerTaps = 0
        }
    }

    Column {
        objectName: "powerColumn"
        anchors.left: consoleColumn.left
        anchors.top: developerArea.bottom
        spacing: mainMenu._gap

        MenuTile {
            objectName: "developerMenuItem"
            text: qsTr("Developer Menu") + phrase.isTranslatable
            icon: "img/common/tervane"
            iconColor: colors.sessionColumn
            visible: consoleStatus.inDeveloperMode
            onClicked: window.openDeveloperMenu()
            onPressAndHold: consoleStatus.inDeveloperMode = false
        }

        MenuTile {
            objectName: "quitMenuItem"
            text: qsTr("Restart or Shutdown") + phrase.isTranslatable
            icon: "img/mainmenu/power"
            iconColor: colors.lightGrey
            enabled: mainMenu._maintenanceEnabled
            onClicked: viewStack.openView("QuitMenu.qml", text)
        }
    }

    CommonText {
        id: footer

        objectName: "footer"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: metrics.stripMargin * 2
        font.pixelSize: metrics.fontSizeMedium
        color: colors.darkText
        text: qsTr("%1 %2 Channel System Version %3")
              .arg(settings.numberOfScreens === 2 ? "Zorlo" : "Qesk")
              .arg(settings.numberOfInputChannels)
              .arg(consoleStatus.version)
              + qsTr(" (Offline Editor)") + phrase.isTranslatable
    }
}
