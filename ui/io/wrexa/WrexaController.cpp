#include "ui/io/wrexa/WrexaController.h"

#include "ui/io/wrexa/RackModel.h"
#include "ui/io/wrexa/WrexaCard.h"
#include "ui/io/wrexa/WrexaEmulation.h"

#include "ui/io/iotree/CardTypeClass.h"
#include "ui/io/iotree/Port.h"

#include "cardslot/emulation/WrexaEmulator.h"
#include "io/cardslots/FirmwareStore.h"
#include "io/common/IWrexaController.h"
#include "model/io/IWrexaPort.h"
#include "ui/UiLog.h"

#include <QDebug>

namespace Orvenna::UI {

namespace {

using PortDevice = UserInterface::Port::PortDeviceType;
using CardType = UserInterface::CardTypeClass;

constexpr int SlotCount = 2;
constexpr int NoChange = -1;
constexpr int FirstRackType = 14;
constexpr int LastRackType = 19;

// The card code of a port device type: for the version queries (0 where no image exists) or for the
// emulator (NoChange where no card can be emulated). The editor's Empty removes the card.
int cardCodeOf(int portDeviceType, bool forEmulation)
{
    switch (portDeviceType) {
    case PortDevice::Empty:
        return 0;
    case PortDevice::Madi:
        return 20;
    case PortDevice::MadiCat5:
        return 24;
    case PortDevice::LineIn:
        return 21;
    case PortDevice::LineOut:
        return 22;
    case PortDevice::Aes:
        return 23;
    case PortDevice::Pellion:
        return 29;
    case PortDevice::Aviom:
        return 26;
    case PortDevice::Dante:
        return 27;
    case PortDevice::Optocore:
        return forEmulation ? NoChange : 0;
    case PortDevice::SoundGrid:
        return 25;
    case PortDevice::MicIn:
        return 30;
    case PortDevice::Automixer:
        return 33;
    case PortDevice::DudidIzeroMe:
        return 34;
    case PortDevice::Tarnak:
        return 32;
    case PortDevice::Dante6496:
        return 31;
    case PortDevice::Klang:
        return forEmulation ? 36 : 0;
    case PortDevice::Avb:
        return forEmulation ? 37 : 0;
    default:
        return forEmulation ? NoChange : 0;
    }
}

int emulatedRackType(int rackType)
{
    switch (rackType) {
    case 14:
        return 3;
    case 15:
        return 6;
    case 16:
        return 2;
    case 17:
        return 4;
    case 18:
        return 5;
    default:
        return 1;
    }
}

// 0 for a position left as it is.
int emulatedRackCard(int cardType)
{
    switch (cardType) {
    case CardType::AnalogInCard:
        return 2;
    case CardType::AnalogOutCard:
        return 1;
    case CardType::AesInCard:
        return 4;
    case CardType::AesOutCard:
        return 3;
    case CardType::AesCard:
        return 7;
    case CardType::Aes42Card:
        return 10;
    case CardType::AviomAnetCard:
        return 8;
    case CardType::AdatCard:
        return 6;
    case CardType::HdSdiCard:
        return 11;
    case CardType::DanteCard:
        return 12;
    default:
        return 0;
    }
}

} // namespace

WrexaController::WrexaController(std::shared_ptr<WrexaEmulation> emulation,
                                 QList<UserInterface::Port *> ports, QList<WrexaCard *> cards,
                                 std::shared_ptr<Orvenna::IWrexaController> controller, QObject *parent)
    : QAbstractListModel(parent), m_emulation(std::move(emulation)), m_controller(std::move(controller)),
      m_rackModel(new RackModel(this))
{
    for (UserInterface::Port *port : ports)
        m_ports.append(port);
    for (WrexaCard *card : cards) {
        m_cards.append(card);
        if (card)
            connect(card, &WrexaCard::rackUpdatingChanged, this, &WrexaController::updateRackUpdating);
    }
    connect(m_rackModel, &RackModel::rackTypeChanged, this, &WrexaController::rackTypeChanged);
}

int WrexaController::rackType() const
{
    return m_rackModel->rackType();
}

void WrexaController::setRackType(int rackType)
{
    m_rackModel->setRackType(rackType);
}

void WrexaController::updateRackUpdating()
{
    bool updating = false;
    for (const auto &card : qAsConst(m_cards))
        updating = updating || (card && card->rackUpdating());
    if (updating == m_rackUpdating)
        return;
    m_rackUpdating = updating;
    emit rackUpdatingChanged();
}

bool WrexaController::emulationEnabled(int) const
{
    return m_emulation && m_emulation->isEmulationEnabled();
}

void WrexaController::setEmulationEnabled(int, bool)
{
    emit emulationEnabledChanged();
}

void WrexaController::disconnectWrexaCard(ushort wrexa_slot_number)
{
    connectWrexaCard(wrexa_slot_number, PortDevice::Empty);
}

void WrexaController::connectWrexaCard(ushort wrexa_slot_number, int card_type)
{
    const int cardCode = cardCodeOf(card_type, true);
    if (cardCode == NoChange || !m_emulation || wrexa_slot_number >= SlotCount)
        return;
    const bool madi = card_type == PortDevice::Madi || card_type == PortDevice::MadiCat5;
    const bool withRack = madi && rackType() >= FirstRackType && rackType() <= LastRackType;
    const int rack = withRack ? emulatedRackType(rackType()) : 0;
    QList<int> rackCards;
    if (withRack) {
        for (int type : m_rackModel->selectedCardTypes())
            rackCards.append(emulatedRackCard(type));
    }
    // One hand-over: "EngineThread" sees the card, its rack and the rack's cards change together.
    m_emulation->changeEmulator(
        wrexa_slot_number, [cardCode, withRack, rack, rackCards](WrexaEmulation::Emulator &emulator) {
            emulator.setEmulatedCardType(cardCode);
            if (!withRack)
                return;
            emulator.setEmulationRackType(rack);
            for (int position = 0; position < rackCards.size(); ++position) {
                if (rackCards.at(position) != 0)
                    emulator.setEmulationRackCardType(rackCards.at(position), position);
            }
        });
    // An emptied slot answers nothing, which its slot would take for a card gone only after a long
    // silence: the slot drops its card now, after the emulator has changed.
    if (cardCode == 0 && m_controller)
        m_controller->disconnectCard(wrexa_slot_number);
    emit emulatedCardChosen(wrexa_slot_number, card_type);
}

int WrexaController::cardTivaVersionAvailableFor(int card_type) const
{
    return Orvenna::Core::availableCpuFirmwareVersion(cardCodeOf(card_type, false));
}

QString WrexaController::cardFPGAVersionAvailableFor(int card_type) const
{
    return Orvenna::Core::availableFpgaFirmwareDate(cardCodeOf(card_type, false));
}

int WrexaController::slotIndexOf(const UserInterface::Port *port)
{
    const auto cardSlot = port ? port->wrexaPort() : nullptr;
    return cardSlot ? cardSlot->slotIndex() : -1;
}

QString WrexaController::localFirmwarePath(const char *operation, const QUrl &firmwareFile)
{
    if (!firmwareFile.isLocalFile()) {
        qCWarning(uiLog) << operation
                         << ": The firmware file is not a local file:" << firmwareFile.toString();
        return QString();
    }
    return firmwareFile.toLocalFile();
}

void WrexaController::requestCardStatus(UserInterface::Port *port)
{
    const int slot = slotIndexOf(port);
    if (slot >= 0 && m_controller)
        m_controller->requestCardStatus(quint16(slot));
}

void WrexaController::disconnectCard(UserInterface::Port *port)
{
    const int slot = slotIndexOf(port);
    if (slot >= 0 && m_controller)
        m_controller->disconnectCard(quint16(slot));
}

void WrexaController::updateCardFirmwareIfNeeded(UserInterface::Port *port)
{
    const int slot = slotIndexOf(port);
    if (slot >= 0 && m_controller)
        m_controller->startFullCardUpdate(quint16(slot));
}

void WrexaController::updateCardTivaFirmwareTo(UserInterface::Port *port, const QUrl &firmware_file)
{
    const int slot = slotIndexOf(port);
    if (slot < 0 || !m_controller)
        return;
    const QString path = localFirmwarePath("updateCardTivaFirmwareTo", firmware_file);
    if (!path.isEmpty())
        m_controller->startTivaFirmwareUpdate(quint16(slot), path);
}

void WrexaController::updateCardFpgaFirmwareTo(UserInterface::Port *port, const QUrl &firmware_file)
{
    const int slot = slotIndexOf(port);
    if (slot < 0 || !m_controller)
        return;
    const QString path = localFirmwarePath("updateCardFpgaFirmwareTo", firmware_file);
    if (!path.isEmpty())
        m_controller->startFpgaFirmwareUpdate(quint16(slot), path);
}

WrexaCard *WrexaController::wrexaCardFor(UserInterface::Port *port) const
{
    if (!port || port->portType() != UserInterface::Port::PortWrexa)
        return nullptr;
    for (const auto &card : m_cards) {
        if (card && card->slotNumber() == port->number())
            return card;
    }
    return nullptr;
}

void WrexaController::conformPortToHardware(UserInterface::Port *port)
{
    const int slot = slotIndexOf(port);
    if (slot >= 0 && m_controller)
        m_controller->conformSlotToHardware(quint16(slot));
}

void WrexaController::resetPort(UserInterface::Port *port)
{
    const int slot = slotIndexOf(port);
    if (slot >= 0 && m_controller)
        m_controller->resetPortData(quint16(slot));
}

int WrexaController::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : SlotCount;
}

QVariant WrexaController::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        role != ModelDataRole || index.row() >= m_ports.size() || !m_ports.at(index.row()))
        return QVariant();
    return QVariant::fromValue(m_ports.at(index.row()).data());
}

QHash<int, QByteArray> WrexaController::roleNames() const
{
    return {{ModelDataRole, QByteArrayLiteral("modelData")}};
}

} // namespace Orvenna::UI
