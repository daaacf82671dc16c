/*
 * Exercises a Session wired to real channels, a real snapshot and a real console state, with
 * in-memory fakes for the stored records and the snapshot list. The fixture builds the console
 * around the session but leaves the session record unbound; a test binds it when it wants stored
 * settings, and until then the getters answer fallbacks. A setting travels from a session setter
 * into the SessionRecord and out again as a signal, so tests compare record, getter and signal.
 * Binding announces settings by itself, which is why spies that count later changes are created
 * after the bind. Other tests cover channel look-ups, session loading and the objects that work
 * through the session, such as control groups.
 */
#include "tests/assembly/SessionTestDoubles.h"

#include "assembly/console/MeterPreferences.h"
#include "assembly/session/Session.h"
#include "assembly/snapshots/Snapshot.h"
#include "io/common/SamplerateSource.h"
#include "model/ConsoleState.h"
#include "model/GlobalTapTempoControl.h"
#include "model/channels/Bus.h"
#include "model/channels/BusChannel.h"
#include "model/channels/ControlGroupChannel.h"
#include "model/channels/InputChannel.h"
#include "model/channels/MasterChannel.h"
#include "model/channels/MatrixChannel.h"
#include "model/channels/SoloChannel.h"
#include "tests/model/TestChannelKinds.h"

#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace OrvennaCore;
using Fakes::SessionRecord;

namespace {

// A session over real input, bus, master and matrix channels, test control
// groups and solo strips, with a session record that the test binds or not.
class SessionTest : public ::testing::Test
{
protected:
    // Tests rely on the offsets set up here. Inputs, buses, matrices and solos count from 1, so
    // input 3 is inputs[2] and bus 5 is buses[4], while control groups count from 0. The master
    // has number 25 and is kept out of buses. The look-up tests also need the lists to end where
    // they do, for example at input 8 and matrix 2.
    SessionTest()
    {
        // QSignalSpy keeps signal arguments as QVariants, so the type carried by syncSourceChanged
        // has to be known to Qt's meta-type system before a spy records it.
        qRegisterMetaType<Orvenna::SyncSourceOption>();
        for (ushort n = 1; n <= 8; ++n)
            inputs.push_back(new InputChannel(&state, ushort(n - 1), n, nullptr, nullptr, nullptr, nullptr,
                                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                              nullptr, nullptr, gangs, nullptr, nullptr, &root));
        // The second constructor argument is kept disjoint between these kinds: 0 to 7 for inputs,
        // 64 to 69 for buses, 88 for the master, 89 and 90 for matrices. The channel number counts
        // from 1 but addBus counts from 0, so bus channel 1 gets Bus 0 and the master, number 25,
        // gets Bus 24.
        for (ushort n = 1; n <= 6; ++n)
            buses.push_back(new BusChannel(&state, ushort(63 + n), n, addBus(n - 1, AuxOrGroupBusKind),
                                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr, gangs, 6, &root));
        master =
            new MasterChannel(&state, 88, 25, addBus(24, MasterBusKind), nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, gangs, &root);
        for (ushort n = 1; n <= 2; ++n)
            matrices.push_back(new MatrixChannel(&state, ushort(88 + n), n, addBus(n - 1, MatrixBusKind),
                                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr, nullptr, gangs, &root));
        for (ushort n = 0; n <= 1; ++n)
            groups.push_back(new Orvenna::Core::ControlGroupChannel(&state, n, nullptr, &root));
        std::vector<IChannel *> watched(inputs.begin(), inputs.end());
        for (ushort n = 1; n <= 2; ++n)
            solos.push_back(
                new SoloChannel(&state, n, ushort(99 + n), {}, nullptr, n, watched, nullptr, &root));

        preferences = std::make_shared<Orvenna::Core::MeterPreferences>();
        rates = std::make_shared<Orvenna::Core::SamplerateSource>();
        // The session takes the channel lists, the preferences and the rate source as arguments,
        // so it has to be built after they are filled. It gets no record here, which leaves each
        // test to start from the unbound state.
        session =
            std::make_unique<Session>(&state, &snapshot, &snapshots, inputs, buses, solos, matrices, groups,
                                      master, nullptr, ISession::Effects{}, ISession::MatrixInputs{},
                                      QList<IMacro *>{}, preferences, rates, nullptr, nullptr);
    }

    // The Bus objects sit behind unique_ptrs, so the returned raw pointer stays valid when a later
    // push_back makes the vector reallocate: the pointers move, the buses do not. The fixture
    // keeps ownership.
    IBus *addBus(quint16 number, int kind)
    {
        busObjects.push_back(std::make_unique<Bus>(number, kind));
        return busObjects.back().get();
    }

    // Create change-counting spies after this call, because setSessionData announces the settings
    // even when their values stay the same.
    void bindRecord() { session->setSessionData(record); }

    // Passed as the last argument to the channels, which the fixture itself never deletes. As the
    // first member it is destroyed last.
    QObject root;
    ConsoleState state{nullptr};
    std::shared_ptr<TestKinds::FakeGangControllerFactory> gangs =
        std::make_shared<TestKinds::FakeGangControllerFactory>();
    std::vector<std::unique_ptr<Bus>> busObjects;
    ISession::InputChannels inputs;
    ISession::BusChannels buses;
    ISession::BusChannels matrices;
    ISession::ControlGroupChannels groups;
    ISession::SoloChannels solos;
    MasterChannel *master = nullptr;
    Snapshot snapshot;
    Fakes::FakeSnapshotDataList snapshots;
    std::shared_ptr<Orvenna::Core::MeterPreferences> preferences;
    std::shared_ptr<Orvenna::Core::SamplerateSource> rates;
    // Holds the owning reference to the record. The session does not keep it alive, so resetting
    // this pointer is enough to unbind it.
    std::shared_ptr<SessionRecord> record = std::make_shared<SessionRecord>();
    // Declared last and therefore destroyed first, while the state, snapshot, snapshot list and
    // channels it was given pointers to still exist.
    std::unique_ptr<Session> session;
};

// The expected fallbacks differ from what a fresh SessionRecord holds where that helps to tell the
// two apart: brightness is 255 here against 100 in the record, and tap tempo 0 against 500.
TEST_F(SessionTest, WithoutRecordGettersFallBackAndSettersStaySilent)
{
    EXPECT_EQ(session->name(), QString());
    EXPECT_EQ(session->fileUrl(), QString());
    EXPECT_EQ(session->surfaceBrightness(), 255);
    EXPECT_EQ(session->overBridgeBrightness(), 255);
    EXPECT_EQ(session->screenBrightness(), 255);
    EXPECT_FALSE(session->autoSaveOn());
    EXPECT_FALSE(session->crashRecovery());
    EXPECT_EQ(session->syncSource(), Orvenna::SyncSourceInternal);
    EXPECT_EQ(session->globalTapTempo(), 0);
    EXPECT_EQ(session->gpiSnapshotTrigger(), GpiNone);
    EXPECT_EQ(session->masterFaderChannel(), master);

    QSignalSpy any(session.get(), &ISession::nameChanged);
    QSignalSpy brightness(session.get(), &ISession::surfaceBrightnessChanged);
    QSignalSpy autosave(session.get(), &ISession::autoSaveOnChanged);
    QSignalSpy tapTempo(session.get(), &ISession::globalTapTempoChanged);
    QSignalSpy masterFader(session.get(), &ISession::masterFaderChannelChanged);
    QSignalSpy layer(session.get(), &ISession::animateLayerChangeChanged);
    session->setName("Show");
    session->setSurfaceBrightness(10);
    session->setAutoSaveOn(true);
    session->setGlobalTapTempo(300);
    session->setMasterFaderChannel(buses[0]);
    session->setAnimateLayerChange(true);
    session->markCrashRecovery();
    session->clearCrashRecovery();
    // One sum covers the spies because counts cannot be negative: it is 0 exactly when none of
    // them saw a signal.
    EXPECT_EQ(any.count() + brightness.count() + autosave.count() + tapTempo.count() + masterFader.count() +
                  layer.count(),
              0);
    EXPECT_EQ(session->surfaceBrightness(), 255);
    EXPECT_EQ(session->masterFaderChannel(), master);
}

// Shows that the session refers to the record weakly. Brightness reads 40 while the record lives
// and 255 once its owner lets go, with no further call to setSessionData.
TEST_F(SessionTest, ARecordReleasedElsewhereTurnsTheSessionBackToFallbacks)
{
    record->setSurfaceBrightness(40);
    bindRecord();
    EXPECT_EQ(session->surfaceBrightness(), 40);
    record.reset();
    EXPECT_EQ(session->surfaceBrightness(), 255);
    // With the record gone the value 7 has nowhere to go, so the getter keeps answering 255
    // instead of remembering it.
    session->setSurfaceBrightness(7);
    EXPECT_EQ(session->surfaceBrightness(), 255);
}

// Each repeated call passes the value that is already stored and must stay silent, so two calls
// give a count of 1. The signal argument is checked as well as the count, since listeners take the
// new value from it.
TEST_F(SessionTest, SettersStoreAndAnnounceOnlyChanges)
{
    bindRecord();
    QSignalSpy name(session.get(), &ISession::nameChanged);
    QSignalSpy screen(session.get(), &ISession::screenBrightnessChanged);
    QSignalSpy spill(session.get(), &ISession::soloOpensControlGroupSpillChanged);
    QSignalSpy sync(session.get(), &ISession::syncSourceChanged);

    session->setName("Show");
    session->setName("Show");
    session->setScreenBrightness(12);
    session->setScreenBrightness(12);
    session->setSoloOpensControlGroupSpill(true);
    session->setSoloOpensControlGroupSpill(true);
    session->setSyncSource(Orvenna::SyncSourceWrexa2);

    ASSERT_EQ(name.count(), 1);
    EXPECT_EQ(name.at(0).at(0).toString(), "Show");
    ASSERT_EQ(screen.count(), 1);
    EXPECT_EQ(screen.at(0).at(0).toInt(), 12);
    EXPECT_EQ(spill.count(), 1);
    EXPECT_TRUE(record->soloOpensCgSpill());
    ASSERT_EQ(sync.count(), 1);
    EXPECT_EQ(sync.at(0).at(0).value<Orvenna::SyncSourceOption>(), Orvenna::SyncSourceWrexa2);
    EXPECT_EQ(record->name(), "Show");
    // The record keeps the sync source as a plain int, so this pins the stored number for the
    // option, not just the round trip through the enum.
    EXPECT_EQ(record->syncSource(), 4);
}

// The tempo is limited to the range 10 to 5000 before it is compared with the stored value. The
// record starts at 500, so 3 is stored as 10 and announced.
TEST_F(SessionTest, TapTempoIsClampedAndAnnouncedOnce)
{
    bindRecord();
    QSignalSpy changed(session.get(), &ISession::globalTapTempoChanged);
    session->setGlobalTapTempo(3);
    EXPECT_EQ(record->globalTapTempo(), 10);
    EXPECT_EQ(changed.count(), 1);
    // 7 is also raised to 10, which is already stored, so nothing is announced. Comparing the raw
    // 7 with 10 would have raised a second signal.
    session->setGlobalTapTempo(7);
    EXPECT_EQ(changed.count(), 1);
    session->setGlobalTapTempo(9000);
    EXPECT_EQ(record->globalTapTempo(), 5000);
    EXPECT_EQ(changed.count(), 2);
}

struct LookUp
{
    ChannelType type;
    ushort number;
    const char *expected; // "input N", "bus N", "master", "matrix N", "group N", "solo N" or "null"
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const LookUp &c, std::ostream *out)
{
    *out << c.expected;
}

// Inherits the whole fixture, so every parameter set runs against a freshly built session.
// Expected channels are given as text because the pointers do not exist yet when the parameters
// are listed.
class SessionLookUpTest : public SessionTest, public ::testing::WithParamInterface<LookUp>
{
protected:
    QString describe(IChannel *channel) const
    {
        if (!channel)
            return "null";
        // The master is recognised by its address because the switch has no case for its type;
        // without this test it would come out as "other".
        if (channel == master)
            return "master";
        const auto number = static_cast<Orvenna::Core::IControlGroupMember *>(channel)->channelNumber();
        switch (channel->channelType()) {
        case InputChannelType:
            return QString("input %1").arg(number);
        case BusChannelType:
            return QString("bus %1").arg(number);
        case MatrixChannelType:
            return QString("matrix %1").arg(number);
        case ControlGroupChannelType:
            return QString("group %1").arg(number);
        case SoloChannelType:
            return QString("solo %1").arg(number);
        default:
            return "other";
        }
    }
};

TEST_P(SessionLookUpTest, ChannelFindsTheChannelOfThatTypeAndNumber)
{
    EXPECT_EQ(describe(session->channel(GetParam().type, GetParam().number)), GetParam().expected);
}

// The cases sit on the edges of the lists: input 8 is the last and 9 is one past it, and group 0
// exists while group 2 does not. Bus and master types share one number space, so bus type with 25
// finds the master and master type with 5 finds bus 5. Type values outside the known kinds must
// give null.
INSTANTIATE_TEST_SUITE_P(
    Session, SessionLookUpTest,
    ::testing::Values(LookUp{InputChannelType, 1, "input 1"}, LookUp{InputChannelType, 8, "input 8"},
                      LookUp{InputChannelType, 9, "null"}, LookUp{BusChannelType, 5, "bus 5"},
                      LookUp{BusChannelType, 25, "master"}, LookUp{MasterChannelType, 25, "master"},
                      LookUp{MasterChannelType, 5, "bus 5"}, LookUp{MasterChannelType, 30, "null"},
                      LookUp{ControlGroupChannelType, 0, "group 0"},
                      LookUp{ControlGroupChannelType, 2, "null"}, LookUp{MatrixChannelType, 2, "matrix 2"},
                      LookUp{MatrixChannelType, 3, "null"}, LookUp{SoloChannelType, 2, "solo 2"},
                      LookUp{SoloChannelType, 3, "null"}, LookUp{ChannelType(7), 1, "null"},
                      LookUp{ChannelType(-1), 1, "null"}),
    [](const ::testing::TestParamInfo<LookUp> &info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so a
        // negative type is written as 99: ChannelType(-1) with number 1 becomes "Type99Number1".
        // Type and number together must stay unique across the list.
        return "Type" + std::to_string(int(info.param.type) < 0 ? 99 : int(info.param.type)) + "Number" +
               std::to_string(info.param.number);
    });

// Group 0 and solo 1 do exist in the fixture, so their null answers come from the kind and not
// from a failed search. Bus and master types share their numbers here as they do in channel().
TEST_F(SessionTest, GangableChannelAnswersOnlyGangableKinds)
{
    EXPECT_EQ(session->gangableChannel(InputChannelType, 3), inputs[2]);
    EXPECT_EQ(session->gangableChannel(BusChannelType, 25), master);
    EXPECT_EQ(session->gangableChannel(MasterChannelType, 5), buses[4]);
    EXPECT_EQ(session->gangableChannel(MatrixChannelType, 1), matrices[0]);
    EXPECT_EQ(session->gangableChannel(ControlGroupChannelType, 0), nullptr);
    EXPECT_EQ(session->gangableChannel(SoloChannelType, 1), nullptr);
    EXPECT_EQ(session->gangableChannel(ChannelType(9), 1), nullptr);
    // Input numbers start at 1, so 0 must be rejected and not turned into an index before the
    // start of the list.
    EXPECT_EQ(session->gangableChannel(InputChannelType, 0), nullptr);
}

// Control groups use this look-up to turn stored keys into members. It treats the master
// differently from channel(): there master type with 30 finds nothing, while here the number is
// ignored for that type. Groups and solos give null, so they cannot become members.
TEST_F(SessionTest, ResolveMemberAnswersMemberKindsOnly)
{
    EXPECT_EQ(session->resolveMember(InputChannelType, 4),
              static_cast<Orvenna::Core::IControlGroupMember *>(inputs[3]));
    EXPECT_EQ(session->resolveMember(BusChannelType, 2),
              static_cast<Orvenna::Core::IControlGroupMember *>(buses[1]));
    // The master is not among the buses, but answers type 3 whatever the number.
    EXPECT_EQ(session->resolveMember(BusChannelType, 25), nullptr);
    EXPECT_EQ(session->resolveMember(MasterChannelType, 7),
              static_cast<Orvenna::Core::IControlGroupMember *>(master));
    EXPECT_EQ(session->resolveMember(MatrixChannelType, 2),
              static_cast<Orvenna::Core::IControlGroupMember *>(matrices[1]));
    EXPECT_EQ(session->resolveMember(ControlGroupChannelType, 0), nullptr);
    EXPECT_EQ(session->resolveMember(SoloChannelType, 1), nullptr);
    EXPECT_EQ(session->resolveMember(InputChannelType, 60), nullptr);
    EXPECT_EQ(session->resolveMember(ChannelType(12), 1), nullptr);
}

// The flag in the record can come from an earlier run or from this one, and the session tells them
// apart. A flag found at binding reads true; after markCrashRecovery the record still holds true,
// but the getter answers false.
TEST_F(SessionTest, CrashRecoveryMarkedByThisRunReadsFalse)
{
    record->setCrashRecovery(true);
    bindRecord();
    EXPECT_TRUE(session->crashRecovery());

    session->markCrashRecovery();
    EXPECT_TRUE(record->crashRecovery());
    EXPECT_FALSE(session->crashRecovery());

    session->clearCrashRecovery();
    EXPECT_FALSE(record->crashRecovery());
}

// The value that listeners see combines the stored setting with the temporary disable: stored true
// and disabled reads false. The record is left untouched, so lifting the disable brings back the
// stored value without writing it again.
TEST_F(SessionTest, TemporaryDisableTurnsAutosaveOffAndAnnouncesBoth)
{
    record->setAutoSaveOn(true);
    bindRecord();
    ASSERT_TRUE(session->autoSaveOn());

    // One shared list records both signals, which shows their relative order; two separate spies
    // would only give counts.
    QStringList order;
    QObject::connect(session.get(), &ISession::autosaveTemporaryDisableChanged, [&] { order << "disabled"; });
    QObject::connect(session.get(), &ISession::autoSaveOnChanged,
                     [&](bool on) { order << QString("autoSaveOn %1").arg(on); });

    session->setAutosaveTemporaryDisabled(true);
    EXPECT_EQ(order, QStringList({"disabled", "autoSaveOn 0"}));
    EXPECT_FALSE(session->autoSaveOn());
    EXPECT_TRUE(record->autoSaveOn());

    // Repeating the same state adds no entries, so the list still has the two from the first call
    // and mid(2) below picks out just those caused by lifting the disable.
    session->setAutosaveTemporaryDisabled(true);
    EXPECT_EQ(order.size(), 2);

    session->setAutosaveTemporaryDisabled(false);
    EXPECT_EQ(order.mid(2), QStringList({"disabled", "autoSaveOn 1"}));
}

TEST_F(SessionTest, SetAutoSaveOnStoresAndAnnouncesTheNewValue)
{
    bindRecord();
    QSignalSpy changed(session.get(), &ISession::autoSaveOnChanged);
    session->setAutoSaveOn(true);
    session->setAutoSaveOn(true);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
    EXPECT_TRUE(record->autoSaveOn());
}

// The record stores a type and a number, not a pointer, and the getter resolves them through the
// channel lists. When the pair names no channel, as with a fresh record, the master is returned.
TEST_F(SessionTest, MasterFaderChannelFollowsTheStoredChannel)
{
    bindRecord();
    EXPECT_EQ(session->masterFaderChannel(), master) << "type 3, number 0 names no channel";

    QSignalSpy changed(session.get(), &ISession::masterFaderChannelChanged);
    session->setMasterFaderChannel(matrices[1]);
    EXPECT_EQ(record->masterFaderChannelType(), int(MatrixChannelType));
    EXPECT_EQ(record->masterFaderChannelNumber(), 2);
    EXPECT_EQ(session->masterFaderChannel(), matrices[1]);

    // A null channel leaves the stored pair alone, so matrix 2 remains the answer, yet the signal
    // still fires and brings the count to 2.
    session->setMasterFaderChannel(nullptr);
    EXPECT_EQ(changed.count(), 2) << "a null channel is still announced";
    EXPECT_EQ(session->masterFaderChannel(), matrices[1]);

    session->setMasterFaderChannel(master);
    EXPECT_EQ(record->masterFaderChannelType(), int(MasterChannelType));
    EXPECT_EQ(record->masterFaderChannelNumber(), 25);
    EXPECT_EQ(session->masterFaderChannel(), master);
}

// Binding a record must refresh every listener, so the signals fire whether or not a value
// differs: autoSaveOn is false before and after, and still appears in the list. Changing the order
// of announcements in setSessionData, or adding one to those watched here, means updating the
// expected list too.
TEST_F(SessionTest, SetSessionDataAnnouncesEverySettingInOrderThenBindsPreferencesAndRate)
{
    record->setName("Loaded");
    record->setScreenBrightness(33);
    record->setMeterAttack(0.05f);
    record->setSampleRate(96000);

    QStringList order;
    // Builds one slot for each signal. The slot takes no parameters, which Qt allows for signals
    // that carry some, so the same helper fits all of them. It captures the order list by
    // reference and the name as a pointer to a string literal.
    const auto log = [&](const char *name) { return [&order, name] { order << name; }; };
    QObject::connect(session.get(), &ISession::nameChanged, log("name"));
    QObject::connect(session.get(), &ISession::fileUrlChanged, log("fileUrl"));
    QObject::connect(session.get(), &ISession::autoSaveOnChanged, log("autoSaveOn"));
    QObject::connect(session.get(), &ISession::syncSourceChanged, log("syncSource"));
    QObject::connect(session.get(), &ISession::surfaceBrightnessChanged, log("surface"));
    QObject::connect(session.get(), &ISession::overBridgeBrightnessChanged, log("overBridge"));
    QObject::connect(session.get(), &ISession::screenBrightnessChanged, log("screen"));
    QObject::connect(session.get(), &ISession::auxesToFadersEnabledChanged, log("auxesToFaders"));
    QObject::connect(session.get(), &ISession::automixerWeightsOnFadersChanged, log("weightsOnFaders"));
    QObject::connect(session.get(), &ISession::soloSelectsChannelChanged, log("soloSelects"));
    QObject::connect(session.get(), &ISession::globalTapTempoChanged, log("tapTempo"));
    QObject::connect(session.get(), &ISession::soloAssignsAuxesToFadersChanged, log("soloAssigns"));
    QObject::connect(session.get(), &ISession::soloOnChannelBusSetupSelectChanged, log("soloOnSetup"));
    QObject::connect(session.get(), &ISession::disableSnapshotButtonsChanged, log("noSnapshotButtons"));
    QObject::connect(session.get(), &ISession::disableMasterMuteButtonChanged, log("noMasterMute"));
    QObject::connect(session.get(), &ISession::disableMasterFaderChanged, log("noMasterFader"));
    QObject::connect(session.get(), &ISession::macrosChanged, log("macros"));
    QObject::connect(session.get(), &ISession::globalTapTempoEnabledChanged, log("tapTempoEnabled"));
    QObject::connect(session.get(), &ISession::masterFaderChannelChanged, log("masterFader"));
    QObject::connect(session.get(), &ISession::soloOpensControlGroupSpillChanged, log("soloOpensSpill"));
    QObject::connect(session.get(), &ISession::soloSoloesControlGroupMembersChanged,
                     log("soloSoloesMembers"));
    QObject::connect(session.get(), &ISession::controlGroupSpillPositionChanged, log("spillPosition"));
    QObject::connect(session.get(), &ISession::animateLayerChangeChanged, log("animate"));
    QObject::connect(session.get(), &ISession::doubleTapFlattensEqBandChanged, log("doubleTap"));
    QObject::connect(session.get(), &ISession::gpiSnapshotTriggerChanged, log("gpi"));
    QSignalSpy screen(session.get(), &ISession::screenBrightnessChanged);
    QSignalSpy attack(preferences.get(), &Orvenna::Core::IMeterPreferences::attackChanged);
    QSignalSpy rate(rates.get(), &Orvenna::Core::ISamplerateSource::sampleRateChanged);

    EXPECT_TRUE(session->setSessionData(record));

    EXPECT_EQ(order, QStringList({"name",
                                  "fileUrl",
                                  "autoSaveOn",
                                  "syncSource",
                                  "surface",
                                  "overBridge",
                                  "screen",
                                  "auxesToFaders",
                                  "weightsOnFaders",
                                  "soloSelects",
                                  "tapTempo",
                                  "soloAssigns",
                                  "soloOnSetup",
                                  "noSnapshotButtons",
                                  "noMasterMute",
                                  "noMasterFader",
                                  "macros",
                                  "tapTempoEnabled",
                                  "masterFader",
                                  "soloOpensSpill",
                                  "soloSoloesMembers",
                                  "spillPosition",
                                  "animate",
                                  "doubleTap",
                                  "gpi"}));
    // The first announcement must already carry the record's value, 33, and not the fallback of
    // 255.
    EXPECT_EQ(screen.at(0).at(0).toInt(), 33);
    EXPECT_FLOAT_EQ(preferences->attack(), 0.05f);
    ASSERT_EQ(rate.count(), 1);
    // The rate source turns the stored 96000 into its enum value. The record's initial rate is
    // 48000, so the figure set at the top of the test is what arrives here.
    EXPECT_EQ(rate.at(0).at(0).value<Orvenna::Core::SampleRate>(), Orvenna::Core::SampleRate96kHz);
}

// Binding null still runs the announcements, this time with fallback values, so listeners drop
// what an earlier record told them. The rate source reports 96 kHz in this case, and its false
// answer becomes the return value of setSessionData.
TEST_F(SessionTest, SetSessionDataWithoutRecordAnnouncesFallbacksAndReturnsTheRateSourcesAnswer)
{
    QSignalSpy surface(session.get(), &ISession::surfaceBrightnessChanged);
    QSignalSpy rate(rates.get(), &Orvenna::Core::ISamplerateSource::sampleRateChanged);
    EXPECT_FALSE(session->setSessionData(nullptr));
    ASSERT_EQ(surface.count(), 1);
    EXPECT_EQ(surface.at(0).at(0).toInt(), 255);
    ASSERT_EQ(rate.count(), 1);
    EXPECT_EQ(rate.at(0).at(0).value<Orvenna::Core::SampleRate>(), Orvenna::Core::SampleRate96kHz);
}

// The session follows the snapshot's number and writes it to the bound record. Both ways of
// changing it count: setNumber on the current data, and setData with a record that has another
// number.
TEST_F(SessionTest, SnapshotNumberChangesAreWrittenAsDefaultSnapshotNumber)
{
    auto snapshotRecord = std::make_shared<Fakes::SnapshotRecord>(1, 4);
    snapshot.setData(snapshotRecord);
    EXPECT_EQ(record->defaultSnapshotNumber(), 0) << "no session record bound yet";

    bindRecord();
    snapshot.setNumber(12);
    EXPECT_EQ(record->defaultSnapshotNumber(), 12);

    auto other = std::make_shared<Fakes::SnapshotRecord>(2, 31);
    snapshot.setData(other);
    EXPECT_EQ(record->defaultSnapshotNumber(), 31);
}

// The console state must already have its new loading value when the signal arrives, so the slot
// reads both and expects them to match. The removals have to fall between the two loading signals,
// while listeners still know that a load is running.
TEST_F(SessionTest, SessionLoadBracketsTheConsoleStateAndEmptiesTheSnapshotList)
{
    snapshots.entries.push_back(std::make_shared<Fakes::SnapshotRecord>(1, 1));
    snapshots.entries.push_back(std::make_shared<Fakes::SnapshotRecord>(2, 2));
    QStringList order;
    QObject::connect(session.get(), &ISession::sessionLoadingStateChanged, [&](bool loading) {
        order << QString("loading %1 state %2").arg(loading).arg(state.sessionLoading());
    });
    // The slot locks the weak pointer and uses the result directly. That works because the fake
    // list emits while it still owns the entry and empties itself afterwards.
    QObject::connect(
        &snapshots, &ISnapshotDataList::snapshotDataRemoved,
        [&](std::weak_ptr<ISnapshotData> data) { order << QString("removed %1").arg(data.lock()->id()); });

    session->beginSessionLoad();
    EXPECT_TRUE(session->isSessionLoading());
    session->endSessionLoad();
    EXPECT_FALSE(session->isSessionLoading());
    EXPECT_EQ(order, QStringList({"loading 1 state 1", "removed 1", "removed 2", "loading 0 state 0"}));
    EXPECT_TRUE(snapshots.entries.empty());
}

// The session does not reset channels itself: it raises the console state's signal once and the
// channels respond. The fader check only asks that -3 is gone, so it does not depend on the
// default level.
TEST_F(SessionTest, ApplySessionDefaultsResetsTheModelThroughTheConsoleState)
{
    inputs[0]->setFaderGain(-3.0f);
    QSignalSpy defaults(&state, &ConsoleState::setSessionDefaults);
    session->applySessionDefaults();
    EXPECT_EQ(defaults.count(), 1);
    EXPECT_NE(inputs[0]->faderGain(), -3.0f);
}

TEST_F(SessionTest, HandsOutWhatItWasBuiltWith)
{
    EXPECT_EQ(session->consoleState(), &state);
    EXPECT_EQ(session->sessionSnapshot(), &snapshot);
    EXPECT_EQ(session->snapshotDataList(), &snapshots);
    EXPECT_EQ(session->inputChannels(), inputs);
    EXPECT_EQ(session->busChannels(), buses);
    EXPECT_EQ(session->matrixChannels(), matrices);
    EXPECT_EQ(session->controlGroupChannels(), groups);
    EXPECT_EQ(session->soloChannels(), solos);
    EXPECT_EQ(session->masterChannel(), master);
    EXPECT_EQ(session->meterPreferences(), preferences);
    EXPECT_EQ(session->samplerateSource(), rates);
    EXPECT_TRUE(session->macros().isEmpty());
}

// Binding and reading run at the same time here, so the session has to guard its reference to the
// record and keep look-ups valid meanwhile. The pool thread only counts misses, and the assertion
// is made on the test thread after the pool has finished.
TEST_F(SessionTest, PoolThreadLookUpsAndReadsWhileTheRecordIsRebound)
{
    // A recall reads the sequences and settings from a pool thread while the GUI thread rebinds the record.
    std::atomic<bool> stop{false};
    std::atomic<int> misses{0};
    QThreadPool pool;
    pool.start([&] {
        while (!stop.load()) {
            if (session->channel(InputChannelType, 3) != inputs[2])
                ++misses;
            const int brightness = session->surfaceBrightness();
            // Two answers are legitimate: 255 while no record is bound and 100, the initial value
            // in SessionRecord, while one is. Anything else would mean a half-switched state was
            // read.
            if (brightness != 255 && brightness != 100)
                ++misses;
        }
    });
    // Odd passes bind the record and even passes unbind it, so the reader meets both states and
    // the changes between them.
    for (int i = 0; i < 2000; ++i)
        session->setSessionData(i % 2 ? record : nullptr);
    // The flag has to be set before waiting, since the worker loops until it sees it. Waiting then
    // ensures that the worker no longer uses the locals captured by reference.
    stop = true;
    pool.waitForDone();
    EXPECT_EQ(misses.load(), 0);
}

// The control keeps no tempo of its own: writes go through the session, with its limits, and
// changes made directly on the session are announced by the control too. The two tempo calls
// therefore give two signals, one from each side.
TEST_F(SessionTest, TapTempoControlForwardsToTheSessionAndAnnouncesItsChanges)
{
    bindRecord();
    IGlobalTapTempoControl *control = session->globalTapTempoControl();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parent(), session.get());
    QSignalSpy tempo(control, &IGlobalTapTempoControl::globalTapTempoChanged);
    QSignalSpy enabled(control, &IGlobalTapTempoControl::enabledChanged);

    control->setGlobalTapTempo(9000);
    EXPECT_EQ(record->globalTapTempo(), 5000);
    session->setGlobalTapTempo(250);
    EXPECT_EQ(control->globalTapTempo(), 250);
    EXPECT_EQ(tempo.count(), 2);

    control->setEnabled(true);
    control->setEnabled(true);
    EXPECT_TRUE(session->globalTapTempoEnabled());
    EXPECT_EQ(enabled.count(), 1);
}

TEST_F(SessionTest, ControlGroupsResolveStoredMembersThroughTheSession)
{
    // Input 3 spilled, the master, a control group, a solo channel, and an input that does not exist.
    QByteArray stored;
    for (const quint32 key :
         {Orvenna::Core::ControlGroupChannel::memberKey(3, InputChannelType, true),
          Orvenna::Core::ControlGroupChannel::memberKey(99, MasterChannelType, false),
          Orvenna::Core::ControlGroupChannel::memberKey(1, ControlGroupChannelType, false),
          Orvenna::Core::ControlGroupChannel::memberKey(1, SoloChannelType, false),
          Orvenna::Core::ControlGroupChannel::memberKey(40, InputChannelType, false)}) {
        // Writes each 32-bit key lowest byte first, the layout that loadMembers is given here. A
        // key of 0x01020304 would be appended as 04, 03, 02, 01.
        for (int byte = 0; byte < 4; ++byte)
            stored.append(char((key >> (8 * byte)) & 0xFF));
    }
    IControlGroupChannel *group = groups[1];
    group->loadMembers(stored);
    group->resolveMembers(session.get());

    const auto members = group->memberList();
    // Five keys go in and two members remain. The session resolves the group and the solo to null
    // because of their kind, and input 40 because it does not exist. The size is asserted first so
    // that the indexing below stays in range.
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].type, InputChannelType);
    EXPECT_EQ(members[0].number, 3);
    EXPECT_TRUE(members[0].inSpillSelection);
    EXPECT_EQ(members[1].type, MasterChannelType);
    // The stored key said 99, but the list reports 25, so the number comes from the resolved
    // channel and not from the key.
    EXPECT_EQ(members[1].number, 25);
    EXPECT_TRUE(inputs[2]->inControlGroup());
}

} // namespace
