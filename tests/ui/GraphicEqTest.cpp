/*
 * Checks the Qt wrappers around the console's graphic equalisers against the core objects they
 * wrap. The fixture builds one item model over the session's equalisers. Tests write through an
 * item or one of its band rows, then read the result back from the core object, the model roles or
 * the emitted signals. The gang tests add a second path: the manager makes a core gang, a wrapper
 * is put over it, and items join or leave through that wrapper. Items and core equalisers are
 * matched by index, so `item(i)` and `core(i)` must mean the same equaliser.
 */
#include "tests/ui/BlockTestSupport.h"

#include "tests/assembly/InMemoryGangRepository.h"

#include "ui/channels/equalisers/GraphicEqBand.h"
#include "ui/channels/equalisers/GraphicEqBandModel.h"
#include "ui/channels/equalisers/GraphicEqItem.h"
#include "ui/channels/equalisers/GraphicEqItemFactory.h"
#include "ui/channels/equalisers/GraphicEqModel.h"
#include "ui/channels/equalisers/GraphicEqModelFactory.h"
#include "ui/channels/meters/Meter.h"
#include "ui/io/sockets/ReceiverSocket.h"
#include "ui/io/sockets/SenderSocket.h"

#include "assembly/gangs/GangManager.h"
#include "model/blocks/IGraphicEqualiser.h"
#include "model/blocks/IGraphicEqualiserBand.h"
#include "model/blocks/IGraphicEqualiserModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

using UserInterface::GraphicEqBandModel;
using UserInterface::GraphicEqGang;
using UserInterface::GraphicEqItem;
using UserInterface::IGraphicEqBand;

class GraphicEqTest : public UiBlocksTest::ConsoleBlocksTest
{
protected:
    // The body runs after the default member initialisers below, so both factories are ready when
    // the model is created. In Fatal mode the tester aborts the run at the first breach of the
    // item model contract.
    GraphicEqTest()
    {
        model = modelFactory.create(console->session()->graphicEqualiserModel(), &owner);
        tester = std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // The cast passes null through, so a bad index and an object of another class both give null.
    GraphicEqItem *item(int index) const { return qobject_cast<GraphicEqItem *>(model->itemAt(index)); }
    OrvennaCore::IGraphicEqualiser *core(int index) const
    {
        return console->session()->graphicEqualiserModel()->equaliserAt(index);
    }
    // `currentGang()` hands back a raw pointer that the caller has to delete, which the
    // `unique_ptr` takes care of. An equaliser in no gang gives an empty pointer.
    std::unique_ptr<UserInterface::IGang> gangOf(GraphicEqItem *member) const
    {
        return std::unique_ptr<UserInterface::IGang>(member->currentGang());
    }

    // Declared before the model factory, which takes its address, and therefore destroyed after
    // it.
    UserInterface::GraphicEqItemFactory itemFactory{&factories.sockets, &factories.meters};
    UserInterface::GraphicEqModelFactory modelFactory{&itemFactory};
    UserInterface::GraphicEqModel *model = nullptr;
    // As a member of the derived class it is destroyed before the inherited `owner` that the model
    // was created with.
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::shared_ptr<GangTesting::InMemoryGangRepository> repository =
        std::make_shared<GangTesting::InMemoryGangRepository>();
    // Initialised from `repository`, so it has to stay below that member.
    OrvennaCore::GangManager manager{repository, &assembly.state};
};

TEST_F(GraphicEqTest, TheModelWrapsEveryEqualiserWithItsBandsSocketsAndMeters)
{
    const int count = console->session()->graphicEqualiserModel()->equaliserCount();
    ASSERT_GT(count, 1);
    ASSERT_EQ(model->count(), count);
    for (int row = 0; row < count; ++row)
        EXPECT_EQ(model->index(row)
                      .data(UserInterface::FixedObjectListModel::ModelDataRole)
                      .value<UserInterface::IGraphicEqItem *>(),
                  model->itemAt(row));
    // The indexes just outside the valid range, -1 and `count`, must give null and not the nearest
    // item.
    for (int bad : {-1, count})
        EXPECT_EQ(model->itemAt(bad), nullptr) << bad;

    GraphicEqItem *first = item(0);
    ASSERT_NE(first, nullptr);
    GraphicEqBandModel *bands = first->bands();
    // The fixture's tester watches the outer model, so the band model nested in an item needs one
    // of its own.
    QAbstractItemModelTester bandTester(bands, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(bands->rowCount(), Orvenna::Core::GraphicEqualiserBandCount);
    EXPECT_DOUBLE_EQ(bands->index(10).data(GraphicEqBandModel::FrequencyRole).toDouble(), 163.0);
    EXPECT_EQ(bands->index(3).data(GraphicEqBandModel::BandRole).value<IGraphicEqBand *>(), bands->itemAt(3));
    for (int bad : {-1, bands->rowCount()})
        EXPECT_EQ(bands->itemAt(bad), nullptr) << bad;
    // A role the band model does not serve gives an invalid QVariant, not a default text.
    EXPECT_FALSE(bands->index(0).data(Qt::DisplayRole).isValid());

    ASSERT_NE(first->receiverSocket(), nullptr);
    ASSERT_NE(first->senderSocket(), nullptr);
    // The socket has to be found in the factories' store as well as on the item.
    EXPECT_TRUE(factories.store.allSockets().contains(first->receiverSocket()));
    EXPECT_NE(first->inputMeter(), nullptr);
    EXPECT_NE(first->outputMeter(), nullptr);
}

TEST_F(GraphicEqTest, BandGainsClampAndSignalOnlyTheirRow)
{
    GraphicEqBandModel *bands = item(0)->bands();
    struct Case
    {
        int row;
        float written;
        float expected;
    };
    // Gains are held to -12 to 12: 20 is cut to 12, -30 is raised to -12, and 3.5 passes
    // unchanged. The second case moves row 4 from 12 to -12, so it is a real change and still
    // signals.
    const Case cases[] = {{4, 20.0f, 12.0f}, {4, -30.0f, -12.0f}, {31, 3.5f, 3.5f}};
    for (const Case &c : cases) {
        // Made anew in each pass, so the count of 1 below belongs to this write alone.
        QSignalSpy changed(bands, &QAbstractItemModel::dataChanged);
        bands->itemAt(c.row)->setGain(c.written);
        EXPECT_FLOAT_EQ(core(0)->bands().at(c.row)->gain(), c.expected) << c.written;
        EXPECT_DOUBLE_EQ(bands->index(c.row).data(GraphicEqBandModel::GainRole).toDouble(), c.expected);
        ASSERT_EQ(changed.count(), 1) << c.written;
        // The first two arguments of `dataChanged` are the top left and bottom right index. Both
        // must name the written row, or views would refresh more than they need; the third is the
        // list of changed roles.
        EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), c.row);
        EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), c.row);
        EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int>({257}));
    }

    QSignalSpy changed(bands, &QAbstractItemModel::dataChanged);
    // The loop wrote just rows 4 and 31, yet one signal per band is expected, so the count does
    // not depend on which gains were set.
    item(0)->flatten();
    // The core announces every band it flattens.
    EXPECT_EQ(changed.count(), Orvenna::Core::GraphicEqualiserBandCount);
    EXPECT_FLOAT_EQ(bands->itemAt(4)->gain(), 0.0f);
}

TEST_F(GraphicEqTest, SwitchTrimAndSafeFlagGoThroughTheCore)
{
    GraphicEqItem *first = item(0);
    QSignalSpy enabled(first, &UserInterface::IGraphicEqItem::enabledChanged);
    QSignalSpy trim(first, &UserInterface::IGraphicEqItem::outputTrimChanged);
    QSignalSpy safe(first, &UserInterface::IGraphicEqItem::safeEnabledChanged);
    // Writing the opposite of the current state forces a change whatever the default is, so the
    // spy must see one signal.
    first->setEnabled(!first->enabled());
    // Above the upper limit: 40 is stored as 18, and the clamped write still signals once.
    first->setOutputTrim(40.0f);
    first->setSafeEnabled(true);
    EXPECT_EQ(core(0)->enabled(), first->enabled());
    EXPECT_FLOAT_EQ(first->outputTrim(), 18.0f);
    EXPECT_TRUE(core(0)->isSafeEnabled());
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_EQ(trim.count(), 1);
    EXPECT_EQ(safe.count(), 1);
}

TEST_F(GraphicEqTest, CopyTakesOnlyAnotherEqualiser)
{
    GraphicEqItem *target = item(0);
    GraphicEqItem *source = item(1);
    // The source gets values that differ from the target's zeros first, so a refused copy can be
    // told from a successful one.
    source->bands()->itemAt(7)->setGain(6.0f);
    source->setOutputTrim(-3.0f);

    EXPECT_FALSE(target->copyFrom(nullptr));
    // A band is a valid object but no equaliser, so it has to be refused just like null, with the
    // target left as it was.
    EXPECT_FALSE(target->copyFrom(target->bands()->itemAt(7)));
    EXPECT_FLOAT_EQ(target->bands()->itemAt(7)->gain(), 0.0f);
    EXPECT_FLOAT_EQ(target->outputTrim(), 0.0f);

    EXPECT_TRUE(target->copyFrom(source));
    EXPECT_FLOAT_EQ(target->bands()->itemAt(7)->gain(), 6.0f);
    EXPECT_FLOAT_EQ(target->outputTrim(), -3.0f);
}

TEST_F(GraphicEqTest, ItemsJoinAndLeaveGangsThroughTheGangObject)
{
    const auto coreGang = manager.makeGraphicEqualiserGang(QStringLiteral("#ff8a8a"));
    ASSERT_FALSE(coreGang.expired());
    // A wrapper made directly over the core gang. It is needed to bring in the first member, since
    // `currentGang()` has nothing to give until an item belongs.
    GraphicEqGang seed(coreGang);
    GraphicEqItem *a = item(0);
    GraphicEqItem *b = item(1);
    GraphicEqItem *c = item(2);
    QSignalSpy belongs(a, &UserInterface::IGraphicEqItem::belongsToGangChanged);
    QSignalSpy color(a, &UserInterface::IGraphicEqItem::gangColorChanged);
    QSignalSpy id(a, &UserInterface::IGraphicEqItem::gangIdChanged);

    ASSERT_TRUE(seed.add(a));
    // Joining may signal more than once, so no exact number is fixed; colour and id must then
    // signal as often as membership does.
    EXPECT_GE(belongs.count(), 1);
    EXPECT_EQ(color.count(), belongs.count());
    EXPECT_EQ(id.count(), belongs.count());
    EXPECT_TRUE(a->belongsToGang());
    EXPECT_EQ(a->gangColor(), QColor("#ff8a8a"));
    EXPECT_EQ(a->gangId(), coreGang.lock()->id);

    const auto fromA = gangOf(a);
    ASSERT_TRUE(fromA);
    // This wrapper came from `a`, not from `seed`, so adding through it shows that a second
    // wrapper acts on the same core gang.
    EXPECT_TRUE(fromA->add(b));
    EXPECT_TRUE(fromA->contains(b));
    EXPECT_FALSE(fromA->contains(c));
    EXPECT_FALSE(fromA->remove(c));
    EXPECT_FALSE(fromA->add(b->bands()->itemAt(0)));
    EXPECT_FALSE(fromA->add(nullptr));
    EXPECT_EQ(gangOf(c), nullptr);

    // Ganged bands follow each other: 4 written on `b` appears on `a`. Band 6 is excluded on `b`
    // before its write, so the 2 stays there and `a` keeps 0.
    b->bands()->itemAt(5)->setGain(4.0f);
    EXPECT_FLOAT_EQ(a->bands()->itemAt(5)->gain(), 4.0f);
    auto *excluded = qobject_cast<UserInterface::GraphicEqBand *>(b->bands()->itemAt(6));
    excluded->setExcludeFromGang(true);
    excluded->setGain(2.0f);
    EXPECT_FLOAT_EQ(a->bands()->itemAt(6)->gain(), 0.0f);

    fromA->remove(b);
    EXPECT_FALSE(b->belongsToGang());
    EXPECT_EQ(b->gangId(), 0u);
}

// A gang object whose core gang is gone must not claim the equalisers that are in no gang:
// their id and its id are both 0.
TEST_F(GraphicEqTest, AnExpiredGangHoldsNobody)
{
    auto coreGang = manager.makeGraphicEqualiserGang(QStringLiteral("#ade96d"));
    GraphicEqGang gang(coreGang);
    GraphicEqItem *member = item(0);
    GraphicEqItem *loner = item(1);
    ASSERT_TRUE(gang.add(member));
    QSignalSpy belongs(member, &UserInterface::IGraphicEqItem::belongsToGangChanged);

    // The temporary from `lock()` lives until the end of the statement, so the raw pointer is
    // valid throughout the call. Once it is gone the gang must expire, which shows that the
    // wrapper `gang` does not keep it alive.
    manager.removeGang(coreGang.lock().get());
    ASSERT_TRUE(coreGang.expired());

    EXPECT_FALSE(member->belongsToGang());
    EXPECT_EQ(member->gangColor(), QColor(Qt::transparent));
    EXPECT_EQ(member->gangId(), 0u);
    EXPECT_EQ(member->currentGang(), nullptr);
    EXPECT_EQ(gang.id(), 0u);
    // Both the former member and the one that never joined are tried, and a dead gang must refuse
    // to add as well as to remove.
    for (GraphicEqItem *equaliser : {member, loner}) {
        EXPECT_FALSE(gang.contains(equaliser));
        EXPECT_FALSE(gang.remove(equaliser));
        EXPECT_FALSE(gang.add(equaliser));
    }
    EXPECT_FALSE(loner->belongsToGang());
}

} // namespace
