/*
 * Presents the state of one card slot as properties and passes requests on to the slot's
 * controller. The constructor takes the card state out of the port and, if there is one,
 * relayCardSignals() ties its signals to the property signals here. Getters then read the card
 * state afresh at each call and fall back to a fixed value when there is none. Setters store
 * nothing: they send through controller(), and the property changes once the card state does. The
 * exception is update progress, which is kept here and driven by the three onUpdate slots.
 */
#include "ui/io/wrexa/WrexaCard.h"

#include "ui/io/wrexa/KlangIpConfiguration.h"

#include "io/cardslots/WrexaCard.h"
#include "io/cardslots/WrexaCardController.h"
#include "model/io/IWrexaPort.h"
#include "ui/UiLog.h"

#include <QDate>
#include <QDebug>
#include <QHostAddress>
#include <QLocale>

namespace Orvenna::UI {

namespace {

using Core::WrexaCardUpdateTarget;

constexpr int KlangCardType = 36;
constexpr quint32 MinimumInputSamplerate = 40000;
constexpr int StaticIpRecord = 0;
constexpr int DynamicIpRecord = 1;

// Null when there is no port, or when its card is not a Core::WrexaCard; the getters then use
// their fallbacks.
std::shared_ptr<Core::WrexaCard> cardStateOf(const std::shared_ptr<Core::IWrexaPort> &port)
{
    auto *card = port ? qobject_cast<Core::WrexaCard *>(port->card()) : nullptr;
    // Shares the port's ownership: the port owns its card state.
    return card ? std::shared_ptr<Core::WrexaCard>(port, card) : nullptr;
}

// A card reports its date in a fixed field padded with zero bytes; a field of padding only is no date.
QString shownDate(const QString &text)
{
    QString date = text;
    // Removed ahead of trimmed(), which strips white space but not zero characters.
    date.remove(QChar(0));
    date = date.trimmed();
    // A text such as "2021/03/05" is shown in the short format of the system locale. Text that
    // does not parse is shown as it came, without its padding.
    const QDate parsed = QDate::fromString(date, QStringLiteral("yyyy/MM/dd"));
    return parsed.isValid() ? QLocale::system().toString(parsed, QLocale::ShortFormat) : date;
}

QString madiDeviceName(quint32 type)
{
    switch (type) {
    case 0:
        return QStringLiteral("No Device");
    case 1:
        return QStringLiteral("Rack");
    case 2:
        return QStringLiteral("Console");
    case 3:
        return QStringLiteral("Generic");
    default:
        return QStringLiteral("Unknown");
    }
}

// Several codes share a name: 0 and 5 are both "Auto", 6 and 7 both "Invalid PT". The text
// therefore cannot be turned back into a code.
QString madiTransmitModeName(quint32 mode)
{
    switch (mode) {
    case 0:
    case 5:
        return QStringLiteral("Auto");
    case 1:
        return QStringLiteral("QuennetControl");
    case 2:
        return QStringLiteral("MADI 48K");
    case 3:
        return QStringLiteral("MADI 96K (SMUX)");
    case 4:
        return QStringLiteral("MADI 96K (HS)");
    case 6:
    case 7:
        return QStringLiteral("Invalid PT");
    default:
        return QStringLiteral("Unknown");
    }
}

// False when the text is not an IPv4 address.
bool parseIpv4(const QString &text, quint32 &address)
{
    const QHostAddress host(text);
    // Text that does not parse has an unknown protocol and an IPv6 address has its own, so both
    // fail here and leave the output untouched.
    if (host.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    address = host.toIPv4Address();
    return true;
}

} // namespace

// Members are set up in the order of their declaration. cardStateOf() has to read m_port, since
// the port argument has been moved from by then, and both IP set-ups need m_card to be ready.
WrexaCard::WrexaCard(std::shared_ptr<Core::IWrexaPort> port, QObject *parent)
    : QObject(parent), m_port(std::move(port)), m_card(cardStateOf(m_port)),
      m_dynamicIpSetup(new KlangIpConfiguration(m_card, DynamicIpRecord, this)),
      m_staticIpSetup(new KlangIpConfiguration(m_card, StaticIpRecord, this))
{
    // m_card is const, so an object built without a card state shows the fallback values for its
    // whole life.
    if (m_card)
        relayCardSignals();
}

// Maps core signals to property signals, often one to several. This object is the receiver, so
// when the core emits from another thread Qt queues the call to the thread this object lives in. A
// new property needs its signal wired here, or bindings to it keep their old value.
void WrexaCard::relayCardSignals()
{
    Core::WrexaCard *card = m_card.get();
    // A different card brings its own type, versions and channel counts, so the properties that
    // depend on them are announced together.
    for (auto relayed :
         {&WrexaCard::cardTypeChanged, &WrexaCard::cpuVersionChanged, &WrexaCard::fpgaDateChanged,
          &WrexaCard::inputCountChanged, &WrexaCard::outputCountChanged})
        connect(card, &Core::IWrexaCardState::connectedCardChanged, this, relayed);
    // One status signal covers several values and does not say here which one moved, so each of
    // them is announced. updateRequired is among them.
    for (auto relayed :
         {&WrexaCard::cpuVersionChanged, &WrexaCard::fpgaDateChanged, &WrexaCard::temperatureChanged,
          &WrexaCard::cardSamplerateChanged, &WrexaCard::updateRequiredChanged})
        connect(card, &Core::WrexaCard::cardStatusChanged, this, relayed);
    connect(card, &Core::WrexaCard::portInputSamplerateChanged, this, &WrexaCard::cardInputSamplerateChanged);
    connect(card, &Core::WrexaCard::samplerateConversionActiveChanged, this,
            &WrexaCard::samplerateConversionActiveChanged);
    connect(card, &Core::WrexaCard::automaticSRCOnChanged, this, &WrexaCard::autoSRCEnabledChanged);
    connect(card, &Core::WrexaCard::samplerateConversionDirectionChanged, this,
            &WrexaCard::samplerateConvertDirectionChanged);
    connect(card, &Core::WrexaCard::rackConnectedChanged, this, &WrexaCard::rackConnectedChanged);
    connect(card, &Core::WrexaCard::backplaneRateChanged, this, &WrexaCard::backPlaneRateChanged);
    connect(card, &Core::WrexaCard::danteSpidVersionChanged, this, &WrexaCard::spidVersionChanged);
    connect(card, &Core::WrexaCard::pellionOptocoreNetworkIdChanged, this, &WrexaCard::networkIdChanged);
    // This signal fans out to three objects: the KLANG properties here and the two IP set-ups,
    // which have a change signal of their own.
    connect(card, &Core::WrexaCard::klangSpecificDataChanged, this, &WrexaCard::klangDataChanged);
    connect(card, &Core::WrexaCard::klangSpecificDataChanged, m_dynamicIpSetup,
            &KlangIpConfiguration::dataChanged);
    connect(card, &Core::WrexaCard::klangSpecificDataChanged, m_staticIpSetup,
            &KlangIpConfiguration::dataChanged);
    connect(card, &Core::WrexaCard::madiSpecificDataChanged, this, &WrexaCard::madiPropertyChanged);
    // updateRequired is announced here too, as well as on a status change and at the end of an
    // update.
    for (auto relayed : {&WrexaCard::cpuVersionAvailableChanged, &WrexaCard::fpgaDateAvailableChanged,
                         &WrexaCard::updateRequiredChanged})
        connect(card, &Core::WrexaCard::availableCodeVersionsChanged, this, relayed);
    connect(card, &Core::WrexaCard::syncSourceChanged, this, &WrexaCard::syncSourceChanged);
    // Qt calls receivers in the order they were connected, so this is announced before
    // onUpdateFinishedChanged() runs, while updating() can still read true.
    connect(card, &Core::WrexaCard::updateFinishedChanged, this, &WrexaCard::updateRequiredChanged);
    connect(card, &Core::WrexaCard::updateStartedChanged, this, &WrexaCard::onUpdateStartedChanged);
    connect(card, &Core::WrexaCard::updateFinishedChanged, this, &WrexaCard::onUpdateFinishedChanged);
    connect(card, &Core::WrexaCard::updateProcessChanged, this, &WrexaCard::onUpdateProcessChanged);
}

// Comes from the port, not the card state. Callers must test for null; without a controller they
// drop the request silently.
Core::WrexaCardController *WrexaCard::controller() const
{
    return m_port ? m_port->cardController() : nullptr;
}

int WrexaCard::slotNumber() const
{
    return m_card ? m_card->slotNumber() : 0;
}

bool WrexaCard::connected() const
{
    // An empty slot can still have a card state; card type 0 marks it as empty.
    return m_card && m_card->cardType() != 0;
}

int WrexaCard::cpuVersion() const
{
    return m_card ? m_card->cpuVersion() : 0;
}

int WrexaCard::cpuVersionAvailable() const
{
    return m_card ? m_card->cpuVersionAvailable() : 0;
}

uint WrexaCard::cardSamplerate() const
{
    return m_card ? m_card->samplerate() : 0;
}

QString WrexaCard::fpgaDate() const
{
    return m_card ? shownDate(m_card->fpgaDate()) : QString();
}

QString WrexaCard::fpgaDateAvailable() const
{
    return m_card ? shownDate(m_card->fpgaDateAvailable()) : QString();
}

int WrexaCard::temperature() const
{
    return m_card ? m_card->temperature() : 0;
}

int WrexaCard::inputCount() const
{
    return m_card ? m_card->inputCount() : 0;
}

int WrexaCard::outputCount() const
{
    return m_card ? m_card->outputCount() : 0;
}

bool WrexaCard::supportsSamplerateConversion() const
{
    return m_card && m_card->supportsSamplerateConversion();
}

bool WrexaCard::supportsUpdating() const
{
    // Type 36 alone is excluded. Without a card state the answer is true, unlike the other yes or
    // no getters, so check connected() as well.
    return !m_card || m_card->cardType() != KlangCardType;
}

WrexaCard::WrexaSyncSource WrexaCard::syncSource() const
{
    // Both branches go through int so that the conditional has one type. Without a card state the
    // result is SyncToHost, 255, and not 0, which would be SyncSource_0.
    return static_cast<WrexaSyncSource>(m_card ? int(m_card->syncSource()) : int(SyncToHost));
}

bool WrexaCard::autoSwitchSyncSource() const
{
    return m_card && m_card->autoSwitchSyncSource();
}

WrexaCard::WrexaCardType WrexaCard::wrexaCardType() const
{
    return static_cast<WrexaCardType>(m_card ? m_card->cardType() : 0);
}

WrexaCard::SrcDirection WrexaCard::srcDirection() const
{
    return static_cast<SrcDirection>(m_card ? m_card->samplerateConversionDirection() : 0);
}

// The codes match the values of WrexaCardType, with 37 named here in addition. Gaps such as 35
// give "Unknown", while 0 gives "None", which is also what cardName() shows without a card state.
QString WrexaCard::cardNameOf(int cardType)
{
    switch (cardType) {
    case 0:
        return QStringLiteral("None");
    case 20:
        return QStringLiteral("Madi-B");
    case 21:
        return QStringLiteral("ADC");
    case 22:
        return QStringLiteral("DAC");
    case 23:
        return QStringLiteral("Aes");
    case 24:
        return QStringLiteral("Madi-C");
    case 25:
        return QStringLiteral("Waves");
    case 26:
        return QStringLiteral("Aviom");
    case 27:
        return QStringLiteral("Dante");
    case 28:
        return QStringLiteral("Optocore");
    case 29:
        return QStringLiteral("Pellion");
    case 30:
        return QStringLiteral("Mic");
    case 31:
        return QStringLiteral("Dante 64@96");
    case 32:
        return QStringLiteral("Tarnak");
    case 33:
        return QStringLiteral("AMM");
    case 34:
        return QStringLiteral("ME");
    case 36:
        return QStringLiteral("KLANG");
    case 37:
        return QStringLiteral("AVB");
    default:
        return QStringLiteral("Unknown");
    }
}

QString WrexaCard::cardName() const
{
    return cardNameOf(m_card ? m_card->cardType() : 0);
}

bool WrexaCard::autoSRCEnabled() const
{
    return m_card && m_card->autoSrcEnabled();
}

bool WrexaCard::samplerateConversionActive() const
{
    return m_card && m_card->samplerateConversionActive();
}

// Gives the rate of the first port that reports more than 40000, in port order, and 0 when no port
// does. Rates of 0, 48000 and 96000 give 48000; a rate of exactly 40000 is passed over.
uint WrexaCard::cardInputSamplerate() const
{
    if (!m_card)
        return 0;
    // The counter is a quint8, so PortCount has to stay at 255 or below for the loop to be sure to
    // end.
    for (quint8 port = 0; port < Core::WrexaCard::PortCount; ++port) {
        const quint32 rate = m_card->portInputSamplerate(port);
        if (rate > MinimumInputSamplerate)
            return rate;
    }
    return 0;
}

bool WrexaCard::rackConnected() const
{
    return m_card && m_card->rackConnected();
}

QString WrexaCard::backPlaneRateString() const
{
    // Without a card state this reads as code 0 and shows "Auto".
    switch (m_card ? m_card->backplaneRate() : 0) {
    case 0:
        return QStringLiteral("Auto");
    case 1:
        return QStringLiteral("48k Fixed");
    case 2:
        return QStringLiteral("96k Fixed");
    default:
        return QStringLiteral("Unknown");
    }
}

QString WrexaCard::spidVersion() const
{
    return m_card ? m_card->danteSpidVersion() : QString();
}

int WrexaCard::networkId() const
{
    return m_card ? m_card->networkId() : 0;
}

void WrexaCard::setNetworkId(int id)
{
    // Checked before the cast to a byte: 256 would otherwise go out as 0 and -1 as 255.
    if (id < 0 || id > 255) {
        qCWarning(uiLog) << "setNetworkId: Network id out of range:" << id;
        return;
    }
    // The id is not kept here. networkId() shows the new value after the card state has taken it
    // over and networkIdChanged() has been relayed.
    if (Core::WrexaCardController *cards = controller())
        cards->sendPellionNetworkId(quint8(id));
}

QString WrexaCard::klangSerialNumber() const
{
    return m_card ? m_card->klangSerialNumber() : QString();
}

QString WrexaCard::klangDeviceName() const
{
    return m_card ? m_card->klangDeviceName() : QString();
}

void WrexaCard::setKlangDeviceName(const QString &name)
{
    // The name is passed on as given, without a check of its length or characters here.
    if (Core::WrexaCardController *cards = controller())
        cards->sendKlangDeviceName(name);
}

QString WrexaCard::klangVersionNumber() const
{
    return m_card ? m_card->klangVersionNumber() : QString();
}

ushort WrexaCard::klangSendPort() const
{
    return m_card ? m_card->klangSendPort() : 0;
}

ushort WrexaCard::klangReceivePort() const
{
    return m_card ? m_card->klangReceivePort() : 0;
}

bool WrexaCard::madiSmuxEnabledPortA() const
{
    // Port A is index 0 and port B is index 1 in the MADI getters below as well.
    return m_card && m_card->madiSmuxEnabled(0);
}

bool WrexaCard::madiSmuxEnabledPortB() const
{
    return m_card && m_card->madiSmuxEnabled(1);
}

ushort WrexaCard::madiChannelCountPortA() const
{
    return m_card ? m_card->madiChannelCount(0) : 0;
}

ushort WrexaCard::madiChannelCountPortB() const
{
    return m_card ? m_card->madiChannelCount(1) : 0;
}

QString WrexaCard::madiDeviceNamePortA() const
{
    // Without a card state, type 0 gives "No Device", and in the transmit mode getters mode 0
    // gives "Auto".
    return madiDeviceName(m_card ? m_card->madiDeviceType(0) : 0);
}

QString WrexaCard::madiDeviceNamePortB() const
{
    return madiDeviceName(m_card ? m_card->madiDeviceType(1) : 0);
}

QString WrexaCard::madiTransmitModeNamePortA() const
{
    return madiTransmitModeName(m_card ? m_card->madiTransmitMode(0) : 0);
}

QString WrexaCard::madiTransmitModeNamePortB() const
{
    return madiTransmitModeName(m_card ? m_card->madiTransmitMode(1) : 0);
}

bool WrexaCard::madiDualPortMode() const
{
    // Port mode 1 alone counts as dual; other modes read as false.
    return m_card && m_card->madiPortMode() == 1;
}

bool WrexaCard::updateRequired() const
{
    return m_card && m_card->updateRequired();
}

void WrexaCard::setKlangExternalPorts(ushort send, ushort receive)
{
    if (Core::WrexaCardController *cards = controller())
        cards->sendKlangExternalPorts(send, receive);
}

void WrexaCard::setKlangStaticIpSetup(const QString &ip_address, const QString &netmask,
                                      const QString &gateway, bool enable_dhcp)
{
    Core::KlangIpConfig config;
    config.dhcpEnabled = enable_dhcp;
    // Pairs each text with the config member it fills. The members are references, so parsing
    // writes straight into config and no text is copied.
    const struct
    {
        const char *field;
        const QString &text;
        quint32 &value;
    } fields[] = {
        {"IP address", ip_address, config.ipAddress},
        {"netmask", netmask, config.netmask},
        {"gateway", gateway, config.gateway},
    };
    // Stops at the first bad text, before anything is sent, so the card gets a full set-up or
    // none. The three texts must parse even when DHCP is to be enabled.
    for (const auto &field : fields) {
        if (!parseIpv4(field.text, field.value)) {
            qCWarning(uiLog) << "setKlangStaticIpSetup: The" << field.field
                             << "is not an IPv4 address:" << field.text;
            return;
        }
    }
    if (Core::WrexaCardController *cards = controller())
        cards->sendKlangStaticIpConfig(config);
}

void WrexaCard::writeKlangCardLogToUsb()
{
    // Emits the controller's own signal instead of calling a send function as the other requests
    // do; Qt signals are public, so this works from outside the class.
    if (Core::WrexaCardController *cards = controller())
        emit cards->notifySendWriteKlangUsbLog();
}

void WrexaCard::onUpdateStartedChanged(Core::WrexaCardUpdateTarget target)
{
    // The microcontroller and FPGA updates share one flag and one progress value; the rack has its
    // own pair. Starting one kind clears the flag of the other.
    m_updating = target == Core::MicrocontrollerUpdate || target == Core::FpgaUpdate;
    m_rackUpdating = target == Core::RackUpdate;
    m_updateProgress = 0;
    m_rackUpdateProgress = 0;
    // Emitted after the four members are set, so a handler that reads another of them sees the new
    // state, not a mix.
    emit updatingChanged();
    emit updateProgressChanged();
    emit rackUpdatingChanged();
    emit rackUpdateProgressChanged();
}

void WrexaCard::onUpdateProcessChanged(Core::WrexaCardUpdateTarget target, uchar percent)
{
    // Touches progress and leaves the flags alone. A target that is none of the three is ignored.
    if (target == Core::MicrocontrollerUpdate || target == Core::FpgaUpdate) {
        m_updateProgress = percent;
        emit updateProgressChanged();
    } else if (target == Core::RackUpdate) {
        m_rackUpdateProgress = percent;
        emit rackUpdateProgressChanged();
    }
}

// Ends both kinds of update whatever the target or result. Progress keeps its last value until the
// next start sets it to 0.
void WrexaCard::onUpdateFinishedChanged(Core::WrexaCardUpdateTarget, bool)
{
    m_updating = false;
    m_rackUpdating = false;
    emit updatingChanged();
    emit rackUpdatingChanged();
}

} // namespace Orvenna::UI
