/*
 * Pins down how an engine message is laid out in bytes, read back, judged valid and written as
 * text. A frame is three head words, a payload padded to whole words and a checksum word, and its
 * first byte counts the words before the checksum. The cases share no state: each builds its own
 * messages, passes them through toFrame() or the parsing constructor where bytes matter, and
 * compares the outcome with fixed values.
 */
#include "engine/messages/EngineMessage.h"

#include <QtEndian>

#include <gtest/gtest.h>

using EMS::EngineMessage;

namespace {

quint32 wordAt(const QByteArray &frame, int offset)
{
    return qFromLittleEndian<quint32>(frame.constData() + offset);
}

TEST(EngineMessageTest, FrameSizeAndLengthByteFollowThePaddedPayload)
{
    struct Case
    {
        QByteArray payload;
        int frameSize;
        int lengthByte;
    };
    // The length byte is the 3 head words plus the payload words, and the checksum adds one more
    // word to the size. Three payload bytes pad to one word, so 3 + 1 = 4 and (4 + 1) * 4 = 20
    // bytes. The last row is the largest that fits: 1008 / 4 + 3 = 255.
    const Case cases[] = {
        {QByteArray(), 16, 3},
        {QByteArray("\x01\x02\x03", 3), 20, 4},
        {QByteArray(8, '\x7f'), 24, 5},
        {QByteArray(1008, '\x01'), 1024, 255},
    };
    for (const Case &c : cases) {
        EngineMessage message(24, 0, EngineMessage::Fader, EngineMessage::FaderGain, true);
        message.setPayload(c.payload);
        const QByteArray frame = message.toFrame(1);
        EXPECT_EQ(frame.size(), c.frameSize);
        EXPECT_EQ(quint8(frame.at(0)), c.lengthByte);
        EXPECT_EQ(quint8(frame.at(2)), 0xA5);
        EXPECT_EQ(quint8(frame.at(3)), 0xFF);
        const int words = c.lengthByte;
        // Words are counted from 0, so the length byte is also the index of the checksum word:
        // with 5 it is read at offset 20.
        EXPECT_EQ(wordAt(frame, 4 * words), EMS::frameChecksum(frame.constData(), words));
    }
}

TEST(EngineMessageTest, EmptyPayloadIsCheckedOverTheThreeHeadWords)
{
    const EngineMessage message(25, 3, EngineMessage::Fader, EngineMessage::FaderGain, true);
    const QByteArray frame = message.toFrame(5);
    EXPECT_EQ(wordAt(frame, 12), wordAt(frame, 0) + wordAt(frame, 4) + wordAt(frame, 8));
}

TEST(EngineMessageTest, OversizePayloadIsRefusedAndTheLengthByteNeverWraps)
{
    EngineMessage message(1, 0, EngineMessage::FXcontrol, 0, false);
    message.setPayload(quint32(7));
    // 1012 bytes would need 253 + 3 = 256 words, which one byte would store as 0. The refused call
    // must leave the earlier payload, the word 7, in place.
    message.setPayload(QByteArray(1012, '\x01'));
    EXPECT_EQ(message.payload().size(), 4);
    EXPECT_EQ(message.payloadWord(0), 7u);
}

TEST(EngineMessageTest, ParsingAWrittenFrameGivesTheSameMessageWithItsSequence)
{
    // Header fields are given in the order sequence, parameter, module, port, channel. The
    // argument of toFrame() replaces the sequence 0, which is why 5 comes back.
    EngineMessage message(EngineMessage::EngineHeader{0, 7, EngineMessage::EQ, 2, 40}, 1.5f,
                          EngineMessage::Request, false);
    const EngineMessage parsed(message.toFrame(5));
    EXPECT_EQ(parsed.messageType(), EngineMessage::Request);
    EXPECT_EQ(parsed.sequence(), 5);
    EXPECT_EQ(parsed.parameter(), 7);
    EXPECT_EQ(parsed.module(), EngineMessage::EQ);
    EXPECT_EQ(parsed.portBandBuss(), 2);
    EXPECT_EQ(parsed.channel(), 40);
    EXPECT_EQ(parsed.payload(), message.payload());
    EXPECT_FLOAT_EQ(parsed.payloadFloat(0), 1.5f);
    EXPECT_TRUE(parsed.isValid());
    // The message was built as not replaceable, but the frame does not carry that flag, so the
    // parsed one is replaceable.
    EXPECT_TRUE(parsed.isReplaceable());
}

TEST(EngineMessageTest, ParsingShortOrLyingFramesReadsOnlyThePresentBytes)
{
    EXPECT_FALSE(EngineMessage(QByteArray(5, '\x09')).isValid());
    QByteArray frame = EngineMessage(3, 0, EngineMessage::Input, 1, true).toFrame(1);
    // The frame has no payload and is 16 bytes long, while the length byte now claims 200 words.
    // Reading stops at the real end, so the 4 checksum bytes after the 12 head bytes are taken as
    // payload.
    frame[0] = char(200);
    EXPECT_EQ(EngineMessage(frame).payload().size(), frame.size() - 12);
    frame[0] = char(1);
    EXPECT_TRUE(EngineMessage(frame).payload().isEmpty());
}

TEST(EngineMessageTest, ValidityNeedsANonZeroHeaderAndAKnownModuleRange)
{
    EngineMessage zero(0, 0, 0, 0, true);
    // A payload does not make up for an all-zero header, whereas a parameter of 37 alone does.
    // Module 21 still passes and 22 does not.
    zero.setPayload(quint32(1));
    EXPECT_FALSE(zero.isValid());
    EXPECT_TRUE(EngineMessage(0, 0, 0, 37, true).isValid());
    EXPECT_FALSE(EngineMessage(1, 0, 22, 0, true).isValid());
    EXPECT_TRUE(EngineMessage(1, 0, 21, 0, true).isValid());
    EXPECT_FALSE(EngineMessage().isValid());
    EXPECT_EQ(EngineMessage().payload(), QByteArray(4, '\0'));
}

TEST(EngineMessageTest, ChecksumWrapsPastTwoToTheThirtyTwo)
{
    EngineMessage message(0xFFFF, 0xFFFF, EngineMessage::Fader, 0xFF, true);
    QByteArray payload(8, '\xff');
    message.setPayload(payload);
    const QByteArray frame = message.toFrame(0xFFFF);
    // Summed in 64 bits to prove that the total really exceeds 32 bits: the two payload words
    // alone are 0xFFFFFFFF each. The frame keeps the low 32 bits.
    quint64 wide = 0;
    for (int i = 0; i < 5; ++i)
        wide += wordAt(frame, 4 * i);
    ASSERT_GT(wide, quint64(0xFFFFFFFF));
    EXPECT_EQ(wordAt(frame, 20), quint32(wide));
}

TEST(EngineMessageTest, HeaderValuePacksSequenceParameterModulePortAndChannel)
{
    // From the top bits down the value holds channel, port, module and parameter, with the low 16
    // bits left zero for the sequence. The key does not depend on the sequence, so a frame sent as
    // 77 keeps it.
    EXPECT_EQ(EngineMessage::headerValue(0x1234, 0x5678, 0x9a, 0xbc), 0x123456789abc0000ull);
    EngineMessage message(0x1234, 0x5678, 0x9a, 0xbc, true);
    EXPECT_EQ(message.key(), EngineMessage(message.toFrame(77)).key());
    EXPECT_EQ(EngineMessage::EngineHeader::fromValue(0x123456789abc0042ull).sequence, 0x42);
}

TEST(EngineMessageTest, PayloadFormsAndReadsPastTheEnd)
{
    EngineMessage message(1, 0, EngineMessage::Input, 1, true);
    message.setPayload(QVariant(0.25f));
    EXPECT_FLOAT_EQ(message.payloadFloat(0), 0.25f);
    message.setPayload(QVariant(true));
    EXPECT_EQ(message.payloadWord(0), 1u);
    EXPECT_EQ(message.payloadWord(1), 0u);
    EXPECT_EQ(message.payloadWord(-1), 0u);
    message.setPayload(quint64(0x0102030405060708ull));
    EXPECT_EQ(message.payload().size(), 8);
    EXPECT_EQ(message.payloadWord(0), 0x05060708u);
    EXPECT_EQ(message.payloadWord(1), 0x01020304u);
}

TEST(EngineMessageTest, SampleRateRequestsErrorReportsAndSequenceErrors)
{
    EngineMessage::EngineHeader rate;
    rate.parameter = EngineMessage::SampleRate;
    EXPECT_TRUE(EngineMessage(rate, quint32(0), EngineMessage::Request, false).isSampleRateRequest());
    EXPECT_FALSE(EngineMessage(rate, quint32(0), EngineMessage::NoAckRequired, false).isSampleRateRequest());

    for (int type = 0; type <= 25; ++type) {
        // Type 18 lies between error types without being one, so a single range check from 5 to 20
        // would not do.
        const bool error = (type >= 5 && type <= 17) || type == 19 || type == 20;
        EXPECT_EQ(EngineMessage(rate, quint32(0), type, false).isErrorReport(), error) << type;
    }

    EngineMessage::EngineHeader sequence;
    sequence.parameter = EngineMessage::SequenceError;
    // The low 16 bits are the last known sequence, 0x0010 = 16, and the high 16 bits the received
    // one, 0x0020 = 32.
    const auto report = EngineMessage(sequence, quint32(0x00200010), 0, false).sequenceError();
    EXPECT_TRUE(report.present);
    EXPECT_EQ(report.lastKnownSequence, 16);
    EXPECT_EQ(report.receivedSequence, 32);
    EngineMessage shortReport(0, 0, 0, EngineMessage::SequenceError, false);
    EXPECT_TRUE(shortReport.sequenceError().present);
    EXPECT_EQ(shortReport.sequenceError().receivedSequence, 0);
    EXPECT_FALSE(EngineMessage(rate, quint32(0x00200010), 0, false).sequenceError().present);
}

TEST(EngineMessageTest, TextFormByModule)
{
    struct Case
    {
        EngineMessage message;
        QString text;
    };
    EngineMessage fader(24, 0, EngineMessage::Fader, EngineMessage::FaderGain, true);
    fader.setPayload(1.0f);
    EngineMessage fx(3, 0, EngineMessage::FXcontrol, 5, false);
    fx.setPayload(QByteArray(8, '\0'));
    EngineMessage reset(0, 0, EngineMessage::System, EngineMessage::Reset, false);
    EngineMessage count(0, 0, EngineMessage::Meters, EngineMessage::Count, false);
    EngineMessage::EngineHeader header;
    header.module = EngineMessage::Input;
    header.parameter = 1;
    const EngineMessage error(header, quint32(2), EngineMessage::LengthError, false);
    // The low header word is printed first: module 0x10 and parameter 0x21, then channel 0x18. A
    // single payload word is also shown as a float, so the integer 2 reads as 2.8026e-45, while
    // two words get no float.
    const Case cases[] = {
        {fader, "10210000 00180000 3f800000 (1) // channel 24 Fader [0] FaderGain"},
        {fx, "12050000 00030000 00000000 00000000  // fx channel 3 FXcontrol"},
        {reset, "00070000 00000000  // System Reset"},
        {count, "0c090000 00000000  // Meters Count"},
        {error, "01010000 00000000 00000002 (2.8026e-45) // channel 0 Input [0] InputTrim ** LengthError"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.message.toString(), c.text);
}

TEST(EngineMessageTest, NameLookUpsAreEmptyForUnnamedIds)
{
    EXPECT_EQ(EngineMessage::moduleName(10), QString());
    EXPECT_EQ(EngineMessage::moduleName(18), QStringLiteral("FXcontrol"));
    EXPECT_EQ(EngineMessage::systemCommandName(2), QString());
    EXPECT_EQ(EngineMessage::systemCommandName(45), QStringLiteral("StatusBlock"));
    EXPECT_EQ(EngineMessage::parameterName(30), QString());
    EXPECT_EQ(EngineMessage::parameterName(147), QStringLiteral("OutputSampleRate"));
    EXPECT_EQ(EngineMessage::messageTypeName(25), QStringLiteral("FXResourcesOK"));
    EXPECT_EQ(EngineMessage::messageTypeName(26), QString());
}

} // namespace
