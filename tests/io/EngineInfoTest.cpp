/*
 * Checks that EngineInfo stores what its setters are given and emits a change signal when a value
 * differs from the stored one. The six sample rates share one loop driven by a table of member
 * pointers, while the sync source and the two code dates have tests of their own. The last test
 * runs the setters on a second thread while the test thread polls the getters, then checks the
 * final values once the writer has ended.
 */
#include "io/common/EngineInfo.h"

#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>

using Orvenna::Core::EngineInfo;

namespace {

// Ties the setter, getter and change signal of one rate together as member pointers, so one loop
// can drive every rate through the same steps. The name only labels failures.
struct RateField
{
    const char *name;
    void (EngineInfo::*set)(float);
    float (EngineInfo::*get)() const;
    void (EngineInfo::*changed)(float);
};

const RateField RateFields[] = {
    {"master", &EngineInfo::setMasterSampleRate, &EngineInfo::masterSampleRate,
     &EngineInfo::masterSampleRateChanged},
    {"word clock", &EngineInfo::setWordClockSampleRate, &EngineInfo::wordClockSampleRate,
     &EngineInfo::wordClockSampleRateChanged},
    {"local AES", &EngineInfo::setLocalAesSampleRate, &EngineInfo::localAesSampleRate,
     &EngineInfo::localAesSampleRateChanged},
    {"host", &EngineInfo::setHostSampleRate, &EngineInfo::hostSampleRate, &EngineInfo::hostSampleRateChanged},
    {"card slot 1", &EngineInfo::setWrexa1SampleRate, &EngineInfo::wrexa1SampleRate,
     &EngineInfo::wrexa1SampleRateChanged},
    {"card slot 2", &EngineInfo::setWrexa2SampleRate, &EngineInfo::wrexa2SampleRate,
     &EngineInfo::wrexa2SampleRateChanged},
};

TEST(EngineInfoTest, EveryRateAnnouncesOnlyChangesAndNanAlways)
{
    for (const RateField &field : RateFields) {
        // A fresh object and spy for each row keep one rate's signals out of the next one's count.
        EngineInfo info;
        QSignalSpy changed(&info, field.changed);
        EXPECT_EQ((info.*field.get)(), 0.0f) << field.name;
        (info.*field.set)(48000.0f);
        (info.*field.set)(48000.0f);
        // This has to stop the test on failure, because the next line reads the first recorded
        // signal.
        ASSERT_EQ(changed.count(), 1) << field.name;
        EXPECT_EQ(changed.at(0).at(0).toFloat(), 48000.0f);
        // NaN compares unequal even to itself, so setting it twice counts as two changes: the
        // count goes from 1 to 3, and the following 96000 makes it 4.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        (info.*field.set)(nan);
        (info.*field.set)(nan);
        EXPECT_EQ(changed.count(), 3) << field.name;
        EXPECT_TRUE(std::isnan((info.*field.get)()));
        (info.*field.set)(96000.0f);
        EXPECT_EQ(changed.count(), 4) << field.name;
    }
}

TEST(EngineInfoTest, SyncSourceOptionAnnouncesChangesWithoutArgument)
{
    EngineInfo info;
    QSignalSpy changed(&info, &EngineInfo::syncSourceOptionChanged);
    EXPECT_EQ(info.syncSourceOption(), Orvenna::SyncSourceInternal);
    info.setSyncSourceOption(Orvenna::SyncSourceWrexa1);
    info.setSyncSourceOption(Orvenna::SyncSourceWrexa1);
    EXPECT_EQ(changed.count(), 1);
    info.setSyncSourceOption(Orvenna::SyncSourceInternal);
    ASSERT_EQ(changed.count(), 2);
    // The signal carries no value, so a receiver has to ask the getter for the new option.
    EXPECT_TRUE(changed.at(1).isEmpty());
}

TEST(EngineInfoTest, CodeDatesStartInvalidAndAnnounceChanges)
{
    EngineInfo info;
    QSignalSpy fpga(&info, &EngineInfo::fpgaCodeDateChanged);
    QSignalSpy sharc(&info, &EngineInfo::sharcCodeDateChanged);
    EXPECT_FALSE(info.fpgaCodeDate().isValid());
    EXPECT_FALSE(info.sharcCodeDate().isValid());
    info.setFpgaCodeDate(QDate(2019, 12, 31));
    info.setFpgaCodeDate(QDate(2019, 12, 31));
    info.setSharcCodeDate(QDate(2020, 1, 2));
    ASSERT_EQ(fpga.count(), 1);
    EXPECT_EQ(fpga.at(0).at(0).toDate(), QDate(2019, 12, 31));
    EXPECT_EQ(sharc.count(), 1);
    EXPECT_EQ(info.sharcCodeDate(), QDate(2020, 1, 2));
}

// The engine thread writes while the user interface reads; run under ThreadSanitizer to see the
// reads are race-free.
TEST(EngineInfoTest, ReadsFromAnotherThreadSeeWholeValues)
{
    EngineInfo info;
    std::atomic<bool> done{false};
    // The lambda captures info and done by reference, so both must outlive the thread; the wait()
    // below ensures that.
    QThread *writer = QThread::create([&] {
        for (int i = 1; i <= 2000; ++i) {
            info.setMasterSampleRate(float(i));
            info.setFpgaCodeDate(QDate(2000, 1, 1).addDays(i));
            // The remainder keeps the cast within 0 to 4, the range the reading loop checks.
            info.setSyncSourceOption(Orvenna::SyncSourceOption(i % 5));
        }
        // Set after the last write, so the reading loop keeps going until all 2000 rounds are
        // done.
        done = true;
    });
    writer->start();
    while (!done) {
        const float rate = info.masterSampleRate();
        EXPECT_TRUE(rate >= 0.0f && rate <= 2000.0f);
        const QDate date = info.fpgaCodeDate();
        // The date is either still unset or at least 2 January 2000, since i starts at 1.
        EXPECT_TRUE(!date.isValid() || date > QDate(2000, 1, 1));
        EXPECT_LE(int(info.syncSourceOption()), 4);
    }
    // done is set inside the thread's function, so the thread may still be running here; a QThread
    // must have finished before it is deleted.
    writer->wait();
    delete writer;
    EXPECT_EQ(info.masterSampleRate(), 2000.0f);
    EXPECT_EQ(info.fpgaCodeDate(), QDate(2000, 1, 1).addDays(2000));
}

} // namespace
