/*
 * Supplies one recording listener per card interface, so a test can drive a card and compare the
 * callbacks as lines of text. The shared callbacks come from FamilyListenerRecorder, and the
 * classes here add those particular to their family. A callback passes its arguments to record()
 * in the interface's order, and a test collects the lines with take(). The Dante listener also
 * returns answers that the card asks for.
 */
#pragma once

// Recording listeners of every card family; the Dante6496 one answers its socket questions from a set.

#include "tests/cardslot/CardTestSupport.h"

#include "cardslot/cards/IChatServer.h"
#include "cardslot/cards/IGenericWrexaCard.h"
#include "cardslot/cards/IWrexaAesCard.h"
#include "cardslot/cards/IWrexaAmmCard.h"
#include "cardslot/cards/IWrexaAvbCard.h"
#include "cardslot/cards/IWrexaDante6496Card.h"
#include "cardslot/cards/IWrexaKlangCard.h"
#include "cardslot/cards/IWrexaMadiCard.h"
#include "cardslot/cards/IWrexaMicCard.h"
#include "cardslot/cards/IWrexaOptocoreCard.h"
#include "cardslot/cards/IWrexaPellionCard.h"
#include "cardslot/cards/IWrexaTarnakCard.h"
#include "cardslot/cards/QuennetControlMessage.h"

#include <set>
#include <string>

namespace WrexaTest {

using namespace Tervane::Wrexa;

class GenericListener : public FamilyListenerRecorder<IGenericWrexaCardListener>
{
public:
    void messageReceived(const WrexaMessage &message) override
    {
        // The message is written as hex text, so a test can compare its bytes directly. The
        // temporaries returned by serialize() live until the whole statement ends, which keeps the
        // pointer valid while hex() reads it.
        record("messageReceived", hex(reinterpret_cast<const uint8_t *>(message.serialize().data()),
                                      message.serialize().size()));
    }
};

class AesListener : public FamilyListenerRecorder<IWrexaAesCardListener>
{
public:
    void sampleRateConverterChanged(uint8_t port, bool on) override
    {
        // The switch is recorded as a digit: port 2 turned on gives "sampleRateConverterChanged 2
        // 1".
        record("sampleRateConverterChanged", port, on);
    }
};

class AmmListener : public FamilyListenerRecorder<IWrexaAmmCardListener>
{
public:
    void channelGainChanged(uint8_t channel, int gain) override
    {
        // The gain is a signed int, so a negative value keeps its minus sign in the line.
        record("channelGainChanged", channel, gain);
    }
    void channelValue71Changed(uint8_t channel, uint8_t value) override
    {
        record("channelValue71Changed", channel, value);
    }
    void channelMeter(uint8_t channel, uint8_t value) override { record("channelMeter", channel, value); }
    void channelFlag74Changed(uint8_t channel, bool value) override
    {
        record("channelFlag74Changed", channel, value);
    }
    void channelLevelChanged(uint8_t channel, int level) override
    {
        record("channelLevelChanged", channel, level);
    }
};

class MicListener : public FamilyListenerRecorder<IWrexaMicCardListener>
{
public:
    // Floats use the stream's default format of up to six significant digits without trailing
    // zeros: 10.0f is recorded as "10" and -12.5f as "-12.5". Expected texts must be written that
    // way.
    void socketGainChanged(uint8_t socket, float gain) override { record("socketGainChanged", socket, gain); }
    void socketPhantomPowerChanged(uint8_t socket, bool on) override
    {
        record("socketPhantomPowerChanged", socket, on);
    }
};

class AvbListener : public FamilyListenerRecorder<IWrexaAvbCardListener>
{
public:
    void samplerateConversionErrorChanged(bool error) override
    {
        record("samplerateConversionErrorChanged", error);
    }
    void samplerateConversionDirectionChanged(uint8_t direction) override
    {
        // The direction is an 8-bit number and would print as a character if record() did not
        // widen it.
        record("samplerateConversionDirectionChanged", direction);
    }
    void avbReport81(uint8_t index) override { record("avbReport81", index); }
    void avbReport82(uint8_t index) override { record("avbReport82", index); }
};

class PellionListener : public FamilyListenerRecorder<IWrexaPellionCardListener>
{
public:
    void networkIdChanged(uint8_t id) override { record("networkIdChanged", id); }
};

class MadiListener : public FamilyListenerRecorder<IWrexaMadiCardListener>
{
public:
    // The line holds five values in this order, with both flags as digits. Port 0, mode 1, 56
    // signals, no smux and passthrough give "transmitModeChanged 0 1 56 0 1".
    void transmitModeChanged(uint8_t port, int32_t mode, uint8_t signalCount, bool smux,
                             bool passthrough) override
    {
        record("transmitModeChanged", port, mode, signalCount, smux, passthrough);
    }
    void receiveStatusChanged(uint8_t port, uint8_t signalCount, bool true96k) override
    {
        record("receiveStatusChanged", port, signalCount, true96k);
    }
    void automaticSrcChanged(bool on) override { record("automaticSrcChanged", on); }
    void samplerateConversionErrorChanged(bool error) override
    {
        record("samplerateConversionErrorChanged", error);
    }
    void samplerateConversionDirectionChanged(uint8_t direction) override
    {
        record("samplerateConversionDirectionChanged", direction);
    }
    void deviceTypeChanged(uint8_t port, int32_t deviceType) override
    {
        record("deviceTypeChanged", port, deviceType);
    }
    void portModeChanged(uint8_t mode) override { record("portModeChanged", mode); }
    void rackDetailsChanged(uint8_t port, const MadiRackDetails &details) override
    {
        // Only part of the details is recorded: the three code date fields, then element 1 of psuA
        // and element 3 of psuB. A change in another element does not show in the line, so a test
        // for it needs a further argument here.
        record("rackDetailsChanged", port, details.codeDateFirst, details.codeDateSecond,
               details.codeDateYear, details.psuA[1], details.psuB[3]);
    }
    void rackTypeChanged(uint8_t port, uint8_t rackId, uint32_t rackType) override
    {
        record("rackTypeChanged", port, rackId, rackType);
    }
    void rackCardTypeChanged(uint8_t rackId, uint8_t slot, uint32_t cardType) override
    {
        // The rack comes first, then the slot, then the type, so type 2 in slot 13 of rack 0 reads
        // "rackCardTypeChanged 0 13 2".
        record("rackCardTypeChanged", rackId, slot, cardType);
    }
    void socketGainChanged(uint8_t socket, float gain) override { record("socketGainChanged", socket, gain); }
    void socketPhantomPowerChanged(uint8_t socket, bool on) override
    {
        record("socketPhantomPowerChanged", socket, on);
    }
    void socketInputPadChanged(uint8_t socket, bool on) override
    {
        record("socketInputPadChanged", socket, on);
    }
    void socketParameter4700Changed(uint8_t socket, uint8_t value) override
    {
        record("socketParameter4700Changed", socket, value);
    }
    void socketParameter6200Changed(uint8_t socket, uint32_t value) override
    {
        // This value is 32 bits wide and is recorded in decimal, so an expected value known in hex
        // has to be converted: 0x100 appears as 256.
        record("socketParameter6200Changed", socket, value);
    }
    void socketParameter4600Changed(uint8_t socket, bool value) override
    {
        record("socketParameter4600Changed", socket, value);
    }
};

// Chat clients have their own interface without the shared card callbacks, so this class takes the
// recorder directly instead of going through FamilyListenerRecorder.
class ChatRecorder : public IChatClient, public CallRecorder
{
public:
    void chatMessageReceived(uint8_t deviceId, const QuennetControlMessage &message) override
    {
        // Only the sender's device id and the message type are kept. Two messages that differ in
        // their content alone give the same line.
        record("chatMessageReceived", deviceId, message.type());
    }
};

class DanteListener : public FamilyListenerRecorder<IWrexaDante6496CardListener>
{
public:
    void samplerateConversionErrorChanged(bool error) override
    {
        record("samplerateConversionErrorChanged", error);
    }
    void samplerateConversionDirectionChanged(uint8_t direction) override
    {
        record("samplerateConversionDirectionChanged", direction);
    }
    void socketTypeChanged(uint8_t channel, uint32_t type) override
    {
        record("socketTypeChanged", channel, type);
    }
    // The text is appended as it is, without quotes, so spaces inside it look the same as those
    // between arguments.
    void versionChanged(const std::string &text) override { record("versionChanged", text); }
    void invalidProtocolVersion(uint8_t version) override { record("invalidProtocolVersion", version); }
    void socketGainChanged(uint8_t channel, float gain) override
    {
        record("socketGainChanged", channel, gain);
    }
    void socketRawGainChanged(uint8_t channel, uint16_t raw) override
    {
        // Raw gain and converted gain arrive through separate callbacks and get separate names, so
        // a test can tell which of them was raised, and in what order.
        record("socketRawGainChanged", channel, raw);
    }
    void socketPhantomPowerChanged(uint8_t channel, bool on) override
    {
        record("socketPhantomPowerChanged", channel, on);
    }
    void socketInputPadChanged(uint8_t channel, bool on) override
    {
        record("socketInputPadChanged", channel, on);
    }
    void digitalInputSrcBypassChanged(uint8_t channel, bool bypass) override
    {
        record("digitalInputSrcBypassChanged", channel, bypass);
    }
    // The channel is ignored: the answer depends only on whether the type is in the set. The
    // question is not recorded, so it does not disturb the expected list of calls.
    bool socketMatchesType(uint8_t, uint32_t type) override { return matching.count(type) > 0; }
    bool isSupportedSocketType(uint32_t type) override
    {
        // This list is fixed, unlike the set below. After a test erases 47 from the set, type 47
        // is still supported but no longer matches a socket, which lets the two conditions be
        // tested apart.
        return type == 2 || type == 47 || type == 80 || type == 4;
    }

    // Starts with the same four types that are supported, so each of them matches until a test
    // changes the set.
    std::set<uint32_t> matching{2, 47, 80, 4};
};

class KlangListener : public FamilyListenerRecorder<IWrexaKlangCardListener>
{
public:
    void onKlangSerialNumberChanged(const std::string &serialNumber) override
    {
        record("onKlangSerialNumberChanged", serialNumber);
    }
    void onKlangDeviceNameChanged(const std::string &deviceName) override
    {
        record("onKlangDeviceNameChanged", deviceName);
    }
    void onKlangVersionChanged(uint8_t major, uint8_t minor, uint8_t patch) override
    {
        // The three parts stay separate numbers: version 1, 2, 3 is recorded as
        // "onKlangVersionChanged 1 2 3", not with dots.
        record("onKlangVersionChanged", major, minor, patch);
    }
    void onKlangUsbLogWriteResult(uint8_t result) override { record("onKlangUsbLogWriteResult", result); }
    void onKlangPortsChanged(uint16_t receivePort, uint16_t sendPort) override
    {
        // The receive port comes before the send port. Both have the same type, so a swap would
        // compile and show only in the recorded order.
        record("onKlangPortsChanged", receivePort, sendPort);
    }
    void onKlangStaticIpConfigChanged(uint32_t address, uint32_t netmask, uint32_t gateway,
                                      bool dhcp) override
    {
        // Address, netmask and gateway are recorded as plain decimal numbers, not in dotted form.
        // The DHCP flag ends the line as 0 or 1.
        record("onKlangStaticIpConfigChanged", address, netmask, gateway, dhcp);
    }
    void onKlangDynamicIpConfigChanged(uint32_t address, uint32_t netmask, uint32_t gateway) override
    {
        // The dynamic configuration has a name of its own and no DHCP flag, so its line cannot be
        // confused with the static one.
        record("onKlangDynamicIpConfigChanged", address, netmask, gateway);
    }
};

class OptocoreListener : public FamilyListenerRecorder<IWrexaOptocoreCardListener>
{
public:
    void onModuleVersionChanged(const std::string &text) override { record("onModuleVersionChanged", text); }
    void onNetworkIdChanged(uint8_t networkId) override { record("onNetworkIdChanged", networkId); }
    void onSettingsByte0Changed(uint8_t value) override { record("onSettingsByte0Changed", value); }
    void onSettingsByte1Changed(uint8_t value) override { record("onSettingsByte1Changed", value); }
    void onFirstChannelCountChanged(uint8_t port, uint8_t count) override
    {
        // The port comes first and the count second: 64 channels on port 1 give
        // "onFirstChannelCountChanged 1 64". The second count differs only in the callback's name.
        record("onFirstChannelCountChanged", port, count);
    }
    void onSecondChannelCountChanged(uint8_t port, uint8_t count) override
    {
        record("onSecondChannelCountChanged", port, count);
    }
};

class TarnakListener : public FamilyListenerRecorder<IWrexaTarnakCardListener>
{
public:
    void onRackConnected(uint8_t rackId, TarnakRackType rackType) override
    {
        // The cast records the rack type as its number. The recorder itself converts only the
        // 8-bit integer types, so an enumeration has to be turned into a printable value here.
        record("onRackConnected", rackId, int(rackType));
    }
    void onRackDisconnected(uint8_t rackId) override { record("onRackDisconnected", rackId); }
    void onRackReady(uint8_t rackId) override { record("onRackReady", rackId); }
};

} // namespace WrexaTest
