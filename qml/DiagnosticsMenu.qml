import QtQuick 2.15
import Tervane.Components 2.0
import Tervane.Worksurface 1.0
import Orvenna.Util 1.0
import orvenna 1.0
import "javascript/ValueFormatter.js" as ValueFormatter

// What the console knows about itself: version, serial, firmware, network, sections, storage.
View {
    id: root

    readonly property bool _developer: consoleStatus.inDeveloperMode

    function _openBrowser() {
        diagnosticsBrowser.target = viewStack.openView("FileBrowser.qml", "Save Diagnostics Dialog", {
            title: qsTr("Choose location") + phrase.isTranslatable,
            subtitle: qsTr("Diagnostics") + phrase.isTranslatable,
            nameFilter: "*.diag",
            inputPostFix: ".diag",
            defaultSaveFileName: consoleStatus.name,
            showDirs: true,
            showInternal: false,
            saveAsMode: true
        }, false)
    }

    function _wrexaLines(lines, versionOf) {
        let text = ""
        for (let i = 0; i < lines.length; ++i)
            text += lines[i][0].arg(versionOf(lines[i][1]))
        return text
    }

    function _openFpgaVersions() {
        viewStack.openView("TextDialog.qml", "Wrexa FPGA", {
            title: qsTr("FPGA Firmware") + phrase.isTranslatable,
            header: qsTr("Wrexa FPGA Firmware versions") + phrase.isTranslatable,
            text: _wrexaLines([
                [qsTr("Tarnak: \t%1\n"), Port.Tarnak],
                [qsTr("ADC: \t%1\n"), Port.LineIn],
                [qsTr("AES: \t%1\n"), Port.Aes],
                [qsTr("AMM: \t%1\n"), Port.Automixer],
                [qsTr("AVIOM: \t%1\n"), Port.Aviom],
                [qsTr("DAC: \t%1\n"), Port.LineOut],
                [qsTr("Dante: \t%1\n"), Port.Dante],
                [qsTr("Dante 64: %1\n"), Port.Dante6496],
                [qsTr("Pellion: \t%1\n"), Port.Pellion],
                [qsTr("MADI: \t%1\n"), Port.Madi],
                [qsTr("Wrexa-ME:\t%1\n"), Port.DudidIzeroMe],
                [qsTr("MIC: \t%1\n"), Port.MicIn],
                [qsTr("Waves: \t%1\n"), Port.SoundGrid]
            ], function(cardType) { return wrexaController.cardFPGAVersionAvailableFor(cardType) }) + phrase.isTranslatable
        }, false)
    }

    function _openCpuVersions() {
        viewStack.openView("TextDialog.qml", "Wrexa CPU", {
            title: qsTr("Wrexa CPU Firmware") + phrase.isTranslatable,
            header: qsTr("Wrexa CPU Firmware versions") + phrase.isTranslatable,
            text: _wrexaLines([
                [qsTr("General: \t%1\n"), Port.Empty],
                [qsTr("Tarnak: \t%1\n"), Port.Tarnak],
                [qsTr("AMM: \t%1\n"), Port.Automixer],
                [qsTr("Dante 64: %1\n"), Port.Dante6496],
                [qsTr("Pellion: \t%1\n"), Port.Pellion],
                [qsTr("MADI: \t%1\n"), Port.Madi],
                [qsTr("Wrexa-ME:\t%1\n"), Port.DudidIzeroMe],
                [qsTr("MIC: \t%1\n"), Port.MicIn]
            ], function(cardType) { return wrexaController.cardTivaVersionAvailableFor(cardType) }) + phrase.isTranslatable
        }, false)
    }

    title: qsTr("Diagnostics") + phrase.isTranslatable
    subtitle: consoleStatus.name
    titleColor: colors.inputChannel
    topBarActions: [
        Action {
            text: qsTr("Save Diags") + phrase.isTranslatable
            iconSource: "img/common/save"
            onTriggered: viewStack.openView(warningDialog, "Diagnostics Warning Dialog", {}, false)
        }
    ]

    FileUtil {
        id: fileUtil
    }

    Connections {
        id: diagnosticsBrowser
        target: null
        function onAccepted() {
            const location = fileUtil.urlToLocalFile(diagnosticsBrowser.target.selectedFiles[0])
            viewStack.pop()
            systemControl.copyDiagnostics(location)
            viewStack.openView(progressDialog, "Copying Diagnostics", {}, false)
        }
    }

    Component {
        id: warningDialog

        ConfirmDialog {
            title: qsTr("Warning") + phrase.isTranslatable
            text: (storageModel.removableStorageAttached
                   ? qsTr("Generating and saving a diagnostics file can take several minutes, after which USB drives will be unmounted. Do not use in a live environment.")
                   : qsTr("Please first attach a USB drive to save the diagnostics file to.")) + phrase.isTranslatable
            okText: qsTr("Continue") + phrase.isTranslatable
            okEnabled: storageModel.removableStorageAttached
            cancelText: qsTr("Cancel") + phrase.isTranslatable
            onOkClicked: root._openBrowser()
        }
    }

    Component {
        id: progressDialog

        FileCopyProgressDialog {
            title: qsTr("Save Diagnostics") + phrase.isTranslatable
            text: qsTr("Generating diagnostic report") + "\n"
                  + qsTr("Progress: %1%").arg(systemControl.fileCopyProgress) + phrase.isTranslatable
        }
    }

    Column {
        anchors { top: parent.top; topMargin: metrics.stripBlockHeightSmall / 2; horizontalCenter: parent.horizontalCenter }
        spacing: metrics.stripMargin

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: metrics.stripWidth
            fillMode: Image.PreserveAspectFit
            sourceSize.width: width
            source: "img/common/tervane"
            visible: !root._developer
        }

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            font.bold: true
            font.pixelSize: metrics.fontSizeExtraLarge
            text: settings.numberOfScreens === 2 ? "Tervane Zorlo" : "Tervane Qesk"
            visible: !root._developer
        }

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: metrics.fontSizeMedium
            text: qsTr("Version %1").arg(consoleStatus.version) + phrase.isTranslatable
        }

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Console serial #%1 (built %2)").arg(consoleStatus.serial).arg(consoleStatus.birthday) + phrase.isTranslatable
        }

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("(WS library build #%1)").arg(Surface.buildNumber) + phrase.isTranslatable
            visible: root._developer
        }

        Item {
            width: 1
            height: metrics.stripMargin
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: metrics.stripMargin * 2

            DiagnosticsIconItem {
                objectName: "engineFirmwareItem"
                title: qsTr("Engine Firmware") + phrase.isTranslatable
                iconSource: "img/mainmenu/diagnostics"
                iconScale: 0.9
                key1.text: qsTr("FPGA:") + phrase.isTranslatable
                value1.text: engineStatus.fpgaCodeString !== "" ? engineStatus.fpgaCodeString : qsTr("Error") + phrase.isTranslatable
                value1.color: engineStatus.fpgaCodeString !== "" ? colors.darkText : colors.darkRed
                key2.text: qsTr("DSP:") + phrase.isTranslatable
                value2.text: engineStatus.sharcCodeString !== "" ? engineStatus.sharcCodeString : qsTr("Error") + phrase.isTranslatable
                value2.color: engineStatus.sharcCodeString !== "" ? colors.darkText : colors.darkRed
            }

            DiagnosticsIconItem {
                objectName: "networkItem"
                title: qsTr("Network") + phrase.isTranslatable
                iconSource: "img/mainmenu/network"
                iconScale: 0.9
                key1.text: qsTr("IP Address:") + phrase.isTranslatable
                value1.text: consoleStatus.hasAddress ? consoleStatus.ipAddress : qsTr("Not assigned") + phrase.isTranslatable
                key2.text: qsTr("Subnet Mask:") + phrase.isTranslatable
                value2.text: consoleStatus.hasAddress ? consoleStatus.subnetMask : qsTr("N/A") + phrase.isTranslatable
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: metrics.stripMargin * 2

            Repeater {
                model: settings.numberOfScreens === 3 ? [0, 1, 2] : [0, settings.numberOfScreens - 1]

                DiagnosticsIconItem {
                    property int sectionIndex: modelData
                    readonly property var section: Surface.section(sectionIndex)
                    readonly property bool valid: !!section && section.version > 0

                    objectName: "sectionItem" + index
                    title: (sectionIndex === 0 ? qsTr("Left Section")
                            : sectionIndex === 1 && settings.numberOfScreens === 3 ? qsTr("Centre Section")
                            : qsTr("Right Section")) + phrase.isTranslatable
                    iconSource: "img/common/rotary"
                    iconScale: 0.6
                    key1.text: qsTr("Code Version:") + phrase.isTranslatable
                    value1.text: valid ? section.version : qsTr("Error") + phrase.isTranslatable
                    value1.color: valid ? colors.darkText : colors.darkRed
                    key2.text: qsTr("Temperature:") + phrase.isTranslatable
                    key2.visible: valid
                    value2.text: valid ? section.temperature + "˚c" : ""
                    value2.visible: valid
                }
            }
        }

        ListView {
            id: volumes
            objectName: "volumeList"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(contentWidth, settings.screenWidth)
            height: metrics.menuItemSize
            orientation: ListView.Horizontal
            clip: true
            interactive: contentWidth > width
            boundsBehavior: Flickable.StopAtBounds
            model: storageModel

            delegate: DiagnosticsIconItem {
                width: metrics.stripWidth * 2
                title: volumeName
                iconSource: volumeIsInternal ? "img/common/tervane" : "img/common/usb"
                iconScale: 0.8
                key1.text: qsTr("Size:") + phrase.isTranslatable
                value1.text: ValueFormatter.formatSize(volumeTotalSize)
                key2.text: qsTr("Used:") + phrase.isTranslatable
                value2.text: ValueFormatter.formatSize(volumeUsed) + " (" + volumePercentUsed.toFixed(1) + "%)"
                value2.color: volumePercentUsed > 90 ? colors.darkRed : colors.darkText
            }
        }

        // Side by side, so that the column ends above the strips' output blocks in a low window.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: metrics.stripMargin * 2
            visible: root._developer

            MenuItem {
                objectName: "wrexaFpgaItem"
                text: qsTr("Included Wrexa FPGA Firmware") + phrase.isTranslatable
                icon: "img/routing/Wrexa"
                iconColor: colors.lightGrey
                onClicked: root._openFpgaVersions()
            }

            MenuItem {
                objectName: "wrexaCpuItem"
                text: qsTr("Included Wrexa CPU Firmware") + phrase.isTranslatable
                icon: "img/routing/Wrexa"
                iconColor: colors.lightGrey
                onClicked: root._openCpuVersions()
            }
        }
    }
}
