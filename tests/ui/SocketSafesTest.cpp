/*
 * Tests the scopes that show and switch the safe flag for socket properties: one for a channel's
 * routed senders, a fixed disabled one and a console-wide one. Each test changes the core sockets
 * or load flags underneath, or calls setEnabled on the scope, then checks the values and the order
 * in which ScopeSignals recorded the notifications.
 */
#include "tests/ui/SocketTestSupport.h"

#include "ui/channels/scopes/DisabledSocketPropertiesScope.h"
#include "ui/channels/scopes/GlobalSocketPropertiesScope.h"
#include "ui/channels/scopes/SafeSocketPropertiesScope.h"

#include "database/tables/SqlLoadScope.h"
#include "model/IGlobalScope.h"
#include "model/channels/AudioReceiver.h"
#include "model/channels/LCRReceiver.h"
#include "recall/session/ChannelLoadScope.h"
#include "recall/session/GlobalScope.h"

#include <QSignalSpy>
#include <QStringList>

namespace {

using UserInterface::ISocketProperitesScope;

// The scope's notifications in order, by signal name.
class ScopeSignals : public QObject
{
public:
    explicit ScopeSignals(ISocketProperitesScope *scope)
    {
        // Passing this as context ends the connections with the recorder, so no lambda can write
        // to names after it is gone.
        connect(scope, &ISocketProperitesScope::editableChanged, this, [this] { names << "editable"; });
        connect(scope, &ISocketProperitesScope::scopeTextChanged, this, [this] { names << "scopeText"; });
        connect(scope, &ISocketProperitesScope::enabledChanged, this, [this] { names << "enabled"; });
    }
    QStringList names;
};

using SocketSafesTest = UiBlocksTest::LocalSocketsTest;

TEST_F(SocketSafesTest, TheSafeFollowsTheSendersRoutedToTheChannelInput)
{
    auto left = receiver(1), right = receiver(2);
    OrvennaCore::AudioReceiver core(left, right);
    UserInterface::SafeSocketPropertiesScope scope(&core, &owner);
    ScopeSignals seen(&scope);
    EXPECT_EQ(scope.scopeText(), "Socket Properties");
    EXPECT_FALSE(scope.editable());
    EXPECT_FALSE(scope.enabled());
    // With no sender routed there is no flag to set, so the call must change nothing and stay
    // silent.
    scope.setEnabled(true);
    EXPECT_FALSE(scope.enabled());
    EXPECT_TRUE(seen.names.isEmpty());

    auto first = sender(2, 1), second = sender(2, 2);
    left->routeTo(first);
    // One routing announces three properties, once each and in this order. The flag change that
    // follows adds only a fourth entry, "enabled".
    EXPECT_EQ(seen.names, (QStringList{"editable", "scopeText", "enabled"}));
    EXPECT_TRUE(scope.editable());
    first->setSafeEnabled(true);
    EXPECT_TRUE(scope.enabled());
    EXPECT_EQ(seen.names.size(), 4);

    left->routeTo(second);
    // Clears what the rerouting itself announced, so anything recorded next could only come from
    // the sender that was left behind.
    seen.names.clear();
    first->setSafeEnabled(false);
    EXPECT_TRUE(seen.names.isEmpty()) << "the old sender no longer notifies";
    // Writes through to the sender routed now, which is the second one.
    scope.setEnabled(true);
    EXPECT_TRUE(second->isSafeEnabled());
    EXPECT_EQ(seen.names, QStringList{"enabled"});
}

TEST_F(SocketSafesTest, ASenderRoutedBeforeTheScopeIsFollowedAndTheCentreCountsOnlyForTheFlag)
{
    auto left = receiver(1), right = receiver(2), centre = receiver(3);
    auto plain = sender(2, 1), safe = sender(2, 2);
    safe->setSafeEnabled(true);
    OrvennaCore::LCRReceiver core(left, right, centre);
    // The safe sender is on the centre and the plain one on the left, so enabled can only come
    // from the centre.
    centre->routeTo(safe);
    left->routeTo(plain);
    UserInterface::SafeSocketPropertiesScope scope(&core, &owner);
    EXPECT_TRUE(scope.enabled());
    EXPECT_TRUE(scope.editable());

    // An empty pointer takes the route away. Left and right are then both unrouted, and the scope
    // cannot be edited although the centre's flag still shows.
    left->routeTo(std::weak_ptr<OrvennaCore::ISenderSocket>());
    EXPECT_FALSE(scope.editable()) << "the centre alone does not make the safe editable";
    EXPECT_TRUE(scope.enabled());

    ScopeSignals seen(&scope);
    safe->setSafeEnabled(false);
    EXPECT_EQ(seen.names, QStringList{"enabled"});
    EXPECT_FALSE(scope.enabled());
}

TEST_F(SocketSafesTest, TheDisabledScopeNeverChanges)
{
    UserInterface::DisabledSocketPropertiesScope scope(&owner);
    ScopeSignals seen(&scope);
    scope.setEnabled(true);
    EXPECT_FALSE(scope.enabled());
    EXPECT_FALSE(scope.editable());
    EXPECT_EQ(scope.scopeText(), "Socket Properties");
    EXPECT_TRUE(seen.names.isEmpty());
}

TEST_F(SocketSafesTest, TheConsoleWideSafeIsTheInverseOfTheLoadFlag)
{
    OrvennaCore::ChannelLoadScope inputs(0, &owner), auxes(5, &owner), groups(6, &owner), matrices(4, &owner),
        controlGroups(2, &owner);
    OrvennaCore::GlobalScope globalScope(&inputs, &auxes, &groups, &matrices, &controlGroups, &owner);
    OrvennaCore::IGlobalScope *global = &globalScope;
    // The session's stored row of the socket-property kind, as a load binds it.
    auto row = std::make_shared<OrvennaDatabase::SqlLoadScope>(1, 1, 4, 0);
    // Only the socket-property row is bound; the six other places stay empty.
    global->setData({}, {}, {}, row, {}, {}, {});
    UserInterface::GlobalSocketPropertiesScope scope(global, &owner);
    ScopeSignals seen(&scope);
    EXPECT_TRUE(scope.editable());
    EXPECT_EQ(scope.scopeText(), "Input Socket Properties");
    // Loading the properties means they are not protected, so true here reads as false in the
    // scope. Enabling the scope then writes false back to the load flag.
    global->setLoadSocketPropertyData(true);
    EXPECT_FALSE(scope.enabled());
    scope.setEnabled(true);
    EXPECT_FALSE(global->loadSocketPropertyData());
    EXPECT_TRUE(scope.enabled());
    EXPECT_TRUE(seen.names.contains("enabled"));
}

} // namespace
