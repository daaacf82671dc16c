/*
 * Tests two separate classes. For SampleRateObserver it checks the accepted bands and, by the
 * order in which timers fire, when a lasting deviation raises a notice. For GpioController it
 * checks which recall a trigger asks of the snapshot manager and how a loaded snapshot moves the
 * output. The GPIO fixture fills a real session with three snapshot records and puts a recording
 * manager beside it, so recalls can be read from a list and loads simulated by emitting the
 * manager's signal.
 */
#include "io/GpioController.h"
#include "io/SampleRateObserver.h"

#include "assembly/console/NotificationCenter.h"
#include "assembly/session/Session.h"
#include "model/ConsoleState.h"
#include "recall/snapshots/ISnapshotManager.h"
#include "recall/snapshots/SnapshotContext.h"
#include "recall/snapshots/SnapshotDataList.h"
#include "tests/assembly/SessionTestDoubles.h"
#include "tests/recall/RecallTestRecords.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using Orvenna::Core::GpioController;
using Orvenna::Core::SampleRateObserver;

TEST(SampleRateObserverTest, TheBandsIncludeTheirBounds)
{
    // The accepted bands are 48000 plus or minus 50 and 96000 plus or minus 100, bounds included.
    // 88200 and 64000 lie between them and are refused, as is NaN.
    for (const float rate : {48000.0f, 47950.0f, 48050.0f, 96000.0f, 95900.0f, 96100.0f})
        EXPECT_TRUE(SampleRateObserver::inBand(rate)) << rate;
    for (const float rate : {47949.9f, 48050.1f, 44100.0f, 64000.0f, 88200.0f, 96100.1f, 0.0f,
                             std::numeric_limits<float>::quiet_NaN()})
        EXPECT_FALSE(SampleRateObserver::inBand(rate)) << rate;
}

// Intervals are scaled down: start-up 50 ms, check 400 ms (in the program 20000 and 5000 ms).
// Nothing is measured: Qt fires expired timers in the order they fall due, so precise marker
// timers tell on which side of the observer's coarse timer (within 5 %) an event lies, however
// late the loop runs.
class SampleRateObserverTimingTest : public testing::Test
{
protected:
    // With 400 ms a coarse timer may fire from 380 ms on, so the marker derived below is set at
    // 400 * 95 / 100 - 10 = 370 ms.
    static constexpr int checkInterval = 400;
    // Below the earliest moment a coarse timer of the check interval fires.
    static constexpr int justUnderInterval = checkInterval * 95 / 100 - 10;

    void SetUp() override
    {
        // Lets the observer's 50 ms start-up run out first, then drops the marker's own name so
        // that each test begins with an empty order.
        waitPast(60);
        order.clear();
    }

    // A precise single shot that notes its name when it fires, and runs `then` first.
    void mark(int ms, const QString &name, std::function<void()> then = {})
    {
        // The observer is the context object, so markers still pending are dropped when it is
        // destroyed.
        QTimer::singleShot(ms, Qt::PreciseTimer, &observer, [this, name, then] {
            if (then)
                then();
            order << name;
        });
    }
    // Runs the loop until a marker set now has fired: every timer due before it has fired too.
    void waitPast(int ms)
    {
        // The name is built from the duration alone. Two waits of equal length in one test would
        // share it, and the second would return at once unless order is cleared in between.
        const QString name = QStringLiteral("past %1").arg(ms);
        mark(ms, name);
        EXPECT_TRUE(waitFor([&] { return order.contains(name); }));
    }
    bool waitFor(const std::function<bool()> &condition)
    {
        // Gives up after 20 seconds and returns the condition's last answer, so an event that
        // never comes fails the test instead of hanging it.
        QElapsedTimer patience;
        patience.start();
        while (!condition() && patience.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return condition();
    }

    // The notification centre is shared by the whole process, so a spy made for each test counts
    // only the notices raised during that test.
    QSignalSpy notices{Orvenna::Core::NotificationCenter::instance(),
                       &Orvenna::Core::NotificationCenter::notifySampleRateFluctuation};
    SampleRateObserver observer{50, checkInterval};
    QStringList order;
};

TEST_F(SampleRateObserverTimingTest, ALastingDeviationRaisesOneNoticeAfterTheFirstReport)
{
    // Notices go into the same list as the markers, which lets their relative order be compared.
    QObject::connect(Orvenna::Core::NotificationCenter::instance(),
                     &Orvenna::Core::NotificationCenter::notifySampleRateFluctuation, &observer,
                     [this] { order << QStringLiteral("notice"); });
    observer.onSampleRateChanged(44100.0f);
    // Counting from the first report, this marker falls at 370 ms, the second report at 250 ms,
    // its marker at 250 + 370 = 620 ms and the notice between 380 and 420 ms. Had the second
    // report restarted the interval, the notice would come at 630 ms or later, after the last
    // marker.
    mark(justUnderInterval, QStringLiteral("interval from the first report"));
    mark(250, QStringLiteral("second report"), [this] {
        observer.onSampleRateChanged(44000.0f);
        mark(justUnderInterval, QStringLiteral("interval from the second report"));
    });
    ASSERT_TRUE(waitFor([&] { return order.size() == 4; }));
    EXPECT_EQ(order, QStringList({"second report", "interval from the first report", "notice",
                                  "interval from the second report"}))
        << "counted from the first out-of-band report, not from the second";
    // The notice carries the latest rate, 44000, although the interval began with 44100.
    EXPECT_FLOAT_EQ(notices.at(0).at(0).toFloat(), 44000.0f);
    EXPECT_TRUE(observer.isInFaultState());

    observer.onSampleRateChanged(44100.0f);
    waitPast(2 * checkInterval);
    EXPECT_EQ(notices.count(), 1) << "nothing more until the warning is cleared";

    // After the warning is cleared, an in-band report followed by a new deviation leads to a
    // second notice.
    observer.clearWarningStatus();
    observer.onSampleRateChanged(48000.0f);
    observer.onSampleRateChanged(44100.0f);
    ASSERT_TRUE(waitFor([&] { return notices.count() == 2; }));
}

TEST_F(SampleRateObserverTimingTest, AnInBandReportInTimeRaisesNothingAndLaterClearsTheFault)
{
    observer.onSampleRateChanged(44100.0f);
    // The rate returns to the band at 100 ms, well before the check falls due at about 400 ms; the
    // wait of 800 ms then leaves ample time for a wrong notice to show.
    mark(100, QStringLiteral("in band"), [this] { observer.onSampleRateChanged(48000.0f); });
    waitPast(2 * checkInterval);
    EXPECT_TRUE(order.contains(QStringLiteral("in band")));
    EXPECT_EQ(notices.count(), 0);
    EXPECT_FALSE(observer.isInFaultState());
}

// The snapshot manager as far as the controller uses it: it notes the recalls asked for.
class RecordingSnapshotManager : public OrvennaCore::ISnapshotManager
{
public:
    int snapshotCount() const override { return 10; }
    int currentSnapshotNumber() const override { return current; }
    QString snapshotName(ushort) const override { return {}; }
    void load(ushort, bool, std::shared_ptr<void>) override {}
    void loadSnapshot(ushort number) override { recalls << int(number); }
    // Notes the number that would be recalled without moving current, so the test alone decides
    // the starting point.
    void loadNextSnapshot() override { recalls << current + 1; }
    void loadPreviousSnapshot() override
    {
        // At 0 there is no earlier snapshot, so nothing is noted.
        if (current > 0)
            recalls << current - 1;
    }
    void updateSnapshot(ushort) override {}
    void deleteSnapshot(ushort) override {}
    void renameSnapshot(ushort, const QString &) override {}
    int createSnapshot(int) override { return -1; }
    int createSnapshotWithoutRecall(int) override { return -1; }
    void undoSnapshotLoad() override {}
    void reset() override {}
    void addSnapshotAwareRepository(std::shared_ptr<OrvennaCore::ISnapshotAwareRepository>) override {}
    void addSnapshotLoadObserver(std::shared_ptr<Orvenna::Core::ISnapshotLoadObserver>) override {}
    void waitForLoadFinished() override {}

    int current = 3;
    QList<int> recalls;
};

class GpioControllerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Snapshots 1, 2 and 3 get output behaviours 0, 1 and 2, which the output test relies on.
        for (quint16 number = 1; number <= 3; ++number) {
            auto record = std::make_shared<RecallTest::SnapshotRecord>(number, number);
            record->setGpoSnapshotBehaviour(quint8(number - 1));
            snapshots.add(std::make_unique<OrvennaCore::SnapshotContext>(record));
        }
        session.setSessionData(sessionRecord);
    }

    std::shared_ptr<Fakes::SessionRecord> sessionRecord = std::make_shared<Fakes::SessionRecord>();

    OrvennaCore::ConsoleState state{nullptr};
    OrvennaCore::SnapshotDataList snapshots;
    OrvennaCore::Session session{&state,  nullptr, &snapshots, {}, {},      {},      {},      {},     nullptr,
                                 nullptr, {},      {},         {}, nullptr, nullptr, nullptr, nullptr};
    RecordingSnapshotManager manager;
    // Declared last because it holds pointers to the session and the manager: it is built after
    // them and destroyed before them.
    GpioController gpio{&session, &manager};
};

TEST_F(GpioControllerTest, TheTriggerSettingChoosesTheRecall)
{
    struct Case
    {
        quint16 trigger;
        int current;
        QList<int> recalls;
    };
    // A trigger of 0 recalls nothing, 65534 asks for the previous snapshot and 65535 for the next,
    // while another number is recalled directly. From snapshot 3 that gives 2 and 4, and trigger 7
    // gives 7 whatever the current one is.
    const Case cases[] = {{0, 3, {}}, {65534, 3, {2}}, {65534, 0, {}}, {65535, 3, {4}}, {7, 3, {7}}};
    for (const auto &c : cases) {
        manager.recalls.clear();
        manager.current = c.current;
        session.setGpiSnapshotTrigger(c.trigger);
        gpio.gpiTriggered();
        EXPECT_EQ(manager.recalls, c.recalls) << c.trigger << " at " << c.current;
    }
    EXPECT_FALSE(gpio.input());
}

TEST_F(GpioControllerTest, TheOutputFollowsTheRecalledSnapshotsBehaviour)
{
    QSignalSpy changes(&gpio, &GpioController::outputChanged);
    // The test emits the manager's signal itself to play a finished recall. Snapshot 1 leaves the
    // output alone, 2 switches it on and 3 switches it off.
    emit manager.snapshotLoaded(1);
    EXPECT_EQ(changes.count(), 0) << "behaviour 0 leaves the output alone";
    emit manager.snapshotLoaded(2);
    emit manager.snapshotLoaded(2);
    EXPECT_TRUE(gpio.output());
    EXPECT_EQ(changes.count(), 2) << "announced even when unchanged";
    emit manager.snapshotLoaded(3);
    EXPECT_FALSE(gpio.output());
    EXPECT_EQ(changes.count(), 3);

    // The output is already false here, yet the count rises to 4; setting it true and resetting it
    // add one each, making 6.
    gpio.setOutput(false);
    EXPECT_EQ(changes.count(), 4);
    gpio.setOutput(true);
    gpio.resetOutput();
    EXPECT_FALSE(gpio.output());
    EXPECT_EQ(changes.count(), 6);
}

} // namespace
