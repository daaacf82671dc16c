import QtQuick 2.15
import Tervane.Components 2.0
import orvenna 1.0

// The console's clock source and engine sample rate.
View {
    id: root

    readonly property var preferences: uiModel.session.preferences
    property int _chosenSampleRate: Preferences.SampleRate48kHz
    // The rate the engine measures; without an engine report, the rate the session runs at.
    readonly property int currentSampleRate: engineStatus.masterSampleRate > 0 ? Math.round(engineStatus.masterSampleRate)
                                                                                : preferences.sampleRate

    function syncSourceName(source) {
        switch (source) {
        case Preferences.SyncSourceWordClock:
            return qsTr("Word Clock") + phrase.isTranslatable
        case Preferences.SyncSourceLocalAes:
            return qsTr("Local AES/EBU") + phrase.isTranslatable
        case Preferences.SyncSourceWrexa1:
            return qsTr("Wrexa 1") + phrase.isTranslatable
        case Preferences.SyncSourceWrexa2:
            return qsTr("Wrexa 2") + phrase.isTranslatable
        }
        return qsTr("Internal Crystal") + phrase.isTranslatable
    }

    // SMUX carries two samples per 48 kHz engine tick.
    function slotRateText(deviceType, transmitMode, rate) {
        const madi = deviceType === Port.Madi || deviceType === Port.MadiCat5
        if (madi && transmitMode === Port.Madi96HighSpeed)
            return rate + "Hz (HS)"
        if (madi && transmitMode === Port.Madi96SMUX)
            return (Math.abs(rate - 48000) <= 50 ? 2 * rate : rate) + "Hz (SMUX)"
        return rate + "Hz"
    }

    function cardSyncText(card) {
        if (!card || !card.connected)
            return "Disconnected"
        const prefix = card.autoSwitchSyncSource ? "Auto sync to " : "Fixed to "
        switch (card.syncSource) {
        case WrexaCard.FreeRun48K:
            return prefix + "Free Run"
        case WrexaCard.WordClock:
            return prefix + "Word Clock"
        case WrexaCard.SyncToHost:
            return prefix + "Host"
        }
        return prefix + "Self"
    }

    function _rateText(rate) {
        return rate > 1000 ? rate + "Hz" : ""
    }

    function _sourceColor(source) {
        return preferences.syncSource === source ? colors.consoleColumn : colors.lightGrey
    }

    function _askSampleRate(rate) {
        _chosenSampleRate = rate
        viewStack.openView(confirmRateComponent, "Confirm Change", {}, false)
    }

    title: qsTr("Audio Sync") + phrase.isTranslatable
    titleColor: colors.audioSyncMenu

    Component {
        id: confirmRateComponent

        ConfirmDialog {
            objectName: "confirmSampleRateDialog"
            title: qsTr("Confirm Change") + phrase.isTranslatable
            text: qsTr("Clicks or interruption to audio may occur during sample rate change. Ensure outputs are muted first.") + phrase.isTranslatable
            okText: qsTr("Change") + phrase.isTranslatable
            cancelText: qsTr("Cancel") + phrase.isTranslatable
            onOkClicked: root.preferences.sampleRate = root._chosenSampleRate
        }
    }

    Column {
        id: sourceColumn

        anchors.left: parent.left
        anchors.leftMargin: metrics.stripWidth
        anchors.top: parent.top
        anchors.topMargin: metrics.stripWidth / 2
        spacing: metrics.marginLarge

        MenuHeader {
            objectName: "clockSourceHeader"
            width: 400
            text: qsTr("Audio Clock Source") + phrase.isTranslatable
            subText: qsTr("Using %1\nCurrent sample rate: %2Hz").arg(root.syncSourceName(engineStatus.currentSyncSource))
                     .arg(root.currentSampleRate) + phrase.isTranslatable
            subTextColor: colors.darkGreen
            iconSource: "img/common/clock"
        }

        Grid {
            id: sourceGrid

            width: metrics.stripWidth * 5
            rows: 3
            flow: Grid.TopToBottom
            columnSpacing: metrics.marginLarge
            rowSpacing: metrics.marginLarge

            MenuItem {
                objectName: "internalSourceItem"
                text: qsTr("Internal Crystal") + phrase.isTranslatable
                subText: root.preferences.sampleRate === Preferences.SampleRate96kHz ? "96000Hz" : "48000Hz"
                subTextColor: colors.darkGreen
                icon: "img/common/clock"
                iconColor: root._sourceColor(Preferences.SyncSourceInternal)
                onClicked: root.preferences.syncSource = Preferences.SyncSourceInternal
            }

            MenuItem {
                objectName: "wordClockSourceItem"
                readonly property real rate: engineStatus.wordClockSampleRate
                text: qsTr("Word Clock Input") + phrase.isTranslatable
                subText: rate > 1000 ? root._rateText(rate) : qsTr("Bottom BNC on rear panel") + phrase.isTranslatable
                subTextColor: rate > 1000 ? colors.darkGreen : colors.darkText
                icon: "img/common/clock"
                iconColor: root._sourceColor(Preferences.SyncSourceWordClock)
                onClicked: root.preferences.syncSource = Preferences.SyncSourceWordClock
            }

            MenuItem {
                objectName: "localAesSourceItem"
                text: qsTr("Local AES/EBU Input") + phrase.isTranslatable
                subText: root._rateText(engineStatus.localAesSampleRate)
                subTextColor: colors.darkGreen
                icon: "img/common/clock"
                iconColor: root._sourceColor(Preferences.SyncSourceLocalAes)
                onClicked: root.preferences.syncSource = Preferences.SyncSourceLocalAes
            }

            Repeater {
                model: wrexaController

                MenuItem {
                    id: slotItem

                    readonly property var port: modelData
                    readonly property int source: port.number === 1 ? Preferences.SyncSourceWrexa1
                                                                    : Preferences.SyncSourceWrexa2
                    readonly property real rate: port.number === 1 ? engineStatus.wrexa1SampleRate
                                                                   : engineStatus.wrexa2SampleRate
                    readonly property var card: wrexaController.wrexaCardFor(port)

                    objectName: "slotSourceItem" + port.number
                    width: 400
                    text: port.name
                    subText: (rate > 1000 ? root.slotRateText(port.portDeviceType, port.madiTransmitMode, rate) : "")
                             + (consoleStatus.inDeveloperMode ? "\n" + root.cardSyncText(card) : "")
                    subTextColor: colors.darkGreen
                    icon: "img/routing/Wrexa"
                    iconColor: root._sourceColor(source)
                    onClicked: root.preferences.syncSource = source
                }
            }
        }

    }

    // Beside the sources, so that the view ends above the strips' output blocks.
    Column {
        // The slot items are wider than the grid's five strips.
        x: sourceColumn.x + Math.max(sourceColumn.width, sourceGrid.childrenRect.width) + metrics.stripWidth / 2
        anchors.top: sourceColumn.top
        spacing: metrics.marginLarge

        MenuHeader {
            objectName: "engineRateHeader"
            text: qsTr("Engine Clock Rate") + phrase.isTranslatable
            iconSource: "img/common/clock"
        }

        Column {
            spacing: metrics.marginLarge

            Repeater {
                model: [
                    { rate: Preferences.SampleRate48kHz, name: qsTr("48kHz") + phrase.isTranslatable },
                    { rate: Preferences.SampleRate96kHz, name: qsTr("96kHz") + phrase.isTranslatable }
                ]

                MenuItem {
                    readonly property bool current: root.preferences.sampleRate === modelData.rate

                    objectName: "sampleRateItem" + modelData.rate
                    text: modelData.name
                    subText: current ? qsTr("Selected sample rate") + phrase.isTranslatable : ""
                    subTextColor: colors.darkGreen
                    icon: "img/common/clock"
                    iconColor: current ? colors.audioSyncMenu : colors.lightGrey
                    onClicked: root._askSampleRate(modelData.rate)
                }
            }
        }
    }
}
