/*
 * Drives the user-interface wrappers of a console session against a real core session held by a
 * running program. Control is checked in both directions: a write through a wrapper is read back
 * from the core, and a write to the core has to reach the wrapper as a new value and a change
 * signal, in one test as far as QML bindings. The fixture keeps a single loaded session in a
 * static pointer, while the wrapper factories and the parent object are new for each test. Core
 * state therefore survives from one test to the next, and several signal counts depend on the
 * starting values that earlier tests put back. The file operation monitor at the end needs no
 * session and runs outside the fixture.
 */
#include "tests/ui/BlockTestSupport.h"

#include "tests/app/ProgramRun.h"
#include "tests/database/WorkerTestSupport.h"

#include "ui/channels/channels/ChannelFactory.h"
#include "ui/channels/channels/GroupMember.h"
#include "ui/channels/channels/GroupMembersModel.h"
#include "ui/channels/channels/SoloChannel.h"
#include "ui/channels/console/ChannelList.h"
#include "ui/channels/console/UiChannelResolver.h"
#include "ui/channels/effects/EffectModel.h"
#include "ui/channels/equalisers/GraphicEqModel.h"
#include "ui/channels/macros/MacroModel.h"
#include "ui/channels/matrix/MatrixInputModel.h"
#include "ui/channels/scopes/ChannelScope.h"
#include "ui/channels/scopes/ChannelScopeFactory.h"
#include "ui/channels/scopes/GlobalScope.h"
#include "ui/channels/scopes/GlobalScopeFactory.h"
#include "ui/channels/session/FileOperationMonitor.h"
#include "ui/channels/session/Session.h"
#include "ui/channels/session/SessionFactory.h"
#include "ui/channels/snapshots/SnapshotDetailFactory.h"
#include "ui/channels/snapshots/SnapshotFactory.h"
#include "ui/channels/snapshots/SnapshotModel.h"
#include "ui/channels/snapshots/SnapshotModelFactory.h"
#include "ui/io/automixer/AutomixerModel.h"
#include "ui/io/automixer/ChannelAutoMixer.h"
#include "ui/io/settings/MeterPreferences.h"
#include "ui/io/settings/Preferences.h"

#include "assembly/console/IMeterPreferences.h"
#include "assembly/session/ISession.h"
#include "model/IChannelLoadScope.h"
#include "model/IGlobalScope.h"
#include "model/blocks/IAutomixer.h"
#include "model/channels/IChannel.h"
#include "model/channels/IInputChannel.h"

#include "model/IGlobalTapTempoControl.h"
#include "ui/io/GlobalTapTempoControl.h"
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSet>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

using UserInterface::ChannelScope;

// One clean session for the suite: opening it is slow under the sanitizers. Each test restores what
// it changes.
class SessionModelsTest : public testing::Test
{
protected:
    // Member order matters. The folder is built before the program run and destroyed after it, and
    // the notices must exist before the run takes a reference to them.
    struct Shared
    {
        // Members are fully built before a constructor body runs, so the session loads into a
        // complete program.
        Shared() { run.loadCleanSession(); }

        DatabaseTest::TemporarySessionDirectory folder;
        AppTest::Notices notices;
        AppTest::ProgramRun run{notices};
    };

    // GoogleTest calls this once before the first test of the suite. Allocating here rather than
    // in a static object delays the program start until the suite really runs and lets the
    // teardown end it before the process exits.
    static void SetUpTestSuite() { shared = new Shared; }
    static void TearDownTestSuite()
    {
        delete shared;
        shared = nullptr;
    }

    OrvennaCore::ISession &session() const { return shared->run.session(); }
    OrvennaCore::IGlobalScope *coreGlobalScope() const { return session().globalScope(); }
    // The five per-type recall scopes, used to check that a write through the combined scope
    // reaches them. The global scope test shows how two of them map: kind 6 backs the group scope
    // of the wrapper and kind 5 the aux scope.
    QList<OrvennaCore::IChannelLoadScope *> channelTypeScopes() const
    {
        OrvennaCore::IGlobalScope *global = coreGlobalScope();
        return {global->inputChannelScope(), global->channelKind6Scope(), global->channelKind5Scope(),
                global->matrixChannelScope(), global->controlGroupChannelScope()};
    }

    static Shared *shared;
    // Parent of the wrappers that tests create. As the first non-static member it is destroyed
    // last, so wrappers it owns outlive the test's local objects and the two factories below.
    // Objects that a test puts on the stack with this parent detach themselves in their own
    // destructor, so they are not deleted twice.
    QObject parent;
    std::shared_ptr<UserInterface::ChannelScopeFactory> scopeFactory =
        std::make_shared<UserInterface::ChannelScopeFactory>();
    // Takes a copy of the pointer above, so it has to be declared after scopeFactory.
    UserInterface::GlobalScopeFactory globalScopeFactory{scopeFactory};
};

SessionModelsTest::Shared *SessionModelsTest::shared = nullptr;

// A safe protects data from recall, so it reads as the opposite of the core's load flag: safe on
// means load off. Two spies show that a change to one safe does not announce another.
TEST_F(SessionModelsTest, AChannelSafeIsTheNegationOfItsRecallFlag)
{
    OrvennaCore::IChannelLoadScope *core = session().inputChannels().at(0)->loadScope();
    // The test needs the flag to start as loaded; otherwise switching the safe on would change
    // nothing and the signal count would be 0.
    ASSERT_TRUE(core->loadEqualiserData());
    ChannelScope *safes = scopeFactory->createChannelScope(core, &parent);
    QSignalSpy changed(safes, &ChannelScope::equaliserSafeEnabledChanged);
    QSignalSpy other(safes, &ChannelScope::faderSafeEnabledChanged);

    safes->setEqualiserSafeEnabled(true);

    EXPECT_FALSE(core->loadEqualiserData());
    EXPECT_TRUE(safes->equaliserSafeEnabled());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(other.count(), 0);
    // Written to the core directly, past the wrapper. The fader safe can turn on and signal here
    // only if the wrapper listens to the core instead of just reporting its own writes.
    core->setLoadChannelGainData(false);
    EXPECT_TRUE(safes->faderSafeEnabled());
    EXPECT_EQ(other.count(), 1);

    // Switching both safes off sets the two load flags back to true in the shared session, which
    // the expectations below confirm.
    safes->setEqualiserSafeEnabled(false);
    safes->setFaderSafeEnabled(false);
    EXPECT_TRUE(core->loadEqualiserData());
    EXPECT_TRUE(core->loadChannelGainData());
}

// Walks the properties of ChannelScope through the meta-object and pairs each with the core getter
// it must negate, which catches a property wired to a neighbour's flag.
TEST_F(SessionModelsTest, EverySafeWritesItsOwnFlagInTheOrderQmlShowsThem)
{
    using Scope = OrvennaCore::IChannelLoadScope;
    // Rows must stand in the declaration order of the properties, because they are matched by
    // index. Row 11, for example, is equaliserSafeEnabled and is compared with the twelfth
    // property that ChannelScope declares.
    const std::vector<std::pair<const char *, bool (Scope::*)() const>> safes{
        {"inputRouteSafeEnabled", &Scope::loadChannelInputRouteData},
        {"busModeSafeEnabled", &Scope::loadBusModeData},
        {"controlGroupMembersSafeEnabled", &Scope::loadControlGroupMemberData},
        {"channelStereoSafeEnabled", &Scope::loadChannelStereoData},
        {"channelNameSafeEnabled", &Scope::loadChannelNameData},
        {"filtersSafeEnabled", &Scope::loadFilterData},
        {"trimSafeEnabled", &Scope::loadInputTrimData},
        {"delaySafeEnabled", &Scope::loadInputDelayData},
        {"balanceAndWidthSafeEnabled", &Scope::loadInputBalanceAndWitdthData},
        {"valvixSafeEnabled", &Scope::loadValvixData},
        {"preInsertSafeEnabled", &Scope::loadPreInsertData},
        {"equaliserSafeEnabled", &Scope::loadEqualiserData},
        {"multiDynamicsSafeEnabled", &Scope::loadMultibandDynamicsData},
        {"keyedDynamicsSafeEnabled", &Scope::loadKeyedDynamicsData},
        {"postInsertSafeEnabled", &Scope::loadPostInsertData},
        {"auxSendsSafeEnabled", &Scope::loadBusAuxSendData},
        {"groupAssignsSafeEnabled", &Scope::loadBusGroupSendData},
        {"directOutsSafeEnabled", &Scope::loadChannelOutputRouteData},
        {"muteSafeEnabled", &Scope::loadChannelMuteData},
        {"faderSafeEnabled", &Scope::loadChannelGainData},
        {"panSafeEnabled", &Scope::loadPanData},
    };
    OrvennaCore::IChannelLoadScope *core = session().inputChannels().at(1)->loadScope();
    ChannelScope *scope = scopeFactory->createChannelScope(core, &parent);
    const QMetaObject *meta = scope->metaObject();
    // Subtracting the offset leaves out properties inherited from base classes. A property added
    // to ChannelScope without a row in the table, or a row without a property, stops the test
    // here.
    ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), int(safes.size()));
    int notKept = 0;
    for (std::size_t index = 0; index < safes.size(); ++index) {
        // Meta-object indexes count inherited properties first, so the row number has to be
        // shifted by the offset.
        const QMetaProperty safe = meta->property(meta->propertyOffset() + int(index));
        SCOPED_TRACE(safes[index].first);
        ASSERT_STREQ(safe.name(), safes[index].first);
        // The spy attaches to the notify signal named in the property declaration, so a property
        // without a working one cannot pass the count below.
        QSignalSpy notified(scope, safe.notifySignal());
        // The write reports success once the setter has been called, even if the core then refuses
        // the value. That is why the flag itself is read next.
        ASSERT_TRUE(safe.write(scope, true));
        // The safe was just switched on, so a load flag that is still true means the core did not
        // keep the write.
        if ((core->*safes[index].second)()) {
            // The recall scope of an input channel keeps no such flag: the safe changes nothing.
            EXPECT_FALSE(safe.read(scope).toBool());
            EXPECT_EQ(notified.count(), 0);
            ++notKept;
            continue;
        }
        EXPECT_TRUE(safe.read(scope).toBool());
        EXPECT_EQ(notified.count(), 1);
        // With one safe on, its own flag must be false and the others true. At row 11
        // loadEqualiserData is false and the other 20 getters return true, including those that
        // ignore writes, since they stay true.
        for (std::size_t other = 0; other < safes.size(); ++other)
            EXPECT_EQ((core->*safes[other].second)(), other != index) << safes[other].first;
        // Back to loaded before the next row, as the inner loop relies on the other flags being
        // true.
        ASSERT_TRUE(safe.write(scope, false));
        EXPECT_TRUE((core->*safes[index].second)());
    }
    // Only the bus-mode and control-group member flags are not an input channel's.
    EXPECT_LE(notKept, 2);
}

// The combined channel scope reads as safe as soon as one type is safe, and a write to it goes out
// to the type scopes. The type scopes stay independent of each other.
TEST_F(SessionModelsTest, TheGlobalChannelScopeStandsForAllFiveChannelTypes)
{
    UserInterface::GlobalScope *global = globalScopeFactory.createGlobalScope(coreGlobalScope(), &parent);
    ChannelScope *all = global->globalChannelScope();
    QSignalSpy changed(all, &ChannelScope::equaliserSafeEnabledChanged);

    // One type is enough to turn the combined value on: the input scope is now safe while the aux
    // scope below still is not, and the combined scope signals once.
    global->inputChannelScope()->setEqualiserSafeEnabled(true);
    EXPECT_TRUE(all->equaliserSafeEnabled());
    EXPECT_FALSE(global->auxChannelScope()->equaliserSafeEnabled());
    EXPECT_EQ(changed.count(), 1);

    // A single write clears the safe wherever it was set, so the five core scopes load equaliser
    // data again. The kind is printed to tell which one failed.
    all->setEqualiserSafeEnabled(false);
    for (OrvennaCore::IChannelLoadScope *scope : channelTypeScopes())
        EXPECT_TRUE(scope->loadEqualiserData()) << scope->kind();
    EXPECT_FALSE(all->equaliserSafeEnabled());

    // The recall scopes of kinds whose channels have no pan of their own keep loading it.
    const QSet<int> withoutPan{1, 2, 4, 5, 6};
    // Asks for load off in the five scopes. A kind in the set still returns true and the others
    // return false, so the flag can be compared directly with membership in the set.
    all->setPanSafeEnabled(true);
    for (OrvennaCore::IChannelLoadScope *scope : channelTypeScopes())
        EXPECT_EQ(scope->loadPanData(), withoutPan.contains(scope->kind())) << scope->kind();
    all->setPanSafeEnabled(false);

    // Each type scope wraps its own core scope.
    EXPECT_EQ(global->auxChannelScope()->property("muteSafeEnabled").toBool(),
              !coreGlobalScope()->channelKind5Scope()->loadChannelMuteData());
    // Changing the core scope of kind 6 must show up in the group scope and leave the aux scope
    // alone, which would fail if the two were swapped.
    coreGlobalScope()->channelKind6Scope()->setLoadChannelMuteData(false);
    EXPECT_TRUE(global->groupChannelScope()->muteSafeEnabled());
    EXPECT_FALSE(global->auxChannelScope()->muteSafeEnabled());
    coreGlobalScope()->channelKind6Scope()->setLoadChannelMuteData(true);
}

// The console-wide switches do not share one polarity. Effects and graphic equaliser are safes and
// invert the core flag, while crossfades and automixer pass their value straight through.
TEST_F(SessionModelsTest, ConsoleWideSwitchesAreSafesOrRecalledFlagsAsTheViewsExpect)
{
    UserInterface::GlobalScope *global = globalScopeFactory.createGlobalScope(coreGlobalScope(), &parent);
    OrvennaCore::IGlobalScope *core = coreGlobalScope();
    QSignalSpy effects(global, &UserInterface::GlobalScope::effectsScopeEnabledChanged);
    QSignalSpy crossfades(global, &UserInterface::GlobalScope::crossfadesEnabledChanged);

    // The mixed true and false arguments all end as false in the core: safe on gives load off, and
    // enabled off stays off.
    global->setEffectsScopeEnabled(true);
    global->setCrossfadesEnabled(false);
    global->setGraphicEqScopeEnabled(true);
    global->setAutomixerScopeEnabled(false);

    EXPECT_FALSE(core->loadEffectData());
    EXPECT_FALSE(core->crossfadeEnabledData());
    EXPECT_FALSE(core->loadGraphicEqualiserData());
    EXPECT_FALSE(core->automixerEnabledData());
    EXPECT_TRUE(global->effectsScopeEnabled());
    EXPECT_FALSE(global->crossfadesEnabled());
    EXPECT_EQ(effects.count(), 1);
    EXPECT_EQ(crossfades.count(), 1);
    // The socket scope of the global scope can be edited, unlike the disabled one handed out for
    // channels without a receiver, and it too is the negation of its load flag.
    EXPECT_TRUE(global->socketPropertiesScope()->editable());
    EXPECT_EQ(global->socketPropertiesScope()->enabled(), !core->loadSocketPropertyData());

    // The inverse of the four writes above, which returns the core flags to true.
    global->setEffectsScopeEnabled(false);
    global->setCrossfadesEnabled(true);
    global->setGraphicEqScopeEnabled(false);
    global->setAutomixerScopeEnabled(true);
    EXPECT_TRUE(core->loadEffectData());
    EXPECT_TRUE(core->crossfadeEnabledData());
}

// Asking for a socket scope with a null receiver gives the same object as asking for the disabled
// one, whatever parent is passed.
TEST_F(SessionModelsTest, ChannelsWithoutAReceiverShareOneDisabledSocketSafe)
{
    QObject other;
    UserInterface::ISocketProperitesScope *first =
        scopeFactory->createSocketPropertiesScope(nullptr, &parent);
    UserInterface::ISocketProperitesScope *second = scopeFactory->disabledSocketPropertiesScope(&other);

    EXPECT_EQ(first, second);
    EXPECT_FALSE(first->editable());
    EXPECT_FALSE(first->enabled());
    // The disabled scope swallows writes. It is shared, so a value kept here would appear on other
    // channels without a receiver.
    first->setEnabled(true);
    EXPECT_FALSE(first->enabled());
    // Neither parent passed in may own the shared object, or destroying that parent would delete
    // it while others still point to it.
    EXPECT_EQ(first->parent(), nullptr);
}

// Checks limits on values that come from the views: brightness and meter attack are clamped, while
// an unknown sample rate is refused and leaves the old one in place.
TEST_F(SessionModelsTest, PreferencesClampBrightnessAndRefuseUnknownSampleRates)
{
    // Created before the first write so that messages logged by the setters are captured.
    DatabaseTest::LogCapture log;
    auto *meter = new Orvenna::UI::MeterPreferences(session().meterPreferences().get(), &parent);
    UserInterface::Preferences preferences(&session(), meter,
                                           std::make_shared<UserInterface::UiChannelResolver>(), &parent);
    // Read before the writes below, to put the surface brightness back and to prove that the
    // sample rate did not move.
    const int brightness = preferences.surfaceBrightness();
    const auto rate = preferences.sampleRate();

    struct Case
    {
        int written;
        int stored;
    };
    // Brightness is held to 0 to 255: 300 is stored as 255, -5 as 0, and 128 is kept as it is.
    for (const Case &c : {Case{300, 255}, Case{-5, 0}, Case{128, 128}}) {
        preferences.setSurfaceBrightness(c.written);
        preferences.setScreenBrightness(c.written);
        EXPECT_EQ(preferences.surfaceBrightness(), c.stored) << c.written;
        EXPECT_EQ(session().screenBrightness(), c.stored) << c.written;
    }
    // The cast makes an enum value that the setter does not accept. Refusal means that the rate is
    // unchanged and nothing about AudioSync is logged; this has to be checked before the sync
    // source is set below, because that does log such a message.
    preferences.setSampleRate(static_cast<UserInterface::Preferences::SampleRate>(44100));
    EXPECT_EQ(preferences.sampleRate(), rate);
    EXPECT_FALSE(log.has(QtDebugMsg, {"AudioSync"}));

    preferences.setSyncSource(UserInterface::Preferences::SyncSourceWrexa1);
    EXPECT_TRUE(log.has(QtDebugMsg, {"AudioSync: Selected", "Wrexa 1", "as preferred sync source"}));
    preferences.setSyncSource(UserInterface::Preferences::SyncSourceInternal);

    // Attack is capped at 0.1, so 1.0 is cut down to it.
    meter->setAttack(1.0f);
    EXPECT_FLOAT_EQ(meter->attack(), 0.1f);
    // Checks the four default values and also clears the capped attack from the shared session.
    meter->setDefaults();
    EXPECT_FLOAT_EQ(meter->attack(), 0.01f);
    EXPECT_FLOAT_EQ(meter->release(), 0.6f);
    EXPECT_FLOAT_EQ(meter->peakHold(), 2.0f);
    EXPECT_FLOAT_EQ(meter->updateInterval(), 0.05f);
    preferences.setSurfaceBrightness(brightness);
}

// The core limits the written values, and the wrappers report what was stored rather than what was
// asked for. Resetting weights works on one mixer at a time.
TEST_F(SessionModelsTest, TheAutomixerWritesAsUserEditsThroughTheCoreLimits)
{
    Orvenna::UI::AutomixerModel automixer(session().automixer(), &parent);
    OrvennaCore::IInputChannel *input = session().inputChannels().at(3);
    Orvenna::UI::ChannelAutoMixer channel(input, nullptr, &parent);
    QSignalSpy floor(&automixer, &Orvenna::UI::AutomixerModel::mixerAFloorChanged);
    QSignalSpy weight(&channel, &Orvenna::UI::ChannelAutoMixer::automixerWeightChanged);

    // The floor is limited to -130 to -30, so -140 becomes -130 and -20 becomes -30.
    automixer.setMixerAFloor(-140.0f);
    EXPECT_FLOAT_EQ(automixer.mixerAFloor(), -130.0f);
    automixer.setMixerAFloor(-20.0f);
    EXPECT_FLOAT_EQ(automixer.mixerAFloor(), -30.0f);
    automixer.setMixerAFloor(-30.0f);
    // The floor starts at -130: only the move to -30 was a change.
    EXPECT_EQ(floor.count(), 1);

    // The upper limit of the weight is 20, so 30 is cut to 20.
    channel.setAutomixerWeight(30.0f);
    EXPECT_FLOAT_EQ(channel.automixerWeight(), 20.0f);
    // Gives the reset something to change. The spy is then cleared so that the count of 1 covers
    // the reset alone and not the two writes before it.
    channel.setAutomixerWeight(-12.0f);
    weight.clear();
    channel.resetWeight();
    EXPECT_FLOAT_EQ(channel.automixerWeight(), 0.0f);
    EXPECT_EQ(weight.count(), 1);

    channel.setAutomixerMode(Orvenna::UI::ChannelAutoMixer::MixerB);
    // A mode outside the enumeration is ignored and the channel stays on mixer B.
    channel.setAutomixerMode(static_cast<Orvenna::UI::ChannelAutoMixer::AutomixerMode>(7));
    EXPECT_EQ(channel.automixerMode(), Orvenna::UI::ChannelAutoMixer::MixerB);
    // The channel belongs to mixer B, so resetting the weights of mixer A leaves it at -12 and
    // resetting those of B brings it to 0.
    channel.setAutomixerWeight(-12.0f);
    automixer.resetMixerAWeights();
    EXPECT_FLOAT_EQ(channel.automixerWeight(), -12.0f);
    automixer.resetMixerBWeights();
    EXPECT_FLOAT_EQ(channel.automixerWeight(), 0.0f);
    channel.onFaderTouched(true);
    EXPECT_FLOAT_EQ(channel.automixerWeight(), 0.0f);
    EXPECT_EQ(automixer.wrexaSlotToConform(), 0);

    // The floor must go back to -130, since the single change counted above depends on starting
    // there.
    channel.setAutomixerMode(Orvenna::UI::ChannelAutoMixer::MixerOff);
    automixer.setMixerAFloor(-130.0f);
}

// The session factory as the composition root builds it.
struct SessionWrapperFactory
{
    // Members are initialised in declaration order, whatever the list says. The parameter hides
    // the member of the same name and is empty after the move, so the global scope factory has to
    // use this->scopes.
    SessionWrapperFactory(OrvennaCore::IConsoleState *state,
                          std::shared_ptr<UserInterface::ChannelScopeFactory> scopes)
        : blocks(state), scopes(std::move(scopes)),
          factory(&listFactory, &snapshotModels, &snapshots, &blocks.graphicEqModels, &blocks.effectModels,
                  &blocks.matrixInputModels, &blocks.macroModels,
                  std::make_shared<UserInterface::GlobalScopeFactory>(this->scopes), resolver)
    {}

    // One resolver, shared by the channel factory and the session factory below.
    std::shared_ptr<UserInterface::UiChannelResolver> resolver =
        std::make_shared<UserInterface::UiChannelResolver>();
    UserInterface::GroupMemberFactory memberFactory;
    UserInterface::GroupMembersModelFactory membersFactory{&memberFactory};
    UiBlocksTest::BlockFactories blocks;
    std::shared_ptr<UserInterface::ChannelScopeFactory> scopes;
    // Built after scopes, which it copies, and after the block factories, whose addresses it
    // takes. Moving it above either would make it read members that are not yet built.
    UserInterface::ChannelFactory channelFactory{
        &blocks.inputs,     &blocks.valvixes, &blocks.outputs,   &blocks.inserts,
        &blocks.equalisers, &blocks.dynamics, &blocks.sendLists, &membersFactory,
        resolver,           scopes,           &blocks.receivers, &blocks.meters};
    UserInterface::ChannelListFactory listFactory{&channelFactory};
    UserInterface::SnapshotModelFactory snapshotModels{
        std::make_shared<UserInterface::SnapshotDetailFactory>()};
    UserInterface::SnapshotFactory snapshots;
    // Declared last because it holds the addresses of factories above, and so destroyed first.
    // Those addresses hold only while this object stays where it is.
    UserInterface::SessionFactory factory;
};

// Checks the whole wrapper as the program assembles it: its parts exist, its row counts match the
// core lists, core changes are signalled, and the active solo channel follows activation.
TEST_F(SessionModelsTest, TheSessionWrapperForwardsToTheCoreSessionAndKeepsTheActiveSoloChannel)
{
    SessionWrapperFactory factory(shared->run.console->consoleState(), scopeFactory);
    UserInterface::Session *wrapper = factory.factory.create(&session(), &parent);

    ASSERT_NE(wrapper->channels(), nullptr);
    EXPECT_EQ(wrapper->channels()->count(), 105);
    ASSERT_NE(wrapper->snapshots(), nullptr);
    ASSERT_NE(wrapper->currentSnapshot(), nullptr);
    ASSERT_NE(wrapper->globalScope(), nullptr);
    ASSERT_NE(wrapper->preferences(), nullptr);
    ASSERT_NE(wrapper->automixer(), nullptr);
    ASSERT_NE(wrapper->graphicEqModel(), nullptr);
    EXPECT_GT(wrapper->graphicEqModel()->rowCount(), 0);
    ASSERT_NE(wrapper->effectModel(), nullptr);
    EXPECT_EQ(wrapper->effectModel()->rowCount(), int(session().effects().size()));
    ASSERT_NE(wrapper->matrixInputs(), nullptr);
    EXPECT_EQ(wrapper->matrixInputs()->rowCount(), int(session().matrixInputs().size()));
    ASSERT_NE(wrapper->macros(), nullptr);
    // One tap-tempo wrapper over the core session's control.
    auto *tapTempo = qobject_cast<UserInterface::GlobalTapTempoControl *>(wrapper->globalTapTempoControl());
    ASSERT_NE(tapTempo, nullptr);
    // A second call must return the same control, not build another.
    EXPECT_EQ(wrapper->globalTapTempoControl(), tapTempo);
    EXPECT_EQ(tapTempo->globalTapTempo(), session().globalTapTempoControl()->globalTapTempo());
    EXPECT_EQ(wrapper->activeSoloChannel(), wrapper->channels()->soloChannel1());

    QSignalSpy named(wrapper, &UserInterface::Session::nameChanged);
    QSignalSpy surface(wrapper->preferences(), &UserInterface::Preferences::surfaceBrightnessChanged);
    QSignalSpy attack(wrapper->preferences()->meter(), &Orvenna::UI::MeterPreferences::attackChanged);
    QSignalSpy master(wrapper->preferences(), &UserInterface::Preferences::masterFaderChannelChanged);
    const QString name = wrapper->name();
    wrapper->setName(QStringLiteral("Matinee"));
    EXPECT_EQ(session().name(), "Matinee");
    EXPECT_EQ(named.count(), 1);
    // Picks a value that differs from the current one, 8 if it is 7 and otherwise 7, because the
    // signal count needs a real change. The write goes to the core, so the signal has to travel
    // through the preferences wrapper.
    session().setSurfaceBrightness(session().surfaceBrightness() == 7 ? 8 : 7);
    EXPECT_EQ(surface.count(), 1);
    // Below the attack cap of 0.1 and different from the default 0.01, so it is stored unclipped
    // and counts as one change.
    session().meterPreferences()->setAttack(0.05f);
    EXPECT_EQ(attack.count(), 1);
    UserInterface::Channel *input = wrapper->channels()->at(4);
    wrapper->preferences()->setMasterFaderChannel(input);
    EXPECT_EQ(wrapper->preferences()->masterFaderChannel(), input);
    EXPECT_EQ(master.count(), 1);

    QSignalSpy solo(wrapper, &UserInterface::Session::activeSoloChannelChanged);
    auto *second = qobject_cast<UserInterface::SoloChannel *>(wrapper->channels()->soloChannel2());
    ASSERT_NE(second, nullptr);
    // Choosing the channel that is already active must not signal.
    wrapper->setActiveSoloChannel(
        qobject_cast<UserInterface::SoloChannel *>(wrapper->channels()->soloChannel1()));
    EXPECT_EQ(solo.count(), 0);
    // Qt signals are public, so the test can emit this one itself. The session wrapper has to be
    // connected to it and make the sender the active solo channel, with one notification.
    emit second->soloActivated();
    EXPECT_EQ(wrapper->activeSoloChannel(), second);
    EXPECT_EQ(solo.count(), 1);

    // A null channel clears the master fader assignment. The attack and the name are put back as
    // well, as they live in the shared session.
    wrapper->preferences()->setMasterFaderChannel(nullptr);
    session().meterPreferences()->setDefaults();
    wrapper->setName(name);
}

// Follows a core change all the way to QML: the core signals, the wrapper signals, and the binding
// is evaluated again.
TEST_F(SessionModelsTest, QmlBindingsFollowTheSessionWrapper)
{
    // Registration lets the engine work with these types when a binding walks through them. They
    // are uncreatable because instances come from C++; the text is the error shown if QML tries to
    // make one.
    qmlRegisterUncreatableType<UserInterface::Session>("orvenna", 1, 0, "Session",
                                                       "Cannot create Session from QML");
    qmlRegisterUncreatableType<UserInterface::SnapshotModel>("orvenna", 1, 0, "SnapshotModel",
                                                             "Cannot create SnapshotModel from QML");
    qmlRegisterUncreatableType<UserInterface::GlobalScope>("orvenna", 1, 0, "GlobalScope",
                                                           "Cannot create GlobalScope from QML");
    qmlRegisterUncreatableType<UserInterface::ChannelScope>("orvenna", 1, 0, "ChannelScope",
                                                            "Cannot create ChannelScope from QML");
    SessionWrapperFactory factory(shared->run.console->consoleState(), scopeFactory);
    UserInterface::Session *wrapper = factory.factory.create(&session(), &parent);
    // Declared after the factories and before the component and view, so on exit the view and its
    // bindings go first, then the engine. The wrapper, created with the fixture's parent, is still
    // alive then.
    QQmlEngine engine;
    // Must be set before the component is created, since the bindings look up session as soon as
    // they are first evaluated.
    engine.rootContext()->setContextProperty(QStringLiteral("session"), wrapper);
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\n"
                      "import orvenna 1.0\n"
                      "QtObject {\n"
                      "    property string shown: session.name\n"
                      "    property int snapshots: session.snapshots.count\n"
                      "    property bool eqSafe: session.globalScope.inputChannelScope.equaliserSafeEnabled\n"
                      "    property bool effectsSafe: session.globalScope.effectsScopeEnabled\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> view(component.create());
    ASSERT_TRUE(view) << component.errorString().toStdString();
    const QString name = session().name();

    // These writes bypass the wrapper. Turning the two load flags off must make the matching safes
    // in the view read true.
    session().setName(QStringLiteral("Evening"));
    coreGlobalScope()->inputChannelScope()->setLoadEqualiserData(false);
    coreGlobalScope()->setLoadEffectData(false);

    EXPECT_EQ(view->property("shown").toString(), "Evening");
    EXPECT_EQ(view->property("snapshots").toInt(), wrapper->snapshots()->rowCount());
    EXPECT_TRUE(view->property("eqSafe").toBool());
    EXPECT_TRUE(view->property("effectsSafe").toBool());

    // Restores the shared session and shows that the equaliser binding also follows a change back
    // to false.
    coreGlobalScope()->inputChannelScope()->setLoadEqualiserData(true);
    coreGlobalScope()->setLoadEffectData(true);
    EXPECT_FALSE(view->property("eqSafe").toBool());
    session().setName(name);
}

// The monitor turns the callbacks of a file operation into properties and signals, announcing
// progress only when the value changes.
TEST(FileOperationMonitorTest, ProgressAndRunningFollowTheOperation)
{
    Orvenna::UI::FileOperationMonitor monitor;
    QSignalSpy running(&monitor, &Orvenna::UI::FileOperationMonitor::runningChanged);
    QSignalSpy progress(&monitor, &Orvenna::UI::FileOperationMonitor::progressChanged);
    QSignalSpy errors(&monitor, &Orvenna::UI::FileOperationMonitor::fileOperationError);

    monitor.started();
    EXPECT_TRUE(monitor.running());
    EXPECT_EQ(running.count(), 1);
    EXPECT_EQ(progress.count(), 0);
    // Two signals for three calls: 40 is new, the second 40 is dropped, and 100 is new.
    monitor.progress(40);
    monitor.progress(40);
    monitor.progress(100);
    EXPECT_EQ(progress.count(), 2);
    // Finishing ends the running state but leaves the progress alone, so the progress count stays
    // at 2.
    monitor.finished();
    EXPECT_FALSE(monitor.running());
    EXPECT_EQ(running.count(), 2);
    EXPECT_EQ(progress.count(), 2);
    // Starting again drops the 100 left from the previous run to 0.
    monitor.started();
    EXPECT_EQ(monitor.progressValue(), 0);
    // Progress is held to 0 to 255, so 1000 reads as 255 and -3 as 0.
    monitor.progress(1000);
    EXPECT_EQ(monitor.progressValue(), 255);
    monitor.progress(-3);
    EXPECT_EQ(monitor.progressValue(), 0);

    // Codes 0 and 1 have texts of their own; 7 stands for a code without one and gets the general
    // message.
    for (const int code : {0, 1, 7})
        monitor.error(code);
    ASSERT_EQ(errors.count(), 3);
    EXPECT_EQ(errors.at(0).at(0).toString(), "Unable to open file");
    EXPECT_EQ(errors.at(1).at(0).toString(), "The fileformat of the file was not valid");
    EXPECT_EQ(errors.at(2).at(0).toString(), "Unknown file operation error");
    // An error does not end the operation. The monitor still runs from the second start until
    // finished is called.
    EXPECT_TRUE(monitor.running());
}

} // namespace
