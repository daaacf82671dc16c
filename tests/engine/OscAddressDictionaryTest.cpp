/*
 * Checks the dictionary that translates between the numeric fields of a console message and OSC
 * address text, in both directions, and the reading of the first OSC argument into the message's
 * value. Most cases are table rows of a path and its fields. Encoding starts from a message built
 * from the fields; decoding starts from a default message, so a field the path does not set shows
 * up as 0. Encoding errors are observed through the debug log, since the path is returned all the
 * same.
 */
#include "tests/engine/LogCapture.h"

#include "engine/OscAddressDictionary.h"

#include <QtEndian>

#include <cstring>

#include <gtest/gtest.h>

using EMS::ConsoleMessage;
using EMS::OscAddressDictionary;

namespace {

// The expected result of one decode, in the order of the ConsoleMessage constructor.
struct Fields
{
    int kind;
    quint16 index;
    quint32 type;
    quint8 subIndex;
    int parameter; // -1: left as it was
};

class OscAddressDictionaryTest : public testing::Test
{
protected:
    ConsoleMessage decode(const QByteArray &packet) const
    {
        ConsoleMessage message;
        dictionary.fromOscPath(message, packet);
        return message;
    }

    // Reports the given text with each mismatch, because the callers loop over tables and the line
    // number alone would not tell the rows apart.
    static void expectFields(const ConsoleMessage &message, const Fields &fields, const QByteArray &what)
    {
        EXPECT_EQ(message.kind(), fields.kind) << what.constData();
        EXPECT_EQ(message.index(), fields.index) << what.constData();
        EXPECT_EQ(message.type(), fields.type) << what.constData();
        EXPECT_EQ(message.subIndex(), fields.subIndex) << what.constData();
        // A decode starts from a message whose parameter is 0, so "left as it was" is checked as
        // 0.
        EXPECT_EQ(int(message.parameter()), fields.parameter < 0 ? 0 : fields.parameter) << what.constData();
    }

    const OscAddressDictionary dictionary;
};

TEST_F(OscAddressDictionaryTest, TheTreeHoldsItsLevelsAndEntries)
{
    // These totals cover the whole tree, so adding or removing an address means changing them here
    // too.
    const auto census = dictionary.census();
    EXPECT_EQ(census.levels, 78);
    EXPECT_EQ(census.entries, 346);
}

TEST_F(OscAddressDictionaryTest, MessagesEncodeToTheirAddressesAndBack)
{
    struct Case
    {
        Fields fields;
        const char *path;
    };
    // Each row has to hold both ways. The number in a path does not go to the same field
    // everywhere: in /io/wrexa/1/3/inputmeter the 1 selects type 32 and the 3 is the index, while
    // /io/wrexa/2 selects type 33. A word has no fixed parameter number either: gain is 33 under
    // fader, 36 under bussend and 7 under an eq band.
    const Case cases[] = {
        {{1, 5, 1, 0, 30}, "/channel/5/input/trim"},
        {{1, 5, 1, 1, 0}, "/channel/5/input/1/leftsource"},
        {{1, 5, 0, 0, 201}, "/channel/5/stereo"},
        {{1, 12, 10, 0, 33}, "/channel/12/fader/gain"},
        {{1, 3, 5, 2, 7}, "/channel/3/eq/band/2/gain"},
        {{1, 3, 8, 4, 36}, "/channel/3/bussend/4/gain"},
        {{1, 88, 11, 0, 242}, "/channel/88/output/leftmeter"},
        {{2, 0, 1, 0, 81}, "/solo/0/input/afl"},
        {{2, 1, 3, 0, 8}, "/solo/1/delay/time"},
        {{9, 0, 32, 0, 152}, "/io/wrexa/1/wrexatype"},
        {{9, 3, 32, 0, 240}, "/io/wrexa/1/3/inputmeter"},
        {{9, 3, 10, 0, 134}, "/io/local/input/3/gain"},
        {{9, 0, 33, 0, 220}, "/io/wrexa/2/networkid"},
        {{9, 7, 9, 0, 54}, "/io/oscillator/input/7/frequency"},
        {{5, 2, 0, 0, 128}, "/fx/2/delay"},
        {{5, 2, 0, 0, 18}, "/fx/2/decay"},
        {{6, 4, 0, 10, 7}, "/graphiceq/4/band/10/gain"},
        {{7, 3, 8, 5, 37}, "/matrix/3/bussend/5/on"},
        {{4, 1, 0, 3, 242}, "/analyser/1/band/3/outputmeter"},
        {{0, 0, 0, 0, 9}, "/system/samplerate"},
    };
    for (const Case &c : cases) {
        const Fields &f = c.fields;
        const ConsoleMessage message(f.kind, f.index, f.type, f.subIndex, quint8(f.parameter), {});
        EXPECT_EQ(dictionary.toOscPath(message), QByteArray(c.path));
        ConsoleMessage decoded = decode(c.path);
        decoded.validate();
        EXPECT_TRUE(decoded.isValid()) << c.path;
        expectFields(decoded, f, c.path);
    }
}

TEST_F(OscAddressDictionaryTest, AddressesDecodeToTheirFields)
{
    struct Case
    {
        const char *path;
        Fields fields;
    };
    // Paths that decode but are not what encoding yields, or that stop part of the way. Upper case
    // is accepted, the unknown part xyz is stepped over, and source gives the same parameter 0 as
    // leftsource. Where a number is expected but x is found, the fields set so far stay:
    // /channel/x/fader/gain gives kind 1 and nothing more. A path without the leading slash sets
    // nothing.
    const Case cases[] = {
        {"/channel/5/input/1/source", {1, 5, 1, 1, 0}},
        {"/io/wrexa/1/madi/2/input/5/gain", {9, 5, 32, 2, 134}},
        {"/io/wordclock", {9, 0, 1, 0, 0}},
        {"/io/master", {9, 0, 0, 0, 0}},
        {"/CHANNEL/5/Input/TRIM", {1, 5, 1, 0, 30}},
        {"/channel/5/xyz/input/trim", {1, 5, 1, 0, 30}},
        {"/channel/5/eq/band/x/gain", {1, 5, 5, 0, -1}},
        {"/foo/bar", {0, 0, 0, 0, -1}},
        {"channel/5/input/trim", {0, 0, 0, 0, -1}},
        {"/channel", {0, 0, 0, 0, -1}},
        {"/channel/x/fader/gain", {1, 0, 0, 0, -1}},
        {"/io/local/input/5/signal", {9, 5, 10, 0, 160}},
        {"/io/host/input/2/signal", {9, 2, 21, 0, 160}},
        {"/io/omblermadi/output/2/source", {9, 2, 20, 0, 0}},
    };
    for (const Case &c : cases)
        expectFields(decode(c.path), c.fields, c.path);
}

TEST_F(OscAddressDictionaryTest, UndecodableAddressesLeaveTheCallersFields)
{
    // Starts from filled fields, unlike decode(), to tell a field that is left alone from one that
    // is set to 0.
    ConsoleMessage message(1, 9, 4, 0, 28, QVariant(1.0f));
    dictionary.fromOscPath(message, "channel/5/input/trim");
    EXPECT_EQ(message.kind(), 1);
    EXPECT_EQ(message.index(), 9);
    // The value is cleared even though the path was refused, so an old value cannot be taken for
    // the packet's.
    EXPECT_FALSE(message.value().isValid());
    dictionary.fromOscPath(message, "/foo/bar");
    // An unknown first part does write the kind, as 0, while the index keeps its 9.
    EXPECT_EQ(message.kind(), 0);
    EXPECT_EQ(message.index(), 9);
}

TEST_F(OscAddressDictionaryTest, InvalidMessagesAndKindsWithoutALevel)
{
    // Type 12 under kind 1 and kind 3 as a whole have no address, and the result is empty. Kind 8
    // below is different: it has a name but nothing under it, so the path ends at /monitor and the
    // error is logged.
    EXPECT_TRUE(dictionary.toOscPath(ConsoleMessage(1, 5, 12, 0, 30, {})).isEmpty());
    EXPECT_TRUE(dictionary.toOscPath(ConsoleMessage(3, 5, 0, 0, 30, {})).isEmpty());
    EngineTesting::LogCapture log;
    EXPECT_EQ(dictionary.toOscPath(ConsoleMessage(8, 1, 0, 0, 30, {})), QByteArray("/monitor"));
    // The numbers are the message's fields in constructor order, and the space at the end belongs
    // to the line.
    EXPECT_TRUE(log.contains(QtDebugMsg, "oscPath encoding error: 8.1.0.0.30 () "));
}

TEST_F(OscAddressDictionaryTest, AnUnknownParameterIsLoggedAndThePathStillReturned)
{
    EngineTesting::LogCapture log;
    const QByteArray path = dictionary.toOscPath(ConsoleMessage(1, 5, 10, 0, 99, {}));
    // Only the start is fixed; what stands in place of the unknown parameter 99 is left open.
    EXPECT_TRUE(path.startsWith("/channel/5/fader/"));
    EXPECT_TRUE(log.contains(QtDebugMsg, "oscPath encoding error: 1.5.10.0.99 () "));
}

// OSC sends its numbers in big-endian order whatever the machine uses: 7 becomes 00 00 00 07.
QByteArray bigEndian(quint32 word)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(word, bytes.data());
    return bytes;
}

TEST_F(OscAddressDictionaryTest, TheFirstOscArgumentBecomesTheValue)
{
    // OSC ends a string with a zero byte and pads it to a multiple of four: 21 characters and 3
    // zeros make 24. The length is given because a QByteArray made from the bare literal would
    // stop at the first zero.
    const QByteArray address("/channel/5/input/trim\0\0\0", 24);
    float half = 0.5f;
    quint32 halfBits = 0;
    // Copies the bits of the float instead of converting its value; 0.5f becomes 0x3f000000.
    std::memcpy(&halfBits, &half, 4);
    struct Case
    {
        QByteArray tail;
        QVariant expected;
    };
    // An i argument comes out unsigned, so the bits of -2 stay 0xfffffffe. Of several arguments
    // the first is used: the tags ",iff" take 8 bytes with padding, and the 7 follows them. Tags
    // that are unfinished, empty or not supported, and numbers cut short, give an int 0; a string
    // without its closing zero gives an empty QString.
    const Case cases[] = {
        {QByteArray(",f\0\0", 4) + bigEndian(halfBits), QVariant(0.5f)},
        {QByteArray(",i\0\0", 4) + bigEndian(0xfffffffe), QVariant(quint32(0xfffffffe))},
        {QByteArray(",s\0\0", 4) + QByteArray("abc\0", 4), QVariant(QByteArray("abc"))},
        {QByteArray(",s\0\0", 4) + QByteArray("abc", 3), QVariant(QString(""))},
        {QByteArray(",T\0\0", 4), QVariant(0)},
        {QByteArray(",iff\0\0\0\0", 8) + bigEndian(7) + bigEndian(0), QVariant(quint32(7))},
        {QByteArray(",iff\x01\x02\x03\x04", 8), QVariant(0)},
        {QByteArray(",i\0\0", 4) + QByteArray("\x01\x02", 2), QVariant(0)},
        {QByteArray(",f\0\0", 4) + QByteArray("\x01", 1), QVariant(0)},
        {QByteArray(",\0\0\0", 4), QVariant(0)},
    };
    for (const Case &c : cases) {
        const ConsoleMessage message = decode(address + c.tail);
        // Comparing two QVariants may convert between number types, so an int 0 and a quint32 0
        // could pass as equal; the type is therefore checked on its own.
        EXPECT_EQ(message.value().userType(), c.expected.userType()) << c.tail.toHex().constData();
        EXPECT_EQ(message.value(), c.expected) << c.tail.toHex().constData();
        EXPECT_EQ(message.parameter(), 30) << c.tail.toHex().constData();
    }
    // With no type tags at all the value stays null, which differs from the 0 of a damaged
    // argument.
    EXPECT_TRUE(decode(address).value().isNull());
}

TEST_F(OscAddressDictionaryTest, ReadFirstArgumentLeavesTheAddressAlone)
{
    // 13 characters and 3 zeros make 16 bytes, the tags take 4 and the number 4 more. The call
    // cuts the packet down to the bare address and puts the 3 into value.
    QByteArray packet = QByteArray("/io/wordclock\0\0\0,i\0\0", 20) + bigEndian(3);
    QVariant value;
    OscAddressDictionary::readFirstArgument(packet, value);
    EXPECT_EQ(packet, QByteArray("/io/wordclock"));
    EXPECT_EQ(value.toUInt(), 3u);
}

TEST_F(OscAddressDictionaryTest, ContainsParameterSearchesNumbersThenLevels)
{
    OscAddressDictionary::Entry number{30, nullptr};
    EXPECT_TRUE(OscAddressDictionary::containsParameter(number, 30));
    // 511 cut to eight bits would be 255, so this fails if the entry's number is narrowed before
    // it is compared.
    EXPECT_FALSE(OscAddressDictionary::containsParameter(OscAddressDictionary::Entry{511, nullptr}, 255));
}

} // namespace
