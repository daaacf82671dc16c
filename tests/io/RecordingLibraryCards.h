/*
 * Replaces the library's card interfaces with recorders: a call is appended to one public list as
 * its name followed by its arguments, and tests compare that list to see what was sent and in
 * which order. RecordingCard handles the calls common to all cards, RecordingSocketCard adds the
 * socket settings, and the concrete classes fill in what their own interface demands. Some calls
 * are deliberately left without effect, so their absence from the list proves nothing.
 */
#pragma once

#include "cardslot/cards/IWrexaAesCard.h"
#include "cardslot/cards/IWrexaAmmCard.h"
#include "cardslot/cards/IWrexaDante6496Card.h"
#include "cardslot/cards/IWrexaKlangCard.h"
#include "cardslot/cards/IWrexaMadiCard.h"
#include "cardslot/cards/IWrexaPellionCard.h"
#include "cardslot/cards/IWrexaTarnakCard.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// Library cards that note each call made on them, as text.
template <typename Card> class RecordingCard : public Card
{
public:
    // The type is simply what cardType() reports; it does not change how calls are recorded.
    explicit RecordingCard(uint32_t type) : m_type(type) {}

    uint32_t cardType() const override { return m_type; }
    void requestCardStatus() override { calls << QStringLiteral("requestCardStatus"); }
    void setAutoSyncSource() override { calls << QStringLiteral("setAutoSyncSource"); }
    void setSyncSource(uint8_t source) override { calls << QStringLiteral("setSyncSource %1").arg(source); }
    void setBackplaneRate(uint8_t rate) override { calls << QStringLiteral("setBackplaneRate %1").arg(rate); }
    // Only the message type is noted. The payload and its size are dropped, so a test cannot tell
    // two messages of one type apart.
    void sendMessage(uint8_t type, uint8_t, const uint8_t *, size_t) override
    {
        calls << QStringLiteral("sendMessage %1").arg(type);
    }

    // Grows in call order and is never cleared here; a test clears it itself when it wants only
    // later calls.
    QStringList calls;

private:
    uint32_t m_type;
};

// Adds the three socket setters for interfaces that have them; cards without sockets derive from
// RecordingCard directly.
template <typename Card> class RecordingSocketCard : public RecordingCard<Card>
{
public:
    using RecordingCard<Card>::RecordingCard;
    void setSocketGain(uint16_t socket, float gain) override
    {
        // The "this->" is required: calls belongs to a base class that depends on the template
        // parameter, so a plain name would not be found. A gain of 42 on socket 24 is noted as
        // "setSocketGain 24 42".
        this->calls << QStringLiteral("setSocketGain %1 %2").arg(socket).arg(double(gain));
    }
    void setSocketPhantomPower(uint16_t socket, bool on) override
    {
        // Booleans are written as 1 or 0, so switching socket 2 on gives "setSocketPhantomPower 2
        // 1".
        this->calls << QStringLiteral("setSocketPhantomPower %1 %2").arg(socket).arg(on);
    }
    void setSocketPad(uint16_t socket, bool on) override
    {
        this->calls << QStringLiteral("setSocketPad %1 %2").arg(socket).arg(on);
    }
};

class RecordingMadiCard : public RecordingSocketCard<Tervane::Wrexa::IWrexaMadiCard>
{
public:
    // The type can be chosen, with 20 as default, whereas the other concrete cards below fix
    // theirs.
    explicit RecordingMadiCard(uint32_t type = 20) : RecordingSocketCard(type) {}
    // Answers from the public rack flag, which a test sets directly, and leaves no entry in calls.
    bool isRackConnected() const override { return rack; }
    void requestRackInfo() override { calls << QStringLiteral("requestRackInfo"); }
    void setConsoleSamplerate(int32_t code) override
    {
        calls << QStringLiteral("setConsoleSamplerate %1").arg(code);
    }
    void setTransmitMode(uint32_t port, int32_t mode) override
    {
        calls << QStringLiteral("setTransmitMode %1 %2").arg(port).arg(mode);
    }
    // Noted under its own name, so a test can tell one call for both ports from two calls of
    // setTransmitMode.
    void setTransmitModeBoth(int32_t mode) override
    {
        calls << QStringLiteral("setTransmitModeBoth %1").arg(mode);
    }
    void setPortMode(uint8_t mode) override { calls << QStringLiteral("setPortMode %1").arg(mode); }
    void setAutoSrc(int32_t on) override { calls << QStringLiteral("setAutoSrc %1").arg(on); }
    // This setter and the next two are accepted without being noted.
    void setSocketParameter4700(uint16_t, uint8_t) override {}
    void setSocketParameter6200(uint16_t, uint32_t) override {}
    void setSocketParameter4600(uint16_t, uint8_t) override {}

    bool rack = false;
};

class RecordingTarnakCard : public RecordingSocketCard<Tervane::Wrexa::IWrexaTarnakCard>
{
public:
    RecordingTarnakCard() : RecordingSocketCard(32) {}
    // Resets, labels and rack options leave no trace; on this card setOperationMode is the one
    // call noted besides the inherited ones.
    void resetRack(uint8_t) override {}
    void setOperationMode(bool redundant) override
    {
        calls << QStringLiteral("setOperationMode %1").arg(redundant);
    }
    void setSocketLabel(uint8_t, uint8_t, std::string, int32_t) override {}
    void setSocketSecondLabel(uint8_t, uint8_t, std::string, int32_t) override {}
    void setRackOptionA(uint8_t, uint8_t) override {}
    void setRackOptionB(uint8_t, uint8_t) override {}
    // The same answer for every rack; no test can set another version.
    uint16_t rackFirmwareVersion(uint8_t) const override { return 0; }
};

class RecordingAmmCard : public RecordingCard<Tervane::Wrexa::IWrexaAmmCard>
{
public:
    RecordingAmmCard() : RecordingCard(33) {}
    void setChannelGain(uint8_t channel, int gain) override
    {
        calls << QStringLiteral("setChannelGain %1 %2").arg(channel).arg(gain);
    }
    void setChannelValue71(uint8_t channel, uint8_t value) override
    {
        calls << QStringLiteral("setChannelValue71 %1 %2").arg(channel).arg(value);
    }
    // Not noted, unlike the gain, value and level setters around it.
    void setChannelFlag74(uint8_t, uint8_t) override {}
    void setChannelLevel(uint8_t channel, int level) override
    {
        calls << QStringLiteral("setChannelLevel %1 %2").arg(channel).arg(level);
    }
    void setGroupMixOutput(uint8_t, uint8_t) override {}
};

class RecordingDante6496Card : public RecordingSocketCard<Tervane::Wrexa::IWrexaDante6496Card>
{
public:
    RecordingDante6496Card() : RecordingSocketCard(31) {}
    void setReceiveOnly(bool receiveOnly) override
    {
        calls << QStringLiteral("setReceiveOnly %1").arg(receiveOnly);
    }
    // Neither this nor reportChannel and setRawGain is noted, so a raw gain never shows up next to
    // a setSocketGain entry.
    void setReportChanges(bool) override {}
    void reportChannel(uint8_t) override {}
    void requestSocketParameters() override { calls << QStringLiteral("requestSocketParameters"); }
    void setRawGain(uint8_t, uint16_t) override {}
};

class RecordingPellionCard : public RecordingCard<Tervane::Wrexa::IWrexaPellionCard>
{
public:
    RecordingPellionCard() : RecordingCard(29) {}
    // The id is recorded but not kept as state, so a repeated id gives a second entry.
    void setNetworkId(uint8_t id) override { calls << QStringLiteral("setNetworkId %1").arg(id); }
};

class RecordingKlangCard : public RecordingCard<Tervane::Wrexa::IWrexaKlangCard>
{
public:
    RecordingKlangCard() : RecordingCard(36) {}
    void writeLogToUsb() override { calls << QStringLiteral("writeLogToUsb"); }
    void sendDeviceName(const std::string &name) override
    {
        calls << QStringLiteral("sendDeviceName ") + QString::fromStdString(name);
    }
    void sendExternalPorts(uint16_t receivePort, uint16_t sendPort) override
    {
        calls << QStringLiteral("sendExternalPorts %1 %2").arg(receivePort).arg(sendPort);
    }
    // Addresses are noted as plain decimal integers in argument order, and the last flag as 1 or
    // 0: the values 1, 2, 3 and true give "sendStaticIpConfig 1 2 3 1".
    void sendStaticIpConfig(uint32_t ipAddress, uint32_t netmask, uint32_t gateway, bool dhcpEnabled) override
    {
        calls << QStringLiteral("sendStaticIpConfig %1 %2 %3 %4")
                     .arg(ipAddress)
                     .arg(netmask)
                     .arg(gateway)
                     .arg(dhcpEnabled);
    }
};
