/*
 * Drives ReceiverSocketSerializer in both directions against real sockets. Reading tests build a
 * JSON object, hand it over with a registry filled by the fixture, and look at which sender the
 * route finds or which properties the object admits to holding. Writing tests route a receiver to
 * a sender, call toJson and inspect the keys, and one of them feeds the result back to the reader.
 * A route finds a sender only once that sender has been added with matching place, type and
 * number, so setup comes first in the tests that expect a match.
 */
#include "tests/pluginhost/serializers/SerializerTestSupport.h"

#include "pluginhost/serializers/ReceiverSocketSerializer.h"

#include <gmock/gmock.h>

#include <set>

using namespace Orvenna::Core;
using SerializerTest::SocketPlace;
using testing::UnorderedElementsAre;

namespace {

constexpr int InternalSocket = 1;
// The writing tests rely on a difference between two types: a routed sender of this one yields
// gain and phantom properties, while one of type 10 yields no properties object at all.
constexpr int LocalAnalogInput = 2;
constexpr int LineInput = 10;

QJsonObject internalRoute(int id)
{
    // There is deliberately no version key here: its absence is what makes the reader renumber
    // some ids. The place values equal the defaults of SocketPlace, so a sender added without a
    // place matches.
    return {{"portType", 0},   {"portNumber", 0},        {"portDeviceType", 1},
            {"deviceType", 3}, {"deviceNumber", 0},      {"cardType", 6},
            {"cardNumber", 0}, {"type", InternalSocket}, {"id", id}};
}

QJsonObject routed(const QJsonObject &route)
{
    return {{"route", route}};
}

QJsonObject with(QJsonObject object, const QString &key, const QJsonValue &value)
{
    // The object is a by-value copy, so the caller's route stays as it was. An existing key is
    // replaced, which is how the cases below override a single field.
    object.insert(key, value);
    return object;
}

class ReceiverSocketSerializerTest : public testing::Test
{
protected:
    // The hardware number of the sender the object's route finds, -1 for none.
    int foundId(const QJsonObject &object)
    {
        // Locking yields a shared pointer that keeps the sender alive after the temporary
        // serializer is gone. -1 cannot be mistaken for a match, because 0 is a real socket number
        // in these tests.
        const auto sender = ReceiverSocketSerializer(object, sockets.registry).routedSocket().lock();
        return sender ? sender->hardwareNumber() : -1;
    }

    // Holds strong references to the senders and their socket information; the links read back in
    // these tests are weak and have to be locked. Each test gets a fresh fixture, so no sockets
    // carry over.
    SerializerTest::SocketSetup sockets;
};

TEST_F(ReceiverSocketSerializerTest, UnversionedRoutesToInternalSocketsAreRenumbered)
{
    struct Case
    {
        int stored;
        int found;
    };
    // The rows sit on the edges of the moved ranges: 1440 to 1919 move up by 480, 1920 to 2189 by
    // 720, and 2700 to 2759 by 300, while the neighbours 1439, 2190 and 2760 stay. The move is
    // applied once: 1440 becomes 1920 and is not moved on to 2640, although 1920 itself would be.
    const std::vector<Case> cases = {{1439, 1439}, {1440, 1920}, {1919, 2399}, {1920, 2640}, {2189, 2909},
                                     {2190, 2190}, {2700, 3000}, {2759, 3059}, {2760, 2760}};
    // Senders exist for both the stored and the expected id, so a wrong renumbering finds the
    // wrong sender instead of none. The set drops duplicates: 1920 is the result of 1440 and also
    // a stored id.
    std::set<int> ids;
    for (const Case &c : cases)
        ids.insert({c.stored, c.found});
    for (int id : ids)
        sockets.addSender(InternalSocket, quint16(id));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(foundId(routed(internalRoute(c.stored))), c.found);
    }
}

TEST_F(ReceiverSocketSerializerTest, VersionedRoutesAndOtherSocketsKeepTheirId)
{
    SocketPlace otherCard;
    otherCard.cardType = 7;
    // 1920 is what 1440 would become if it were renumbered. With both numbers present on either
    // card and for either socket type, a wrong move would find a sender with number 1920, not just
    // fail.
    for (quint16 id : {1440, 1920}) {
        sockets.addSender(InternalSocket, id);
        sockets.addSender(InternalSocket, id, otherCard);
        sockets.addSender(LocalAnalogInput, id);
    }
    // Each row changes one thing that switches renumbering off. The text "old" shows that the
    // version key need not hold a number to count.
    const std::vector<std::pair<const char *, QJsonObject>> cases = {
        {"version 3", with(internalRoute(1440), "version", 3)},
        {"any version", with(internalRoute(1440), "version", "old")},
        {"card type 7", with(internalRoute(1440), "cardType", 7)},
        {"socket type 2", with(internalRoute(1440), "type", LocalAnalogInput)},
    };
    for (const auto &[name, route] : cases) {
        SCOPED_TRACE(name);
        const auto sender = ReceiverSocketSerializer(routed(route), sockets.registry).routedSocket().lock();
        ASSERT_TRUE(sender);
        EXPECT_EQ(sender->hardwareNumber(), 1440);
        EXPECT_EQ(sender->socketType(), route.value("type").toInt());
        EXPECT_EQ(sender->socketInfo().lock()->cardType(), route.value("cardType").toInt());
    }
}

TEST_F(ReceiverSocketSerializerTest, BrokenOrUnmatchedRoutesFindNoSender)
{
    sockets.addSender(InternalSocket, 5);
    sockets.addSender(InternalSocket, 0);
    // The sender's card number is 0, so reading the missing key as 0 would have found socket 5.
    // Finding none shows that an incomplete route is refused, not filled with defaults.
    QJsonObject withoutCardNumber = with(internalRoute(5), "version", 3);
    withoutCardNumber.remove("cardNumber");
    const std::vector<std::pair<const char *, QJsonObject>> cases = {
        {"no route", {}},
        {"route not an object", {{"route", 5}}},
        {"no cardNumber", routed(withoutCardNumber)},
        {"no sender with the id", routed(with(internalRoute(6), "version", 3))},
        {"port number of another port", routed(with(internalRoute(5), "portNumber", 1))},
    };
    for (const auto &[name, object] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(foundId(object), -1);
    }
    // A fraction reads as 0: socket 0, not socket 5.
    EXPECT_EQ(foundId(routed(with(with(internalRoute(5), "version", 3), "id", 5.5))), 0);
    EXPECT_TRUE(ReceiverSocketSerializer(routed(internalRoute(5)), nullptr).routedSocket().expired());
}

TEST_F(ReceiverSocketSerializerTest, PropertiesAnswerOnlyWhatTheyHoldInTheirType)
{
    struct Case
    {
        const char *name;
        QJsonObject object;
        std::vector<bool> has; // trim, gain, phantom, pad, frequency, src, switch mic
        float gain;
        int frequency;
    };
    // Presence and value are separate answers. A gain of 0 counts as present, a gain of true does
    // not, and flags need a real JSON boolean, so 1 and 0 are ignored. Frequency goes by its key
    // alone: the text "x" is reported as present yet reads as 0.
    const std::vector<Case> cases = {
        {"gain 0", {{"properties", QJsonObject{{"gain", 0}}}}, {0, 1, 0, 0, 0, 0, 0}, 0.0f, 0},
        {"gain true", {{"properties", QJsonObject{{"gain", true}}}}, {0, 0, 0, 0, 0, 0, 0}, 0.0f, 0},
        {"frequency text", {{"properties", QJsonObject{{"frequency", "x"}}}}, {0, 0, 0, 0, 1, 0, 0}, 0.0f, 0},
        {"all",
         {{"properties", QJsonObject{{"trim", -3.5},
                                     {"gain", 24.5},
                                     {"phantom", true},
                                     {"pad", false},
                                     {"frequency", 440},
                                     {"src", true},
                                     {"switchMic", true}}}},
         {1, 1, 1, 1, 1, 1, 1},
         24.5f,
         440},
        {"flags as numbers",
         {{"properties", QJsonObject{{"phantom", 1}, {"src", 0}}}},
         {0, 0, 0, 0, 0, 0, 0},
         0,
         0},
        {"properties not an object", {{"properties", QJsonArray{1}}}, {0, 0, 0, 0, 0, 0, 0}, 0.0f, 0},
        {"no properties", {}, {0, 0, 0, 0, 0, 0, 0}, 0.0f, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ReceiverSocketSerializer socket(c.object, sockets.registry);
        const ICopyableSenderSocketProperties *properties = socket.routedSocketProperties();
        // The serializer is its own properties object, even when the JSON holds none. Callers
        // therefore have to ask the has methods and cannot use a null pointer as the sign of
        // absence.
        ASSERT_EQ(properties, &socket);
        // Compared by position, so this order has to follow that of the has column in the table.
        const std::vector<bool> has = {
            properties->hasTrimProperty(),           properties->hasGainProperty(),
            properties->hasPhantomPowerProperty(),   properties->hasPadProperty(),
            properties->hasFrequencyProperty(),      properties->hasSampleRateConvertProperty(),
            properties->hasMicLineInSwitchProperty()};
        EXPECT_EQ(has, c.has);
        EXPECT_FLOAT_EQ(properties->gain(), c.gain);
        EXPECT_EQ(properties->frequency(), c.frequency);
    }
    // Index 3 is the row named "all"; a row inserted before it would shift this lookup.
    const ReceiverSocketSerializer all(cases[3].object, sockets.registry);
    EXPECT_FLOAT_EQ(all.trim(), -3.5f);
    EXPECT_TRUE(all.phantomPower());
    EXPECT_FALSE(all.padEnabled());
    EXPECT_TRUE(all.sampleRateConvert());
    EXPECT_TRUE(all.socketSwitchedToMic());
}

TEST_F(ReceiverSocketSerializerTest, ARoutedSocketIsWrittenWithVersion3AndReadBackToItsSender)
{
    // Each field differs from its default in SocketPlace, so a value that was left out or taken
    // from a default would show up in the written route.
    SocketPlace local;
    local.portType = 1;
    local.portNumber = 1;
    local.portDeviceType = 2;
    local.deviceType = 1;
    local.deviceNumber = 1;
    local.cardType = 2;
    local.cardNumber = 3;
    auto sender = sockets.addSender(LocalAnalogInput, 4, local);
    sender->setGain(31.0f);
    sender->setPhantomPower(true);
    auto receiver = sockets.addReceiver();
    receiver->routeTo(sender);

    const QJsonObject object = ReceiverSocketSerializer::toJson(*receiver, true);
    EXPECT_EQ(object.value("route").toObject(), (QJsonObject{{"version", 3},
                                                             {"portType", 1},
                                                             {"portNumber", 1},
                                                             {"portDeviceType", 2},
                                                             {"deviceType", 1},
                                                             {"deviceNumber", 1},
                                                             {"cardType", 2},
                                                             {"cardNumber", 3},
                                                             {"type", LocalAnalogInput},
                                                             {"id", 4}}));
    // Only what this kind of sender offers is written; the match is exact, so an extra key such as
    // "pad" would fail.
    EXPECT_THAT(object.value("properties").toObject().keys(), UnorderedElementsAre("gain", "phantom"));

    const ReceiverSocketSerializer stored(object, sockets.registry);
    EXPECT_EQ(stored.routedSocket().lock(), sender);
    EXPECT_FLOAT_EQ(stored.gain(), sender->gain());
    EXPECT_TRUE(stored.phantomPower());
}

TEST_F(ReceiverSocketSerializerTest, WhatIsNotThereIsNotWritten)
{
    auto withProperties = sockets.addSender(LocalAnalogInput, 1);
    auto withoutProperties = sockets.addSender(LineInput, 2);
    auto receiver = sockets.addReceiver();

    EXPECT_TRUE(ReceiverSocketSerializer::toJson(*receiver, true).isEmpty());

    receiver->routeTo(withProperties);
    // The sender does have properties; passing false is what leaves them out.
    EXPECT_EQ(ReceiverSocketSerializer::toJson(*receiver, false).keys(), QStringList{"route"});

    receiver->routeTo(withoutProperties);
    const QJsonObject plain = ReceiverSocketSerializer::toJson(*receiver, true);
    EXPECT_EQ(plain.keys(), QStringList{"route"});
    const ReceiverSocketSerializer read(plain, sockets.registry);
    EXPECT_FALSE(read.hasFrequencyProperty());
    EXPECT_FALSE(read.hasGainProperty());

    // The sender's socket information is gone: no route, the properties stay.
    withProperties->setSocketInfo({});
    receiver->routeTo(withProperties);
    EXPECT_EQ(ReceiverSocketSerializer::toJson(*receiver, true).keys(), QStringList{"properties"});
}

} // namespace
