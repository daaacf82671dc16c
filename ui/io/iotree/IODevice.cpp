/*
 * Presents one core device to the I/O tree: its type, its long and short display names, and what
 * its cards offer. The core device is held weakly and the card model through a QPointer, so either
 * may vanish while this object lives; the queries that use them check first and fall back to a
 * fixed answer. Both names come from name(), which picks its text by deviceType().
 */
#include "ui/io/iotree/IODevice.h"

#include "ui/io/iotree/Card.h"
#include "ui/io/iotree/CardModel.h"

#include "model/io/IIODevice.h"

namespace UserInterface {

namespace {

// deviceType() turns this core number into HosvarRack, so such a device is also named like one.
constexpr int MadiStageRackCoreType = 24;
// The same number as Port::Dante6496; changing one without the other would make them disagree.
constexpr int Dante6496PortDeviceType = 17;

} // namespace

// Does not take ownership of cards; m_cards turns null by itself when the card model is deleted.
IODevice::IODevice(std::weak_ptr<OrvennaCore::IIODevice> device, CardModel *cards, QObject *parent)
    : IIODevice(parent), m_device(std::move(device)), m_cards(cards)
{}

CardModel *IODevice::cards() const
{
    return m_cards;
}

DeviceTypeClass::DeviceType IODevice::deviceType() const
{
    const auto core = m_device.lock();
    if (!core)
        return DeviceTypeClass::None;
    // Apart from 24, which becomes HosvarRack, the number is cast unchanged, so the core numbering
    // and DeviceTypeClass must agree.
    const int type = core->deviceType();
    return static_cast<DeviceTypeClass::DeviceType>(
        type == MadiStageRackCoreType ? int(DeviceTypeClass::HosvarRack) : type);
}

QString IODevice::deviceName() const
{
    return name(false);
}

QString IODevice::deviceNameShort() const
{
    return name(true);
}

QString IODevice::name(bool shortName) const
{
    // Holding core for the whole call keeps the device alive, so the second lock inside
    // deviceType() cannot fail halfway.
    const auto core = m_device.lock();
    if (!core)
        return QString();
    // Port numbers below 2 give Port A, 2 and above give Port B; only the Juvelt and Yarnic racks
    // use the suffix.
    const QString portSuffix =
        core->portNumber() < 2 ? QStringLiteral(" (Port A)") : QStringLiteral(" (Port B)");
    switch (deviceType()) {
    case DeviceTypeClass::LocalIO:
        return tr("Analogue");
    case DeviceTypeClass::GraphicEq:
        return shortName ? tr("GEQs") : tr("Graphic EQs");
    case DeviceTypeClass::Channel:
        return shortName ? tr("Ch Outs") : tr("Channel Outputs");
    case DeviceTypeClass::Insert:
        return tr("Insert");
    case DeviceTypeClass::SideChain:
        return tr("Side Chain");
    case DeviceTypeClass::Aes:
        return tr("AES/EBU");
    case DeviceTypeClass::Effect:
        return tr("Effects");
    case DeviceTypeClass::Matrix:
        return tr("Matrix");
    case DeviceTypeClass::SignalGenerator:
        return shortName ? tr("Oscs") : tr("Oscillators");
    case DeviceTypeClass::OmblerMadi:
        return tr("Ombler MADI");
    case DeviceTypeClass::AnalogToDigitalConverter:
        return tr("ADC");
    case DeviceTypeClass::DigitalToAnalogConverter:
        return tr("DAC");
    case DeviceTypeClass::Madi:
        return tr("MADI");
    case DeviceTypeClass::LumbraRack:
        return tr("Lumbra-Rack");
    case DeviceTypeClass::FiskelRack:
        return tr("Fiskel-Rack");
    case DeviceTypeClass::GavrinRack:
        return tr("Gavrin-Rack");
    case DeviceTypeClass::RezeRoza:
        return shortName ? tr("Gavrin-Min R") : tr("Gavrin-Mini Rack");
    case DeviceTypeClass::ZozoDodo:
        return shortName ? tr("Gavrin-Nan R") : tr("Gavrin-Nano Rack");
    case DeviceTypeClass::HosvarRack:
        return tr("HosvarRack");
    case DeviceTypeClass::Dante:
        // A Dante device whose port device type is 17 shows as Dante 64, any other as plain Dante.
        return core->portDeviceType() == Dante6496PortDeviceType ? tr("Dante 64") : tr("Dante");
    case DeviceTypeClass::Aviom:
        return tr("Aviom");
    case DeviceTypeClass::SoundGrid:
        return tr("Waves");
    case DeviceTypeClass::Pellion:
        return tr("Pellion");
    case DeviceTypeClass::MicrophoneInput:
        return tr("Mic In");
    case DeviceTypeClass::Automixer:
        return tr("AMM");
    case DeviceTypeClass::DudidIzeroMe:
        return tr("Wrexa ME");
    case DeviceTypeClass::Tarnak:
        return tr("Tarnak");
    case DeviceTypeClass::JuveltStageRack:
        return tr("Juvelt-Rack") + portSuffix;
    case DeviceTypeClass::YarnicWallRack:
    case DeviceTypeClass::YarnicWallLcdRack:
        return tr("Yarnic-Rack") + portSuffix;
    case DeviceTypeClass::Klang:
        return QStringLiteral("KLANG");
    case DeviceTypeClass::Avb:
        return tr("AVB");
    case DeviceTypeClass::None:
        // There is no default label, so a number outside the enum also leaves the switch and ends
        // in the empty name.
        break;
    }
    return QString();
}

bool IODevice::cardCountDiffers() const
{
    const auto core = m_device.lock();
    // A missing core device or card model counts as a difference, and testing for it first keeps
    // the comparison off null pointers. With both present, 3 rows against 4 core cards gives true.
    return !core || !m_cards || m_cards->rowCount() != core->cardCount();
}

bool IODevice::hasCardsWithReceiverSockets() const
{
    if (!m_cards)
        return false;
    for (const Card *card : m_cards->objects()) {
        if (card->hasReceiverSockets())
            return true;
    }
    return false;
}

bool IODevice::hasCardsWithSenderSockets() const
{
    if (!m_cards)
        return false;
    for (const Card *card : m_cards->objects()) {
        if (card->hasSenderSockets())
            return true;
    }
    return false;
}

} // namespace UserInterface
