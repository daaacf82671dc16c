/*
 * Calls the card listeners' report methods by hand and checks where each report ends up: in the
 * shared card state and its signals, in the log, in the sockets of the hardware devices a listener
 * describes, or in the conformer's call count. State carries over from call to call within a test,
 * so repeated reports and the order of table rows matter. Device layouts are compared as text such
 * as "12 22/1: 4/1 [128]", which gives port device type, device type and number, then card type
 * and number with the socket count.
 */
#include "io/listeners/GenericWrexaCardListener.h"
#include "io/listeners/WrexaAmmCardListener.h"
#include "io/listeners/WrexaAvbCardListener.h"
#include "io/listeners/WrexaDante6496CardListener.h"
#include "io/listeners/WrexaDanteCardListener.h"
#include "io/listeners/WrexaKlangCardListener.h"
#include "io/listeners/WrexaPellionCardListener.h"
#include "io/listeners/WrexaTarnakCardListener.h"

#include "io/cardslots/WrexaCardController.h"
#include "io/cardslots/WrexaSenderSocket.h"
#include "io/common/SamplerateSource.h"

#include "tests/io/CardListenerTestSupport.h"
#include "tests/io/PlainDevice.h"
#include "tests/io/SocketTestSupport.h"

#include "assembly/CoreMetaTypes.h"
#include "assembly/console/NotificationCenter.h"
#include "model/meters/Meter.h"
#include "model/meters/MeterStore.h"
#include "tests/engine/LogCapture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

using namespace Orvenna::Core;
using Tervane::Wrexa::TarnakRackType;

namespace {

using ListenerTest = CardListenerTest;

TEST_F(ListenerTest, SyncSourceReportsAreLoggedAndStoredOnlyWhenTheyChangeSomething)
{
    struct Case
    {
        quint8 source;
        bool automatic;
        // The expected line holds both the old and the new source, so it also depends on the row
        // before.
        std::string line; // empty: nothing is written
    };
    const std::string prefix = "Wrexa card reports sync source change from ";
    // The rows run against one card and must keep their order. The first equals the card's initial
    // state (255, false) and so writes nothing. The third changes only the auto flag, yet it still
    // logs "Port 7 to Port 7" and signals once. The fifth repeats the fourth and is silent.
    const Case cases[] = {
        {255, false, ""},
        {7, false, prefix + "SyncToHost to Port 7. Auto flag is set to: false"},
        {7, true, prefix + "Port 7 to Port 7. Auto flag is set to: true"},
        {253, true, prefix + "Port 7 to FreeRun48K. Auto flag is set to: true"},
        {253, true, ""},
        {0, false, prefix + "FreeRun48K to Port 0. Auto flag is set to: false"},
    };
    WrexaPellionCardListener listener(card, {});
    QSignalSpy changes(card.get(), &WrexaCard::syncSourceChanged);
    for (const Case &c : cases) {
        logger->clear();
        // The spy keeps counting over all rows, so each row is judged by the difference from this
        // value.
        const int before = changes.count();
        listener.syncSourceChanged(c.source, c.automatic);
        if (c.line.empty()) {
            // The cast makes the failure text show a number; a quint8 would be streamed as a
            // character.
            EXPECT_TRUE(logger->lines().empty()) << int(c.source);
            EXPECT_EQ(changes.count(), before) << int(c.source);
        } else {
            EXPECT_TRUE(logger->has(2, c.line)) << c.line;
            EXPECT_EQ(changes.count(), before + 1) << c.line;
        }
        // Checked for silent rows too: a report that changes nothing must still leave the card
        // agreeing with it.
        EXPECT_EQ(card->syncSource(), c.source);
        EXPECT_EQ(card->autoSwitchSyncSource(), c.automatic);
    }
}

TEST_F(ListenerTest, CommonReportsReachTheCardStateOnceAndWarningsEveryTime)
{
    WrexaAvbCardListener listener(card, {});
    QSignalSpy rates(card.get(), &WrexaCard::portInputSamplerateChanged);
    QSignalSpy locks(card.get(), &WrexaCard::portLockedToFrameChanged);
    QSignalSpy warnings(card.get(), &WrexaCard::inputSamplerateWarningNotification);
    QSignalSpy backplane(card.get(), &WrexaCard::backplaneRateChanged);
    QSignalSpy conversion(card.get(), &WrexaCard::samplerateConversionActiveChanged);
    QSignalSpy conversionError(card.get(), &WrexaCard::samplerateConversionErrorChanged);

    // Of these three rate reports only the first may signal. The second repeats the stored value,
    // and the one for port 9 is dropped without a signal, which is why the count below is 1 and
    // not 2.
    listener.portInputSamplerateChanged(3, 48000);
    listener.portInputSamplerateChanged(3, 48000);
    listener.portInputSamplerateChanged(9, 44100);
    listener.portLockedToFrameChanged(3, true);
    listener.portLockedToFrameChanged(3, true);
    // A warning is an event and not a stored state, so the identical second one has to be
    // signalled again.
    listener.inputSamplerateWarning(2, 44100);
    listener.inputSamplerateWarning(2, 44100);
    listener.backplaneRateChanged(2);
    listener.backplaneRateChanged(2);
    // The direction is stored as given, and going to 2 also raises the signal for conversion being
    // active.
    listener.samplerateConversionDirectionChanged(2);
    listener.samplerateConversionErrorChanged(true);

    ASSERT_EQ(rates.count(), 1);
    EXPECT_EQ(rates.at(0).at(0).value<quint8>(), 3);
    EXPECT_EQ(card->portInputSamplerate(3), 48000u);
    EXPECT_EQ(locks.count(), 1);
    EXPECT_TRUE(card->portLockedToFrame(3));
    EXPECT_EQ(warnings.count(), 2);
    EXPECT_EQ(backplane.count(), 1);
    EXPECT_EQ(logger->count("Backplane rate changed to: 2"), 1);
    EXPECT_EQ(card->samplerateConversionDirection(), 2);
    EXPECT_EQ(conversion.count(), 1);
    EXPECT_EQ(conversionError.count(), 1);
    EXPECT_TRUE(card->samplerateConversionError());
}

TEST_F(ListenerTest, ListenersWithoutCardStateAcceptEveryReport)
{
    // With a null card each report has nowhere to be stored, so the calls have to return without
    // touching it. Getting through them without a crash is the main check.
    WrexaKlangCardListener klang(nullptr, {});
    klang.syncSourceChanged(3, true);
    klang.portInputSamplerateChanged(0, 48000);
    klang.onKlangDeviceNameChanged("stage");
    klang.onKlangUsbLogWriteResult(1);
    // Here the conformer is null as well as the card, while the port and the factory are real, so
    // the listener can still build its device.
    WrexaDante6496CardListener dante(nullptr, port, factory, nullptr);
    dante.socketGainChanged(200, 3.0f);
    dante.versionChanged("1.0");
    EXPECT_EQ(card->syncSource(), 255);
}

TEST_F(ListenerTest, GenericCardsDescribeTheirDeviceByCardTypeCode)
{
    struct Case
    {
        int cardType;
        std::vector<std::string> devices;
    };
    // Types 33 and 20 are the refused ones: they describe no device and leave a warning that names
    // the type. The others give one device with one card, whose socket count is in brackets.
    const Case cases[] = {
        {21, {"5 11/1: 4/1 [16]"}},
        {22, {"6 12/1: 4/1 [16]"}},
        {25, {"12 22/1: 4/1 [128]"}},
        {26, {"9 21/1: 4/1 [16]"}},
        {34, {"15 27/1: 4/1 [40]"}},
        {33, {}},
        {20, {}},
    };
    for (const Case &c : cases) {
        // Made anew for each row, ahead of the listener, so that a warning from an earlier row
        // cannot spoil the check for an empty log.
        EngineTesting::LogCapture log;
        GenericWrexaCardListener listener(c.cardType, 2, card, factory);
        listener.buildHardware();
        EXPECT_EQ(layout(listener.hardwareDevices()), c.devices) << c.cardType;
        if (c.devices.empty())
            EXPECT_TRUE(log.contains(
                QtWarningMsg,
                QStringLiteral("Generic card listener was used for unsupported card with type: %1")
                    .arg(c.cardType)));
        else
            EXPECT_TRUE(log.lines(QtWarningMsg).isEmpty()) << c.cardType;
    }
    // The port number is the listener's second argument and has to reach the card inside the
    // device. For type 21 the 16 sockets of the layout are all of socket type 10.
    GenericWrexaCardListener lineIn(21, 2, card, factory);
    lineIn.buildHardware();
    const auto &cardOfDevice = *lineIn.hardwareDevices().front()->cards().front();
    EXPECT_EQ(cardOfDevice.portNumber(), 2);
    EXPECT_EQ(socketsOfType(*lineIn.hardwareDevices().front(), 10), 16);
}

TEST_F(ListenerTest, DanteDeviceFollowsARateChangeAnnouncedOnAnotherThread)
{
    // The rate change crosses threads as a queued call, whose arguments Qt copies through its
    // meta-type system, so the types are registered before anything is sent.
    OrvennaCore::registerCoreMetaTypes();
    // Set before the listener exists, so that its first description is the 96 kHz one with 64
    // sockets.
    record->setSampleRate(96000);
    const auto rates = std::make_shared<SamplerateSource>();
    rates->setSessionData(record);
    WrexaDanteCardListener listener(1, card, factory, rates, &conformer);
    EXPECT_EQ(layout(listener.hardwareDevices()), std::vector<std::string>{"10 20/1: 4/1 [64]"});
    EXPECT_EQ(conformer.conforms, 0) << "the scanner conforms once it has attached the card";

    // The lambda holds a reference to the local pointer, so the thread has to finish before this
    // test returns. QThread::create leaves ownership with the caller, hence the unique_ptr.
    std::unique_ptr<QThread> session(QThread::create([&rates] { rates->setSampleRate(SampleRate48kHz); }));
    session->start();
    // Once the thread has ended the rate has been set, so a count still at 0 below shows that the
    // change waits in this thread's event queue.
    ASSERT_TRUE(session->wait(5000));
    EXPECT_EQ(conformer.conforms, 0) << "the change is handled on the listener's thread";
    // Handles queued events until the conform arrives. The limit of 100 turns makes a lost
    // notification fail the next check instead of hanging the test.
    for (int turn = 0; turn < 100 && conformer.conforms == 0; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(conformer.conforms, 1);
    // At 48 kHz the device has twice the sockets it had at 96 kHz: 128 in place of 64, of which 64
    // are of type 10.
    EXPECT_EQ(layout(listener.hardwareDevices()), std::vector<std::string>{"10 20/1: 4/1 [128]"});
    EXPECT_EQ(socketsOfType(*listener.hardwareDevices().front(), 10), 64);
}

TEST_F(ListenerTest, DanteListenerMayGoBeforeItsRateSource)
{
    const auto rates = std::make_shared<SamplerateSource>();
    rates->setSessionData(record);
    auto listener = std::make_unique<WrexaDanteCardListener>(1, card, factory, rates, &conformer);
    // Destroyed while the rate source lives on. The later rate change must not call into the dead
    // listener, neither directly nor through an event handled by processEvents.
    listener.reset();
    rates->setSampleRate(SampleRate96kHz);
    QCoreApplication::processEvents();
    EXPECT_EQ(conformer.conforms, 0);
}

class Dante6496ListenerTest : public CardListenerTest
{
protected:
    // Gives null when the device has no input with this number, since the lookup returns a weak
    // pointer. Numbers 0 to 63 are in use.
    std::shared_ptr<HardwareSocket> input(int hardwareNumber) const
    {
        return listener.hardwareDevices().front()->findInputSocket(hardwareNumber).lock();
    }
    // Built after the base fixture's members, which it takes as arguments; a derived class
    // initialises its own members last.
    WrexaDante6496CardListener listener{card, port, factory, &conformer};
};

TEST_F(Dante6496ListenerTest, OneDanteDeviceOfSixtyFourLineInputsAndOutputs)
{
    EXPECT_EQ(layout(listener.hardwareDevices()), std::vector<std::string>{"17 20/1: 4/1 [128]"});
    // Types 10 and 11 share the 128 sockets equally: 64 inputs and 64 outputs.
    EXPECT_EQ(socketsOfType(*listener.hardwareDevices().front(), 10), 64);
    EXPECT_EQ(socketsOfType(*listener.hardwareDevices().front(), 11), 64);
}

TEST_F(Dante6496ListenerTest, ChannelTypeReportsRetypeTheInputAndConformOnlyOnAChange)
{
    struct Case
    {
        uint8_t channel;
        uint32_t channelType;
        int socketType; // of input 5 afterwards
        // A running total over the rows, not a count for the single row.
        int conforms;
    };
    // Channel type 47 gives socket type 10, 80 gives 12 and 2 gives 2, while the unknown 99 falls
    // back to 10. Input 5 starts as 10, so the first row conforms nothing; 80, 2 and 99 each
    // change it and bring the total to 3. Channel 70 lies beyond the 64 inputs and changes
    // nothing, and the last row finds type 10 already set.
    const Case cases[] = {
        {5, 47, 10, 0}, {5, 80, 12, 1},  {5, 80, 12, 1}, {5, 2, 2, 2},
        {5, 99, 10, 3}, {70, 80, 10, 3}, {5, 47, 10, 3},
    };
    for (const Case &c : cases) {
        listener.socketTypeChanged(c.channel, c.channelType);
        EXPECT_EQ(input(5)->socketType(), c.socketType) << int(c.channel) << " " << c.channelType;
        EXPECT_EQ(conformer.conforms, c.conforms) << int(c.channel) << " " << c.channelType;
    }
    EXPECT_EQ(input(6)->socketType(), 10);
}

TEST_F(Dante6496ListenerTest, SupportedChannelTypesAndTheirMatchWithThePortsSenders)
{
    for (uint32_t type : {2u, 47u, 80u})
        EXPECT_TRUE(listener.isSupportedSocketType(type)) << type;
    // The method expects the card's channel types, not socket types: 10 and 12 are valid socket
    // types but are refused here. Only 2 has the same value in both.
    for (uint32_t type : {0u, 10u, 12u, 81u})
        EXPECT_FALSE(listener.isSupportedSocketType(type)) << type;

    OrvennaCore::SenderSocketList senders;
    // Sender i gets the i-th type, so channel 0 matches 47, channel 1 matches 80 and channel 2
    // matches 2.
    const int socketTypes[] = {10, 12, 2};
    for (int i = 0; i < 3; ++i)
        senders.push_back(std::make_shared<OrvennaCore::WrexaSenderSocket>(
            nullptr, nullptr, QStringLiteral("/io/wrexa/1/%1/signal").arg(i), i, socketTypes[i],
            quint16(i + 1), nullptr, 0, false, 3));
    const auto socketPort = std::make_shared<WrexaPort>(1, false, QStringLiteral("WREXA 1"), senders,
                                                        OrvennaCore::ReceiverSocketList(), card, nullptr);
    WrexaDante6496CardListener matching(card, socketPort, factory, &conformer);
    struct Case
    {
        uint8_t channel;
        uint32_t channelType;
        bool matches;
    };
    // The last two rows are the edge cases: 10 is sender 0's socket type but no supported channel
    // type, and channel 3 has no sender at all. Both count as no match.
    const Case cases[] = {{0, 47, true}, {0, 80, false}, {1, 80, true},  {1, 47, false},
                          {2, 2, true},  {2, 47, false}, {0, 10, false}, {3, 47, false}};
    for (const Case &c : cases)
        EXPECT_EQ(matching.socketMatchesType(c.channel, c.channelType), c.matches)
            << int(c.channel) << " " << c.channelType;
}

TEST_F(Dante6496ListenerTest, SocketReportsReachTheHardwareSocketOrAreLoggedAsMissing)
{
    const auto socket = input(3);
    QSignalSpy gains(socket.get(), &HardwareSocket::socketGainChanged);
    QSignalSpy pads(socket.get(), &HardwareSocket::socketInputPadChanged);
    QSignalSpy phantoms(socket.get(), &HardwareSocket::socketPhantomPowerChanged);
    listener.socketGainChanged(3, -12.5f);
    listener.socketInputPadChanged(3, true);
    listener.socketPhantomPowerChanged(3, true);
    ASSERT_EQ(gains.count(), 1);
    EXPECT_FLOAT_EQ(gains.at(0).at(0).toFloat(), -12.5f);
    ASSERT_EQ(pads.count(), 1);
    EXPECT_TRUE(pads.at(0).at(0).toBool());
    EXPECT_EQ(phantoms.count(), 1);
    // Reports that find their socket write nothing; only the misses below are logged.
    EXPECT_TRUE(logger->lines().empty());

    // Number 64 is the first one past the last input, 63. A miss is logged at level 2 with the
    // method's name and the number, and it reaches no other socket, as the unchanged gain count
    // shows at the end.
    listener.socketGainChanged(64, 1.0f);
    listener.socketInputPadChanged(64, true);
    listener.socketPhantomPowerChanged(200, false);
    const std::string missing = ": Unable to find input socket with ID: ";
    EXPECT_TRUE(logger->has(2, "WrexaDante6496CardListener::socketGainChanged" + missing + "64"));
    EXPECT_TRUE(logger->has(2, "WrexaDante6496CardListener::socketInputPadChanged" + missing + "64"));
    EXPECT_TRUE(logger->has(2, "WrexaDante6496CardListener::socketPhantomPowerChanged" + missing + "200"));
    EXPECT_EQ(gains.count(), 1);
}

// A remote preamplifier's input: once retyped as mic/line, the card-slot sender bound to it takes the
// gain the card reports.
TEST_F(Dante6496ListenerTest, ACardSlotSenderBoundToTheHardwareSocketAdoptsTheReportedGain)
{
    // Channel type 80 turns the input into socket type 12, the type the sender below is made with.
    // It is done before the two are bound.
    listener.socketTypeChanged(3, 80);
    // The sender keeps a raw pointer to this state, so it is declared first and therefore
    // destroyed last.
    IoTest::FlagConsoleState state;
    const auto sender = std::make_shared<OrvennaCore::WrexaSenderSocket>(
        &state, std::make_shared<WrexaCardController>(logger, 1), QStringLiteral("/io/wrexa/1/3/signal"), 3,
        12, quint16(4), nullptr, 0, false, 3);
    const auto row = std::make_shared<IoTest::SocketInfoRow>(40, 12, 20);
    sender->setSocketInfo(row);
    sender->setHardwareSocket(input(3));
    listener.socketGainChanged(3, 24.0f);
    EXPECT_FLOAT_EQ(sender->gain(), 24.0f);
}

TEST_F(Dante6496ListenerTest, VersionTextIsStoredOnce)
{
    QSignalSpy versions(card.get(), &WrexaCard::danteSpidVersionChanged);
    listener.versionChanged("4.2.1");
    listener.versionChanged("4.2.1");
    EXPECT_EQ(card->danteSpidVersion(), QStringLiteral("4.2.1"));
    EXPECT_EQ(versions.count(), 1);
}

class TarnakListenerTest : public CardListenerTest
{
protected:
    WrexaTarnakCardListener listener{1, card, port, factory, &conformer};
};

TEST_F(TarnakListenerTest, ConnectedRacksReplaceThePlaceholderWhichReturnsWithTheLastRack)
{
    using Layout = std::vector<std::string>;
    EXPECT_EQ(layout(listener.hardwareDevices()), Layout{"16 28/1:"});
    // Stands for the model device that an earlier conform would have put on the port; type 28 is
    // the placeholder's device type.
    port->addDevice(std::make_shared<PlainDevice>(1, 28));

    // The first rack pushes out the placeholder in the listener's description and in the port, and
    // conforms once.
    listener.onRackConnected(2, Tervane::Wrexa::TarnakYarnicWallLcd);
    EXPECT_EQ(layout(listener.hardwareDevices()), Layout{"16 31/2: 16/0 [20]"});
    EXPECT_EQ(port->deviceCount(), 0) << "the port's placeholder goes with it";
    EXPECT_EQ(conformer.conforms, 1);
    const auto &rackCard = *listener.hardwareDevices().front()->cards().front();
    // For rack 2 the first socket has hardware number 32, so numbering does not restart at 0 in
    // each rack.
    EXPECT_EQ(rackCard.sockets().front()->hardwareNumber(), 32);
    EXPECT_EQ(rackCard.sockets().front()->socketType(), 12);

    // Devices are kept in order of arrival, not by rack number, so rack 0 comes after rack 2.
    listener.onRackConnected(0, Tervane::Wrexa::TarnakJuveltStageBox);
    listener.onRackConnected(3, Tervane::Wrexa::TarnakYarnicWall);
    EXPECT_EQ(layout(listener.hardwareDevices()),
              (Layout{"16 31/2: 16/0 [20]", "16 29/0: 17/0 [24]", "16 30/3: 16/0 [20]"}));

    // The old device for rack 2 is removed and the new one appended, which moves it from the front
    // to the end of the list.
    listener.onRackConnected(2, Tervane::Wrexa::TarnakJuveltStageBox);
    EXPECT_EQ(layout(listener.hardwareDevices()),
              (Layout{"16 29/0: 17/0 [24]", "16 30/3: 16/0 [20]", "16 29/2: 17/0 [24]"}))
        << "a rack announced again replaces its own device";

    // The value 5 matches no known rack type. The old device is still taken away first, and none
    // is added in its place.
    listener.onRackConnected(3, TarnakRackType(5));
    EXPECT_EQ(layout(listener.hardwareDevices()), (Layout{"16 29/0: 17/0 [24]", "16 29/2: 17/0 [24]"}))
        << "an unknown rack type only takes the rack's device away";

    listener.onRackDisconnected(0);
    listener.onRackDisconnected(2);
    EXPECT_EQ(layout(listener.hardwareDevices()), Layout{"16 28/1:"});
    // One conform for each of the seven calls: five connections, including the one with the
    // unknown type, and two disconnections.
    EXPECT_EQ(conformer.conforms, 7);
}

TEST_F(TarnakListenerTest, AReadyRackIsLogged)
{
    listener.onRackReady(3);
    EXPECT_TRUE(logger->has(2, "Tarnak Rack with ID 3 initialized and ready..."));
}

TEST_F(ListenerTest, KlangReportsFillTheCardStateAndUsbResultsReachTheNotificationCentre)
{
    qRegisterMetaType<KlangUsbLogWriteResult>();
    // The last two arguments are socket counts; 32 and 64 add up to the 96 in the layout checked
    // at the end.
    WrexaKlangCardListener listener(card, {factory->createWrexaDevice(1, 18, 32, 32, 64)});
    QSignalSpy changes(card.get(), &WrexaCard::klangSpecificDataChanged);
    // The notification centre is shared by the whole process, so the spy is made here and counts
    // only what this test sends.
    QSignalSpy results(NotificationCenter::instance(), &NotificationCenter::notifyKlangUsbLogWriteResult);

    listener.onKlangSerialNumberChanged("KL-0042");
    listener.onKlangDeviceNameChanged("Stage left");
    listener.onKlangVersionChanged(1, 12, 3);
    listener.onKlangPortsChanged(38691, 2080);
    listener.onKlangStaticIpConfigChanged(0xC0A80102, 0xFFFFFF00, 0xC0A80101, true);
    listener.onKlangDynamicIpConfigChanged(0x0A000005, 0xFF000000, 0x0A000001);
    // Each of the six reports signals once, even when it carries several values, as the version
    // and address reports do.
    EXPECT_EQ(changes.count(), 6);
    listener.onKlangVersionChanged(1, 12, 3);
    listener.onKlangPortsChanged(38691, 2080);
    listener.onKlangDynamicIpConfigChanged(0x0A000005, 0xFF000000, 0x0A000001);
    EXPECT_EQ(changes.count(), 6) << "repeated reports change nothing";

    EXPECT_EQ(card->klangSerialNumber(), QStringLiteral("KL-0042"));
    EXPECT_EQ(card->klangDeviceName(), QStringLiteral("Stage left"));
    EXPECT_EQ(card->klangVersionNumber(), QStringLiteral("1.12.3"));
    EXPECT_EQ(card->klangReceivePort(), 38691);
    EXPECT_EQ(card->klangSendPort(), 2080);
    // Index 0 holds the static configuration and index 1 the dynamic one. The DHCP flag comes with
    // the static report, so it stays false at index 1.
    EXPECT_EQ(card->klangIpConfig(0).ipAddress, 0xC0A80102u);
    EXPECT_TRUE(card->klangIpConfig(0).dhcpEnabled);
    EXPECT_EQ(card->klangIpConfig(1).gateway, 0x0A000001u);
    EXPECT_FALSE(card->klangIpConfig(1).dhcpEnabled);

    // Results are events like the rate warnings: the same value twice is passed on twice, with 2
    // translated to NotEnoughSpace.
    listener.onKlangUsbLogWriteResult(2);
    listener.onKlangUsbLogWriteResult(2);
    ASSERT_EQ(results.count(), 2) << "every result is told";
    EXPECT_EQ(results.at(0).at(0).value<quint8>(), 1);
    EXPECT_EQ(results.at(0).at(1).value<KlangUsbLogWriteResult>(), KlangUsbLogWriteResult::NotEnoughSpace);
    EXPECT_EQ(layout(listener.hardwareDevices()), std::vector<std::string>{"18 32/1: 4/1 [96]"});
}

TEST_F(ListenerTest, PellionNetworkIdIsStoredOnce)
{
    WrexaPellionCardListener listener(card, {});
    QSignalSpy ids(card.get(), &WrexaCard::pellionOptocoreNetworkIdChanged);
    listener.networkIdChanged(9);
    listener.networkIdChanged(9);
    EXPECT_EQ(card->networkId(), 9);
    EXPECT_EQ(ids.count(), 1);
}

TEST_F(ListenerTest, AmmMeterReportsSetTheChannelsMeterFoundByItsAddressHash)
{
    const auto store = std::make_shared<MeterStore>();
    std::vector<std::shared_ptr<OrvennaCore::Meter>> meters;
    for (int channel : {0, 5, 63}) {
        const QString address = QStringLiteral("/channel/%1/amm/meter").arg(channel);
        meters.push_back(std::make_shared<OrvennaCore::Meter>(quint64(channel)));
        // The store is keyed by the hash of the address with the fixed seed 0. The listener has to
        // build the same text and use the same seed, or it finds no meter.
        store->insert(qHash(address, 0), address, meters.back());
    }
    // With no sockets in either count the device has no card, so its layout ends after the colon.
    WrexaAmmCardListener listener(card, {factory->createWrexaDevice(1, 14, 26, 0, 0)}, store);
    EXPECT_EQ(layout(listener.hardwareDevices()), std::vector<std::string>{"14 26/1:"});
    QSignalSpy fifth(meters[1].get(), &OrvennaCore::IMeter::meterStateChanged);

    listener.channelMeter(5, 200);
    ASSERT_EQ(fifth.count(), 1);
    EXPECT_EQ(meters[1]->value(), 200);
    // A meter report sets the value alone and leaves the peak at 0.
    EXPECT_EQ(meters[1]->peak(), 0);
    listener.channelMeter(63, 17);
    EXPECT_EQ(meters[2]->value(), 17);

    // No meter was stored for these channels, so the reports are ignored. The three values below
    // prove that none of them lands on another channel's meter.
    for (uint8_t channel : {uint8_t(64), uint8_t(255), uint8_t(7)})
        listener.channelMeter(channel, 99);
    EXPECT_EQ(meters[0]->value(), 0);
    EXPECT_EQ(meters[1]->value(), 200);
    EXPECT_EQ(meters[2]->value(), 17);

    meters[1].reset();
    listener.channelMeter(5, 100) /* a meter that is gone is skipped */;
    // Without a store there is nothing to look up, and the report has to end quietly.
    WrexaAmmCardListener storeless(card, {}, nullptr);
    storeless.channelMeter(5, 100);
}

} // namespace
