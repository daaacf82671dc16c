/*
 * Checks the address strings that a tree of builder objects produces, starting from a channel, a
 * solo channel or the graphic equaliser model. A parameterised suite walks from one channel
 * builder down through its children, each table row pairing a lambda that returns an address with
 * the text expected from it. Separate tests cover what a single row cannot show: a band counter
 * that advances with each call, numbers handed down to children, blocks a solo channel lacks, and
 * children destroyed along with their top builder.
 */
#include "model/addresses/ChannelOscAddressBuilder.h"
#include "model/addresses/GraphicsEqualiserModelOscAddressBuilder.h"
#include "model/addresses/SoloChannelOscAddressBuilder.h"

#include <QPointer>

#include <gmock/gmock.h>

#include <ostream>

#include <functional>

namespace {

using namespace OrvennaCore;

// Turns a null builder into the text "<null>", so an absent child fails the comparison instead of
// crashing the run. It guards only the last builder of a chain: a null in the middle would already
// have been dereferenced by the lambda.
QString addressOf(IOscAddressBuilder *builder)
{
    return builder ? builder->address() : QStringLiteral("<null>");
}

// One row of the address table. The lambda receives a fresh channel builder and returns the text
// to compare, while block only labels the row in output.
struct TreeCase
{
    const char *block;
    std::function<QString(IChannelOscAddressBuilder &)> address;
    const char *expected;
};

// GoogleTest finds this operator by argument-dependent lookup, so it has to stay in the namespace
// of TreeCase. Without it a failing row would be printed as raw bytes.
std::ostream &operator<<(std::ostream &os, const TreeCase &c)
{
    return os << c.block;
}

class ChannelTreeTest : public testing::TestWithParam<TreeCase>
{
};

TEST_P(ChannelTreeTest, GivesTheDocumentedAddress)
{
    // Each row builds its own channel, so children created by one row cannot influence another.
    // Root and number are joined by a slash: "/channel" and 5 give "/channel/5".
    ChannelOscAddressBuilder channel(5, QStringLiteral("/channel"));
    EXPECT_EQ(GetParam().address(channel), QString::fromUtf8(GetParam().expected)) << GetParam().block;
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, ChannelTreeTest,
    testing::Values(
        TreeCase{"channel", [](IChannelOscAddressBuilder &c) { return c.address(); }, "/channel/5"},
        TreeCase{"input", [](IChannelOscAddressBuilder &c) { return addressOf(c.createInputBuilder()); },
                 "/channel/5/input"},
        TreeCase{"receiver",
                 [](IChannelOscAddressBuilder &c) {
                     // The receiver adds only an index below the input, hence "/channel/5/input/0"
                     // with no segment name of its own.
                     return addressOf(c.createInputBuilder()->createReceiverBuilder());
                 },
                 "/channel/5/input/0"},
        TreeCase{"valvix", [](IChannelOscAddressBuilder &c) { return addressOf(c.createValvixBuilder()); },
                 "/channel/5/tube"},
        TreeCase{"output", [](IChannelOscAddressBuilder &c) { return addressOf(c.createOutputBuilder()); },
                 "/channel/5/output"},
        TreeCase{"insert 0",
                 [](IChannelOscAddressBuilder &c) { return addressOf(c.createFirstInsertBuilder()); },
                 "/channel/5/insert/0"},
        TreeCase{"insert 1",
                 [](IChannelOscAddressBuilder &c) { return addressOf(c.createSecondInsertBuilder()); },
                 "/channel/5/insert/1"},
        TreeCase{"insert 2 leaf",
                 [](IChannelOscAddressBuilder &c) {
                     // Inserts count from zero, so the third one has index 2. The leaf below it
                     // appends nothing further to "/channel/5/insert/2".
                     return addressOf(c.createThirdInsertBuilder()->createInsertLeafBuilder());
                 },
                 "/channel/5/insert/2"},
        TreeCase{"panner", [](IChannelOscAddressBuilder &c) { return addressOf(c.createPannerBuilder()); },
                 "/channel/5/pan"},
        TreeCase{"bus sends",
                 [](IChannelOscAddressBuilder &c) { return addressOf(c.createBusSendsBuilder()); },
                 "/channel/5/bussend"},
        TreeCase{"send to bus 12",
                 [](IChannelOscAddressBuilder &c) {
                     // The bus number goes into the address unchanged: 12 ends up as "bussend/12".
                     return addressOf(c.createBusSendsBuilder()->createBusSendBuilder(12));
                 },
                 "/channel/5/bussend/12"},
        TreeCase{"equaliser",
                 [](IChannelOscAddressBuilder &c) { return addressOf(c.createEqualiserBuilder()); },
                 "/channel/5/eq"},
        TreeCase{"eq filter pair",
                 [](IChannelOscAddressBuilder &c) {
                     return c.createEqualiserBuilder()->createFiltersBuilder()->address();
                 },
                 ""},
        TreeCase{"eq first filter",
                 [](IChannelOscAddressBuilder &c) {
                     // The filters sit under "/channel/5/filters" and not under the
                     // "/channel/5/eq" of their parent builder. Their order is reversed too: the
                     // first filter is band 1 and the second is band 0.
                     return addressOf(
                         c.createEqualiserBuilder()->createFiltersBuilder()->createFirstFilterBuilder());
                 },
                 "/channel/5/filters/band/1"},
        TreeCase{"eq second filter",
                 [](IChannelOscAddressBuilder &c) {
                     return addressOf(
                         c.createEqualiserBuilder()->createFiltersBuilder()->createSecondFilterBuilder());
                 },
                 "/channel/5/filters/band/0"},
        TreeCase{"dynamics",
                 [](IChannelOscAddressBuilder &c) { return addressOf(c.createDynamicsBuilder()); },
                 "/channel/5/dynamics"},
        TreeCase{"lower first",
                 [](IChannelOscAddressBuilder &c) {
                     // The lower pair counts upwards, first filter band 0 and second band 1,
                     // unlike the upper pair below.
                     return addressOf(
                         c.createDynamicsBuilder()->createLowerFiltersBuilder()->createFirstFilterBuilder());
                 },
                 "/channel/5/dynamics/band/0"},
        TreeCase{"lower second",
                 [](IChannelOscAddressBuilder &c) {
                     return addressOf(
                         c.createDynamicsBuilder()->createLowerFiltersBuilder()->createSecondFilterBuilder());
                 },
                 "/channel/5/dynamics/band/1"},
        TreeCase{"upper first",
                 [](IChannelOscAddressBuilder &c) {
                     // The upper pair runs downwards: its first filter is band 3 and its second is
                     // band 2. Swapping the two would still give valid-looking addresses, so only
                     // these rows would reveal it.
                     return addressOf(
                         c.createDynamicsBuilder()->createUpperFiltersBuilder()->createFirstFilterBuilder());
                 },
                 "/channel/5/dynamics/band/3"},
        TreeCase{"upper second",
                 [](IChannelOscAddressBuilder &c) {
                     return addressOf(
                         c.createDynamicsBuilder()->createUpperFiltersBuilder()->createSecondFilterBuilder());
                 },
                 "/channel/5/dynamics/band/2"},
        TreeCase{"upper pair",
                 [](IChannelOscAddressBuilder &c) {
                     return c.createDynamicsBuilder()->createUpperFiltersBuilder()->address();
                 },
                 ""}));

TEST(EqualiserBuilderTest, BandsCountFromZeroPerEqualiserBuilder)
{
    // Every call to createNextBandBuilder moves a counter on, so four calls on one equaliser
    // builder give bands 0 to 3 and the order of calls decides the address.
    ChannelOscAddressBuilder channel(5, QStringLiteral("/channel"));
    IEqualiserOscAddressBuilder *eq = channel.createEqualiserBuilder();
    QStringList bands;
    for (int i = 0; i < 4; ++i)
        bands << eq->createNextBandBuilder()->address();
    EXPECT_EQ(bands, (QStringList{"/channel/5/eq/band/0", "/channel/5/eq/band/1", "/channel/5/eq/band/2",
                                  "/channel/5/eq/band/3"}));
    // A second equaliser builder from the same channel starts at band 0 again, which shows that
    // the counter belongs to the equaliser builder and not to the channel.
    EXPECT_EQ(channel.createEqualiserBuilder()->createNextBandBuilder()->address(),
              QStringLiteral("/channel/5/eq/band/0"));
}

TEST(DynamicsBuilderTest, ProcessorsInInterfaceOrderCarryTheirBands)
{
    ChannelOscAddressBuilder channel(5, QStringLiteral("/channel"));
    IDynamicsOscAddressBuilder *dynamics = channel.createDynamicsBuilder();
    // The processors are created in the order 0, 2, 1, 3, and the bands array below must keep that
    // same order because both are read with one index.
    const IDynamicsProcessorOscAddressBuilder *processors[] = {
        dynamics->createBand0ProcessorBuilder(), dynamics->createBand2ProcessorBuilder(),
        dynamics->createBand1ProcessorBuilder(), dynamics->createBand3ProcessorBuilder()};
    const quint16 bands[] = {0, 2, 1, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(processors[i]->address(), QStringLiteral("/channel/5/dynamics/band/%1").arg(bands[i]));
        EXPECT_EQ(processors[i]->bandIndex(), bands[i]);
        // number() is the channel number handed down from the top, while bandIndex() is the
        // position within the dynamics block.
        EXPECT_EQ(processors[i]->number(), 5);
    }
}

TEST(ChannelBuilderTest, NumbersAtTheEdgesAndHandedDown)
{
    // Zero is an ordinary channel number here and still appears in the address.
    EXPECT_EQ(ChannelOscAddressBuilder(0, QStringLiteral("/channel")).address(),
              QStringLiteral("/channel/0"));
    // 65535 is the largest 16-bit unsigned value. The root is given without its leading slash, yet
    // the address has exactly one in front.
    ChannelOscAddressBuilder top(65535, QStringLiteral("channel"));
    EXPECT_EQ(top.address(), QStringLiteral("/channel/65535"));
    // The number must survive two levels of children without being narrowed.
    EXPECT_EQ(top.createInputBuilder()->createReceiverBuilder()->number(), 65535);
    EXPECT_EQ(top.createThirdInsertBuilder()->insertIndex(), 2);
}

TEST(ChannelBuilderTest, ChildrenDieWithTheirTopBuilder)
{
    QPointer<QObject> child;
    {
        ChannelOscAddressBuilder top(1, QStringLiteral("/channel"));
        // The cast gives null if the builder is not a QObject, in which case the assertion below
        // stops the test; otherwise the final check would succeed without proving anything.
        // QPointer then clears itself when the object is destroyed.
        child = dynamic_cast<QObject *>(top.createEqualiserBuilder()->createNextBandBuilder());
        ASSERT_FALSE(child.isNull());
    }
    EXPECT_TRUE(child.isNull());
}

TEST(SoloChannelBuilderTest, HasNoValvixThirdInsertOrBusSends)
{
    // Only a number is passed, as the "/solo" root comes from the builder itself.
    SoloChannelOscAddressBuilder solo(100);
    EXPECT_EQ(solo.address(), QStringLiteral("/solo/100"));
    // Blocks a solo channel lacks are reported as null, so code walking the tree must check these
    // three before chaining another call.
    EXPECT_EQ(solo.createValvixBuilder(), nullptr);
    EXPECT_EQ(solo.createThirdInsertBuilder(), nullptr);
    EXPECT_EQ(solo.createBusSendsBuilder(), nullptr);
    EXPECT_EQ(solo.createInputBuilder()->address(), QStringLiteral("/solo/100/input"));
    // The general and the solo-specific input builders must agree on one address.
    EXPECT_EQ(solo.createSoloInputBuilder()->address(), QStringLiteral("/solo/100/input"));
    EXPECT_EQ(solo.createSoloOutputBuilder()->address(), QStringLiteral("/solo/100/output"));
    EXPECT_EQ(solo.createSecondInsertBuilder()->address(), QStringLiteral("/solo/100/insert/1"));
    EXPECT_EQ(solo.createEqualiserBuilder()->createNextBandBuilder()->address(),
              QStringLiteral("/solo/100/eq/band/0"));
}

TEST(GraphicsEqualiserBuilderTest, GivesModelEqualiserSourceAndSignalAddresses)
{
    // The model address carries no number; it appears only with the equaliser below it, where 3
    // gives "/graphiceq/3". Source and signal addresses are read from that same builder, not from
    // further children.
    GraphicsEqualiserModelOscAddressBuilder model;
    EXPECT_EQ(model.address(), QStringLiteral("/graphiceq"));
    IGraphicsEqualiserOscAddressBuilder *geq = model.createGraphicEqualiserBuilder(3);
    EXPECT_EQ(geq->number(), 3);
    EXPECT_EQ(geq->address(), QStringLiteral("/graphiceq/3"));
    EXPECT_EQ(geq->sourceAddress(), QStringLiteral("/graphiceq/3/source"));
    EXPECT_EQ(geq->signalAddress(), QStringLiteral("/graphiceq/3/signal"));
}

} // namespace
