/*
 * Drives the property templates with clamped, unlimited and owner-held floats and checks what is
 * stored and what observers hear. A test builds a property, attaches recorders through the
 * fixture, calls set with a value, a force flag and an origin, then compares the stored value with
 * the shared log. Owner-held properties reach their value through member function pointers, so the
 * owner decides what is kept. Starting values are set before the observer is attached, which keeps
 * them out of the log. The last tests use observers that emit Qt signals instead of the recorders.
 */
#include "tests/support/CountedAllocations.h"

#include "model/property/Property.h"
#include "model/property/ValueChangeObservers.h"

#include <QObject>
#include <QSignalSpy>

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Orvenna::Common;

struct Bounded
{
    static constexpr float minimum = -40.0f;
    static constexpr float maximum = 40.0f;
};

struct Notification
{
    float value;
    float change;
    int origin;
};

// Records every notification, tagged with its observer's name.
class RecordingObserver : public IValueChangeObserver<float>
{
public:
    // The order and log vectors are held by reference and must outlive the observer. Here they
    // belong to the fixture, which is destroyed after the locals of a test body.
    RecordingObserver(std::string name, std::vector<std::string> &order, std::vector<Notification> &log)
        : m_name(std::move(name)), m_order(order), m_log(log)
    {}
    void valueChanged(const float &value, const float &change, ValueChangeOrigin origin) override
    {
        m_order.push_back(m_name);
        m_log.push_back({value, change, origin});
    }
    // This overload carries no change, so the log gets 0 and the entry looks the same as a forced
    // set to an equal value.
    void valueChanged(const float &value, ValueChangeOrigin origin) override
    {
        m_order.push_back(m_name);
        m_log.push_back({value, 0.0f, origin});
    }

private:
    std::string m_name;
    std::vector<std::string> &m_order;
    std::vector<Notification> &m_log;
};

class PropertyTest : public ::testing::Test
{
protected:
    template <typename P> void observe(P &property, const std::string &name = "first")
    {
        property.addObserver(new RecordingObserver(name, order, log));
    }

    std::vector<std::string> order;
    std::vector<Notification> log;
};

// Owner of an owner-held float and of a gain, as entities hold them.
class Owner
{
public:
    bool acceptValues = true;
    int setterCalls = 0;
    float held = 0.0f;
    float gain = -150.0f;

    bool applyValue(float value)
    {
        ++setterCalls;
        if (!acceptValues)
            return false;
        held = value;
        return true;
    }
    float currentValue() const { return held; }

    // Returns the change after clamping, not the requested one: from -150, a request for 7 gives
    // 157 and a request for 50 gives 160. NaN fails both comparisons and lands on -150.
    float applyGain(float value)
    {
        const float clamped = value > 10.0f ? 10.0f : (value > -150.0f ? value : -150.0f);
        const float change = clamped - gain;
        gain = clamped;
        return change;
    }
    float offsetGain(float change)
    {
        gain += change;
        return change;
    }
    float currentGain() const { return gain; }
};

using BoundedFloat = Property<float, Bounded, 1>;
using FreeFloat = Property<float, NoLimits, 1>;
using OwnerFloat = Property<float, OnlyCustomSetGet, 1>;
using Gain = Property<float, OrvennaCore::ChannelGainLimits, 1>;

// These pin the base each alias is built on, so a change in how the template selects it stops the
// build instead of letting the tests run against different code.
static_assert(std::is_base_of_v<LimitedProperty<float, Bounded, 1>, BoundedFloat>);
static_assert(std::is_base_of_v<CustomSetGetProperty<float, OnlyCustomSetGet, 1, 0>, OwnerFloat>);
static_assert(std::is_base_of_v<CustomSetGetProperty<float, OrvennaCore::ChannelGainLimits, 1, 1>, Gain>);

TEST_F(PropertyTest, EqualValueNotifiesOnlyWhenForced)
{
    BoundedFloat property;
    property.set(3.0f, false, 0);
    observe(property);

    property.set(3.0f, false, 0);
    EXPECT_TRUE(log.empty());

    property.set(3.0f, true, 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].value, 3.0f);
    EXPECT_EQ(log[0].change, 0.0f);
}

TEST_F(PropertyTest, ClampsOutOfRangeAndReportsTheChange)
{
    struct Case
    {
        float start;
        float requested;
        float stored;
    };
    // The reported change follows the stored value: from 35, a request for 55 stops at 40 and
    // reports 5, not 20. NaN ends at the minimum.
    const Case cases[] = {
        {0.0f, 55.0f, 40.0f},
        {0.0f, -99.0f, -40.0f},
        {35.0f, 55.0f, 40.0f},
        {0.0f, NAN, -40.0f},
    };
    for (const Case &c : cases) {
        BoundedFloat property;
        property.set(c.start, false, 0);
        log.clear();
        observe(property);
        property.set(c.requested, false, 0);
        EXPECT_EQ(property.value(), c.stored) << c.requested;
        ASSERT_EQ(log.size(), 1u);
        EXPECT_FLOAT_EQ(log[0].change, c.stored - c.start);
    }
}

// NaN never compares equal, not even to itself, so the second set counts as a change too.
TEST_F(PropertyTest, NaNWithoutLimitsIsStoredAndAnnouncedEveryTime)
{
    FreeFloat property;
    observe(property);
    property.set(NAN, false, 0);
    property.set(NAN, false, 0);
    EXPECT_TRUE(std::isnan(property.value()));
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(PropertyTest, RefusedLoadsDropOnlyOriginFive)
{
    struct Case
    {
        int origin;
        bool force;
        bool stored;
    };
    // Origin 5 is refused even with force, while 0, 1 and 4 get through with loads turned off.
    const Case cases[] = {
        {5, false, false}, {5, true, false}, {0, false, true}, {1, false, true}, {4, false, true}};
    for (const Case &c : cases) {
        BoundedFloat value;
        value.setAcceptLoads(false);
        Owner owner;
        Gain gain(&owner, &Owner::applyGain, &Owner::offsetGain, &Owner::currentGain);
        gain.setAcceptLoads(false);
        log.clear();
        observe(value);
        observe(gain);

        value.set(7.0f, c.force, c.origin);
        gain.set(7.0f, c.force, c.origin);

        EXPECT_EQ(value.value() == 7.0f, c.stored) << "origin " << c.origin;
        EXPECT_EQ(gain.value() == 7.0f, c.stored) << "origin " << c.origin;
        EXPECT_EQ(log.size(), c.stored ? 2u : 0u) << "origin " << c.origin;
        for (const Notification &n : log)
            EXPECT_EQ(n.origin, c.origin);
    }
}

TEST_F(PropertyTest, OwnerHeldDefaultsReachTheOwnerEvenWhenUnchanged)
{
    Owner owner;
    OwnerFloat property(&owner, &Owner::applyValue, &Owner::currentValue);
    observe(property);

    property.set(0.0f, false, 0);
    EXPECT_EQ(owner.setterCalls, 0);
    EXPECT_TRUE(log.empty());

    // The value is as unchanged as in the set above, yet the defaults origin gets past the
    // equality check without force.
    property.set(0.0f, false, DefaultsOrigin);
    EXPECT_EQ(owner.setterCalls, 1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].origin, DefaultsOrigin);
}

TEST_F(PropertyTest, OwnerRefusalIsSilentUnlessForcedThenReportsTheOwnersValue)
{
    Owner owner;
    // 2 differs from the refused 9, so the logged value shows that the notification reads the
    // owner back rather than echoing the request.
    owner.held = 2.0f;
    owner.acceptValues = false;
    OwnerFloat property(&owner, &Owner::applyValue, &Owner::currentValue);
    observe(property);

    property.set(9.0f, false, 0);
    EXPECT_TRUE(log.empty());

    property.set(9.0f, true, 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].value, 2.0f);
    EXPECT_EQ(log[0].change, 0.0f);
}

TEST_F(PropertyTest, GainSetCancelsARunningCrossfade)
{
    Owner owner;
    Gain gain(&owner, &Owner::applyGain, &Owner::offsetGain, &Owner::currentGain);
    observe(gain);

    // A step at position 0 opens the fade and later steps continue it. The set to -30 ends it, so
    // the step at 0.75 returns false, changes nothing and is not logged.
    EXPECT_TRUE(gain.crossfadeStep(0.0f, -20.0f));
    EXPECT_TRUE(gain.crossfadeStep(0.5f, -10.0f));
    gain.set(-30.0f, false, 0);
    EXPECT_FALSE(gain.crossfadeStep(0.75f, -5.0f));
    EXPECT_EQ(gain.value(), -30.0f);

    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].origin, LoadedOrigin);
    EXPECT_EQ(log[1].origin, LoadedOrigin);
    EXPECT_EQ(log[2].origin, 0);
}

TEST_F(PropertyTest, CrossfadeStartsOnlyWithItsFirstStep)
{
    Owner owner;
    Gain gain(&owner, &Owner::applyGain, &Owner::offsetGain, &Owner::currentGain);
    observe(gain);

    EXPECT_FALSE(gain.crossfadeStep(0.25f, -20.0f));
    EXPECT_EQ(gain.value(), -150.0f);
    EXPECT_TRUE(log.empty());

    // A start refused while loads are off must not leave a fade open, or the step at 0.5 would be
    // taken once loads are accepted again.
    gain.setAcceptLoads(false);
    EXPECT_FALSE(gain.crossfadeStep(0.0f, -20.0f));
    gain.setAcceptLoads(true);
    EXPECT_FALSE(gain.crossfadeStep(0.5f, -20.0f));
    EXPECT_EQ(gain.value(), -150.0f);
}

TEST_F(PropertyTest, CrossfadeFinishAppliesTheTargetOnlyWhileLoadsAreAccepted)
{
    Owner owner;
    Gain gain(&owner, &Owner::applyGain, &Owner::offsetGain, &Owner::currentGain);
    observe(gain);

    gain.crossfadeStep(0.0f, -20.0f);
    gain.crossfadeFinish(-6.0f);
    EXPECT_EQ(gain.value(), -6.0f);
    EXPECT_FALSE(gain.crossfadeRunning());

    // With loads refused the target 0 is dropped silently, so the log keeps two entries: the
    // opening step and the first finish.
    gain.setAcceptLoads(false);
    gain.crossfadeFinish(0.0f);
    EXPECT_EQ(gain.value(), -6.0f);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(PropertyTest, ObserversRunInAttachOrderAfterTheValueIsStored)
{
    BoundedFloat property;
    std::vector<float> seen;
    observe(property, "signal");
    // Reads the property itself instead of the argument, which shows that the new value is stored
    // before observers are called.
    property.addObserver(
        new FunctionWrapperObserver<float>([&](const float &) { seen.push_back(property.value()); }));
    observe(property, "binding");

    property.set(12.0f, false, 0);
    EXPECT_THAT(order, ::testing::ElementsAre("signal", "binding"));
    EXPECT_THAT(seen, ::testing::ElementsAre(12.0f));
}

// Q_OBJECT in a source file needs the include of PropertyTest.moc at the end; without it the
// signals have no definition and linking fails.
class Emitter : public QObject
{
    Q_OBJECT
signals:
    void valueChanged(float value);
    void gainChanged(float gain, float delta);
};

TEST_F(PropertyTest, MemberObserversEmitTheMatchingSignal)
{
    Emitter emitter;
    QSignalSpy valueSpy(&emitter, &Emitter::valueChanged);
    QSignalSpy gainSpy(&emitter, &Emitter::gainChanged);
    // The last template argument has to fit the signal: 1 goes with value and change, 0 with the
    // value alone.
    Property<float, Bounded, 1> withChange;
    withChange.addObserver(makeMemberObserver<float>(&emitter, &Emitter::gainChanged));
    Property<float, Bounded, 0> valueOnly;
    valueOnly.addObserver(makeMemberObserver<float>(&emitter, &Emitter::valueChanged));

    withChange.set(5.0f, false, 0);
    valueOnly.set(6.0f, false, 0);

    ASSERT_EQ(gainSpy.count(), 1);
    EXPECT_EQ(gainSpy[0][0].toFloat(), 5.0f);
    EXPECT_EQ(gainSpy[0][1].toFloat(), 5.0f);
    ASSERT_EQ(valueSpy.count(), 1);
    EXPECT_EQ(valueSpy[0][0].toFloat(), 6.0f);
}

TEST_F(PropertyTest, ASetAllocatesNothing)
{
    Emitter emitter;
    int received = 0;
    QObject::connect(&emitter, &Emitter::gainChanged, [&](float, float) { ++received; });
    Owner owner;
    Gain gain(&owner, &Owner::applyGain, &Owner::offsetGain, &Owner::currentGain);
    gain.addObserver(makeMemberObserver<float>(&emitter, &Emitter::gainChanged));
    BoundedFloat value;
    value.addObserver(makeMemberObserver<float>(&emitter, &Emitter::gainChanged));

    // Read once the observers and the connection exist, so their allocations stay out of the
    // difference.
    const long long before = TestSupport::allocations.load();
    for (int i = 0; i < 100; ++i) {
        // The values alternate so that each set is a real change, and the set also cancels the
        // fade opened in the previous pass. Three signals a pass (gain set, value set, fade step)
        // make 300.
        gain.set(i % 2 ? -10.0f : -20.0f, false, 0);
        value.set(i % 2 ? 1.0f : 2.0f, false, 0);
        gain.crossfadeStep(0.0f, -5.0f);
    }
    EXPECT_EQ(TestSupport::allocations.load() - before, 0);
    EXPECT_EQ(received, 300);
}

} // namespace

#include "PropertyTest.moc"
