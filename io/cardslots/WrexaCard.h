/*
 * Declares the state that one card slot shows to the rest of the program, with the signals that
 * announce its changes. Listeners call setCardType when a card comes or goes and the other setters
 * as values arrive; readers connect to a signal and fetch the value through a getter. Changing the
 * type resets rack, Dante, network id and MADI values, so these are set after it. The update and
 * report methods keep no state and only pass events on.
 */
#pragma once

#include "model/io/IWrexaCardState.h"
#include "model/io/WrexaCardModes.h"

#include "cardslot/WrexaLogLine.h"

#include <QString>

#include <array>
#include <memory>
#include <mutex>

namespace Tervane::Wrexa {
class IWrexaLogger;
class IWrexaSettings;
} // namespace Tervane::Wrexa

namespace Orvenna::Core {

// A default object, all zero and without DHCP, is the empty record. The getter also returns it for
// an invalid record number.
struct KlangIpConfig
{
    quint32 ipAddress = 0;
    quint32 netmask = 0;
    quint32 gateway = 0;
    bool dhcpEnabled = false;

    // Assigning a fresh object applies the default initialisers, so a field added later is reset
    // without a change here.
    void clear() { *this = KlangIpConfig(); }
};

// Inputs and outputs of a card type of the card-slot library.
int inputCountFor(int cardType);
int outputCountFor(int cardType);

// The state of the card in one card slot (slot number 1 or 2). The card listeners write it on the engine
// thread while the user interface reads it: every field is read and written under one lock, getters
// return copies and signals go out after the lock is released.
class WrexaCard : public IWrexaCardState
{
    Q_OBJECT
public:
    // These two size the arrays and bound the checks in getters and setters. With a count of 8 the
    // valid ports are 0 to 7; a setter ignores any other port and emits nothing.
    static constexpr int PortCount = 8;
    static constexpr int MadiPortCount = 2;

    // Both pointers may be null: without settings no available versions are looked up, and without
    // a logger log writes nothing.
    WrexaCard(std::shared_ptr<Tervane::Wrexa::IWrexaSettings> settings,
              std::shared_ptr<Tervane::Wrexa::IWrexaLogger> logger, quint8 slotNumber);

    quint8 slotNumber() const;
    bool isConnected() const;
    int cardType() const override;
    quint8 temperature() const;
    quint32 samplerate() const;
    quint8 cpuVersion() const;
    QString fpgaDate() const;
    quint8 cpuVersionAvailable() const;
    QString fpgaDateAvailable() const;
    int backplaneRate() const;
    quint8 syncSource() const;
    bool autoSwitchSyncSource() const;
    quint32 portInputSamplerate(quint8 port) const;
    bool portLockedToFrame(quint8 port) const;
    bool samplerateConversionError() const;
    bool autoSrcEnabled() const;
    // Zero means no conversion; samplerateConversionActive treats any other value as active on a
    // type that supports it.
    int samplerateConversionDirection() const;
    bool supportsSamplerateConversion() const;
    bool samplerateConversionActive() const;
    bool rackConnected() const;
    QString danteSpidVersion() const;
    quint8 networkId() const;
    QString klangSerialNumber() const;
    QString klangDeviceName() const;
    QString klangVersionNumber() const;
    quint16 klangReceivePort() const;
    quint16 klangSendPort() const;
    // Takes record 0 or 1 and returns the whole record, so address, netmask and gateway come from
    // the same write.
    KlangIpConfig klangIpConfig(int record) const;
    int madiPortMode() const;
    bool madiSmuxEnabled(quint8 port) const;
    quint16 madiChannelCount(quint8 port) const;
    quint32 madiDeviceType(quint8 port) const;
    quint32 madiTransmitMode(quint8 port) const;
    // Compares the versions on the card with those found in the settings when the type was last
    // changed.
    bool updateRequired() const;
    int inputCount() const;
    int outputCount() const;

    void setCardStatus(quint8 temperature, quint32 samplerate, quint8 cpuVersion, const QString &fpgaDate);
    void setBackplaneRate(int rate);
    void setSyncSource(quint8 source, bool autoSwitch);
    void setPortInputSamplerate(quint8 port, quint32 rate);
    void setPortLockedToFrame(quint8 port, bool locked);
    void setAutoSrcEnabled(bool enabled);
    void setSamplerateConversionError(bool error);
    void setSamplerateConversionDirection(int direction);
    void setRackConnected(bool connected);
    void setDanteSpidVersion(const QString &version);
    void setNetworkId(quint8 id);
    void setKlangSerialNumber(const QString &serialNumber);
    void setKlangDeviceName(const QString &name);
    void setKlangVersionNumber(const QString &version);
    // The receive port comes first here. Two quint16 arguments in the wrong order would compile
    // without complaint.
    void setKlangExternalPorts(quint16 receivePort, quint16 sendPort);
    void setKlangIpConfig(int record, quint32 address, quint32 netmask, quint32 gateway, bool dhcp);
    void setMadiPortMode(int mode);
    void setMadiChannelCount(quint8 port, quint16 count);
    void setMadiDeviceType(quint8 port, quint32 type);
    void setMadiSmuxEnabled(quint8 port, bool enabled);
    void setMadiTransmitMode(quint8 port, quint32 mode);
    // Ignores a repeat of the current type; 0 removes the card.
    void setCardType(int cardType);

    // The target is a plain int and is cast to WrexaCardUpdateTarget only when the signal is
    // emitted.
    void updateStarted(int target);
    void updateFinished(int target, bool ok);
    void updateProgress(int target, quint8 percent);
    void reportInputSamplerateWarning(quint8 port);
    void reportKlangUsbLogWriteResult(int result);

    // Writes at level 2 when the logger lets that level through.
    void log(const QString &text) const;
    WrexaLogLine logLine(int level) const;

signals:
    // The state signals carry no value, so a receiver reads the getter and gets the newest state,
    // even if that changed again in between.
    void cardStatusChanged();
    void backplaneRateChanged();
    void syncSourceChanged();
    // The number is the zero-based index that the matching getter takes.
    void portInputSamplerateChanged(quint8 port_number);
    void portLockedToFrameChanged(quint8 port_number);
    void samplerateConversionActiveChanged();
    void automaticSRCOnChanged();
    void samplerateConversionErrorChanged();
    void samplerateConversionDirectionChanged();
    void rackConnectedChanged();
    void availableCodeVersionsChanged();
    // The type is written with its full namespace because Qt's meta-object system uses the name as
    // spelled in the signal's signature.
    void updateStartedChanged(Orvenna::Core::WrexaCardUpdateTarget target);
    void updateFinishedChanged(Orvenna::Core::WrexaCardUpdateTarget target, bool was_successful);
    void updateProcessChanged(Orvenna::Core::WrexaCardUpdateTarget target, quint8 percent);
    void inputSamplerateWarningNotification(quint8 port_number);
    void danteSpidVersionChanged();
    void pellionOptocoreNetworkIdChanged();
    // Shared by the mode and all per-port MADI values, so a receiver cannot tell which one changed
    // and has to read them all.
    void madiSpecificDataChanged();
    void klangSpecificDataChanged();

private:
    // The three templates are defined in the source file, so they can be used only there.
    template <typename Value> bool store(Value &field, const Value &value);
    template <typename First, typename Second>
    bool storePair(First &first, const First &firstValue, Second &second, const Second &secondValue);
    template <typename Value> Value read(const Value &field) const;
    void attachCard(int cardType);
    void clearCardStatus();
    void clearCardData();

    // These three are const and set in the constructor, so they are read without the lock.
    const std::shared_ptr<Tervane::Wrexa::IWrexaSettings> m_settings;
    const std::shared_ptr<Tervane::Wrexa::IWrexaLogger> m_logger;
    const quint8 m_slotNumber;

    // Mutable so that const getters can lock it. It guards every field declared below.
    mutable std::mutex m_mutex;
    quint8 m_temperature = 0;
    quint32 m_samplerate = 0;
    quint8 m_cpuVersion = 0;
    QString m_fpgaDate;
    quint8 m_cpuVersionAvailable = 0;
    QString m_fpgaDateAvailable;
    // Zero is an empty slot, so a new object starts as not connected.
    int m_cardType = 0;
    int m_backplaneRate = 0;
    quint8 m_syncSource = 255;
    bool m_autoSwitchSyncSource = false;
    std::array<quint32, PortCount> m_portInputSamplerate{};
    std::array<bool, PortCount> m_portLockedToFrame{};
    bool m_samplerateConversionError = false;
    bool m_autoSrcEnabled = false;
    int m_samplerateConversionDirection = 0;
    bool m_rackConnected = false;
    QString m_danteSpidVersion;
    quint8 m_networkId = 0;
    QString m_klangSerialNumber;
    QString m_klangDeviceName;
    QString m_klangVersionNumber;
    quint16 m_klangReceivePort = 0;
    quint16 m_klangSendPort = 0;
    // The DHCP flag of record 1 stays false, because setKlangIpConfig accepts it for record 0
    // only.
    std::array<KlangIpConfig, 2> m_klangIpConfig{};
    int m_madiPortMode = 1;
    std::array<bool, MadiPortCount> m_madiSmuxEnabled{};
    std::array<quint16, MadiPortCount> m_madiChannelCount{};
    std::array<quint32, MadiPortCount> m_madiDeviceType{};
    // Has to match NoTransmitMode in the source file, which is written here again at each type
    // change.
    std::array<quint32, MadiPortCount> m_madiTransmitMode{8, 8};
};

} // namespace Orvenna::Core
