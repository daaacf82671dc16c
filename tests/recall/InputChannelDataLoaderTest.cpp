/*
 * Follows an input channel through its loader, from stored records to live values, gang membership
 * and the loaders of its blocks. The first load of a channel copies the session record 0 and a
 * later load recalls snapshot S, so many tests either load twice or start from loadedChannel().
 * The records log reads and writes by field name, which lets tests check order as well as results.
 * Recording loaders stand in for the blocks, and the crossfades are collected in a list instead of
 * being judged by time.
 */
#include "tests/recall/InputChannelFixture.h"

#include "assembly/gangs/Gang.h"
#include "model/blocks/IChannelBusSends.h"

#include <QtGlobal>

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using OrvennaCore::IInputChannel;
using RecallTesting::InputChannelValues;
using testing::ElementsAre;
using testing::ElementsAreArray;

class InputChannelDataLoaderTest : public RecallTesting::InputChannelFixture
{
protected:
    // Keeps the first occurrence of each field and drops later ones, wherever they are: name,
    // gain, name gives name, gain. That leaves the order in which the loader first reaches the
    // fields, whatever is written back afterwards.
    static std::vector<std::string> firstTouches(const std::vector<const char *> &accesses)
    {
        std::vector<std::string> fields;
        for (const char *field : accesses) {
            if (std::find(fields.begin(), fields.end(), field) == fields.end())
                fields.emplace_back(field);
        }
        return fields;
    }
};

// Captures the warnings logged while it lives.
class WarningCapture
{
public:
    // Qt has one message handler for the whole process and takes a plain function pointer. The
    // lambda therefore cannot capture this object and writes to a static list. While the object
    // lives, messages of other types are dropped.
    WarningCapture()
    {
        // The list outlives each capture, so warnings from an earlier one have to be removed
        // first.
        s_warnings.clear();
        m_previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
                if (type == QtWarningMsg)
                    s_warnings << text;
            });
    }
    // Puts back the handler that was active before. Captures must therefore end in the reverse
    // order of their creation.
    ~WarningCapture() { qInstallMessageHandler(m_previous); }
    QStringList warnings() const { return s_warnings; }

private:
    // Shared by all captures, so just one should be alive at a time.
    static inline QStringList s_warnings;
    QtMessageHandler m_previous;
};

// --- First load ---

TEST_F(InputChannelDataLoaderTest, FirstLoadTakesTheSessionValuesAndLeavesBothRecords)
{
    IInputChannel *channel = makeChannel(1);
    // The live gain and name differ from both records, so the values seen after the load show
    // which record was used.
    channel->setFaderGain(-150.0f);
    channel->setName(QStringLiteral("Old"));
    const auto session = repository->store(channel, 0, values(-20.0f, QStringLiteral("Vox")));
    const auto loaded = repository->store(channel, S, values(-5.0f, QStringLiteral("Kick")));
    // Takes the gain out of scope for this channel. The first load still sets the gain to -20, so
    // it does not depend on this flag.
    channelScopes->record(0, OrvennaCore::InputChannelType, 1)->setLoadChannelGainData(false);

    loader->load(channel, {S, true, false});

    EXPECT_FLOAT_EQ(channel->faderGain(), -20.0f);
    EXPECT_EQ(channel->name(), QStringLiteral("Vox"));
    // The jump from -150 to -20 on the first load is made without a crossfade, and neither record
    // is written.
    EXPECT_TRUE(crossfades->fades.empty());
    EXPECT_TRUE(session->writes().empty());
    EXPECT_TRUE(loaded->writes().empty());
    EXPECT_FLOAT_EQ(loaded->values().gain, -5.0f);
    EXPECT_EQ(loaded->values().name, QStringLiteral("Kick"));

    // The same call is now a recall. The name is in scope and becomes Kick. The gain is not, so
    // the record's -5 is replaced by the live -20.
    loader->load(channel, {S, true, false});

    EXPECT_EQ(channel->name(), QStringLiteral("Kick"));
    EXPECT_FLOAT_EQ(loaded->values().gain, -20.0f) << "the gain is out of scope";
    EXPECT_FLOAT_EQ(channel->faderGain(), -20.0f);
}

// --- Rows ---

TEST_F(InputChannelDataLoaderTest, RecallRunsTheRowsFromStereoModeToAutomixerWeight)
{
    InputChannelValues stored = values(-12.0f, QStringLiteral("Snare"));
    stored.stereoMode = Orvenna::Core::Stereo;
    stored.mute = true;
    stored.automixerMode = Orvenna::Core::MixerA;
    stored.automixerWeight = -3.0f;
    // With no fade time the gain is set at once, so it can be checked directly after the load.
    stored.faderCrossfade = 0;
    IInputChannel *channel = loadedChannel(values(0.0f, QStringLiteral("Vox")), stored);
    const auto loaded = repository->record(channel, S);
    // Removes what was logged before the recall, so that the order below is that of this load.
    loaded->clearLog();

    loader->load(channel, {S, true, false});

    // The comparison is exact in content and order, so a row added or moved in the loader has to
    // be changed here too.
    EXPECT_THAT(firstTouches(loaded->accesses()),
                ElementsAre("stereoMode", "name", "mute", "gangId", "soloTargetBus", "gain", "faderCrossfade",
                            "eqDynamicsOrder", "automixerMode", "automixerWeight"));
    EXPECT_EQ(channel->stereoMode(), Orvenna::Core::Stereo);
    EXPECT_EQ(channel->name(), QStringLiteral("Snare"));
    EXPECT_TRUE(channel->muted());
    EXPECT_FLOAT_EQ(channel->faderGain(), -12.0f);
    EXPECT_EQ(channel->automixModeProperty.value(), Orvenna::Core::MixerA);
    EXPECT_FLOAT_EQ(channel->automixWeightProperty.value(), -3.0f);
}

TEST_F(InputChannelDataLoaderTest, NewRecordIsFilledRowOneToTenWithoutControlGroupMembers)
{
    IInputChannel *channel = makeChannel(1);
    repository->store(channel, 0, values(0.0f, QStringLiteral("Vox")));

    // No record for S was stored, so this load has to create one and fill it from the channel.
    loader->load(channel, {S, true, false});
    channel->setName(QStringLiteral("Edited"));

    const auto created = repository->record(channel, S);
    ASSERT_TRUE(created);
    const auto writes = created->writes();
    // A new record is filled in the opposite order to a recall, from the automixer weight back to
    // the stereo mode. Writes after the tenth, such as those of the rename, are not compared. The
    // iterator range needs at least ten writes to exist.
    EXPECT_THAT(std::vector<std::string>(writes.begin(), writes.begin() + 10),
                ElementsAre("automixerWeight", "automixerMode", "eqDynamicsOrder", "faderCrossfade", "gain",
                            "soloTargetBus", "gangId", "mute", "name", "stereoMode"));
    // The type of the 0 is spelled out because all items of the braced list must have the same
    // type.
    for (quint64 snapshot : {quint64(0), S}) {
        const auto accesses = repository->record(channel, snapshot)->accesses();
        EXPECT_EQ(std::count_if(accesses.begin(), accesses.end(),
                                [](const char *f) { return std::string(f) == "controlGroupMemberIds"; }),
                  0);
    }
}

TEST_F(InputChannelDataLoaderTest, SessionWideRowsAreTakenOnlyFromTheSessionRecord)
{
    struct Case
    {
        const char *field;
        // Sets the field to one of two different values, chosen by which: 0 for the session
        // record, 1 for the snapshot record.
        void (*store)(InputChannelValues &, int which);
        // Reads the field from the channel as int, so that one comparison serves all fields.
        int (*live)(const IInputChannel *);
        int (*recorded)(const InputChannelValues &);
    };
    const Case cases[] = {
        {"soloTargetBus", [](InputChannelValues &v, int which) { v.soloTargetBus = which == 0 ? 2 : 3; },
         [](const IInputChannel *c) { return int(c->soloTargetBus()); },
         [](const InputChannelValues &v) { return v.soloTargetBus; }},
        {"gangId", [](InputChannelValues &v, int which) { v.gangId = which == 0 ? 41 : 42; },
         [](const IInputChannel *c) { return int(c->gangId()); },
         [](const InputChannelValues &v) { return int(v.gangId); }},
        {"eqDynamicsOrder", [](InputChannelValues &v, int which) { v.eqDynamicsOrder = which == 0 ? 1 : 0; },
         [](const IInputChannel *c) { return int(c->eqDynamicsOrderProperty.value()); },
         [](const InputChannelValues &v) { return v.eqDynamicsOrder; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        InputChannelValues session = values(0.0f, QStringLiteral("Vox"));
        InputChannelValues loaded = session;
        c.store(session, 0);
        // The two records now disagree. For gangId the session holds 41 and the snapshot 42. After
        // both loads the channel must still have 41, and the snapshot record must have changed to
        // 41.
        c.store(loaded, 1);
        IInputChannel *channel = makeChannel(1);
        repository->store(channel, 0, session);
        repository->store(channel, S, loaded);

        loader->load(channel, {S, true, false});
        EXPECT_EQ(c.live(channel), c.recorded(session)) << "the first load copies the session record";
        // The second load is the recall, where the snapshot's own value would be applied if the
        // field were not session-wide.
        loader->load(channel, {S, true, false});

        EXPECT_EQ(c.live(channel), c.recorded(session));
        EXPECT_EQ(c.recorded(repository->record(channel, S)->values()), c.recorded(session));
    }
}

TEST_F(InputChannelDataLoaderTest, FadeTimeIsTheRecalledRecordsOwn)
{
    struct Case
    {
        qint64 recordFadeTime;
        int liveFadeTime;
        std::size_t fades;
    };
    // Record and live fade times are opposed, so using the wrong one gives the wrong count: 1000
    // in the record starts one fade although the live time is 0, and 0 in the record starts none
    // although the live time is 1000.
    const Case cases[] = {{1000, 0, 1}, {0, 1000, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.recordFadeTime);
        // The list collects fades across cases, and setting up the previous channel may have added
        // to it.
        crossfades->fades.clear();
        // The gain has to differ from the session's 0 dB, so that the recall has a change to fade.
        InputChannelValues loaded = values(-10.0f, QStringLiteral("Vox"));
        loaded.faderCrossfade = c.recordFadeTime;
        InputChannelValues session = values(0.0f, QStringLiteral("Vox"));
        session.faderCrossfade = c.liveFadeTime;
        IInputChannel *channel = loadedChannel(session, loaded);

        loader->load(channel, {S, true, false});

        EXPECT_EQ(crossfades->fades.size(), c.fades);
        EXPECT_EQ(channel->crossfadeTimeProperty.value().count(), c.recordFadeTime) << "row 4 after the gain";
    }
}

// --- Gangs and blocks ---

TEST_F(InputChannelDataLoaderTest, StoredGangIsJoinedBeforeTheBlocksLoad)
{
    const auto gang = gangManager->makeChannelGang(QStringLiteral("red")).lock();
    ASSERT_TRUE(gang);
    struct Case
    {
        quint64 gangId;
        bool joined;
    };
    // A gang that exists, no gang at all, and an id that the manager does not know.
    const Case cases[] = {{gang->id, true}, {0, false}, {gang->id + 100, false}};
    quint16 number = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.gangId);
        // Each case uses a new channel number, as the channel of the first case stays in the gang.
        IInputChannel *channel = makeChannel(number++);
        InputChannelValues session = values(0.0f, QStringLiteral("Vox"));
        session.gangId = c.gangId;
        repository->store(channel, 0, session);
        std::vector<bool> inGangAtBlocks;
        // The input block is the first to load, so membership seen at this moment proves that the
        // gang was joined before the blocks.
        inputLoader->onLoad = [&](OrvennaCore::IInput *) {
            const auto members = gang->members();
            inGangAtBlocks.push_back(std::find(members.begin(), members.end(), channel) != members.end());
        };
        // Taken again for each case, because the first one adds a member.
        const auto membersBefore = gang->members();

        // One first load and two recalls. Each must call the input loader once and find the same
        // membership, hence the three equal entries expected below.
        for (int recall = 0; recall < 3; ++recall)
            loader->load(channel, {S, true, false});

        const auto members = gang->members();
        const bool inGang = std::find(members.begin(), members.end(), channel) != members.end();
        EXPECT_EQ(inGang, c.joined);
        EXPECT_EQ(channel->gangId(), c.gangId) << "an unknown id stays";
        EXPECT_EQ(inGangAtBlocks, std::vector<bool>(3, c.joined));
        if (!c.joined) {
            EXPECT_EQ(members.size(), membersBefore.size());
        }
        // The callback refers to local variables of this pass, so it must be removed before they
        // go out of scope.
        inputLoader->onLoad = nullptr;
    }
}

TEST_F(InputChannelDataLoaderTest, BlocksAndBusSendsLoadInOrderWithTheSameSnapshot)
{
    IInputChannel *channel =
        loadedChannel(values(0.0f, QStringLiteral("Vox")), values(0.0f, QStringLiteral("Vox")));

    loader->load(channel, {S, true, false});

    // The order in which the blocks must load. The three inserts share one loader name and are
    // told apart by the address of the entity.
    std::vector<std::pair<QString, const void *>> expected = {
        {"input", channel->input()},
        {"valvix", channel->valvix()},
        {"output", channel->output()},
        {"equaliser", channel->equaliser()},
        {"panner", channel->panner()},
        {"insert", channel->preInsert()},
        {"insert", channel->postInsert()},
        {"insert", channel->recordingInsert()},
        {"multiBand", channel->multiBandDynamics()},
        {"keyed", channel->keyedDynamics()},
    };
    const OrvennaCore::IChannelBusSends *sends = channel->busSends();
    ASSERT_TRUE(sends);
    // With no sends the loop below would add nothing, and the test would pass without checking
    // them.
    ASSERT_GT(sends->sendCount(), 0);
    for (int i = 0; i < sends->sendCount(); ++i)
        expected.emplace_back(QStringLiteral("send"), sends->sendAt(quint16(i)));
    std::vector<std::pair<QString, const void *>> actual;
    for (const auto &call : *log) {
        actual.emplace_back(call.loader, call.entity);
        EXPECT_EQ(call.snapshotId, S);
    }
    // Compares the whole log, so it may hold the calls of this one load and no others.
    EXPECT_EQ(actual, expected);
}

// --- Bad stored values ---

TEST_F(InputChannelDataLoaderTest, EnumerationsOutsideTheirValuesKeepTheLiveValue)
{
    struct Case
    {
        const char *field;
        int record; // 0 the session record (first load), else S
        void (*store)(InputChannelValues &);
        int (*live)(const IInputChannel *);
        int (*recorded)(const InputChannelValues &);
    };
    // Each bad value goes into the record from which the field is really taken: the snapshot for
    // automixerMode and stereoMode, the session for eqDynamicsOrder and soloTargetBus, which a
    // recall does not apply.
    const Case cases[] = {
        {"automixerMode", 1, [](InputChannelValues &v) { v.automixerMode = 7; },
         [](const IInputChannel *c) { return int(c->automixModeProperty.value()); },
         [](const InputChannelValues &v) { return v.automixerMode; }},
        {"eqDynamicsOrder", 0, [](InputChannelValues &v) { v.eqDynamicsOrder = 5; },
         [](const IInputChannel *c) { return int(c->eqDynamicsOrderProperty.value()); },
         [](const InputChannelValues &v) { return v.eqDynamicsOrder; }},
        {"soloTargetBus", 0, [](InputChannelValues &v) { v.soloTargetBus = 9; },
         [](const IInputChannel *c) { return int(c->soloTargetBus()); },
         [](const InputChannelValues &v) { return v.soloTargetBus; }},
        {"stereoMode", 1, [](InputChannelValues &v) { v.stereoMode = -2; },
         [](const IInputChannel *c) { return int(c->stereoMode()); },
         [](const InputChannelValues &v) { return v.stereoMode; }},
    };
    quint16 number = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        IInputChannel *channel = makeChannel(number++);
        // Read before any load, so it is the value that must survive both of them.
        const int before = c.live(channel);
        InputChannelValues session = values(0.0f, QStringLiteral("Vox"));
        InputChannelValues loaded = session;
        c.store(c.record == 0 ? session : loaded);
        repository->store(channel, 0, session);
        repository->store(channel, S, loaded);
        WarningCapture capture;

        // The first load meets a bad value in the session record and the second one in the
        // snapshot, so the same two calls serve all cases.
        loader->load(channel, {S, true, false});
        loader->load(channel, {S, true, false});

        EXPECT_EQ(c.live(channel), before);
        // The bad number is also replaced in the record: a stored 7 for automixerMode reads as the
        // live mode afterwards.
        EXPECT_EQ(c.recorded(repository->record(channel, c.record == 0 ? 0 : S)->values()), before);
        // Stops here if nothing was logged, because first() needs a list that is not empty. The
        // message has to name both the field and the kind of entity.
        ASSERT_FALSE(capture.warnings().isEmpty());
        EXPECT_TRUE(capture.warnings().first().contains(QLatin1String(c.field)));
        EXPECT_TRUE(capture.warnings().first().contains(QStringLiteral("InputChannel")))
            << capture.warnings().first().toStdString();
    }
}

TEST_F(InputChannelDataLoaderTest, NotANumberGoesThroughTheLimits)
{
    // Comparisons with NaN are false, so a limit check can let it through if written carelessly.
    // Both values must end at their minimum. EXPECT_FLOAT_EQ fails for NaN, so one that reached
    // the channel would be noticed.
    InputChannelValues loaded = values(std::numeric_limits<float>::quiet_NaN(), QStringLiteral("Vox"));
    loaded.automixerWeight = std::numeric_limits<float>::quiet_NaN();
    IInputChannel *channel = loadedChannel(values(0.0f, QStringLiteral("Vox")), loaded);

    loader->load(channel, {S, true, false});

    EXPECT_FLOAT_EQ(channel->faderGain(), OrvennaCore::ChannelGainLimits::minimum);
    EXPECT_FLOAT_EQ(channel->automixWeightProperty.value(),
                    Orvenna::Core::Limits::Automixer::Weight::minimum);
}

} // namespace
