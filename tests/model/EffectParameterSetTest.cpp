/*
 * Checks the parameter sets of the effects: clamping, change signals, resets, copies and the link
 * to the global tap tempo. The sets are reached through an Effect, whose type decides which
 * default record some of them load on reset, or are built alone when no programme is needed.
 * Setters clamp first and then compare, so equal values are silent, while a reset announces values
 * even if they are unchanged. The two delay sets also listen to a tap tempo control that is bound
 * from outside and may be replaced or destroyed at any time.
 */
#include "model/effects/ChorusFx.h"
#include "model/effects/DelayFx.h"
#include "model/effects/Effect.h"
#include "model/effects/EnhancerFx.h"
#include "model/effects/FlangerFx.h"
#include "model/effects/PhaserFx.h"
#include "model/effects/ReverbFx.h"
#include "model/effects/StereoThickenFx.h"
#include "model/effects/TenTapDelayFx.h"
#include "model/records/EffectDefaultRecord.h"
#include "tests/model/SessionTapTempoSource.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

using namespace OrvennaCore;

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// An effect slot without console or sockets, to give the sets a programme.
std::unique_ptr<Effect> makeEffect(EffectType type)
{
    // The type is set without running a reset, so the sets keep their start values and a test that
    // wants the record's values calls reset() itself.
    auto effect = std::make_unique<Effect>(0, nullptr, nullptr, nullptr);
    effect->setTypeWithoutReset(type);
    return effect;
}

// One case sets a value and reads it back in a single function. The result is float for integer
// parameters too, so that one table serves all effects.
struct ClampCase
{
    const char *name;
    std::function<float(Effect &)> apply;
    float expected;
};

TEST(EffectParameterSetTest, SettersClampToTheirLimits)
{
    const ClampCase cases[] = {
        {"ten-tap echoes 0",
         [](Effect &e) {
             e.tenTapDelay()->setEchoes(0);
             return float(e.tenTapDelay()->echoes());
         },
         1.0f},
        {"ten-tap echoes 25",
         [](Effect &e) {
             e.tenTapDelay()->setEchoes(25);
             return float(e.tenTapDelay()->echoes());
         },
         10.0f},
        {"delay 0",
         [](Effect &e) {
             // The lower delay limit depends on the effect: 0 becomes 0.01 here, 0.001 for the
             // ten-tap delay and 0.0001 for the flanger.
             e.delay()->setDelay(0.0f);
             return e.delay()->delay();
         },
         0.01f},
        {"ten-tap delay 0",
         [](Effect &e) {
             e.tenTapDelay()->setDelay(0.0f);
             return e.tenTapDelay()->delay();
         },
         0.001f},
        {"flanger delay 0",
         [](Effect &e) {
             e.flanger()->setDelay(0.0f);
             return e.flanger()->delay();
         },
         0.0001f},
        {"reverb decay 9",
         [](Effect &e) {
             e.reverb()->setDecay(9.0f);
             return e.reverb()->decay();
         },
         4.25f},
        {"reverb high-pass 5",
         [](Effect &e) {
             e.reverb()->setHighPassFrequency(5);
             return float(e.reverb()->highPassFrequency());
         },
         20.0f},
        {"delay low-pass 30000",
         [](Effect &e) {
             e.delay()->setLowPassFrequency(30000);
             return float(e.delay()->lowPassFrequency());
         },
         20000.0f},
        {"chorus width -3",
         [](Effect &e) {
             e.chorus()->setWidth(-3.0f);
             return e.chorus()->width();
         },
         -1.0f},
        {"phaser stages 100",
         [](Effect &e) {
             e.phaser()->setStages(100.0f);
             return e.phaser()->stages();
         },
         80.0f},
        {"enhancer cross 100",
         [](Effect &e) {
             e.enhancer()->setCrossFrequency(100.0f);
             return e.enhancer()->crossFrequency();
         },
         800.0f},
        {"thicken high-pass 0",
         [](Effect &e) {
             e.stereoThicken()->setHighPassFrequency(0);
             return float(e.stereoThicken()->highPassFrequency());
         },
         20.0f},
        {"reverb NaN early reflections",
         [](Effect &e) {
             // A valid value goes in first, so the NaN that follows has to replace -1 with the
             // lower limit of -150 and cannot pass by leaving the old value in place.
             e.reverb()->setEarlyReflections(-1.0f);
             e.reverb()->setEarlyReflections(nan);
             return e.reverb()->earlyReflections();
         },
         -150.0f},
        {"reverb NaN damping",
         [](Effect &e) {
             e.reverb()->setDamping(nan);
             return e.reverb()->damping();
         },
         100.0f},
        {"delay NaN",
         [](Effect &e) {
             e.delay()->setDelay(nan);
             return e.delay()->delay();
         },
         0.01f},
        {"ten-tap NaN ramp",
         [](Effect &e) {
             e.tenTapDelay()->setRamp(nan);
             return e.tenTapDelay()->ramp();
         },
         -20.0f},
        {"chorus NaN rate",
         [](Effect &e) {
             e.chorus()->setModulationRate(nan);
             return e.chorus()->modulationRate();
         },
         0.1f},
        {"flanger NaN feedback",
         [](Effect &e) {
             e.flanger()->setFeedback(nan);
             return e.flanger()->feedback();
         },
         -1.0f},
        {"phaser NaN rate",
         [](Effect &e) {
             e.phaser()->setModulationRate(nan);
             return e.phaser()->modulationRate();
         },
         0.05f},
        {"enhancer NaN mid drive",
         [](Effect &e) {
             e.enhancer()->setMidDrive(nan);
             return e.enhancer()->midDrive();
         },
         0.0f},
        {"thicken NaN mix",
         [](Effect &e) {
             e.stereoThicken()->setDryWetMix(nan);
             return e.stereoThicken()->dryWetMix();
         },
         0.0f},
    };
    for (const ClampCase &c : cases) {
        // NoEffect is enough here, as each set can be reached and edited whatever the type of the
        // effect is. A new effect per row keeps the cases independent.
        auto effect = makeEffect(NoEffect);
        EXPECT_FLOAT_EQ(c.apply(*effect), c.expected) << c.name;
    }
}

TEST(EffectParameterSetTest, ChangeAnnouncesOldAndNewOnceAndEqualValuesStaySilent)
{
    ReverbFx reverb;
    QSignalSpy spy(&reverb, &IReverbFx::decayChanged);
    // Decay starts at its upper limit of 4.25. The first call announces 4.25 to 2, the repeat is
    // silent, 7 clamps to 4.25 and announces 2 to 4.25, and the last call then equals the stored
    // value. Four calls give two signals.
    reverb.setDecay(2.0f);
    reverb.setDecay(2.0f);
    reverb.setDecay(7.0f);
    reverb.setDecay(4.25f);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_FLOAT_EQ(spy.at(0).at(0).toFloat(), 4.25f);
    EXPECT_FLOAT_EQ(spy.at(0).at(1).toFloat(), 2.0f);
    EXPECT_FLOAT_EQ(spy.at(1).at(1).toFloat(), 4.25f);

    StereoThickenFx thicken;
    QSignalSpy thickenSpy(&thicken, &IStereoThickenFx::highPassFrequencyChanged);
    thicken.setHighPassFrequency(120);
    ASSERT_EQ(thickenSpy.count(), 1);
    // The frequency is set as an integer but its signal carries floats, so receivers have to
    // connect with float arguments.
    EXPECT_EQ(thickenSpy.at(0).at(0).userType(), int(QMetaType::Float));
    EXPECT_FLOAT_EQ(thickenSpy.at(0).at(1).toFloat(), 120.0f);
}

TEST(EffectParameterSetTest, UnitOutsideItsRangeIsIgnored)
{
    DelayFx delay;
    QSignalSpy spy(&delay, &IDelayFx::unitChanged);
    // An enum value outside the range is dropped, unlike numbers, which are clamped. Neither 5 nor
    // -1 moves the unit to the nearest valid one.
    delay.setUnit(static_cast<DelayUnit>(5));
    delay.setUnit(static_cast<DelayUnit>(-1));
    EXPECT_EQ(delay.unit(), Unit_Ms);
    EXPECT_EQ(spy.count(), 0);
    delay.setUnit(Unit_Samples);
    EXPECT_EQ(delay.unit(), Unit_Samples);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(1).value<DelayUnit>(), Unit_Samples);
    // The enum must be registered under its qualified name, the one by which queued connections
    // and QVariant look it up.
    EXPECT_TRUE(QMetaType::type("OrvennaCore::DelayUnit") != QMetaType::UnknownType);
}

// One stored rate or depth is announced as a left and a right value, the right one slightly
// higher: by 0.1 for the rate and 0.01 for the depth. Near the top the left value gives way to
// make room, so a rate of 5 is announced as 4.9 and 5, and a depth of 1 as 0.9 and 0.91. The
// stored value is not altered by this.
TEST(EffectParameterSetTest, ChorusAnnouncesLeftAndRightModulation)
{
    struct Case
    {
        bool rate;
        float value, stored, left, right;
    };
    const Case cases[] = {
        {true, 5.0f, 5.0f, 4.9f, 5.0f},   {true, 1.0f, 1.0f, 1.0f, 1.1f},   {true, 0.0f, 0.1f, 0.1f, 0.2f},
        {false, 1.0f, 1.0f, 0.9f, 0.91f}, {false, 0.5f, 0.5f, 0.5f, 0.51f},
    };
    for (const Case &c : cases) {
        ChorusFx chorus;
        // Moves the depth away from both tested depths before the spies exist, so that setting 0.5
        // or 1 is a change and this call is not counted.
        chorus.setModulationDepth(0.2f);
        QSignalSpy left(&chorus, c.rate ? &IChorusFx::leftModulationRateChanged
                                        : &IChorusFx::leftModulationDepthChanged);
        QSignalSpy right(&chorus, c.rate ? &IChorusFx::rightModulationRateChanged
                                         : &IChorusFx::rightModulationDepthChanged);
        if (c.rate)
            chorus.setModulationRate(c.value);
        else
            chorus.setModulationDepth(c.value);
        const float stored = c.rate ? chorus.modulationRate() : chorus.modulationDepth();
        EXPECT_FLOAT_EQ(stored, c.stored) << c.value;
        // A rate of 0 clamps to 0.1, which the chorus already holds, so no signal is sent and the
        // loop goes on to the next row.
        ASSERT_EQ(left.count(), c.value == 0.0f ? 0 : 1) << c.value;
        if (left.isEmpty())
            continue;
        ASSERT_EQ(right.count(), 1);
        EXPECT_FLOAT_EQ(left.at(0).at(0).toFloat(), c.left) << c.value;
        EXPECT_FLOAT_EQ(right.at(0).at(0).toFloat(), c.right) << c.value;
    }
}

// The phaser's reset restores offset, mix, rate and depth, but leaves feedback and stages as the
// user set them. Code that expects a full reset has to set those two itself.
TEST(EffectParameterSetTest, PhaserStartsAndResetsAtItsOffsetLimit)
{
    auto effect = makeEffect(Phaser);
    IPhaserFx *phaser = effect->phaser();
    EXPECT_FLOAT_EQ(phaser->offset(), 0.01f);
    EXPECT_FLOAT_EQ(phaser->feedback(), PhaserFx::startFeedback);
    EXPECT_FLOAT_EQ(phaser->stages(), PhaserFx::startStages);

    // All the values are moved first, so that those which return and those which stay can be told
    // apart after the reset.
    phaser->setOffset(0.5f);
    phaser->setFeedback(-0.5f);
    phaser->setStages(12.0f);
    phaser->setDryWetMix(0.1f);
    QSignalSpy offset(phaser, &IPhaserFx::offsetChanged);
    phaser->reset();
    EXPECT_FLOAT_EQ(phaser->offset(), 0.01f);
    ASSERT_EQ(offset.count(), 1);
    EXPECT_FLOAT_EQ(offset.at(0).at(0).toFloat(), 0.01f);
    EXPECT_FLOAT_EQ(phaser->dryWetMix(), 0.6f);
    EXPECT_FLOAT_EQ(phaser->modulationRate(), 1.0f);
    EXPECT_FLOAT_EQ(phaser->modulationDepth(), 0.7f);
    EXPECT_FLOAT_EQ(phaser->feedback(), -0.5f);
    EXPECT_FLOAT_EQ(phaser->stages(), 12.0f);
}

TEST(EffectParameterSetTest, DelayResetAnnouncesEveryValueAndKeepsTheTapTempoFlag)
{
    auto effect = makeEffect(StudioDelay);
    IDelayFx *delay = effect->delay();
    delay->setUnit(Unit_Feet);
    delay->setGlobalTapTempoEnabled(true);
    // This first reset brings the set to its record values. The spies are attached afterwards, so
    // the second reset writes equal values and each signal they count was forced.
    delay->reset();

    QSignalSpy delaySpy(delay, &IDelayFx::delayChanged);
    QSignalSpy feedback(delay, &IDelayFx::feedbackChanged);
    QSignalSpy highPass(delay, &IDelayFx::highPassFrequencyChanged);
    QSignalSpy lowPass(delay, &IDelayFx::lowPassFrequencyChanged);
    QSignalSpy mix(delay, &IDelayFx::dryWetMixChanged);
    QSignalSpy rate(delay, &IDelayFx::modulationRateChanged);
    QSignalSpy depth(delay, &IDelayFx::modulationDepthChanged);
    QSignalSpy unit(delay, &IDelayFx::unitChanged);
    QSignalSpy tapFlag(delay, &IDelayFx::globalTapTempoEnabledChanged);
    delay->reset();
    for (QSignalSpy *spy : {&delaySpy, &feedback, &highPass, &lowPass, &mix, &rate, &depth, &unit})
        EXPECT_EQ(spy->count(), 1) << spy->signal().constData();
    // The tap tempo flag is not part of the reset: it is neither announced nor cleared, and stays
    // on as set above.
    EXPECT_EQ(tapFlag.count(), 0);
    EXPECT_FLOAT_EQ(delay->delay(), 0.25f);
    EXPECT_FLOAT_EQ(delay->feedback(), 0.3f);
    EXPECT_EQ(delay->highPassFrequency(), 100);
    EXPECT_EQ(delay->lowPassFrequency(), 5000);
    EXPECT_FLOAT_EQ(delay->dryWetMix(), 1.0f);
    EXPECT_FLOAT_EQ(delay->modulationRate(), 0.2f);
    EXPECT_FLOAT_EQ(delay->modulationDepth(), 0.0f);
    EXPECT_EQ(delay->unit(), Unit_Ms);
    EXPECT_TRUE(delay->globalTapTempoEnabled());

    // After the reset the change rule applies again.
    delay->setDelay(0.25f);
    // Forcing ends with the reset. Setting the same 0.25 again adds nothing to the count of 1.
    EXPECT_EQ(delaySpy.count(), 1);
}

// The reverb looks up its record by the type of the effect that owns it, then passes the record's
// values through the normal limits. That is why a type without a usable record still gives valid
// settings: frequencies of 0 become 20, and a damping of 0 becomes 100.
TEST(EffectParameterSetTest, ReverbResetAppliesTheRecordOfTheEffectsProgramme)
{
    struct Expected
    {
        EffectType type;
        float earlyReflections, preDelay;
        int highPass, lowPass;
        float damping, decay, mix;
    };
    const Expected cases[] = {
        {WoodRoom, 0.0f, 0.0f, 82, 13699, 7041.0f, 0.66f, 1.0f},
        {LargeHall, -1.2f, 0.0f, 62, 17785, 12165.0f, 2.9f, 1.0f},
        {PercussionRoom, 0.0f, 0.02f, 32, 4679, 12537.0f, 1.04f, 1.0f},
        // No record: every value reads 0 and is clamped.
        {KickAmbience, 0.0f, 0.0f, 20, 20, 100.0f, 0.0f, 0.0f},
        // Another kind's record, position by position.
        {StereoDelay, 0.0f, 0.2f, 100, 10000, 100.0f, 0.0f, 0.0f},
    };
    for (const Expected &c : cases) {
        auto effect = makeEffect(c.type);
        IReverbFx *reverb = effect->reverb();
        // Rate and depth are made non-zero first, since both must be 0 after the reset whichever
        // programme is selected.
        reverb->setModulationRate(2.0f);
        reverb->setModulationDepth(0.5f);
        reverb->reset();
        EXPECT_FLOAT_EQ(reverb->earlyReflections(), c.earlyReflections) << c.type;
        EXPECT_FLOAT_EQ(reverb->preDelay(), c.preDelay) << c.type;
        EXPECT_EQ(reverb->highPassFrequency(), c.highPass) << c.type;
        EXPECT_EQ(reverb->lowPassFrequency(), c.lowPass) << c.type;
        EXPECT_FLOAT_EQ(reverb->damping(), c.damping) << c.type;
        EXPECT_FLOAT_EQ(reverb->decay(), c.decay) << c.type;
        EXPECT_FLOAT_EQ(reverb->dryWetMix(), c.mix) << c.type;
        EXPECT_FLOAT_EQ(reverb->modulationRate(), 0.0f) << c.type;
        EXPECT_FLOAT_EQ(reverb->modulationDepth(), 0.0f) << c.type;
    }
}

TEST(EffectParameterSetTest, ChorusFlangerAndTenTapResetToTheirRecords)
{
    auto chorusEffect = makeEffect(VocalChorus);
    IChorusFx *chorus = chorusEffect->chorus();
    // The record puts the feedback back to 0, so a value left from the previous use would show.
    chorus->setFeedback(0.7f);
    chorus->reset();
    EXPECT_FLOAT_EQ(chorus->leftDelay(), 0.0059f);
    EXPECT_FLOAT_EQ(chorus->rightDelay(), 0.0111f);
    EXPECT_FLOAT_EQ(chorus->feedback(), 0.0f);
    EXPECT_FLOAT_EQ(chorus->dryWetMix(), 0.5f);
    EXPECT_FLOAT_EQ(chorus->modulationRate(), 1.0f);
    EXPECT_FLOAT_EQ(chorus->modulationDepth(), 0.14f);
    EXPECT_FLOAT_EQ(chorus->modulationShape(), 1.0f);
    EXPECT_FLOAT_EQ(chorus->width(), 0.5f);

    auto flangerEffect = makeEffect(Flanger);
    IFlangerFx *flanger = flangerEffect->flanger();
    flanger->setModulationRate(6.0f);
    QSignalSpy delay(flanger, &IFlangerFx::delayChanged);
    flanger->reset();
    // The delay was not touched, so this one signal shows that the flanger's reset forces its
    // announcements as well.
    EXPECT_EQ(delay.count(), 1);
    EXPECT_FLOAT_EQ(flanger->modulationRate(), 1.0f);
    EXPECT_FLOAT_EQ(flanger->modulationDepth(), 0.1f);

    auto tenTapEffect = makeEffect(TenTapDelay);
    ITenTapDelayFx *tenTap = tenTapEffect->tenTapDelay();
    tenTap->setEchoes(9);
    tenTap->setRamp(6.0f);
    // As with the studio delay, the flag survives the reset, while echoes go from 9 back to 5 and
    // the ramp from 6 back to 0.
    tenTap->setGlobalTapTempoEnabled(true);
    tenTap->reset();
    EXPECT_EQ(tenTap->echoes(), 5);
    EXPECT_FLOAT_EQ(tenTap->ramp(), 0.0f);
    EXPECT_FLOAT_EQ(tenTap->delay(), 0.1f);
    EXPECT_EQ(tenTap->lowPassFrequency(), 20000);
    EXPECT_TRUE(tenTap->globalTapTempoEnabled());
}

TEST(EffectParameterSetTest, EnhancerAndStereoThickenAlwaysApplyTheirOwnRecord)
{
    // The effect's type is a reverb hall, which has nothing to do with these two sets. Their
    // resets must still load their own records, unlike the reverb, which follows the type.
    auto effect = makeEffect(LargeHall);
    IEnhancerFx *enhancer = effect->enhancer();
    enhancer->setLowFrequency(150.0f);
    enhancer->setMidListenEnabled(true);
    QSignalSpy lowListen(enhancer, &IEnhancerFx::lowListenEnabledChanged);
    enhancer->reset();
    EXPECT_FLOAT_EQ(enhancer->lowFrequency(), 78.0f);
    EXPECT_FALSE(enhancer->midListenEnabled());
    EXPECT_EQ(lowListen.count(), 1) << "forced although unchanged";
    EXPECT_FLOAT_EQ(enhancer->crossFrequency(), 4000.0f);

    IStereoThickenFx *thicken = effect->stereoThicken();
    thicken->setLowPassFrequency(500);
    thicken->setDryWetMix(0.9f);
    thicken->reset();
    EXPECT_EQ(thicken->lowPassFrequency(), 20000);
    EXPECT_EQ(thicken->highPassFrequency(), 20);
    EXPECT_FLOAT_EQ(thicken->dryWetMix(), 0.5f);
}

TEST(EffectParameterSetTest, DefaultRecordsReadAsTheirKindSays)
{
    // Type numbers without a record, negative ones included, yield a record whose type is 0, so
    // callers can test for that rather than for a failure.
    EXPECT_EQ(EffectDefaultRecord::defaultsForType(16).type, 0);
    EXPECT_EQ(EffectDefaultRecord::defaultsForType(32).type, 0);
    EXPECT_EQ(EffectDefaultRecord::defaultsForType(-3).type, 0);
    const EffectDefaultRecord hall = EffectDefaultRecord::defaultsForType(8);
    EXPECT_EQ(hall.type, 8);
    EXPECT_EQ(hall.intAt(4), 4679);
    EXPECT_FLOAT_EQ(hall.floatAt(9), 0.0f);
    // Positions 0 and 11 hold no value and read as 0, so a reset that asks for a position its
    // record lacks gets 0 and relies on the setter's clamp.
    EXPECT_EQ(hall.intAt(0), 0);
    EXPECT_EQ(hall.intAt(11), 0);
    const EffectDefaultRecord tenTap = EffectDefaultRecord::defaultsForType(31);
    // This is the 5 that the ten-tap delay's echoes return to on reset.
    EXPECT_EQ(tenTap.intAt(3), 5);
    EXPECT_FALSE(EffectDefaultRecord::defaultsForType(24).boolAt(3));
}

// What a copy covers differs per effect, so each block below sets more on the source than the
// target is expected to take over.
TEST(EffectParameterSetTest, CopiesTakeOnlyTheCopiedValues)
{
    PhaserFx phaserSource, phaser;
    phaserSource.setDryWetMix(0.2f);
    phaserSource.setModulationRate(3.0f);
    phaserSource.setModulationDepth(0.3f);
    phaserSource.setOffset(0.4f);
    phaserSource.setFeedback(0.9f);
    phaserSource.setStages(40.0f);
    phaser.copyFrom(&phaserSource);
    EXPECT_FLOAT_EQ(phaser.dryWetMix(), 0.2f);
    EXPECT_FLOAT_EQ(phaser.modulationRate(), 3.0f);
    EXPECT_FLOAT_EQ(phaser.modulationDepth(), 0.3f);
    EXPECT_FLOAT_EQ(phaser.offset(), 0.4f);
    // Feedback and stages are left out of the phaser's copy, matching its reset, which does not
    // touch them either.
    EXPECT_FLOAT_EQ(phaser.feedback(), PhaserFx::startFeedback);
    EXPECT_FLOAT_EQ(phaser.stages(), PhaserFx::startStages);

    EnhancerFx enhancerSource, enhancer;
    enhancerSource.setLowListenEnabled(true);
    enhancerSource.setHighDrive(1.5f);
    // Low listen is on at both ends, yet the copy turns it off at the target: listen states are
    // cleared, not copied. Mid listen was already off and therefore sends no signal.
    enhancer.setLowListenEnabled(true);
    QSignalSpy lowListen(&enhancer, &IEnhancerFx::lowListenEnabledChanged);
    QSignalSpy midListen(&enhancer, &IEnhancerFx::midListenEnabledChanged);
    enhancer.copyFrom(&enhancerSource);
    EXPECT_FALSE(enhancer.lowListenEnabled());
    EXPECT_EQ(lowListen.count(), 1);
    EXPECT_EQ(midListen.count(), 0);
    EXPECT_FLOAT_EQ(enhancer.highDrive(), 1.5f);

    DelayFx delaySource, delay;
    delaySource.setUnit(Unit_BPM);
    delaySource.setGlobalTapTempoEnabled(true);
    delaySource.setFeedback(0.4f);
    QSignalSpy unchanged(&delay, &IDelayFx::dryWetMixChanged);
    delay.copyFrom(&delaySource);
    EXPECT_EQ(delay.unit(), Unit_BPM);
    EXPECT_TRUE(delay.globalTapTempoEnabled());
    EXPECT_FLOAT_EQ(delay.feedback(), 0.4f);
    EXPECT_EQ(unchanged.count(), 0) << "copies are not forced";

    TenTapDelayFx tenTapSource, tenTap;
    SessionTapTempoSource source;
    // Counts the tempo writes that reach the control, to show that copying the flag does not also
    // push a tempo into the session that other effects share.
    CountingTapTempoControl control(&source.session);
    tenTap.setGlobalTapTempoControl(&control);
    tenTapSource.setSpread(0.9f);
    tenTapSource.setGlobalTapTempoEnabled(true);
    tenTap.copyFrom(&tenTapSource);
    EXPECT_FLOAT_EQ(tenTap.spread(), 0.9f);
    EXPECT_TRUE(tenTap.globalTapTempoEnabled());
    EXPECT_EQ(control.setCalls, 0) << "the tap tempo is not copied";

    ChorusFx chorus;
    // Copying from null or from itself must leave the set alone, so the width keeps its start
    // value of -1.
    chorus.copyFrom(nullptr);
    chorus.copyFrom(&chorus);
    EXPECT_FLOAT_EQ(chorus.width(), -1.0f);
}

TEST(EffectParameterSetTest, DelaysFollowTheTapTempoWhenEnabled)
{
    SessionTapTempoSource control;
    DelayFx delay;
    TenTapDelayFx tenTap;
    // Without a control there is no tempo to report, and 0 stands for that. Binding announces the
    // change and makes the session's 500 ms readable.
    EXPECT_EQ(delay.globalTapTempo(), 0);
    QSignalSpy bound(&delay, &IDelayFx::globalTapTempoChanged);
    delay.setGlobalTapTempoControl(control.control());
    tenTap.setGlobalTapTempoControl(control.control());
    EXPECT_EQ(bound.count(), 1);
    EXPECT_EQ(delay.globalTapTempo(), 500);

    delay.setGlobalTapTempoEnabled(true);
    tenTap.setGlobalTapTempoEnabled(true);
    // Neither binding nor enabling writes the tempo into the delay. It keeps its start value of 5
    // s until the tempo next changes.
    EXPECT_FLOAT_EQ(delay.delay(), 5.0f) << "enabling alone does not update";

    struct Case
    {
        int tempo;
        float delay, tenTap;
    };
    // The session holds the tap tempo within 10 .. 5000 ms, so 1 ms arrives as 10 ms.
    for (const Case &c : {Case{250, 0.25f, 0.25f}, Case{6000, 5.0f, 1.0f}, Case{1, 0.01f, 0.01f}}) {
        // The tempo arrives in milliseconds and the delay is kept in seconds, so 250 becomes 0.25.
        // 6000 is held to 5000 by the session, which gives 5 s for the delay, while the ten-tap
        // delay clamps the same tempo to its own maximum of 1 s.
        control.changeTempo(c.tempo);
        EXPECT_FLOAT_EQ(delay.delay(), c.delay) << c.tempo;
        EXPECT_FLOAT_EQ(tenTap.delay(), c.tenTap) << c.tempo;
    }

    // Each set checks its own flag when the tempo changes. The disabled delay stays at 0.01 from
    // the last case, while the ten-tap delay moves to 0.4.
    delay.setGlobalTapTempoEnabled(false);
    control.changeTempo(400);
    EXPECT_FLOAT_EQ(delay.delay(), 0.01f);
    EXPECT_FLOAT_EQ(tenTap.delay(), 0.4f);
}

TEST(EffectParameterSetTest, SettingTheTapTempoGoesToTheControlWhenItDiffers)
{
    SessionTapTempoSource source;
    CountingTapTempoControl control(&source.session);
    DelayFx delay;
    // With no control bound the call has nowhere to go and is dropped. It is not remembered
    // either: the control still has 500 after it is bound.
    delay.setGlobalTapTempo(300);
    EXPECT_EQ(control.setCalls, 0);
    delay.setGlobalTapTempoControl(&control);
    // 500 is what the session already holds, so the set does not call the control. The 300 that
    // follows differs, makes one call and ends up in the session's record.
    delay.setGlobalTapTempo(500);
    EXPECT_EQ(control.setCalls, 0);
    delay.setGlobalTapTempo(300);
    EXPECT_EQ(control.setCalls, 1);
    EXPECT_EQ(control.globalTapTempo(), 300);
    EXPECT_EQ(source.record->globalTapTempo(), 300);
}

TEST(EffectParameterSetTest, RebindingStopsUpdatesFromTheOldControl)
{
    SessionTapTempoSource first, second;
    TenTapDelayFx tenTap;
    tenTap.setGlobalTapTempoEnabled(true);
    tenTap.setGlobalTapTempoControl(first.control());
    QSignalSpy tempo(&tenTap, &ITenTapDelayFx::globalTapTempoChanged);
    // Binding a new control announces the tempo once and has to disconnect the old one. Otherwise
    // the change to 200 on the first source would still set the delay to 0.2 and raise the signal
    // count.
    tenTap.setGlobalTapTempoControl(second.control());
    EXPECT_EQ(tempo.count(), 1);
    first.changeTempo(200);
    EXPECT_FLOAT_EQ(tenTap.delay(), 0.1f);
    EXPECT_EQ(tempo.count(), 1);
    second.changeTempo(300);
    EXPECT_FLOAT_EQ(tenTap.delay(), 0.3f);

    // Unbinding keeps the last delay of 0.3 but the tempo reads 0 again, and later changes at the
    // second source no longer arrive.
    tenTap.setGlobalTapTempoControl(nullptr);
    second.changeTempo(700);
    EXPECT_FLOAT_EQ(tenTap.delay(), 0.3f);
    EXPECT_EQ(tenTap.globalTapTempo(), 0);
}

TEST(EffectParameterSetTest, ADestroyedControlIsForgotten)
{
    DelayFx delay;
    {
        // The source dies at the end of this block while still bound. The delay must drop its
        // pointer by itself, since nobody calls setGlobalTapTempoControl(nullptr).
        SessionTapTempoSource control;
        delay.setGlobalTapTempoControl(control.control());
    }
    EXPECT_EQ(delay.globalTapTempo(), 0);
    // With the control gone this has to behave as if none had ever been bound, without touching
    // the destroyed object.
    delay.setGlobalTapTempo(100);
}

} // namespace
