import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// The two card slots side by side, with their state, updates and card settings.
View {
    id: view

    // Cards whose update needs every external device unplugged first.
    function _needsDisconnectedRacks(card) {
        switch (card.wrexaCardType) {
        case WrexaCard.Madi:
        case WrexaCard.MadiCat5:
        case WrexaCard.Tarnak:
        case WrexaCard.Dante:
        case WrexaCard.Dante6496:
            return true
        }
        return false
    }

    function updateCard(port, card) {
        if (!card)
            return
        if (!_needsDisconnectedRacks(card)) {
            wrexaController.updateCardFirmwareIfNeeded(port)
            return
        }
        const dialog = viewStack.openView(confirmationDialog, "Disconnect all Wrexa racks", {}, false)
        if (dialog)
            dialog.okClicked.connect(function() { wrexaController.updateCardFirmwareIfNeeded(port) })
    }

    // The chosen file's URL goes to the controller as it is; only local files are used there.
    function chooseFirmware(port, fpga) {
        const browser = viewStack.openView(fileBrowser, "File Browser", {nameFilter: fpga ? "*.bit" : "*.bin"}, false)
        if (!browser)
            return
        browser.accepted.connect(function() {
            if (browser.selectedCount > 0) {
                if (fpga) {
                    console.log("Update FPGA...")
                    wrexaController.updateCardFpgaFirmwareTo(port, browser.selectedFiles[0])
                } else {
                    console.log("Update TIVA...")
                    wrexaController.updateCardTivaFirmwareTo(port, browser.selectedFiles[0])
                }
            }
            viewStack.closeView(browser)
        })
    }

    title: qsTr("Wrexa Slots") + phrase.isTranslatable
    titleColor: colors.wrexaMenu

    // A positive whole number without a leading zero.
    property RegExpValidator networkIdValidator: RegExpValidator {
        regExp: /^[1-9]\d*$/
    }

    Component {
        id: fileBrowser

        FileBrowser {
            title: qsTr("Select Firmware File") + phrase.isTranslatable
            titleColor: view.titleColor
            showDirs: true
        }
    }

    Component {
        id: confirmationDialog

        ConfirmDialog {
            title: qsTr("Disconnect all Wrexa racks") + phrase.isTranslatable
            text: qsTr("Please ensure that all external devices are disconnected from the Wrexa card before proceeding with the upgrade.") + phrase.isTranslatable
            okText: qsTr("OK") + phrase.isTranslatable
            cancelText: qsTr("Cancel") + phrase.isTranslatable
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: metrics.stripMargin * 2

        Repeater {
            model: wrexaController

            WrexaSlotDelegate {
                objectName: "wrexaSlot" + index
                wrexaPort: modelData
                wrexaCard: wrexaController.wrexaCardFor(modelData)
                networkIdValidator: view.networkIdValidator
                onUpdateClicked: view.updateCard(wrexaPort, wrexaCard)
                onUpdateCPUClicked: view.chooseFirmware(wrexaPort, false)
                onUpdateFPGAClicked: view.chooseFirmware(wrexaPort, true)
            }
        }
    }
}
