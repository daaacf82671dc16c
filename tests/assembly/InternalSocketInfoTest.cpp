/*
 * Checks the numbers, names, categories and recall answers that the info objects give for sockets
 * inside the console. The fixture creates a console with session defaults; a test then attaches an
 * info to one of its channels or effects, or builds one from a fixed number and name, and asks it
 * by socket kind and mode. The recall tests switch flags in scope records belonging to the same
 * assembly as the scope manager given to the infos, so a flag changed through a record shows in
 * the next answer.
 */
#include "tests/support/ConsoleAssembly.h"

#include "assembly/console/ChannelInternalSocketInfo.h"
#include "assembly/console/EffectInternalSocketInfo.h"
#include "assembly/console/IConsole.h"
#include "assembly/console/InternalSocketInfo.h"
#include "assembly/scopes/ScopeManager.h"
#include "assembly/session/ISession.h"

#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMatrixInput.h"
#include "model/channels/IInputChannel.h"
#include "model/effects/IEffect.h"
#include "model/io/IReceiverSocket.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace OrvennaCore;

// These five values are the mode argument of socketNumber; the kinds stay plain numbers in the
// tests.
constexpr int Mono = 0;
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int SideChain = 3;
constexpr int Center = 4;
constexpr int ChannelRecord = 0;

const std::function<bool()> alwaysTrue = [] { return true; };

// Name sources over the channels, effects and scope manager of a console from the console factory.
class InternalSocketInfoTest : public testing::Test
{
protected:
    InternalSocketInfoTest()
    {
        // The console is created first and the defaults applied second, so each test starts with
        // the defaults in place.
        console = c.consoleFactory.createConsole(&owner);
        c.state.applySessionDefaults();
    }

    // Takes the number shown to the user, counted from 1: input(8) is list index 7. That is why
    // the tests expect ownerNumber 7 beside displayNumber 8.
    IInputChannel *input(int number) const { return console->session()->inputChannels().at(number - 1); }
    // Takes the same number as input(), but passes it on unchanged, since the records are looked
    // up by the number counted from 1.
    std::shared_ptr<InMemoryChannelLoadScopeData> inputScope(int number) const
    {
        return c.channels.channelScopeRecords->record(ChannelRecord, InputChannelType, quint16(number));
    }

    TestSupport::ConsoleAssembly c;
    QObject owner;
    IConsole *console = nullptr;
};

TEST_F(InternalSocketInfoTest, AChannelNumbersItsSocketsByKindAndMode)
{
    ChannelInternalSocketInfo info(c.channels.scopeManager, InputChannelType);
    info.setChannel(input(8));
    struct Case
    {
        int kind;
        int mode;
        quint16 number;
    };
    // All numbers belong to input 8. Left and right of kind 11 are neighbours, 30500 and 30501.
    // Kind 6, which an effect info does number, gives 0 here.
    const Case cases[] = {{0, Mono, 210},      {1, Right, 213},    {2, Center, 226},  {13, Left, 222},
                          {4, SideChain, 218}, {11, Right, 30501}, {11, Left, 30500}, {6, Mono, 0},
                          {8, Right, 211},     {12, Center, 229}};
    // This c hides the fixture's assembly of the same name until the loop ends.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " mode " << c.mode);
        EXPECT_EQ(info.socketNumber(c.kind, c.mode), c.number);
    }

    // The key input is held weakly by its owner, so it is locked and checked before use. Its
    // number must equal the 218 expected above for kind 4 with the side-chain mode.
    const auto key = input(8)->keyedDynamics()->keyInput().lock();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->hardwareNumber(), 218) << "the key input is made with the side-chain side";
}

TEST_F(InternalSocketInfoTest, AChannelNamesItsSocketsAndFollowsRenames)
{
    input(8)->setName(QStringLiteral("Kick"));
    ChannelInternalSocketInfo info(c.channels.scopeManager, InputChannelType);
    info.setChannel(input(8));
    EXPECT_EQ(info.name(0), QStringLiteral("Kick"));
    // Kind 8 puts "No " before the channel's name; kind 0 gives the name as it is.
    EXPECT_EQ(info.name(8), QStringLiteral("No Kick"));
    EXPECT_EQ(info.ownerNumber(), 7);
    EXPECT_EQ(info.displayNumber(), 8);
    EXPECT_EQ(info.category(0), 1);
    // The category of kind 0 follows from the channel type alone: an info with neither scope
    // manager nor channel still answers 2 for solo.
    EXPECT_EQ(ChannelInternalSocketInfo(nullptr, SoloChannelType).category(0), 2);

    QSignalSpy renamed(&info, &IInternalSocketInfo::nameChanged);
    input(8)->setName(QStringLiteral("Snare"));
    EXPECT_EQ(renamed.count(), 1);

    info.setChannel(input(9));
    // Cleared after the switch, so that a signal sent by setChannel itself can't be counted as a
    // rename.
    renamed.clear();
    input(8)->setName(QStringLiteral("Tom"));
    EXPECT_EQ(renamed.count(), 0) << "the old channel is let go";
    input(9)->setName(QStringLiteral("Hat"));
    EXPECT_EQ(renamed.count(), 1);
}

TEST_F(InternalSocketInfoTest, AnUnattachedChannelInfoAnswersNothing)
{
    ChannelInternalSocketInfo info(c.channels.scopeManager, InputChannelType);
    for (int kind : {0, 1, 2, 11, 13})
        EXPECT_EQ(info.socketNumber(kind, Right), 0) << kind;
    EXPECT_EQ(info.ownerNumber(), 0);
    EXPECT_EQ(info.displayNumber(), 0);
    EXPECT_EQ(info.name(0), QString());
    // Without a channel nothing can exclude a route, so it counts as in scope.
    EXPECT_TRUE(info.isRouteInScope(2, 0));
    EXPECT_FALSE(info.isRecalled(8, 0, [] { return false; })) << "the default predicate decides";
}

TEST_F(InternalSocketInfoTest, AChannelAsksTheRecallScopeForItsRouteKinds)
{
    ChannelInternalSocketInfo info(c.channels.scopeManager, InputChannelType);
    info.setChannel(input(8));
    // One flag, two answers for kind 0: the recall is refused although the predicate says yes,
    // while the route stays in scope.
    inputScope(8)->setLoadChannelInputRouteData(false);
    EXPECT_FALSE(info.isRecalled(0, 0, alwaysTrue));
    EXPECT_TRUE(info.isRouteInScope(0, 0)) << "only kinds 1 to 3 ask for the route";

    // This flag takes out kind 2 in both questions and leaves kind 3 in scope.
    inputScope(8)->setLoadPreInsertData(false);
    EXPECT_FALSE(info.isRouteInScope(2, 0));
    EXPECT_FALSE(info.isRecalled(2, 0, alwaysTrue));
    EXPECT_TRUE(info.isRouteInScope(3, 0));

    // These kinds are refused whatever the predicate says here, whereas kind 5 follows the
    // predicate both ways.
    for (int kind : {8, 11, 13})
        EXPECT_FALSE(info.isRecalled(kind, 0, alwaysTrue)) << kind;
    EXPECT_TRUE(info.isRecalled(5, 0, alwaysTrue));
    EXPECT_FALSE(info.isRecalled(5, 0, [] { return false; }));
}

TEST_F(InternalSocketInfoTest, AnEffectIsNamedAndNumberedByItsSlot)
{
    // Index 3 is the fourth slot, hence display number 4 and the 4 at the end of the name. The
    // first part of the name comes from the type, so a refused setType ends the test.
    IEffect *effect = console->session()->effects().at(3);
    ASSERT_TRUE(effect->setType(EffectType(17)));
    EffectInternalSocketInfo info(c.channels.scopeManager);
    info.setEffect(effect);
    EXPECT_EQ(info.name(6), QStringLiteral("Non-Linear 4"));
    EXPECT_EQ(info.socketNumber(6, Left), 30106);
    EXPECT_EQ(info.socketNumber(6, Right), 30107);
    EXPECT_EQ(info.ownerNumber(), 3);
    EXPECT_EQ(info.displayNumber(), 4);
    EXPECT_EQ(info.category(6), 5);
}

TEST_F(InternalSocketInfoTest, AFixedInfoNumbersAndFilesItsSocketsByKind)
{
    InternalSocketInfo info(3, QStringLiteral("GEQ 4"), 4, c.channels.scopeManager);
    struct Case
    {
        int kind;
        int mode;
        quint16 number;
        int category;
    };
    // Owner number 3 ends the mono numbers 30003, 30203, 30303 and 30403, while kind 8 has a left
    // and right pair, 30196 and 30197. Kind 6 has no number here and gives 0 for number and
    // category.
    const Case cases[] = {{5, Mono, 30003, 6},  {7, Mono, 30203, 4}, {8, Left, 30196, 0},
                          {8, Right, 30197, 0}, {9, Mono, 30303, 7}, {10, Mono, 30403, 0},
                          {6, Mono, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " mode " << c.mode);
        EXPECT_EQ(info.socketNumber(c.kind, c.mode), c.number);
        EXPECT_EQ(info.category(c.kind), c.category);
    }
    EXPECT_EQ(info.name(5), QStringLiteral("GEQ 4"));
    EXPECT_EQ(info.ownerNumber(), 3);
    EXPECT_EQ(info.displayNumber(), 4);
}

TEST_F(InternalSocketInfoTest, AMatrixInputSocketAsksTheScopeByTheInputsOwnNumber)
{
    // Enabling the scope in the record of matrix input 0 keeps that input out of recall, even with
    // a predicate that says yes. Input 1 has no such setting and follows the predicate, which
    // shows that each socket asks by its own number.
    c.channels.objectScopeRecords->record(0, ScopeManager::MatrixInputObjectKind, 0)->setScopeEnabled(true);
    const auto &matrixInputs = console->session()->matrixInputs();
    const auto first = matrixInputs.at(0)->inputSocket().lock();
    const auto second = matrixInputs.at(1)->inputSocket().lock();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->decideInScope(alwaysTrue)) << "matrix input 0 is recall-safe";
    EXPECT_TRUE(second->decideInScope(alwaysTrue));
}

} // namespace
