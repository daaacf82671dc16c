/*
 * Checks the JSON that the bus channel, equaliser and multi-band serializers write when parts of
 * their source are missing. A small preset tree is read into a serializer, which then serves as
 * the source for toJson, so no live channel is needed. A gap inside a list has to come out as
 * null, because a send, band or processor is known by its position. A block that is absent as a
 * whole has no key in the output.
 */
#include "pluginhost/serializers/BusChannelSerializer.h"
#include "pluginhost/serializers/EqualiserSerializer.h"
#include "pluginhost/serializers/InputChannelSerializer.h"
#include "pluginhost/serializers/MultiBandDynamicsSerializer.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gmock/gmock.h>

using namespace Orvenna::Core;

namespace {

// A source lacking its middle send, band and processor: a preset tree read back, which offers the
// same faces as a live channel.
const QJsonObject gappedBus{
    {"busMode", 1},
    {"busSends", QJsonArray{QJsonObject{{"gain", -1.0}}, 4, QJsonObject{{"gain", -3.0}}}},
    {"equaliser",
     QJsonObject{{"bands", QJsonArray{QJsonObject{{"gain", 1.0}}, 7, QJsonObject{{"gain", 3.0}}}}}},
    {"multiband",
     QJsonObject{{"processors", QJsonArray{QJsonObject{{"gain", 1.0}}, 3, QJsonObject{{"gain", 3.0}}}}}},
};

// The tree needs "busChannel" as its outer key, the same shape toJson writes, so written output
// can be wrapped and passed in again.
std::unique_ptr<BusChannelSerializer> read(const QJsonObject &document)
{
    return BusChannelSerializer::fromJson(QJsonDocument(document), nullptr);
}

TEST(SerializerWritingTest, AMissingSendBandOrProcessorKeepsItsPlaceAsNull)
{
    // The middle entries of gappedBus are the plain numbers 4, 7 and 3, which cannot be read as
    // objects and so count as missing.
    const auto source = read({{"busChannel", gappedBus}});
    ASSERT_NE(source, nullptr);
    const QJsonObject written = BusChannelSerializer::toJson(*source).value("busChannel").toObject();

    const QJsonArray sends = written.value("busSends").toArray();
    const QJsonArray bands = written.value("equaliser").toObject().value("bands").toArray();
    const QJsonArray processors = written.value("multiband").toObject().value("processors").toArray();
    for (const QJsonArray &array : {sends, bands, processors}) {
        // A writer that dropped the gap would give 2 entries, with the third one moved to index 1.
        ASSERT_EQ(array.size(), 3);
        EXPECT_TRUE(array.at(0).isObject());
        EXPECT_TRUE(array.at(1).isNull());
        EXPECT_TRUE(array.at(2).isObject());
    }

    // Read back, the third of each is still the third.
    const auto again = read({{"busChannel", written}});
    // Indexes start at 0, so 1 is the gap and 2 the last send, whose gain of -3 tells it from the
    // first with -1.
    EXPECT_EQ(again->busSendFor(1), nullptr);
    ASSERT_NE(again->busSendFor(2), nullptr);
    EXPECT_EQ(again->busSendFor(2)->gain(), -3.0f);
    const CopyableChannelBlocks blocks = again->copyableBlocks();
    ASSERT_NE(blocks.equaliser, nullptr);
    EXPECT_EQ(blocks.equaliser->copyableBand(1), nullptr);
    ASSERT_NE(blocks.equaliser->copyableBand(2), nullptr);
    EXPECT_EQ(blocks.equaliser->copyableBand(2)->gain(), 3.0f);
    ASSERT_NE(blocks.multiBandDynamics, nullptr);
    EXPECT_EQ(blocks.multiBandDynamics->copyableProcessor(1), nullptr);
    ASSERT_NE(blocks.multiBandDynamics->copyableProcessor(2), nullptr);
    EXPECT_EQ(blocks.multiBandDynamics->copyableProcessor(2)->gain(), 3.0f);
}

TEST(SerializerWritingTest, AnAbsentBlockIsLeftOutAndTheListsStayArrays)
{
    const auto source = read({{"busChannel", QJsonObject{{"name", "Bus"}, {"pan", QJsonObject{}}}}});
    const QJsonObject written = BusChannelSerializer::toJson(*source).value("busChannel").toObject();
    // Name and pan are all the source gives; the plain values are still written, while "equaliser"
    // and "multiband" do not appear.
    EXPECT_THAT(written.keys(), testing::UnorderedElementsAre("name", "stereoMode", "gain", "mute",
                                                              "eqDynOrder", "pan", "busSends", "busMode"));
    EXPECT_TRUE(written.value("busSends").isArray());
    // QJsonObject returns its keys sorted, so a plain list comparison is enough here.
    EXPECT_EQ(written.value("pan").toObject().keys(), (QStringList{"balance", "lcrBlend", "lrmSendGain"}));

    const QJsonObject equaliser = EqualiserSerializer::toJson(EqualiserSerializer({}));
    EXPECT_EQ(equaliser, (QJsonObject{{"enabled", false}, {"bands", QJsonArray{}}}));
    const QJsonObject multiband = MultiBandDynamicsSerializer::toJson(MultiBandDynamicsSerializer({}));
    EXPECT_FALSE(multiband.contains("passband"));
    // The three processors are fixed places and are written as three nulls, unlike the bands
    // above, whose list is simply empty.
    EXPECT_EQ(multiband.value("processors").toArray(),
              (QJsonArray{QJsonValue(), QJsonValue(), QJsonValue()}));
}

} // namespace
