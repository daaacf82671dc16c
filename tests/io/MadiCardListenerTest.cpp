/*
 * Drives a WrexaMadiCardListener by calling its report methods directly, as a MADI card's reports
 * would arrive, and checks four results: the hardware device list, the state mirrored on the card,
 * the log lines and the conforms noted by madiConformer. Devices are compared as text, where a
 * card part such as "2/3 [8]" gives card type, slot and socket count. The order of reports
 * matters: a device type report connects the rack, a rack type report then gives it a model, and
 * only after that is a rack card accepted. The card, port, logger and conformer are shared within
 * one test, so counts build up from step to step.
 */
#include "io/listeners/WrexaMadiCardListener.h"

#include "tests/io/CardListenerTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Orvenna::Core;

namespace {

// madiConformer.refreshes gains one bool for each conform, and that bool tells whether the conform
// also asked for a refresh. The vector is not cleared inside a test, so checks use either its
// total size or the part added since a noted size.
class MadiListenerTest : public CardListenerTest
{
protected:
    // Type 1 on port 0 reads as a rack. This alone leaves the placeholder device without cards and
    // adds one false to refreshes, so a test that counts conforms must note the size after this
    // call.
    void connectRack() { listener.deviceTypeChanged(0, 1); }
    // Compares only the conforms added after the first "before" entries. With refreshes {false,
    // true} and before = 1, the compared part is {true}. The value must be a size read earlier
    // from the same vector, because a larger one would put the start iterator past the end.
    void conformsSince(size_t before, std::vector<bool> expected, const char *what)
    {
        const std::vector<bool> since(madiConformer.refreshes.begin() + long(before),
                                      madiConformer.refreshes.end());
        EXPECT_EQ(since, expected) << what;
    }

    // The base fixture's members are constructed first, so card, port and factory already exist
    // when the listener receives them.
    WrexaMadiCardListener listener{20, card, port, factory, &madiConformer};
};

TEST_F(MadiListenerTest, DefaultDeviceIsSixtyFourByEachWayOnTheCardsPortDeviceType)
{
    // The 128 sockets are 64 inputs and 64 outputs on a single card.
    EXPECT_EQ(layout(listener.hardwareDevices()), std::vector<std::string>{"3 13/1: 4/1 [128]"});
    // With 24 instead of 20 only the leading number of the layout changes, from 3 to 4.
    WrexaMadiCardListener cat5(24, card, port, factory, &madiConformer);
    EXPECT_EQ(layout(cat5.hardwareDevices()), std::vector<std::string>{"4 13/1: 4/1 [128]"});
    // Constructing a listener builds its default device without conforming anything.
    EXPECT_TRUE(madiConformer.refreshes.empty());
}

TEST_F(MadiListenerTest, ReportedTransmitModesAreCheckedAgainstTheSelectedMode)
{
    struct Step
    {
        // 0 is logged as port A and 1 as port B; 2 stands for a port the card does not have.
        uint8_t madiPort;
        int32_t mode;
        MadiTransmitMode selectedAfter;
        std::string line; // the one level-2 line written, empty for none
        // All ports resent to since the scenario began, not just in this step, because the list is
        // cleared once per scenario. A step that resends nothing therefore repeats the previous
        // list.
        std::vector<int> resent;
    };
    struct Scenario
    {
        MadiTransmitMode selected;
        std::vector<Step> steps;
    };
    const std::string mismatch = "MADI Port A reports transmit mode Madi96HighSpeed witch does not equal the "
                                 "selected mode. Resending the currently selected mode: Madi48K";
    // The first scenario starts on Auto: mode 5 changes nothing, mode 3 moves the selection to
    // Madi96kSmux, and a second 3 is silent because it now matches. In the second, mode 4 against
    // Madi48K logs and resends to port 0, while the same report again does neither. The third
    // resends to port 1 and ignores port 2. In the last, a Passthrough report on port B leaves
    // Auto selected and is answered with a resend.
    const Scenario scenarios[] = {
        {MadiAuto,
         {{0, 5, MadiAuto, "", {}},
          {0,
           3,
           Madi96kSmux,
           "Current MADI mode is AUTO. Switching to mode reported by the card: Madi96kSmux",
           {}},
          {0, 3, Madi96kSmux, "", {}}}},
        {Madi48K, {{0, 4, Madi48K, mismatch, {0}}, {0, 4, Madi48K, "", {0}}, {1, 2, Madi48K, "", {0}}}},
        {Madi48K,
         {{1,
           3,
           Madi48K,
           "MADI Port B reports transmit mode Madi96kSmux witch does not equal the selected mode. Resending "
           "the "
           "currently selected mode: Madi48K",
           {1}},
          {2, 4, Madi48K, "", {1}}}},
        {MadiAuto,
         {{1,
           6,
           MadiAuto,
           "MADI Port B reports transmit mode Passthrough witch does not equal the selected mode. Resending "
           "the "
           "currently selected mode: Auto",
           {1}}}},
    };
    for (const Scenario &scenario : scenarios) {
        // The port and the conformer outlive a scenario, so the selection and the resend list are
        // reset here, and a new listener starts without the reports of the scenario before.
        madiConformer.resentPorts.clear();
        port->setMadiTransmitMode(scenario.selected);
        WrexaMadiCardListener fresh(20, card, port, factory, &madiConformer);
        for (const Step &step : scenario.steps) {
            // Clearing for each step makes the comparison below cover this step's lines alone, so
            // a repeated report that logged again would be caught.
            logger->clear();
            fresh.transmitModeChanged(step.madiPort, step.mode, 64, false, false);
            EXPECT_EQ(port->madiTransmitMode(), step.selectedAfter) << step.mode;
            EXPECT_EQ(madiConformer.resentPorts, step.resent) << step.mode;
            // The whole list is compared, so an empty line in the table demands silence and a
            // second line would fail the step.
            const std::vector<std::string> lines =
                step.line.empty() ? std::vector<std::string>() : std::vector<std::string>{step.line};
            EXPECT_EQ(logger->texts(), lines) << step.mode;
        }
    }
}

TEST_F(MadiListenerTest, PortStatusIsMirroredAndPassthroughIsWarnedAbout)
{
    QSignalSpy madiData(card.get(), &WrexaCard::madiSpecificDataChanged);
    // Port 1 reports mode 3 with 32 channels, and both flags are set: the first is mirrored as
    // smux, the second is passthrough, which brings the warning.
    listener.transmitModeChanged(1, 3, 32, true, true);
    EXPECT_TRUE(logger->has(3, "Wrexa card reports passthrough enabled. This should not happen in console!"));
    EXPECT_TRUE(card->madiSmuxEnabled(1));
    // The mirrored state is kept per port, so a report for port 1 must leave port 0 alone.
    EXPECT_FALSE(card->madiSmuxEnabled(0));
    EXPECT_EQ(card->madiChannelCount(1), 32);
    EXPECT_EQ(card->madiTransmitMode(1), 3u);
    // The next report differs only in the passthrough flag. That flag is not part of the data the
    // card announces, so the count must stay where it is.
    const int after = madiData.count();
    listener.transmitModeChanged(1, 3, 32, true, false);
    EXPECT_EQ(madiData.count(), after);
}

TEST_F(MadiListenerTest, ConversionAndPortModeReportsAreLoggedAndMirrored)
{
    // Neither this report nor the conversion error writes a log line; the exact list compared
    // below would show it.
    listener.automaticSrcChanged(true);
    listener.samplerateConversionErrorChanged(true);
    listener.samplerateConversionDirectionChanged(2);
    listener.samplerateConversionDirectionChanged(1);
    // 7 is neither 2 (Up) nor 1 (Down). It is logged as Off, yet the card keeps the raw 7.
    listener.samplerateConversionDirectionChanged(7);
    listener.portModeChanged(0);
    EXPECT_TRUE(card->autoSrcEnabled());
    EXPECT_TRUE(card->samplerateConversionError());
    EXPECT_EQ(card->samplerateConversionDirection(), 7);
    EXPECT_EQ(card->madiPortMode(), 0);
    EXPECT_EQ(logger->texts(), (std::vector<std::string>{"MADI card SRC direction changed to Up",
                                                         "MADI card SRC direction changed to Down",
                                                         "MADI card SRC direction changed to Off",
                                                         "MADI port mode changed to: Redundant"}));
    listener.portModeChanged(1);
    EXPECT_TRUE(logger->has(2, "MADI port mode changed to: Dual"));
    EXPECT_EQ(card->madiPortMode(), 1);
}

TEST_F(MadiListenerTest, ARackOnEitherPortKeepsTheRackDeviceUntilBothPortsLoseIt)
{
    using Layout = std::vector<std::string>;
    // Counts changes of the combined state of both ports. Four device type reports change a port
    // below, but only the first rack arriving and the last one leaving are signalled, hence 2.
    QSignalSpy rack(card.get(), &WrexaCard::rackConnectedChanged);
    listener.deviceTypeChanged(0, 1);
    EXPECT_EQ(layout(listener.hardwareDevices()), Layout{"3 24/1:"});
    // Kept to compare identity later: a rebuilt placeholder would have the same layout but be
    // another object.
    const auto placeholder = listener.hardwareDevices().front();
    EXPECT_TRUE(card->rackConnected());
    EXPECT_TRUE(logger->has(2, "MADI Port A device type changed to: Rack"));

    listener.deviceTypeChanged(1, 1);
    EXPECT_EQ(listener.hardwareDevices().front(), placeholder) << "the placeholder is built once";
    listener.deviceTypeChanged(0, 0);
    EXPECT_EQ(listener.hardwareDevices().front(), placeholder) << "port B still has the rack";
    EXPECT_TRUE(card->rackConnected());
    // Only now has neither port a rack, so the default device returns.
    listener.deviceTypeChanged(1, 0);
    EXPECT_EQ(layout(listener.hardwareDevices()), Layout{"3 13/1: 4/1 [128]"});
    EXPECT_FALSE(card->rackConnected());
    EXPECT_EQ(rack.count(), 2);
    EXPECT_EQ(card->madiDeviceType(0), 0u);
    // Each of the four type changes conforms once, even the two that left the placeholder in
    // place, and none asks for a refresh.
    EXPECT_EQ(madiConformer.refreshes, (std::vector<bool>{false, false, false, false}));

    // Port 1 already has type 0, and port 2 does not exist. The second report is still logged,
    // under "Unknown Port".
    listener.deviceTypeChanged(1, 0);
    listener.deviceTypeChanged(2, 1);
    EXPECT_EQ(madiConformer.refreshes.size(), 4u) << "a repeated type and a third port change nothing";
    EXPECT_TRUE(logger->has(2, "MADI Unknown Port device type changed to: Rack"));
}

TEST_F(MadiListenerTest, RackTypeReportsGiveOneRackDeviceOfThatModel)
{
    struct Step
    {
        uint32_t rackType;
        std::string device; // the one device afterwards
        // The refresh flags of the conforms this step adds; empty when the step must not conform
        // at all.
        std::vector<bool> conforms;
    };
    connectRack();
    // The steps build on each other, so their order counts. Repeating type 2 adds no conform, and
    // the change from 2 to 1 is the one step here that asks for a refresh. The unknown type 9
    // comes while the placeholder is already in place and so changes nothing.
    const Step steps[] = {
        {2, "3 16/1:", {false}},
        {2, "3 16/1:", {}},
        {1, "3 19/1:", {true}},
        {3, "3 14/1:", {false}},
        {4, "3 17/1:", {false}},
        {5, "3 18/1:", {false}},
        {6, "3 15/1:", {false}},
        // No model while the rack is connected: the placeholder, never a device of type 0.
        {0, "3 24/1:", {false}},
        {0, "3 24/1:", {}},
        {9, "3 24/1:", {}},
    };
    for (const Step &step : steps) {
        const size_t before = madiConformer.refreshes.size();
        // 5 is the rack's id, which shows up in the log lines checked below.
        listener.rackTypeChanged(0, 5, step.rackType);
        EXPECT_EQ(layout(listener.hardwareDevices()), std::vector<std::string>{step.device}) << step.rackType;
        conformsSince(before, step.conforms, step.device.c_str());
    }
    EXPECT_TRUE(logger->has(2, "MADI Port A rack type with id 5 changed to: Gavrin-Rack"));
    EXPECT_TRUE(logger->has(2, "MADI Port A rack type with id 5 changed to: Unknown"));

    // A rack type for a third port is logged but must not conform, even though type 2 differs from
    // the last model reported.
    const size_t before = madiConformer.refreshes.size();
    listener.rackTypeChanged(2, 5, 2);
    EXPECT_EQ(madiConformer.refreshes.size(), before);
    EXPECT_TRUE(logger->has(2, "MADI Unknown Port rack type with id 5 changed to: Gavrin-Rack"));
}

TEST_F(MadiListenerTest, AGoneRackLeavesTheDefaultDeviceWhenTheCardReportsNoRackModelAfterwards)
{
    connectRack();
    listener.rackTypeChanged(0, 1, 3);
    listener.deviceTypeChanged(0, 0);
    const size_t before = madiConformer.refreshes.size();
    // Type 0 gives the placeholder only while a rack is connected. Here the rack left one call
    // earlier, so the default device must survive the late report, without another conform.
    listener.rackTypeChanged(0, 1, 0);
    EXPECT_EQ(layout(listener.hardwareDevices()), std::vector<std::string>{"3 13/1: 4/1 [128]"});
    EXPECT_EQ(madiConformer.refreshes.size(), before) << "the list is right already";
    // The sockets of type 10 are half of the default device's 128.
    EXPECT_EQ(socketsOfType(*listener.hardwareDevices().front(), 10), 64);
}

TEST_F(MadiListenerTest, RackCardsArePutIntoTheRackSlotByTheirType)
{
    connectRack();
    // The model has to be known first, since rack cards are refused while the placeholder is in
    // place.
    listener.rackTypeChanged(0, 5, 2);
    struct Step
    {
        uint8_t slot;
        uint32_t rackCardType;
        // The whole device after the step, including cards placed by earlier steps. The reported
        // type is translated: 2 stays 2, 4 becomes 7 and 7 becomes 9.
        std::string device;
        bool conforms;
    };
    // Slot 3 shows a repeat and a replacement, slot 9 a second card beside it. Type 5 turns slot 9
    // into a card of type 0 without sockets. The unknown 99 leads to that same card, so there is
    // nothing left to conform.
    const Step steps[] = {
        {3, 2, "3 16/1: 2/3 [8]", true},  // AnalogIn
        {3, 2, "3 16/1: 2/3 [8]", false}, // the same again
        {3, 4, "3 16/1: 7/3 [8]", true},  // AesIn replaces it
        {9, 7, "3 16/1: 7/3 [8] 9/9 [16]", true},
        {9, 5, "3 16/1: 7/3 [8] 0/9 [0]", true}, // Tdif has no sockets here
        {9, 99, "3 16/1: 7/3 [8] 0/9 [0]", false},
    };
    for (const Step &step : steps) {
        const size_t before = madiConformer.refreshes.size();
        listener.rackCardTypeChanged(5, step.slot, step.rackCardType);
        EXPECT_EQ(layout(listener.hardwareDevices()), std::vector<std::string>{step.device}) << step.device;
        EXPECT_EQ(madiConformer.refreshes.size(), before + (step.conforms ? 1 : 0)) << step.device;
    }
    EXPECT_TRUE(logger->has(2, "Rack with id 5 card changed to: AnalogIn in slot 3"));
    EXPECT_TRUE(logger->has(2, "Rack with id 5 card changed to: Unknown in slot 9"));
    const auto &aes = *listener.hardwareDevices().front()->cards().front();
    // Hardware numbers run through the slots from zero, eight per slot: slot 3 starts at 3 * 8 =
    // 24. The socket number counts from one, which makes it 25.
    EXPECT_EQ(aes.sockets().front()->hardwareNumber(), 24);
    EXPECT_EQ(aes.sockets().front()->socketNumber(), 25);
    EXPECT_EQ(aes.sockets().front()->socketType(), 5);
}

TEST_F(MadiListenerTest, ARackCardWithoutARackIsRefused)
{
    listener.rackCardTypeChanged(1, 3, 2);
    EXPECT_TRUE(logger->has(3, "Rack card AnalogIn reported in slot 3 but no rack connected!"));
    EXPECT_EQ(layout(listener.hardwareDevices()), std::vector<std::string>{"3 13/1: 4/1 [128]"});
    connectRack();
    // The second refusal writes the same text as the first, so the old line has to go or it would
    // satisfy the check below.
    logger->clear();
    listener.rackCardTypeChanged(1, 3, 2);
    EXPECT_TRUE(logger->has(3, "Rack card AnalogIn reported in slot 3 but no rack connected!"))
        << "the rack's model is not known yet";
    // The single conform comes from connectRack(); neither refused card adds one.
    EXPECT_EQ(madiConformer.refreshes.size(), 1u);
}

TEST_F(MadiListenerTest, SocketReportsReachTheRackInputsAndAMissingSocketAsksForARefresh)
{
    // Holding the shared pointer keeps the socket, and the spy on it, valid after connectRack()
    // replaces the default device.
    const auto defaultInput = listener.hardwareDevices().front()->findInputSocket(7).lock();
    QSignalSpy defaultGains(defaultInput.get(), &HardwareSocket::socketGainChanged);
    listener.socketGainChanged(7, -3.0f);
    EXPECT_EQ(defaultGains.count(), 1);

    connectRack();
    listener.rackTypeChanged(0, 5, 2);
    listener.rackCardTypeChanged(5, 3, 2);
    // The card in slot 3 holds inputs 24 to 31, so 24 is its first.
    const auto input = listener.hardwareDevices().front()->findInputSocket(24).lock();
    ASSERT_TRUE(input);
    QSignalSpy gains(input.get(), &HardwareSocket::socketGainChanged);
    QSignalSpy pads(input.get(), &HardwareSocket::socketInputPadChanged);
    QSignalSpy phantoms(input.get(), &HardwareSocket::socketPhantomPowerChanged);
    listener.socketGainChanged(24, 42.0f);
    listener.socketInputPadChanged(24, true);
    listener.socketPhantomPowerChanged(24, true);
    ASSERT_EQ(gains.count(), 1);
    EXPECT_FLOAT_EQ(gains.at(0).at(0).toFloat(), 42.0f);
    EXPECT_EQ(pads.count(), 1);
    EXPECT_EQ(phantoms.count(), 1);

    const size_t before = madiConformer.refreshes.size();
    // 2 and 40 lie outside 24 to 31. Each miss is logged and notes that a refresh is wanted, but
    // does not conform by itself.
    listener.socketGainChanged(2, 1.0f);
    listener.socketInputPadChanged(2, true);
    listener.socketPhantomPowerChanged(40, true);
    const std::string missing = ": Unable to find input socket with ID: ";
    EXPECT_TRUE(logger->has(2, "WrexaMadiCardListener::socketGainChanged" + missing + "2"));
    EXPECT_TRUE(logger->has(2, "WrexaMadiCardListener::socketInputPadChanged" + missing + "2"));
    EXPECT_TRUE(logger->has(2, "WrexaMadiCardListener::socketPhantomPowerChanged" + missing + "40"));

    // A device type change conforms without using up the wanted refresh. The rack type change
    // after it does, and the rack card then conforms with false again, so three misses lead to one
    // refresh.
    listener.deviceTypeChanged(1, 2);
    listener.rackTypeChanged(0, 5, 3);
    listener.rackCardTypeChanged(5, 1, 2);
    conformsSince(before, {false, true, false}, "only the next rack-driven conform asks again");
}

TEST_F(MadiListenerTest, WithoutCardStateTheHardwareIsStillFollowed)
{
    // With a null card there is nowhere to mirror state, yet rack, model and rack card reports
    // must still build the device list.
    WrexaMadiCardListener stateless(20, nullptr, port, factory, &madiConformer);
    stateless.transmitModeChanged(0, 3, 64, true, true);
    stateless.deviceTypeChanged(0, 1);
    stateless.rackTypeChanged(0, 2, 6);
    stateless.rackCardTypeChanged(2, 0, 1);
    stateless.samplerateConversionDirectionChanged(1);
    stateless.portModeChanged(0);
    // Rack type 6 gives device type 15, and rack card type 1 in slot 0 gives a card of type 3 with
    // 8 sockets.
    EXPECT_EQ(layout(stateless.hardwareDevices()), std::vector<std::string>{"3 15/1: 3/0 [8]"});
    EXPECT_FALSE(card->rackConnected());
    // Even the passthrough flag, which brings a warning when there is a card, leaves no line here.
    EXPECT_TRUE(logger->lines().empty());
}

} // namespace
