import QtQuick 2.15
import Tervane.Components 2.0
import Tervane.Worksurface 1.0
import Orvenna.Util 1.0

// The console's name, address, clock, sessions, faders, MADI board and licences.
View {
    id: root

    readonly property bool _available: consoleStatus.isConsole || consoleStatus.inDeveloperMode

    function _rows(grid) {
        return Math.ceil(grid.children.length / grid.columns)
    }

    function _openTimeZoneChooser() {
        zoneChooser.target = viewStack.openView("TimeZoneSelectionMenu.qml", "Timezone", {})
    }

    function _openNameDialog() {
        nameDialog.target = viewStack.openView("TextInputDialog.qml", "Console Name", {
            title: qsTr("Set Console Name") + phrase.isTranslatable,
            text: qsTr("Enter New Console Name") + phrase.isTranslatable,
            hintText: qsTr("e.g. Zorlo-Monitors") + phrase.isTranslatable,
            inputText: consoleStatus.name,
            maximumLength: 31
        }, false)
    }

    function _openAddressDialog() {
        addressDialog.target = viewStack.openView("IPAddressInputDialog.qml", "IP address", {
            title: qsTr("Set IP Address") + phrase.isTranslatable
        }, false)
    }

    function _openClearDialog() {
        const dialog = viewStack.openView("TextInputDialog.qml", "Confirm Clear", {
            title: qsTr("Confirm Clear") + phrase.isTranslatable,
            text: qsTr("Enter Console's Serial Number") + phrase.isTranslatable,
            hintText: qsTr("To confirm deletion of all sessions") + phrase.isTranslatable,
            largeInput: true, allowEmptyInput: true
        }, false)
        clearDialog.target = dialog
        if (dialog)
            dialog.selectAll()
    }

    function _confirmSerial(text) {
        if (text.replace(/\s/g, "") === consoleStatus.serial)
            viewStack.openView(confirmDeleteDialog, "ConfirmDeleteDialog", {}, false)
        else
            viewStack.openView(incorrectSerialDialog, "Incorrect Serial Number", {}, false)
    }

    function _openBackupBrowser() {
        backupBrowser.target = viewStack.openView("FileBrowser.qml", "Backup Location Dialog", {
            title: qsTr("Choose location") + phrase.isTranslatable,
            subtitle: qsTr("Backup Sessions") + phrase.isTranslatable,
            titleColor: root.titleColor,
            nameFilter: "",
            inputPostFix: "",
            defaultSaveFileName: consoleStatus.name,
            showDirs: true,
            showInternal: false,
            saveAsMode: true
        }, false)
    }

    title: qsTr("System Menu") + phrase.isTranslatable
    titleColor: colors.systemMenu

    FileUtil {
        id: fileUtil
    }

    Connections {
        id: zoneChooser
        target: null
        function onZoneChosen(zone) {
            clock.setTimeZone(zone)
            clock.ntpUpdate()
            viewStack.closeView(zoneChooser.target)
        }
    }

    Connections {
        id: nameDialog
        target: null
        function onOkClicked(inputText) {
            if (inputText.length > 0)
                consoleStatus.name = inputText
        }
    }

    Connections {
        id: addressDialog
        target: null
        function onOkClicked(address, subnet) {
            if (address.length > 6 && subnet.length > 6)
                systemControl.setIpAddress(address, subnet)
        }
    }

    Connections {
        id: clearDialog
        target: null
        function onOkClicked(inputText) {
            root._confirmSerial(inputText)
        }
    }

    Connections {
        id: backupBrowser
        target: null
        function onAccepted() {
            const location = fileUtil.urlToLocalFile(backupBrowser.target.selectedFiles[0])
            viewStack.pop()
            systemControl.copyUserPartition(location)
            viewStack.openView(backupProgressDialog, "Backing Up Progress", {}, false)
        }
    }

    Component {
        id: calibrateDialog

        ConfirmDialog {
            title: qsTr("Warning") + phrase.isTranslatable
            text: qsTr("Please do not calibrate your faders unless instructed to do so by Tervane Support") + phrase.isTranslatable
            okText: qsTr("Ok") + phrase.isTranslatable
            cancelText: qsTr("Cancel") + phrase.isTranslatable
            onOkClicked: Surface.calibrate()
        }
    }

    Component {
        id: confirmDeleteDialog

        ConfirmDialog {
            title: qsTr("Confirm Clear") + phrase.isTranslatable
            text: qsTr("Really clear user partition?") + "\n" + qsTr("(This cannot be undone!)") + phrase.isTranslatable
            okText: qsTr("Delete") + phrase.isTranslatable
            cancelText: qsTr("Cancel") + phrase.isTranslatable
            onOkClicked: systemControl.clearUserPartition()
        }
    }

    Component {
        id: incorrectSerialDialog

        ConfirmDialog {
            title: qsTr("Incorrect Serial") + phrase.isTranslatable
            text: qsTr("Incorrect serial number entered") + "\n" + qsTr("(Should be in the form 2123456789)") + phrase.isTranslatable
            okText: qsTr("Ok") + phrase.isTranslatable
            showCancelButton: false
        }
    }

    Component {
        id: backupConfirmDialog

        ConfirmDialog {
            title: qsTr("Backup Sessions") + phrase.isTranslatable
            text: (storageModel.removableStorageAttached
                   ? qsTr("Backing up user partition may take up to several minutes depending on number of files, after which USB drives will be unmounted. Do not use in a live environment.")
                   : qsTr("Please first attach a USB drive to backup sessions to.")) + phrase.isTranslatable
            okText: qsTr("Continue") + phrase.isTranslatable
            okEnabled: storageModel.removableStorageAttached
            cancelText: qsTr("Cancel") + phrase.isTranslatable
            onOkClicked: root._openBackupBrowser()
        }
    }

    Component {
        id: backupProgressDialog

        FileCopyProgressDialog {
            title: qsTr("Backup Sessions") + phrase.isTranslatable
            text: qsTr("Copying Session Files") + "\n"
                  + qsTr("Progress: %1").arg(systemControl.fileCopyProgress === 100
                                                 ? qsTr("Completing...")
                                                 : systemControl.fileCopyProgress + "%") + phrase.isTranslatable
        }
    }

    // A floating view ends above the strips' output blocks. Where that is too low for rows a quarter
    // strip width apart (a desktop window's screens are lower than a console's), the rows close up to
    // one strip margin, and the menu scrolls where even that does not fit.
    Flickable {
        id: flickable
        objectName: "systemMenuFlickable"

        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: content.y + content.height + metrics.stripMargin

        Column {
            id: content

            readonly property int _rowCount: root._rows(softwareGrid) + root._rows(hardwareGrid)
            readonly property real _heightWithoutRowSpacing: y + metrics.stripMargin
                + softwareHeading.height + spacer.height + hardwareHeading.height
                + (children.length - 1) * spacing + _rowCount * metrics.menuItemSize
            readonly property real rowSpacing: Math.max(metrics.stripMargin, Math.min(metrics.stripWidth / 4,
                (flickable.height - _heightWithoutRowSpacing) / (_rowCount - 2)))

            x: metrics.stripWidth - metrics.menuItemSize / 2
            y: metrics.stripWidth / 4
            width: flickable.width - 2 * x
            spacing: metrics.stripMargin * 2

            CommonText {
                id: softwareHeading
                width: parent.width
                font.pixelSize: metrics.fontSizeLarge
                elide: Text.ElideRight
                text: qsTr("Software") + phrase.isTranslatable
            }

            Grid {
                id: softwareGrid
                columns: 3
                columnSpacing: metrics.stripWidth * 0.5
                rowSpacing: content.rowSpacing

                MenuItem {
                    objectName: "timeAndDateItem"
                    text: qsTr("Time And Date Settings") + phrase.isTranslatable
                    icon: "img/common/clock"
                    iconColor: colors.geqMenu
                    enabled: root._available
                    onClicked: viewStack.openView("TimeAndDateMenu.qml", "Date And Time", {})
                }

                MenuItem {
                    objectName: "timeZoneItem"
                    text: qsTr("Set Time Automatically") + phrase.isTranslatable
                    subText: (consoleStatus.hasAddress ? qsTr("From internet time server")
                                                       : qsTr("Requires network connection")) + phrase.isTranslatable
                    subTextColor: consoleStatus.hasAddress ? colors.darkText : colors.darkRed
                    icon: "img/mainmenu/network"
                    iconColor: colors.geqMenu
                    enabled: (consoleStatus.isConsole && consoleStatus.hasAddress) || consoleStatus.inDeveloperMode
                    onClicked: root._openTimeZoneChooser()
                }

                MenuItem {
                    objectName: "backupItem"
                    text: qsTr("Backup Local Sessions") + phrase.isTranslatable
                    subText: (systemControl.fileCopying
                              ? qsTr("A file copy is in progress (%1 %), press-and-hold to cancel").arg(systemControl.fileCopyProgress)
                              : qsTr("Copy sessions to USB storage")) + phrase.isTranslatable
                    icon: "img/common/save"
                    iconColor: colors.updateSnapshot
                    enabled: root._available
                    onClicked: {
                        if (!systemControl.fileCopying)
                            viewStack.openView(backupConfirmDialog, "Copy User Partition Dialog", {}, false)
                    }
                    onPressAndHold: {
                        if (systemControl.fileCopying)
                            systemControl.cancelFileCopy()
                    }
                }

                MenuItem {
                    objectName: "clearItem"
                    text: qsTr("Clear User Partition") + phrase.isTranslatable
                    subText: qsTr("You will be required to enter console serial number to continue") + phrase.isTranslatable
                    icon: "img/common/clear"
                    iconColor: colors.sessionMenu
                    enabled: root._available && !systemControl.fileCopying
                    onClicked: root._openClearDialog()
                }

                MenuItem {
                    objectName: "licencesItem"
                    text: qsTr("Licences") + phrase.isTranslatable
                    icon: "img/mainmenu/licences"
                    iconColor: colors.updateSnapshot
                    enabled: root._available
                    onClicked: viewStack.openView("LicencesView.qml", "Licences", {})
                }
            }

            Item {
                id: spacer
                width: 1
                height: metrics.stripMargin
            }

            CommonText {
                id: hardwareHeading
                width: parent.width
                font.pixelSize: metrics.fontSizeLarge
                elide: Text.ElideRight
                text: qsTr("Hardware") + phrase.isTranslatable
            }

            Grid {
                id: hardwareGrid
                columns: 3
                columnSpacing: metrics.stripWidth * 0.5
                rowSpacing: content.rowSpacing

                MenuItem {
                    objectName: "wrexaItem"
                    text: qsTr("Wrexa Slots") + phrase.isTranslatable
                    icon: "img/routing/Wrexa"
                    iconColor: colors.wrexaMenu
                    enabled: root._available
                    onClicked: viewStack.openView("WrexaMenu.qml", "Wrexa Slots", {})

                    Loader {
                        anchors { left: parent.left; bottom: parent.bottom }
                        active: wrexaController.rackUpdating
                        sourceComponent: active ? systemWarningIconComponent : null
                    }
                }

                MenuItem {
                    objectName: "calibrateItem"
                    text: qsTr("Recalibrate Faders") + phrase.isTranslatable
                    subText: (Surface.isCalibrating ? qsTr("Calibrating...") : qsTr("Requires 30+ seconds")) + phrase.isTranslatable
                    icon: "img/mainmenu/restart"
                    iconColor: colors.prefsMenu
                    enabled: root._available && !Surface.isCalibrating
                    onClicked: viewStack.openView(calibrateDialog, "Calibrate", {}, false)
                }

                MenuItem {
                    objectName: "omblermadiItem"
                    text: (systemControl.omblermadiUpdating ? qsTr("Programming Ombler MADI")
                                                            : qsTr("Reprogramme Ombler MADI")) + phrase.isTranslatable
                    icon: "img/common/usb"
                    iconColor: colors.snapshotColumn
                    enabled: !systemControl.omblermadiUpdating && consoleStatus.isConsole
                    onClicked: systemControl.flashOmblermadi()
                }

                MenuItem {
                    objectName: "nameItem"
                    text: qsTr("Set Console Name") + phrase.isTranslatable
                    subText: consoleStatus.isConsole ? qsTr("Currently '%1'").arg(consoleStatus.name) + phrase.isTranslatable : ""
                    icon: "img/common/star-on"
                    iconColor: colors.systemMenu
                    enabled: root._available
                    onClicked: root._openNameDialog()
                }

                MenuItem {
                    objectName: "addressItem"
                    text: qsTr("Set IP address manually") + phrase.isTranslatable
                    subText: consoleStatus.hasAddress ? consoleStatus.ipAddress : qsTr("No IP address") + phrase.isTranslatable
                    subTextColor: consoleStatus.hasAddress ? colors.darkGreen : colors.darkRed
                    icon: "img/mainmenu/network"
                    iconColor: colors.matrixMenu
                    enabled: root._available
                    onClicked: root._openAddressDialog()
                }

                MenuItem {
                    objectName: "dhcpItem"
                    text: qsTr("DHCP Renew") + phrase.isTranslatable
                    subText: qsTr("Attempt to acquire address") + phrase.isTranslatable
                    icon: "img/mainmenu/network"
                    iconColor: colors.matrixMenu
                    enabled: consoleStatus.isConsole
                    onClicked: systemControl.dhcpRenew()
                }
            }
        }
    }
}
