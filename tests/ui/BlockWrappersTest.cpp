/*
 * Drives the channel block wrappers against real core blocks and checks that values are
 * translated, clamped and signalled correctly in both directions. A typical test creates a wrapper
 * over a block of input 0, writes through one side and reads the other, with signal spies counting
 * the notifications. Spies are often attached after the setup writes, so their counts cover only
 * the step under test. Later tests also cover a QML binding, the sockets and meters that come with
 * a block, and a core write from another thread.
 */
#include "tests/ui/BlockTestSupport.h"

#include "ui/channels/blocks/DynamicsProcessor.h"
#include "ui/channels/blocks/Input.h"
#include "ui/channels/blocks/Insert.h"
#include "ui/channels/blocks/KeyedDynamics.h"
#include "ui/channels/blocks/MultiDynamics.h"
#include "ui/channels/blocks/Output.h"
#include "ui/channels/blocks/Pan.h"
#include "ui/channels/blocks/Valvix.h"
#include "ui/channels/equalisers/Equaliser.h"
#include "ui/channels/equalisers/EqualiserBand.h"
#include "ui/channels/equalisers/EqualiserBands.h"
#include "ui/channels/meters/LcrMeter.h"
#include "ui/io/sockets/AudioReceiver.h"
#include "ui/io/sockets/AudioSource.h"
#include "ui/io/sockets/ReceiverSocket.h"

#include "model/addresses/IChannelOscAddressBuilder.h"
#include "model/addresses/IDynamicsOscAddressBuilder.h"
#include "model/blocks/IDynamicsProcessor.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IOutput.h"
#include "model/blocks/IPanner.h"
#include "model/blocks/IValvix.h"
#include "model/blocks/MultiBandDynamics.h"
#include "model/channels/IBusChannel.h"
#include "model/meters/Meter.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <QThread>

#include <cmath>
#include <limits>
#include <thread>

namespace {

using UiBlocksTest::CheckedModel;
using UiBlocksTest::ConsoleBlocksTest;
using UserInterface::DynamicsProcessor;
using UserInterface::EqualiserBand;
using UserInterface::MultiDynamics;

using BlockWrappersTest = ConsoleBlocksTest;

TEST_F(BlockWrappersTest, PanBalanceIsShownOnAHundredScaleAndToggles)
{
    Orvenna::Core::IPanner *core = input(0)->panner();
    UserInterface::Pan *pan = factories.pans.create(core, input(0));

    // The wrapper's scale is a hundred times the core's: 150 would be 1.5, which is held at 1.0
    // and so reads back as 100, while -37 becomes -0.37.
    pan->setBalance(150.0f);
    EXPECT_FLOAT_EQ(core->balance(), 1.0f);
    EXPECT_FLOAT_EQ(pan->balance(), 100.0f);
    pan->setBalance(-37.0f);
    EXPECT_FLOAT_EQ(core->balance(), -0.37f);

    // The toggle steps from 0 to 100, to -100 and back to 0. Any other start in the table shows
    // where the 100 end begins: 99 is still short of it and falls to 0, but 99.6 is taken as 100
    // and goes on to -100.
    const struct
    {
        float from;
        float to;
    } toggles[] = {{0.0f, 100.0f}, {100.0f, -100.0f}, {-100.0f, 0.0f}, {99.0f, 0.0f}, {99.6f, -100.0f}};
    for (const auto &toggle : toggles) {
        pan->setBalance(toggle.from);
        pan->toggleBalance();
        EXPECT_FLOAT_EQ(pan->balance(), toggle.to) << "from " << toggle.from;
    }
}

TEST_F(BlockWrappersTest, PanLcrBlendResetsOnlyWhenItIsOff)
{
    UserInterface::Pan *pan = factories.pans.create(input(0)->panner(), input(0));
    QSignalSpy blend(pan, &UserInterface::Pan::lcrBlendChanged);

    // The blend already has its default of 0, so the reset must stay silent. Of the two signals
    // counted at the end, one is for the move to 0.6 and one for the reset.
    pan->setLcrBlendToDefault();
    EXPECT_EQ(blend.count(), 0);
    pan->setLcrBlend(0.6f);
    pan->setLcrBlendToDefault();
    EXPECT_FLOAT_EQ(pan->lcrBlend(), 0.0f);
    EXPECT_EQ(blend.count(), 2);
}

TEST_F(BlockWrappersTest, ValvixBiasKeepsItsFractionUntilTheCoreMovesElsewhere)
{
    OrvennaCore::IValvix *core = input(0)->valvix();
    UserInterface::Valvix *valvix = factories.valvixes.create(core, input(0));
    QSignalSpy changed(valvix, &UserInterface::Valvix::biasChanged);

    // The core stores a whole number, so 2.4 is rounded to 2 there while the wrapper goes on
    // showing 2.4. The core's own change to 2 must not overwrite the fraction.
    valvix->setBias(2.4f);
    EXPECT_FLOAT_EQ(valvix->bias(), 2.4f);
    EXPECT_EQ(core->bias(), 2);

    // This write comes from the core side and does not match the rounded cache, so the wrapper has
    // to give up 2.4 and show 5.
    core->biasProperty.set(5, false, Orvenna::Common::LoadedOrigin);
    EXPECT_FLOAT_EQ(valvix->bias(), 5.0f);

    valvix->setBias(2.6f);
    EXPECT_EQ(core->bias(), 3);

    // The range ends at 6, and the cached value is clamped as well as the core's; otherwise the
    // wrapper would show 9 over a core at 6.
    valvix->setBias(9.0f);
    EXPECT_FLOAT_EQ(valvix->bias(), 6.0f);
    EXPECT_EQ(core->bias(), 6);
    // Four values were taken over so far: 2.4, 5, 2.6 and 6. The count is a lower bound, so an
    // additional signal along the way is allowed.
    EXPECT_GE(changed.count(), 4);

    const int before = changed.count();
    valvix->setBias(6.0f);
    EXPECT_EQ(changed.count(), before) << "an unchanged cache is not written";
}

// Converting NaN or a float too large for int is undefined in C++, so the clamp has to come before
// the rounding to the core's integer. NaN ends at 0, and both infinities end at the nearer limit.
TEST_F(BlockWrappersTest, ValvixBiasOfNoNumberOrOutOfRangeIsClampedBeforeConversion)
{
    OrvennaCore::IValvix *core = input(0)->valvix();
    UserInterface::Valvix *valvix = factories.valvixes.create(core, input(0));
    const struct
    {
        float written;
        float cache;
        int core;
    } cases[] = {{std::numeric_limits<float>::quiet_NaN(), 0.0f, 0},
                 {std::numeric_limits<float>::infinity(), 6.0f, 6},
                 {-std::numeric_limits<float>::infinity(), 0.0f, 0},
                 {1e30f, 6.0f, 6},
                 {-1e30f, 0.0f, 0}};
    for (const auto &c : cases) {
        // Starting from 3, which is neither limit, makes each case show a real move and not a
        // value left behind by the case before.
        valvix->setBias(3.0f);
        valvix->setBias(c.written);
        EXPECT_FLOAT_EQ(valvix->bias(), c.cache) << c.written;
        EXPECT_EQ(core->bias(), c.core) << c.written;
    }
}

TEST_F(BlockWrappersTest, KneeIsTranslatedBothWaysAndUnknownKneesAreIgnored)
{
    OrvennaCore::IDynamicsProcessor *core = input(0)->keyedDynamics()->processor();
    DynamicsProcessor *processor = factories.processors.create(core, input(0));
    // Each row gives the wrapper's knee, the number expected in the core, the knee read back and
    // its width in decibels. The width grows by 6 for each core step: 0, 1 and 2 read as 0, 6 and
    // 12 dB.
    const struct
    {
        int written;
        int core;
        DynamicsProcessor::DynamicsKnee read;
        float db;
    } cases[] = {{DynamicsProcessor::HardKnee, 0, DynamicsProcessor::HardKnee, 0.0f},
                 {DynamicsProcessor::MediumKnee, 1, DynamicsProcessor::MediumKnee, 6.0f},
                 {DynamicsProcessor::SoftKnee, 2, DynamicsProcessor::SoftKnee, 12.0f}};
    for (const auto &c : cases) {
        processor->setKnee(c.written);
        EXPECT_EQ(core->knee(), c.core);
        EXPECT_EQ(processor->knee(), c.read);
        EXPECT_FLOAT_EQ(processor->kneeInDb(), c.db);
    }
    // The loop leaves the core at 2, the soft knee. The spy is attached only now, so any signal it
    // counts would come from 7 or -1.
    QSignalSpy knee(processor, &DynamicsProcessor::kneeChanged);
    processor->setKnee(7);
    processor->setKnee(-1);
    EXPECT_EQ(core->knee(), 2);
    EXPECT_EQ(knee.count(), 0);
}

TEST_F(BlockWrappersTest, MultibandModeSwapsTheFirstTwoCoreModes)
{
    OrvennaCore::IMultiBandDynamics *core = input(0)->multiBandDynamics();
    MultiDynamics *dynamics = factories.dynamics.createMultiDynamics(core, input(0));
    // The mode checks below rest on the core starting as a compressor, so the test stops here if
    // its default is another one.
    ASSERT_EQ(core->mode(), OrvennaCore::CompressorMode);
    EXPECT_EQ(dynamics->mode(), MultiDynamics::SingleBandCompressor);
    EXPECT_EQ(dynamics->modeName(), "Comp");

    // The name is derived from the mode but has its own signal, because a QML binding on the name
    // would not update from the mode's signal alone.
    QSignalSpy mode(dynamics, &MultiDynamics::modeChanged);
    QSignalSpy name(dynamics, &MultiDynamics::modeNameChanged);
    dynamics->setMode(MultiDynamics::MultiBandCompressor);
    EXPECT_EQ(core->mode(), OrvennaCore::MultiBandMode);
    EXPECT_EQ(dynamics->modeName(), "MultiBand");
    EXPECT_EQ(mode.count(), 1);
    EXPECT_EQ(name.count(), 1);

    // No mode has the number 7, so the write must end in the wrapper: the core keeps its mode and
    // the signal count stays at 1.
    dynamics->setMode(7);
    EXPECT_EQ(core->mode(), OrvennaCore::MultiBandMode);
    EXPECT_EQ(mode.count(), 1);
}

// updateThreshold() takes an offset, not a new threshold. In multiband mode it moves all three
// bands, in single-band mode just the one at index 0, and a result below -60 is held there: -58
// moved by -3 gives -60, not -61.
TEST_F(BlockWrappersTest, ThresholdOffsetMovesTheBandsTheModeUses)
{
    OrvennaCore::IMultiBandDynamics *core = input(0)->multiBandDynamics();
    MultiDynamics *dynamics = factories.dynamics.createMultiDynamics(core, input(0));
    const QList<QObject *> bands = dynamics->multiBandProcessors();
    ASSERT_EQ(bands.size(), 3);
    // Reads the thresholds anew through the wrappers at each call, so the lists taken before and
    // after an offset can be compared band by band.
    const auto thresholds = [&] {
        QVector<float> values;
        for (QObject *band : bands)
            values << qobject_cast<DynamicsProcessor *>(band)->threshold();
        return values;
    };

    dynamics->setMode(MultiDynamics::MultiBandCompressor);
    ASSERT_EQ(core->mode(), OrvennaCore::MultiBandMode);
    QVector<float> before = thresholds();
    dynamics->updateThreshold(-3.0f);
    QVector<float> after = thresholds();
    for (int band = 0; band < 3; ++band)
        EXPECT_FLOAT_EQ(after[band], std::max(before[band] - 3.0f, -60.0f)) << "band " << band;

    dynamics->setMode(MultiDynamics::SingleBandCompressor);
    // The multiband offset has already moved the bands, so a fresh starting point is needed before
    // the single-band step.
    before = thresholds();
    dynamics->updateThreshold(-3.0f);
    after = thresholds();
    EXPECT_FLOAT_EQ(after[0], std::max(before[0] - 3.0f, -60.0f));
    EXPECT_FLOAT_EQ(after[1], before[1]);
    EXPECT_FLOAT_EQ(after[2], before[2]);

    // A threshold at the core's floor stays there.
    dynamics->singleBandProcessor()->setThreshold(-60.0f);
    // From -60 the offset would lead to -63, so this shows that the floor holds for a threshold
    // already resting on it.
    dynamics->updateThreshold(-3.0f);
    EXPECT_FLOAT_EQ(dynamics->singleBandProcessor()->threshold(), -60.0f);
}

// The console's multiband limit admits modes 0 and 1 only; this block, built as the assembly builds
// one, also takes the de-esser mode, so the wrapper's de-esser path can be driven.
class DeEsserMultiBand : public OrvennaCore::MultiBandDynamics
{
public:
    using OrvennaCore::MultiBandDynamics::MultiBandDynamics;

protected:
    // Only the de-esser mode skips the inherited limit. Other values still pass through it, so the
    // block otherwise accepts what a console block would.
    OrvennaCore::MultiBandDynamicsMode checkModeLimit(const OrvennaCore::MultiBandDynamicsMode &mode) override
    {
        return mode == OrvennaCore::DeEsserMode ? mode : OrvennaCore::MultiBandDynamics::checkModeLimit(mode);
    }
};

TEST_F(BlockWrappersTest, DeEsserThresholdOffsetMovesTheThirdBandOnly)
{
    // The block is put together by hand from the assembly's own factories, because the one in the
    // console's channel would not take the de-esser mode. The parts are created with the fixture's
    // owner, not with a channel.
    auto &parts = assembly.channels;
    OrvennaCore::IChannelOscAddressBuilder *channelBuilder =
        parts.builderFactory.createInputChannelBuilder(&owner);
    OrvennaCore::IDynamicsOscAddressBuilder *builder = channelBuilder->createDynamicsBuilder();
    const auto processor = [&](OrvennaCore::IDynamicsProcessorOscAddressBuilder *band) {
        return parts.processors.createDynamicsProcessor(&assembly.state, band, 0,
                                                        OrvennaCore::InputChannelType,
                                                        OrvennaCore::MultiBandDynamicsType, &owner);
    };
    // The processors are made and later passed in the order 0, 2, 1. All three have the same type,
    // so the compiler would not notice if two of them were exchanged in the constructor call.
    auto *band0 = processor(builder->createBand0ProcessorBuilder());
    auto *band2 = processor(builder->createBand2ProcessorBuilder());
    auto *band1 = processor(builder->createBand1ProcessorBuilder());
    auto *filters = parts.passbands.createPassband(&assembly.state, OrvennaCore::MultiBandFiltersPassband, 0,
                                                   OrvennaCore::InputChannelType,
                                                   builder->createLowerFiltersBuilder(), &owner);
    auto *core = new DeEsserMultiBand(&assembly.state, builder->address(), builder->number(), 0,
                                      OrvennaCore::InputChannelType, band0, band2, band1, filters,
                                      std::make_shared<OrvennaCore::Meter>(77), &owner);
    // This core belongs to no channel, so it is passed as the parent of its own wrapper as well.
    MultiDynamics *dynamics = factories.dynamics.createMultiDynamics(core, core);
    dynamics->setMode(MultiDynamics::DeEsser);
    // If the limit had turned the mode away, the offset below would move other bands, so the test
    // goes no further without it.
    ASSERT_EQ(core->mode(), OrvennaCore::DeEsserMode);
    EXPECT_EQ(dynamics->mode(), MultiDynamics::DeEsser);
    EXPECT_EQ(dynamics->modeName(), "DeEsser");

    const QList<QObject *> bands = dynamics->multiBandProcessors();
    QVector<float> before;
    for (QObject *band : bands)
        before << qobject_cast<DynamicsProcessor *>(band)->threshold();
    dynamics->updateThreshold(-3.0f);
    // The offset must leave the bands at indexes 0 and 1 exactly as they were; the de-esser works
    // on index 2 alone.
    EXPECT_FLOAT_EQ(qobject_cast<DynamicsProcessor *>(bands[0])->threshold(), before[0]);
    EXPECT_FLOAT_EQ(qobject_cast<DynamicsProcessor *>(bands[1])->threshold(), before[1]);
    EXPECT_FLOAT_EQ(dynamics->deEsserProcessor()->threshold(), std::max(before[2] - 3.0f, -60.0f));
    // Comparing pointers shows that the de-esser processor is the third entry of the band list
    // itself and not a separate wrapper with an equal threshold.
    EXPECT_EQ(dynamics->deEsserProcessor(), bands[2]);
}

TEST_F(BlockWrappersTest, KeyedModeReadsGateForUnknownCoreModesAndClearRestoresDefaults)
{
    OrvennaCore::IKeyedDynamics *core = input(0)->keyedDynamics();
    UserInterface::KeyedDynamics *keyed = factories.dynamics.createKeyedDynamics(core, input(0));
    const struct
    {
        int written;
        UserInterface::KeyedDynamics::KeyedDynamicsMode read;
        const char *name;
    } cases[] = {{0, UserInterface::KeyedDynamics::KeyedCompressor, "Comp"},
                 {1, UserInterface::KeyedDynamics::Gate, "Gate"},
                 {2, UserInterface::KeyedDynamics::Ducker, "Ducker"}};
    for (const auto &c : cases) {
        keyed->setMode(c.written);
        EXPECT_EQ(keyed->mode(), c.read);
        EXPECT_EQ(keyed->modeName(), c.name);
    }
    // The loop ended on Ducker, so an ignored 5 leaves Ducker in place.
    keyed->setMode(5);
    EXPECT_EQ(keyed->mode(), UserInterface::KeyedDynamics::Ducker);

    // The defaults are read from the block after the core has set them, so the test does not
    // depend on their actual values.
    core->setDefaults();
    const auto defaultMode = keyed->mode();
    const float defaultThreshold = keyed->processor()->threshold();
    // Picks a mode that is sure to differ from the default: 0 if the default is Ducker, otherwise
    // 2. Without a real difference clear() would have nothing to restore and the signal checks
    // would prove nothing.
    keyed->setMode(defaultMode == UserInterface::KeyedDynamics::Ducker ? 0 : 2);
    keyed->processor()->setThreshold(defaultThreshold - 10.0f);
    // Attached after the changes above, so these spies hear only what clear() causes.
    QSignalSpy mode(keyed, &UserInterface::KeyedDynamics::modeChanged);
    QSignalSpy threshold(keyed->processor(), &DynamicsProcessor::thresholdChanged);
    keyed->clear();
    EXPECT_EQ(keyed->mode(), defaultMode);
    EXPECT_FLOAT_EQ(keyed->processor()->threshold(), defaultThreshold);
    EXPECT_GE(mode.count(), 1);
    EXPECT_GE(threshold.count(), 1);
}

TEST_F(BlockWrappersTest, InputBalanceRoundsToHundredthsAndPolarityFollowsTheChannelMode)
{
    OrvennaCore::IInput *core = input(0)->input();
    UserInterface::Input *wrapper = factories.inputs.create(core, input(0));
    // Written balances are rounded to two decimals before they reach the core, negative ones
    // symmetrically: 0.454 drops to 0.45, while -0.455 goes away from zero to -0.46.
    const struct
    {
        float written;
        float stored;
    } rounding[] = {{0.456f, 0.46f}, {0.454f, 0.45f}, {-0.455f, -0.46f}};
    for (const auto &c : rounding) {
        wrapper->setBalance(c.written);
        EXPECT_FLOAT_EQ(core->balance(), c.stored) << c.written;
    }

    // Without stereo there are just two states, so the toggle goes from normal to both sides
    // reversed and straight back.
    wrapper->togglePolarity();
    EXPECT_EQ(wrapper->polarity(), UserInterface::Input::LeftAndRightReversed);
    EXPECT_EQ(wrapper->polarityName(), "Inverse");
    wrapper->togglePolarity();
    EXPECT_EQ(wrapper->polarity(), UserInterface::Input::NotReversed);

    // Both the core channel and the wrapper are switched to stereo before the longer cycle is
    // tried.
    input(0)->stereoModeProperty.set(Orvenna::Core::Stereo, false, 0);
    wrapper->setStereo(true);
    // In stereo the toggle has four states. Starting from the normal one it passes through both,
    // left only and right only, and the fourth step returns to the start.
    const char *names[] = {"Inverse", "Left Inv.", "Right Inv.", "Standard"};
    for (const char *name : names) {
        wrapper->togglePolarity();
        EXPECT_EQ(wrapper->polarityName(), name);
    }
    // Reversing only the left side has no counterpart in mono, so leaving stereo must drop it back
    // to not reversed.
    wrapper->setPolarity(UserInterface::Input::LeftReversed);
    wrapper->setStereo(false);
    EXPECT_EQ(wrapper->polarity(), UserInterface::Input::NotReversed);
}

TEST_F(BlockWrappersTest, InputResetsToDefaultOnlyWhenTheValueDiffers)
{
    UserInterface::Input *wrapper = factories.inputs.create(input(0)->input(), input(0));
    QSignalSpy width(wrapper, &UserInterface::Input::widthChanged);
    // Width starts at its default, so this reset must not signal. The final count of 2 comes from
    // the step to 0.5 and the step back to 0.
    wrapper->setWidthToDefault();
    EXPECT_EQ(width.count(), 0);
    wrapper->setWidth(0.5f);
    wrapper->setWidthToDefault();
    EXPECT_FLOAT_EQ(wrapper->width(), 0.0f);
    EXPECT_EQ(width.count(), 2);
}

TEST_F(BlockWrappersTest, OutputPositionWritesTheCorePropertyOnlyOnAChange)
{
    OrvennaCore::IOutput *core = input(0)->output();
    UserInterface::Output *output = factories.outputs.create(core, input(0)->panner(), input(0));
    ASSERT_NE(output->pan(), nullptr);
    QSignalSpy position(output, &UserInterface::Output::outputPositionChanged);
    // Writing back the position just read is no change and must not signal.
    output->setPosition(output->position());
    EXPECT_EQ(position.count(), 0);
    output->setPosition(OrvennaTypes::Bus_PreFade);
    // The wrapper takes its position from a different enumeration than the core, so the stored
    // value is compared by number: pre-fade must arrive as 1.
    EXPECT_EQ(core->outputPositionProperty.value(), OrvennaCore::ChannelBusSendPosition(1));
    EXPECT_EQ(position.count(), 1);
}

TEST_F(BlockWrappersTest, EqualiserBandIgnoresUnknownShapesAndLeavesClampingToTheCore)
{
    UserInterface::Equaliser *equaliser = factories.equalisers.create(input(0)->equaliser(), input(0));
    UserInterface::EqualiserBands *bands = equaliser->bands();
    // Watches the list from here to the end of the test, so the band changes below are checked
    // against the item-model rules too. Faults are reported when it goes out of scope.
    CheckedModel checked(bands);
    ASSERT_GE(bands->count(), 1);
    EqualiserBand *band = bands->at(0);
    QSignalSpy shape(band, &EqualiserBand::shapeChanged);
    QSignalSpy shapeName(band, &EqualiserBand::shapeNameChanged);
    QSignalSpy gain(band, &EqualiserBand::gainChanged);
    QSignalSpy list(bands, &UserInterface::EqualiserBands::equaliserBandsChanged);

    // Neither the numbers 0, 4 and -1, which name no shape, nor the band's present shape may cause
    // a signal.
    for (int unknown : {0, 4, -1})
        band->setShape(unknown);
    band->setShape(band->shape());
    EXPECT_EQ(shape.count(), 0);

    band->setShape(EqualiserBand::LowShelf);
    EXPECT_EQ(band->shape(), EqualiserBand::LowShelf);
    EXPECT_EQ(shape.count(), 1);
    EXPECT_EQ(shapeName.count(), 1);
    EXPECT_EQ(band->shapeName(), "L. Shelf");
    EXPECT_EQ(list.count(), 0) << "a shape change is not a band-list change";

    // The wrapper passes 30 on and the core holds it at 18, which the wrapper then reads back.
    // Unlike the shape, the gain does count as a band-list change, so the list signals once.
    band->setGain(30.0);
    EXPECT_DOUBLE_EQ(band->gain(), 18.0);
    EXPECT_EQ(gain.count(), 1);
    EXPECT_EQ(list.count(), 1);
}

TEST_F(BlockWrappersTest, BandListWarnsOutOfRangeAndAggregatesBandDynamics)
{
    UserInterface::Equaliser *equaliser = factories.equalisers.create(input(0)->equaliser(), input(0));
    UserInterface::EqualiserBands *bands = equaliser->bands();
    // Listens on the equaliser itself, which must stay silent while its band list reports the
    // dynamics changes below.
    QSignalSpy never(equaliser, &UserInterface::Equaliser::dynamicsEnabledChanged);
    // These are the nearest indexes outside the list on either side. The expected warning has to
    // be announced before each call, and the result is a null pointer that callers must be ready
    // for.
    for (int index : {-1, bands->count()}) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Index out of range! Index: "));
        EXPECT_EQ(bands->at(index), nullptr);
    }
    // The model has nothing to show as display text; the band object is found under the first role
    // after Qt::UserRole.
    EXPECT_FALSE(bands->data(bands->index(0), Qt::DisplayRole).isValid());
    EXPECT_EQ(bands->data(bands->index(0), Qt::UserRole + 1).value<EqualiserBand *>(), bands->at(0));

    // The list counts as enabled while at least one band is, so switching off the first of two
    // leaves it on. The signal follows each band's change and not the combined result: four writes
    // give four signals although the result changes only twice.
    QSignalSpy dynamics(bands, &UserInterface::EqualiserBands::dynamicsEnabledChanged);
    bands->at(0)->setDynamicsEnabled(true);
    bands->at(1)->setDynamicsEnabled(true);
    EXPECT_TRUE(bands->dynamicsEnabled());
    bands->at(0)->setDynamicsEnabled(false);
    EXPECT_TRUE(bands->dynamicsEnabled());
    bands->at(1)->setDynamicsEnabled(false);
    EXPECT_FALSE(bands->dynamicsEnabled());
    EXPECT_EQ(dynamics.count(), 4);
    EXPECT_EQ(never.count(), 0);
}

TEST_F(BlockWrappersTest, QmlBindingOnPanBalanceFollowsTheCore)
{
    Orvenna::Core::IPanner *core = input(0)->panner();
    UserInterface::Pan *pan = factories.pans.create(core, input(0));
    // The item is declared after the engine and the component, so it is destroyed before them.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("pan", pan);
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nQtObject { property real shown: pan.balance }", QUrl());
    std::unique_ptr<QObject> item(component.create());
    ASSERT_TRUE(item) << component.errorString().toStdString();
    // The core is written directly, so the binding can follow only if the wrapper passes the
    // change on with its own signal. The core's -0.25 must appear as -25.
    core->balanceProperty.set(-0.25f, false, Orvenna::Common::LoadedOrigin);
    EXPECT_DOUBLE_EQ(item->property("shown").toDouble(), -25.0);
}

TEST_F(BlockWrappersTest, BlocksComeWithTheirSocketsAndMeters)
{
    UserInterface::Insert *insert = factories.inserts.create(input(0)->preInsert(), input(0));
    ASSERT_NE(insert->returnReceiver(), nullptr);
    ASSERT_NE(insert->sendSource(), nullptr);
    // The socket factory was given this store, so a socket made for the insert has to be
    // registered in it without any step by the caller.
    EXPECT_TRUE(factories.store.allSockets().contains(insert->returnReceiver()->leftSocket()));
    EXPECT_NE(insert->sendSource()->leftSocket(), nullptr);

    UserInterface::Output *output =
        factories.outputs.create(input(0)->output(), input(0)->panner(), input(0));
    ASSERT_NE(output->audioSource(), nullptr);
    EXPECT_NE(output->audioSource()->leftSocket(), nullptr);
    ASSERT_NE(output->meter(), nullptr);
    // A failed cast is the expected result here: an input's output meter is not of the three-way
    // kind, in contrast to the master's below.
    EXPECT_EQ(qobject_cast<UserInterface::LcrMeter *>(output->meter()), nullptr);

    OrvennaCore::IBusChannel *master = console->session()->masterChannel();
    UserInterface::Output *masterOutput =
        factories.outputs.create(master->output(), master->panner(), master);
    auto *lcr = qobject_cast<UserInterface::LcrMeter *>(masterOutput->meter());
    ASSERT_NE(lcr, nullptr) << "the master's output meter is left/centre/right";
    EXPECT_NE(lcr->center(), nullptr);

    UserInterface::Equaliser *equaliser = factories.equalisers.create(input(0)->equaliser(), input(0));
    EXPECT_NE(equaliser->passBand(), nullptr);
    EXPECT_NE(equaliser->outputSignals(), nullptr);
    // The wrapper must hold one band for each band of the core.
    EXPECT_EQ(equaliser->bands()->count(), input(0)->equaliser()->bands().size());
    EXPECT_NE(factories.valvixes.create(input(0)->valvix(), input(0))->meter(), nullptr);
    EXPECT_NE(factories.inputs.create(input(0)->input(), input(0))->meter(), nullptr);
}

TEST_F(BlockWrappersTest, ARecallWritingFromAPoolThreadReachesTheWrapperOnTheGuiThread)
{
    OrvennaCore::IInput *core = input(0)->input();
    UserInterface::Input *wrapper = factories.inputs.create(core, input(0));
    QThread *heardOn = nullptr;
    // With the wrapper as context object, the lambda runs in the wrapper's thread even if the
    // signal starts in another one.
    QObject::connect(wrapper, &UserInterface::Input::trimChanged, wrapper,
                     [&heardOn] { heardOn = QThread::currentThread(); });
    QSignalSpy trim(wrapper, &UserInterface::Input::trimChanged);
    std::thread recall([core] { core->trimProperty.set(7.0f, false, Orvenna::Common::LoadedOrigin); });
    // Joining first makes sure the write is complete. This thread has not run its event loop in
    // the meantime, so a queued notification is still pending.
    recall.join();
    // wait() runs the event loop and succeeds only if the signal arrives during that time, for
    // which it allows one second. The value is read after that, as the wrapper may not be up to
    // date before.
    ASSERT_TRUE(trim.wait(1000));
    EXPECT_EQ(heardOn, QThread::currentThread());
    EXPECT_FLOAT_EQ(wrapper->trim(), 7.0f);
}

} // namespace
