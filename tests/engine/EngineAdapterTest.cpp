/*
 * Tests the adapter that stands between the console and the engine side. Console messages, sync
 * source choices and data load marks go in and are checked as frames at the connection; sample
 * rates, code dates and meter values come back and are checked in the engine information and the
 * meters. One fixture runs everything on the test's own thread, the other puts the engine side on
 * a second thread. Both leave sending disabled after start-up, so a test sees frames only after it
 * ends a data load or enables sending itself.
 */
#include "tests/engine/ConsoleMessageSource.h"
#include "tests/engine/EngineSide.h"
#include "tests/engine/LogCapture.h"
#include "tests/support/ConsoleAssembly.h"

#include "assembly/console/IConsole.h"
#include "assembly/session/ISession.h"
#include "engine/link/Engine.h"
#include "io/common/EngineInfo.h"
#include "model/meters/Meter.h"
#include "model/meters/MeterStore.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include <future>

using EMS::ConsoleMessage;
using EMS::EngineMessage;
using EngineTesting::EngineSide;
using EngineTesting::frameOf;
using EngineTesting::select;
using Orvenna::Core::Engine;

namespace {

class EngineAdapterTest : public testing::Test
{
protected:
    EngineAdapterTest()
    {
        adapter = std::make_shared<Engine>(side.manager, meterStore, side.cardSlots, nullptr);
        adapter->start();
        // Start-up frames are thrown away before sending is disabled, so that later drains hold
        // only what the test caused.
        side.drain();
        side.messenger->disableSending();
    }
    // Destroys the adapter while the engine side and the meter store it was given still exist.
    ~EngineAdapterTest() override { adapter.reset(); }

    // Empties the whole output, not just the sync frames, so other waiting frames are gone after
    // this call.
    QVector<EngineMessage> syncFrames() { return select(side.drain(), frameOf(EngineMessage::System, 8)); }

    EngineTesting::SmallConsoleSettings settings;
    EngineSide side{settings};
    std::shared_ptr<Orvenna::Core::MeterStore> meterStore = std::make_shared<Orvenna::Core::MeterStore>();
    std::shared_ptr<Engine> adapter;
};

TEST_F(EngineAdapterTest, UnavailableCardSlotClockFallsBackToInternalUntilTheCardCanProvideIt)
{
    // The fixture leaves sending disabled, and no sync frame would reach the drain without this.
    side.messenger->enableSending();
    EngineTesting::LogCapture log;
    QSignalSpy option(adapter->engineInfo(), &Orvenna::Core::EngineInfo::syncSourceOptionChanged);

    adapter->switchToSyncSource(Orvenna::SyncSourceWrexa1);
    EXPECT_TRUE(log.contains(QtDebugMsg, "Switch sync source to: Internal"));
    auto frames = syncFrames();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames.at(0).payloadWord(0), 0u);
    EXPECT_EQ(adapter->engineInfo()->syncSourceOption(), Orvenna::SyncSourceInternal);
    // The option was Internal already, so falling back to it announces no change.
    EXPECT_EQ(option.size(), 0);
    EXPECT_EQ(side.cardSlots->syncSources.last(), Orvenna::SyncSourceInternal);

    // The card must be able to provide a clock before the listener is told, because the adapter
    // decides again during that call.
    side.cardSlots->syncCapableSlots.insert(Orvenna::SyncSourceWrexa1);
    ASSERT_EQ(side.cardSlots->listeners.size(), 1);
    // The request for card slot 1 was remembered: the notice alone brings the switch, with payload
    // 32 instead of 0.
    side.cardSlots->listeners.at(0).lock()->wrexaCardChanged(1);
    frames = syncFrames();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames.at(0).payloadWord(0), 32u);
    EXPECT_EQ(adapter->engineInfo()->syncSourceOption(), Orvenna::SyncSourceWrexa1);
    EXPECT_EQ(option.size(), 1);
    EXPECT_EQ(side.cardSlots->syncSources.last(), Orvenna::SyncSourceWrexa1);
}

TEST_F(EngineAdapterTest, NothingLeavesBeforeTheFirstDataLoadEnds)
{
    // The message is held back rather than lost. Its two fader frames appear once the load ends.
    adapter->processConsoleMessage(ConsoleMessage(1, 12, 10, 0, 33, -10.0f));
    EXPECT_TRUE(side.drain().isEmpty());
    adapter->dataLoadEnd();
    QCoreApplication::processEvents();
    EXPECT_EQ(select(side.drain(), frameOf(EngineMessage::Fader, 33)).size(), 2);

    // A later load holds messages back just as the first one does, whichever value the flag has.
    for (bool firstLoad : {true, false}) {
        adapter->dataLoadStart(firstLoad);
        QCoreApplication::processEvents();
        adapter->processConsoleMessage(ConsoleMessage(1, 12, 10, 0, 33, -20.0f));
        EXPECT_TRUE(side.drain().isEmpty());
        adapter->dataLoadEnd();
        QCoreApplication::processEvents();
        EXPECT_EQ(select(side.drain(), frameOf(EngineMessage::Fader, 33)).size(), 2);
    }
}

TEST_F(EngineAdapterTest, SampleRatesReachTheEngineInformationExceptTheMadiBoard)
{
    Orvenna::Core::EngineInfo *info = adapter->engineInfo();
    QSignalSpy master(info, &Orvenna::Core::EngineInfo::masterSampleRateChanged);
    QSignalSpy host(info, &Orvenna::Core::EngineInfo::hostSampleRateChanged);
    QSignalSpy wrexa2(info, &Orvenna::Core::EngineInfo::wrexa2SampleRateChanged);

    adapter->receiveSampleRateChange(ConsoleMessage::MadiBoardPort, 48000.0f);
    // A rate for the MADI board must not show up under any of the other three ports.
    EXPECT_EQ(master.size() + host.size() + wrexa2.size(), 0);
    adapter->receiveSampleRateChange(ConsoleMessage::MasterPort, 48000.0f);
    adapter->receiveSampleRateChange(ConsoleMessage::HostPort, 96000.0f);
    adapter->receiveSampleRateChange(ConsoleMessage::Wrexa2Port, 44100.0f);
    EXPECT_EQ(master.size(), 1);
    EXPECT_FLOAT_EQ(info->hostSampleRate(), 96000.0f);
    EXPECT_FLOAT_EQ(info->wrexa2SampleRate(), 44100.0f);
}

TEST_F(EngineAdapterTest, CodeDatesReachTheEngineInformation)
{
    // The two dates differ so that exchanged arguments would be noticed.
    adapter->receiveEngineCodeDates(QDate(2019, 12, 31), QDate(2020, 1, 2));
    EXPECT_EQ(adapter->engineInfo()->sharcCodeDate(), QDate(2019, 12, 31));
    EXPECT_EQ(adapter->engineInfo()->fpgaCodeDate(), QDate(2020, 1, 2));
}

TEST_F(EngineAdapterTest, AfterStopEngineMessagesAreDropped)
{
    // With sending enabled, the empty drain below results from the stop and not from held
    // messages.
    side.messenger->enableSending();
    adapter->stopEngine();
    // Removes whatever was written up to and including the stop itself.
    side.drain();
    EXPECT_EQ(side.cardSlots->stopped, 1);
    // The manager is gone from here on, so each of the following calls has to cope with a null
    // one.
    EXPECT_EQ(adapter->engineManager(), nullptr);
    adapter->processConsoleMessage(ConsoleMessage(1, 12, 10, 0, 33, -10.0f));
    adapter->processMeterMessage(EMS::MeterUpdateRate, 0.1f);
    adapter->switchToSyncSource(Orvenna::SyncSourceWordClock);
    EXPECT_TRUE(side.drain().isEmpty());
    adapter.reset();
    // Destroying an adapter that was already stopped must not stop the card slots a second time.
    EXPECT_EQ(side.cardSlots->stopped, 1);
}

TEST_F(EngineAdapterTest, DestroyingTheAdapterStopsTheEngineSide)
{
    // Counts from the present value, so that only the close caused by the destruction is measured.
    const int closed = side.connection->closed;
    adapter.reset();
    EXPECT_EQ(side.cardSlots->stopped, 1);
    EXPECT_EQ(side.connection->closed, closed + 1);
}

TEST_F(EngineAdapterTest, UnknownOrExpiredMetersAreIgnored)
{
    auto meter = std::make_shared<OrvennaCore::Meter>(7);
    meterStore->insert(42, "/channel/1/input/leftmeter", meter);
    QSignalSpy changed(meter.get(), &OrvennaCore::IMeter::meterStateChanged);
    // Address 41 was never inserted, so only the next call may change the meter.
    adapter->receiveEngineMeterMessage(41, 100, 120);
    adapter->receiveEngineMeterMessage(42, 100, 120);
    EXPECT_EQ(changed.size(), 1);
    // The test gives up its pointer here. The two calls after it have no expectation and pass by
    // returning normally.
    meter.reset();
    adapter->receiveEngineMeterMessage(42, 10, 20);
    adapter->receiveResetEngineMeter(42);
}

// The engine side on its own thread, as the composition root builds it.
class EngineThreadTest : public testing::Test
{
protected:
    EngineThreadTest()
    {
        thread.setObjectName("EngineThread");
        // Work invoked on this object runs on the thread it lives on. Anything queued before the
        // event loop is up waits until it runs.
        context.moveToThread(&thread);
        thread.start();
        // The engine side and the adapter are created on the engine thread, so the Qt objects
        // among them belong to it and receive their queued calls there.
        onEngineThread([this] {
            side = std::make_unique<EngineSide>(settings);
            adapter = std::make_shared<Engine>(side->manager, meterStore, side->cardSlots, nullptr);
            adapter->start();
            side->drain();
            side->messenger->disableSending();
        });
    }
    ~EngineThreadTest() override
    {
        // Must come before quit: once the event loop has ended, nothing would run the queued work
        // and the wait would never return.
        onEngineThread([this] {
            adapter.reset();
            side.reset();
        });
        thread.quit();
        // A QThread must not be destroyed while it is still running.
        thread.wait();
    }

    // Waits on a mutex and condition rather than a blocking connection, so that thread checkers see
    // the hand-over.
    template <class Work> void onEngineThread(Work work)
    {
        std::mutex mutex;
        std::condition_variable condition;
        bool done = false;
        QMetaObject::invokeMethod(&context, [&] {
            work();
            // The lock is held while notifying. The condition lives on the waiting caller's stack,
            // and the caller could otherwise return and destroy it before notify_one is done.
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
            condition.notify_one();
        });
        std::unique_lock<std::mutex> lock(mutex);
        // The flag covers both spurious wake-ups and work that finishes before the wait begins.
        condition.wait(lock, [&] { return done; });
    }

    QVector<EngineMessage> writtenFrames()
    {
        QVector<EngineMessage> frames;
        // Reads the connection on the engine thread, which also writes to it, and takes the result
        // back by value.
        onEngineThread([&] { frames = side->connection->frames(); });
        return frames;
    }

    EngineTesting::SmallConsoleSettings settings;
    std::shared_ptr<Orvenna::Core::MeterStore> meterStore = std::make_shared<Orvenna::Core::MeterStore>();
    QThread thread;
    QObject context;
    std::unique_ptr<EngineSide> side;
    std::shared_ptr<Engine> adapter;
};

TEST_F(EngineThreadTest, FaderGainCrossesToTheEngineAfterTheFirstDataLoad)
{
    EngineTesting::ConsoleMessageSource connector;
    // Queued, so the message crosses to the adapter's thread through its event loop.
    QObject::connect(&connector, &EngineTesting::ConsoleMessageSource::consoleMessagePending, adapter.get(),
                     &Orvenna::Core::IEngine::processConsoleMessage, Qt::QueuedConnection);

    connector.send(ConsoleMessage(1, 12, 10, 0, 33, -10.0f));
    // Allows the message time to arrive, otherwise the check for no frames would prove little.
    QTest::qWait(30);
    EXPECT_TRUE(select(writtenFrames(), frameOf(EngineMessage::Fader, 33)).isEmpty());

    adapter->dataLoadEnd();
    QVector<EngineMessage> fader;
    // Polls for about a second at most, since the frames are written on the other thread at an
    // unknown moment.
    for (int wait = 0; wait < 100 && fader.size() < 2; ++wait) {
        QTest::qWait(10);
        fader = select(writtenFrames(), frameOf(EngineMessage::Fader, 33));
    }
    ASSERT_EQ(fader.size(), 2);
    for (int leg = 0; leg < 2; ++leg) {
        EXPECT_EQ(fader.at(leg).channel(), 24 + leg);
        EXPECT_EQ(fader.at(leg).portBandBuss(), 0);
        EXPECT_EQ(fader.at(leg).messageType(), EngineMessage::NoAckRequired);
        // The bytes are a little-endian float: 0x3ea1e89b is about 0.3162, which is -10 dB as
        // 10^(-10/20).
        EXPECT_EQ(fader.at(leg).payload(), QByteArray::fromHex("9be8a13e"));
    }
}

TEST_F(EngineThreadTest, MeterUpdatesRunOnTheMetersOwnThread)
{
    auto meter = std::make_shared<OrvennaCore::Meter>(7);
    meterStore->insert(42, "/channel/1/input/leftmeter", meter);
    QVector<QThread *> threads;
    // With the meter as context, the lambda runs on the meter's thread, so the list is filled on
    // the same thread that reads it.
    QObject::connect(meter.get(), &OrvennaCore::IMeter::meterStateChanged, meter.get(),
                     [&] { threads.append(QThread::currentThread()); });

    // Both calls are queued to the engine thread without waiting. They keep their order, so the
    // reset comes last and the final value is 0.
    QMetaObject::invokeMethod(adapter.get(), [this] { adapter->receiveEngineMeterMessage(42, 100, 120); });
    QMetaObject::invokeMethod(adapter.get(), [this] { adapter->receiveResetEngineMeter(42); });
    // QTest::qWait runs this thread's event loop, which calls queued to the meter need in order to
    // be delivered.
    for (int wait = 0; wait < 100 && threads.size() < 2; ++wait)
        QTest::qWait(5);

    ASSERT_EQ(threads.size(), 2);
    EXPECT_EQ(threads.at(0), QThread::currentThread());
    EXPECT_EQ(threads.at(1), QThread::currentThread());
    EXPECT_EQ(meter->value(), 0);
}

} // namespace

namespace {

TEST_F(EngineAdapterTest, RegisteredSessionChoosesTheSyncSource)
{
    TestSupport::ConsoleAssembly assembly;
    QObject owner;
    OrvennaCore::IConsole *console = assembly.consoleFactory.createConsole(&owner);
    OrvennaCore::ISession *session = console->session();
    ASSERT_NE(session, nullptr);
    side.messenger->enableSending();

    adapter->registerSession(session);
    // Raises the session's signal by name, so the name and argument type here must match its
    // declaration.
    QMetaObject::invokeMethod(session, "syncSourceChanged",
                              Q_ARG(Orvenna::SyncSourceOption, Orvenna::SyncSourceWordClock));

    const auto frames = syncFrames();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames.at(0).payloadWord(0), 1u);
    EXPECT_EQ(adapter->engineInfo()->syncSourceOption(), Orvenna::SyncSourceWordClock);
}

} // namespace

namespace {

TEST_F(EngineAdapterTest, ResetOfAllMetersRefreshesTheStore)
{
    auto meter = std::make_shared<OrvennaCore::Meter>(7);
    meterStore->insert(42, "/channel/1/input/leftmeter", meter);
    adapter->receiveEngineMeterMessage(42, 100, 120);
    ASSERT_EQ(meter->value(), 100);
    adapter->receiveResetAllMeters();
    // Lets queued work run before the value is read, as the store's refresh need not be finished
    // when the call returns.
    QCoreApplication::processEvents();
    EXPECT_EQ(meter->value(), 0);
}

} // namespace
