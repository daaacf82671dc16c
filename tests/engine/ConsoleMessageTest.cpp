/*
 * Checks the console message as a value: its text form, its validity, the conversions of its
 * payload, the makers for the different kinds, the range of meter parameters and the meta-type
 * registration. The tests build messages directly and need neither a console nor a connector. Most
 * are tables whose rows sit on both sides of a limit, so a moved limit shows up in a single row.
 */
#include "engine/messages/ConsoleMessage.h"
#include "engine/messages/EngineMessageMetaTypes.h"
#include "engine/messages/MeterMessageType.h"

#include <QMetaType>

#include <gtest/gtest.h>

using EMS::ConsoleMessage;

namespace {

TEST(ConsoleMessageTest, TextFormNamesFieldsValueTypeAndValue)
{
    // The text runs kind, index, type, sub-index, parameter, then the value's type in brackets and
    // the value.
    const ConsoleMessage message(1, 12, 10, 0, 33, QVariant(0.5f));
    EXPECT_EQ(message.toString(), QStringLiteral("1.12.10.0.33 (float) 0.5"));
    // An invalid QVariant has no type name and converts to an empty string, which leaves empty
    // brackets and a trailing space.
    EXPECT_EQ(ConsoleMessage().toString(), QStringLiteral("0.0.0.0.0 () "));
}

TEST(ConsoleMessageTest, ValidityFollowsKindBlockAndSubIndex)
{
    struct Case
    {
        int kind;
        quint32 type;
        quint8 subIndex;
        bool valid;
    };
    // The index stays 5 and the parameter 7, so kind, type and sub-index decide. Within kind 1,
    // type 1 takes sub-index 1 but refuses 2, and type 7 takes 2 but refuses 3. Type 8 takes even
    // 200, while type 12 and kind 10 are refused at sub-index 0.
    const Case cases[] = {
        {1, 8, 200, true}, {1, 10, 1, false}, {1, 12, 0, false}, {10, 0, 0, false},  {3, 0, 0, true},
        {1, 1, 1, true},   {1, 1, 2, false},  {1, 2, 3, true},   {1, 5, 4, false},   {1, 7, 2, true},
        {1, 7, 3, false},  {1, 0, 0, true},   {1, 11, 1, false}, {2, 77, 200, true}, {9, 32, 3, true},
    };
    for (const Case &c : cases) {
        const ConsoleMessage message(c.kind, 5, c.type, c.subIndex, 7, QVariant());
        EXPECT_EQ(message.isValid(), c.valid) << c.kind << "." << c.type << "." << int(c.subIndex);
    }
    EXPECT_FALSE(ConsoleMessage().isValid());
}

TEST(ConsoleMessageTest, OnlySetParameterAndValidateRecheck)
{
    ConsoleMessage message(1, 5, 10, 0, 33, QVariant());
    // Sub-index 3 is out of range for type 10, yet the stored verdict from the constructor stands
    // until setParameter checks again. The parameter 34 itself is not the cause of the refusal.
    message.setSubIndex(3);
    EXPECT_TRUE(message.isValid());
    message.setParameter(34);
    EXPECT_FALSE(message.isValid());

    // Built from the default, the message starts invalid and the three setters leave it so,
    // although its fields already fit. Code that fills a message this way must end with validate.
    ConsoleMessage filled;
    filled.setKind(1);
    filled.setType(8);
    filled.setSubIndex(9);
    EXPECT_FALSE(filled.isValid());
    filled.validate();
    EXPECT_TRUE(filled.isValid());
}

TEST(ConsoleMessageTest, ValueConversionsClampAndFallBackToTheMinimum)
{
    struct Case
    {
        QVariant value;
        float asFloat;
        int asInt;
        bool asBool;
    };
    // The limits below are -150 to 30 for floats and -10 to 10 for integers. 45.0 is cut to 30 and
    // 10. Text that is no number, and an empty value, give the minimum and not zero. The boolean
    // ignores the limits: -200 counts as true.
    const Case cases[] = {
        {QVariant(QStringLiteral("x")), -150.0f, -10, false},
        {QVariant(45.0f), 30.0f, 10, true},
        {QVariant(-200.0), -150.0f, -10, true},
        {QVariant(), -150.0f, -10, false},
        {QVariant(true), 1.0f, 1, true},
        {QVariant(3), 3.0f, 3, true},
    };
    for (const Case &c : cases) {
        const ConsoleMessage message(1, 0, 10, 0, 33, c.value);
        EXPECT_FLOAT_EQ(message.floatValue(-150.0f, 30.0f), c.asFloat) << c.value.toString().toStdString();
        EXPECT_EQ(message.intValue(-10, 10), c.asInt) << c.value.toString().toStdString();
        EXPECT_EQ(message.boolValue(), c.asBool) << c.value.toString().toStdString();
    }
}

TEST(ConsoleMessageTest, MakersFixTheirKindAndType)
{
    struct Case
    {
        ConsoleMessage message;
        int kind;
        quint32 type;
    };
    // For channelMessage the second argument selects the kind: 5 gives kind 2 and 2 gives kind 1.
    // The other makers each have one fixed kind here.
    const Case cases[] = {
        {ConsoleMessage::channelMessage(3, 5, 1, 0, 30, {}), 2, 1},
        {ConsoleMessage::channelMessage(3, 2, 1, 0, 30, {}), 1, 1},
        {ConsoleMessage::fxMessage(3, 1, 30, {}), 5, 0},
        {ConsoleMessage::graphicEqMessage(3, 1, 7, {}), 6, 0},
        {ConsoleMessage::ioMessage(3, 0, 32, 134, {}), 9, 32},
        {ConsoleMessage::matrixMessage(3, 1, 36, {}), 7, 8},
        {ConsoleMessage::systemMessage(9, {}), 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.message.kind(), c.kind);
        EXPECT_EQ(c.message.type(), c.type);
        EXPECT_TRUE(c.message.isValid());
    }
}

TEST(ConsoleMessageTest, MeterParametersAreTwoHundredFortyToTwoHundredFortyEight)
{
    // 239 and 249 lie just outside the range, 240 and 248 are its inclusive ends.
    for (int parameter : {239, 240, 244, 248, 249})
        EXPECT_EQ(ConsoleMessage(1, 0, 0, 0, quint8(parameter), {}).isMeter(),
                  parameter >= 240 && parameter <= 248)
            << parameter;
}

TEST(ConsoleMessageTest, RegistrationByNameIsRepeatable)
{
    // Registered twice on purpose: a repeat must leave each name bound to the same id. The names
    // are spelled with their namespace because a lookup by name needs the exact string.
    EMS::registerEngineMessageMetaTypes();
    EMS::registerEngineMessageMetaTypes();
    EXPECT_EQ(QMetaType::type("EMS::ConsoleMessage"), qMetaTypeId<ConsoleMessage>());
    EXPECT_EQ(QMetaType::type("EMS::ConsoleMessage::Parameter"), qMetaTypeId<ConsoleMessage::Parameter>());
    EXPECT_EQ(QMetaType::type("EMS::ConsoleMessage::AudioPort"), qMetaTypeId<ConsoleMessage::AudioPort>());
    EXPECT_EQ(QMetaType::type("EMS::MeterMessageType"), qMetaTypeId<EMS::MeterMessageType>());
    EXPECT_NE(QMetaType::type("EMS::EngineMessage"), int(QMetaType::UnknownType));
}

} // namespace
