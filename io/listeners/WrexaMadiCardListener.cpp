/*
 * Follows a MADI card and whatever is connected to its two ports. The hardware list starts with a
 * plain MADI device; a connected rack replaces it with a placeholder, the rack type report
 * replaces that with the rack's model, and card reports then fill its slots. Transmit mode reports
 * are checked against the mode selected on the port, which is either adopted from the card or sent
 * again. Changes to the devices end in a conform request, with a refresh if an earlier socket
 * report found no socket.
 */
#include "io/listeners/WrexaMadiCardListener.h"

#include "io/cardslots/IWrexaHardwareConformer.h"
#include "io/ports/IIOHardwareFactory.h"

#include "cardslot/cards/MadiTexts.h"
#include "model/io/HardwareCard.h"
#include "model/io/IWrexaPort.h"

namespace Orvenna::Core {

using Tervane::Wrexa::MadiText::port;
using Tervane::Wrexa::MadiText::transmitMode;

namespace {

constexpr int MadiCat5CardType = 24;
constexpr int MadiPortDeviceType = 3;
constexpr int MadiCat5PortDeviceType = 4;
constexpr int MadiDeviceType = 13;
// Stands in for a rack that is connected but whose type has not been reported. It is a device type
// and unrelated to the card type with the same number above.
constexpr int UnreportedRackDeviceType = 24;
constexpr int HosvarRackDeviceType = 19;
constexpr int MadiChannelCount = 64;
constexpr int32_t RackConnected = 1;
constexpr quint8 MonoSocketMode = 0;

// 0 for none or an unknown rack type.
int deviceTypeOfRack(uint32_t rackType)
{
    // Reported numbers and device types run in different orders, for example 2 gives 16 but 3
    // gives 14, so a new rack needs its own case.
    switch (rackType) {
    case 1:
        return 19; // HosvarRack
    case 2:
        return 16; // GavrinRack
    case 3:
        return 14; // LumbraRack
    case 4:
        return 17; // RezeRoza
    case 5:
        return 18; // ZozoDodo
    case 6:
        return 15; // FiskelRack
    default:
        return 0;
    }
}

// 0 (None) for rack cards without a hardware layout.
int cardTypeOfRackCard(uint32_t rackCardType)
{
    // Numbers without a case, such as 5 and 9, give 0.
    switch (rackCardType) {
    case 1:
        return 3; // AnalogOutCard
    case 2:
        return 2; // AnalogInCard
    case 3:
        return 8; // AesOutCard
    case 4:
        return 7; // AesInCard
    case 6:
        return 13; // AdatCard
    case 7:
        return 9; // AesCard
    case 8:
        return 12; // AviomAnetCard
    case 10:
        return 10; // Aes42Card
    case 11:
        return 14; // HdSdiCard
    case 12:
        return 15; // DanteCard
    default:
        return 0;
    }
}

const char *directionText(uint8_t direction)
{
    switch (direction) {
    case 1:
        return "Down";
    case 2:
        return "Up";
    default:
        return "Off";
    }
}

} // namespace

// Card type 24 selects port device type 4, any other card type 3. The first device is built in the
// body because useSingleDevice reads the port, the factory and the port device type. No conform is
// requested here.
WrexaMadiCardListener::WrexaMadiCardListener(int cardType, std::shared_ptr<WrexaCard> card,
                                             std::shared_ptr<IWrexaPort> port,
                                             std::shared_ptr<IIOHardwareFactory> hardwareFactory,
                                             IMadiCardConformer *conformer)
    : BaseWrexaCardListener(std::move(card)),
      m_portDeviceType(cardType == MadiCat5CardType ? MadiCat5PortDeviceType : MadiPortDeviceType),
      m_port(std::move(port)), m_hardwareFactory(std::move(hardwareFactory)), m_conformer(conformer)
{
    useSingleDevice(MadiDeviceType);
}

void WrexaMadiCardListener::transmitModeChanged(uint8_t madiPort, int32_t mode, uint8_t signalCount,
                                                bool smux, bool passthrough)
{
    if (passthrough)
        log(3) << "Wrexa card reports passthrough enabled. "
               << "This should not happen in console!";
    // The card state is written before the checks below, so a changed channel count or S/MUX flag
    // is stored even when the mode is the same as before.
    if (m_card) {
        m_card->setMadiSmuxEnabled(madiPort, smux);
        m_card->setMadiChannelCount(madiPort, signalCount);
        m_card->setMadiTransmitMode(madiPort, quint32(mode));
    }
    // The port number indexes the array, so its range is tested first. Only a change in the
    // reported mode goes further, which keeps a card that repeats an unwanted mode from causing a
    // resend each time.
    if (madiPort >= MadiPortCount || mode == m_reportedTransmitMode[madiPort])
        return;
    m_reportedTransmitMode[madiPort] = mode;
    const MadiTransmitMode selected = m_port->madiTransmitMode();
    if (mode == selected)
        return;
    // The automatic S/MUX mode counts as agreement with an automatic selection, so nothing is
    // adopted or sent again.
    if (selected == MadiAuto && mode == Tervane::Wrexa::MadiAutoSmux)
        return;
    // The range test limits what may be adopted and cast to the enum. Once adopted, the selection
    // is no longer automatic, so a later report of a different mode leads to a resend instead.
    if (selected == MadiAuto && mode >= Tervane::Wrexa::MadiQuennetControl &&
        mode <= Tervane::Wrexa::Madi96HighSpeed) {
        log(2) << "Current MADI mode is AUTO. "
               << "Switching to mode reported by the card: " << transmitMode(mode);
        m_port->setMadiTransmitMode(MadiTransmitMode(mode));
        return;
    }
    log(2) << "MADI " << port(madiPort) << " reports transmit mode " << transmitMode(mode)
           << " witch does not equal the selected mode. "
           << "Resending the currently selected mode: " << transmitMode(selected);
    // The selected mode wins over the card's, and only the port that reported the difference is
    // sent it again.
    if (m_conformer)
        m_conformer->applyMadiTransmitMode(madiPort);
}

void WrexaMadiCardListener::receiveStatusChanged(uint8_t, uint8_t, bool) {}

void WrexaMadiCardListener::automaticSrcChanged(bool on)
{
    if (m_card)
        m_card->setAutoSrcEnabled(on);
}

void WrexaMadiCardListener::samplerateConversionErrorChanged(bool error)
{
    if (m_card)
        m_card->setSamplerateConversionError(error);
}

void WrexaMadiCardListener::samplerateConversionDirectionChanged(uint8_t direction)
{
    if (!m_card)
        return;
    m_card->setSamplerateConversionDirection(direction);
    log(2) << "MADI card SRC direction changed to " << directionText(direction);
}

void WrexaMadiCardListener::deviceTypeChanged(uint8_t madiPort, int32_t deviceType)
{
    log(2) << "MADI " << port(madiPort)
           << " device type changed to: " << Tervane::Wrexa::MadiText::deviceType(deviceType);
    if (madiPort >= MadiPortCount || deviceType == m_connectedDeviceType[madiPort])
        return;
    // This test must run before the new type is stored, while rackOnEitherPort still describes the
    // old state. If port 0 already has a rack and port 1 now reports one too, the existing device
    // and its cards are kept.
    if (deviceType == RackConnected && !rackOnEitherPort())
        useSingleDevice(UnreportedRackDeviceType);
    const int32_t previous = m_connectedDeviceType[madiPort];
    m_connectedDeviceType[madiPort] = deviceType;
    // This test needs the new type in place. With racks on both ports, losing one changes nothing;
    // losing the second brings the MADI device back.
    if (previous == RackConnected && !rackOnEitherPort())
        useSingleDevice(MadiDeviceType);
    if (m_card) {
        m_card->setRackConnected(rackOnEitherPort());
        m_card->setMadiDeviceType(madiPort, quint32(deviceType));
    }
    // Calls conform directly, so a noted missing socket stays pending until the next rack type or
    // rack card report.
    conform(false);
}

void WrexaMadiCardListener::portModeChanged(uint8_t mode)
{
    log(2) << "MADI port mode changed to: " << (mode != 0 ? "Dual" : "Redundant");
    if (m_card)
        m_card->setMadiPortMode(mode);
}

void WrexaMadiCardListener::rackDetailsChanged(uint8_t, const Tervane::Wrexa::MadiRackDetails &) {}

void WrexaMadiCardListener::rackTypeChanged(uint8_t madiPort, uint8_t rackId, uint32_t rackType)
{
    log(2) << "MADI " << port(madiPort) << " rack type with id " << rackId
           << " changed to: " << Tervane::Wrexa::MadiText::rackType(rackType);
    if (madiPort >= MadiPortCount)
        return;
    int deviceType = deviceTypeOfRack(rackType);
    // No rack model: a rack still on a port keeps its placeholder, else the MADI device returns.
    if (deviceType == 0)
        deviceType = rackOnEitherPort() ? UnreportedRackDeviceType : MadiDeviceType;
    // Rebuilding would throw away the cards already added, so a second report of the same rack,
    // for instance through the other port, must stop here.
    if (holdsSingleDeviceOfType(deviceType))
        return;
    useSingleDevice(deviceType);
    // Device type 19 always asks for a refresh; the other types get one only if a socket was
    // missing.
    conformForRack(deviceType == HosvarRackDeviceType);
}

void WrexaMadiCardListener::rackCardTypeChanged(uint8_t rackId, uint8_t slot, uint32_t rackCardType)
{
    const std::string cardText = Tervane::Wrexa::MadiText::rackCardType(rackCardType);
    log(2) << "Rack with id " << rackId << " card changed to: " << cardText << " in slot " << slot;
    // Cards can be placed only in a single rack device, so a card report that comes before the
    // rack's device exists is logged and dropped.
    if (m_hardware.size() != 1 || !isRackDeviceType(m_hardware.front()->deviceType())) {
        log(3) << "Rack card " << cardText << " reported in slot " << slot << " but no rack connected!";
        return;
    }
    const auto &device = m_hardware.front();
    const int cardType = cardTypeOfRackCard(rackCardType);
    // The same card in the same slot needs no work. A different one is removed before its
    // successor is added, so the slot never has to hold both.
    if (const auto present = device->card(slot).lock()) {
        if (present->cardType() == cardType)
            return;
        device->removeCard(slot);
    }
    // Type 0 takes this path too: the old card is removed and the factory is called with 0.
    device->addCard(m_hardwareFactory->createRackCard(m_port->number(), m_portDeviceType,
                                                      device->deviceType(), device->deviceNumber(), cardType,
                                                      slot, MonoSocketMode));
    conformForRack(false);
}

void WrexaMadiCardListener::socketGainChanged(uint8_t socket, float gain)
{
    // The value cannot be applied when no socket is found. The flag records this, so that the next
    // conformForRack asks for a refresh.
    if (!relayToHardwareSocket("WrexaMadiCardListener::socketGainChanged", socket,
                               &HardwareSocket::socketGainChanged, gain))
        m_socketMissing = true;
}

void WrexaMadiCardListener::socketPhantomPowerChanged(uint8_t socket, bool on)
{
    if (!relayToHardwareSocket("WrexaMadiCardListener::socketPhantomPowerChanged", socket,
                               &HardwareSocket::socketPhantomPowerChanged, on))
        m_socketMissing = true;
}

void WrexaMadiCardListener::socketInputPadChanged(uint8_t socket, bool on)
{
    if (!relayToHardwareSocket("WrexaMadiCardListener::socketInputPadChanged", socket,
                               &HardwareSocket::socketInputPadChanged, on))
        m_socketMissing = true;
}

void WrexaMadiCardListener::socketParameter4700Changed(uint8_t, uint8_t) {}

void WrexaMadiCardListener::socketParameter6200Changed(uint8_t, uint32_t) {}

void WrexaMadiCardListener::socketParameter4600Changed(uint8_t, bool) {}

bool WrexaMadiCardListener::rackOnEitherPort() const
{
    return m_connectedDeviceType[0] == RackConnected || m_connectedDeviceType[1] == RackConnected;
}

// Replaces the whole list, including any rack cards in it. A MADI device gets 64 channels each
// way; a rack device starts with 0 and is filled by its cards.
void WrexaMadiCardListener::useSingleDevice(int deviceType)
{
    const int channels = deviceType == MadiDeviceType ? MadiChannelCount : 0;
    m_hardware = {m_hardwareFactory->createWrexaDevice(m_port->number(), m_portDeviceType, deviceType,
                                                       channels, channels)};
}

bool WrexaMadiCardListener::holdsSingleDeviceOfType(int deviceType) const
{
    return m_hardware.size() == 1 && m_hardware.front()->deviceType() == deviceType;
}

void WrexaMadiCardListener::conform(bool refresh)
{
    if (m_conformer)
        m_conformer->conformMadi(refresh);
}

void WrexaMadiCardListener::conformForRack(bool refresh)
{
    // The flag is read into refresh and cleared before conforming, so that a socket report failing
    // during the conform can set it again for the next round.
    refresh = refresh || m_socketMissing;
    m_socketMissing = false;
    conform(refresh);
}

} // namespace Orvenna::Core
