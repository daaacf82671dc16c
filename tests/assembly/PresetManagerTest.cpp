/*
 * Tests the preset manager from creating and listing presets to exporting and importing files,
 * with a table in memory in place of the database. The fixture joins a console session, a listener
 * and a progress notifier that record events as text, a temporary directory and a capture of Qt's
 * log. A typical test acts on the manager, then checks its list, the repository's rows or
 * statements, and the recorded events. These recordings add up within a test, so earlier steps are
 * cleared before the step that matters. The last test runs the progress reporter alone.
 */
#include "tests/assembly/InMemoryPresetRepository.h"

#include "assembly/console/ConsoleSettings.h"
#include "assembly/console/IConsole.h"
#include "assembly/console/NotificationCenter.h"
#include "assembly/presets/Preset.h"
#include "assembly/presets/PresetFileCodec.h"
#include "assembly/presets/PresetManager.h"
#include "assembly/session/FileProgressReporter.h"
#include "assembly/session/Session.h"
#include "model/IFileProgressNotifier.h"
#include "model/IPresetListChangeListener.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/channels/ISoloChannel.h"
#include "model/copy/ICopyableBusChannel.h"
#include "model/copy/ICopyableChannel.h"
#include "model/copy/ICopyableControlGroupChannel.h"
#include "model/copy/ICopyableInputChannel.h"
#include "pluginhost/serializers/BusChannelSerializer.h"
#include "pluginhost/serializers/InputChannelSerializer.h"
#include "tests/support/ConsoleAssembly.h"
#include "tests/support/ModelTestDoubles.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gmock/gmock.h>

#include <csignal>
#include <memory>

#include <sys/resource.h>

using namespace Orvenna::Core;
using OrvennaCore::BusMode;
using OrvennaCore::ChannelType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Lives outside the fixture because Qt takes a plain function as message handler, which can't
// carry a pointer to the test.
QStringList capturedLines;

// Keeps debug and warning lines only; lines of other types are dropped and none go on to the
// previous handler.
void captureLines(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtWarningMsg)
        capturedLines << message;
}

// Finds the text anywhere in any line captured so far. A loop that checks the same message again
// has to clear the lines first.
bool logged(const QString &text)
{
    return std::any_of(capturedLines.begin(), capturedLines.end(),
                       [&text](const QString &line) { return line.contains(text); });
}

// Records what an export or import reported, in order.
class RecordingNotifier : public IFileProgressNotifier
{
public:
    QStringList events;
    void started() override { events << QStringLiteral("started"); }
    void finished() override { events << QStringLiteral("finished"); }
    void progress(int percent) override { events << QStringLiteral("progress %1").arg(percent); }
    void error(int code) override { events << QStringLiteral("error %1").arg(code); }
};

// Builds its text at the moment of the call. In a rename the removal therefore shows the name the
// preset had just then, and no pointer is kept after the event.
class RecordingListener : public IPresetListChangeListener
{
public:
    QStringList events;
    void presetsCleared() override { events << QStringLiteral("cleared"); }
    void presetAdded(IPreset *preset) override
    {
        events << QStringLiteral("added %1/%2").arg(preset->group(), preset->name());
    }
    void presetRemoved(IPreset *preset) override
    {
        events << QStringLiteral("removed %1/%2").arg(preset->group(), preset->name());
    }
};

// A channel of the input kind without the input channel's face; no console channel is one.
class InputKindWithoutItsFace : public ICopyableChannel
{
public:
    // Claims the input kind although the class does not derive from ICopyableInputChannel. A
    // serializer chosen by this value alone would have no input channel to read.
    ChannelType channelType() const override { return OrvennaCore::InputChannelType; }
    QString name() const override { return QStringLiteral("Input 9"); }
    ChannelMode stereoMode() const override { return Mono; }
    float faderGain() const override { return 0.0f; }
    bool muted() const override { return false; }
    ChannelCopyProperties copyProperties() const override { return ChannelCopyProperties::forInputChannel(); }
};

// A well-formed file entry with all seven keys, from which tests spoil one at a time. 0x0101 is
// the subType the create test expects for a group bus.
QJsonObject entry(const QString &name, const QJsonObject &data = {{QStringLiteral("eq"), true}})
{
    return {{QStringLiteral("type"), 0},           {QStringLiteral("subType"), 0x0101},
            {QStringLiteral("creationScope"), 1},  {QStringLiteral("name"), name},
            {QStringLiteral("group"), "Imported"}, {QStringLiteral("notes"), "from file"},
            {QStringLiteral("data"), data}};
}

// Lowers the process's file-size limit, with the signal of a write past it ignored.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The old limit and handler are saved before anything changes, because the destructor puts
        // both back.
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // By default this signal ends the process. When it is ignored, a write past the limit
        // fails with an error that the code under test can handle.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_previous;
        // Only the soft limit goes down. With the hard limit as it was, the process may raise the
        // soft one again without special rights.
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        // The limit goes back first, so no write can pass the lowered limit while the default
        // signal action is active again.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    // A copy would restore limit and handler a second time, possibly while another guard still
    // needs them.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

class PresetManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(directory.isValid());
        capturedLines.clear();
        // Installed after the members were built, so messages from creating the console are not
        // captured. The returned handler is needed in TearDown.
        previousHandler = qInstallMessageHandler(captureLines);
    }
    void TearDown() override { qInstallMessageHandler(previousHandler); }

    QString path(const QString &name) const { return directory.filePath(name); }
    // The manager takes file URLs; a bare file name is refused, as the export and import error
    // tests show.
    QString url(const QString &name) const { return QUrl::fromLocalFile(path(name)).toString(); }

    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        // A failed assertion leaves only this helper. The test is marked as failed but goes on
        // after the call.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    void writePresetFile(const QString &name, const QJsonArray &entries)
    {
        writeFile(name, PresetFileCodec::encode(entries));
    }
    // Reads Qt's binary JSON and validates it, so damaged data comes back as a null document. It
    // has to use EXPECT, because ASSERT returns without a value.
    QJsonDocument readFile(const QString &name)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        return QJsonDocument::fromBinaryData(file.readAll(), QJsonDocument::Validate);
        QT_WARNING_POP
    }
    // Names in list order, so comparing them checks the order as well.
    QStringList names() const
    {
        QStringList list;
        for (IPreset *preset : manager.presets())
            list << preset->name();
        return list;
    }
    // Seeded rows listed, and the log of that forgotten.
    void seed(int count)
    {
        repository->seed(count);
        // Rows put straight into the repository are unknown to the manager until it reloads.
        manager.reload();
        listener.events.clear();
    }
    // Makes P0, P1 and so on, all in group G, with notes n0, n1 and so on. Each one also leaves a
    // statement and an "added" event, which tests clear when they count later ones.
    void createInputs(int count)
    {
        OrvennaCore::IInputChannel *input = inputChannel(0);
        for (int i = 0; i < count; ++i)
            manager.create(QStringLiteral("P%1").arg(i), QStringLiteral("G"), QStringLiteral("n%1").arg(i),
                           ChannelScope, input);
    }

    // Runs as the initialiser of the session member, so it may use only members declared above
    // that one: assembly and owner.
    OrvennaCore::ISession *createSession()
    {
        OrvennaCore::IConsole *console = assembly.consoleFactory.createConsole(&owner);
        assembly.state.applySessionDefaults();
        return console->session();
    }
    OrvennaCore::IInputChannel *inputChannel(int index) const { return session->inputChannels().at(index); }
    // Buses 0 to 9 are aux buses, 10 to 23 group buses.
    OrvennaCore::IBusChannel *busChannel(int index) const { return session->busChannels().at(index); }
    // Null if the session is not a Session.
    const IControlGroupChannelMemberResolver *memberResolver() const
    {
        return dynamic_cast<const OrvennaCore::Session *>(session);
    }

    TestSupport::ConsoleAssembly assembly;
    QObject owner;
    // Members are initialised in the order of declaration, so this must stay below assembly and
    // owner, which createSession uses.
    OrvennaCore::ISession *session = createSession();
    QTemporaryDir directory;
    QtMessageHandler previousHandler = nullptr;
    RecordingListener listener;
    RecordingNotifier notifier;
    std::shared_ptr<InMemoryPresetRepository> repository = std::make_shared<InMemoryPresetRepository>();
    std::shared_ptr<ConsoleSettings> settings =
        std::make_shared<ConsoleSettings>(std::make_shared<DesktopConsoleInfo>());
    // Declared last because it takes the listener, the repository, the settings, the session and
    // the registry. Being last, it is also destroyed first, while the listener and session it was
    // given still exist.
    PresetManager manager{&listener, repository, settings, memberResolver(), assembly.channels.registry};
};

// Creating

struct SubTypeCase
{
    // Used as trace label and as the name of the preset.
    const char *kind;
    quint16 subType;
    // The one key expected at the top of the stored JSON.
    const char *dataKind;
};

TEST_F(PresetManagerTest, CreateStoresTheChannelKindAndBusModeAsSubType)
{
    // The low byte is the channel kind and the high byte the bus mode. Aux and group buses are
    // both kind 1, so they differ only in the mode: 0x0001 and 0x0101. A control group is 0x0002.
    const std::vector<std::pair<const ICopyableChannel *, SubTypeCase>> cases = {
        {inputChannel(0), {"input", 0x0000, "inputChannel"}},
        {busChannel(0), {"aux", 0x0001, "busChannel"}},
        {busChannel(10), {"group", 0x0101, "busChannel"}},
        {session->controlGroupChannels().at(0), {"control group", 0x0002, "controlGroupChannel"}},
    };
    for (const auto &[channel, expected] : cases) {
        SCOPED_TRACE(expected.kind);
        manager.create(expected.kind, QStringLiteral("Mine"), QStringLiteral("note"), EqualiserScope,
                       channel);
        // A new preset goes to the end of the list, so the last one is the one just created.
        IPreset *preset = manager.presets().last();
        EXPECT_EQ(preset->subType(), expected.subType);
        EXPECT_EQ(preset->type(), 0u);
        EXPECT_EQ(preset->creationScope(), quint32(EqualiserScope));
        const qint64 id = PresetManager::rowIdOf(preset);
        const PresetHeader stored{0, expected.subType, EqualiserScope, expected.kind, "Mine", "note"};
        EXPECT_EQ(repository->rows.at(id), stored);
        EXPECT_EQ(QJsonDocument::fromJson(repository->presetData(id)).object().keys(),
                  QStringList{expected.dataKind});
    }
    EXPECT_THAT(listener.events, ElementsAre("added Mine/input", "added Mine/aux", "added Mine/group",
                                             "added Mine/control group"));
}

TEST_F(PresetManagerTest, CreateBindsTheDataAsCompactJson)
{
    OrvennaCore::IInputChannel *input = inputChannel(0);
    input->setName(QStringLiteral("Kick"));
    manager.create("Kick", "Drums", "", ChannelScope, input);
    ASSERT_EQ(repository->statements.size(), 1u);
    const auto &statement = repository->statements.front();
    EXPECT_TRUE(statement.sql.startsWith("INSERT INTO Preset"));
    // Compared as text, not as parsed JSON, so a change in spacing or layout fails here too.
    EXPECT_EQ(statement.bindings.value(":data").toString(),
              QString::fromUtf8(
                  QJsonDocument(InputChannelSerializer::toJson(*input)).toJson(QJsonDocument::Compact)));
    EXPECT_FALSE(statement.bindings.value(":data").toString().contains('\n'));
    EXPECT_EQ(statement.bindings.value(":presetGroup").toString(), "Drums");
}

TEST_F(PresetManagerTest, ChannelsWithoutASerializerLogAndStoreNothing)
{
    const InputKindWithoutItsFace faceless;
    // Matrix, master and solo channels, an input kind that can't be read as an input, and no
    // channel at all take the same way out.
    for (const ICopyableChannel *channel : std::initializer_list<const ICopyableChannel *>{
             session->matrixChannels().at(0), session->masterChannel(), session->soloChannels().at(0),
             &faceless, nullptr}) {
        // Cleared for each channel, or the message from the first would satisfy the check for all
        // the others.
        capturedLines.clear();
        manager.create("P", "G", "", ChannelScope, channel);
        EXPECT_TRUE(logged("Unable to create preset. The channel type is not supported."));
    }
    EXPECT_THAT(repository->statements, IsEmpty());
    EXPECT_THAT(listener.events, IsEmpty());
    EXPECT_EQ(manager.presetCount(), 0);
}

TEST_F(PresetManagerTest, APresetWhoseRowWasNotQueuedIsNotListed)
{
    // The repository now answers 0 in place of a row id. The manager must then neither list nor
    // announce the preset, since no row would stand behind it.
    repository->refuseInserts = true;
    manager.create("P", "G", "", ChannelScope, inputChannel(0));
    EXPECT_THAT(listener.events, IsEmpty());
    EXPECT_EQ(manager.presetCount(), 0);
}

TEST_F(PresetManagerTest, ReloadListsEveryRowAboveTheLimitAndCreateIsThenRefused)
{
    // The spy stores signal arguments as variants, and for that Qt must know the type under the
    // name used in the signal.
    qRegisterMetaType<quint16>("quint16");
    QSignalSpy refused(NotificationCenter::instance(), &NotificationCenter::notifyMaxPresetCountReached);
    // The limit holds back new presets, not stored ones: all 300 rows are listed although 250 is
    // the maximum.
    repository->seed(300);
    manager.reload();
    EXPECT_EQ(manager.presetCount(), 300);
    EXPECT_EQ(listener.events.first(), "cleared");
    // One "cleared" and 300 "added".
    EXPECT_EQ(listener.events.size(), 301);
    EXPECT_EQ(names().first(), "Seed 1");
    EXPECT_EQ(names().last(), "Seed 300");
    // Holds because the manager's list consists of Preset objects. The list index counts from 0
    // while the row ids begin at 1.
    EXPECT_EQ(static_cast<Preset *>(manager.presets().at(7))->listIndex(), 7);

    createInputs(1);
    EXPECT_EQ(manager.presetCount(), 300);
    // Seeding logs nothing, so an entry here could come only from the refused create.
    EXPECT_THAT(repository->statements, IsEmpty());
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).value<quint16>(), 250);
}

TEST_F(PresetManagerTest, TheLimitAllowsExactlyMaxPresetCount)
{
    QSignalSpy refused(NotificationCenter::instance(), &NotificationCenter::notifyMaxPresetCountReached);
    // One below the limit: the first create reaches 250 and is accepted, the second is refused and
    // gives the single notification.
    seed(249);
    createInputs(2);
    EXPECT_EQ(manager.presetCount(), 250);
    EXPECT_EQ(refused.count(), 1);
}

TEST_F(PresetManagerTest, ReloadReplacesTheList)
{
    createInputs(2);
    // Takes the row of P0, which has the lowest id, without telling the manager. Only a reload
    // that starts afresh from the table can drop it and give P1 index 0.
    repository->rows.erase(repository->rows.begin());
    listener.events.clear();
    manager.reload();
    EXPECT_THAT(listener.events, ElementsAre("cleared", "added G/P1"));
    EXPECT_THAT(names(), ElementsAre("P1"));
    EXPECT_EQ(static_cast<Preset *>(manager.presets().at(0))->listIndex(), 0);
}

// Removing and replacing

TEST_F(PresetManagerTest, RemoveDropsTheRowAndKeepsTheOrder)
{
    createInputs(3);
    IPreset *middle = manager.presets().at(1);
    // Read while the preset is still listed, to look for its row after the removal.
    const qint64 id = PresetManager::rowIdOf(middle);
    listener.events.clear();
    manager.remove(middle);
    EXPECT_THAT(names(), ElementsAre("P0", "P2"));
    EXPECT_EQ(repository->rows.count(id), 0u);
    EXPECT_THAT(listener.events, ElementsAre("removed G/P1"));

    // Not ours: nothing happens.
    Preset stranger(1, 0, 0, 0, 0, "P0", "G", "", repository, nullptr, nullptr);
    // The stranger has the name and group of P0. A search by these would remove P0, so the manager
    // must go by the object itself.
    manager.remove(&stranger);
    manager.remove(nullptr);
    EXPECT_EQ(manager.presetCount(), 2);
    EXPECT_EQ(repository->rows.size(), 2u);
}

TEST_F(PresetManagerTest, UpdateReplacesThePresetAtTheEndWithANewRow)
{
    createInputs(2);
    IPreset *first = manager.presets().at(0);
    const qint64 oldId = PresetManager::rowIdOf(first);
    listener.events.clear();
    // An update removes the old row and inserts a new one, so the preset moves from first to last.
    // Name, group and notes are carried over; scope and subType come from the arguments, here a
    // group bus with 0x0101.
    manager.update(first, Dyn1Scope, busChannel(10));
    EXPECT_THAT(names(), ElementsAre("P1", "P0"));
    IPreset *replacement = manager.presets().last();
    EXPECT_NE(PresetManager::rowIdOf(replacement), oldId);
    EXPECT_EQ(repository->rows.count(oldId), 0u);
    EXPECT_EQ(replacement->subType(), 0x0101);
    EXPECT_EQ(replacement->creationScope(), quint32(Dyn1Scope));
    EXPECT_EQ(replacement->notes(), "n0");
    EXPECT_THAT(listener.events, ElementsAre("removed G/P0", "added G/P0"));
}

TEST_F(PresetManagerTest, UpdateFromAChannelWithoutDataKeepsThePreset)
{
    createInputs(1);
    IPreset *preset = manager.presets().at(0);
    // A copy of the whole table. Because an update replaces the row, it must find out that the
    // channel gives data before the old row goes; otherwise a failed update would lose the preset.
    const auto rowsBefore = repository->rows;
    listener.events.clear();
    const InputKindWithoutItsFace faceless;
    for (const ICopyableChannel *channel : std::initializer_list<const ICopyableChannel *>{
             session->matrixChannels().at(0), session->soloChannels().at(0), &faceless, nullptr})
        manager.update(preset, ChannelScope, channel);
    EXPECT_TRUE(logged("Unable to create preset. The channel type is not supported."));
    EXPECT_EQ(manager.presets(), QList<IPreset *>{preset});
    EXPECT_EQ(repository->rows, rowsBefore);
    EXPECT_THAT(listener.events, IsEmpty());
}

TEST_F(PresetManagerTest, UpdateAboveTheLimitKeepsThePresetAndNotifies)
{
    QSignalSpy refused(NotificationCenter::instance(), &NotificationCenter::notifyMaxPresetCountReached);
    // An update inserts a row too, so it is refused above the limit even though the count would
    // not grow. The old preset must stay at its place, index 4.
    seed(300);
    IPreset *preset = manager.presets().at(4);
    manager.update(preset, ChannelScope, inputChannel(0));
    EXPECT_EQ(manager.presetCount(), 300);
    EXPECT_EQ(manager.presets().at(4), preset);
    EXPECT_THAT(repository->statements, IsEmpty());
    EXPECT_EQ(refused.count(), 1);
}

TEST_F(PresetManagerTest, UpdateOfAPresetNotInTheListDoesNothing)
{
    // Never listed, so the update may neither remove it nor create a replacement.
    Preset stranger(1, 0, 0, 0, 0, "Lost", "G", "", repository, nullptr, nullptr);
    manager.update(&stranger, ChannelScope, inputChannel(0));
    EXPECT_EQ(manager.presetCount(), 0);
    EXPECT_THAT(repository->statements, IsEmpty());
}

// Renaming

TEST_F(PresetManagerTest, RenamePresetChangesTheRowThenReannounces)
{
    createInputs(1);
    IPreset *preset = manager.presets().at(0);
    listener.events.clear();
    manager.renamePreset(preset, "Vocal");
    EXPECT_EQ(preset->name(), "Vocal");
    EXPECT_EQ(repository->rows.at(PresetManager::rowIdOf(preset)).name, "Vocal");
    // A rename writes the whole header again, so the other fields have to come through unchanged.
    EXPECT_EQ(repository->rows.at(PresetManager::rowIdOf(preset)).notes, "n0");
    // The removal is recorded with the old name and the addition with the new one, so the listener
    // must hear of the removal before the object's name changes.
    EXPECT_THAT(listener.events, ElementsAre("removed G/P0", "added G/Vocal"));
}

TEST_F(PresetManagerTest, ARefusedChangeLeavesThePresetAndTheListener)
{
    createInputs(1);
    IPreset *preset = manager.presets().at(0);
    // The row is asked first: when the repository refuses, the object keeps its name and the
    // listener hears nothing, so all three still agree.
    repository->refusedChanges.insert(PresetManager::rowIdOf(preset));
    listener.events.clear();
    manager.renamePreset(preset, "Vocal");
    EXPECT_EQ(preset->name(), "P0");
    EXPECT_THAT(listener.events, IsEmpty());
}

TEST_F(PresetManagerTest, RenameGroupChangesEachPresetOfThatGroupOnly)
{
    OrvennaCore::IInputChannel *input = inputChannel(0);
    manager.create("A", "Drums", "", ChannelScope, input);
    // Differs from "Drums" only in case and must be left alone.
    manager.create("B", "drums", "", ChannelScope, input);
    manager.create("C", "Drums", "", Dyn2Scope, input);
    manager.create("D", "Drums", "", ChannelScope, input);
    // D is in the group, but its row refuses the change. It keeps "Drums", and the others are
    // still renamed.
    repository->refusedChanges.insert(PresetManager::rowIdOf(manager.presets().at(3)));
    repository->statements.clear();
    listener.events.clear();

    manager.renamePresetGroup("Drums", "Kit");
    QStringList groups;
    for (IPreset *preset : manager.presets())
        groups << preset->group();
    EXPECT_THAT(groups, ElementsAre("Kit", "drums", "Kit", "Drums"));
    // Four presets, two statements: B does not match and D was refused, which leaves A and C.
    EXPECT_EQ(repository->statements.size(), 2u);
    EXPECT_EQ(manager.presets().at(2)->creationScope(), quint32(Dyn2Scope));
    EXPECT_THAT(listener.events,
                ElementsAre("removed Drums/A", "added Kit/A", "removed Drums/C", "added Kit/C"));

    // A group without presets queues nothing, so the count stays at two.
    manager.renamePresetGroup("Nobody", "Kit");
    EXPECT_EQ(repository->statements.size(), 2u);
}

// Export

TEST_F(PresetManagerTest, ExportWritesEveryGivenPresetAndReportsProgress)
{
    OrvennaCore::IInputChannel *input = inputChannel(0);
    OrvennaCore::IBusChannel *group = busChannel(10);
    manager.create("A", "G1", "a", ChannelScope, input);
    manager.create("B", "G1", "b", EqualiserScope, group);
    manager.create("C", "G2", "c", Dyn1Scope, input);
    manager.create("D", "G2", "d", Dyn2Scope, group);
    // The order differs from the list on purpose: the file must follow the given order, so D is
    // written first and A second.
    const QList<IPreset *> given = {manager.presets().at(3), manager.presets().at(0), manager.presets().at(1),
                                    manager.presets().at(2)};

    EXPECT_TRUE(manager.savePresets(&notifier, url("out.preset"), given));
    // Progress is reported after each preset, so one of four gives 25. The fourth gives no
    // "progress 100", only "finished".
    EXPECT_THAT(notifier.events,
                ElementsAre("started", "progress 25", "progress 50", "progress 75", "finished"));

    const QJsonDocument document = readFile("out.preset");
    ASSERT_TRUE(document.isArray());
    const QJsonArray entries = document.array();
    ASSERT_EQ(entries.size(), 4);
    for (const QJsonValue &value : entries) {
        ASSERT_TRUE(value.isObject());
        // The file calls the field "group", while the database column is presetGroup.
        EXPECT_THAT(value.toObject().keys(), testing::UnorderedElementsAre("type", "subType", "creationScope",
                                                                           "name", "group", "notes", "data"));
    }
    const QJsonObject firstWritten = entries.at(0).toObject();
    EXPECT_EQ(firstWritten.value("name").toString(), "D");
    EXPECT_EQ(firstWritten.value("group").toString(), "G2");
    EXPECT_EQ(firstWritten.value("notes").toString(), "d");
    EXPECT_EQ(firstWritten.value("type").toInt(), 0);
    EXPECT_EQ(firstWritten.value("subType").toInt(), 0x0101);
    EXPECT_EQ(firstWritten.value("creationScope").toInt(), int(Dyn2Scope));
    // The data is a nested object in the file, not a string of JSON. The group bus has not changed
    // since D was created, so serialising it again gives the same object.
    EXPECT_EQ(firstWritten.value("data").toObject(), BusChannelSerializer::toJson(*group));
    EXPECT_EQ(entries.at(1).toObject().value("name").toString(), "A");
}

TEST_F(PresetManagerTest, ExportingNothingMakesNoFile)
{
    // An empty list counts as success, but no file is opened and not even "started" is reported.
    EXPECT_TRUE(manager.savePresets(&notifier, url("none.preset"), {}));
    EXPECT_FALSE(QFile::exists(path("none.preset")));
    EXPECT_THAT(notifier.events, IsEmpty());
}

TEST_F(PresetManagerTest, ExportSkipsPresetsWithoutStoredObject)
{
    createInputs(3);
    // Valid JSON but an array, so this preset has no object to export. The stranger below is
    // skipped as well, as the repository has no data for it.
    repository->dataById[PresetManager::rowIdOf(manager.presets().at(1))] = "[1,2]";
    Preset stranger(99, 0, 0, 0, 0, "X", "G", "", repository, nullptr, nullptr);
    QList<IPreset *> given = manager.presets();
    given.append(&stranger);
    EXPECT_TRUE(manager.savePresets(&notifier, url("skip.preset"), given));
    // Four given, two written.
    EXPECT_THAT(notifier.events, ElementsAre("started", "progress 25", "progress 50", "finished"));
    const QJsonArray entries = readFile("skip.preset").array();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.at(1).toObject().value("name").toString(), "P2");
}

TEST_F(PresetManagerTest, ExportToAnUnopenableFileReportsError0)
{
    createInputs(1);
    ASSERT_TRUE(QDir(directory.path()).mkdir("folder"));
    // Not a local file, no scheme, a missing folder, and a folder in place of a file: each fails
    // on opening.
    for (const QString &target :
         {QStringLiteral("https://example.org/out.preset"), QStringLiteral("out.preset"),
          url("missing/folder/out.preset"), url("folder")}) {
        SCOPED_TRACE(target.toStdString());
        notifier.events.clear();
        capturedLines.clear();
        EXPECT_FALSE(manager.savePresets(&notifier, target, manager.presets()));
        // "error 0" stands alone, because an export that can't open its file never reports
        // "started".
        EXPECT_THAT(notifier.events, ElementsAre("error 0"));
        EXPECT_TRUE(logged("Unable to create file"));
        EXPECT_TRUE(logged("to save presets -"));
    }
}

TEST_F(PresetManagerTest, AFailedWriteKeepsTheEarlierFile)
{
    createInputs(2);
    // Written before the limit is lowered; the export below has to leave this content as it is.
    writeFile("keep.preset", "kept");
    {
        // Any file grows to 16 bytes at most while the guard lives.
        FileSizeLimit limit(16);
        // Two presets need more than 16 bytes, so the write fails after the file was opened. The
        // checks follow the block, when the old limit is back.
        EXPECT_FALSE(manager.savePresets(&notifier, url("keep.preset"), manager.presets()));
    }
    // Here the error falls between "started" and "finished", unlike a failure to open. The first
    // of two presets gives the 50.
    EXPECT_THAT(notifier.events, ElementsAre("started", "progress 50", "error 0", "finished"));
    EXPECT_TRUE(logged("to save presets -"));
    QFile kept(path("keep.preset"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
    // No half-written file is left beside it.
    EXPECT_THAT(QDir(directory.path()).entryList(QDir::Files), ElementsAre("keep.preset"));
}

TEST_F(PresetManagerTest, ExportReplacesAnEarlierFile)
{
    createInputs(1);
    writeFile("again.preset", "old contents");
    EXPECT_TRUE(manager.savePresets(&notifier, url("again.preset"), manager.presets()));
    EXPECT_EQ(readFile("again.preset").array().size(), 1);
}

// Import

TEST_F(PresetManagerTest, ImportAddsEachEntryAndReportsProgress)
{
    createInputs(1);
    writePresetFile("four.preset", {entry("A"), entry("B"), entry("C"), entry("D")});
    repository->statements.clear();
    listener.events.clear();
    EXPECT_TRUE(manager.loadPresets(&notifier, url("four.preset")));
    // An import reports before each entry, so it begins at 0 and ends at 75, whereas an export of
    // four begins at 25.
    EXPECT_THAT(notifier.events, ElementsAre("started", "progress 0", "progress 25", "progress 50",
                                             "progress 75", "finished"));
    EXPECT_THAT(names(), ElementsAre("P0", "A", "B", "C", "D"));
    EXPECT_EQ(listener.events.size(), 4);
    const PresetHeader expected{0, 0x0101, 1, "A", "Imported", "from file"};
    // Index 1, because P0 was there before and imported presets are added behind it.
    EXPECT_EQ(repository->rows.at(PresetManager::rowIdOf(manager.presets().at(1))), expected);
    ASSERT_EQ(repository->statements.size(), 4u);
    EXPECT_EQ(repository->statements.front().bindings.value(":data").toString(), "{\"eq\":true}");
}

TEST_F(PresetManagerTest, ImportStopsAtTheLimitAndReportsTheRest)
{
    QSignalSpy bulk(NotificationCenter::instance(), &NotificationCenter::notifyMaxPresetCountReachedBulk);
    // Three places are left below 250, so F0 to F2 come in and the other seven entries are left
    // out.
    seed(247);
    QJsonArray entries;
    for (int i = 0; i < 10; ++i)
        entries.append(entry(QStringLiteral("F%1").arg(i)));
    writePresetFile("ten.preset", entries);
    EXPECT_TRUE(manager.loadPresets(&notifier, url("ten.preset")));
    EXPECT_EQ(manager.presetCount(), 250);
    EXPECT_EQ(names().last(), "F2");
    ASSERT_EQ(bulk.count(), 1);
    EXPECT_EQ(bulk.at(0).at(0).value<quint16>(), 250);
    // The second argument is the number of entries left out: 10 in the file less 3 imported. The
    // import still returns true.
    EXPECT_EQ(bulk.at(0).at(1).value<quint16>(), 7);
    EXPECT_THAT(notifier.events,
                ElementsAre("started", "progress 0", "progress 10", "progress 20", "finished"));
}

TEST_F(PresetManagerTest, ImportSkipsMalformedEntries)
{
    // One character over the limit is refused and exactly the limit is accepted, for which
    // longestText below is the case.
    const QString longText(PresetManager::MaxTextLength + 1, 'x');
    const QString longestText(PresetManager::MaxTextLength, 'y');
    // Both helpers take the object by value and hand back a changed copy, so calls can be nested
    // to spoil two keys.
    auto with = [](QJsonObject object, const QString &key, const QJsonValue &value) {
        object.insert(key, value);
        return object;
    };
    auto without = [](QJsonObject object, const QString &key) {
        object.remove(key);
        return object;
    };
    // Three entries survive. A type given as text is read as 0, notes of exactly the maximum
    // length pass, and wide numbers are cut: 0x12345 to its low 16 bits, 0x2345, and 2.75 to 2. A
    // missing subType or notes, a wrong kind of name, group or data, text over the limit and
    // values that are not objects drop the entry.
    const QJsonArray entries = {
        with(entry("numeric name"), "name", 12),
        with(entry("text type"), "type", "seven"),
        without(entry("no subType"), "subType"),
        with(entry("array data"), "data", QJsonArray{1}),
        with(entry("null group"), "group", QJsonValue()),
        without(entry("no notes"), "notes"),
        with(entry("long notes"), "notes", longText),
        with(entry(longText), "notes", ""),
        with(entry("long group"), "group", longText),
        with(entry("longest notes"), "notes", longestText),
        with(with(entry("wide numbers"), "subType", 0x12345), "creationScope", 2.75),
        QJsonValue(5),
        QJsonArray{entry("nested")},
    };
    writePresetFile("mixed.preset", entries);
    EXPECT_TRUE(manager.loadPresets(&notifier, url("mixed.preset")));
    EXPECT_THAT(names(), ElementsAre("text type", "longest notes", "wide numbers"));
    EXPECT_EQ(manager.presets().at(0)->type(), 0u);
    EXPECT_EQ(manager.presets().at(2)->subType(), 0x2345);
    EXPECT_EQ(manager.presets().at(2)->creationScope(), 2u);
    // Progress is reported for skipped entries as well: 13 entries give 13 reports, plus "started"
    // and "finished".
    EXPECT_EQ(notifier.events.size(), 2 + entries.size());
}

TEST_F(PresetManagerTest, ImportOfAFileThatIsNotAPresetFileReportsError1)
{
    createInputs(1);
    repository->statements.clear();
    listener.events.clear();
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    writeFile("object.preset", QJsonDocument(entry("lonely")).toBinaryData());
    QT_WARNING_POP
    writeFile("text.preset", QJsonDocument(QJsonArray{entry("as text")}).toJson());
    writeFile("empty.preset", QByteArray());
    const QByteArray good = PresetFileCodec::encode({entry("cut"), entry("short")});
    // Cut short at the end, so the content is smaller than it was when encoded.
    writeFile("truncated.preset", good.left(good.size() - 9));
    // As long as the good file with two bytes changed, so its length gives nothing away.
    QByteArray damaged = good;
    damaged[12] = char(0x7f);
    damaged[13] = char(0x7f);
    writeFile("damaged.preset", damaged);
    {
        QFile big(path("big.preset"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.write(good));
        // Starts with valid content but is one byte over the maximum size, so the size alone must
        // be enough to refuse it.
        ASSERT_TRUE(big.resize(PresetManager::MaxFileSize + 1));
    }
    for (const char *name : {"object.preset", "text.preset", "empty.preset", "truncated.preset",
                             "damaged.preset", "big.preset"}) {
        SCOPED_TRACE(name);
        notifier.events.clear();
        capturedLines.clear();
        EXPECT_FALSE(manager.loadPresets(&notifier, url(name)));
        // The file could be opened, so the error comes between "started" and "finished" and has
        // code 1. Code 0 stands for a file that can't be opened.
        EXPECT_THAT(notifier.events, ElementsAre("started", "error 1", "finished"));
        EXPECT_TRUE(logged("Unable to load file"));
        // Matched letter by letter against the logged text, so a change to that message has to be
        // made here as well.
        EXPECT_TRUE(logged("the file is not in corerct format..."));
    }
    EXPECT_THAT(names(), ElementsAre("P0"));
    EXPECT_THAT(repository->statements, IsEmpty());
    EXPECT_THAT(listener.events, IsEmpty());
}

TEST_F(PresetManagerTest, ImportOfAFileThatCannotBeOpenedReportsError0)
{
    // A file that does not exist, a URL that is not local and a bare name all end before
    // "started", as in an export.
    for (const QString &source : {url("absent.preset"), QStringLiteral("ftp://example.org/a.preset"),
                                  QStringLiteral("a.preset"), QString()}) {
        SCOPED_TRACE(source.toStdString());
        notifier.events.clear();
        capturedLines.clear();
        EXPECT_FALSE(manager.loadPresets(&notifier, source));
        EXPECT_THAT(notifier.events, ElementsAre("error 0"));
        EXPECT_TRUE(logged("Unable to open file"));
        EXPECT_TRUE(logged("to load presets -"));
    }
    EXPECT_THAT(repository->statements, IsEmpty());
}

TEST_F(PresetManagerTest, AnExportedFileImportsAsTheSamePresets)
{
    manager.create("Kick", "Drums", "tight", EqualiserScope, inputChannel(0));
    // The note is a character outside ASCII, given as UTF-8 bytes, so a wrong text conversion on
    // the way out or in would show.
    manager.create("Monitor", "Wedges", QString::fromUtf8("\xc3\xbc"), ChannelScope, busChannel(0));
    // Runs without a notifier, and the second manager below without a listener as well: both are
    // optional.
    ASSERT_TRUE(manager.savePresets(nullptr, url("trip.preset"), manager.presets()));

    auto otherRepository = std::make_shared<InMemoryPresetRepository>();
    PresetManager other(nullptr, otherRepository, settings, memberResolver(), assembly.channels.registry);
    ASSERT_TRUE(other.loadPresets(nullptr, url("trip.preset")));
    ASSERT_EQ(other.presetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        // Rows are paired by position in the two lists, so the test does not depend on both tables
        // giving out equal ids.
        const qint64 from = PresetManager::rowIdOf(manager.presets().at(i));
        const qint64 to = PresetManager::rowIdOf(other.presets().at(i));
        EXPECT_EQ(otherRepository->rows.at(to), repository->rows.at(from));
        EXPECT_EQ(otherRepository->presetData(to), repository->presetData(from));
    }
}

TEST_F(PresetManagerTest, AGoldenFileStillDecodes)
{
    const QString golden = QStringLiteral(PELMORA_TEST_DATA_DIR "/golden.preset");
    QFile file(golden);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Decoded directly first, so that a failure here points to the codec and not to the manager's
    // import.
    const std::optional<QJsonArray> entries = PresetFileCodec::decode(file.readAll());
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 2);
    EXPECT_EQ(entries->at(0).toObject().value("data").toObject().value("faderGain").toDouble(), -5.5);

    EXPECT_TRUE(manager.loadPresets(&notifier, QUrl::fromLocalFile(golden).toString()));
    ASSERT_EQ(manager.presetCount(), 2);
    // These headers describe the content of the stored file. If the format changes, older files
    // must still give these values.
    const PresetHeader vocal{0, 0x0101, 0, "Lead vocal", "Vocals", "warm"};
    const PresetHeader kick{0, 0x0000, 1, "Kick", "Drums", ""};
    EXPECT_EQ(repository->rows.at(PresetManager::rowIdOf(manager.presets().at(0))), vocal);
    EXPECT_EQ(repository->rows.at(PresetManager::rowIdOf(manager.presets().at(1))), kick);
    // The data is stored again as compact text, and QJsonObject keeps its keys sorted, so the
    // exact string can be compared.
    EXPECT_EQ(repository->presetData(PresetManager::rowIdOf(manager.presets().at(0))),
              "{\"faderGain\":-5.5,\"kind\":\"bus\"}");
    EXPECT_EQ(repository->presetData(PresetManager::rowIdOf(manager.presets().at(1))),
              "{\"eq\":{\"band1\":{\"gain\":3}}}");
}

TEST_F(PresetManagerTest, DestructionTellsTheListenerNothing)
{
    {
        PresetManager shortLived(&listener, repository, settings, memberResolver(), nullptr);
        shortLived.create("A", "G", "", ChannelScope, inputChannel(0));
        // Forgets the "added" event, so whatever is recorded from here on comes from the
        // destructor at the end of the block.
        listener.events.clear();
    }
    EXPECT_THAT(listener.events, IsEmpty());
    // Destroying a manager empties no table: the row stays for the next one that loads it.
    EXPECT_EQ(repository->rows.size(), 1u);
}

// Progress

TEST(FileProgressReporterTest, ReportsPercentBelowTheTotalBetweenStartAndFinish)
{
    struct Case
    {
        int total;
        std::vector<int> counts;
        QStringList expected;
    };
    // Only counts from 0 to below the total are reported, rounded down: 1 of 3 gives 33 and 6 of 7
    // gives 85. The counts 4 and 5 of 4 and the -1 are silent, and a total of 0 gives no progress,
    // which also avoids dividing by it.
    const std::vector<Case> cases = {
        {4,
         {0, 1, 2, 3, 4, 5},
         {"started", "progress 0", "progress 25", "progress 50", "progress 75", "finished"}},
        {3, {1, 2, 3}, {"started", "progress 33", "progress 66", "finished"}},
        {7, {-1, 6}, {"started", "progress 85", "finished"}},
        {0, {0, 1}, {"started", "finished"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.total);
        RecordingNotifier notifier;
        {
            // "finished" is sent when the reporter is destroyed, so the events are compared after
            // the inner block.
            FileProgressReporter reporter(&notifier);
            reporter.setTotal(c.total);
            for (int count : c.counts)
                reporter.report(count);
        }
        EXPECT_EQ(notifier.events, c.expected);
    }
    // With no notifier the same calls must simply do nothing; the test passes by getting to its
    // end.
    FileProgressReporter silent(nullptr);
    silent.setTotal(2);
    silent.report(1);
}

} // namespace
