/*
 * Drives the preset operations offered to QML against the core preset manager and checks the
 * outcome in the list models. An operation goes from the UI manager to the core manager, which
 * reports to the groups model; the groups hold the preset wrappers, and the ordered model presents
 * the same groups sorted by name. The tests thus change presets through one object and read them
 * back through another. Wrappers of removed presets live on until their deferred deletion is
 * delivered, so tests that look for the deletion deliver it themselves. Before stored data is read
 * back, the tests wait for it to reach the store.
 */
#include "tests/ui/ScopedCopyCases.h"
#include "tests/ui/SharedChannelLayer.h"

#include "tests/pluginhost/serializers/SerializerTestSupport.h"

#include "ui/channels/presets/OrderedPresetGroupModel.h"
#include "ui/channels/presets/Preset.h"
#include "ui/channels/presets/PresetGroup.h"
#include "ui/channels/presets/PresetGroupsModel.h"
#include "ui/channels/presets/PresetManager.h"
#include "ui/channels/scopes/ChannelCopyMonitor.h"
#include "ui/channels/scopes/ChannelCopyScope.h"
#include "ui/channels/scopes/ChannelCopyScopeModel.h"
#include "ui/channels/session/FileOperationMonitor.h"
#include "ui/io/theme/ConsoleColors.h"

#include "assembly/presets/Preset.h"
#include "assembly/presets/PresetManager.h"
#include "assembly/session/Session.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IInputChannel.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Orvenna::UI;

namespace {

QStringList namesIn(const PresetGroup *group)
{
    QStringList names;
    for (int row = 0; row < group->count(); ++row)
        names << group->itemAt(row)->name();
    return names;
}

// deleteLater only posts an event that waits for an event loop. The null receiver stands for all
// objects, so the pending deletions are carried out at once.
void deliverDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The console over a session file opened by the real database thread, the real core preset manager
// with the groups model as its listener, and the preset operations for QML.
class PresetsTest : public UiTest::SharedChannelLayerTest
{
protected:
    // Returns the wrapper that the groups model made for the new preset, or null if none is
    // listed. The core count has to grow by exactly one, so this is for saves that are expected to
    // succeed. Without a source channel, input 1 is saved.
    Preset *create(const QString &name, const QString &group, UserInterface::Channel *from = nullptr)
    {
        const int before = corePresets->presetCount();
        presets.create(name, group, QStringLiteral("notes"), from ? from : layer.input(1),
                       Preset::ChannelScope);
        EXPECT_EQ(corePresets->presetCount(), before + 1);
        return find(name, group);
    }

    // Names are compared exactly, case included, and the first match wins: of two presets with the
    // same name in one group, the second can't be reached this way.
    Preset *find(const QString &name, const QString &groupName) const
    {
        for (int row = 0; row < groups.count(); ++row) {
            PresetGroup *group = groups.itemAt(row);
            // The group's name is part of the loop condition, so the presets of other groups are
            // skipped.
            for (int index = 0; group->name() == groupName && index < group->count(); ++index) {
                if (group->itemAt(index)->name() == name)
                    return group->itemAt(index);
            }
        }
        return nullptr;
    }

    // Every group seen gets a fatal model tester of its own.
    void watchGroups()
    {
        // Covers the groups that exist at the time of the call, so it belongs after the first
        // preset of a group and before the changes to be watched.
        for (int row = 0; row < groups.count(); ++row)
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                groups.itemAt(row), QAbstractItemModelTester::FailureReportingMode::Fatal));
    }

    const Orvenna::Core::IControlGroupChannelMemberResolver *memberResolver() const
    {
        // The cast to the concrete session lets the pointer convert to the resolver interface. It
        // gives null if the layer holds another kind of session.
        return dynamic_cast<const OrvennaCore::Session *>(layer.session);
    }

    // The order of these members matters: the core manager is built from the store and the groups
    // model, and the UI manager from the core manager. Destruction runs the other way, so the
    // models outlive the managers that report to them.
    SerializerTest::SessionStore store;
    PresetGroupsModel groups;
    OrderedPresetGroupModel ordered{&groups};
    QAbstractItemModelTester groupsTester{&groups, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester orderedTester{&ordered, QAbstractItemModelTester::FailureReportingMode::Fatal};
    // Declared after groups, so the testers are destroyed before the models they watch.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    std::shared_ptr<Orvenna::Core::PresetManager> corePresets =
        std::make_shared<Orvenna::Core::PresetManager>(&groups, store.repositories.presets,
                                                       layer.assembly.channels.settings, memberResolver(),
                                                       layer.assembly.channels.registry);
    PresetManager presets{corePresets};
};

TEST_F(PresetsTest, PresetsAreListedByNameAndGroupsInOrderOfCreationOrByName)
{
    // The presets are created as b, A, a and expected as a, A, b. Neither the order of creation
    // nor a plain comparison of character codes, which gives A, a, b, would pass.
    create(QStringLiteral("b"), QStringLiteral("Vocals"));
    // Vocals has to exist before it can be watched; the inserts of A and a then run under the
    // tester.
    watchGroups();
    create(QStringLiteral("A"), QStringLiteral("Vocals"));
    create(QStringLiteral("a"), QStringLiteral("Vocals"));
    create(QStringLiteral("Kick"), QStringLiteral("Drums"));

    ASSERT_EQ(groups.count(), 2);
    EXPECT_EQ(groups.itemAt(0)->name(), "Vocals");
    EXPECT_EQ(groups.itemAt(1)->name(), "Drums");
    EXPECT_EQ(groups.data(groups.index(1), PresetGroupsModel::NameRole), "Drums");
    EXPECT_EQ(namesIn(groups.itemAt(0)), (QStringList{"a", "A", "b"}));
    // Vocals was created first and keeps row 0 in the groups model, while the ordered model puts
    // Drums ahead of it.
    EXPECT_EQ(ordered.count(), 2);
    EXPECT_EQ(ordered.itemAt(0)->name(), "Drums");
    EXPECT_EQ(ordered.itemAt(1)->name(), "Vocals");
    EXPECT_TRUE(groups.itemAt(0)->expanded());

    // The group goes with its last preset.
    QPointer<PresetGroup> drums = groups.itemAt(1);
    QSignalSpy removed(&groups, &QAbstractItemModel::rowsRemoved);
    presets.remove(find(QStringLiteral("Kick"), QStringLiteral("Drums")));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(groups.count(), 1);
    EXPECT_EQ(ordered.itemAt(0)->name(), "Vocals");
    deliverDeferredDeletes();
    EXPECT_TRUE(drums.isNull());
}

TEST_F(PresetsTest, LookUpsOutsideTheListsGiveNull)
{
    create(QStringLiteral("Kick"), QStringLiteral("Drums"));
    PresetGroup *group = groups.itemAt(0);
    ASSERT_NE(group, nullptr);
    // Both edges are tried: with a single entry, -1 lies before the list and 1 is the first row
    // past its end.
    EXPECT_EQ(groups.itemAt(-1), nullptr);
    EXPECT_EQ(groups.itemAt(1), nullptr);
    EXPECT_EQ(ordered.itemAt(-1), nullptr);
    EXPECT_EQ(ordered.itemAt(1), nullptr);
    EXPECT_EQ(group->itemAt(-1), nullptr);
    EXPECT_EQ(group->itemAt(1), nullptr);
    // The index is valid here, but the role is not one the model serves, so the answer is an
    // invalid QVariant.
    EXPECT_FALSE(groups.data(groups.index(0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(group->data(group->index(0), Qt::DisplayRole).isValid());
    EXPECT_EQ(group->data(group->index(0), PresetGroup::PresetRole).value<Preset *>(), group->itemAt(0));
}

TEST_F(PresetsTest, AChannelPresetTakesTheColourOfItsStripType)
{
    struct ColourCase
    {
        quint32 type;
        quint16 subType;
        int stripType; // -1: an invalid colour
    };
    // A colour is expected under type 0 alone, where the sub type picks the strip. The sub types
    // 0x0000 and 0x0001 give Input and Aux there, but no colour under types 1 and 2. Sub type
    // 0x0006 has no strip even under type 0.
    const ColourCase cases[] = {
        {0, 0x0000, OrvennaTypes::StripTypeInput},
        {0, 0x0101, OrvennaTypes::StripTypeGroup},
        {0, 0x0001, OrvennaTypes::StripTypeAux},
        {0, 0x0002, OrvennaTypes::StripTypeControlGroup},
        {0, 0x0003, OrvennaTypes::StripTypeMaster},
        {0, 0x0004, OrvennaTypes::StripTypeMatrix},
        {0, 0x0005, OrvennaTypes::StripTypeSolo},
        {0, 0x0006, -1},
        {1, 0x0000, -1},
        {2, 0x0001, -1},
    };
    for (const ColourCase &entry : cases) {
        // Tells which row failed, as the checks are shared by all of them. The numbers print in
        // decimal, so 0x0101 shows up as 257.
        SCOPED_TRACE(testing::Message() << entry.type << " " << entry.subType);
        // Built directly, without a manager or a store. The wrapper gets a plain pointer to it, so
        // it is declared first and outlives the wrapper.
        Orvenna::Core::Preset core(1, 0, entry.type, entry.subType, 0, QStringLiteral("p"),
                                   QStringLiteral("g"), QString(), nullptr, nullptr, nullptr);
        const Preset wrapper(&core, nullptr);
        if (entry.stripType < 0)
            EXPECT_FALSE(wrapper.color().isValid());
        else
            EXPECT_EQ(wrapper.color(), ConsoleColors::instance()->channelColor(entry.stripType));
        EXPECT_EQ(wrapper.type(), Preset::PresetType(entry.type));
    }

    // One made from a group bus.
    layer.session->busChannels().at(0)->setBusMode(OrvennaCore::BusMode(1));
    // bus(1) counts from 1 and is the bus at index 0 above. Its mode has to be set before the
    // preset is made, as the colour follows the sub type that was saved.
    const Preset *fromBus = create(QStringLiteral("Group"), QStringLiteral("Buses"), layer.bus(1));
    ASSERT_NE(fromBus, nullptr);
    EXPECT_EQ(fromBus->color(), ConsoleColors::instance()->channelColor(OrvennaTypes::StripTypeGroup));
    EXPECT_EQ(fromBus->group(), "Buses");
    EXPECT_EQ(fromBus->notes(), "notes");
}

TEST_F(PresetsTest, AWrapperOfARemovedOrReplacedPresetReadsEmptyAndIsIgnored)
{
    // Both wrappers are deleted at the end of the test, and a QPointer then turns null where a
    // plain pointer would dangle.
    QPointer<Preset> removed = create(QStringLiteral("Kick"), QStringLiteral("Drums"));
    QPointer<Preset> replaced = create(QStringLiteral("Snare"), QStringLiteral("Drums"));
    ASSERT_TRUE(removed && replaced);
    // Set so that the check further down can tell a fresh wrapper from one that took over the
    // flag.
    replaced->setSelected(true);

    presets.remove(removed);
    // An update replaces the preset instead of changing it in place: the core count stays at one,
    // but the old wrapper loses its core preset. A pointer kept across an update therefore has to
    // be looked up again.
    presets.update(replaced, layer.input(2), Preset::Dyn1Scope);
    ASSERT_EQ(corePresets->presetCount(), 1);
    for (const Preset *detached : {removed.data(), replaced.data()}) {
        // Both objects still exist at this point because their deletion is deferred. Views may go
        // on reading them, and get empty values and a null serializer.
        ASSERT_NE(detached, nullptr);
        EXPECT_EQ(detached->corePreset(), nullptr);
        EXPECT_TRUE(detached->name().isEmpty());
        EXPECT_TRUE(detached->group().isEmpty());
        EXPECT_TRUE(detached->notes().isEmpty());
        EXPECT_FALSE(detached->color().isValid());
        EXPECT_EQ(detached->createSerializer(), nullptr);
    }

    // Operations on them change nothing.
    presets.remove(removed);
    presets.renamePreset(replaced, QStringLiteral("Other"));
    presets.update(removed, layer.input(3), Preset::ChannelScope);
    EXPECT_EQ(corePresets->presetCount(), 1);

    // The replacement comes back unselected, under its old name.
    const Preset *replacement = find(QStringLiteral("Snare"), QStringLiteral("Drums"));
    ASSERT_NE(replacement, nullptr);
    EXPECT_FALSE(replacement->selected());
    // The scope is the one given to the update, not the ChannelScope the preset was first created
    // with.
    EXPECT_EQ(replacement->creationScope(), Preset::Dyn1Scope);
    deliverDeferredDeletes();
    EXPECT_TRUE(removed.isNull());
    EXPECT_TRUE(replaced.isNull());
}

TEST_F(PresetsTest, RenamesMoveThePresetAndEmptyTheOldGroup)
{
    create(QStringLiteral("Kick"), QStringLiteral("Drums"));
    presets.renamePreset(find(QStringLiteral("Kick"), QStringLiteral("Drums")), QStringLiteral("Bass Drum"));
    EXPECT_NE(find(QStringLiteral("Bass Drum"), QStringLiteral("Drums")), nullptr);

    presets.renamePresetGroup(QStringLiteral("Drums"), QStringLiteral("Kit"));
    // One group is left, not two: Drums goes with its last preset as Kit takes it over, and the
    // preset keeps the name from the first rename.
    ASSERT_EQ(groups.count(), 1);
    EXPECT_EQ(groups.itemAt(0)->name(), "Kit");
    EXPECT_EQ(namesIn(groups.itemAt(0)), QStringList{"Bass Drum"});
}

TEST_F(PresetsTest, NullChannelsAndPresetsDoNothing)
{
    // Calls the manager directly, as the fixture's create would fail the test when the count does
    // not grow.
    presets.create(QStringLiteral("x"), QStringLiteral("g"), QString(), nullptr, Preset::ChannelScope);
    presets.remove(nullptr);
    presets.update(nullptr, layer.input(1), Preset::ChannelScope);
    presets.renamePreset(nullptr, QStringLiteral("y"));
    EXPECT_EQ(corePresets->presetCount(), 0);
    EXPECT_EQ(groups.count(), 0);

    Preset *kick = create(QStringLiteral("Kick"), QStringLiteral("Drums"));
    presets.update(kick, nullptr, Preset::ChannelScope);
    // The very same wrapper is still listed. An update that went through would have put a new one
    // in its place.
    EXPECT_EQ(find(QStringLiteral("Kick"), QStringLiteral("Drums")), kick);
}

TEST_F(PresetsTest, TheLibrarySurvivesTheSessionFileAndAPresetFile)
{
    create(QStringLiteral("Kick"), QStringLiteral("Drums"));
    create(QStringLiteral("Lead"), QStringLiteral("Vocals"));
    // The reload reads from the store, so the data of each preset has to have arrived there first.
    for (const auto *preset : corePresets->presets())
        ASSERT_TRUE(store.waitForPresetData(Orvenna::Core::PresetManager::rowIdOf(preset)));

    // Reloaded from the stored rows.
    QSignalSpy reset(&groups, &QAbstractItemModel::modelReset);
    // The whole library comes back in one model reset. Groups and presets are looked up anew
    // afterwards instead of using pointers from before it.
    corePresets->reload();
    EXPECT_EQ(reset.count(), 1);
    ASSERT_EQ(groups.count(), 2);
    EXPECT_EQ(ordered.itemAt(0)->name(), "Drums");

    // Exported with entries that are not presets among them, then imported again.
    QTemporaryDir folder;
    // Saving and loading take the file as the text of a URL, not as a plain path.
    const QString file = QUrl::fromLocalFile(folder.filePath(QStringLiteral("drums.preset"))).toString();
    QObject notAPreset;
    FileOperationMonitor monitor;
    QSignalSpy errors(&monitor, &FileOperationMonitor::fileOperationError);
    // Of the four entries only the first is a preset; the other object, the number and the empty
    // variant are passed over without an error.
    presets.savePresets(&monitor,
                        {QVariant::fromValue(find(QStringLiteral("Kick"), QStringLiteral("Drums"))),
                         QVariant::fromValue(&notAPreset), 5, QVariant()},
                        file);
    presets.loadPresets(&monitor, file);
    EXPECT_EQ(errors.count(), 0);
    EXPECT_FALSE(monitor.running());
    // Two presets and the one imported make three. An import adds to the library even if the name
    // and group are taken, so Drums then lists Kick twice.
    EXPECT_EQ(corePresets->presetCount(), 3);
    // Drums is accepted at either row, since only the ordered model fixes the place of a group by
    // its name.
    EXPECT_EQ(namesIn(groups.itemAt(0)->name() == "Drums" ? groups.itemAt(0) : groups.itemAt(1)),
              (QStringList{"Kick", "Kick"}));
}

TEST_F(PresetsTest, APresetLoadCopiesTheSelectedScopesOntoTheChannel)
{
    // These three values all differ from the state given for the target below (Tom, 0 and
    // unmuted), so a copied value can be told from a kept one.
    layer.input(1)->setName(QStringLiteral("Kick In"));
    layer.input(1)->setFaderGain(-12.0f);
    layer.input(1)->setMuteEnabled(true);
    Preset *kick = create(QStringLiteral("Kick"), QStringLiteral("Drums"));
    // The load needs the stored data of the preset, so it has to be in the store before the copies
    // start.
    ASSERT_TRUE(store.waitForPresetData(Orvenna::Core::PresetManager::rowIdOf(kick->corePreset())));
    // The source changes after saving; the load brings back what the preset stored.
    layer.input(1)->setName(QStringLiteral("Snare"));

    UserInterface::Channel *const target = layer.input(3);
    ChannelCopyMonitor monitor;
    const QString kept = QStringLiteral("Tom");
    // Each row holds a scope and the name, gain and mute expected when that scope alone is
    // selected. With ChannelGain, for example, the gain becomes -12 while the name stays Tom and
    // the mute stays off. The lambda does the load with the scopes it is handed.
    UiTest::runScopedCopies(target, {kept, 0.0f, false},
                            {
                                {ChannelCopyScope::ChannelName, {QStringLiteral("Kick In"), 0.0f, false}},
                                {ChannelCopyScope::ChannelGain, {kept, -12.0f, false}},
                                {ChannelCopyScope::ChannelMute, {kept, 0.0f, true}},
                            },
                            [&](ChannelCopyScopeModel *scopes) { monitor.loadPreset(kick, target, scopes); });
    EXPECT_FALSE(monitor.hasFailedValvixs());
}

} // namespace
