/*
 * Drives the global tap tempo control against a small session and an in-memory record. A write
 * passes from the control to the session, whose helper limits and stores it in the record; the
 * session then signals a change, which the control passes on. The tests compare the stored value
 * with the signals seen at the control, and also cover a missing record and a missing session.
 */
#include "model/GlobalTapTempoControl.h"

#include "model/ISessionTapTempo.h"
#include "model/SessionTapTempo.h"
#include "model/records/ISessionTapTempoData.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace OrvennaCore;

namespace {

// Counts every write, so a test can tell a skipped write from one that stored the same value
// again.
class TapTempoRecord : public Orvenna::Core::ISessionTapTempoData
{
public:
    int globalTapTempo() const override { return tempo.load(); }
    void setGlobalTapTempo(int milliseconds) override
    {
        tempo = milliseconds;
        ++writes;
    }
    bool globalTapTempoEnabled() const override { return enabled.load(); }
    void setGlobalTapTempoEnabled(bool on) override
    {
        enabled = on;
        ++writes;
    }

    std::atomic<int> tempo{500};
    std::atomic<bool> enabled{false};
    std::atomic<int> writes{0};
};

// The session's tap-tempo part: the record helper, announcing what it stores.
class TestSession : public ISessionTapTempo
{
public:
    int globalTapTempo() const override { return tapTempo.globalTapTempo(); }
    void setGlobalTapTempo(int milliseconds) override
    {
        // The helper's result decides whether the session signals, so a request that changes
        // nothing stays silent.
        if (tapTempo.setGlobalTapTempo(milliseconds))
            emit globalTapTempoChanged();
    }
    bool globalTapTempoEnabled() const override { return tapTempo.enabled(); }
    void setGlobalTapTempoEnabled(bool enabled) override
    {
        if (tapTempo.setEnabled(enabled))
            emit globalTapTempoEnabledChanged();
    }

    SessionTapTempo tapTempo;
};

// The order of members matters: the control points to the session and the spies watch the control,
// so each is built after what it needs and destroyed before it.
class GlobalTapTempoControlTest : public ::testing::Test
{
protected:
    void SetUp() override { session.tapTempo.setData(record); }

    std::shared_ptr<TapTempoRecord> record = std::make_shared<TapTempoRecord>();
    TestSession session;
    GlobalTapTempoControl control{&session};
    QSignalSpy tempoSpy{&control, &IGlobalTapTempoControl::globalTapTempoChanged};
    QSignalSpy enabledSpy{&control, &IGlobalTapTempoControl::enabledChanged};
};

TEST_F(GlobalTapTempoControlTest, TheTempoIsClampedAndAnnouncedOnce)
{
    struct Case
    {
        int requested;
        int stored;
    };
    // Tempos are held between 10 and 5000. From the initial 500, the request 3 stores 10, then
    // 9000 stores 5000; every row differs from the value before it, so each gives one signal.
    const Case cases[] = {{3, 10}, {9000, 5000}, {10, 10}, {5000, 5000}, {250, 250}, {-40, 10}};
    int previous = record->tempo;
    for (const Case &c : cases) {
        tempoSpy.clear();
        control.setGlobalTapTempo(c.requested);
        EXPECT_EQ(record->tempo.load(), c.stored) << c.requested;
        EXPECT_EQ(control.globalTapTempo(), c.stored);
        EXPECT_EQ(tempoSpy.count(), previous == c.stored ? 0 : 1) << c.requested;
        previous = c.stored;
    }
}

TEST_F(GlobalTapTempoControlTest, TheStoredValueIsNeitherWrittenNorAnnounced)
{
    // Both requests equal the record's initial values, 500 and off, so the write counter must stay
    // at 0.
    control.setGlobalTapTempo(500);
    control.setEnabled(false);
    EXPECT_EQ(record->writes.load(), 0);
    EXPECT_EQ(tempoSpy.count(), 0);
    EXPECT_EQ(enabledSpy.count(), 0);

    control.setEnabled(true);
    EXPECT_TRUE(control.isEnabled());
    EXPECT_EQ(enabledSpy.count(), 1);
}

TEST_F(GlobalTapTempoControlTest, ChangesMadeOnTheSessionAreAnnouncedByTheControl)
{
    session.setGlobalTapTempo(120);
    session.setGlobalTapTempoEnabled(true);
    EXPECT_EQ(tempoSpy.count(), 1);
    EXPECT_EQ(enabledSpy.count(), 1);
    EXPECT_EQ(control.globalTapTempo(), 120);
}

TEST_F(GlobalTapTempoControlTest, WithoutARecordTheFallbacksAnswerAndSettersAreIgnored)
{
    // Dropping the fixture's pointer is enough to leave the session without a record, so the
    // session does not keep it alive. The tempo then reads 0 instead of the record's 500.
    record.reset();
    EXPECT_EQ(control.globalTapTempo(), 0);
    EXPECT_FALSE(control.isEnabled());
    control.setGlobalTapTempo(300);
    control.setEnabled(true);
    EXPECT_EQ(tempoSpy.count(), 0);
    EXPECT_EQ(enabledSpy.count(), 0);

    // A control without a session gives the same fallbacks and ignores the setter.
    GlobalTapTempoControl detached(nullptr);
    detached.setGlobalTapTempo(300);
    EXPECT_EQ(detached.globalTapTempo(), 0);
    EXPECT_FALSE(detached.isEnabled());
}

} // namespace
