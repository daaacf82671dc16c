/*
 * Keeps the last known state of the card in one slot and tells listeners when it changes. Setters
 * compare and write under the mutex and emit after it, and getters copy values out under the same
 * mutex. A new card type starts a chain: setCardType resets the available versions, then
 * attachCard looks up firmware images or clearCardStatus empties the slot, and clearCardData drops
 * card-specific values such as the rack and MADI data. Such values therefore have to be set after
 * the type. Update progress and results are not stored, only passed on as signals and log lines.
 */
#include "io/cardslots/WrexaCard.h"

#include "assembly/console/NotificationCenter.h"
#include "cardslot/IWrexaFirmwareFile.h"
#include "cardslot/IWrexaLogger.h"
#include "cardslot/IWrexaSettings.h"
#include "cardslot/WrexaCardTypes.h"

namespace Orvenna::Core {

namespace {

// Card type 0 stands for an empty slot: isConnected tests for it and setCardType takes it as the
// removal of a card.
constexpr int NoCard = 0;
// Written on removal and equal to the initial value of m_syncSource, so the sync source of an
// emptied slot reads like that of a slot never filled.
constexpr quint8 FollowHost = 255;
// Returned for a port out of range and written at each type change. It equals the initial values
// of m_madiTransmitMode in the header, so the two have to change together.
constexpr quint32 NoTransmitMode = 8;

} // namespace

// Inputs and outputs have separate tables because some types are not symmetric: type 21 gives 16
// inputs and 0 outputs, type 36 gives 32 inputs and 64 outputs. A type without a case, including 0
// for an empty slot, gives 0.
int inputCountFor(int cardType)
{
    switch (cardType) {
    case 20:
    case 24:
    case 25:
    case 27:
    case 31:
    case 32:
    case 37:
        return 64;
    case 21:
    case 23:
        return 16;
    case 29:
        return 56;
    case 30:
        return 8;
    case 36:
        return 32;
    default:
        return 0;
    }
}

// Types 22, 26 and 34 have a case only here, so they have outputs but no inputs. A new card type
// needs an entry in both switches unless one of its counts is 0.
int outputCountFor(int cardType)
{
    switch (cardType) {
    case 20:
    case 24:
    case 25:
    case 27:
    case 31:
    case 32:
    case 36:
    case 37:
        return 64;
    case 22:
    case 23:
    case 26:
        return 16;
    case 29:
        return 56;
    case 34:
        return 40;
    default:
        return 0;
    }
}

WrexaCard::WrexaCard(std::shared_ptr<Tervane::Wrexa::IWrexaSettings> settings,
                     std::shared_ptr<Tervane::Wrexa::IWrexaLogger> logger, quint8 slotNumber)
    : m_settings(std::move(settings)), m_logger(std::move(logger)), m_slotNumber(slotNumber)
{}

// Returns true only if the value differed, which the setters use to decide whether to emit.
// Comparison and write share one lock, so no other writer can come between them. Storing 48000
// twice over an initial 0 gives true, then false, and so one signal.
template <typename Value> bool WrexaCard::store(Value &field, const Value &value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (field == value)
        return false;
    field = value;
    return true;
}

// Writes two fields in one step, so that updateRequired, which reads both versions under one lock,
// never meets a half-written pair. One changed field is enough for true: going from (1, false) to
// (1, true) leads to one signal.
template <typename First, typename Second>
bool WrexaCard::storePair(First &first, const First &firstValue, Second &second, const Second &secondValue)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool changed = first != firstValue || second != secondValue;
    first = firstValue;
    second = secondValue;
    return changed;
}

// The return value is copied before the guard releases the lock, so the caller gets its own copy.
// The mutex is not recursive, so neither this nor a getter built on it may be called while m_mutex
// is held.
template <typename Value> Value WrexaCard::read(const Value &field) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return field;
}

quint8 WrexaCard::slotNumber() const
{
    return m_slotNumber;
}

bool WrexaCard::isConnected() const
{
    return read(m_cardType) != NoCard;
}

int WrexaCard::cardType() const
{
    return read(m_cardType);
}

quint8 WrexaCard::temperature() const
{
    return read(m_temperature);
}

quint32 WrexaCard::samplerate() const
{
    return read(m_samplerate);
}

quint8 WrexaCard::cpuVersion() const
{
    return read(m_cpuVersion);
}

QString WrexaCard::fpgaDate() const
{
    return read(m_fpgaDate);
}

quint8 WrexaCard::cpuVersionAvailable() const
{
    return read(m_cpuVersionAvailable);
}

QString WrexaCard::fpgaDateAvailable() const
{
    return read(m_fpgaDateAvailable);
}

int WrexaCard::backplaneRate() const
{
    return read(m_backplaneRate);
}

quint8 WrexaCard::syncSource() const
{
    return read(m_syncSource);
}

bool WrexaCard::autoSwitchSyncSource() const
{
    return read(m_autoSwitchSyncSource);
}

// The range check comes first, so a port of 8 or more never indexes the array. It gives 0, the
// same as a port whose rate has been reset.
quint32 WrexaCard::portInputSamplerate(quint8 port) const
{
    return port < PortCount ? read(m_portInputSamplerate[port]) : 0;
}

bool WrexaCard::portLockedToFrame(quint8 port) const
{
    return port < PortCount && read(m_portLockedToFrame[port]);
}

bool WrexaCard::samplerateConversionError() const
{
    return read(m_samplerateConversionError);
}

bool WrexaCard::autoSrcEnabled() const
{
    return read(m_autoSrcEnabled);
}

int WrexaCard::samplerateConversionDirection() const
{
    return read(m_samplerateConversionDirection);
}

// Decided by the card type alone, so an empty slot gives false.
bool WrexaCard::supportsSamplerateConversion() const
{
    const int type = cardType();
    return type == 20 || type == 24 || type == 31;
}

// Both parts must hold: type 20 with direction 1 gives true, while type 25 with direction 1 or
// type 20 with direction 0 gives false.
bool WrexaCard::samplerateConversionActive() const
{
    return supportsSamplerateConversion() && samplerateConversionDirection() != 0;
}

bool WrexaCard::rackConnected() const
{
    return read(m_rackConnected);
}

QString WrexaCard::danteSpidVersion() const
{
    return read(m_danteSpidVersion);
}

quint8 WrexaCard::networkId() const
{
    return read(m_networkId);
}

QString WrexaCard::klangSerialNumber() const
{
    return read(m_klangSerialNumber);
}

QString WrexaCard::klangDeviceName() const
{
    return read(m_klangDeviceName);
}

QString WrexaCard::klangVersionNumber() const
{
    return read(m_klangVersionNumber);
}

quint16 WrexaCard::klangReceivePort() const
{
    return read(m_klangReceivePort);
}

quint16 WrexaCard::klangSendPort() const
{
    return read(m_klangSendPort);
}

// A record other than 0 or 1 gives an all-default configuration instead of indexing outside the
// array of two.
KlangIpConfig WrexaCard::klangIpConfig(int record) const
{
    return record == 0 || record == 1 ? read(m_klangIpConfig[std::size_t(record)]) : KlangIpConfig();
}

int WrexaCard::madiPortMode() const
{
    return read(m_madiPortMode);
}

bool WrexaCard::madiSmuxEnabled(quint8 port) const
{
    return port < MadiPortCount && read(m_madiSmuxEnabled[port]);
}

quint16 WrexaCard::madiChannelCount(quint8 port) const
{
    return port < MadiPortCount ? read(m_madiChannelCount[port]) : 0;
}

// A port of 2 or more gives 4, which differs from the 0 that a valid port holds at the start and
// after a type change.
quint32 WrexaCard::madiDeviceType(quint8 port) const
{
    return port < MadiPortCount ? read(m_madiDeviceType[port]) : 4;
}

quint32 WrexaCard::madiTransmitMode(quint8 port) const
{
    return port < MadiPortCount ? read(m_madiTransmitMode[port]) : NoTransmitMode;
}

// Reads the fields directly under one lock, so that card type and versions belong to the same
// moment. A CPU version of 0 means no status has arrived yet or it was cleared, and gives false.
// With version 7 on the card and 9 available the result is true; with 9 on both sides the FPGA
// dates decide.
bool WrexaCard::updateRequired() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cardType != NoCard && m_cpuVersion != 0 &&
           (m_cpuVersion != m_cpuVersionAvailable || m_fpgaDate != m_fpgaDateAvailable);
}

int WrexaCard::inputCount() const
{
    return inputCountFor(cardType());
}

int WrexaCard::outputCount() const
{
    return outputCountFor(cardType());
}

// Four values arrive together and are written under one lock, so that one report causes at most
// one signal.
void WrexaCard::setCardStatus(quint8 temperature, quint32 samplerate, quint8 cpuVersion,
                              const QString &fpgaDate)
{
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        changed = m_temperature != temperature || m_samplerate != samplerate || m_cpuVersion != cpuVersion ||
                  m_fpgaDate != fpgaDate;
        m_temperature = temperature;
        m_samplerate = samplerate;
        m_cpuVersion = cpuVersion;
        m_fpgaDate = fpgaDate;
    }
    // Emitted outside the block because a directly connected receiver may call a getter at once,
    // which would block on the mutex if it were still held.
    if (changed)
        emit cardStatusChanged();
}

// The first comparison keeps an unchanged rate out of the log. The store compares again under its
// own lock and decides on the signal.
void WrexaCard::setBackplaneRate(int rate)
{
    if (read(m_backplaneRate) == rate)
        return;
    log(QStringLiteral("Backplane rate changed to: %1").arg(rate));
    if (store(m_backplaneRate, rate))
        emit backplaneRateChanged();
}

void WrexaCard::setSyncSource(quint8 source, bool autoSwitch)
{
    if (storePair(m_syncSource, source, m_autoSwitchSyncSource, autoSwitch))
        emit syncSourceChanged();
}

void WrexaCard::setPortInputSamplerate(quint8 port, quint32 rate)
{
    if (port < PortCount && store(m_portInputSamplerate[port], rate))
        emit portInputSamplerateChanged(port);
}

void WrexaCard::setPortLockedToFrame(quint8 port, bool locked)
{
    if (port < PortCount && store(m_portLockedToFrame[port], locked))
        emit portLockedToFrameChanged(port);
}

void WrexaCard::setAutoSrcEnabled(bool enabled)
{
    if (store(m_autoSrcEnabled, enabled))
        emit automaticSRCOnChanged();
}

void WrexaCard::setSamplerateConversionError(bool error)
{
    if (store(m_samplerateConversionError, error))
        emit samplerateConversionErrorChanged();
}

// The active state is derived from the direction, so its signal goes out with each change of
// direction, even from 1 to 2 where the state itself stays the same.
void WrexaCard::setSamplerateConversionDirection(int direction)
{
    if (!store(m_samplerateConversionDirection, direction))
        return;
    emit samplerateConversionDirectionChanged();
    emit samplerateConversionActiveChanged();
}

void WrexaCard::setRackConnected(bool connected)
{
    if (store(m_rackConnected, connected))
        emit rackConnectedChanged();
}

void WrexaCard::setDanteSpidVersion(const QString &version)
{
    if (store(m_danteSpidVersion, version))
        emit danteSpidVersionChanged();
}

void WrexaCard::setNetworkId(quint8 id)
{
    if (store(m_networkId, id))
        emit pellionOptocoreNetworkIdChanged();
}

void WrexaCard::setKlangSerialNumber(const QString &serialNumber)
{
    if (store(m_klangSerialNumber, serialNumber))
        emit klangSpecificDataChanged();
}

void WrexaCard::setKlangDeviceName(const QString &name)
{
    if (store(m_klangDeviceName, name))
        emit klangSpecificDataChanged();
}

void WrexaCard::setKlangVersionNumber(const QString &version)
{
    if (store(m_klangVersionNumber, version))
        emit klangSpecificDataChanged();
}

void WrexaCard::setKlangExternalPorts(quint16 receivePort, quint16 sendPort)
{
    if (storePair(m_klangReceivePort, receivePort, m_klangSendPort, sendPort))
        emit klangSpecificDataChanged();
}

void WrexaCard::setKlangIpConfig(int record, quint32 address, quint32 netmask, quint32 gateway, bool dhcp)
{
    if (record != 0 && record != 1)
        return;
    // Only record 0 can carry the DHCP flag: a call with record 1 and dhcp true stores false.
    const KlangIpConfig config{address, netmask, gateway, record == 0 && dhcp};
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        KlangIpConfig &stored = m_klangIpConfig[std::size_t(record)];
        // Compared field by field because KlangIpConfig has no equality operator, which is also
        // why store cannot be used here. A field added to the struct has to be added to this
        // comparison, or its changes go unreported.
        changed = stored.ipAddress != config.ipAddress || stored.netmask != config.netmask ||
                  stored.gateway != config.gateway || stored.dhcpEnabled != config.dhcpEnabled;
        stored = config;
    }
    if (changed)
        emit klangSpecificDataChanged();
}

void WrexaCard::setMadiPortMode(int mode)
{
    if (store(m_madiPortMode, mode))
        emit madiSpecificDataChanged();
}

void WrexaCard::setMadiChannelCount(quint8 port, quint16 count)
{
    if (port < MadiPortCount && store(m_madiChannelCount[port], count))
        emit madiSpecificDataChanged();
}

void WrexaCard::setMadiDeviceType(quint8 port, quint32 type)
{
    if (port < MadiPortCount && store(m_madiDeviceType[port], type))
        emit madiSpecificDataChanged();
}

void WrexaCard::setMadiSmuxEnabled(quint8 port, bool enabled)
{
    if (port < MadiPortCount && store(m_madiSmuxEnabled[port], enabled))
        emit madiSpecificDataChanged();
}

void WrexaCard::setMadiTransmitMode(quint8 port, quint32 mode)
{
    if (port < MadiPortCount && store(m_madiTransmitMode[port], mode))
        emit madiSpecificDataChanged();
}

// Entry point for inserting, swapping and removing a card. A swap from type 20 to 24 goes straight
// to attachCard, so the stored temperature and rates stay until new ones are set; only type 0
// clears them.
void WrexaCard::setCardType(int cardType)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Repeating the current type does nothing, so data already collected for the card is kept
        // and no signal goes out.
        if (m_cardType == cardType)
            return;
        m_cardType = cardType;
        // Reset in the same lock as the type, so that no reader pairs the new type with the
        // firmware versions found for the old one.
        m_cpuVersionAvailable = 0;
        m_fpgaDateAvailable = QStringLiteral("-");
    }
    // Sent before the firmware lookup, so a receiver that reads the available versions here still
    // gets 0 and "-". The signal in clearCardData tells it when to read again.
    emit connectedCardChanged();
    if (cardType != NoCard)
        attachCard(cardType);
    else
        clearCardStatus();
    clearCardData();
}

void WrexaCard::attachCard(int cardType)
{
    log(QStringLiteral("WREXA card changed to: %1")
            .arg(QString::fromLatin1(Tervane::Wrexa::cardTypeName(cardType))));
    // These lines print the stored status, so they show the card's own values only if
    // setCardStatus ran before setCardType.
    log(QStringLiteral("Temperature:         %1 C").arg(temperature()));
    log(QStringLiteral("CPU version:         %1").arg(cpuVersion()));
    log(QStringLiteral("FPGA date:           %1").arg(fpgaDate()));
    log(QStringLiteral("Samplerate:          %1").arg(samplerate()));
    // Without settings there is no lookup and the available versions keep their reset values.
    if (!m_settings)
        return;
    // Both under one lock, so that no reader sees one version of the new card and one of none.
    const auto cpuImage = m_settings->firmwareFile(cardType, MicrocontrollerUpdate);
    const auto fpgaImage = m_settings->firmwareFile(cardType, FpgaUpdate);
    // The fallback reads are arguments and so finish before storePair takes the lock; inside it
    // they would block on the same mutex. When an image is not found, the matching field keeps 0
    // or "-".
    storePair(m_cpuVersionAvailable,
              cpuImage ? quint8(cpuImage->firmwareVersion()) : read(m_cpuVersionAvailable),
              m_fpgaDateAvailable,
              fpgaImage ? QString::fromStdString(fpgaImage->versionText()) : read(m_fpgaDateAvailable));
}

// Runs for card type 0 only. It emits just for values that really change, so clearing a slot that
// holds defaults causes no status signal.
void WrexaCard::clearCardStatus()
{
    bool statusCleared = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        statusCleared = m_temperature != 0 || m_samplerate != 0 || m_cpuVersion != 0 || !m_fpgaDate.isEmpty();
        m_temperature = 0;
        m_samplerate = 0;
        m_cpuVersion = 0;
        m_fpgaDate.clear();
    }
    if (statusCleared)
        emit cardStatusChanged();
    // Tested first so that a rate already at 0 adds no log line. The line is written before the
    // store, as in setBackplaneRate.
    if (read(m_backplaneRate) != 0) {
        log(QStringLiteral("Backplane rate changed to: %1").arg(0));
        store(m_backplaneRate, 0);
        emit backplaneRateChanged();
    }
    setSyncSource(FollowHost, false);
    setSamplerateConversionError(false);
    setAutoSrcEnabled(false);
    setSamplerateConversionDirection(0);
    // Going through the setters gives a signal for each port that held a value: if only port 3 had
    // a rate and a lock, two signals go out, both with number 3.
    for (quint8 port = 0; port < PortCount; ++port) {
        setPortInputSamplerate(port, 0);
        setPortLockedToFrame(port, false);
    }
    log(QStringLiteral("WREXA card removed from WREXA slot!"));
}

// Runs after both insertion and removal, because a swapped card must not inherit values from the
// one before it.
void WrexaCard::clearCardData()
{
    // Sent here for both paths of setCardType: by now the versions are either filled in by
    // attachCard or left at their reset values.
    emit availableCodeVersionsChanged();
    setRackConnected(false);
    setDanteSpidVersion(QString());
    setNetworkId(0);
    setKlangSerialNumber(QString());
    setKlangDeviceName(QString());
    setKlangVersionNumber(QString());
    setKlangExternalPorts(0, 0);
    {
        // Resets the MADI fields directly under one lock. Going through the setters would take
        // nine calls, one for the mode and four for each of the two ports, with up to nine
        // signals.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_madiPortMode = 0;
        m_madiSmuxEnabled.fill(false);
        m_madiChannelCount.fill(0);
        m_madiDeviceType.fill(0);
        m_madiTransmitMode.fill(NoTransmitMode);
    }
    // Sent without a comparison, so receivers refresh at each type change even if the MADI values
    // were already at their defaults.
    emit madiSpecificDataChanged();
}

// Reports to two audiences: the notification centre learns the slot number, while listeners of
// this object get only the target, as the object already stands for one slot.
void WrexaCard::updateStarted(int target)
{
    auto *centre = NotificationCenter::instance();
    switch (target) {
    case MicrocontrollerUpdate:
        emit centre->notifyTivaUpdateStarted(m_slotNumber);
        log(QStringLiteral("Tiva update started."));
        break;
    case FpgaUpdate:
        emit centre->notifyFpgaUpdateStarted(m_slotNumber);
        log(QStringLiteral("Fpga update started."));
        break;
    case RackUpdate:
        emit centre->notifyRackUpdateStarted(m_slotNumber);
        log(QStringLiteral("Rack update started."));
        break;
    // Any other target causes no notification and no log line, but the signal after the switch
    // still carries it.
    default:
        break;
    }
    emit updateStartedChanged(WrexaCardUpdateTarget(target));
}

// Mirrors updateStarted, with the result added. The text is built once, so a failed rack update
// logs "Rack update failed."
void WrexaCard::updateFinished(int target, bool ok)
{
    auto *centre = NotificationCenter::instance();
    const QString result = ok ? QStringLiteral("finished successfully") : QStringLiteral("failed");
    switch (target) {
    case MicrocontrollerUpdate:
        emit centre->notifyTivaUpdateFinished(m_slotNumber, ok);
        log(QStringLiteral("Tiva update %1.").arg(result));
        break;
    case FpgaUpdate:
        emit centre->notifyFpgaUpdateFinished(m_slotNumber, ok);
        log(QStringLiteral("Fpga update %1.").arg(result));
        break;
    case RackUpdate:
        emit centre->notifyRackUpdateFinished(m_slotNumber, ok);
        log(QStringLiteral("Rack update %1.").arg(result));
        break;
    default:
        break;
    }
    emit updateFinishedChanged(WrexaCardUpdateTarget(target), ok);
}

// Nothing is stored or compared, so repeated percentages are passed on each time, and only to
// listeners of this object.
void WrexaCard::updateProgress(int target, quint8 percent)
{
    emit updateProcessChanged(WrexaCardUpdateTarget(target), percent);
}

void WrexaCard::reportInputSamplerateWarning(quint8 port)
{
    emit inputSamplerateWarningNotification(port);
}

void WrexaCard::reportKlangUsbLogWriteResult(int result)
{
    emit NotificationCenter::instance()->notifyKlangUsbLogWriteResult(m_slotNumber,
                                                                      KlangUsbLogWriteResult(result));
}

// A null logger silently drops the text. The level is tested first, so the conversion to
// std::string is made only for lines that will be handed over.
void WrexaCard::log(const QString &text) const
{
    if (m_logger && m_logger->isEnabled(2))
        m_logger->log(2, m_slotNumber, text.toStdString());
}

// Hands the logger on without testing it for null or for the level, unlike log.
WrexaLogLine WrexaCard::logLine(int level) const
{
    return WrexaLogLine(m_logger, level, m_slotNumber);
}

} // namespace Orvenna::Core
