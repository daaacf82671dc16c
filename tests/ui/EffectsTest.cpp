/*
 * Checks the effect wrappers and the effect type lists against the core effects they stand for.
 * The fixture builds one EffectModel over the session's effect slots; its tests write through a
 * wrapper and read the result back from the wrapper, from the core slot at the same index, or from
 * both. Signal spies are attached just before the step they measure, so setup changes are not
 * counted. The type list tests need no console: they read EffectTypeModel and its filtered form
 * directly, and once through a QML engine.
 */
#include "tests/ui/BlockTestSupport.h"

#include "ui/channels/effects/ChorusFx.h"
#include "ui/channels/effects/DelayFx.h"
#include "ui/channels/effects/Effect.h"
#include "ui/channels/effects/EffectFactory.h"
#include "ui/channels/effects/EffectModel.h"
#include "ui/channels/effects/EffectModelFactory.h"
#include "ui/channels/effects/EffectTypeModel.h"
#include "ui/channels/effects/EnhancerFx.h"
#include "ui/channels/effects/FilteredEffectTypeModel.h"
#include "ui/channels/effects/FlangerFx.h"
#include "ui/channels/effects/PhaserFx.h"
#include "ui/channels/effects/ReverbFx.h"
#include "ui/channels/effects/StereoThickenFx.h"
#include "ui/channels/effects/TenTapDelayFx.h"

#include "model/effects/IChorusFx.h"
#include "model/effects/IEffect.h"
#include "model/effects/IEnhancerFx.h"
#include "model/effects/IReverbFx.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace {

using UserInterface::Effect;

// Reads the name role of every row from top to bottom, so comparing the result checks order as
// well as content. It takes the base model type because one caller only has a model pulled out of
// a QML object.
QStringList labels(const QAbstractItemModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.index(row, 0).data(UserInterface::EffectTypeModel::EffectTypeNameRole).toString();
    return result;
}

// For one index, core(i) and model->itemAt(i) are two views of the same slot, which lets a test
// write on one side and read on the other. The tester is the last member, so it is destroyed
// first.
class EffectsTest : public UiBlocksTest::ConsoleBlocksTest
{
protected:
    EffectsTest()
    {
        model = modelFactory.create(console->session()->effects(), &owner);
        // In fatal mode a broken model rule aborts the whole run instead of failing one check. The
        // tester stays connected for the length of the test, so it also watches changes made after
        // construction.
        tester = std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    OrvennaCore::IEffect *core(int index) const { return console->session()->effects().at(index); }

    // Must stay above modelFactory, which is handed its address: members are built in declaration
    // order and destroyed in reverse.
    UserInterface::EffectFactory effectFactory{&factories.receivers, &factories.sources};
    UserInterface::EffectModelFactory modelFactory{&effectFactory};
    UserInterface::EffectModel *model = nullptr;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(EffectsTest, TheModelListsOneWrapperPerCoreSlotInOrder)
{
    // With a single slot any order would look right, so the order check needs at least two.
    ASSERT_GT(console->session()->effects().size(), 1);
    ASSERT_EQ(model->count(), console->session()->effects().size());
    for (int row = 0; row < model->count(); ++row) {
        Effect *effect =
            model->index(row).data(UserInterface::FixedObjectListModel::ModelDataRole).value<Effect *>();
        // Both ways of reaching a row must give the same wrapper object, not two wrappers around
        // one core effect.
        ASSERT_EQ(effect, model->itemAt(row));
        EXPECT_EQ(effect->coreEffect(), core(row));
        EXPECT_NE(effect->audioSource(), nullptr);
        EXPECT_NE(effect->audioReceiver(), nullptr);
    }
    // One row before the start and one past the end give null, so callers can test the pointer
    // instead of the range.
    EXPECT_EQ(model->itemAt(-1), nullptr);
    EXPECT_EQ(model->itemAt(model->count()), nullptr);
    EXPECT_FALSE(model->index(0).data(Qt::DisplayRole).isValid());
    EXPECT_TRUE(model->flags(model->index(0)) & Qt::ItemIsEditable);
    // The invalid index stands for the root of the list, so this is about dropping between rows
    // rather than onto one.
    EXPECT_TRUE(model->flags(QModelIndex()) & Qt::ItemIsDropEnabled);
}

TEST_F(EffectsTest, ChangingTheTypeSwitchesTheCurrentParameterObject)
{
    Effect *effect = model->itemAt(0);
    // Starting from a reverb makes the later switch a real change of both type and parameter
    // object. The spies come after this call and so count only that switch.
    effect->setType(Effect::Reverb_LargeHall);
    EXPECT_EQ(effect->currentEffect(), effect->reverb());
    QSignalSpy typeChanged(effect, &Effect::typeChanged);
    QSignalSpy currentChanged(effect, &Effect::currentEffectChanged);

    effect->setType(Effect::TenTapDelay);

    EXPECT_EQ(core(0)->type(), OrvennaCore::TenTapDelay);
    EXPECT_EQ(typeChanged.count(), 1);
    EXPECT_EQ(currentChanged.count(), 1);
    // The cast checks the kind of the current object.
    EXPECT_NE(qobject_cast<UserInterface::TenTapDelayFx *>(effect->currentEffect()), nullptr);
    EXPECT_EQ(effect->group(), Effect::Group_Delay);
    EXPECT_EQ(effect->name(), core(0)->name());

    struct Case
    {
        Effect::EffectType type;
        UserInterface::AbstractFx *expected;
        Effect::EffectGroupType group;
    };
    // The rows run on one effect, so each starts from the type the row before left behind. None
    // has no parameter object, hence the null pointer; any pointer kept from an earlier type would
    // show up there.
    const Case cases[] = {
        {Effect::None, nullptr, Effect::Group_None},
        {Effect::Delay_StudioDelay, effect->delay(), Effect::Group_Delay},
        {Effect::Enhancer, effect->enhancer(), Effect::Group_Enhancer},
        {Effect::Chorus_Vocal, effect->chorus(), Effect::Group_Chorus},
        {Effect::Flanger, effect->flanger(), Effect::Group_Flanger},
        {Effect::Phaser, effect->phaser(), Effect::Group_Phaser},
        {Effect::StereoThicken, effect->stereoThicken(), Effect::Group_StereoThicken},
        {Effect::Reverb_KickAmbience, effect->reverb(), Effect::Group_Reverb},
    };
    for (const Case &c : cases) {
        effect->setType(c.type);
        EXPECT_EQ(effect->currentEffect(), c.expected) << c.type;
        EXPECT_EQ(effect->group(), c.group) << c.type;
    }
}

TEST(EffectGroupTest, NumbersOutsideTheTableHaveNoGroup)
{
    // 32 is the first number past the table, since 31 still has a group. groupOf takes a plain
    // number, so values outside the enum can be passed without a cast.
    for (int type : {-1, 32, 1000})
        EXPECT_EQ(Effect::groupOf(type), Effect::Group_None) << type;
    EXPECT_EQ(Effect::groupOf(31), Effect::Group_Delay);
    // 21 lies in the range 16 to 22 that the picker list leaves out, yet it still has a group.
    EXPECT_EQ(Effect::groupOf(21), Effect::Group_Delay);
}

TEST_F(EffectsTest, EnhancerScalesItsDrivesAndListenSwitches)
{
    UserInterface::EnhancerFx *enhancer = model->itemAt(0)->enhancer();
    OrvennaCore::IEnhancerFx *coreFx = core(0)->enhancer();

    // The wrapper works from 0 to 1 while each core drive has its own scale: 0.5 * 40 = 20 for
    // mid, 0.5 * 2 = 1 for high and 0.3 * 10 = 3 for low.
    enhancer->setMidDrive(0.5f);
    EXPECT_FLOAT_EQ(coreFx->midDrive(), 20.0f);
    EXPECT_FLOAT_EQ(enhancer->midDrive(), 0.5f);
    enhancer->setHighDrive(0.5f);
    EXPECT_FLOAT_EQ(coreFx->highDrive(), 1.0f);
    EXPECT_FLOAT_EQ(enhancer->highDrive(), 0.5f);
    enhancer->setLowDrive(0.3f);
    EXPECT_FLOAT_EQ(coreFx->lowDrive(), 3.0f);

    QSignalSpy listen(enhancer, &UserInterface::EnhancerFx::lowListenEnabledChanged);
    // The switch travels as a float. 0.3 already turns it on, and it reads back as 1.0 rather than
    // the number that was set.
    enhancer->setLowListenEnabled(0.3f);
    EXPECT_TRUE(coreFx->lowListenEnabled());
    EXPECT_FLOAT_EQ(enhancer->lowListenEnabled(), 1.0f);
    EXPECT_EQ(listen.count(), 1);
    enhancer->setLowListenEnabled(0.0f);
    EXPECT_FALSE(coreFx->lowListenEnabled());

    // 3.0 would scale to 120, but the core holds 40, so the wrapper reads back 40 / 40 = 1.0.
    enhancer->setMidDrive(3.0f);
    EXPECT_FLOAT_EQ(coreFx->midDrive(), 40.0f);
    EXPECT_FLOAT_EQ(enhancer->midDrive(), 1.0f);
}

// Every value goes to the core unchanged; the core's limits decide.
TEST_F(EffectsTest, ValuesOutOfRangeMeetTheCoreClamps)
{
    UserInterface::ReverbFx *reverb = model->itemAt(0)->reverb();
    // A known start value makes the step to 99 a real change, and the spy attached after it sees
    // one signal for the clamped result.
    reverb->setDecay(1.0f);
    QSignalSpy decay(reverb, &UserInterface::ReverbFx::decayChanged);
    reverb->setDecay(99.0f);
    EXPECT_FLOAT_EQ(reverb->decay(), 4.25f);
    EXPECT_EQ(decay.count(), 1);
    // NaN compares false with everything, so a plain range comparison can let it through. The test
    // fixes only that the stored value stays a number, not which one.
    reverb->setDecay(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(std::isnan(reverb->decay()));
    reverb->setHighPassFrequency(5);
    EXPECT_EQ(reverb->highPassFrequency(), 20);

    UserInterface::ChorusFx *chorus = model->itemAt(0)->chorus();
    // The left depth of the wrapper lands in the core's single modulation depth.
    chorus->setLeftModulationDepth(0.5f);
    EXPECT_FLOAT_EQ(core(0)->chorus()->modulationDepth(), 0.5f);

    UserInterface::DelayFx *delay = model->itemAt(0)->delay();
    delay->setUnit(UserInterface::DelayFx::Unit_Feet);
    EXPECT_EQ(delay->unit(), UserInterface::DelayFx::Unit_Feet);
    // Feet was set first so that a refused value can be recognised: 9 leaves the unit as it was.
    delay->setUnit(static_cast<UserInterface::DelayFx::DelayUnit>(9));
    EXPECT_EQ(delay->unit(), UserInterface::DelayFx::Unit_Feet);
}

TEST_F(EffectsTest, CopyTakesOnlyAnotherEffectSlot)
{
    Effect *target = model->itemAt(0);
    Effect *source = model->itemAt(1);
    source->setType(Effect::Phaser);
    // A parameter object is not an effect slot, so it is refused like null, even though it belongs
    // to the target itself.
    EXPECT_FALSE(target->copyFrom(target->reverb()));
    EXPECT_FALSE(target->copyFrom(nullptr));
    // Shows that the target was not a phaser before the real copy; without this the last check
    // could pass with nothing copied.
    EXPECT_NE(target->type(), Effect::Phaser);

    EXPECT_TRUE(target->copyFrom(source));
    EXPECT_EQ(target->type(), Effect::Phaser);
}

TEST_F(EffectsTest, SafeFlagAndResetReachTheCore)
{
    Effect *effect = model->itemAt(0);
    QSignalSpy safe(effect, &Effect::safeEnabledChanged);
    effect->setSafeEnabled(true);
    EXPECT_TRUE(core(0)->isSafeEnabled());
    EXPECT_TRUE(effect->safeEnabled());
    EXPECT_EQ(safe.count(), 1);

    effect->setType(Effect::Reverb_LargeHall);
    const float defaultDecay = effect->reverb()->decay();
    // Picks a decay that surely differs from the default: 2.0 if the default is 1.0, otherwise
    // 1.0. If they were equal, a reset that did nothing would still pass.
    effect->reverb()->setDecay(defaultDecay == 1.0f ? 2.0f : 1.0f);
    effect->reset();
    EXPECT_FLOAT_EQ(effect->reverb()->decay(), defaultDecay);
}

TEST(EffectTypeModelTest, ShowsTwentyFiveTypesInPickerOrder)
{
    UserInterface::EffectTypeModel types;
    QAbstractItemModelTester tester(&types, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(types.rowCount(), 25);
    auto at = [&](int row, int role) { return types.index(row).data(role); };
    EXPECT_EQ(at(0, UserInterface::EffectTypeModel::EffectTypeNameRole).toString(), "No Effect");
    EXPECT_EQ(at(0, UserInterface::EffectTypeModel::EffectTypeRole).toInt(), 0);
    EXPECT_EQ(at(0, UserInterface::EffectTypeModel::EffectGroupRole).toInt(), 0);
    EXPECT_EQ(at(24, UserInterface::EffectTypeModel::EffectTypeNameRole).toString(), "Phaser");
    // Row and type number are different things: row 24 holds type 29. Code that turns a row into a
    // type has to ask for the role.
    EXPECT_EQ(at(24, UserInterface::EffectTypeModel::EffectTypeRole).toInt(), 29);
    EXPECT_EQ(at(24, UserInterface::EffectTypeModel::EffectGroupRole).toInt(), 6);
    EXPECT_EQ(at(6, UserInterface::EffectTypeModel::EffectTypeNameRole).toString(), "Ten Tap Delay");
    // Types 16 to 22 must not be offered. Taking these seven from the 32 numbers 0 to 31 leaves
    // 25, which matches the row count.
    for (int row = 0; row < types.rowCount(); ++row) {
        const int type = at(row, UserInterface::EffectTypeModel::EffectTypeRole).toInt();
        EXPECT_FALSE(type >= 16 && type <= 22) << type;
    }
    // Row 25 is one past the end. It and an unknown role both give an invalid value rather than a
    // default such as 0, which would read as "No Effect".
    EXPECT_FALSE(at(25, UserInterface::EffectTypeModel::EffectTypeRole).isValid());
    EXPECT_FALSE(at(0, Qt::UserRole + 40).isValid());
}

TEST(EffectTypeModelTest, FilteredModelShowsNoEffectAndTheChosenGroup)
{
    UserInterface::FilteredEffectTypeModel filtered;
    QAbstractItemModelTester tester(&filtered, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Before a group is chosen the filter already behaves as if it were set to no group.
    EXPECT_EQ(labels(filtered), QStringList({"No Effect"}));

    struct Case
    {
        Effect::EffectGroupType group;
        QStringList expected;
    };
    // One model passes through all groups in turn, so rows are both added and removed under the
    // tester. "No Effect" stays first in each list, and the None group shows it once, not twice.
    const Case cases[] = {
        {Effect::Group_Chorus, {"No Effect", "Guitar Chorus", "Piano Chorus", "Vocal Chorus"}},
        {Effect::Group_Delay, {"No Effect", "Studio Delay", "Ten Tap Delay"}},
        {Effect::Group_Enhancer, {"No Effect", "Enhancer"}},
        {Effect::Group_None, {"No Effect"}},
    };
    for (const Case &c : cases) {
        filtered.setEffectGroupFilter(c.group);
        EXPECT_EQ(labels(filtered), c.expected) << c.group;
    }
    filtered.setEffectGroupFilter(Effect::Group_Reverb);
    // "No Effect" plus 15 reverbs.
    EXPECT_EQ(filtered.rowCount(), 16);
}

TEST(EffectTypeModelTest, QmlMakesAndFiltersItsOwnModel)
{
    // The types have to be registered before setData, which compiles the QML text and resolves its
    // imports. Effect is registered as uncreatable because the script needs only its enum values.
    qmlRegisterType<UserInterface::FilteredEffectTypeModel>("Orvenna.FX", 1, 0, "FilteredEffectTypeModel");
    qmlRegisterType<UserInterface::EffectTypeModel>("Orvenna.FX", 1, 0, "EffectTypeModel");
    qmlRegisterUncreatableType<Effect>("orvenna", 1, 0, "Effect", "Cannot create Effect from QML");
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport Orvenna.FX 1.0\nimport orvenna 1.0\n"
                      "QtObject {\n"
                      "  property FilteredEffectTypeModel filtered: FilteredEffectTypeModel {}\n"
                      "  property EffectTypeModel all: EffectTypeModel {}\n"
                      "  function choose() { filtered.setEffectGroupFilter(Effect.Group_Phaser); }\n"
                      "}",
                      QUrl());
    // The caller owns the created object. It is declared after the engine and so is destroyed
    // before it. On a QML error create returns null, and the next line prints the reason.
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto *filtered = root->property("filtered").value<QAbstractItemModel *>();
    ASSERT_NE(filtered, nullptr);
    EXPECT_EQ(root->property("all").value<QAbstractItemModel *>()->rowCount(), 25);
    // The object lives in this thread, so the call runs at once and the filter is set before the
    // labels are read.
    QMetaObject::invokeMethod(root.get(), "choose");
    EXPECT_EQ(labels(*filtered), QStringList({"No Effect", "Phaser"}));
}

} // namespace
