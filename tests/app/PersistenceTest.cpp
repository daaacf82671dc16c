#include "ProgramRun.h"

#include "model/IBusChannel.h"
#include "model/IEqualiser.h"
#include "model/IEqualiserBand.h"
#include "model/IInput.h"
#include "model/IInputChannel.h"
#include "model/IInsert.h"
#include "model/IOutput.h"
#include "model/IValvix.h"

#include <QUrl>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using AppTest::Notices;
using AppTest::ProgramRun;

std::string textOf(Orvenna::Database::ISessionDatabase &database, const std::string &sql)
{
    std::string value;
    database
        .load(
            sql, [&value](const Orvenna::Database::SqLiteRow &row) { value = row.getString(0); }, [] {})
        .get();
    return value;
}

std::vector<std::int64_t> intsOf(Orvenna::Database::ISessionDatabase &database, const std::string &sql)
{
    return DatabaseTest::queryInts(database, sql);
}

class PersistenceTest : public testing::Test
{
protected:
    DatabaseTest::TemporarySessionDirectory folder;
    Notices notices;
};

TEST_F(PersistenceTest, ACleanStartMakesTheSessionRecordAndRecallsAFirstSnapshot)
{
    ProgramRun run(notices);
    run.openSession([&] {
        run.worker.openSession(true).get();
        notices.add("open");
    });

    EXPECT_EQ(textOf(run.worker, "SELECT name FROM Session"), "Session");
    EXPECT_EQ(intsOf(run.worker, "SELECT masterFaderChannelNumber FROM Session"),
              std::vector<std::int64_t>{25});
    EXPECT_EQ(intsOf(run.worker, "SELECT masterFaderChannelType FROM Session"), std::vector<std::int64_t>{3});
    EXPECT_EQ(intsOf(run.worker, "SELECT defaultSnapshotNumber FROM Session"), std::vector<std::int64_t>{1});
    EXPECT_EQ(intsOf(run.worker, "SELECT crashRecovery FROM Session"), std::vector<std::int64_t>{1});
    EXPECT_EQ(run.manager->snapshotCount(), 1);
    EXPECT_EQ(run.manager->snapshotName(1), "Snapshot 1");
    EXPECT_EQ(run.manager->currentSnapshotNumber(), 1);
    EXPECT_EQ(run.preLoadingFinished, 1);
    EXPECT_TRUE(AppTest::settleUntil([&] { return notices.all().contains("scanner loaded"); }));
    EXPECT_EQ(notices.all(), QStringList({"scanner prepare", "open", "scanner session data", "preset reload",
                                          "gang reload", "gpio reset", "scanner loaded"}));
}

// A stored field: how the test sets it and reads it back, and its value in each of two snapshots.
struct Field
{
    const char *name;
    std::function<void(OrvennaCore::ISession &, const QVariant &)> write;
    std::function<QVariant(OrvennaCore::ISession &)> read;
    QVariant columns[2];
};

OrvennaCore::IInputChannel *input3(OrvennaCore::ISession &session)
{
    return session.inputChannels()[2];
}

std::vector<Field> wholeConsole()
{
    using S = OrvennaCore::ISession;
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
        {"input block trim",
         [](S &s, const QVariant &v) { input3(s)->input()->setTrim(v.toFloat()); },
         [](S &s) { return QVariant(input3(s)->input()->trimProperty.value()); },
         {real(6.0), real(-3.5)}},
        {"input block delay",
         [](S &s, const QVariant &v) {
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
    };
}

// Every field shows the given column; a mismatch names the field.
// Waits for running fades first.
void expectColumn(OrvennaCore::ISession &session, const std::vector<Field> &fields, int column,
                  const char *when)
{
    AppTest::settleUntil([&] {
        for (const Field &field : fields)
            if (field.read(session) != field.columns[column])
                return false;
        return true;
    });
    for (const Field &field : fields)
        EXPECT_EQ(field.read(session), field.columns[column]) << field.name << ", " << when;
}

void setColumn(OrvennaCore::ISession &session, const std::vector<Field> &fields, int column)
{
    for (const Field &field : fields)
        field.write(session, field.columns[column]);
}

TEST_F(PersistenceTest, AWholeConsoleSurvivesASaveAndAFreshOpen)
{
    const std::vector<Field> fields = wholeConsole();
    const QString file = folder.filePath(QStringLiteral("Round Trip.pelmora"));
    {
        ProgramRun run(notices);
        run.openSession([&] { run.worker.openSession(true).get(); });
        input3(run.session())->crossfadeTimeProperty.set(std::chrono::milliseconds(500), false, 0);

        setColumn(run.session(), fields, 0);
        run.manager->updateSnapshot(1);
        EXPECT_EQ(run.manager->createSnapshot(), 2);
        run.settle();
        EXPECT_EQ(run.manager->snapshotName(2), "Snapshot 2");
        setColumn(run.session(), fields, 1);
        run.manager->updateSnapshot(2);

        run.recall(1);
        expectColumn(run.session(), fields, 0, "recalled 1");
        run.recall(2);
        expectColumn(run.session(), fields, 1, "recalled 2");

        run.worker.saveSession(QUrl::fromLocalFile(file)).get();
    }

    ProgramRun fresh(notices);
    fresh.openSession([&] { fresh.worker.loadSessionFile(file.toStdString()).get(); });
    expectColumn(fresh.session(), fields, 1, "opened");
    QThread::msleep(1000);
    QCoreApplication::processEvents();
    expectColumn(fresh.session(), fields, 1, "a second after the open");
    fresh.recall(1);
    expectColumn(fresh.session(), fields, 0, "recalled 1 after the open");
    fresh.recall(2);
    expectColumn(fresh.session(), fields, 1, "recalled 2 after the open");
}

} // namespace
