import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// One card slot: the card drawn with its state, its update controls and its card-specific settings.
Column {
    id: slot

    property var wrexaCard: null
    property var wrexaPort: null
    property var networkIdValidator: null

    readonly property bool connected: wrexaCard !== null && wrexaCard.connected
    readonly property int wrexaCardType: wrexaCard !== null ? wrexaCard.wrexaCardType : WrexaCard.None
    readonly property int cpuVersion: wrexaCard !== null ? wrexaCard.cpuVersion : 0
    readonly property int temperature: wrexaCard !== null ? wrexaCard.temperature : 0
    readonly property int inputCount: wrexaCard !== null ? wrexaCard.inputCount : 0
    readonly property int outputCount: wrexaCard !== null ? wrexaCard.outputCount : 0
    readonly property string fpgaDate: wrexaCard !== null ? wrexaCard.fpgaDate : ""
    readonly property string fpgaDateAvailable: wrexaCard !== null ? wrexaCard.fpgaDateAvailable : ""
    readonly property int cpuVersionAvailable: wrexaCard !== null ? wrexaCard.cpuVersionAvailable : 0
    readonly property bool supportsUpdating: wrexaCard !== null && wrexaCard.supportsUpdating
    readonly property bool updateRequired: wrexaCard !== null && wrexaCard.updateRequired
    readonly property bool rackUpdating: wrexaCard !== null && wrexaCard.rackUpdating
    // The card or its rack.
    readonly property bool updating: wrexaCard !== null && (wrexaCard.updating || rackUpdating)
    readonly property int updateProgress: wrexaCard !== null ? wrexaCard.updateProgress : 0
    readonly property int rackUpdateProgress: wrexaCard !== null ? wrexaCard.rackUpdateProgress : 0
    readonly property int networkId: wrexaCard !== null ? wrexaCard.networkId : 0
    readonly property string updateText: (rackUpdating ? qsTr("Updating Rack") : qsTr("Updating Card")) + phrase.isTranslatable
    property bool _showManualUpdate: false
    readonly property bool _developer: consoleStatus.inDeveloperMode
    // Firmware files are chosen only where the system menu offers this view.
    readonly property bool _manualUpdatesAllowed: consoleStatus.isConsole || consoleStatus.inDeveloperMode
    readonly property bool _isMadi: wrexaCardType === WrexaCard.Madi || wrexaCardType === WrexaCard.MadiCat5
    property bool _madiPortB: false

    signal updateClicked()
    signal updateCPUClicked()
    signal updateFPGAClicked()

    function openNetworkIdDialog() {
        const dialog = viewStack.openView("TextInputDialog.qml", "Network ID", {
            title: qsTr("Set ID") + phrase.isTranslatable,
            text: qsTr("Enter new Network ID") + phrase.isTranslatable,
            validator: slot.networkIdValidator
        }, false)
        if (!dialog)
            return
        const card = slot.wrexaCard
        dialog.okClicked.connect(function(inputText) {
            const id = Number(inputText)
            if (card && id >= 0 && id <= 255)
                card.networkId = id
        })
    }

    function openKlangSettings() {
        const card = slot.wrexaCard
        if (!card)
            return
        viewStack.openView(klangDetailDialog, "klangDetailDialog", {
            card: card,
            serialNumber: card.klangSerialNumber,
            version: card.klangVersionNumber,
            dynamicAddress: card.klangDynamicIpSetup.ipAddress,
            dynamicMask: card.klangDynamicIpSetup.subnetMask,
            dynamicGateway: card.klangDynamicIpSetup.gateway
        }, false)
    }

    spacing: metrics.stripMargin * 2

    component DetailText: CommonText {
        font.pixelSize: 14
        color: colors.darkText
    }

    component PortChoice: Rectangle {
        property alias text: choiceText.text
        property bool highlighted: false
        signal clicked()
        width: 80
        height: 20
        radius: 2
        color: highlighted ? colors.lightGrey : "transparent"
        border.width: 1
        border.color: colors.lightGrey
        Text {
            id: choiceText
            anchors.centerIn: parent
            textFormat: Text.PlainText
            font.pointSize: 9
            color: parent.highlighted ? colors.background : colors.darkText
        }
        MouseArea {
            anchors.fill: parent
            onClicked: parent.clicked()
        }
    }

    component SettingLabel: CommonText {
        width: metrics.stripWidth * 1.5
        height: metrics.controlSizeMedium
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: metrics.fontSizeMedium
    }

    component ValueBox: Rectangle {
        default property alias lines: valueColumn.data
        signal clicked()
        width: metrics.stripWidth * 1.5
        height: valueColumn.height + metrics.stripMargin
        radius: metrics.stripMargin / 2
        color: colors.lightText
        Column {
            id: valueColumn
            x: metrics.stripMargin
            y: metrics.stripMargin / 2
            width: parent.width - metrics.stripMargin * 2
        }
        MouseArea {
            anchors.fill: parent
            onClicked: parent.clicked()
        }
    }

    component BoxText: CommonText {
        width: parent.width
        height: metrics.controlSizeMedium
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: metrics.fontSizeMedium
        color: colors.background
    }

    Rectangle {
        id: drawnCard

        objectName: "drawnCard"
        width: metrics.stripWidth * 4
        height: width / 2.25
        radius: metrics.stripMargin * 2
        border.width: 4
        border.color: colors.channelLightBg
        color: slot.connected ? colors.channelLightBg : "transparent"

        Rectangle {
            id: bottomBar

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 40
            radius: drawnCard.radius
            color: slot.connected ? colors.lightGrey : colors.channelLightBg

            CommonText {
                objectName: "cardName"
                anchors.centerIn: parent
                visible: slot.connected
                font.pixelSize: metrics.fontSizeLarge
                color: colors.background
                text: slot.wrexaCard !== null ? slot.wrexaCard.cardName : ""
            }

            CommonText {
                objectName: "cpuVersionText"
                anchors.left: parent.left
                anchors.leftMargin: metrics.stripMargin * 2
                anchors.verticalCenter: parent.verticalCenter
                visible: slot.connected && slot.cpuVersion !== 0
                color: colors.background
                text: "V" + slot.cpuVersion
            }

            CommonText {
                objectName: "temperatureText"
                anchors.right: parent.right
                anchors.rightMargin: metrics.stripMargin * 2
                anchors.verticalCenter: parent.verticalCenter
                visible: slot._developer && slot.connected && slot.temperature !== 0
                color: colors.background
                text: slot.temperature + "˚C"
            }
        }

        Item {
            id: cardArea

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: bottomBar.top

            CommonText {
                objectName: "fpgaText"
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: metrics.stripMargin * 2
                visible: slot.connected && slot.fpgaDate !== ""
                color: colors.darkText
                text: "FPGA: " + slot.fpgaDate
            }

            Row {
                objectName: "developerButtons"
                x: 5
                y: 5
                spacing: 5
                visible: slot._developer && slot.connected && !slot.updating

                StyledImageButton {
                    objectName: "requestStatusButton"
                    width: 50
                    height: 50
                    // A light ring around the light icon, on the card's own colour.
                    color: "transparent"
                    border.color: colors.lightText
                    iconSource: "img/inputblock/gaintracking"
                    onClicked: wrexaController.requestCardStatus(slot.wrexaPort)
                }

                StyledImageButton {
                    objectName: "disconnectButton"
                    width: 50
                    height: 50
                    color: "#ff0000"
                    iconSource: "img/common/close"
                    onClicked: wrexaController.disconnectCard(slot.wrexaPort)
                }
            }

            Grid {
                objectName: "developerDetails"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 5
                width: 180
                columns: 2
                spacing: 5
                visible: slot._developer && slot.connected && slot.wrexaCard !== null && !slot.wrexaCard.updating

                DetailText { text: "Samplerate:" }
                DetailText { text: slot.wrexaCard !== null ? String(slot.wrexaCard.cardSamplerate) : "" }
                DetailText { text: "Backplane:" }
                DetailText { text: slot.wrexaCard !== null ? slot.wrexaCard.backPlaneRateString : "" }
                DetailText {
                    visible: slot.wrexaCard !== null && slot.wrexaCard.supportsSamplerateConversion
                    text: "SRC State:"
                }
                DetailText {
                    objectName: "srcStateText"
                    visible: slot.wrexaCard !== null && slot.wrexaCard.supportsSamplerateConversion
                    text: {
                        if (slot.wrexaCard === null || !slot.wrexaCard.autoSRCEnabled)
                            return "Off"
                        switch (slot.wrexaCard.srcDirection) {
                        case WrexaCard.Off:
                            return "Auto / Idle"
                        case WrexaCard.Up:
                            return "Auto / Up"
                        }
                        return "Auto / Down"
                    }
                }
                PortChoice {
                    objectName: "madiPortAButton"
                    visible: slot._isMadi
                    text: "Port A"
                    highlighted: !slot._madiPortB
                    onClicked: slot._madiPortB = false
                }
                PortChoice {
                    objectName: "madiPortBButton"
                    visible: slot._isMadi
                    text: "Port B"
                    highlighted: slot._madiPortB
                    onClicked: slot._madiPortB = true
                }
                DetailText { visible: slot._isMadi; text: "Transmit Mode:" }
                DetailText {
                    visible: slot._isMadi
                    text: slot.wrexaCard === null ? ""
                          : slot._madiPortB ? slot.wrexaCard.madiTransmitModeNamePortB : slot.wrexaCard.madiTransmitModeNamePortA
                }
                DetailText { visible: slot._isMadi; text: "SMUX Active:" }
                DetailText {
                    visible: slot._isMadi
                    text: slot.wrexaCard !== null && (slot._madiPortB ? slot.wrexaCard.madiSmuxEnabledPortB
                                                                      : slot.wrexaCard.madiSmuxEnabledPortA) ? "Yes" : "No"
                }
                DetailText { visible: slot._isMadi; text: "Channels:" }
                DetailText {
                    visible: slot._isMadi
                    text: slot.wrexaCard === null ? ""
                          : String(slot._madiPortB ? slot.wrexaCard.madiChannelCountPortB : slot.wrexaCard.madiChannelCountPortA)
                }
                DetailText { visible: slot._isMadi; text: "Device:" }
                DetailText {
                    visible: slot._isMadi
                    text: slot.wrexaCard === null ? ""
                          : slot._madiPortB ? slot.wrexaCard.madiDeviceNamePortB : slot.wrexaCard.madiDeviceNamePortA
                }
            }

            Loader {
                objectName: "cardContent"
                anchors.centerIn: parent
                active: slot.connected && !slot.updating
                sourceComponent: {
                    switch (slot.wrexaCardType) {
                    case WrexaCard.Pellion:
                    case WrexaCard.Optocore:
                        return networkIdItem
                    case WrexaCard.Klang:
                        return klangItem
                    }
                    return channelCounts
                }
            }

            Item {
                objectName: "updateProgress"
                anchors.fill: parent
                visible: slot.updating

                CircularProgressBar {
                    id: progressRing

                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -metrics.marginExtraLarge * 2
                    width: cardArea.height * 0.65
                    height: width
                    lineWidth: metrics.stripMargin / 2
                    currentValue: slot.wrexaCard !== null && !slot.wrexaCard.updating && slot.rackUpdating
                                  ? slot.rackUpdateProgress : slot.updateProgress

                    Behavior on currentValue {
                        NumberAnimation { duration: metrics.fastTime }
                    }

                    CommonText {
                        objectName: "progressText"
                        anchors.centerIn: parent
                        font.pixelSize: metrics.fontSizeExtraLarge
                        text: Math.round(progressRing.currentValue) + "%"
                    }
                }

                CommonText {
                    objectName: "updateText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: progressRing.bottom
                    text: slot.updateText
                }
            }
        }
    }

    Component {
        id: networkIdItem

        MenuItem {
            objectName: "networkIdItem"
            text: qsTr("Set Network ID") + phrase.isTranslatable
            subText: qsTr("Current ID: %1").arg(slot.networkId) + phrase.isTranslatable
            icon: "img/mainmenu/network"
            iconColor: colors.sorvik
            onClicked: slot.openNetworkIdDialog()
        }
    }

    Component {
        id: klangItem

        MenuItem {
            objectName: "klangItem"
            text: qsTr("%1 inputs").arg(slot.inputCount) + "\n" + qsTr("%1 outputs").arg(slot.outputCount) + phrase.isTranslatable
            subText: qsTr("Edit network settings") + phrase.isTranslatable
            icon: "img/mainmenu/network"
            iconColor: colors.klang
            onClicked: slot.openKlangSettings()
        }
    }

    Component {
        id: channelCounts

        Column {
            objectName: "channelCounts"

            CommonText {
                objectName: "inputCountText"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: slot.inputCount !== 0
                font.pixelSize: metrics.fontSizeLarge
                text: qsTr("%1 inputs").arg(slot.inputCount) + phrase.isTranslatable
            }

            CommonText {
                objectName: "outputCountText"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: slot.outputCount !== 0
                font.pixelSize: metrics.fontSizeLarge
                text: qsTr("%1 outputs").arg(slot.outputCount) + phrase.isTranslatable
            }

            CommonText {
                objectName: "danteVersionText"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: slot.wrexaCardType === WrexaCard.Dante6496
                text: qsTr("Dante version ") + phrase.isTranslatable + (slot.wrexaCard !== null ? slot.wrexaCard.spidVersion : "")
            }
        }
    }

    Column {
        spacing: metrics.stripMargin * 2

        MenuItem {
            objectName: "updateItem"
            visible: slot.supportsUpdating
            enabled: slot.supportsUpdating && slot.connected && !slot.updating
            opacity: slot.connected ? 1 : 0.5
            pressAndHoldInterval: metrics.slowTime * 5
            text: {
                if (slot.connected)
                    return (slot.updateRequired ? qsTr("Update Wrexa card") : qsTr("Up-to-date")) + phrase.isTranslatable
                return (slot.updating ? qsTr("Updating") : qsTr("Disconnected")) + phrase.isTranslatable
            }
            subText: slot.connected ? qsTr("CPU available: V") + phrase.isTranslatable + slot.cpuVersionAvailable + "\n"
                                      + qsTr("FPGA available: ") + phrase.isTranslatable + slot.fpgaDateAvailable
                                    : ""
            icon: slot.updateRequired || slot.updating ? "img/common/save" : "img/common/checkmark"
            iconColor: (slot.supportsUpdating && slot.updateRequired && !slot.updating) || !slot.connected
                       ? colors.wrexaMenu : colors.lightGrey
            onClicked: {
                if (slot.supportsUpdating && slot.updateRequired)
                    slot.updateClicked()
            }
            onPressAndHold: slot._showManualUpdate = slot.supportsUpdating && !slot._showManualUpdate
        }

        MenuItem {
            objectName: "manualCpuItem"
            visible: slot._showManualUpdate && slot.supportsUpdating && slot._manualUpdatesAllowed
            enabled: slot.connected && !slot.updating
            opacity: slot.connected ? 1 : 0.5
            text: qsTr("Update CPU manually") + phrase.isTranslatable
            icon: "img/common/folder"
            iconColor: enabled ? colors.darkGreen : colors.lightGrey
            onClicked: slot.updateCPUClicked()
        }

        MenuItem {
            objectName: "manualFpgaItem"
            visible: slot._showManualUpdate && slot.supportsUpdating && slot._manualUpdatesAllowed
            enabled: slot.connected && !slot.updating
            opacity: slot.connected ? 1 : 0.5
            text: qsTr("Update FPGA manually") + phrase.isTranslatable
            icon: "img/common/folder"
            iconColor: enabled ? colors.darkGreen : colors.lightGrey
            onClicked: slot.updateFPGAClicked()
        }
    }

    // The KLANG card's settings: identity, network set-ups and ports.
    Component {
        id: klangDetailDialog

        Dialog {
            id: klangDialog

            property var card: null
            property string serialNumber
            property string version
            property string dynamicAddress
            property string dynamicMask
            property string dynamicGateway
            readonly property var staticSetup: card !== null ? card.klangStaticIpSetup : null
            readonly property bool staticIpActive: staticSetup !== null && !staticSetup.dhcpEnabled

            function openNetworkDialog(address, mask, gateway) {
                const dialog = viewStack.openView("WrexaNetworkSettingsEditDialog.qml", "klangNetworkEditDialog", {
                    ipAddress: address,
                    subnetMask: mask,
                    gateway: gateway
                }, false)
                if (!dialog)
                    return
                const card = klangDialog.card
                dialog.okClicked.connect(function(newAddress, newMask, newGateway) {
                    card.setKlangStaticIpSetup(newAddress, newMask, newGateway, false)
                })
            }

            function openNameDialog() {
                viewStack.openView(klangNameDialog, "klangNameEditDialog", {card: card, name: card.klangDeviceName}, false)
            }

            function openPortDialog() {
                const dialog = viewStack.openView("WrexaPortSettingsDialog.qml", "klangPortEditDialog", {
                    sendPort: String(klangDialog.card.klangSendPort),
                    receivePort: String(klangDialog.card.klangReceivePort)
                }, false)
                if (!dialog)
                    return
                const card = klangDialog.card
                dialog.okClicked.connect(function(sendPort, receivePort) {
                    card.setKlangExternalPorts(Number(sendPort), Number(receivePort))
                })
            }

            title: qsTr("KLANG Wrexa Settings") + phrase.isTranslatable
            topBarActions: [
                Action {
                    objectName: "writeLogAction"
                    text: qsTr("Write Log\nTo USB") + phrase.isTranslatable
                    iconSource: "img/common/save"
                    onTriggered: klangDialog.card.writeKlangCardLogToUsb()
                },
                Action {
                    objectName: "staticIpAction"
                    text: (klangDialog.staticIpActive ? qsTr("Remove Static IP") : qsTr("Set Static IP")) + phrase.isTranslatable
                    iconSource: "img/mainmenu/network"
                    highlightColor: colors.klang
                    highlightEnabled: klangDialog.staticIpActive
                    onTriggered: {
                        const setup = klangDialog.staticSetup
                        if (klangDialog.staticIpActive)
                            klangDialog.card.setKlangStaticIpSetup(setup.ipAddress, setup.subnetMask, setup.gateway, true)
                        else
                            klangDialog.openNetworkDialog(klangDialog.dynamicAddress, klangDialog.dynamicMask,
                                                          klangDialog.dynamicGateway)
                    }
                }
            ]

            Rectangle {
                anchors.centerIn: parent
                width: metrics.stripWidth * 5
                height: metrics.stripWidth * 4.3
                radius: metrics.stripMargin
                color: colors.channelLightBg

                MouseArea {
                    anchors.fill: parent
                }

                Column {
                    id: klangContent

                    x: metrics.marginLarge * 2
                    y: metrics.marginLarge * 2
                    width: parent.width - metrics.marginLarge * 4
                    spacing: metrics.marginMedium

                    CommonText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: metrics.fontSizeLarge
                        text: klangDialog.title
                    }

                    Row {
                        SettingLabel { text: qsTr("Device Name:") + phrase.isTranslatable }
                        ValueBox {
                            objectName: "deviceNameBox"
                            onClicked: klangDialog.openNameDialog()
                            BoxText {
                                objectName: "deviceNameText"
                                text: klangDialog.card !== null ? klangDialog.card.klangDeviceName : ""
                            }
                        }
                    }

                    Row {
                        SettingLabel { text: qsTr("Serial Number:") + phrase.isTranslatable }
                        SettingLabel { objectName: "serialNumberText"; text: klangDialog.serialNumber }
                    }

                    Row {
                        SettingLabel { text: qsTr("Version") + phrase.isTranslatable }
                        SettingLabel { objectName: "versionText"; text: klangDialog.version }
                    }

                    Row {
                        SettingLabel {}
                        SettingLabel { text: qsTr("Dynamic") + phrase.isTranslatable }
                        SettingLabel {
                            objectName: "staticHeading"
                            visible: klangDialog.staticIpActive
                            text: qsTr("Static") + phrase.isTranslatable
                        }
                    }

                    Row {
                        Column {
                            SettingLabel { text: qsTr("IP Address:") + phrase.isTranslatable }
                            SettingLabel { text: qsTr("Subnet Mask:") + phrase.isTranslatable }
                            SettingLabel { text: qsTr("Gateway:") + phrase.isTranslatable }
                        }
                        Column {
                            SettingLabel { objectName: "dynamicAddressText"; text: klangDialog.dynamicAddress }
                            SettingLabel { objectName: "dynamicMaskText"; text: klangDialog.dynamicMask }
                            SettingLabel { objectName: "dynamicGatewayText"; text: klangDialog.dynamicGateway }
                        }
                        ValueBox {
                            objectName: "staticSetupBox"
                            visible: klangDialog.staticIpActive
                            onClicked: {
                                const setup = klangDialog.staticSetup
                                klangDialog.openNetworkDialog(setup.ipAddress, setup.subnetMask, setup.gateway)
                            }
                            BoxText {
                                objectName: "staticAddressText"
                                text: klangDialog.staticSetup !== null ? klangDialog.staticSetup.ipAddress : ""
                            }
                            BoxText { text: klangDialog.staticSetup !== null ? klangDialog.staticSetup.subnetMask : "" }
                            BoxText { text: klangDialog.staticSetup !== null ? klangDialog.staticSetup.gateway : "" }
                        }
                    }

                    Row {
                        Column {
                            SettingLabel { text: qsTr("Send Port:") + phrase.isTranslatable }
                            SettingLabel { text: qsTr("Receive Port:") + phrase.isTranslatable }
                        }
                        ValueBox {
                            objectName: "portsBox"
                            onClicked: klangDialog.openPortDialog()
                            BoxText {
                                objectName: "sendPortText"
                                text: klangDialog.card !== null ? String(klangDialog.card.klangSendPort) : ""
                            }
                            BoxText {
                                objectName: "receivePortText"
                                text: klangDialog.card !== null ? String(klangDialog.card.klangReceivePort) : ""
                            }
                        }
                    }
                }

                ColorButton {
                    objectName: "okButton"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: metrics.stripMargin
                    width: metrics.stripWidth
                    height: width
                    text: qsTr("OK") + phrase.isTranslatable
                    iconSource: "img/common/checkmark"
                    color: colors.darkGreen
                    onClicked: klangDialog.closeView()
                }
            }
        }
    }

    // The KLANG card's device name.
    Component {
        id: klangNameDialog

        Dialog {
            id: nameDialog

            property var card: null
            property string name

            title: qsTr("KLANG Device Name") + phrase.isTranslatable
            onVisibleChanged: {
                if (visible)
                    nameField.forceActiveFocus()
            }

            Rectangle {
                anchors.centerIn: parent
                width: metrics.stripWidth * 3
                height: width
                radius: metrics.stripMargin
                color: colors.channelLightBg

                MouseArea {
                    anchors.fill: parent
                }

                Column {
                    x: metrics.marginLarge * 2
                    y: metrics.marginLarge * 2
                    width: parent.width - metrics.marginLarge * 4
                    spacing: metrics.marginMedium

                    CommonText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        font.pixelSize: metrics.fontSizeLarge
                        text: nameDialog.title
                    }

                    CommonText {
                        font.pixelSize: metrics.fontSizeMedium
                        text: qsTr("Name:") + phrase.isTranslatable
                    }

                    Rectangle {
                        width: parent.width
                        height: metrics.controlSizeMedium
                        radius: metrics.stripMargin / 2
                        color: colors.lightText

                        InputLabel {
                            id: nameField

                            objectName: "nameField"
                            anchors.fill: parent
                            anchors.leftMargin: metrics.stripMargin
                            anchors.rightMargin: metrics.stripMargin
                            verticalAlignment: TextInput.AlignVCenter
                            font.pixelSize: metrics.fontSizeMedium
                            color: colors.background
                            maximumLength: 64
                            text: nameDialog.name
                        }
                    }
                }

                ColorButton {
                    objectName: "cancelButton"
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.margins: metrics.stripMargin
                    width: metrics.stripWidth
                    height: width
                    text: qsTr("Cancel") + phrase.isTranslatable
                    iconSource: "img/common/cross"
                    color: colors.darkRed
                    onClicked: nameDialog.closeView()
                }

                ColorButton {
                    objectName: "okButton"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: metrics.stripMargin
                    width: metrics.stripWidth
                    height: width
                    text: qsTr("OK") + phrase.isTranslatable
                    iconSource: "img/common/checkmark"
                    color: colors.darkGreen
                    enabled: nameField.text.trim() !== ""
                    onClicked: {
                        nameDialog.card.klangDeviceName = nameField.text
                        nameDialog.closeView()
                    }
                }
            }
        }
    }
}
