/*
 * Checks the process-wide NotificationCenter: that threads share one object, that its signals
 * reach a receiver on the receiver's own thread, and that nothing is stored for late listeners.
 * The tests work on the same instance, so connections are tied to a local receiver or spy and end
 * with it. One test pins the full list of signals and their argument types through the
 * meta-object.
 */
#include "assembly/console/NotificationCenter.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gmock/gmock.h>

#include <atomic>

namespace {

using Orvenna::Core::KlangUsbLogWriteResult;
using Orvenna::Core::NotificationCenter;

TEST(NotificationCenterTest, TwoThreadsGetTheSameObject)
{
    // Both threads spin on this flag, so their calls to instance() fall close together and a race
    // in the first creation has a chance to show.
    std::atomic<bool> go{false};
    NotificationCenter *seen[2] = {nullptr, nullptr};
    QThread *threads[2];
    for (int i = 0; i < 2; ++i) {
        threads[i] = QThread::create([&go, &seen, i] {
            while (!go.load())
                QThread::yieldCurrentThread();
            seen[i] = NotificationCenter::instance();
        });
        threads[i]->start();
    }
    go = true;
    // wait() must come before the delete, because a QThread may not be destroyed while running. It
    // also makes the writes to seen visible to the checks below.
    for (QThread *thread : threads) {
        thread->wait();
        delete thread;
    }

    ASSERT_NE(seen[0], nullptr);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], NotificationCenter::instance());
    EXPECT_EQ(seen[0]->parent(), nullptr);
}

TEST(NotificationCenterTest, KlangResultEmittedOnAnotherThreadIsDeliveredQueued)
{
    NotificationCenter *center = NotificationCenter::instance();
    QObject receiver;
    QThread *deliveredOn = nullptr;
    // The starting values differ from the ones emitted (-1 against 2, Written against
    // NotEnoughSpace), so a lambda that did not run cannot pass the test.
    int slot = -1;
    KlangUsbLogWriteResult delivered = KlangUsbLogWriteResult::Written;
    // The receiver is the connection's context object. It lives in the test's thread, so an
    // emission from another thread is queued to that thread instead of running the lambda on the
    // emitter.
    QObject::connect(center, &NotificationCenter::notifyKlangUsbLogWriteResult, &receiver,
                     [&](quint8 slotNumber, KlangUsbLogWriteResult result) {
                         deliveredOn = QThread::currentThread();
                         slot = slotNumber;
                         delivered = result;
                     });

    QThread *emitter = QThread::create(
        [center] { emit center->notifyKlangUsbLogWriteResult(2, KlangUsbLogWriteResult::NotEnoughSpace); });
    emitter->start();
    // Waiting for the thread blocks without running this thread's events, so the queued call is
    // still pending afterwards.
    emitter->wait();
    delete emitter;
    // Nothing arrives until the receiver's thread runs its events.
    EXPECT_EQ(deliveredOn, nullptr);

    QTRY_VERIFY_WITH_TIMEOUT(deliveredOn != nullptr, 2000);
    EXPECT_EQ(deliveredOn, QThread::currentThread());
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(delivered, KlangUsbLogWriteResult::NotEnoughSpace);
}

// Every signal can cross threads queued: each argument is a known meta-type,
// and the meta-object holds them in the order receivers rely on.
TEST(NotificationCenterTest, SignalsAreInOrderWithRegisteredArguments)
{
    const QMetaObject *meta = NotificationCenter::instance()->metaObject();
    QStringList signatures;
    // Starting at methodOffset() skips the methods inherited from QObject. Any slot or invokable
    // method added to the class would fail the signal check below.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        ASSERT_EQ(method.methodType(), QMetaMethod::Signal) << method.methodSignature().constData();
        signatures << QString::fromLatin1(method.methodSignature());
        for (int p = 0; p < method.parameterCount(); ++p)
            EXPECT_NE(method.parameterType(p), int(QMetaType::UnknownType))
                << method.methodSignature().constData() << " argument " << p;
    }
    // moc spells quint8, quint16 and quint32 as uchar, ushort and uint.
    EXPECT_EQ(signatures.join(QLatin1Char(' ')).toStdString(),
              QStringList({
                              "notifyTivaUpdateStarted(uchar)",
                              "notifyTivaUpdateFinished(uchar,bool)",
                              "notifyFpgaUpdateStarted(uchar)",
                              "notifyFpgaUpdateFinished(uchar,bool)",
                              "notifyRackUpdateRequired(uchar,uint,uint)",
                              "notifyRackUpdateStarted(uchar)",
                              "notifyRackUpdateFinished(uchar,bool)",
                              "notifyKlangUsbLogWriteResult(uchar,Orvenna::Core::KlangUsbLogWriteResult)",
                              "notifySampleRateFluctuation(float)",
                              "notifyMaxPresetCountReachedBulk(ushort,ushort)",
                              "notifyMaxPresetCountReached(ushort)",
                          })
                  .join(QLatin1Char(' '))
                  .toStdString());
}

TEST(NotificationCenterTest, SignalWithoutReceiverIsNotKeptForLaterOnes)
{
    NotificationCenter *center = NotificationCenter::instance();
    emit center->notifySampleRateFluctuation(47000.0f);
    // The spy connects after the first emission, and running the events shows that no late
    // delivery is pending. The second emission happens on the spy's own thread and is counted at
    // once.
    QSignalSpy spy(center, &NotificationCenter::notifySampleRateFluctuation);
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 0);

    emit center->notifySampleRateFluctuation(46500.0f);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FLOAT_EQ(spy.at(0).at(0).toFloat(), 46500.0f);
}

} // namespace
