/*
 * Tests the meters, the factory that makes them and the store that finds them again by address
 * hash or by id. The factory numbers a meter, derives its full address from the owner's and
 * registers it in a shared MeterStore, which does not keep it alive. When the last user lets go,
 * the meter is freed at once or later, depending on whether its thread still runs an event loop,
 * so the lifetime tests flush deferred deletions themselves. Further suites cover how each kind of
 * meter stores and announces its two bytes, and how the store copes with key clashes, re-entry and
 * threads.
 */
#include "model/meters/Meter.h"
#include "model/meters/DesktopMeter.h"
#include "model/meters/ILcrMeter.h"
#include "model/meters/LinearMeter.h"
#include "model/meters/MeterFactory.h"
#include "model/meters/MeterStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <gmock/gmock.h>

#include <ostream>

#include <atomic>
#include <string>

namespace {

using namespace OrvennaCore;
using Orvenna::Core::DesktopMeter;
using Orvenna::Core::MeterStore;

// The seed must equal the one used at registration: under another seed the same address can give
// another key, and the lookup would come back empty.
uint keyOf(const char *address)
{
    return qHash(QString::fromUtf8(address), 0);
}

void flushDeferredDeletes()
{
    // A null receiver covers every object of this thread with such an event pending. Without this
    // call, a meter given to deleteLater would stay until an event loop ran.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class MeterFactoryTest : public testing::Test
{
protected:
    // Runs before the fixture's members are destroyed, so late deletions still find the store in
    // place.
    void TearDown() override { flushDeferredDeletes(); }

    std::shared_ptr<MeterStore> store = std::make_shared<MeterStore>();
};

TEST_F(MeterFactoryTest, IdsStartAtOneAndStereoHalvesAreConsecutive)
{
    MeterFactory factory(store, true);
    const auto first = factory.createMeter(QStringLiteral("/channel/0/input"));
    const auto stereo = factory.createStereoMeter(QStringLiteral("/channel/0/output"));
    const auto lcr = factory.createLcrMeter(QStringLiteral("/channel/88/output"));
    // One counter runs across all kinds of meter: 1 for the single one, 2 and 3 for the stereo
    // pair, then 4, 5 and 6, with the centre last.
    EXPECT_EQ(first->id(), 1u);
    EXPECT_EQ(stereo->left()->id(), 2u);
    EXPECT_EQ(stereo->right()->id(), 3u);
    EXPECT_EQ(lcr->left()->id(), 4u);
    EXPECT_EQ(lcr->right()->id(), 5u);
    EXPECT_EQ(lcr->center()->id(), 6u);
}

TEST_F(MeterFactoryTest, NullMeterHasIdZeroIsSharedAndUnregistered)
{
    MeterFactory factory(store, true);
    const auto null = factory.nullMeter();
    EXPECT_EQ(null->id(), 0u);
    EXPECT_EQ(factory.nullMeter(), null);
    EXPECT_NE(dynamic_cast<Meter *>(null.get()), nullptr);
    EXPECT_TRUE(store->findById(0).expired());
    // The null meter neither enters the store nor uses up a number, so the first real meter still
    // gets id 1.
    EXPECT_EQ(factory.createMeter(QStringLiteral("/a"))->id(), 1u);
}

// One address rule: the owner string given to the factory, the call that makes the meter, and the
// full address it must be found under.
struct WordCase
{
    const char *owner;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    std::shared_ptr<IMeter> (*make)(IMeterFactory &, const QString &);
    const char *full;
};

std::ostream &operator<<(std::ostream &os, const WordCase &c)
{
    return os << c.full;
}

class MeterAddressTest : public MeterFactoryTest, public testing::WithParamInterface<WordCase>
{
};

TEST_P(MeterAddressTest, IsFoundByTheHashOfItsFullAddress)
{
    MeterFactory factory(store, true);
    // For the halves of a pair, the pair object is a temporary inside the lambda; the returned
    // half has to live on through its own pointer.
    const auto meter = GetParam().make(factory, QString::fromUtf8(GetParam().owner));
    EXPECT_EQ(store->find(keyOf(GetParam().full)).lock(), meter) << GetParam().full;
}

// A final /source or /signal is replaced by the meter word, as in /graphiceq/3/source to
// /graphiceq/3/inputmeter, while other owners get the word appended. Slashes are put in order too:
// channel/5/dynamics/ becomes /channel/5/dynamics/meter. Linear meters share the word of plain
// ones.
INSTANTIATE_TEST_SUITE_P(
    Words, MeterAddressTest,
    testing::Values(
        WordCase{"/graphiceq/3/source",
                 [](IMeterFactory &f, const QString &a) { return f.createInputMeter(a); },
                 "/graphiceq/3/inputmeter"},
        WordCase{"/graphiceq/3/signal",
                 [](IMeterFactory &f, const QString &a) { return f.createOutputMeter(a); },
                 "/graphiceq/3/outputmeter"},
        WordCase{"/channel/5/input", [](IMeterFactory &f, const QString &a) { return f.createInputMeter(a); },
                 "/channel/5/input/inputmeter"},
        WordCase{"channel/5/dynamics/", [](IMeterFactory &f, const QString &a) { return f.createMeter(a); },
                 "/channel/5/dynamics/meter"},
        WordCase{"/io/oscillator/input/1/signal",
                 [](IMeterFactory &f, const QString &a) { return f.createLinearMeter(a); },
                 "/io/oscillator/input/1/meter"},
        WordCase{"/channel/5/output",
                 [](IMeterFactory &f, const QString &a) { return f.createStereoMeter(a)->left(); },
                 "/channel/5/output/leftmeter"},
        WordCase{"/channel/5/output",
                 [](IMeterFactory &f, const QString &a) { return f.createStereoMeter(a)->right(); },
                 "/channel/5/output/rightmeter"},
        WordCase{"/channel/88/output",
                 [](IMeterFactory &f, const QString &a) { return f.createLcrMeter(a)->center(); },
                 "/channel/88/output/centermeter"}));

TEST_F(MeterFactoryTest, DesktopFlagDecidesTheMeterKind)
{
    // With the flag set, even a request for a linear meter yields a DesktopMeter; without it, the
    // method called decides.
    MeterFactory desktop(store, true);
    EXPECT_NE(dynamic_cast<DesktopMeter *>(desktop.createLinearMeter(QStringLiteral("/a")).get()), nullptr);

    MeterFactory console(store, false);
    const auto linear = console.createLinearMeter(QStringLiteral("/b"));
    const auto plain = console.createMeter(QStringLiteral("/c"));
    EXPECT_NE(dynamic_cast<LinearMeter *>(linear.get()), nullptr);
    EXPECT_NE(dynamic_cast<Meter *>(plain.get()), nullptr);
    // Passing the cast to Meter does not rule out a derived class, so the linear kind is excluded
    // separately.
    EXPECT_EQ(dynamic_cast<LinearMeter *>(plain.get()), nullptr);
}

// Released while the event loop runs, as a view lets go of it, the meter goes later; its key lapses at once.
TEST_F(MeterFactoryTest, ReleasedMeterIsDeletedLaterAndItsKeyLapses)
{
    MeterFactory factory(store, true);
    auto meter = factory.createMeter(QStringLiteral("/channel/1/input"));
    // A QPointer turns null only when the object itself is destroyed, which lets the test tell
    // that moment from the end of shared ownership.
    QPointer<QObject> object(meter.get());
    bool keptWhileInTheLoop = false;
    QEventLoop loop;
    // The zero timer moves the release inside exec(). The flag is read straight after the reset,
    // before control returns to the loop and a deferred deletion could run.
    QTimer::singleShot(0, &loop, [&] {
        meter.reset();
        keptWhileInTheLoop = !object.isNull();
        loop.quit();
    });
    loop.exec();
    EXPECT_TRUE(keptWhileInTheLoop);
    // Lookups end with the last shared pointer, not with the object, so they are already empty
    // while the deletion may still be pending.
    EXPECT_TRUE(store->find(keyOf("/channel/1/input/meter")).expired());
    EXPECT_TRUE(store->findById(1).expired());
    flushDeferredDeletes();
    EXPECT_TRUE(object.isNull());
}

// Released here when no event loop runs any more, as the views go at the program's end, the meter is
// freed at once: a deleteLater would wait for a loop that never comes, and leave it at exit.
TEST_F(MeterFactoryTest, MeterReleasedAfterTheEventLoopEndedIsFreedAtOnce)
{
    MeterFactory factory(store, true);
    auto meter = factory.createStereoMeter(QStringLiteral("/channel/2/output"));
    auto null = factory.nullMeter();
    QPointer<QObject> left(meter->left().get());
    QPointer<QObject> right(meter->right().get());
    QPointer<QObject> nullObject(null.get());
    // Letting go of the pair frees both halves, since neither the factory nor the store owns them.
    meter.reset();
    EXPECT_TRUE(left.isNull());
    EXPECT_TRUE(right.isNull());
    null.reset();
    EXPECT_FALSE(nullObject.isNull()) << "the factory keeps its null meter";
}

// A meter made on a worker thread and released here is freed whether the worker still runs (on the
// worker, as it ends), has ended or is gone: a deleteLater on an ended thread would never run.
enum class WorkerAtRelease
{
    Running,
    Ended,
    Destroyed
};

void PrintTo(WorkerAtRelease state, std::ostream *out)
{
    // Indexed by the enumerator's value, so the order must follow the enum.
    static const char *const names[] = {"running", "ended", "destroyed"};
    *out << names[int(state)];
}

class MeterMadeOnAWorkerTest : public testing::TestWithParam<WorkerAtRelease>
{
};

TEST_P(MeterMadeOnAWorkerTest, IsFreedWhenReleasedHere)
{
    MeterFactory factory(std::make_shared<MeterStore>(), true);
    auto worker = std::make_unique<QThread>();
    worker->start();
    auto context = std::make_unique<QObject>();
    context->moveToThread(worker.get());
    std::shared_ptr<IMeter> meter;
    // The functor runs in the thread of context, which is the worker. The blocking call returns
    // only once meter is assigned; it would deadlock if context still lived in this thread.
    QMetaObject::invokeMethod(
        context.get(), [&] { meter = factory.createInputMeter(QStringLiteral("/channel/3/input")); },
        Qt::BlockingQueuedConnection);
    // A QObject belongs to the thread that created it. Were this false, the cases below would not
    // test a foreign thread at all.
    ASSERT_EQ(meter->thread(), worker.get());

    std::atomic<bool> freed{false};
    std::atomic<QThread *> freedOn{nullptr};
    // Connected without a context object, so the slot runs directly in whichever thread destroys
    // the meter. That may be the worker, hence the atomics.
    QObject::connect(meter.get(), &QObject::destroyed, [&] {
        freedOn = QThread::currentThread();
        freed = true;
    });
    QThread *const workerThread = worker.get();
    const auto endWorker = [&] {
        worker->quit();
        worker->wait();
    };
    // Both other cases stop the thread first, because a QThread must not be destroyed while it
    // runs.
    if (GetParam() != WorkerAtRelease::Running)
        endWorker();
    if (GetParam() == WorkerAtRelease::Destroyed)
        worker.reset();

    meter.reset();
    if (GetParam() == WorkerAtRelease::Running) {
        // The deletion is left to the worker, so only after wait() is it certain to have happened
        // and can be checked.
        endWorker();
        EXPECT_EQ(freedOn.load(), workerThread);
    } else {
        EXPECT_EQ(freedOn.load(), QThread::currentThread());
    }
    EXPECT_TRUE(freed);
}

// Supplies the suffix of each test's name, where GoogleTest accepts only letters, digits and
// underscores.
std::string workerName(const testing::TestParamInfo<WorkerAtRelease> &info)
{
    switch (info.param) {
    case WorkerAtRelease::Running:
        return "Running";
    case WorkerAtRelease::Ended:
        return "Ended";
    case WorkerAtRelease::Destroyed:
        return "Destroyed";
    }
    return {};
}

INSTANTIATE_TEST_SUITE_P(Worker, MeterMadeOnAWorkerTest,
                         testing::Values(WorkerAtRelease::Running, WorkerAtRelease::Ended,
                                         WorkerAtRelease::Destroyed),
                         workerName);

TEST(MeterTest, UnchangedPairIsAnnouncedAgainOnTheEleventhRepeat)
{
    Meter meter(1);
    QSignalSpy spy(&meter, &IMeter::meterStateChanged);
    QList<int> emittingCalls;
    for (int call = 1; call <= 12; ++call) {
        const int before = spy.count();
        meter.setValueAndPeak(200, 210);
        if (spy.count() > before)
            emittingCalls << call;
    }
    // Call 1 is a change and signals. Calls 2 to 11 are ten silent repeats, and call 12, the
    // eleventh repeat, signals again.
    EXPECT_EQ(emittingCalls, (QList<int>{1, 12}));
    // The value sits in the low byte and the peak in the high byte: 200 + 210 * 256 = 53960.
    EXPECT_EQ(meter.state(), 200 | (210 << 8));
}

TEST(MeterTest, SingleByteSettersEmitOnlyOnChange)
{
    Meter meter(1);
    // Set before the spy is attached, so the two repeats below are compared with 100 and 150 and
    // count from zero.
    meter.setState(quint16(100 | (150 << 8)));
    QSignalSpy spy(&meter, &IMeter::meterStateChanged);
    meter.setValue(100);
    meter.setPeak(150);
    EXPECT_EQ(spy.count(), 0);
    meter.setValue(120);
    ASSERT_EQ(spy.count(), 1);
    // The signal carries both bytes even if one changed: the new value 120 with the old peak 150.
    EXPECT_EQ(spy.at(0).at(0).value<uchar>(), 120);
    EXPECT_EQ(spy.at(0).at(1).value<uchar>(), 150);
    meter.setPeak(160);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(meter.value(), 120);
    EXPECT_EQ(meter.peak(), 160);
}

TEST(MeterTest, LevelIsReannouncedByRefresh)
{
    Meter meter(1);
    QSignalSpy spy(&meter, &IMeter::meterStateChanged);
    meter.setLevel(180);
    meter.setValueAndPeak(10, 20);
    // The level is kept apart from the displayed pair. Showing 10 and 20 leaves it at 180, and
    // refresh sets both bytes back to 180 and signals, which makes three signals for three calls.
    meter.refresh();
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(meter.value(), 180);
    EXPECT_EQ(meter.peak(), 180);
}

TEST(LinearMeterTest, MapsTheLinearRangeOntoTheVisibleScale)
{
    // The range 0 to 255 is squeezed into 135 to 255. 128 lands on 195, as 128 * 120 / 255 is
    // about 60, and 1 adds less than half a step, so it stays at 135.
    LinearMeter meter(1);
    meter.setValueAndPeak(0, 255);
    EXPECT_EQ(meter.value(), 135);
    EXPECT_EQ(meter.peak(), 255);
    meter.setValueAndPeak(128, 128);
    EXPECT_EQ(meter.value(), 195);
    EXPECT_EQ(LinearMeter::toMeterScale(1), 135);
}

TEST(DesktopMeterTest, OnlyTheLevelCounts)
{
    DesktopMeter meter(7);
    QSignalSpy spy(&meter, &IMeter::meterStateChanged);
    meter.setValueAndPeak(10, 20);
    meter.setValue(1);
    meter.setPeak(2);
    meter.setState(0x1234);
    // None of the four setters that write the bytes directly has any effect on this kind; only
    // setLevel does.
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(meter.state(), 0);

    meter.setLevel(200);
    // The level fills both bytes: 200 + 200 * 256 = 51400.
    EXPECT_EQ(meter.state(), 51400);
    EXPECT_EQ(meter.value(), 200);
    EXPECT_EQ(meter.peak(), 200);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<uchar>(), 200);
    EXPECT_EQ(spy.at(0).at(1).value<uchar>(), 200);

    // Announces again although nothing changed.
    meter.refresh();
    EXPECT_EQ(spy.count(), 2);
}

// Global because a Qt message handler is a plain function and cannot carry a target of its own.
QStringList capturedWarnings;

void captureWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Messages of other types are dropped while this handler is installed, as nothing is passed on
    // to the previous one.
    if (type == QtWarningMsg)
        capturedWarnings << message;
}

class MeterStoreTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The list outlives each test, so warnings of an earlier one must be cleared here.
        capturedWarnings.clear();
        previous = qInstallMessageHandler(captureWarnings);
    }
    void TearDown() override
    {
        // Put back before the flush, so messages from late deletions go to the usual handler.
        qInstallMessageHandler(previous);
        flushDeferredDeletes();
    }

    QtMessageHandler previous = nullptr;
    MeterStore store;
};

TEST_F(MeterStoreTest, UnknownKeysAndIdsGiveEmptyReferences)
{
    auto meter = std::make_shared<Meter>(4);
    store.insert(keyOf("/a/meter"), QStringLiteral("/a/meter"), meter);
    EXPECT_TRUE(store.find(keyOf("/b/meter")).expired());
    EXPECT_TRUE(store.findById(5).expired());
    EXPECT_EQ(store.findById(4).lock(), meter);
    // Releasing the meter empties both lookups without any call to the store.
    meter.reset();
    EXPECT_TRUE(store.find(keyOf("/a/meter")).expired());
    EXPECT_TRUE(store.findById(4).expired());
}

TEST_F(MeterStoreTest, SameAddressReplacesSilently)
{
    auto first = std::make_shared<Meter>(1);
    auto second = std::make_shared<Meter>(2);
    store.insert(keyOf("/a/meter"), QStringLiteral("/a/meter"), first);
    store.insert(keyOf("/a/meter"), QStringLiteral("/a/meter"), second);
    EXPECT_EQ(store.find(keyOf("/a/meter")).lock(), second);
    // The warning depends on the addresses, not the meters: a new meter under the same address is
    // an ordinary replacement.
    EXPECT_TRUE(capturedWarnings.isEmpty());
}

// Two addresses whose 32-bit keys meet: the later meter still wins the key, and the clash is logged.
TEST_F(MeterStoreTest, DifferentAddressOnTheSameKeyIsWarnedAbout)
{
    auto first = std::make_shared<Meter>(1);
    auto second = std::make_shared<Meter>(2);
    // One key is used for two addresses, which creates the clash without having to find two
    // strings with equal hashes.
    const uint key = keyOf("/a/meter");
    store.insert(key, QStringLiteral("/a/meter"), first);
    store.insert(key, QStringLiteral("/b/meter"), second);
    EXPECT_EQ(store.find(key).lock(), second);
    // The first meter is still alive here; its id is no longer found because the replaced entry
    // took the id with it.
    EXPECT_EQ(store.findById(1).lock(), nullptr);
    ASSERT_EQ(capturedWarnings.size(), 1);
    EXPECT_THAT(capturedWarnings.front().toStdString(),
                testing::HasSubstr("\"/b/meter\" collides with \"/a/meter\""));
}

TEST_F(MeterStoreTest, RefreshAllReachesLiveMetersOnly)
{
    auto live = std::make_shared<DesktopMeter>(1);
    auto gone = std::make_shared<DesktopMeter>(2);
    store.insert(1, QStringLiteral("/live"), live);
    store.insert(2, QStringLiteral("/gone"), gone);
    // Its entry stays in the store with an expired reference, which refreshAll has to pass over.
    gone.reset();
    live->setLevel(90);
    QSignalSpy spy(live.get(), &IMeter::meterStateChanged);
    store.refreshAll();
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(MeterStoreTest, RefreshAllMayReachTheStoreFromAMeterSlot)
{
    auto meter = std::make_shared<DesktopMeter>(1);
    store.insert(1, QStringLiteral("/one"), meter);
    auto added = std::make_shared<DesktopMeter>(2);
    // The slot inserts while refreshAll is still running. This works only if no plain lock and no
    // live iterator is held across the signal.
    QObject::connect(meter.get(), &IMeter::meterStateChanged,
                     [&] { store.insert(2, QStringLiteral("/two"), added); });
    store.refreshAll();
    EXPECT_EQ(store.find(2).lock(), added);
}

TEST_F(MeterStoreTest, PoolThreadsLookUpWhileTheGuiThreadInserts)
{
    // The empty deleter lets the factory share the fixture's own store without trying to delete
    // it.
    MeterFactory factory(std::shared_ptr<MeterStore>(&store, [](MeterStore *) {}), true);
    std::vector<std::shared_ptr<IMeter>> meters;
    std::vector<uint> keys;
    for (int i = 0; i < 200; ++i) {
        const QString owner = QStringLiteral("/channel/%1/input").arg(i);
        // Keys are gathered before the pool starts and not changed afterwards, so the workers can
        // read the vector without a lock. The meters are held throughout, so an expired result
        // means a failed lookup.
        keys.push_back(qHash(MeterFactory::meterAddress(owner, QStringLiteral("meter")), 0));
        meters.push_back(factory.createMeter(owner));
    }

    std::atomic<bool> stop{false};
    std::atomic<int> misses{0};
    QThreadPool pool;
    for (int worker = 0; worker < 3; ++worker) {
        pool.start([&] {
            while (!stop.load()) {
                for (uint key : keys) {
                    if (store.find(key).expired())
                        misses.fetch_add(1);
                }
                // The result is not needed; the call sets the id lookup against the inserts
                // running at the same time.
                store.findById(150);
            }
        });
    }
    for (int i = 200; i < 1200; ++i)
        meters.push_back(factory.createMeter(QStringLiteral("/channel/%1/input").arg(i)));
    stop = true;
    pool.waitForDone();

    EXPECT_EQ(misses.load(), 0);
    // 200 meters before the workers started and 1000 during their run make 1200 the last id.
    EXPECT_EQ(store.findById(1200).lock(), meters.back());
}

} // namespace
