import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// Chooses the card emulated in each card slot and the stage rack behind an emulated MADI card.
View {
    id: root

    property int selectedWrexaSlot: 0
    property int rackOrientation: Qt.Horizontal
    // The slots of the chosen stage rack (the roles of wrexaController.rackModel).
    property var rackModel: wrexaController.rackModel
    property bool _emulating: wrexaController.emulationEnabled(selectedWrexaSlot)

    // Card names are product names and stay untranslated.
    readonly property var cardList: [
        {name: "Empty", value: Port.Empty, rack: false, card: WrexaCard.None},
        {name: "AMM", value: Port.Automixer, rack: false, card: WrexaCard.Amm},
        {name: "Madi", value: Port.Madi, rack: true, card: WrexaCard.Madi},
        {name: "MadiCat5", value: Port.MadiCat5, rack: true, card: WrexaCard.MadiCat5},
        {name: "LineIn", value: Port.LineIn, rack: false, card: WrexaCard.LineIn},
        {name: "LineOut", value: Port.LineOut, rack: false, card: WrexaCard.LineOut},
        {name: "Aes", value: Port.Aes, rack: false, card: WrexaCard.Aes},
        {name: "Pellion", value: Port.Pellion, rack: false, card: WrexaCard.Pellion},
        {name: "Aviom", value: Port.Aviom, rack: false, card: WrexaCard.Aviom},
        {name: "Dante", value: Port.Dante, rack: false, card: WrexaCard.Dante},
        {name: "Dante 6496", value: Port.Dante6496, rack: false, card: WrexaCard.Dante6496},
        {name: "SoundGrid", value: Port.SoundGrid, rack: false, card: WrexaCard.SoundGrid},
        {name: "MicIn", value: Port.MicIn, rack: false, card: WrexaCard.MicIn},
        {name: "Wrexa ME", value: Port.DudidIzeroMe, rack: false, card: WrexaCard.DudidIzeroMe},
        {name: "Wrexa Tarnak", value: Port.Tarnak, rack: false, card: WrexaCard.Tarnak},
        {name: "Wrexa KLANG", value: Port.Klang, rack: false, card: WrexaCard.Klang},
        {name: "AVB", value: Port.Avb, rack: false, card: -1}
    ]
    readonly property var rackList: [
        {name: "Empty", type: DeviceType.None, orientation: Qt.Vertical},
        {name: "HosvarRack", type: DeviceType.HosvarRack, orientation: Qt.Vertical},
        {name: "GavrinRack", type: DeviceType.GavrinRack, orientation: Qt.Vertical},
        {name: "LumbraRack", type: DeviceType.LumbraRack, orientation: Qt.Horizontal},
        {name: "FiskelRack", type: DeviceType.FiskelRack, orientation: Qt.Vertical},
        {name: "RezeRoza", type: DeviceType.RezeRoza, orientation: Qt.Horizontal},
        {name: "ZozoDodo", type: DeviceType.ZozoDodo, orientation: Qt.Horizontal}
    ]
    readonly property var chosenCard: cardList[cardBox.currentIndex]
    readonly property bool _vertical: rackOrientation === Qt.Vertical

    function chooseRack(index) {
        const rack = rackList[index]
        wrexaController.rackType = rack ? rack.type : 0
        rackOrientation = rack ? rack.orientation : Qt.Horizontal
    }

    // The slot the last set-up changed (-1 before the first) and the card it put there.
    property int _updatedSlot: -1
    property int _updatedCardType: 0
    readonly property var _updatedCard: cardList.find(function(entry) { return entry.value === _updatedCardType })

    function _showUpdateResult(slot, cardType) {
        _updatedCardType = cardType
        _updatedSlot = slot
    }

    function _readEmulation() {
        _emulating = wrexaController.emulationEnabled(selectedWrexaSlot)
    }

    // The card and rack entries each slot shows; a slot not yet chosen here shows the card it holds.
    property var _slotChoices: [null, null]

    function _heldCardIndex(slot) {
        const holder = slotPorts.objectAt(slot)
        const card = holder ? wrexaController.wrexaCardFor(holder.port) : null
        if (!card || !card.connected)
            return 0
        for (let i = 0; i < cardList.length; ++i) {
            if (cardList[i].card === card.wrexaCardType)
                return i
        }
        return 0
    }

    function _rememberChoice() {
        const choices = _slotChoices.slice()
        choices[selectedWrexaSlot] = {card: cardBox.currentIndex, rack: rackBox.currentIndex}
        _slotChoices = choices
    }

    function _showSlotChoice() {
        const choice = _slotChoices[selectedWrexaSlot]
        cardBox.currentIndex = choice ? choice.card : _heldCardIndex(selectedWrexaSlot)
        rackBox.currentIndex = choice ? choice.rack : 0
        if (chosenCard && chosenCard.rack)
            chooseRack(rackBox.currentIndex)
    }

    viewMode: ViewMode.FullScreen
    title: qsTr("Wrexa Setup") + phrase.isTranslatable
    titleColor: colors.automixMenu

    onSelectedWrexaSlotChanged: {
        _readEmulation()
        _showSlotChoice()
    }
    Component.onCompleted: _showSlotChoice()

    Instantiator {
        id: slotPorts
        model: wrexaController
        QtObject {
            readonly property var port: modelData
        }
    }

    Connections {
        target: wrexaController
        function onEmulationEnabledChanged() { root._readEmulation() }
        function onEmulatedCardChosen(wrexa_slot_number, card_type) {
            root._showUpdateResult(wrexa_slot_number, card_type)
        }
    }

    Column {
        id: slotColumn

        // Room at the left edge for the captions, which are wider than their buttons.
        x: metrics.marginExtraLarge * 2
        y: metrics.marginLarge
        width: metrics.stripWidth * 2 + metrics.marginExtraLarge
        spacing: metrics.marginMedium

        Row {
            spacing: metrics.marginExtraLarge

            Repeater {
                model: 2

                ColorButton {
                    objectName: "slotButton" + index
                    text: (index === 0 ? qsTr("Wrexa 1") : qsTr("Wrexa 2")) + phrase.isTranslatable
                    color: root.selectedWrexaSlot === index ? colors.darkGreen : colors.lightGrey
                    onClicked: root.selectedWrexaSlot = index
                }
            }
        }

        CommonText {
            text: qsTr("Card Type") + phrase.isTranslatable
        }

        ThemedComboBox {
            id: cardBox

            objectName: "cardBox"
            width: slotColumn.width
            model: root.cardList
            textRole: "name"
            onActivated: root._rememberChoice()
        }

        CommonText {
            text: qsTr("Rack Type") + phrase.isTranslatable
        }

        ThemedComboBox {
            id: rackBox

            objectName: "rackBox"
            width: slotColumn.width
            enabled: root.chosenCard !== undefined && root.chosenCard.rack
            opacity: enabled ? 1 : 0.5
            model: root.rackList
            textRole: "name"
            onActivated: {
                root.chooseRack(index)
                root._rememberChoice()
            }
        }

        Row {
            spacing: metrics.marginExtraLarge

            ColorButton {
                objectName: "updateButton"
                text: qsTr("Update Slot setup") + phrase.isTranslatable
                onClicked: {
                    if (root.chosenCard)
                        wrexaController.connectWrexaCard(root.selectedWrexaSlot, root.chosenCard.value)
                }
            }

            ColorButton {
                objectName: "emulationButton"
                text: qsTr("Emulation") + phrase.isTranslatable
                iconSource: root._emulating ? "qrc:///Tervane/components/img/checkmark"
                                            : "qrc:///Tervane/components/img/cross"
                color: root._emulating ? colors.prefsMenu : colors.lightGrey
                onClicked: wrexaController.setEmulationEnabled(root.selectedWrexaSlot, !root._emulating)
            }
        }

        CommonText {
            objectName: "updateResult"
            width: slotColumn.width
            wrapMode: Text.Wrap
            font.pixelSize: metrics.fontSizeMedium
            color: colors.green
            visible: root._updatedSlot >= 0
            text: qsTr("Wrexa %1 now holds: %2").arg(root._updatedSlot + 1)
                  .arg(root._updatedCard ? root._updatedCard.name : "")
                  + phrase.isTranslatable
        }
    }

    Column {
        id: rackLayout

        objectName: "rackLayout"
        x: slotColumn.x + slotColumn.width + metrics.marginExtraLarge
        y: slotColumn.y + (root._vertical ? metrics.stripWidth * 3 : 0)
        width: metrics.stripWidth * (root._vertical ? 2 : 4)
        spacing: metrics.marginSmall
        rotation: root._vertical ? -90 : 0
        transformOrigin: Item.TopLeft

        Repeater {
            model: root.rackModel

            Row {
                id: rackEntry

                readonly property var entry: model

                objectName: "rackEntry" + index
                spacing: metrics.marginSmall

                Rectangle {
                    objectName: "cardNumberSquare"
                    width: 40
                    height: 40
                    rotation: root._vertical ? 90 : 0
                    color: colors.darkButton

                    CommonText {
                        objectName: "cardNumberText"
                        anchors.centerIn: parent
                        text: rackEntry.entry.cardNumber
                    }
                }

                ThemedComboBox {
                    objectName: "cardOptionBox"
                    width: rackLayout.width - 40 - metrics.marginSmall
                    height: 40
                    enabled: rackEntry.entry.hasCardOptions
                    model: rackEntry.entry.cardOptions
                    textRole: "name"
                    // The rack model takes the chosen option; it does not read it back.
                    onActivated: rackEntry.entry.selectedCardIndex = index
                }
            }
        }
    }
}
