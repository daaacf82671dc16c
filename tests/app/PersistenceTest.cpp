/*
 * Checks what the session database gives back after a clean start, a snapshot recall and a
 * reopened file. The large test is driven by a table: each Field pairs a writer and a reader with
 * two values, setColumn pushes one column of values into the model, and expectColumn waits for and
 * compares the same column. One program run stores the two columns as two snapshots and saves
 * them, then a second run opens the file and goes through both again. A row added to wholeConsole
 * therefore takes part in each of these stages without further code.
 */
#include "tests/app/ProgramRun.h"

#include "model/IChannelLoadScope.h"
#include "model/blocks/IAutomixer.h"
#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IChannelBusSends.h"
#include "model/blocks/IDynamicsProcessor.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IGraphicEqualiser.h"
#include "model/blocks/IGraphicEqualiserBand.h"
#include "model/blocks/IGraphicEqualiserModel.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IInsert.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMatrixBusSend.h"
#include "model/blocks/IMatrixInput.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IOutput.h"
#include "model/blocks/IPanner.h"
#include "model/blocks/IPassband.h"
#include "model/blocks/IValvix.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/channels/ISoloChannel.h"
#include "model/effects/IEffect.h"
#include "model/effects/IPhaserFx.h"
#include "model/effects/IReverbFx.h"

#include <QUrl>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using AppTest::Notices;
using AppTest::ProgramRun;

// Callers compare the whole result with a one-element vector, which checks the number of rows as
// well as the value: an empty result or a second matching row fails too.
std::vector<std::int64_t> intsOf(Orvenna::Database::ISessionDatabase &database, const std::string &sql)
{
    return DatabaseTest::queryInts(database, sql);
}

// GoogleTest builds this fixture anew for each test. The runs are locals of the test bodies, so
// they are destroyed before the folder and the notices they work with.
class PersistenceTest : public testing::Test
{
protected:
    DatabaseTest::TemporarySessionDirectory folder;
    // Passed to each run of a test and also filled by the test's own signal handler, so that
    // entries from both sources land in one list whose order can be compared.
    Notices notices;
};

TEST_F(PersistenceTest, ACleanStartMakesTheSessionRecordAndRecallsAFirstSnapshot)
{
    ProgramRun run(notices);
    // Has to be connected before loadCleanSession, or the "loading" entry expected at the end
    // would be missed. The lambda reaches the notices through the fixture, which outlives the run.
    QObject::connect(&run.session(), &OrvennaCore::ISession::sessionLoadingStateChanged,
                     [&](bool loading) { notices.add(loading ? "loading" : "loaded"); });
    run.loadCleanSession();

    EXPECT_EQ(DatabaseTest::queryText(run.worker, "SELECT name FROM Session"), "Session");
    EXPECT_EQ(intsOf(run.worker, "SELECT masterFaderChannelNumber FROM Session"),
              std::vector<std::int64_t>{25});
    EXPECT_EQ(intsOf(run.worker, "SELECT masterFaderChannelType FROM Session"), std::vector<std::int64_t>{3});
    EXPECT_EQ(intsOf(run.worker, "SELECT defaultSnapshotNumber FROM Session"), std::vector<std::int64_t>{1});
    EXPECT_EQ(intsOf(run.worker, "SELECT crashRecovery FROM Session"), std::vector<std::int64_t>{1});
    // A clean start already leaves one snapshot, numbered 1 and current. The round trip test
    // builds on this: it updates snapshot 1 without creating it and expects its first
    // createSnapshot call to return 2.
    EXPECT_EQ(run.manager->snapshotCount(), 1);
    EXPECT_EQ(run.manager->snapshotName(1), "Snapshot 1");
    EXPECT_EQ(run.manager->currentSnapshotNumber(), 1);
    EXPECT_EQ(run.preLoadingFinished, 1);
    // The load resets the general-purpose output while it runs.
    EXPECT_EQ(notices.all(), QStringList({"loading", "gpio reset", "loaded"}));
}

// A stored field: how the test sets it and reads it back, and its value in each of two snapshots.
struct Field
{
    // Printed by expectColumn beside a mismatch. The rows share the same comparison line, so this
    // text is what tells them apart in the test output.
    const char *name;
    // The session is an argument here and in read, not something the functions capture, so one
    // table can serve both the run that saves and the run that opens the file.
    std::function<void(OrvennaCore::ISession &, const QVariant &)> write;
    std::function<QVariant(OrvennaCore::ISession &)> read;
    // Index 0 holds what snapshot 1 stores and index 1 what snapshot 2 stores. The comparison is
    // between QVariants, so a value should be given in the form that read returns.
    QVariant columns[2];
};

// The list counts from zero, so index 2 is the third input. The channel is looked up anew on each
// call, so no pointer is kept across a recall or carried from one run to the next.
OrvennaCore::IInputChannel *input3(OrvennaCore::ISession &session)
{
    return session.inputChannels()[2];
}

OrvennaCore::IChannelBusSend *auxSend1(OrvennaCore::ISession &session)
{
    return input3(session)->busSends()->sendAt(0);
}

// The threshold and ratio rows both go through this one processor, so they test two values of the
// same object.
OrvennaCore::IDynamicsProcessor *keyedProcessor(OrvennaCore::ISession &session)
{
    return input3(session)->keyedDynamics()->processor();
}

OrvennaCore::IGraphicEqualiser *firstGraphicEqualiser(OrvennaCore::ISession &session)
{
    return session.graphicEqualiserModel()->equaliserAt(0);
}

OrvennaCore::IMatrixBusSend *firstMatrixSend(OrvennaCore::ISession &session)
{
    return session.matrixInputs()[0]->matrixSends()[0];
}

// Inputs 1 to 4 join control group 0 as the stored member list says: number LE16, type, in-spill flag.
void setControlGroupMembers(OrvennaCore::ISession &session, const QByteArray &members)
{
    OrvennaCore::IControlGroupChannel *group = session.controlGroupChannels()[0];
    // Inputs 1 to 4 leave first, so that an input missing from the new list ends up outside the
    // group. Writing 04000000 after 010000000200000103000000 takes inputs 1, 2 and 3 out and
    // leaves input 4 as the member.
    for (int index = 0; index < 4; ++index)
        session.inputChannels()[index]->leaveControlGroup(group);
    // A record is four bytes long, and an incomplete one at the end is ignored. The 12 bytes of
    // 010000000200000103000000 give offsets 0, 4 and 8, which are inputs 1, 2 and 3, and only
    // input 2 has its last byte set and joins the spill selection.
    for (int offset = 0; offset + 4 <= members.size(); offset += 4) {
        // Only the low byte of the number is used and the type byte is not looked at, so lists
        // given here must name inputs from 1 to 255. The cast to quint8 keeps a byte above 127
        // from becoming a negative index.
        OrvennaCore::IInputChannel *input = session.inputChannels()[quint8(members[offset]) - 1];
        input->joinControlGroup(group);
        if (members[offset + 3])
            group->addToSpillSelection(input);
        else
            group->removeFromSpillSelection(input);
    }
}

// The first effect's type and the parameter that type shows: decay of a hall, offset of a phaser.
void setFirstEffect(OrvennaCore::ISession &session, const QVariant &value)
{
    OrvennaCore::IEffect *effect = session.effects()[0];
    const QVariantList typeAndParameter = value.toList();
    // The type goes first because the branch below asks the effect for its type to choose the
    // parameter. In the other order the number would go to the parameter of the previous type.
    effect->setType(OrvennaCore::EffectType(typeAndParameter[0].toInt()));
    if (effect->type() == OrvennaCore::LargeHall)
        effect->reverb()->setDecay(typeAndParameter[1].toFloat());
    else
        effect->phaser()->setOffset(typeAndParameter[1].toFloat());
}

// Returns an int and a float in the same order that setFirstEffect takes them, so that the two
// lists compare equal. Anything but LargeHall is read through the phaser, so the table can hold
// only these two kinds of effect.
QVariant firstEffect(OrvennaCore::ISession &session)
{
    OrvennaCore::IEffect *effect = session.effects()[0];
    const float parameter =
        effect->type() == OrvennaCore::LargeHall ? effect->reverb()->decay() : effect->phaser()->offset();
    return QVariantList{int(effect->type()), parameter};
}

// Most rows have two different values, so a recall that changes nothing cannot pass. Rows with
// equal values cover what recalls leave alone: there the value must stay as it is while the rows
// around it change.
std::vector<Field> wholeConsole()
{
    using S = OrvennaCore::ISession;
    // Narrows the number to float before wrapping it, which gives it the same rounding as the
    // v.toFloat() in the writers. A double 0.1 and a float 0.1 are different numbers and would not
    // compare equal.
    const auto real = [](double value) { return QVariant(float(value)); };
    return {
        {"input 3 name",
         [](S &s, const QVariant &v) { input3(s)->setName(v.toString()); },
         [](S &s) { return QVariant(input3(s)->name()); },
         {"Lead Vox", "Lead Vox Dbl"}},
        {"input 3 mute",
         [](S &s, const QVariant &v) { input3(s)->setMuted(v.toBool()); },
         [](S &s) { return QVariant(input3(s)->muted()); },
         {true, false}},
        {"input 3 gain",
         [](S &s, const QVariant &v) { input3(s)->setFaderGain(v.toFloat()); },
         [](S &s) { return QVariant(input3(s)->faderGain()); },
         {real(-12.0), real(-3.0)}},
        {"input 3 stereo mode",
         [](S &s, const QVariant &v) {
             // Enumerations travel through the table as int: the writer casts the number back and
             // the reader casts the property to int, so both sides of the comparison are plain
             // integers.
             input3(s)->stereoModeProperty.set(Orvenna::Core::ChannelMode(v.toInt()), false, 0);
         },
         [](S &s) { return QVariant(int(input3(s)->stereoModeProperty.value())); },
         {int(Orvenna::Core::Stereo), int(Orvenna::Core::Mono)}},
        // Left out of recalls by the default scope: both snapshots store the same.
        {"input 3 solo target bus",
         [](S &s, const QVariant &v) { input3(s)->setSoloTargetBus(OrvennaCore::SoloBusType(v.toInt())); },
         [](S &s) { return QVariant(int(input3(s)->soloTargetBus())); },
         {int(OrvennaCore::BothSoloBuses), int(OrvennaCore::BothSoloBuses)}},
        // Left out of recalls by the default scope as well.
        {"input 3 equaliser and dynamics order",
         [](S &s, const QVariant &v) {
             input3(s)->eqDynamicsOrderProperty.set(Orvenna::Core::EqDynamicsOrder(v.toInt()), false, 0);
         },
         [](S &s) { return QVariant(int(input3(s)->eqDynamicsOrderProperty.value())); },
         {int(Orvenna::Core::DynamicsFirst), int(Orvenna::Core::DynamicsFirst)}},
        {"input 3 automixer mode",
         [](S &s, const QVariant &v) {
             input3(s)->automixModeProperty.set(Orvenna::Core::AutomixerMode(v.toInt()), false, 0);
         },
         [](S &s) { return QVariant(int(input3(s)->automixModeProperty.value())); },
         {int(Orvenna::Core::MixerB), int(Orvenna::Core::MixerA)}},
        {"input 3 automixer weight",
         [](S &s, const QVariant &v) { input3(s)->automixWeightProperty.set(v.toFloat(), false, 0); },
         [](S &s) { return QVariant(input3(s)->automixWeightProperty.value()); },
         {real(-6.0), real(-1.5)}},
        {"input block trim",
         [](S &s, const QVariant &v) { input3(s)->input()->setTrim(v.toFloat()); },
         [](S &s) { return QVariant(input3(s)->input()->trimProperty.value()); },
         {real(6.0), real(-3.5)}},
        {"input block delay",
         [](S &s, const QVariant &v) {
             // The writer turns the delay on as well as setting its time, but the reader returns
             // the time alone, so this row says nothing about whether the switch itself is
             // restored.
             input3(s)->input()->setDelayEnabled(true);
             input3(s)->input()->setDelay(v.toFloat());
         },
         [](S &s) { return QVariant(input3(s)->input()->delayProperty.value()); },
         {real(0.25), real(0.1)}},
        {"input block width",
         [](S &s, const QVariant &v) { input3(s)->input()->setWidth(v.toFloat()); },
         [](S &s) { return QVariant(input3(s)->input()->widthProperty.value()); },
         {real(0.5), real(-0.5)}},
        {"input block balance",
         [](S &s, const QVariant &v) { input3(s)->input()->setBalance(v.toFloat()); },
         [](S &s) { return QVariant(input3(s)->input()->balanceProperty.value()); },
         {real(-0.25), real(0.75)}},
        {"valvix enabled",
         [](S &s, const QVariant &v) { input3(s)->valvix()->setEnabled(v.toBool()); },
         [](S &s) { return QVariant(input3(s)->valvix()->enabledProperty.value()); },
         {true, false}},
        {"valvix bias",
         [](S &s, const QVariant &v) { input3(s)->valvix()->setBias(v.toInt()); },
         [](S &s) { return QVariant(input3(s)->valvix()->biasProperty.value()); },
         {4, 2}},
        {"valvix drive",
         [](S &s, const QVariant &v) { input3(s)->valvix()->setDrive(v.toFloat()); },
         [](S &s) { return QVariant(input3(s)->valvix()->driveProperty.value()); },
         {real(12.5), real(3.0)}},
        {"output trim",
         [](S &s, const QVariant &v) { input3(s)->output()->setTrim(v.toFloat()); },
         [](S &s) { return QVariant(input3(s)->output()->trim()); },
         {real(-6.0), real(4.0)}},
        {"output position",
         [](S &s, const QVariant &v) {
             input3(s)->output()->outputPositionProperty.set(OrvennaCore::ChannelBusSendPosition(v.toInt()),
                                                             false, 0);
         },
         [](S &s) { return QVariant(int(input3(s)->output()->outputPositionProperty.value())); },
         {1, 2}},
        {"pre-insert enabled",
         [](S &s, const QVariant &v) { input3(s)->preInsert()->setEnabled(v.toBool()); },
         [](S &s) { return QVariant(input3(s)->preInsert()->enabledProperty.value()); },
         {true, false}},
        {"pre-insert send trim",
         [](S &s, const QVariant &v) { input3(s)->preInsert()->setSendTrim(v.toFloat()); },
         [](S &s) { return QVariant(input3(s)->preInsert()->sendTrimProperty.value()); },
         {real(3.0), real(-9.0)}},
        {"pre-insert return trim",
         [](S &s, const QVariant &v) { input3(s)->preInsert()->setReturnTrim(v.toFloat()); },
         [](S &s) { return QVariant(input3(s)->preInsert()->returnTrimProperty.value()); },
         {real(-3.0), real(12.0)}},
        {"equaliser enabled",
         [](S &s, const QVariant &v) { input3(s)->equaliser()->setEnabled(v.toBool()); },
         [](S &s) { return QVariant(input3(s)->equaliser()->enabled()); },
         {true, false}},
        {"equaliser band 2 gain",
         [](S &s, const QVariant &v) { input3(s)->equaliser()->band(1)->setGain(v.toFloat()); },
         [](S &s) { return QVariant(input3(s)->equaliser()->band(1)->gainProperty.value()); },
         {real(4.5), real(-6.0)}},
        {"pan balance",
         [](S &s, const QVariant &v) { input3(s)->panner()->balanceProperty.set(v.toFloat(), false, 0); },
         [](S &s) { return QVariant(input3(s)->panner()->balanceProperty.value()); },
         {real(0.3), real(-0.6)}},
        {"aux bus 1 send gain",
         [](S &s, const QVariant &v) { auxSend1(s)->setGainInAuxMode(v.toFloat()); },
         [](S &s) { return QVariant(auxSend1(s)->gainInAuxMode()); },
         {real(-10.0), real(-20.0)}},
        {"aux bus 1 send switch",
         [](S &s, const QVariant &v) { auxSend1(s)->setEnabledInAuxMode(v.toBool()); },
         [](S &s) { return QVariant(auxSend1(s)->enabledInAuxMode()); },
         {true, false}},
        {"high-pass filter enabled",
         [](S &s, const QVariant &v) {
             input3(s)->equaliser()->passband()->setHighPassFilterEnabled(v.toBool());
         },
         [](S &s) { return QVariant(input3(s)->equaliser()->passband()->highPassFilterEnabled()); },
         {true, false}},
        {"high-pass filter frequency",
         [](S &s, const QVariant &v) {
             // Column 1 pairs 80 with a filter that the row above switches off, so this row also
             // requires a disabled filter to keep its own frequency through a recall and a reload.
             input3(s)->equaliser()->passband()->setHighPassFilterFrequency(v.toFloat());
         },
         [](S &s) { return QVariant(input3(s)->equaliser()->passband()->highPassFilterFrequency()); },
         {real(120.0), real(80.0)}},
        {"keyed dynamics threshold",
         [](S &s, const QVariant &v) { keyedProcessor(s)->setThreshold(v.toFloat()); },
         [](S &s) { return QVariant(keyedProcessor(s)->thresholdProperty.value()); },
         {real(-20.0), real(-35.0)}},
        {"keyed dynamics ratio",
         [](S &s, const QVariant &v) { keyedProcessor(s)->setRatio(v.toFloat()); },
         [](S &s) { return QVariant(keyedProcessor(s)->ratioProperty.value()); },
         {real(4.0), real(2.0)}},
        {"multi-band first range",
         [](S &s, const QVariant &v) {
             input3(s)->multiBandDynamics()->firstProcessor()->setRange(v.toFloat());
         },
         [](S &s) {
             return QVariant(input3(s)->multiBandDynamics()->firstProcessor()->rangeProperty.value());
         },
         {real(-30.0), real(-12.0)}},
        {"aux bus 2 name",
         [](S &s, const QVariant &v) { s.busChannels()[1]->setName(v.toString()); },
         [](S &s) { return QVariant(s.busChannels()[1]->name()); },
         {"Mon 2", "Mon 2B"}},
        {"aux bus 2 mute",
         [](S &s, const QVariant &v) { s.busChannels()[1]->setMuted(v.toBool()); },
         [](S &s) { return QVariant(s.busChannels()[1]->muted()); },
         {true, false}},
        {"master gain",
         [](S &s, const QVariant &v) { s.masterChannel()->setFaderGain(v.toFloat()); },
         [](S &s) { return QVariant(s.masterChannel()->faderGain()); },
         {real(-5.0), real(0.0)}},
        {"control group 0 members",
         [](S &s, const QVariant &v) { setControlGroupMembers(s, QByteArray::fromHex(v.toByteArray())); },
         [](S &s) { return QVariant(s.controlGroupChannels()[0]->serializeMembers().toHex()); },
         {QByteArray("010000000200000103000000"), QByteArray("04000000")}},
        {"graphic equaliser enabled",
         [](S &s, const QVariant &v) { firstGraphicEqualiser(s)->setEnabled(v.toBool()); },
         [](S &s) { return QVariant(firstGraphicEqualiser(s)->enabled()); },
         {true, false}},
        {"graphic equaliser output trim",
         [](S &s, const QVariant &v) { firstGraphicEqualiser(s)->setOutputTrim(v.toFloat()); },
         [](S &s) { return QVariant(firstGraphicEqualiser(s)->outputTrim()); },
         {real(-6.0), real(2.0)}},
        {"graphic equaliser band 5 gain",
         [](S &s, const QVariant &v) { firstGraphicEqualiser(s)->bands()[4]->setGain(v.toFloat()); },
         [](S &s) { return QVariant(firstGraphicEqualiser(s)->bands()[4]->gain()); },
         {real(3.0), real(-4.0)}},
        {"first effect",
         setFirstEffect,
         firstEffect,
         {QVariantList{1, real(2.5)}, QVariantList{29, real(0.5)}}},
        {"matrix send enabled",
         [](S &s, const QVariant &v) { firstMatrixSend(s)->setEnabled(v.toBool()); },
         [](S &s) { return QVariant(firstMatrixSend(s)->enabled()); },
         {true, false}},
        {"matrix send gain",
         [](S &s, const QVariant &v) { firstMatrixSend(s)->setGain(v.toFloat()); },
         [](S &s) { return QVariant(firstMatrixSend(s)->gain()); },
         {real(-20.0), real(-6.0)}},
        {"automixer A switch",
         [](S &s, const QVariant &v) { s.automixer()->mixerAEnabledProperty.set(v.toBool(), false, 0); },
         [](S &s) { return QVariant(s.automixer()->mixerAEnabledProperty.value()); },
         {true, false}},
        {"automixer A floor",
         [](S &s, const QVariant &v) { s.automixer()->mixerAFloorProperty.set(v.toFloat(), false, 0); },
         [](S &s) { return QVariant(s.automixer()->mixerAFloorProperty.value()); },
         {real(-60.0), real(-90.0)}},
        // Session-wide, or left out of recalls: the same in both snapshots and kept by the reload.
        {"solo channel 1 name",
         [](S &s, const QVariant &v) { s.soloChannels()[0]->setName(v.toString()); },
         [](S &s) { return QVariant(s.soloChannels()[0]->name()); },
         {"Cue Wedges", "Cue Wedges"}},
        {"aux bus 3 mute, left out of recalls",
         [](S &s, const QVariant &v) {
             // Only this bus has its mute taken out of the load scope. Aux bus 2 above has no such
             // change, so its mute must go from true to false between the snapshots while this one
             // holds.
             s.busChannels()[2]->loadScope()->setLoadChannelMuteData(false);
             s.busChannels()[2]->setMuted(v.toBool());
         },
         [](S &s) {
             // Joins two facts into one value: the scope still excludes the mute, and the bus is
             // still muted. Losing either one in a recall or in the reload turns the result false.
             return QVariant(!s.busChannels()[2]->loadScope()->loadChannelMuteData() &&
                             s.busChannels()[2]->muted());
         },
         {true, true}},
    };
}

// Every field shows the given column; a mismatch names the field.
// Waits for running fades first.
void expectColumn(OrvennaCore::ISession &session, const std::vector<Field> &fields, int column,
                  const char *when)
{
    // The outcome of the wait is not tested here. If some field does not reach its value, the loop
    // below still runs and reports it by name, which says more than a failed wait would.
    AppTest::settleUntil([&] {
        for (const Field &field : fields)
            if (field.read(session) != field.columns[column])
                return false;
        return true;
    });
    // EXPECT lets the loop go on after a mismatch, so a single run lists all the fields that
    // differ, not just the first.
    for (const Field &field : fields)
        EXPECT_EQ(field.read(session), field.columns[column])
            << field.name << ", " << when << ": " << field.read(session).toString().toStdString();
}

// Writes to the live model only, in table order. The caller has to follow it with updateSnapshot
// for the values to reach a snapshot.
void setColumn(OrvennaCore::ISession &session, const std::vector<Field> &fields, int column)
{
    for (const Field &field : fields)
        field.write(session, field.columns[column]);
}

TEST_F(PersistenceTest, AWholeConsoleSurvivesASaveAndAFreshOpen)
{
    const std::vector<Field> fields = wholeConsole();
    // Kept outside the inner block because the second run needs the path after the first run is
    // gone.
    const QString file = folder.filePath(QStringLiteral("Round Trip.pelmora"));
    {
        // The inner block destroys this run before the next one is made, so two programs never
        // exist side by side and the second inherits no model objects from the first.
        ProgramRun run(notices);
        run.loadCleanSession();
        // This fade time has no row in the table; the queries at the end look for it as 500 in
        // faderCrossfade. It is set before the first updateSnapshot, so it is in place when either
        // snapshot is stored.
        input3(run.session())->crossfadeTimeProperty.set(std::chrono::milliseconds(500), false, 0);

        setColumn(run.session(), fields, 0);
        run.manager->updateSnapshot(1);
        EXPECT_EQ(run.manager->createSnapshot(), 2);
        // The number comes straight from createSnapshot, while the name is read only after the run
        // has settled.
        run.settle();
        EXPECT_EQ(run.manager->snapshotName(2), "Snapshot 2");
        // Snapshot 2 was created while the model still showed column 0, so it depends on this
        // write and the update after it to hold column 1.
        setColumn(run.session(), fields, 1);
        run.manager->updateSnapshot(2);

        // The model shows column 1 at this point, so recalling 1 first forces every row with two
        // values to change. Checking both recalls before the save also separates a recall failure
        // from a failure of the file.
        run.recall(1);
        expectColumn(run.session(), fields, 0, "recalled 1");
        run.recall(2);
        expectColumn(run.session(), fields, 1, "recalled 2");

        // get() waits for the save to finish. Without it the block could end, and the second run
        // could open the file, while the save was still under way.
        run.worker.saveSession(QUrl::fromLocalFile(file)).get();
    }

    ProgramRun fresh(notices);
    fresh.loadSession(file);
    // Column 1 is expected because snapshot 2 was the last one recalled before the save.
    expectColumn(fresh.session(), fields, 1, "opened");
    // The wait in expectColumn ends as soon as the values match, which may be while a fade still
    // runs. This one waits for the fades themselves, and ASSERT stops the test if they do not end,
    // since the next check is about a session at rest.
    ASSERT_TRUE(AppTest::settleUntil([&] { return !fresh.fading(); }));
    // Delivers events still queued when the fades ended, so that a late change to a field is seen
    // by the next check.
    QCoreApplication::processEvents();
    expectColumn(fresh.session(), fields, 1, "once the fades of the open are over");
    // Recalling both snapshots shows that the file holds each one's values and not just the state
    // the session had when it was saved.
    fresh.recall(1);
    expectColumn(fresh.session(), fields, 0, "recalled 1 after the open");
    fresh.recall(2);
    expectColumn(fresh.session(), fields, 1, "recalled 2 after the open");
    // The input channel's enumerations and fade time are stored as their plain integers.
    const std::string input3Row = " FROM Channel WHERE type = 0 AND channelNumber = " +
                                  std::to_string(input3(fresh.session())->channelNumber()) +
                                  " AND snapshotId = 0";
    // The expected values are those of column 1, as snapshot 2 was recalled last: Mono and MixerA,
    // where column 0 has Stereo and MixerB. The other three are the same for both snapshots.
    const std::pair<const char *, std::int64_t> storedColumns[] = {
        {"stereoMode", Orvenna::Core::Mono},
        {"soloTargetBus", OrvennaCore::BothSoloBuses},
        {"eqDynamicsOrder", Orvenna::Core::DynamicsFirst},
        {"automixerMode", Orvenna::Core::MixerA},
        {"faderCrossfade", 500}};
    for (const auto &[column, value] : storedColumns) {
        EXPECT_EQ(intsOf(fresh.worker, std::string("SELECT ") + column + input3Row),
                  std::vector<std::int64_t>{value})
            << column;
        // The four enumeration columns each have a partner ending in _saved that must hold the
        // same number; the fade time is checked under its plain name only. Wrapping the name in
        // std::string makes this a comparison of text, not of pointers.
        if (std::string(column) != "faderCrossfade") {
            EXPECT_EQ(intsOf(fresh.worker, std::string("SELECT ") + column + "_saved" + input3Row),
                      std::vector<std::int64_t>{value})
                << column << "_saved";
        }
    }
}

} // namespace
