/*
 * These tests drive a real Automixer through its properties, member calls and port signals, and
 * check what it announces and what it sends to the card slots. Signals and outgoing requests are
 * written as text to one shared log, so their order relative to each other is tested too. A test
 * typically sets up slots without signals, triggers one change, then compares the log taken by
 * events(). Calls on the card itself are checked separately after processEvents(), since they are
 * queued. Later tests add writes from pool threads and a small member class that reacts to the
 * automixer's signals.
 */
#include "tests/support/RealCardSlots.h"

#include "model/ConsoleState.h"
#include "model/ModelTypes.h"
#include "model/blocks/Automixer.h"
#include "model/io/IWrexaCardState.h"
#include "model/io/IWrexaPort.h"
#include "model/io/IWrexaPortScanner.h"
#include "model/io/WrexaPortSignals.h"
#include "model/property/ValueChangeObservers.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace Orvenna::Core;
using Orvenna::Common::LoadedOrigin;
using Orvenna::Common::ValueChangeOrigin;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TestSupport::AutomixerRequestLog;
using TestSupport::EventLog;
using TestSupport::RealCardSlots;

// The tests pass 33 as a plain number, and makeSlot() inserts a card only where that number equals
// this constant.
constexpr int AmmCardType = RealCardSlots::AmmCardType;
constexpr int AutomixerPortDeviceType = RealCardSlots::AutomixerPortDeviceType;

// A mixer's on/off switch is the one automixer request that the card-slot scanner drops (the automixer
// card has no such setting), so nothing past the scanner shows it. This scanner notes it and hands every
// call to the slot's real scanner.
class SwitchNotingScanner : public IWrexaPortScanner
{
public:
    SwitchNotingScanner(std::shared_ptr<WrexaPortScanner> scanner, AutomixerRequestLog &requests,
                        QString name)
        : m_scanner(std::move(scanner)), m_requests(requests), m_name(std::move(name))
    {}

    std::shared_ptr<IPort> port() const override { return m_scanner->port(); }
    void start() override { m_scanner->start(); }
    void prepareSessionLoad() override { m_scanner->prepareSessionLoad(); }
    void applySessionData(std::weak_ptr<ISessionData> data) override { m_scanner->applySessionData(data); }
    void sessionLoaded() override { m_scanner->sessionLoaded(); }
    std::shared_ptr<IWrexaCardState> card() const override { return m_scanner->card(); }
    void setCurrentSyncSource(quint8 code) override { m_scanner->setCurrentSyncSource(code); }
    bool conformsToHardware() const override { return m_scanner->conformsToHardware(); }
    bool connectedDeviceSupported() const override { return m_scanner->connectedDeviceSupported(); }
    void requestCardStatus() override { m_scanner->requestCardStatus(); }
    void conformToHardware() override { m_scanner->conformToHardware(); }
    void resetPortData() override { m_scanner->resetPortData(); }
    // Floors, modes and weights are handed on without a note here: requests.watch() on the real
    // scanner already logs them, and noting them again would double those log lines.
    void changeAmmCardFloor(MixerType mixer, float floor) override
    {
        m_scanner->changeAmmCardFloor(mixer, floor);
    }
    void changeAutomixerMemberMode(quint16 member, AutomixerMode mode) override
    {
        m_scanner->changeAutomixerMemberMode(member, mode);
    }
    void changeAutomixerMemberWeight(quint16 member, float weight) override
    {
        m_scanner->changeAutomixerMemberWeight(member, weight);
    }
    void changeAmmCardEnabled(MixerType mixer, bool enabled) override
    {
        // Logged before the call is handed on, so the switch keeps its place among the floor, mode
        // and weight requests in the shared log. For mixer B switched on in the first slot the
        // entry reads "s1 enabled 1 true".
        m_requests.add(m_name,
                       QStringLiteral("enabled %1 %2").arg(int(mixer)).arg(enabled ? "true" : "false"));
        m_scanner->changeAmmCardEnabled(mixer, enabled);
    }

private:
    const std::shared_ptr<WrexaPortScanner> m_scanner;
    AutomixerRequestLog &m_requests;
    const QString m_name;
};

// What a first slot receives on becoming the device while the settings are untouched: both floors,
// then both switches. The first number is the mixer, 0 for A and 1 for B. Mode entries count
// differently, with 0 for off, 1 for MixerA and 2 for MixerB.
const QStringList DefaultSettingsTo1 = {"s1 floor 0 -130", "s1 floor 1 -130", "s1 enabled 0 false",
                                        "s1 enabled 1 false"};

// The log starts with this fixture's two signal handlers and the request log writing into it.
// Tests call events() without using the result to drop what their set-up has logged.
class AutomixerTest : public ::testing::Test
{
protected:
    AutomixerTest()
    {
        // Needed for the enum to travel as a signal argument by type name, as QSignalSpy and
        // queued connections require.
        qRegisterMetaType<MixerType>();
        // The handler reads the device back instead of using an argument, so the entry also proves
        // that the new value is already in place when the signal is emitted.
        QObject::connect(&automixer, &IAutomixer::automixerDeviceChanged, [this] {
            log.add(QStringLiteral("deviceChanged %1").arg(automixer.automixerDevice()));
        });
        QObject::connect(&automixer, &IAutomixer::automixerDeviceToConformChanged, [this] {
            log.add(QStringLiteral("toConformChanged %1").arg(automixer.automixerDeviceToConform()));
        });
    }

    // One card slot of a loaded session: its real port and scanner, and the automixer card in it.
    struct Slot
    {
        std::shared_ptr<WrexaPortScanner> realScanner;
        std::shared_ptr<SwitchNotingScanner> scanner;
        std::shared_ptr<WrexaPort> port;
        std::shared_ptr<RecordingAmmCard> ammCard;

        // As the structure conformer sets it.
        void changeDeviceType(int deviceType) const { port->setPortDeviceType(deviceType); }
        void insertAmmCard() { ammCard = RealCardSlots::insertAmmCard(*realScanner); }
        void removeCard() const { realScanner->cardRemoved(); }
    };

    // The slot holds the card (33: the automixer card, as the library reports it) and the port device
    // type, both set without a signal; its scanner is handed to the automixer.
    Slot addSlot(int slotIndex, int cardType, int deviceType)
    {
        Slot slot = makeSlot(slotIndex, cardType, deviceType);
        automixer.addPortScanner(slot.scanner);
        return slot;
    }

    // Each slot index serves once per pair of slots; asking again takes a new pair.
    Slot makeSlot(int slotIndex, int cardType, int deviceType)
    {
        // A slot index that is already in use forces a new pair, which frees both indexes again.
        // Asking for 0, 1, 0 gives the third slot a fresh pair with index 1 still free. Slots
        // handed out earlier stay usable because they hold shared pointers to their port and
        // scanner.
        if (m_slotTaken[std::size_t(slotIndex)]) {
            cardSlots.rebuild();
            m_slotTaken = {};
        }
        m_slotTaken[std::size_t(slotIndex)] = true;
        const QString name = slotIndex == 0 ? QStringLiteral("s1") : QStringLiteral("s2");
        Slot slot;
        slot.realScanner = cardSlots.scanner(slotIndex);
        slot.scanner = std::make_shared<SwitchNotingScanner>(slot.realScanner, requests, name);
        slot.port = cardSlots.port(slotIndex);
        // The order of these steps matters. The load is ended first, since a card that arrives
        // during a load is handled differently; then the card goes in, and setUpSilently() puts
        // the device type at the value the test asked for.
        slot.realScanner->sessionLoaded();
        if (cardType == AmmCardType)
            slot.insertAmmCard();
        // The card type is passed only when no automixer card was inserted; otherwise nullopt
        // leaves that part to the inserted card.
        RealCardSlots::setUpSilently(*slot.realScanner,
                                     cardType == AmmCardType ? std::nullopt : std::optional<int>(cardType),
                                     deviceType);
        // Watching starts last, so requests caused by the set-up above do not appear in the test's
        // log.
        requests.watch(*slot.realScanner, name);
        return slot;
    }

    // Returns the entries since the last call and empties the log, so each expectation covers just
    // the steps after the previous one.
    std::vector<QString> events() { return log.take(); }

    // Declared before the automixer, which takes its address on construction; likewise the log
    // comes before the request log that refers to it.
    OrvennaCore::ConsoleState consoleState{nullptr};
    Automixer automixer{&consoleState};
    EventLog log;
    AutomixerRequestLog requests{log};
    RealCardSlots cardSlots;

private:
    // Marks which indexes of the current pair have been handed out; there are two, so slotIndex
    // must be 0 or 1.
    std::array<bool, 2> m_slotTaken{};
};

std::vector<QString> concat(std::vector<QString> a, const QStringList &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// --- properties ---

TEST_F(AutomixerTest, StartsWithDefaultsAndNoDevice)
{
    EXPECT_FALSE(automixer.mixerAEnabledProperty.value());
    EXPECT_FALSE(automixer.mixerBEnabledProperty.value());
    EXPECT_EQ(automixer.mixerAFloorProperty.value(), -130.0f);
    EXPECT_EQ(automixer.mixerBFloorProperty.value(), -130.0f);
    EXPECT_EQ(automixer.automixerDevice(), NoAutomixerDevice);
    EXPECT_EQ(automixer.automixerDeviceToConform(), NoAutomixerDevice);
    EXPECT_EQ(automixer.dataScope(), OrvennaCore::PerSnapshot);
    EXPECT_EQ(automixer.parent(), nullptr);
    EXPECT_TRUE(automixer.mixerAEnabledProperty.acceptsLoads());
    EXPECT_TRUE(automixer.mixerBEnabledProperty.acceptsLoads());
    EXPECT_TRUE(automixer.mixerAFloorProperty.acceptsLoads());
    EXPECT_TRUE(automixer.mixerBFloorProperty.acceptsLoads());
}

// The floor range is -130 to -30. Values outside it go to the nearer end, infinity goes to -30 and
// NaN to -130, and the signal carries the clamped number: a request for -10 is stored and
// announced as -30.
TEST_F(AutomixerTest, FloorsAreClampedAndTheSignalCarriesTheStoredValue)
{
    struct Case
    {
        float requested;
        float stored;
    };
    const Case cases[] = {{-10.0f, -30.0f},
                          {-200.0f, -130.0f},
                          {-55.5f, -55.5f},
                          {-30.0f, -30.0f},
                          {std::numeric_limits<float>::quiet_NaN(), -130.0f},
                          {std::numeric_limits<float>::infinity(), -30.0f}};
    // Runs the same cases on both mixers through a member pointer, with new spies each round so
    // the counts do not carry over.
    for (auto floorOf : {&IAutomixer::mixerAFloorProperty, &IAutomixer::mixerBFloorProperty}) {
        QSignalSpy spyA(&automixer, &IAutomixer::mixerAFloorChanged);
        QSignalSpy spyB(&automixer, &IAutomixer::mixerBFloorChanged);
        QSignalSpy &spy = floorOf == &IAutomixer::mixerAFloorProperty ? spyA : spyB;
        auto &floor = automixer.*floorOf;
        for (const Case &c : cases) {
            // Starts each case from -100, which no case stores, so each request is a real change
            // and must give exactly one signal whatever the order of the cases. The spy is cleared
            // afterwards to leave this step out of the count.
            floor.set(-100.0f, false, 0);
            spy.clear();
            floor.set(c.requested, false, 0);
            EXPECT_EQ(floor.value(), c.stored) << c.requested;
            ASSERT_EQ(spy.count(), 1) << c.requested;
            EXPECT_EQ(spy[0][0].toFloat(), c.stored);
        }
        // The spy of the other mixer must have stayed silent, which shows that the two floors are
        // not wired to each other's signal.
        EXPECT_EQ((floorOf == &IAutomixer::mixerAFloorProperty ? spyB : spyA).count(), 0);
    }
}

TEST_F(AutomixerTest, EnabledChangesEmitOnlyWhenTheValueDiffers)
{
    QSignalSpy spyA(&automixer, &IAutomixer::mixerAEnabledChanged);
    QSignalSpy spyB(&automixer, &IAutomixer::mixerBEnabledChanged);
    automixer.mixerAEnabledProperty.set(true, false, 0);
    // The repeat of true is no change and emits nothing. The same holds for mixer B on the next
    // line, which is set to the false it already has.
    automixer.mixerAEnabledProperty.set(true, false, 0);
    automixer.mixerBEnabledProperty.set(false, false, 0);
    ASSERT_EQ(spyA.count(), 1);
    EXPECT_TRUE(spyA[0][0].toBool());
    EXPECT_EQ(spyB.count(), 0);
}

// Defaults are applied twice: first over untouched values, where the observers must see nothing,
// then after all four settings were changed, where each is announced once, with switches before
// floors and A before B.
TEST_F(AutomixerTest, DefaultsStoreAndAnnounceOnlyWhatDiffers)
{
    std::vector<std::pair<QString, ValueChangeOrigin>> seen;
    auto watch = [&](auto &property, const char *name) {
        using T = std::decay_t<decltype(property.value())>;
        // Both overloads record the same entry, so the test does not depend on whether a property
        // reports the old value along with the new one.
        struct Recorder : Orvenna::Common::IValueChangeObserver<T>
        {
            Recorder(std::vector<std::pair<QString, ValueChangeOrigin>> &seen, QString name)
                : seen(seen), name(std::move(name))
            {}
            void valueChanged(const T &, const T &, ValueChangeOrigin origin) override
            {
                seen.emplace_back(name, origin);
            }
            void valueChanged(const T &, ValueChangeOrigin origin) override
            {
                seen.emplace_back(name, origin);
            }
            std::vector<std::pair<QString, ValueChangeOrigin>> &seen;
            QString name;
        };
        property.addObserver(new Recorder(seen, QString::fromLatin1(name)));
    };
    watch(automixer.mixerAEnabledProperty, "enabledA");
    watch(automixer.mixerBEnabledProperty, "enabledB");
    watch(automixer.mixerAFloorProperty, "floorA");
    watch(automixer.mixerBFloorProperty, "floorB");

    consoleState.applySessionDefaults();
    EXPECT_THAT(seen, IsEmpty());

    automixer.mixerAEnabledProperty.set(true, false, 0);
    automixer.mixerBEnabledProperty.set(true, false, 0);
    automixer.mixerAFloorProperty.set(-60.0f, false, 0);
    automixer.mixerBFloorProperty.set(-70.0f, false, 0);
    // Drops the four changes made just above, so that only what setDefaults() announces is
    // compared.
    seen.clear();
    // The safe flag is no property and has no observer here; it is set so that the end of the test
    // can show setDefaults() clearing it as well.
    automixer.setSafeEnabled(true);

    automixer.setDefaults();
    EXPECT_THAT(seen,
                ElementsAre(std::make_pair(QString("enabledA"), 4), std::make_pair(QString("enabledB"), 4),
                            std::make_pair(QString("floorA"), 4), std::make_pair(QString("floorB"), 4)));
    EXPECT_FALSE(automixer.mixerAEnabledProperty.value());
    EXPECT_EQ(automixer.mixerBFloorProperty.value(), -130.0f);
    EXPECT_FALSE(automixer.isSafeEnabled());
}

TEST_F(AutomixerTest, MemberWeightResetRequestsCarryTheMixer)
{
    QSignalSpy perMixer(&automixer, &IAutomixer::resetMemberWeightForMixer);
    QSignalSpy all(&automixer, &IAutomixer::resetAllMemberWeights);

    automixer.requestMemberWeightReset(AutomixerB);
    automixer.requestMemberWeightReset(AutomixerA);
    // 7 is neither mixer, so this request must emit nothing; that is why three calls give a count
    // of two.
    automixer.requestMemberWeightReset(static_cast<MixerType>(7));
    automixer.requestAllMemberWeightsReset();

    ASSERT_EQ(perMixer.count(), 2);
    EXPECT_EQ(perMixer[0][0].value<MixerType>(), AutomixerB);
    EXPECT_EQ(int(perMixer[0][0].value<MixerType>()), 1);
    EXPECT_EQ(perMixer[1][0].value<MixerType>(), AutomixerA);
    EXPECT_EQ(all.count(), 1);
}

// --- finding the device ---

TEST_F(AutomixerTest, AQualifyingFirstSlotBecomesTheDeviceAndGetsTheSettings)
{
    auto slot1 = addSlot(0, 33, 0);
    EXPECT_THAT(events(), IsEmpty());

    // The slot has had its card since set-up, so this type change is what makes it qualify. Both
    // signals come first and the settings follow, so listeners learn of the device before it is
    // configured.
    slot1.changeDeviceType(14);

    EXPECT_EQ(automixer.automixerDevice(), FirstSlotAutomixer);
    EXPECT_EQ(events(), concat({"deviceChanged 1", "toConformChanged 0"}, DefaultSettingsTo1));
}

// The card goes in between prepareSessionLoad() and sessionLoaded(). Until the load ends the slot
// is merely offered for conforming; then the port type is set to the automixer type, and that
// change makes the slot the device.
TEST_F(AutomixerTest, AnAutomixerCardArrivingInAnUnloadedSessionQualifiesWhenTheLoadEnds)
{
    auto slot1 = makeSlot(0, 0, 0);
    slot1.realScanner->prepareSessionLoad();
    automixer.addPortScanner(slot1.scanner);
    slot1.insertAmmCard();
    EXPECT_EQ(automixer.automixerDeviceToConform(), FirstSlotAutomixer) << "not conformed while loading";
    events();

    slot1.realScanner->sessionLoaded();

    EXPECT_EQ(slot1.port->portDeviceType(), AutomixerPortDeviceType);
    EXPECT_EQ(automixer.automixerDevice(), FirstSlotAutomixer);
    EXPECT_EQ(events(), concat({"deviceChanged 1", "toConformChanged 0"}, DefaultSettingsTo1));
}

// Settings made without a device are kept but not sent. They are read when a device appears, so
// the floor of -45 and the switch of mixer B arrive with the defaults of the other two.
TEST_F(AutomixerTest, TheSettingsSentAreTheCurrentOnes)
{
    automixer.mixerAFloorProperty.set(-45.0f, false, 0);
    automixer.mixerBEnabledProperty.set(true, false, 0);
    auto slot1 = addSlot(0, 0, 14);
    EXPECT_THAT(events(), IsEmpty()) << "nothing is queued without a device";

    slot1.insertAmmCard();

    EXPECT_EQ(events(), std::vector<QString>({"deviceChanged 1", "toConformChanged 0", "s1 floor 0 -45",
                                              "s1 floor 1 -130", "s1 enabled 0 false", "s1 enabled 1 true"}));
}

// This slot meets both conditions, yet the device stays unset until a port signal or
// onWrexaDeviceChanged() causes a new search. Tests that need a device therefore add the slot with
// another type and then change it.
TEST_F(AutomixerTest, AddingAScannerDoesNotRecomputeTheDevice)
{
    addSlot(0, 33, 14);
    EXPECT_EQ(automixer.automixerDevice(), NoAutomixerDevice);
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(AutomixerTest, WhenTheDeviceSlotLosesItsCardTheOtherSlotTakesOver)
{
    auto slot1 = addSlot(0, 33, 14);
    auto slot2 = addSlot(1, 33, 0);
    // The signal from the second slot starts a search over both slots. Both qualify by now, and
    // the first one wins.
    slot2.changeDeviceType(14);
    ASSERT_EQ(automixer.automixerDevice(), FirstSlotAutomixer);
    automixer.mixerBFloorProperty.set(-80.0f, false, 0);
    automixer.mixerAEnabledProperty.set(true, false, 0);
    events();

    // The search after the removal finds only the second slot. It gets the complete settings,
    // including the floor of -80 and the switch that had so far gone to the first slot.
    slot1.removeCard();

    EXPECT_EQ(automixer.automixerDevice(), SecondSlotAutomixer);
    EXPECT_EQ(events(), std::vector<QString>({"deviceChanged 2", "toConformChanged 0", "s2 floor 0 -130",
                                              "s2 floor 1 -80", "s2 enabled 0 true", "s2 enabled 1 false"}));

    // Later changes go to the second slot only.
    automixer.mixerAFloorProperty.set(-50.0f, false, 0);
    automixer.setMemberMode(3, MixerB);
    EXPECT_EQ(events(), std::vector<QString>({"s2 floor 0 -50", "s2 mode 3 2"}));

    // The card itself gets them on the scanner's thread, in whole dB.
    QCoreApplication::processEvents();
    EXPECT_EQ(slot2.ammCard->calls.mid(slot2.ammCard->calls.size() - 2),
              QStringList({"setChannelLevel 0 -50", "setChannelValue71 3 2"}));
    EXPECT_FALSE(slot1.ammCard->calls.contains("setChannelLevel 0 -50"));
}

// Once the second slot is the device, a first slot that qualifies later does not displace it,
// although the first slot wins when no device is set. A search that keeps a qualifying device
// emits no signals and sends nothing again, even when called directly.
TEST_F(AutomixerTest, AQualifyingCurrentDeviceIsKept)
{
    auto slot1 = addSlot(0, 0, 0);
    auto slot2 = addSlot(1, 33, 0);
    slot2.changeDeviceType(14);
    ASSERT_EQ(automixer.automixerDevice(), SecondSlotAutomixer);
    events();

    slot1.insertAmmCard();
    slot1.changeDeviceType(7);
    slot1.changeDeviceType(14);
    automixer.onWrexaDeviceChanged();

    EXPECT_EQ(automixer.automixerDevice(), SecondSlotAutomixer);
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(AutomixerTest, LosingTheOnlyDeviceStopsSending)
{
    auto slot1 = addSlot(0, 33, 0);
    slot1.changeDeviceType(14);
    events();

    // The card remains in the slot and only the port type stops fitting, so the slot goes from
    // being the device to being offered for conforming.
    slot1.changeDeviceType(3);
    EXPECT_EQ(automixer.automixerDevice(), NoAutomixerDevice);
    EXPECT_EQ(events(), std::vector<QString>({"deviceChanged 0", "toConformChanged 1"}));

    automixer.mixerAFloorProperty.set(-40.0f, false, 0);
    automixer.mixerBEnabledProperty.set(true, false, 0);
    automixer.setMemberMode(4, MixerA);
    automixer.setMemberWeight(4, 5.0f);
    EXPECT_THAT(events(), IsEmpty());
}

// With no device before or after, a search still emits both signals, unlike a search that keeps
// its qualifying device. Listeners must therefore cope with a device signal that brings the same
// value.
TEST_F(AutomixerTest, RecomputingWithoutAChangeStillEmitsBothSignals)
{
    auto slot1 = addSlot(0, 0, 0);
    slot1.changeDeviceType(5);
    EXPECT_EQ(events(), std::vector<QString>({"deviceChanged 0", "toConformChanged 0"}));
}

// --- conforming ---

TEST_F(AutomixerTest, AnUnconformedAmmCardIsOfferedForConforming)
{
    auto slot1 = addSlot(0, 33, 0);
    slot1.changeDeviceType(7);

    EXPECT_EQ(automixer.automixerDevice(), NoAutomixerDevice);
    EXPECT_EQ(automixer.automixerDeviceToConform(), FirstSlotAutomixer);
    EXPECT_EQ(events(), std::vector<QString>({"deviceChanged 0", "toConformChanged 1"}));

    // The slot's conform to its automixer card makes it the device.
    automixer.conformAutomixerCard();
    EXPECT_EQ(cardSlots.hardConforms(), std::vector<int>{1});
    EXPECT_EQ(slot1.port->portDeviceType(), AutomixerPortDeviceType);
    EXPECT_EQ(automixer.automixerDevice(), FirstSlotAutomixer);
    EXPECT_EQ(automixer.automixerDeviceToConform(), NoAutomixerDevice);
    EXPECT_EQ(events(), concat({"deviceChanged 1", "toConformChanged 0"}, DefaultSettingsTo1));
}

// The slot to conform is known as soon as a scanner is added, without a port signal, while the
// device itself waits for a search. The lower slot is preferred regardless of the order of adding.
TEST_F(AutomixerTest, TheFirstUnconformedSlotIsOffered)
{
    auto slot2 = addSlot(1, 33, 7);
    EXPECT_EQ(automixer.automixerDeviceToConform(), SecondSlotAutomixer);
    auto slot1 = addSlot(0, 33, 7);
    EXPECT_EQ(automixer.automixerDeviceToConform(), FirstSlotAutomixer);

    automixer.conformAutomixerCard();
    // Slots are noted from 1 here, so the entry stands for index 0; the second slot keeps its type
    // 7, which shows that just one slot was conformed.
    EXPECT_EQ(cardSlots.hardConforms(), std::vector<int>{1});
    EXPECT_EQ(slot2.port->portDeviceType(), 7);
}

// The second slot has an unconformed card and would be offered on its own. With a current device
// there is nothing to offer, and the conform request must leave that slot alone.
TEST_F(AutomixerTest, NothingIsOfferedForConformingWhileADeviceIsCurrent)
{
    auto slot1 = addSlot(0, 33, 0);
    auto slot2 = addSlot(1, 33, 7);
    slot1.changeDeviceType(14);
    events();

    EXPECT_EQ(automixer.automixerDeviceToConform(), NoAutomixerDevice);
    automixer.conformAutomixerCard();
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_THAT(cardSlots.hardConforms(), IsEmpty());
}

TEST_F(AutomixerTest, WithoutAnAmmCardThereIsNothingToConform)
{
    auto slot1 = addSlot(0, 12, 7);
    EXPECT_EQ(automixer.automixerDeviceToConform(), NoAutomixerDevice);
    automixer.conformAutomixerCard();
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_THAT(cardSlots.hardConforms(), IsEmpty());
}

// --- settings and members reach the device ---

TEST_F(AutomixerTest, EffectiveSettingChangesReachTheDevice)
{
    auto slot1 = addSlot(0, 33, 0);
    slot1.changeDeviceType(14);
    events();

    // Clamped to -30 and sent as that. The next line asks for -30, which is already stored, so the
    // two calls give one request.
    automixer.mixerAFloorProperty.set(-10.0f, false, 0);
    automixer.mixerAFloorProperty.set(-30.0f, false, 0);
    automixer.mixerBFloorProperty.set(-90.0f, false, 0);
    automixer.mixerAEnabledProperty.set(true, false, 0);
    automixer.mixerBEnabledProperty.set(true, false, 0);
    automixer.mixerBEnabledProperty.set(true, false, 0);

    EXPECT_EQ(events(), std::vector<QString>(
                            {"s1 floor 0 -30", "s1 floor 1 -90", "s1 enabled 0 true", "s1 enabled 1 true"}));
}

// Calls made before there is a device are dropped and not held back for later. With a device,
// modes outside the enum are dropped, while weights are limited to -100 to 20, with NaN becoming
// -100.
TEST_F(AutomixerTest, MemberModesAndWeightsGoToTheDeviceScanner)
{
    automixer.setMemberMode(4, MixerA);
    automixer.setMemberWeight(4, 3.0f);
    auto slot2 = addSlot(1, 33, 0);
    slot2.changeDeviceType(14);
    events();
    // Delivers the card calls still queued from becoming the device, so that clearing the list
    // leaves only the calls made below.
    QCoreApplication::processEvents();
    slot2.ammCard->calls.clear();

    automixer.setMemberMode(4, MixerA);
    automixer.setMemberMode(59, MixerOff);
    // 9 is no mode, so neither the log nor the card shows an entry for it.
    automixer.setMemberMode(4, static_cast<AutomixerMode>(9));
    automixer.setMemberWeight(4, -12.5f);
    automixer.setMemberWeight(4, 25.0f);
    automixer.setMemberWeight(4, std::numeric_limits<float>::quiet_NaN());

    EXPECT_EQ(events(), std::vector<QString>({"s2 mode 4 1", "s2 mode 59 0", "s2 weight 4 -12.5",
                                              "s2 weight 4 20", "s2 weight 4 -100"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(slot2.ammCard->calls,
              QStringList({"setChannelValue71 4 1", "setChannelValue71 59 0", "setChannelGain 4 -12",
                           "setChannelGain 4 20", "setChannelGain 4 -100"}))
        << "the card takes whole dB";
}

// --- bad input ---

TEST_F(AutomixerTest, ScannersWithoutACardSlotPortAreIgnored)
{
    automixer.addPortScanner(nullptr);
    // Covers a scanner that exists but has no port, next to the null pointer above. Neither may
    // become a device, and the search and the conform request must get by without them.
    automixer.addPortScanner(std::make_shared<WrexaPortScanner>(nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                nullptr, nullptr, nullptr));

    automixer.onWrexaDeviceChanged();
    EXPECT_EQ(automixer.automixerDevice(), NoAutomixerDevice);
    automixer.conformAutomixerCard();
    EXPECT_EQ(events(), std::vector<QString>({"deviceChanged 0", "toConformChanged 0"}));
}

// The device type alone would fit, but with no card the port can be neither the device nor the one
// to conform.
TEST_F(AutomixerTest, APortWithoutCardOrSignalObjectIsUnusableButHarmless)
{
    const auto bare = cardSlots.portWithoutCard();
    bare->setPortDeviceType(14);
    automixer.addPortScanner(std::make_shared<WrexaPortScanner>(bare, nullptr, nullptr, nullptr, nullptr,
                                                                nullptr, nullptr, nullptr));
    automixer.onWrexaDeviceChanged();
    EXPECT_EQ(automixer.automixerDevice(), NoAutomixerDevice);
    EXPECT_EQ(automixer.automixerDeviceToConform(), NoAutomixerDevice);
}

TEST_F(AutomixerTest, TheSecondSlotIsTheSecondDevice)
{
    auto slot = addSlot(1, 33, 0);
    slot.changeDeviceType(14);
    EXPECT_EQ(automixer.automixerDevice(), SecondSlotAutomixer);
}

// The second addSlot() call for index 0 builds a new pair and puts its scanner in the place of the
// first. The old port still sends signals after that, and none of them may start a search.
TEST_F(AutomixerTest, AReplacedScannerIsNoLongerWatched)
{
    auto first = addSlot(0, 33, 7);
    auto second = addSlot(0, 0, 0);

    first.changeDeviceType(14);
    first.removeCard();
    first.insertAmmCard();
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_EQ(automixer.automixerDeviceToConform(), NoAutomixerDevice);

    // Adding the same scanner again watches it once.
    automixer.addPortScanner(second.scanner);
    second.changeDeviceType(1);
    // One search logs two entries, so a scanner watched twice would give four here.
    EXPECT_EQ(events().size(), 2u);
}

// The port lives on after the automixer that watched it is destroyed. Its later signals must no
// longer reach that automixer; a request sent to the slot would show in the log.
TEST_F(AutomixerTest, PortsMayOutliveTheAutomixer)
{
    auto slot = makeSlot(0, 33, 14);
    {
        Automixer shortLived(&consoleState);
        shortLived.addPortScanner(slot.scanner);
    }
    slot.changeDeviceType(7);
    slot.removeCard();
    EXPECT_THAT(events(), IsEmpty());
}

// --- threads ---

TEST_F(AutomixerTest, RecalledSettingsFromThePoolReachTheCardOnTheAutomixerThread)
{
    auto slot1 = addSlot(0, 33, 0);
    slot1.changeDeviceType(14);
    events();

    std::atomic<bool> done{false};
    QThreadPool::globalInstance()->start([&] {
        for (int i = 0; i < 2000; ++i) {
            // The values alternate between rounds, so nearly every set is a change. The last round
            // is 1999, an odd one: floors -60 and -70, mixer A on and mixer B off, which are the
            // last four entries expected below.
            const float floor = i % 2 ? -60.0f : -70.0f;
            automixer.mixerAFloorProperty.set(floor, false, LoadedOrigin);
            automixer.mixerBFloorProperty.set(floor - 10.0f, false, LoadedOrigin);
            automixer.mixerAEnabledProperty.set(i % 2, false, LoadedOrigin);
            automixer.mixerBEnabledProperty.set(!(i % 2), false, LoadedOrigin);
        }
        done = true;
    });
    // The GUI side reads while the recall writes.
    while (!done) {
        const float floor = automixer.mixerAFloorProperty.value();
        // Only the two written values or the starting default may ever be read; any other number
        // would mean a half-made write became visible.
        EXPECT_TRUE(floor == -60.0f || floor == -70.0f || floor == -130.0f) << floor;
        automixer.automixerDevice();
        automixer.automixerDeviceToConform();
        // Changes from the pool are queued to this thread, so the event loop has to run for them
        // to be sent on.
        QCoreApplication::processEvents();
    }
    QThreadPool::globalInstance()->waitForDone();
    // Picks up what was queued after the loop above saw done. A change takes two steps, first to
    // the automixer on this thread and then from the scanner to the card, and both must be
    // finished before the checks.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    EXPECT_FALSE(requests.calledOffOwnerThread);
    const auto sent = events();
    // Every set changes a value except the first disable of mixer A.
    EXPECT_EQ(sent.size(), 4u * 2000u - 1u);
    EXPECT_EQ(sent[sent.size() - 4], "s1 floor 0 -60");
    EXPECT_EQ(sent[sent.size() - 3], "s1 floor 1 -70");
    EXPECT_EQ(sent[sent.size() - 2], "s1 enabled 0 true");
    EXPECT_EQ(sent[sent.size() - 1], "s1 enabled 1 false");
    // The switch requests do not get as far as the card, so its last two calls are the floors of
    // the last round.
    EXPECT_EQ(slot1.ammCard->calls.mid(slot1.ammCard->calls.size() - 2),
              QStringList({"setChannelLevel 0 -60", "setChannelLevel 1 -70"}));
}

TEST_F(AutomixerTest, PortSignalsFromAnotherThreadAreHandledOnTheAutomixerThread)
{
    auto slot1 = addSlot(0, 33, 0);
    QThreadPool::globalInstance()->start([&] { slot1.changeDeviceType(14); });
    // The task has finished by now, so a device that is still unset shows that the signal is
    // waiting in the queue and was not handled on the pool thread.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(automixer.automixerDevice(), NoAutomixerDevice) << "queued until the event loop runs";

    QCoreApplication::processEvents();
    EXPECT_EQ(automixer.automixerDevice(), FirstSlotAutomixer);
    EXPECT_FALSE(requests.calledOffOwnerThread);
    EXPECT_EQ(events(), concat({"deviceChanged 1", "toConformChanged 0"}, DefaultSettingsTo1));
}

// Scanners are added on one thread while this one searches, reads and sends. Results along the way
// depend on timing and are not checked; the test asks that this ends without trouble and that the
// final search finds a device.
TEST_F(AutomixerTest, ScannersAddedFromTheCardSlotThreadWhileTheDeviceIsRead)
{
    std::vector<Slot> made;
    // All slots are built before the task starts, so the task does nothing but add them. The last
    // pair decides the result: 198 goes to the first slot with type 7 and 199 to the second with
    // type 14, so a qualifying slot remains.
    for (int i = 0; i < 200; ++i)
        made.push_back(makeSlot(i % 2, 33, i % 3 ? 14 : 7));
    std::atomic<bool> done{false};
    QThreadPool::globalInstance()->start([&] {
        for (const auto &slot : made)
            automixer.addPortScanner(slot.scanner);
        done = true;
    });
    while (!done) {
        automixer.automixerDeviceToConform();
        automixer.onWrexaDeviceChanged();
        automixer.setMemberWeight(1, 0.0f);
    }
    QThreadPool::globalInstance()->waitForDone();
    automixer.onWrexaDeviceChanged();
    EXPECT_NE(automixer.automixerDevice(), NoAutomixerDevice);
}

// --- the member side, with a small input-channel stand-in ---

// The automixer part of an input channel: mode, weight and stereo mode of one member.
class TestMember : public QObject
{
    Q_OBJECT
public:
    TestMember(IAutomixer &automixer, quint16 addressNumber)
        : m_automixer(automixer), m_address(addressNumber)
    {
        using Orvenna::Common::makeMemberObserver;
        // The observers emit the member's own signals, so a property change travels by signal to
        // the slots connected below.
        modeProperty.addObserver(makeMemberObserver<AutomixerMode>(this, &TestMember::modeChanged));
        weightProperty.addObserver(makeMemberObserver<float>(this, &TestMember::weightChanged));
        connect(this, &TestMember::modeChanged, this, &TestMember::updateModeForEngine);
        connect(this, &TestMember::weightChanged, this,
                [this](float weight) { m_automixer.setMemberWeight(m_address, weight); });
        connect(&automixer, &IAutomixer::mixerAEnabledChanged, this, &TestMember::updateModeForEngine);
        connect(&automixer, &IAutomixer::mixerBEnabledChanged, this, &TestMember::updateModeForEngine);
        // Must be connected before onDeviceChanged(), because Qt calls slots in the order of
        // connection. The engine mode is then up to date when onDeviceChanged() sends it to the
        // new device.
        connect(&automixer, &IAutomixer::automixerDeviceChanged, this, &TestMember::updateModeForEngine);
        connect(&automixer, &IAutomixer::automixerDeviceChanged, this, &TestMember::onDeviceChanged);
        connect(&automixer, &IAutomixer::resetMemberWeightForMixer, this, [this](MixerType mixer) {
            // Compares the mode chosen for the member, not the one last sent, so a member of a
            // switched-off mixer has its weight reset too.
            if ((mixer == AutomixerA && modeProperty.value() == MixerA) ||
                (mixer == AutomixerB && modeProperty.value() == MixerB))
                weightProperty.set(0.0f, false, 0);
        });
        connect(&automixer, &IAutomixer::resetAllMemberWeights, this,
                [this] { weightProperty.set(0.0f, false, 0); });
    }

    Orvenna::Common::Property<AutomixerMode, Orvenna::Common::NoLimits, 0> modeProperty;
    Orvenna::Common::Property<float, Limits::Automixer::Weight, 0> weightProperty;

    bool active() const { return m_active; }
    AutomixerMode modeForEngine() const { return m_modeForEngine; }

    void setStereo(bool stereo)
    {
        // Going to stereo takes the member out of the mixer before the new mode is stored and
        // announced. Going back runs the other way round: the announcement comes first, and the
        // member joins again after it.
        if (m_active && stereo)
            apply(true);
        m_stereo = stereo;
        emit stereoModeChanged(stereo);
        if (!stereo && modeProperty.value() != MixerOff)
            apply(false);
    }

signals:
    void modeChanged(Orvenna::Core::AutomixerMode mode);
    void weightChanged(float weight);
    void stereoModeChanged(bool stereo);
    void activeChanged();

private:
    void updateModeForEngine() { apply(m_stereo); }

    // Works out the mode the engine should have and sends it only if it differs from the last one
    // sent. A member takes part if it is not stereo, there is a device, and its chosen mixer is
    // switched on. With mode MixerA and mixer A off the target is MixerOff, and switching the
    // mixer on turns it into MixerA.
    void apply(bool off)
    {
        AutomixerMode target = MixerOff;
        if (!off && m_automixer.automixerDevice() != NoAutomixerDevice) {
            if (modeProperty.value() == MixerA && m_automixer.mixerAEnabledProperty.value())
                target = MixerA;
            else if (modeProperty.value() == MixerB && m_automixer.mixerBEnabledProperty.value())
                target = MixerB;
        }
        const bool active = target != MixerOff;
        if (active != m_active) {
            m_active = active;
            emit activeChanged();
        }
        if (target == m_modeForEngine)
            return;
        // Stored before the call, so the member's state already matches what is being sent.
        m_modeForEngine = target;
        m_automixer.setMemberMode(m_address, target);
    }

    // Sends the member's state even if it is unchanged, because a new device knows nothing of it
    // and apply() stays silent when the mode is the same. A member that is out gets just its off
    // mode; its weight is left out.
    void onDeviceChanged()
    {
        if (m_modeForEngine == MixerOff) {
            m_automixer.setMemberMode(m_address, MixerOff);
            return;
        }
        m_automixer.setMemberMode(m_address, m_modeForEngine);
        m_automixer.setMemberWeight(m_address, weightProperty.value());
    }

    IAutomixer &m_automixer;
    const quint16 m_address;
    bool m_stereo = false;
    bool m_active = false;
    // The mode last handed over, or MixerOff at the start. It can differ from modeProperty, which
    // keeps the user's choice while the mixer is off or the channel is stereo.
    AutomixerMode m_modeForEngine = MixerOff;
};

// Adds one member and a ready device in the first slot. The member exists before the constructor
// body runs, so it reacts to the device's arrival, and the closing events() call drops those
// entries.
class AutomixerMemberTest : public AutomixerTest
{
protected:
    AutomixerMemberTest()
    {
        slot1 = addSlot(0, 33, 0);
        slot1.changeDeviceType(14);
        // Goes into the same log as the requests, so a test can see whether a mode was sent before
        // or after the announcement.
        QObject::connect(&input5, &TestMember::stereoModeChanged, [this] { log.add("stereoModeChanged"); });
        events();
    }

    Slot slot1;
    TestMember input5{automixer, 4};
};

TEST_F(AutomixerMemberTest, AMemberOfADisabledMixerJoinsWhenTheMixerIsEnabled)
{
    // Mixer A is still off, so the target stays MixerOff, equal to the last mode sent, and nothing
    // goes out.
    input5.modeProperty.set(MixerA, false, 0);
    EXPECT_FALSE(input5.active());
    EXPECT_EQ(input5.modeForEngine(), MixerOff);
    EXPECT_THAT(events(), IsEmpty());

    automixer.mixerAEnabledProperty.set(true, false, 0);
    EXPECT_TRUE(input5.active());
    EXPECT_EQ(events(), std::vector<QString>({"s1 enabled 0 true", "s1 mode 4 1"}));

    // Also makes the member work out its mode again, but the result is still MixerA, so only the
    // switch itself is logged.
    automixer.mixerBEnabledProperty.set(true, false, 0);
    EXPECT_EQ(events(), std::vector<QString>({"s1 enabled 1 true"})) << "MixerA is handed over once";
}

TEST_F(AutomixerMemberTest, AStereoMemberLeavesTheMixerBeforeItsStereoModeIsAnnounced)
{
    automixer.mixerAEnabledProperty.set(true, false, 0);
    input5.modeProperty.set(MixerA, false, 0);
    ASSERT_TRUE(input5.active());
    events();

    input5.setStereo(true);
    EXPECT_FALSE(input5.active());
    EXPECT_EQ(events(), std::vector<QString>({"s1 mode 4 0", "stereoModeChanged"}));

    input5.setStereo(false);
    EXPECT_TRUE(input5.active());
    EXPECT_EQ(events(), std::vector<QString>({"stereoModeChanged", "s1 mode 4 1"}));
}

TEST_F(AutomixerMemberTest, WeightsAreClampedAndEachIsSentWithTheAddressNumber)
{
    input5.weightProperty.set(25.0f, false, 0);
    EXPECT_EQ(input5.weightProperty.value(), 20.0f);
    input5.weightProperty.set(-120.0f, false, 0);
    EXPECT_EQ(input5.weightProperty.value(), -100.0f);
    EXPECT_EQ(events(), std::vector<QString>({"s1 weight 4 20", "s1 weight 4 -100"}));
}

// Mixer A is off throughout, so the reset for A shows that belonging goes by the chosen mode. The
// reset for B leaves the weight at 6 and logs nothing.
TEST_F(AutomixerMemberTest, WeightResetsReachOnlyMembersOfThatMixer)
{
    input5.modeProperty.set(MixerA, false, 0);
    input5.weightProperty.set(6.0f, false, 0);
    events();

    automixer.requestMemberWeightReset(AutomixerB);
    EXPECT_EQ(input5.weightProperty.value(), 6.0f);
    automixer.requestMemberWeightReset(AutomixerA);
    EXPECT_EQ(input5.weightProperty.value(), 0.0f);
    input5.weightProperty.set(6.0f, false, 0);
    automixer.requestAllMemberWeightsReset();
    EXPECT_EQ(input5.weightProperty.value(), 0.0f);
    EXPECT_EQ(events(), std::vector<QString>({"s1 weight 4 0", "s1 weight 4 6", "s1 weight 4 0"}));
}

// The device moves while the member's mode stays the same, so the entries for the second slot can
// only come from onDeviceChanged(). The idle member is there to show that an off mode is sent as
// well.
TEST_F(AutomixerMemberTest, ANewDeviceGetsTheMembersFullState)
{
    auto slot2 = addSlot(1, 33, 14);
    automixer.mixerAEnabledProperty.set(true, false, 0);
    input5.modeProperty.set(MixerA, false, 0);
    input5.weightProperty.set(-6.0f, false, 0);
    TestMember idle(automixer, 9);
    events();

    slot1.removeCard();

    const auto sent = events();
    EXPECT_THAT(sent, ::testing::Contains(QString("s2 mode 4 1")));
    EXPECT_THAT(sent, ::testing::Contains(QString("s2 weight 4 -6")));
    EXPECT_THAT(sent, ::testing::Contains(QString("s2 mode 9 0")));
    // Nothing may go to the slot that has just lost its card. The checks above look for single
    // entries and leave the order among settings and members open.
    EXPECT_THAT(sent, ::testing::Not(::testing::Contains(::testing::Truly(
                          [](const QString &event) { return event.startsWith(QLatin1String("s1")); }))));
}

} // namespace

#include "AutomixerTest.moc"
