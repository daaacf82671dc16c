/*
 * Checks the records of copy flags that ChannelCopyProperties hands out for each kind of channel,
 * and the small flag groups they are built from. Two compile-time checks pin the record's size and
 * the way it may be copied. describe() turns a whole record into a string of 0s and 1s by way of
 * bits(), so one string comparison covers all 34 flags and a failure shows which position differs.
 * The later tests look at single flags and groups directly.
 */
#include "model/copy/ChannelCopyProperties.h"

#include <gmock/gmock.h>

#include <string>
#include <type_traits>

namespace {

using namespace Orvenna::Core;

// The groups hold 7 + 3 + 3 + 4 + 2 + 5 + 1 + 2 = 27 flags and 7 single ones follow, which makes
// 34. A flag added to the record stops the build here; describe() and the expected strings then
// need it too.
static_assert(sizeof(ChannelCopyProperties) == 34, "one byte a flag");
static_assert(std::is_trivially_copyable_v<ChannelCopyProperties>);

template <int N> std::string bits(const CopyFlagGroup<N> &group)
{
    // Position 0 becomes the leftmost character, so {true, false, false} gives "100".
    std::string text;
    for (int i = 0; i < N; ++i)
        text += group.at(i) ? '1' : '0';
    return text;
}

// Every flag in field order, groups separated by blanks.
std::string describe(const ChannelCopyProperties &r)
{
    auto flag = [](bool set) { return set ? std::string("1") : std::string("0"); };
    // The order and the blanks here must match the column legend above the table of cases. The
    // three inserts share one column, as do the equaliser, the filters and the two dynamics flags;
    // the last column runs n, s, f, m, e, b, a from name to automixer.
    return bits(r.inputFlags) + ' ' + bits(r.valvixFlags) + ' ' + bits(r.firstInsert) + bits(r.secondInsert) +
           bits(r.thirdInsert) + ' ' + bits(r.equaliser) + bits(r.filters) + bits(r.multibandDynamics) +
           bits(r.keyedDynamics) + ' ' + bits(r.pannerFlags) + ' ' + bits(r.busSendFlags) + ' ' +
           bits(r.controlGroupMembers) + ' ' + bits(r.inputReceiverFlags) + ' ' + flag(r.name) +
           flag(r.stereoMode) + flag(r.faderGain) + flag(r.mute) + flag(r.eqDynamicsOrder) + flag(r.busMode) +
           flag(r.automixer);
}

TEST(ChannelCopyProperties, EachChannelKindAnswersItsRecord)
{
    struct Case
    {
        const char *record;
        ChannelCopyProperties properties;
        const char *expected;
    };
    //                   input   vx  ins eq.. pan sends  cg rx  nsfmeba
    const Case cases[] = {
        {"input", ChannelCopyProperties::forInputChannel(), "1111011 111 000 1111 11 11111 0 11 1111001"},
        {"aux bus", ChannelCopyProperties::forBusChannel(0), "1111000 111 000 1111 00 00000 0 00 1111010"},
        {"group bus", ChannelCopyProperties::forBusChannel(1), "1111000 111 000 1111 00 01100 0 00 1111010"},
        {"master bus", ChannelCopyProperties::forBusChannel(2), "1111000 111 000 1111 00 00000 0 00 1111000"},
        {"matrix bus", ChannelCopyProperties::forBusChannel(3), "1111000 111 000 1111 00 00000 0 00 1011000"},
        {"control group", ChannelCopyProperties::forControlGroupChannel(0),
         "0000000 000 000 0000 00 00000 1 00 1011000"},
        {"mute group", ChannelCopyProperties::forControlGroupChannel(1),
         "0000000 000 000 0000 00 00000 1 00 1001000"},
        {"solo", ChannelCopyProperties::forSoloChannel(), "0000000 000 000 0000 00 00000 0 00 1111111"},
        {"empty", ChannelCopyProperties{}, "0000000 000 000 0000 00 00000 0 00 0000000"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(describe(c.properties), c.expected) << c.record;
}

TEST(ChannelCopyProperties, FieldsAreGivenInRecordOrder)
{
    // The seven one-flag groups in a row alternate between 1 and 0, and so do the seven single
    // flags at the end, so two neighbours swapped in the record change the string. The groups read
    // 101 and then 0101 across the column break.
    const ChannelCopyProperties record{CopyFlagGroup7{true, false, false, false, false, false, true},
                                       CopyFlagGroup3{false, true, false},
                                       CopyFlag{true},
                                       CopyFlag{false},
                                       CopyFlag{true},
                                       CopyFlag{false},
                                       CopyFlag{true},
                                       CopyFlag{false},
                                       CopyFlag{true},
                                       CopyFlagGroup2{false, true},
                                       CopyFlagGroup5{false, false, false, true, false},
                                       CopyFlag{true},
                                       CopyFlagGroup2{true, false},
                                       true,
                                       false,
                                       true,
                                       false,
                                       true,
                                       false,
                                       true};
    EXPECT_EQ(describe(record), "1000001 010 101 0101 01 00010 1 10 1010101");
}

TEST(ChannelCopyProperties, GroupsAnswerAnyAndTheirFlagsByPosition)
{
    struct Case
    {
        CopyFlagGroup7 group;
        bool any;
    };
    const Case cases[] = {
        {{}, false},
        {{false, false, false, false, false, false, false}, false},
        {{false, false, false, false, false, false, true}, true},
        {{true}, true},
        {{false, false, false, false, true}, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.group.any(), c.any) << bits(c.group);

    const CopyFlagGroup7 trimOnly{true};
    EXPECT_TRUE(trimOnly.at(InputTrimFlag));
    EXPECT_FALSE(trimOnly.at(InputBalanceFlag));
    // Positions run from 0 to 6 here. One step outside at either end answers false instead of
    // reading past the group.
    EXPECT_FALSE(trimOnly.at(-1));
    EXPECT_FALSE(trimOnly.at(7));

    const CopyFlagGroup5 sendGainOnly{false, false, false, true, false};
    EXPECT_TRUE(sendGainOnly.any());
    EXPECT_FALSE(sendGainOnly.at(AuxSendsFlag) || sendGainOnly.at(GroupAssignsFlag));
    EXPECT_FALSE(CopyFlagGroup2{}.any());
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_TRUE((CopyFlagGroup3{false, false, true}.any()));
}

TEST(ChannelCopyProperties, NoRecordCopiesInsertsAndOnlySoloCopiesTheOrder)
{
    // The solo record is left out because it sets eqDynamicsOrder; it is checked by itself after
    // the loop.
    const ChannelCopyProperties records[] = {
        ChannelCopyProperties::forInputChannel(),         ChannelCopyProperties::forBusChannel(0),
        ChannelCopyProperties::forBusChannel(1),          ChannelCopyProperties::forBusChannel(2),
        ChannelCopyProperties::forBusChannel(3),          ChannelCopyProperties::forControlGroupChannel(0),
        ChannelCopyProperties::forControlGroupChannel(1),
    };
    for (const auto &record : records) {
        EXPECT_FALSE(record.firstInsert.any() || record.secondInsert.any() || record.thirdInsert.any());
        EXPECT_FALSE(record.eqDynamicsOrder);
        EXPECT_FALSE(record.inputFlags.at(InputGainTrackingFlag));
    }
    EXPECT_TRUE(ChannelCopyProperties::forSoloChannel().eqDynamicsOrder);
}

} // namespace
