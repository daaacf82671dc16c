/*
 * Exercises Panner through its three float properties: how a written value is clamped, when a
 * change is signalled, what a copy takes over and what a reset restores. The fixture builds two
 * panners on one shared ConsoleState, one acted on and one serving as copy source. Writes go in
 * through a property's set(), and results come back through getters, signal spies and a recorder
 * that logs values with their origin. The origin number tells causes apart: a copy arrives as 1
 * and a reset as 4.
 */
#include "model/blocks/Panner.h"
#include "model/ConsoleState.h"
#include "model/ModelTypes.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace Orvenna::Core;
using Orvenna::Common::ValueChangeOrigin;

// Records (value, origin) for an N = 0 property.
class OriginRecorder : public Orvenna::Common::IValueChangeObserver<float>
{
public:
    explicit OriginRecorder(std::vector<std::pair<float, ValueChangeOrigin>> &calls) : m_calls(calls) {}
    // Both overloads log the same pair, so a test need not know which form the property calls.
    // ChangeSignalIsTheFirstObserver expects one entry for one change, so it must come in through
    // just one of them.
    void valueChanged(const float &value, const float &, ValueChangeOrigin origin) override
    {
        m_calls.emplace_back(value, origin);
    }
    void valueChanged(const float &value, ValueChangeOrigin origin) override
    {
        m_calls.emplace_back(value, origin);
    }

private:
    // Held by reference: the test owns the vector, which must still exist whenever the property
    // notifies.
    std::vector<std::pair<float, ValueChangeOrigin>> &m_calls;
};

class PannerTest : public ::testing::Test
{
protected:
    // Declared first because both panners take its address; members are destroyed in reverse
    // order, so the state outlives them.
    OrvennaCore::ConsoleState state{nullptr};
    Panner panner{&state, 0, 4, 5, OrvennaCore::InputChannelType, 0};
    Panner source{&state, 0, 5, 6, OrvennaCore::InputChannelType, 0};
};

TEST_F(PannerTest, StartsCentredWithTheMonoSendClosed)
{
    EXPECT_EQ(panner.balance(), 0.0f);
    EXPECT_EQ(panner.lcrBlend(), 0.0f);
    EXPECT_EQ(panner.lrmSendGain(), -150.0f);
    EXPECT_TRUE(panner.balanceProperty.acceptsLoads());
    EXPECT_TRUE(panner.lcrBlendProperty.acceptsLoads());
    EXPECT_TRUE(panner.lrmSendGainProperty.acceptsLoads());
}

TEST_F(PannerTest, KeepsWhatItWasMadeWith)
{
    Panner sendPanner(&state, 12, 64, 7, OrvennaCore::BusChannelType, 1);
    EXPECT_EQ(sendPanner.parentId(), 12);
    EXPECT_EQ(sendPanner.addressNumber(), 64);
    EXPECT_EQ(sendPanner.channelNumber(), 7);
    EXPECT_EQ(sendPanner.channelType(), OrvennaCore::BusChannelType);
    EXPECT_EQ(sendPanner.panType(), 1);
}

// The scope depends on the channel type given to the constructor: solo yields 1, the other three
// types tried here yield 3.
TEST_F(PannerTest, DataScopeIsSessionOnlyForSoloChannels)
{
    const struct
    {
        int channelType;
        int scope;
    } cases[] = {{OrvennaCore::InputChannelType, 3},
                 {OrvennaCore::BusChannelType, 3},
                 {OrvennaCore::MasterChannelType, 3},
                 {OrvennaCore::SoloChannelType, 1}};
    for (const auto &c : cases) {
        Panner made(&state, 0, 0, 1, c.channelType, 0);
        EXPECT_EQ(made.dataScope(), c.scope) << "channel type " << c.channelType;
    }
}

enum class Which
{
    Balance,
    Blend,
    LrmGain
};

TEST_F(PannerTest, ClampsEveryValueAndSignalsTheStoredOne)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The limits are -1 to 1 for balance, 0 to 1 for blend and -150 to 10 for the gain. NaN ends
    // at the lower limit in all three, and values inside the range, such as 0.25 or -12.5, are
    // stored unchanged.
    const struct
    {
        Which which;
        float value;
        float stored;
    } cases[] = {
        {Which::Balance, 1.5f, 1.0f},   {Which::Balance, -3.0f, -1.0f},   {Which::Balance, nan, -1.0f},
        {Which::Balance, 0.25f, 0.25f}, {Which::Blend, 2.0f, 1.0f},       {Which::Blend, -0.5f, 0.0f},
        {Which::Blend, nan, 0.0f},      {Which::LrmGain, 20.0f, 10.0f},   {Which::LrmGain, -200.0f, -150.0f},
        {Which::LrmGain, nan, -150.0f}, {Which::LrmGain, -12.5f, -12.5f},
    };
    for (const auto &c : cases) {
        Panner fresh(&state, 0, 0, 1, OrvennaCore::InputChannelType, 0);
        fresh.lcrBlendProperty.set(0.5f, false, 0); // so that a clamp to 0 is a change
        QSignalSpy balance(&fresh, &IPanner::balanceChanged);
        QSignalSpy blend(&fresh, &IPanner::lcrBlendChanged);
        QSignalSpy lrm(&fresh, &IPanner::lrmSendGainChanged);
        float stored = 0.0f;
        QSignalSpy *spy = nullptr;
        switch (c.which) {
        case Which::Balance:
            fresh.balanceProperty.set(c.value, false, 0);
            stored = fresh.balance();
            spy = &balance;
            break;
        case Which::Blend:
            fresh.lcrBlendProperty.set(c.value, false, 0);
            stored = fresh.lcrBlend();
            spy = &blend;
            break;
        case Which::LrmGain:
            // Set with true, unlike the other two: -200 and NaN clamp to -150, which a new panner
            // already holds, and one signal is still expected.
            fresh.lrmSendGainProperty.set(c.value, true, 0);
            stored = fresh.lrmSendGain();
            spy = &lrm;
            break;
        }
        EXPECT_EQ(stored, c.stored) << "value " << c.value;
        // Stops the test here if nothing was signalled, since at(0) below needs an entry.
        ASSERT_EQ(spy->count(), 1) << "value " << c.value;
        EXPECT_EQ(spy->at(0).at(0).toFloat(), c.stored);
        EXPECT_EQ(balance.count() + blend.count() + lrm.count(), 1) << "only the set property signals";
    }
}

TEST_F(PannerTest, ChangeSignalIsTheFirstObserver)
{
    std::vector<std::pair<float, ValueChangeOrigin>> calls;
    bool signalledFirst = false;
    // The flag becomes true if the log is still empty when the signal fires, that is, if the
    // signal comes before the recorder added below.
    QObject::connect(&panner, &IPanner::balanceChanged, [&] { signalledFirst = calls.empty(); });
    panner.balanceProperty.addObserver(new OriginRecorder(calls));
    panner.balanceProperty.set(-0.5f, false, 3);
    EXPECT_TRUE(signalledFirst);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(-0.5f, 3));
}

// The first flag covers balance; the second covers blend and gain together. With {false, true} the
// target keeps balance 0 and takes 0.4 and -6.
TEST_F(PannerTest, CopyTakesOnlyTheFlaggedGroupsWithOriginOne)
{
    source.balanceProperty.set(-0.75f, false, 0);
    source.lcrBlendProperty.set(0.4f, false, 0);
    source.lrmSendGainProperty.set(-6.0f, false, 0);

    const struct
    {
        CopyFlagGroup2 flags;
        float balance;
        float blend;
        float lrm;
    } cases[] = {
        {{true, false}, -0.75f, 0.0f, -150.0f},
        {{false, true}, 0.0f, 0.4f, -6.0f},
        {{true, true}, -0.75f, 0.4f, -6.0f},
        {{false, false}, 0.0f, 0.0f, -150.0f},
    };
    for (const auto &c : cases) {
        Panner target(&state, 0, 0, 1, OrvennaCore::InputChannelType, 0);
        std::vector<std::pair<float, ValueChangeOrigin>> calls;
        target.balanceProperty.addObserver(new OriginRecorder(calls));
        target.lcrBlendProperty.addObserver(new OriginRecorder(calls));
        target.lrmSendGainProperty.addObserver(new OriginRecorder(calls));

        target.copyFrom(&source, c.flags);

        EXPECT_EQ(target.balance(), c.balance);
        EXPECT_EQ(target.lcrBlend(), c.blend);
        EXPECT_EQ(target.lrmSendGain(), c.lrm);
        for (const auto &call : calls)
            EXPECT_EQ(call.second, 1);
    }
}

TEST_F(PannerTest, CopyFromItselfOrNothingChangesNothing)
{
    // A value other than the default, so that a copy which reset the panner would be noticed.
    panner.balanceProperty.set(0.5f, false, 0);
    QSignalSpy balance(&panner, &IPanner::balanceChanged);
    panner.copyFrom(&panner, {true, true});
    panner.copyFrom(nullptr, {true, true});
    EXPECT_EQ(balance.count(), 0);
    EXPECT_EQ(panner.balance(), 0.5f);
}

// Both panners still hold their starting values, so a copy with both flags set finds nothing to
// change.
TEST_F(PannerTest, CopyOfEqualValuesNotifiesNothing)
{
    QSignalSpy balance(&panner, &IPanner::balanceChanged);
    QSignalSpy lrm(&panner, &IPanner::lrmSendGainChanged);
    panner.copyFrom(&source, {true, true});
    EXPECT_EQ(balance.count(), 0);
    EXPECT_EQ(lrm.count(), 0);
}

TEST_F(PannerTest, DefaultsAnnounceOnlyChangesWithOriginFour)
{
    panner.balanceProperty.set(0.3f, false, 0);
    panner.lrmSendGainProperty.set(0.0f, false, 0);
    std::vector<std::pair<float, ValueChangeOrigin>> calls;
    panner.balanceProperty.addObserver(new OriginRecorder(calls));
    panner.lcrBlendProperty.addObserver(new OriginRecorder(calls));
    panner.lrmSendGainProperty.addObserver(new OriginRecorder(calls));

    panner.setDefaults();

    EXPECT_EQ(panner.balance(), 0.0f);
    EXPECT_EQ(panner.lrmSendGain(), -150.0f);
    // The blend was never moved from 0, so it leaves no entry. Comparing whole vectors also fixes
    // the order: balance is reset before the gain.
    const std::vector<std::pair<float, ValueChangeOrigin>> expected{{0.0f, 4}, {-150.0f, 4}};
    EXPECT_EQ(calls, expected);
}

// The spies count both calls together, so a signal during the first one would fail the test as
// much as one during the second.
TEST_F(PannerTest, DefaultsOfAPannerAtItsDefaultsStaySilentEvenOnTheFirstApplication)
{
    QSignalSpy balance(&panner, &IPanner::balanceChanged);
    QSignalSpy blend(&panner, &IPanner::lcrBlendChanged);
    QSignalSpy lrm(&panner, &IPanner::lrmSendGainChanged);
    state.applySessionDefaults();
    state.applySessionDefaults();
    EXPECT_EQ(balance.count() + blend.count() + lrm.count(), 0);
}

TEST_F(PannerTest, DefaultsClearTheSafeFlag)
{
    panner.setSafeEnabled(true);
    panner.setDefaults();
    EXPECT_FALSE(panner.isSafeEnabled());
}

} // namespace
