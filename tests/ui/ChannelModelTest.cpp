/*
 * Checks the list model that holds channels: moves, wholesale replacement, copying, refused input
 * and roles, plus the pinned variant that writes row numbers back into its channels. The models
 * are filled with wrappers from the layout fixture, and the tests compare the resulting order with
 * the signals sent on the way. A model tester is attached before the first row goes into most of
 * these models, so wrong begin and end notifications fail a test even where no expectation
 * mentions them.
 */
#include "tests/ui/LayoutFixture.h"

#include <QPersistentModelIndex>
#include <QSignalSpy>

using namespace UserInterface;

namespace {

class ChannelModelTest : public UiTest::LayoutTest
{
protected:
    ChannelModelTest() { UiTest::testModel(&model); }

    QList<Channel *> abc() const { return {input(1), input(2), input(3)}; }
    void fill(ChannelModel &target, const QList<Channel *> &channels)
    {
        for (Channel *channel : channels)
            target.appendRow(channel);
    }

    ChannelModel model;
};

// The target is the row the channel ends up on, not the row it is put in front of: moving 0 to 2
// turns 1, 2, 3 into 2, 3, 1. Moving a row onto itself, or to row 3 of three, leaves the order
// alone and sends no signal.
TEST_F(ChannelModelTest, MovesShiftTheRowsBetweenAndKeepPersistentIndexesOnTheirChannels)
{
    const struct
    {
        int from;
        int to;
        QList<int> order;
    } cases[] = {
        {0, 2, {2, 3, 1}}, {2, 0, {3, 1, 2}}, {0, 1, {2, 1, 3}}, {1, 1, {1, 2, 3}}, {0, 3, {1, 2, 3}}};
    for (const auto &c : cases) {
        ChannelModel moved;
        UiTest::testModel(&moved);
        fill(moved, abc());
        QList<QPersistentModelIndex> rows;
        for (int row = 0; row < 3; ++row)
            rows.append(QPersistentModelIndex(moved.index(row)));
        QSignalSpy memberMoved(&moved, &ChannelModel::memberMoved);
        QSignalSpy length(&moved, &ChannelModel::lengthChanged);
        moved.moveChannel(c.from, c.to);
        QList<int> order;
        for (Channel *channel : moved.channels())
            order.append(channel->channelNumber());
        EXPECT_EQ(order, c.order) << c.from << "->" << c.to;
        EXPECT_EQ(length.count(), 0);
        EXPECT_EQ(memberMoved.count(), order == QList<int>({1, 2, 3}) ? 0 : 1);
        // Each persistent index was taken at the old row, so its present row must still lead to
        // the same channel.
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(moved.channel(rows.at(row).row()), abc().at(row)) << c.from << "->" << c.to;
    }
}

// Going from 1, 2, 3 to 3, 1 takes one move and one removal. A reset would invalidate persistent
// indexes, whereas here the one on channel 3 follows it from row 2 to row 0.
TEST_F(ChannelModelTest, SetChannelsMovesAndRemovesWithoutAReset)
{
    fill(model, abc());
    const QPersistentModelIndex c(model.index(2));
    QSignalSpy reset(&model, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy moved(&model, &ChannelModel::memberMoved);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.setChannels({input(3), input(1)});
    EXPECT_EQ(model.channels(), (QList<Channel *>{input(3), input(1)}));
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(c.row(), 0);

    model.setChannels({input(4), input(3), input(1)});
    EXPECT_EQ(model.channels(), (QList<Channel *>{input(4), input(3), input(1)}));
    EXPECT_EQ(reset.count(), 0);
}

// After channel 4 goes in at the front, the rows are 4, 1, 2, 3 and all four indexes are
// rewritten. Removing row 1 gives channel 1 the index -1 and pulls channels 2 and 3 up to 1 and 2.
TEST_F(ChannelModelTest, PinnedRowsAreStoredForEveryChannelWhoseRowChanged)
{
    PinnedChannelModel pinned;
    UiTest::testModel(&pinned);
    for (Channel *channel : abc())
        place(channel, -1, -1);
    fill(pinned, abc());
    EXPECT_EQ(input(3)->pinnedIndex(), 2);

    Channel *d = input(4);
    place(d, -1, -1);
    ASSERT_TRUE(pinned.insertRow(0, d));
    const QList<int> expected = {0, 1, 2, 3};
    QList<int> stored;
    for (Channel *channel : pinned.channels())
        stored.append(channel->pinnedIndex());
    EXPECT_EQ(stored, expected);

    pinned.removeRow(1);
    EXPECT_EQ(input(1)->pinnedIndex(), -1);
    EXPECT_EQ(input(2)->pinnedIndex(), 1);
    EXPECT_EQ(input(3)->pinnedIndex(), 2);

    pinned.moveChannel(0, 2);
    EXPECT_EQ(d->pinnedIndex(), 2);
    EXPECT_EQ(input(2)->pinnedIndex(), 0);
}

TEST_F(ChannelModelTest, BadInputWarnsOrIsRefusedAndChangesNothing)
{
    fill(model, abc());
    UiTest::LogCapture log;
    QSignalSpy length(&model, &ChannelModel::lengthChanged);
    model.appendRow(nullptr);
    EXPECT_FALSE(model.insertRow(0, nullptr));
    EXPECT_TRUE(log.contains("Null Channel object"));
    // With three rows, 4 lies beyond even the append position.
    EXPECT_FALSE(model.insertRow(4, input(5)));
    EXPECT_FALSE(model.insertRow(-1, input(5)));
    EXPECT_EQ(model.removeRow(99), nullptr);
    EXPECT_TRUE(log.contains("Failed to remove row at: 99"));
    EXPECT_EQ(model.removeChannel(input(9)), nullptr);
    EXPECT_EQ(model.channel(99), nullptr);
    EXPECT_EQ(model.channel(-1), nullptr);
    EXPECT_EQ(model.indexOf(nullptr), -1);
    EXPECT_FALSE(model.containsChannel(nullptr));
    model.moveChannel(-1, 2);
    model.moveChannel(0, 3);
    EXPECT_EQ(length.count(), 0);
    EXPECT_EQ(model.channels(), abc());
    EXPECT_FALSE(model.data(model.index(0), ChannelModel::MembersRole + 1).isValid());
}

// The copy replaces channel 9 instead of adding to it. A refused source, be it a model of another
// type or null, leaves the earlier contents in place.
TEST_F(ChannelModelTest, CopyTakesAnotherChannelModelOnly)
{
    fill(model, abc());
    ChannelModel copy;
    copy.appendRow(input(9));
    EXPECT_TRUE(copy.copyFrom(&model));
    EXPECT_EQ(copy.channels(), abc());
    EXPECT_FALSE(copy.copyFrom(input(1)->members()));
    EXPECT_FALSE(copy.copyFrom(nullptr));
    EXPECT_EQ(copy.channels(), abc());
}

TEST_F(ChannelModelTest, RolesShowTheChannelAndItsBlocks)
{
    fill(model, abc());
    const QHash<int, QByteArray> names = model.roleNames();
    // The numbers are written out so that reordering the role enum fails here; 257 is Qt::UserRole
    // + 1.
    EXPECT_EQ(names.value(257), "channel");
    EXPECT_EQ(names.value(259), "type");
    EXPECT_EQ(names.value(268), "members");
    EXPECT_EQ(model.data(model.index(1), 257).value<Channel *>(), input(2));
    EXPECT_EQ(model.data(model.index(1), 258).toString(), input(2)->name());
    EXPECT_EQ(model.data(model.index(1), 259).toInt(), int(OrvennaTypes::StripTypeInput));
    EXPECT_EQ(model.data(model.index(1), 268).value<GroupMembersModel *>(), input(2)->members());
    EXPECT_FALSE(model.data(model.index(5), 257).isValid());
}

} // namespace
