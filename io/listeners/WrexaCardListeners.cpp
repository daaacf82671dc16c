/*
 * Carries card reports from the card-slot library into the slot's WrexaCard and describes the
 * hardware behind the card families. The two class templates forward the common and conversion
 * reports; the concrete listeners add those of their family, many with empty bodies. Device lists
 * are set during construction, except for the generic listener, which waits for buildHardware(),
 * while the Dante listener also rebuilds its list on each sample-rate signal. The handlers call
 * the card without a check, so a listener here needs a non-null card.
 */
#include "WrexaCardListeners.h"

#include "io/IIOHardwareFactory.h"
#include "io/IWrexaHardwareConformer.h"
#include "io/WrexaCard.h"

#include "model/ISamplerateSource.h"
#include "model/IWrexaPort.h"

namespace Orvenna::Core {

template <typename Listener>
BaseWrexaCardListener<Listener>::BaseWrexaCardListener(std::shared_ptr<WrexaCard> card, HardwareList hardware)
    : m_card(std::move(card)), m_hardware(std::move(hardware))
{}

template <typename Listener>
void BaseWrexaCardListener<Listener>::portInputSamplerateChanged(uint8_t port, uint32_t sampleRate)
{
    m_card->setPortInputSamplerate(port, sampleRate);
}

// Only the port is passed on; the rate that came with the warning is dropped.
template <typename Listener>
void BaseWrexaCardListener<Listener>::inputSamplerateWarning(uint8_t port, uint32_t)
{
    m_card->reportInputSamplerateWarning(port);
}

template <typename Listener>
void BaseWrexaCardListener<Listener>::syncSourceChanged(uint8_t source, bool automatic)
{
    m_card->setSyncSource(source, automatic);
}

template <typename Listener>
void BaseWrexaCardListener<Listener>::portLockedToFrameChanged(uint8_t port, bool locked)
{
    m_card->setPortLockedToFrame(port, locked);
}

template <typename Listener> void BaseWrexaCardListener<Listener>::backplaneRateChanged(uint8_t rate)
{
    m_card->setBackplaneRate(rate);
}

template <typename Listener>
void AutoSrcWrexaCardListener<Listener>::samplerateConversionErrorChanged(bool error)
{
    // m_card sits in a base that depends on Listener, so the name is found only through this->.
    this->m_card->setSamplerateConversionError(error);
}

template <typename Listener>
void AutoSrcWrexaCardListener<Listener>::samplerateConversionDirectionChanged(uint8_t direction)
{
    this->m_card->setSamplerateConversionDirection(direction);
}

// The template members above are defined in this source file, so other sources can link only to
// the instances listed here. A new card family needs its own line, or its base members stay
// undefined at link time.
template class BaseWrexaCardListener<Tervane::Wrexa::IGenericWrexaCardListener>;
template class BaseWrexaCardListener<Tervane::Wrexa::IWrexaDante6496CardListener>;
template class BaseWrexaCardListener<Tervane::Wrexa::IWrexaTarnakCardListener>;
template class BaseWrexaCardListener<Tervane::Wrexa::IWrexaKlangCardListener>;
template class BaseWrexaCardListener<Tervane::Wrexa::IWrexaPellionCardListener>;
template class BaseWrexaCardListener<Tervane::Wrexa::IWrexaMicCardListener>;
template class BaseWrexaCardListener<Tervane::Wrexa::IWrexaAesCardListener>;
template class BaseWrexaCardListener<Tervane::Wrexa::IWrexaAmmCardListener>;
template class BaseWrexaCardListener<Tervane::Wrexa::IWrexaAvbCardListener>;
template class BaseWrexaCardListener<Tervane::Wrexa::IWrexaMadiCardListener>;
// An instance of the derived template does not bring out the members it inherits, so these two
// families are also in the list above.
template class AutoSrcWrexaCardListener<Tervane::Wrexa::IWrexaDante6496CardListener>;
template class AutoSrcWrexaCardListener<Tervane::Wrexa::IWrexaAvbCardListener>;

GenericWrexaCardListener::GenericWrexaCardListener(int cardType, quint16 portNumber,
                                                   std::shared_ptr<WrexaCard> card,
                                                   std::shared_ptr<IIOHardwareFactory> hardwareFactory)
    : BaseWrexaCardListener(std::move(card)), m_cardType(cardType), m_portNumber(portNumber),
      m_hardwareFactory(std::move(hardwareFactory))
{}

// Picks the device numbers by card type and replaces the whole list with one device, so a second
// call does not add another. Type 21 gives 5 and 11, type 34 gives 15 and 27.
void GenericWrexaCardListener::buildHardware()
{
    struct Layout
    {
        int portDeviceType;
        int deviceType;
    };
    Layout layout{};
    switch (m_cardType) {
    case 21:
        layout = {5, 11};
        break;
    case 22:
        layout = {6, 12};
        break;
    case 25:
        layout = {12, 22};
        break;
    case 26:
        layout = {9, 21};
        break;
    case 34:
        layout = {15, 27};
        break;
    default:
        // An unknown type returns before the assignment, so the list stays as it was and the
        // factory is not asked.
        m_card->logLine(2) << "Generic card listener was used for unsupported card with type: " << m_cardType;
        return;
    }
    m_hardware = {m_hardwareFactory->createWrexaDevice(m_portNumber, layout.portDeviceType, layout.deviceType,
                                                       inputCountFor(m_cardType),
                                                       outputCountFor(m_cardType))};
}

void GenericWrexaCardListener::messageReceived(const Tervane::Wrexa::WrexaMessage &) {}

// The sample-rate source may be null, and then no signal is connected. The conformer is a bare
// pointer that is not owned and may be null.
WrexaDanteCardListener::WrexaDanteCardListener(quint16 portNumber, std::shared_ptr<WrexaCard> card,
                                               std::shared_ptr<IIOHardwareFactory> hardwareFactory,
                                               std::shared_ptr<ISamplerateSource> sampleRateSource,
                                               IWrexaHardwareConformer *conformer)
    : BaseWrexaCardListener(std::move(card)), m_portNumber(portNumber),
      m_hardwareFactory(std::move(hardwareFactory)), m_sampleRateSource(std::move(sampleRateSource)),
      m_conformer(conformer)
{
    rebuild();
    // Passing this as the context ties the connection to the listener: Qt drops it when the
    // listener is destroyed.
    if (m_sampleRateSource)
        connect(m_sampleRateSource.get(), &ISamplerateSource::sampleRateChanged, this, [this] {
            // The list is renewed first, so conformSoft() runs with the new channel count in
            // place. SamplerateSource also signals when a record is bound, so this can run at an
            // unchanged rate.
            rebuild();
            if (m_conformer)
                m_conformer->conformSoft();
        });
}

void WrexaDanteCardListener::rebuild()
{
    // 96 kHz halves the channels: 32 in and 32 out, against 64 each at any other rate or without a
    // source. The && is evaluated before the ?:, so a null source is not dereferenced.
    const int channels = m_sampleRateSource && m_sampleRateSource->sampleRate() == SampleRate96kHz ? 32 : 64;
    m_hardware = {m_hardwareFactory->createWrexaDevice(m_portNumber, 10, 20, channels, channels)};
}

void WrexaDanteCardListener::messageReceived(const Tervane::Wrexa::WrexaMessage &) {}

// Port and hardware factory are used only while the base is initialised, but both must be
// non-null. The size is fixed at 64 by 64 and, unlike the Dante listener's, does not follow the
// sample rate.
WrexaDante6496CardListener::WrexaDante6496CardListener(
    std::shared_ptr<WrexaCard> card, const std::shared_ptr<IWrexaPort> &port,
    const std::shared_ptr<IIOHardwareFactory> &hardwareFactory, IWrexaHardwareConformer *conformer)
    : AutoSrcWrexaCardListener(std::move(card),
                               {hardwareFactory->createWrexaDevice(port->number(), 17, 20, 64, 64)}),
      m_conformer(conformer)
{}

void WrexaDante6496CardListener::socketTypeChanged(uint8_t, uint32_t) {}
void WrexaDante6496CardListener::versionChanged(const std::string &) {}
void WrexaDante6496CardListener::invalidProtocolVersion(uint8_t) {}
void WrexaDante6496CardListener::socketGainChanged(uint8_t, float) {}
void WrexaDante6496CardListener::socketRawGainChanged(uint8_t, uint16_t) {}
void WrexaDante6496CardListener::socketPhantomPowerChanged(uint8_t, bool) {}
void WrexaDante6496CardListener::socketInputPadChanged(uint8_t, bool) {}
void WrexaDante6496CardListener::digitalInputSrcBypassChanged(uint8_t, bool) {}

// Looks at neither argument; type codes are tested in isSupportedSocketType() below.
bool WrexaDante6496CardListener::socketMatchesType(uint8_t, uint32_t)
{
    return true;
}

// Accepts exactly 2, 10 and 12; 11, for example, is refused.
bool WrexaDante6496CardListener::isSupportedSocketType(uint32_t type)
{
    return type == 2 || type == 10 || type == 12;
}

// The unnamed port and conformer are ignored, as the port number comes in as its own argument. The
// device is created with 0 inputs and 0 outputs.
WrexaTarnakCardListener::WrexaTarnakCardListener(quint16 portNumber, std::shared_ptr<WrexaCard> card,
                                                 std::shared_ptr<IWrexaPort>,
                                                 const std::shared_ptr<IIOHardwareFactory> &hardwareFactory,
                                                 IWrexaHardwareConformer *)
    : BaseWrexaCardListener(std::move(card), {hardwareFactory->createWrexaDevice(portNumber, 16, 28, 0, 0)})
{}

void WrexaTarnakCardListener::onRackConnected(uint8_t, Tervane::Wrexa::TarnakRackType) {}
void WrexaTarnakCardListener::onRackDisconnected(uint8_t) {}
void WrexaTarnakCardListener::onRackReady(uint8_t) {}

void WrexaKlangCardListener::onKlangSerialNumberChanged(const std::string &serialNumber)
{
    m_card->setKlangSerialNumber(QString::fromStdString(serialNumber));
}

void WrexaKlangCardListener::onKlangDeviceNameChanged(const std::string &deviceName)
{
    m_card->setKlangDeviceName(QString::fromStdString(deviceName));
}

// Major 1, minor 4 and patch 2 become "1.4.2"; the uint8_t values are promoted to int and so print
// as numbers, not characters.
void WrexaKlangCardListener::onKlangVersionChanged(uint8_t major, uint8_t minor, uint8_t patch)
{
    m_card->setKlangVersionNumber(QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch));
}

void WrexaKlangCardListener::onKlangUsbLogWriteResult(uint8_t result)
{
    m_card->reportKlangUsbLogWriteResult(result);
}

void WrexaKlangCardListener::onKlangPortsChanged(uint16_t receivePort, uint16_t sendPort)
{
    m_card->setKlangExternalPorts(receivePort, sendPort);
}

// Static settings go in with index 0, the dynamic ones below with index 1.
void WrexaKlangCardListener::onKlangStaticIpConfigChanged(uint32_t ipAddress, uint32_t netmask,
                                                          uint32_t gateway, bool dhcpEnabled)
{
    m_card->setKlangIpConfig(0, ipAddress, netmask, gateway, dhcpEnabled);
}

// This report has no DHCP flag, so false fills the parameter that the static call sets.
void WrexaKlangCardListener::onKlangDynamicIpConfigChanged(uint32_t ipAddress, uint32_t netmask,
                                                           uint32_t gateway)
{
    m_card->setKlangIpConfig(1, ipAddress, netmask, gateway, false);
}

void WrexaPellionCardListener::networkIdChanged(uint8_t id)
{
    m_card->setNetworkId(id);
}

void WrexaMicCardListener::socketGainChanged(uint8_t, float) {}
void WrexaMicCardListener::socketPhantomPowerChanged(uint8_t, bool) {}

void WrexaAesCardListener::sampleRateConverterChanged(uint8_t, bool) {}

WrexaAmmCardListener::WrexaAmmCardListener(std::shared_ptr<WrexaCard> card, HardwareList hardware,
                                           std::shared_ptr<IMeterStore> meterStore)
    : BaseWrexaCardListener(std::move(card), std::move(hardware)), m_meterStore(std::move(meterStore))
{}

void WrexaAmmCardListener::channelGainChanged(uint8_t, int) {}
void WrexaAmmCardListener::channelValue71Changed(uint8_t, uint8_t) {}
void WrexaAmmCardListener::channelMeter(uint8_t, uint8_t) {}
void WrexaAmmCardListener::channelFlag74Changed(uint8_t, bool) {}
void WrexaAmmCardListener::channelLevelChanged(uint8_t, int) {}

void WrexaAvbCardListener::avbReport81(uint8_t) {}
void WrexaAvbCardListener::avbReport82(uint8_t) {}

// The first argument is ignored; the number comes from the port, which must be non-null and is not
// kept.
WrexaMadiCardListener::WrexaMadiCardListener(int, std::shared_ptr<WrexaCard> card,
                                             std::shared_ptr<IWrexaPort> port,
                                             const std::shared_ptr<IIOHardwareFactory> &hardwareFactory,
                                             IMadiCardConformer *conformer)
    : BaseWrexaCardListener(std::move(card),
                            {hardwareFactory->createWrexaDevice(port->number(), 3, 13, 64, 64)}),
      m_conformer(conformer)
{}

// One report is split into three settings of the same port, and the last flag is dropped. The cast
// wraps negative values, so a mode of -1 would be passed as 4294967295.
void WrexaMadiCardListener::transmitModeChanged(uint8_t port, int32_t mode, uint8_t signalCount, bool smux,
                                                bool)
{
    m_card->setMadiTransmitMode(port, quint32(mode));
    m_card->setMadiChannelCount(port, signalCount);
    m_card->setMadiSmuxEnabled(port, smux);
}

void WrexaMadiCardListener::receiveStatusChanged(uint8_t, uint8_t, bool) {}

void WrexaMadiCardListener::automaticSrcChanged(bool on)
{
    m_card->setAutoSrcEnabled(on);
}

// Written out here because this class derives from BaseWrexaCardListener directly and so does not
// inherit the conversion handlers of AutoSrcWrexaCardListener.
void WrexaMadiCardListener::samplerateConversionErrorChanged(bool error)
{
    m_card->setSamplerateConversionError(error);
}

void WrexaMadiCardListener::samplerateConversionDirectionChanged(uint8_t direction)
{
    m_card->setSamplerateConversionDirection(direction);
}

void WrexaMadiCardListener::deviceTypeChanged(uint8_t port, int32_t deviceType)
{
    // The new type is set first, then both ports are read back, so a report from one port does not
    // hide a rack on the other: types 0 and 1 give true, 0 and 0 give false.
    m_card->setMadiDeviceType(port, quint32(deviceType));
    m_card->setRackConnected(m_card->madiDeviceType(0) == 1 || m_card->madiDeviceType(1) == 1);
}

void WrexaMadiCardListener::portModeChanged(uint8_t mode)
{
    m_card->setMadiPortMode(mode);
}

// The remaining rack and socket reports leave the card state as it is.
void WrexaMadiCardListener::rackDetailsChanged(uint8_t, const Tervane::Wrexa::MadiRackDetails &) {}
void WrexaMadiCardListener::rackTypeChanged(uint8_t, uint8_t, uint32_t) {}
void WrexaMadiCardListener::rackCardTypeChanged(uint8_t, uint8_t, uint32_t) {}
void WrexaMadiCardListener::socketGainChanged(uint8_t, float) {}
void WrexaMadiCardListener::socketPhantomPowerChanged(uint8_t, bool) {}
void WrexaMadiCardListener::socketInputPadChanged(uint8_t, bool) {}
void WrexaMadiCardListener::socketParameter4700Changed(uint8_t, uint8_t) {}
void WrexaMadiCardListener::socketParameter6200Changed(uint8_t, uint32_t) {}
void WrexaMadiCardListener::socketParameter4600Changed(uint8_t, bool) {}

} // namespace Orvenna::Core
