import QtQuick 2.15
import Tervane.Components 2.0
import Orvenna.Util 1.0

// Build details and the engineering commands.
View {
    id: root

    function _openFirmwareBrowser(firmwareName) {
        firmwareBrowser.target = viewStack.openView("FileBrowser.qml", "Change Firmware Dialog", {
            title: qsTr("Select file: %1").arg(firmwareName) + phrase.isTranslatable,
            nameFilter: firmwareName,
            inputPostFix: ".bin",
            showDirs: true,
            saveAsMode: false
        }, false)
    }

    title: "Developer Menu"
    titleColor: colors.sessionColumn
    backgroundColor: colors.channelLightBg

    FileUtil {
        id: fileUtil
    }

    Timer {
        id: restartTimer
        interval: 500
        onTriggered: systemControl.restartSystem()
    }

    Connections {
        id: firmwareBrowser
        target: null
        function onAccepted() {
            systemControl.overrideFirmware(fileUtil.urlToLocalFile(firmwareBrowser.target.selectedFiles[0]))
            viewStack.pop()
        }
    }

    Component {
        id: eepromResetDialog

        ConfirmDialog {
            title: "Confirm EEPROM reset"
            text: "Do you really want reset the EEPROM?\n(This will restart the console)"
            okText: "Yes"
            cancelText: "Cancel"
            onOkClicked: {
                consoleStatus.resetEeprom()
                restartTimer.start()
            }
        }
    }

    Component {
        id: crashDialog

        ConfirmDialog {
            title: "Crash GUI Application"
            text: "The application will end at once, without saving.\nUnsaved changes will be lost."
            okText: "Yes"
            cancelText: "No"
            onOkClicked: systemControl.crash()
        }
    }

    // A floating view ends above the strips' output blocks: where that is too low for rows a quarter
    // strip width apart, the rows close up to one strip margin, and the menu scrolls where even that
    // does not fit, as the system menu does.
    Flickable {
        id: flickable
        objectName: "developerMenuFlickable"

        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: grid.y + grid.height + metrics.stripMargin

        Row {
            id: headers
            anchors { top: parent.top; topMargin: metrics.stripWidth / 4; left: grid.left }
            spacing: metrics.stripWidth * 0.5

            MenuHeader {
                objectName: "qtHeader"
                text: "API Version: " + consoleStatus.qtRuntime
                subText: consoleStatus.qtRuntime !== consoleStatus.qtBuildtime ? "(Built with " + consoleStatus.qtBuildtime + ")" : ""
                subTextColor: colors.darkRed
                iconSource: "img/common/qt"
                iconScale: 0.8
            }

            MenuHeader {
                objectName: "buildHeader"
                text: consoleStatus.devVersion + " (" + consoleStatus.branch + ")"
                subText: "By " + consoleStatus.author + " on " + consoleStatus.date + "\nSHA1: " + consoleStatus.hash
                iconSource: "img/common/git"
                iconScale: 0.8

                MouseArea {
                    objectName: "eepromResetArea"
                    anchors.fill: parent
                    enabled: consoleStatus.isConsole
                    pressAndHoldInterval: 5000
                    onPressAndHold: viewStack.openView(eepromResetDialog, "Confirm", {}, false)
                }
            }
        }

        Grid {
            id: grid

            readonly property real _heightWithoutRowSpacing: headers.y + headers.height + metrics.stripWidth / 4
                + rows * metrics.menuItemSize + metrics.stripMargin

            anchors { top: headers.bottom; topMargin: metrics.stripWidth / 4; horizontalCenter: parent.horizontalCenter }
            rows: 4
            flow: Grid.TopToBottom
            columnSpacing: metrics.stripWidth * 0.5
            rowSpacing: Math.max(metrics.stripMargin, Math.min(metrics.stripWidth / 4,
                (flickable.height - _heightWithoutRowSpacing) / (rows - 1)))

            MenuItem {
                objectName: "masterUpdateItem"
                text: "Update to Master"
                icon: "img/mainmenu/network"
                iconColor: colors.inputChannel
                enabled: consoleStatus.isConsole
                onClicked: viewStack.openView("MasterUpdate.qml", "Master Update", {})
            }

            MenuItem {
                objectName: "experimentalUpdateItem"
                text: "Update to Experimental"
                icon: "img/mainmenu/network"
                iconColor: colors.matrixMenu
                enabled: consoleStatus.isConsole
                onClicked: viewStack.openView("ExperimentalUpdate.qml", "Experimental Update", {})
            }

            MenuItem {
                objectName: "dviItem"
                text: "Set DVI Resolution"
                icon: "img/mainmenu/preferences"
                iconColor: colors.matrixMenu
                enabled: consoleStatus.isConsole
                onClicked: viewStack.openView("DviResolutionSelectionMenu.qml", "Set DVI Resolution", {})
            }

            MenuItem {
                objectName: "fpgaOverrideItem"
                text: "Override FPGA Code"
                subText: "Press and hold to clear any override"
                         + (engineStatus.fpgaCodeString !== "" ? "\nCurrent: " + engineStatus.fpgaCodeString : "")
                icon: "img/mainmenu/diagnostics"
                iconColor: colors.audioSyncMenu
                enabled: consoleStatus.isConsole
                onClicked: root._openFirmwareBrowser("fpga.bin")
                onPressAndHold: systemControl.removeOverrideFirmware("fpga.bin")
            }

            MenuItem {
                objectName: "sharcOverrideItem"
                text: "Override SHARC Code"
                subText: "Press and hold to clear any override"
                         + (engineStatus.sharcCodeString !== "" ? "\nCurrent: " + engineStatus.sharcCodeString : "")
                icon: "img/mainmenu/diagnostics"
                iconColor: colors.audioSyncMenu
                enabled: consoleStatus.isConsole
                onClicked: root._openFirmwareBrowser("sharc.bin")
                onPressAndHold: systemControl.removeOverrideFirmware("sharc.bin")
            }

            MenuItem {
                objectName: "worksurfaceOverrideItem"
                text: "Override Worksuface Code"
                subText: "Press and hold to clear any override"
                icon: "img/common/rotary"
                iconColor: colors.audioSyncMenu
                enabled: consoleStatus.isConsole
                onClicked: root._openFirmwareBrowser("worksurface.bin")
                onPressAndHold: systemControl.removeOverrideFirmware("worksurface.bin")
            }

            Item {
                width: metrics.stripWidth * 2.5
                height: metrics.menuItemSize
            }

            MenuItem {
                objectName: "loggingItem"
                text: "Logging"
                subText: "Allows changing the logging options"
                icon: "img/mainmenu/log"
                iconColor: colors.geqBand
                onClicked: viewStack.openView("LoggingMenu.qml", "Logging", {})
            }

            MenuItem {
                objectName: "worksurfaceTestItem"
                text: "Quit to Worksurface Test"
                subText: "Enables remote engine control"
                icon: "img/mainmenu/settings"
                iconColor: colors.geqBand
                enabled: consoleStatus.isConsole
                onClicked: systemControl.quitForWorksurfaceTest()
            }

            MenuItem {
                objectName: "crashItem"
                text: "Crash GUI Application"
                subText: "Press & hold to cause a crash"
                icon: "img/common/cross"
                iconColor: colors.mediumGrey
                onPressAndHold: viewStack.openView(crashDialog, "Confirm Crash", {}, false)
            }

            MenuItem {
                objectName: "removeCachedViewItem"
                text: "Remove bottom cached view"
                subText: "Removes bottom most view from view cache"
                icon: "img/common/cross"
                iconColor: colors.mediumGrey
                onClicked: viewStack.closeAndClearBottomCachedItem()
            }
        }
    }
}
