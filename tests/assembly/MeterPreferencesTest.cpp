/*
 * Checks that meter preferences clamp what they are given, store it in a bound session record and
 * send a signal only when the stored value changes. A fake record counts writes and a log collects
 * signals in order, so a test can compare stored value, getter and announcement after each call.
 * Four properties live in the record, while the update interval lives in the object itself.
 * Binding a record sends signals too, so the tests that count only later changes create their log
 * after binding.
 */
#include "assembly/console/MeterPreferences.h"
#include "model/records/IMeterPreferencesData.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace {

using Orvenna::Core::IMeterPreferences;
using Orvenna::Core::MeterPreferences;
using testing::ElementsAre;

// The meter columns of a session record, counting writes.
class FakeSessionRecord : public Orvenna::Core::IMeterPreferencesData
{
public:
    // These starting values equal the fallbacks expected without a record. A test that must tell
    // stored from fallback has to set something else first.
    float attack = 0.01f;
    float release = 0.6f;
    float peakHold = 2.0f;
    float oversTimeout = 0.0f;
    // Counts each setter call, even one with an equal value, so it shows whether the preferences
    // left out a needless write. Tests that assign the fields directly don't raise it.
    int writes = 0;

    float meterAttack() const override { return attack; }
    void setMeterAttack(float value) override { attack = value, ++writes; }
    float meterRelease() const override { return release; }
    void setMeterRelease(float value) override { release = value, ++writes; }
    float meterPeakHold() const override { return peakHold; }
    void setMeterPeakHold(float value) override { peakHold = value, ++writes; }
    float meterOversTimeout() const override { return oversTimeout; }
    void setMeterOversTimeout(float value) override { oversTimeout = value, ++writes; }
};

// Names of the change signals in the order they came, with their values.
class SignalLog
{
public:
    // Hears only what is sent after its construction. The connections capture this object and name
    // no receiver that would end them, so the preferences must send nothing once the log is gone,
    // and the log must not be moved.
    explicit SignalLog(IMeterPreferences &preferences)
    {
        watch(preferences, &IMeterPreferences::updateIntervalChanged, "updateInterval");
        watch(preferences, &IMeterPreferences::attackChanged, "attack");
        watch(preferences, &IMeterPreferences::releaseChanged, "release");
        watch(preferences, &IMeterPreferences::peakHoldChanged, "peakHold");
        watch(preferences, &IMeterPreferences::oversTimeoutChanged, "oversTimeout");
    }
    std::vector<std::string> names;
    std::vector<float> values;

private:
    void watch(IMeterPreferences &preferences, void (IMeterPreferences::*signal)(float), std::string name)
    {
        // The name is captured by value, so each connection keeps its own. Both vectors grow
        // together: names[i] and values[i] belong to one signal.
        QObject::connect(&preferences, signal, [this, name](float value) {
            names.push_back(name);
            values.push_back(value);
        });
    }
};

// Ties setter, getter and record column of one property together through member pointers, so one
// loop can run the same checks on all four.
struct StoredProperty
{
    const char *name;
    void (MeterPreferences::*set)(float);
    float (MeterPreferences::*get)() const;
    float FakeSessionRecord::*column;
};

const StoredProperty storedProperties[] = {
    {"attack", &MeterPreferences::setAttack, &MeterPreferences::attack, &FakeSessionRecord::attack},
    {"release", &MeterPreferences::setRelease, &MeterPreferences::release, &FakeSessionRecord::release},
    {"peakHold", &MeterPreferences::setPeakHold, &MeterPreferences::peakHold, &FakeSessionRecord::peakHold},
    {"oversTimeout", &MeterPreferences::setOversTimeout, &MeterPreferences::oversTimeout,
     &FakeSessionRecord::oversTimeout},
};

// The reference points into the static table and stays valid. An unknown name throws, so a typing
// error in a case table fails the test instead of checking some other property.
const StoredProperty &property(const std::string &name)
{
    for (const StoredProperty &candidate : storedProperties) {
        if (name == candidate.name)
            return candidate;
    }
    throw std::invalid_argument(name);
}

// Holds the record by shared pointer so that a test can let it go, and starts with preferences
// that are not yet bound to it.
class MeterPreferencesTest : public testing::Test
{
protected:
    std::shared_ptr<FakeSessionRecord> record = std::make_shared<FakeSessionRecord>();
    MeterPreferences preferences;
};

// stored is expected in three places: the record's column, the getter and the value carried by the
// signal.
struct ClampCase
{
    std::string property;
    float input;
    float stored;
};

TEST_F(MeterPreferencesTest, SettersClampIntoTheRecordAndAnnounceTheResult)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Shows the ranges: attack 0.002 to 0.1, release 0.1 to 3, peakHold 0.001 to 10, oversTimeout
    // 0 to 60. Infinity ends at the upper bound. NaN compares false with both bounds, so it needs
    // a rule of its own, and it ends at the lower one.
    const ClampCase cases[] = {
        {"attack", 0.5f, 0.1f},      {"attack", 0.001f, 0.002f},     {"attack", 0.05f, 0.05f},
        {"attack", nan, 0.002f},     {"release", nan, 0.1f},         {"release", 5.0f, 3.0f},
        {"release", 1.5f, 1.5f},     {"peakHold", 20.0f, 10.0f},     {"peakHold", 0.0f, 0.001f},
        {"peakHold", nan, 0.001f},   {"oversTimeout", -5.0f, 0.0f},  {"oversTimeout", inf, 60.0f},
        {"oversTimeout", nan, 0.0f}, {"oversTimeout", 30.0f, 30.0f},
    };
    for (const ClampCase &c : cases) {
        SCOPED_TRACE(c.property + " " + std::to_string(c.input));
        const StoredProperty &p = property(c.property);
        // A new record and subject for each case, so no case can pass on a value left by the one
        // before.
        auto fresh = std::make_shared<FakeSessionRecord>();
        (*fresh).*p.column = 7.0f; // differs from every expected result
        MeterPreferences subject;
        subject.setSessionData(fresh);
        // Created after the binding, whose four announcements would otherwise be in the log.
        SignalLog log(subject);

        (subject.*p.set)(c.input);

        EXPECT_FLOAT_EQ((*fresh).*p.column, c.stored);
        EXPECT_FLOAT_EQ((subject.*p.get)(), c.stored);
        EXPECT_THAT(log.names, ElementsAre(c.property));
        ASSERT_EQ(log.values.size(), 1u);
        EXPECT_FLOAT_EQ(log.values[0], c.stored);
    }
}

TEST_F(MeterPreferencesTest, UnchangedStoredValueIsNeitherWrittenNorAnnounced)
{
    preferences.setSessionData(record);
    SignalLog log(preferences);

    // 0.01 is already stored, so nothing happens. 0.5 is clamped to 0.1 and written. 0.2 is
    // clamped to 0.1 as well and compared after clamping, so one write and one signal remain.
    preferences.setAttack(0.01f);
    preferences.setAttack(0.5f);
    preferences.setAttack(0.2f); // clamps to what is stored

    EXPECT_EQ(record->writes, 1);
    EXPECT_THAT(log.names, ElementsAre("attack"));
}

TEST_F(MeterPreferencesTest, WithoutRecordSettersAreSilentAndGettersGiveTheFallbacks)
{
    // No record is bound, so the four values set below are dropped, not kept for a later binding:
    // the getters still give the fallbacks.
    SignalLog log(preferences);
    preferences.setAttack(0.05f);
    preferences.setRelease(1.0f);
    preferences.setPeakHold(5.0f);
    preferences.setOversTimeout(10.0f);

    EXPECT_TRUE(log.names.empty());
    EXPECT_FLOAT_EQ(preferences.attack(), 0.01f);
    EXPECT_FLOAT_EQ(preferences.release(), 0.6f);
    EXPECT_FLOAT_EQ(preferences.peakHold(), 2.0f);
    EXPECT_FLOAT_EQ(preferences.oversTimeout(), 0.0f);
}

TEST_F(MeterPreferencesTest, ReleasedRecordFallsBackAndIgnoresSetters)
{
    preferences.setSessionData(record);
    record->attack = 0.05f;
    // Drops the test's own reference. The preferences must not keep the record alive: if they did,
    // attack would read 0.05 or 0.07 at the end and not the fallback 0.01.
    record.reset();
    SignalLog log(preferences);

    preferences.setAttack(0.07f);
    EXPECT_TRUE(log.names.empty());
    EXPECT_FLOAT_EQ(preferences.attack(), 0.01f);
}

TEST_F(MeterPreferencesTest, UpdateIntervalIsKeptInTheObjectAndClamped)
{
    SignalLog log(preferences);
    EXPECT_FLOAT_EQ(preferences.updateInterval(), 0.05f);

    // 0.2 is clamped to 0.1 and announced, the following 0.1 is unchanged and silent, and NaN
    // becomes 0.001. That makes two signals from three calls, and none of them needs a record.
    preferences.setUpdateInterval(0.2f);
    preferences.setUpdateInterval(0.1f);
    preferences.setUpdateInterval(std::nanf(""));

    EXPECT_THAT(log.names, ElementsAre("updateInterval", "updateInterval"));
    EXPECT_THAT(log.values, ElementsAre(0.1f, 0.001f));
    EXPECT_FLOAT_EQ(preferences.updateInterval(), 0.001f);
}

TEST_F(MeterPreferencesTest, BindingAnnouncesTheStoredValuesOnceButNotTheInterval)
{
    record->attack = 0.02f;
    record->release = 1.0f;
    record->peakHold = 3.0f;
    record->oversTimeout = 4.0f;
    SignalLog log(preferences);

    preferences.setSessionData(record);
    // Binding the same record again is silent, so the log holds each property once.
    preferences.setSessionData(record);

    EXPECT_THAT(log.names, ElementsAre("attack", "release", "peakHold", "oversTimeout"));
    EXPECT_THAT(log.values, ElementsAre(0.02f, 1.0f, 3.0f, 4.0f));
    // Binding only reads; announcing the values must not write them back.
    EXPECT_EQ(record->writes, 0);

    // A different record is announced in full again, which brings the log from four entries to
    // eight.
    auto other = std::make_shared<FakeSessionRecord>();
    preferences.setSessionData(other);
    EXPECT_EQ(log.names.size(), 8u);
    EXPECT_FLOAT_EQ(preferences.attack(), 0.01f);
}

TEST_F(MeterPreferencesTest, DefaultsAreAppliedInOrderWithTheSetterRules)
{
    // Every value, the interval included, is moved away from its default first. The setters are
    // silent for an unchanged value, so a default left in place would be missing from the five
    // signals.
    record->attack = 0.02f;
    record->release = 1.0f;
    record->peakHold = 3.0f;
    record->oversTimeout = 4.0f;
    preferences.setSessionData(record);
    preferences.setUpdateInterval(0.02f);
    SignalLog log(preferences);

    preferences.setDefaults();
    EXPECT_THAT(log.names, ElementsAre("updateInterval", "attack", "release", "peakHold", "oversTimeout"));
    EXPECT_THAT(log.values, ElementsAre(0.05f, 0.01f, 0.6f, 2.0f, 0.0f));

    // Everything is at its default now, so the count stays at five.
    preferences.setDefaults();
    EXPECT_EQ(log.names.size(), 5u);
}

} // namespace
