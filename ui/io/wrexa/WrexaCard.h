/*
 * Declares the QML face of one card slot: properties, the enums they use, the requests QML can
 * make and the signals that refresh bindings. Several properties share one change signal, so a
 * single emission makes QML read a whole group again. Most getters go through to the core card
 * state, while the update flags and progress live in this object and are set by its public slots.
 * The card's IP settings are split off into two KlangIpConfiguration objects that exist as long as
 * this one does.
 */
#pragma once

#include "model/io/WrexaCardModes.h"

#include <QObject>
#include <QString>

#include <memory>

namespace Orvenna::Core {
// Declared only by name, since this header just holds pointers to them; the source file includes
// the full types.
class IWrexaPort;
class WrexaCard;
class WrexaCardController;
} // namespace Orvenna::Core

namespace Orvenna::UI {

class KlangIpConfiguration;

// The card in one card slot as QML shows it. Every value is read from the core card state, which
// "EngineThread" writes under its lock and hands out as copies; requests go to the slot's card
// controller, and the new values come back through the card state's signals.
class WrexaCard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool connected READ connected NOTIFY cardTypeChanged)
    Q_PROPERTY(int cpuVersion READ cpuVersion NOTIFY cpuVersionChanged)
    Q_PROPERTY(int cpuVersionAvailable READ cpuVersionAvailable NOTIFY cpuVersionAvailableChanged)
    Q_PROPERTY(uint cardSamplerate READ cardSamplerate NOTIFY cardSamplerateChanged)
    Q_PROPERTY(QString fpgaDate READ fpgaDate NOTIFY fpgaDateChanged)
    Q_PROPERTY(QString fpgaDateAvailable READ fpgaDateAvailable NOTIFY fpgaDateAvailableChanged)
    Q_PROPERTY(int temperature READ temperature NOTIFY temperatureChanged)
    Q_PROPERTY(int inputCount READ inputCount NOTIFY inputCountChanged)
    Q_PROPERTY(int outputCount READ outputCount NOTIFY outputCountChanged)
    Q_PROPERTY(bool supportsSamplerateConversion READ supportsSamplerateConversion NOTIFY cardTypeChanged)
    Q_PROPERTY(bool supportsUpdating READ supportsUpdating NOTIFY cardTypeChanged)
    Q_PROPERTY(WrexaSyncSource syncSource READ syncSource NOTIFY syncSourceChanged)
    Q_PROPERTY(bool autoSwitchSyncSource READ autoSwitchSyncSource NOTIFY syncSourceChanged)
    Q_PROPERTY(WrexaCardType wrexaCardType READ wrexaCardType NOTIFY cardTypeChanged)
    Q_PROPERTY(SrcDirection srcDirection READ srcDirection NOTIFY samplerateConvertDirectionChanged)
    Q_PROPERTY(QString cardName READ cardName NOTIFY cardTypeChanged)
    Q_PROPERTY(bool autoSRCEnabled READ autoSRCEnabled NOTIFY autoSRCEnabledChanged)
    Q_PROPERTY(bool samplerateConversionActive READ samplerateConversionActive NOTIFY
                   samplerateConversionActiveChanged)
    Q_PROPERTY(uint cardInputSamplerate READ cardInputSamplerate NOTIFY cardInputSamplerateChanged)
    Q_PROPERTY(bool rackConnected READ rackConnected NOTIFY rackConnectedChanged)
    Q_PROPERTY(QString backPlaneRateString READ backPlaneRateString NOTIFY backPlaneRateChanged)
    Q_PROPERTY(QString spidVersion READ spidVersion NOTIFY spidVersionChanged)
    Q_PROPERTY(int networkId READ networkId WRITE setNetworkId NOTIFY networkIdChanged)
    Q_PROPERTY(QString klangSerialNumber READ klangSerialNumber NOTIFY klangDataChanged)
    Q_PROPERTY(QString klangDeviceName READ klangDeviceName WRITE setKlangDeviceName NOTIFY klangDataChanged)
    Q_PROPERTY(QString klangVersionNumber READ klangVersionNumber NOTIFY klangDataChanged)
    Q_PROPERTY(ushort klangSendPort READ klangSendPort NOTIFY klangDataChanged)
    Q_PROPERTY(ushort klangReceivePort READ klangReceivePort NOTIFY klangDataChanged)
    Q_PROPERTY(Orvenna::UI::KlangIpConfiguration *klangDynamicIpSetup READ klangDynamicIpSetup CONSTANT)
    Q_PROPERTY(Orvenna::UI::KlangIpConfiguration *klangStaticIpSetup READ klangStaticIpSetup CONSTANT)
    Q_PROPERTY(bool madiSmuxEnabledPortA READ madiSmuxEnabledPortA NOTIFY madiPropertyChanged)
    Q_PROPERTY(bool madiSmuxEnabledPortB READ madiSmuxEnabledPortB NOTIFY madiPropertyChanged)
    Q_PROPERTY(ushort madiChannelCountPortA READ madiChannelCountPortA NOTIFY madiPropertyChanged)
    Q_PROPERTY(ushort madiChannelCountPortB READ madiChannelCountPortB NOTIFY madiPropertyChanged)
    Q_PROPERTY(QString madiDeviceNamePortA READ madiDeviceNamePortA NOTIFY madiPropertyChanged)
    Q_PROPERTY(QString madiDeviceNamePortB READ madiDeviceNamePortB NOTIFY madiPropertyChanged)
    Q_PROPERTY(QString madiTransmitModeNamePortA READ madiTransmitModeNamePortA NOTIFY madiPropertyChanged)
    Q_PROPERTY(QString madiTransmitModeNamePortB READ madiTransmitModeNamePortB NOTIFY madiPropertyChanged)
    Q_PROPERTY(bool madiDualPortMode READ madiDualPortMode NOTIFY madiPropertyChanged)
    Q_PROPERTY(bool updating READ updating NOTIFY updatingChanged)
    Q_PROPERTY(int updateProgress READ updateProgress NOTIFY updateProgressChanged)
    Q_PROPERTY(bool updateRequired READ updateRequired NOTIFY updateRequiredChanged)
    Q_PROPERTY(bool rackUpdating READ rackUpdating NOTIFY rackUpdatingChanged)
    Q_PROPERTY(int rackUpdateProgress READ rackUpdateProgress NOTIFY rackUpdateProgressChanged)

public:
    // The values are the card type codes of the core, and wrexaCardType() casts a code without
    // checking it. Renumbering an entry would break that match and the one with cardNameOf(). A
    // code with no entry here arrives in QML as a bare number.
    enum WrexaCardType
    {
        None = 0,
        Madi = 20,
        // Shown as "ADC" by cardNameOf(), and LineOut as "DAC".
        LineIn = 21,
        LineOut = 22,
        Aes = 23,
        // Shown as "Madi-C", while Madi above is shown as "Madi-B".
        MadiCat5 = 24,
        // Shown as "Waves" by cardNameOf().
        SoundGrid = 25,
        Aviom = 26,
        Dante = 27,
        Optocore = 28,
        Pellion = 29,
        MicIn = 30,
        Dante6496 = 31,
        Tarnak = 32,
        Amm = 33,
        // Shown as "ME" by cardNameOf().
        DudidIzeroMe = 34,
        Klang = 36,
    };
    Q_ENUM(WrexaCardType)

    enum SrcDirection
    {
        // Also the result when there is no card state.
        Off = 0,
        Down = 1,
        Up = 2,
    };
    Q_ENUM(SrcDirection)

    enum WrexaSyncSource
    {
        // The entries 0 to 9 and 253 to 255 are cast from the core's value, so the numbers have to
        // stay as they are.
        SyncSource_0 = 0,
        SyncSource_1 = 1,
        SyncSource_2 = 2,
        SyncSource_3 = 3,
        SyncSource_4 = 4,
        SyncSource_5 = 5,
        SyncSource_6 = 6,
        SyncSource_7 = 7,
        SyncSource_8 = 8,
        SyncSource_9 = 9,
        FreeRun48K = 253,
        WordClock = 254,
        // Also what syncSource() returns without a card state.
        SyncToHost = 255,
    };
    Q_ENUM(WrexaSyncSource)

    WrexaCard(std::shared_ptr<Orvenna::Core::IWrexaPort> port, QObject *parent);

    // The slot number of the card state, 1 or 2; 0 without one.
    int slotNumber() const;

    bool connected() const;
    int cpuVersion() const;
    int cpuVersionAvailable() const;
    // The rate of the card itself. cardInputSamplerate() differs from it: that one looks through
    // the rates reported at the card's ports.
    uint cardSamplerate() const;
    // Both dates are shown in the system locale's short format when the card's text parses as a
    // date, and otherwise as plain text.
    QString fpgaDate() const;
    QString fpgaDateAvailable() const;
    int temperature() const;
    int inputCount() const;
    int outputCount() const;
    bool supportsSamplerateConversion() const;
    // True without a card state too, as it rules out one card type and does not ask whether a card
    // is there.
    bool supportsUpdating() const;
    WrexaSyncSource syncSource() const;
    bool autoSwitchSyncSource() const;
    WrexaCardType wrexaCardType() const;
    SrcDirection srcDirection() const;
    QString cardName() const;
    bool autoSRCEnabled() const;
    bool samplerateConversionActive() const;
    uint cardInputSamplerate() const;
    bool rackConnected() const;
    QString backPlaneRateString() const;
    QString spidVersion() const;
    int networkId() const;
    // Takes 0 to 255; other values are logged and dropped. The getter keeps the old id until the
    // card state reports the new one.
    void setNetworkId(int id);
    QString klangSerialNumber() const;
    QString klangDeviceName() const;
    // Sends a request, so reading klangDeviceName() straight afterwards can still give the old
    // name.
    void setKlangDeviceName(const QString &name);
    QString klangVersionNumber() const;
    ushort klangSendPort() const;
    ushort klangReceivePort() const;
    // The pointers stay the same for the life of this object, hence CONSTANT on the two
    // properties. Changes inside a set-up are announced by its own dataChanged().
    KlangIpConfiguration *klangDynamicIpSetup() const { return m_dynamicIpSetup; }
    KlangIpConfiguration *klangStaticIpSetup() const { return m_staticIpSetup; }
    bool madiSmuxEnabledPortA() const;
    bool madiSmuxEnabledPortB() const;
    ushort madiChannelCountPortA() const;
    ushort madiChannelCountPortB() const;
    QString madiDeviceNamePortA() const;
    QString madiDeviceNamePortB() const;
    QString madiTransmitModeNamePortA() const;
    QString madiTransmitModeNamePortB() const;
    bool madiDualPortMode() const;
    // Covers microcontroller and FPGA updates, with updateProgress() as its percentage; rack
    // updates have the separate pair below.
    bool updating() const { return m_updating; }
    int updateProgress() const { return m_updateProgress; }
    bool updateRequired() const;
    bool rackUpdating() const { return m_rackUpdating; }
    int rackUpdateProgress() const { return m_rackUpdateProgress; }

    // The two ports go out in one request, so to change one of them the caller passes the present
    // value of the other.
    Q_INVOKABLE void setKlangExternalPorts(ushort send, ushort receive);
    // Refused with a warning when a text is not an IPv4 address.
    Q_INVOKABLE void setKlangStaticIpSetup(const QString &ip_address, const QString &netmask,
                                           const QString &gateway, bool enable_dhcp);
    // Does nothing when the port has no controller, and gives the caller no sign of it.
    Q_INVOKABLE void writeKlangCardLogToUsb();

    // The card-slot library's short name of a card type code.
    static QString cardNameOf(int cardType);

public slots:
    // Wired to the card state's signals in relayCardSignals(). The expected order is started, any
    // number of progress reports, then finished; a progress report alone does not set an updating
    // flag.
    void onUpdateStartedChanged(Orvenna::Core::WrexaCardUpdateTarget target);
    void onUpdateFinishedChanged(Orvenna::Core::WrexaCardUpdateTarget target, bool was_successful);
    void onUpdateProcessChanged(Orvenna::Core::WrexaCardUpdateTarget target, uchar percent);

signals:
    // Serves five properties that follow from the card type: connected, cardName, wrexaCardType,
    // supportsUpdating and supportsSamplerateConversion.
    void cardTypeChanged();
    // Raised both when the card is exchanged and when its status changes, as is fpgaDateChanged().
    void cpuVersionChanged();
    void cpuVersionAvailableChanged();
    void cardSamplerateChanged();
    void fpgaDateChanged();
    void fpgaDateAvailableChanged();
    void temperatureChanged();
    void inputCountChanged();
    void outputCountChanged();
    // Also announces autoSwitchSyncSource.
    void syncSourceChanged();
    void samplerateConvertDirectionChanged();
    void autoSRCEnabledChanged();
    void samplerateConversionActiveChanged();
    void cardInputSamplerateChanged();
    void rackConnectedChanged();
    void backPlaneRateChanged();
    void spidVersionChanged();
    void networkIdChanged();
    // Covers the serial number, device name, version and the two ports, but not the IP set-ups.
    void klangDataChanged();
    // Shared by the nine MADI properties, so a change on port A makes bindings for port B read
    // again as well.
    void madiPropertyChanged();
    void updatingChanged();
    void updateProgressChanged();
    // Raised on a status change, on new available versions and at the end of an update, as each
    // can alter the answer.
    void updateRequiredChanged();
    void rackUpdatingChanged();
    void rackUpdateProgressChanged();

private:
    void relayCardSignals();
    Orvenna::Core::WrexaCardController *controller() const;

    // The order of these four members matters: m_card is taken from m_port, and the two set-ups
    // are built with m_card.
    const std::shared_ptr<Orvenna::Core::IWrexaPort> m_port;
    // Kept alive by the port.
    const std::shared_ptr<Orvenna::Core::WrexaCard> m_card;
    // Both are children of this object, so Qt deletes them with it. Each also holds its own share
    // of the card state.
    KlangIpConfiguration *const m_dynamicIpSetup;
    KlangIpConfiguration *const m_staticIpSetup;
    // The update state is kept here because it comes from signals and is not read back from the
    // card state. An object created during an update shows no update until the next start.
    bool m_updating = false;
    bool m_rackUpdating = false;
    int m_updateProgress = 0;
    int m_rackUpdateProgress = 0;
};

} // namespace Orvenna::UI
