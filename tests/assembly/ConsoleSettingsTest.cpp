/*
 * Exercises ConsoleSettings against a real QSettings store that is redirected to a temporary
 * folder. Fixture cases start from an emptied store, create an instance, call its setters, and
 * then read the raw keys or a second instance to see what was persisted. The console information
 * object is shared with the instance, so a case can change what the console reports before or
 * after loading. The layout, plug-in and server connection cases use plain TEST, because they
 * neither load nor change a stored preference.
 */
#include "assembly/console/ConsoleSettings.h"
#include "assembly/console/IConsoleInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

using Orvenna::Core::ConsoleSettings;

// The fields are public and the overrides read them on each call, so a test can alter the
// console's answers while a settings object already holds this one.
class SettableConsoleInfo : public Orvenna::Core::IConsoleInfo
{
public:
    bool qesk = false;
    QString name = QStringLiteral("Zorlo Desktop Software");
    bool developer = false;
    bool offline = true;

    bool isQeskConsole() const override { return qesk; }
    QString consoleName() const override { return name; }
    quint32 consoleId() const override { return 0xDE5700; }
    bool inDeveloperMode() const override { return developer; }
    bool isOfflineEditor() const override { return offline; }
};

// QSettings cannot be copied, so returning it by value relies on the object being built directly
// in the caller. The two names must match those ConsoleSettings uses, or the raw checks would look
// at an unrelated store.
QSettings openStore()
{
    return QSettings(QStringLiteral("Tervane"), QStringLiteral("CoreConsoleSettings"));
}

// Every case starts from an empty store in a configuration folder of this
// process alone, so test processes running side by side never share it.
class ConsoleSettingsTest : public testing::Test
{
protected:
    // Runs once before the fixture's first case. The path must be set before a store is opened,
    // because setPath does not affect QSettings objects that already exist.
    static void SetUpTestSuite()
    {
        configFolder = new QTemporaryDir;
        ASSERT_TRUE(configFolder->isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configFolder->path());
    }
    // Deleting the QTemporaryDir also removes the folder and the settings file in it from disk.
    static void TearDownTestSuite()
    {
        delete configFolder;
        configFolder = nullptr;
    }

    void SetUp() override
    {
        // Emptying comes first so that keys left by an aborted earlier run of a case cannot reach
        // this one. Developer mode is then switched on, because without it a stored logging level
        // is answered as 1.
        clearStore();
        info->developer = true;
    }
    void TearDown() override { clearStore(); }

    // The sync pushes the removal out to the file at once, instead of leaving it to a later write.
    static void clearStore()
    {
        QSettings store = openStore();
        store.clear();
        store.sync();
    }

    // Construction and loading are separate steps: an instance that was not loaded answers the
    // defaults whatever the store holds. Each call gives an independent instance over the same
    // store and the same info object.
    std::unique_ptr<ConsoleSettings> loaded()
    {
        auto settings = std::make_unique<ConsoleSettings>(info);
        settings->load();
        return settings;
    }

    static QTemporaryDir *configFolder;
    // GoogleTest builds a new fixture object for each case, so changes to these fields do not
    // carry over to the next one.
    std::shared_ptr<SettableConsoleInfo> info = std::make_shared<SettableConsoleInfo>();
};

QTemporaryDir *ConsoleSettingsTest::configFolder = nullptr;

TEST_F(ConsoleSettingsTest, StoreLivesInTheIsolatedConfigurationFolder)
{
    // Nothing in this fixture enables test mode, so the test program must have done so before the
    // cases run.
    ASSERT_TRUE(QStandardPaths::isTestModeEnabled());
    const QString fileName = openStore().fileName();
    EXPECT_EQ(fileName, configFolder->filePath(QStringLiteral("Tervane/CoreConsoleSettings.conf")));

    // The value has to differ from the default of true, since setting the present value writes
    // nothing and no file would appear.
    loaded()->setRackAutoUpdate(false);
    EXPECT_TRUE(QFile::exists(fileName));
}

TEST_F(ConsoleSettingsTest, FreshStoreGivesDefaults)
{
    auto settings = loaded();
    EXPECT_TRUE(settings->rackAutoUpdate());
    EXPECT_EQ(settings->cardSlotLoggingLevel(), 1);
}

// The inner scope destroys the first instance before the store is read, so the values seen
// afterwards come from the store. The last step goes from false back to true, which shows that a
// value equal to the default is still written when it replaces a different one.
TEST_F(ConsoleSettingsTest, PreferencesPersistAndANewInstanceReadsThemBack)
{
    {
        auto settings = loaded();
        settings->setRackAutoUpdate(false);
        settings->setCardSlotLoggingLevel(2);
    }
    QSettings store = openStore();
    EXPECT_EQ(store.value(QStringLiteral("tarnak_rack_auto_update")), QVariant(false));
    EXPECT_EQ(store.value(QStringLiteral("card_slot_logging_level")).toInt(), 2);

    auto reread = loaded();
    EXPECT_FALSE(reread->rackAutoUpdate());
    EXPECT_EQ(reread->cardSlotLoggingLevel(), 2);

    reread->setRackAutoUpdate(true);
    EXPECT_TRUE(loaded()->rackAutoUpdate());
}

// Both stored values differ from the defaults, false against true and 0 against 1, so the answers
// before and after load() show exactly when the store is read.
TEST_F(ConsoleSettingsTest, UnloadedInstanceKeepsDefaultsWhateverIsStored)
{
    {
        QSettings store = openStore();
        store.setValue(QStringLiteral("tarnak_rack_auto_update"), false);
        store.setValue(QStringLiteral("card_slot_logging_level"), 0);
    }
    ConsoleSettings settings(info);
    EXPECT_TRUE(settings.rackAutoUpdate());
    EXPECT_EQ(settings.cardSlotLoggingLevel(), 1);
    settings.load();
    EXPECT_FALSE(settings.rackAutoUpdate());
    EXPECT_EQ(settings.cardSlotLoggingLevel(), 0);
}

// On an empty store the loaded values are true and 1. Setting those again must leave no key
// behind, so a default is not frozen into the store by a setter that changes nothing.
TEST_F(ConsoleSettingsTest, SettingThePresentValueWritesNothing)
{
    auto settings = loaded();
    settings->setRackAutoUpdate(true);
    settings->setCardSlotLoggingLevel(1);
    QSettings store = openStore();
    EXPECT_FALSE(store.contains(QStringLiteral("tarnak_rack_auto_update")));
    EXPECT_FALSE(store.contains(QStringLiteral("card_slot_logging_level")));
    EXPECT_TRUE(store.allKeys().isEmpty());
}

// Outside developer mode the answer is 1 whatever is stored: 0 and 2 both come back as 1, while in
// developer mode they come back unchanged.
TEST_F(ConsoleSettingsTest, LoggingLevelIsHonouredOnlyInDeveloperMode)
{
    struct Case
    {
        int stored;
        bool developer;
        int expected;
    };
    const Case cases[] = {{0, true, 0}, {2, true, 2}, {0, false, 1}, {2, false, 1}, {1, false, 1}};
    for (const Case &c : cases) {
        clearStore();
        openStore().setValue(QStringLiteral("card_slot_logging_level"), c.stored);
        // The flag is set before loaded() runs, so loading and reading both happen in the same
        // mode.
        info->developer = c.developer;
        EXPECT_EQ(loaded()->cardSlotLoggingLevel(), c.expected)
            << "stored " << c.stored << " developer " << c.developer;
    }
}

// The results are those of QVariant: a string list converts to false, and text that is no number
// converts to 0. Both differ from the defaults true and 1, so a fallback to the defaults would
// fail here.
TEST_F(ConsoleSettingsTest, WrongTypedStoredValuesFollowVariantConversion)
{
    {
        QSettings store = openStore();
        store.setValue(QStringLiteral("tarnak_rack_auto_update"),
                       QStringList{QStringLiteral("on"), QStringLiteral("off")});
        store.setValue(QStringLiteral("card_slot_logging_level"), QStringLiteral("loud"));
    }
    auto settings = loaded();
    EXPECT_FALSE(settings->rackAutoUpdate());
    EXPECT_EQ(settings->cardSlotLoggingLevel(), 0);
}

TEST_F(ConsoleSettingsTest, ConsoleInformationIsPassedOn)
{
    info->qesk = true;
    info->name = QStringLiteral("FOH left");
    auto settings = loaded();
    EXPECT_TRUE(settings->isQeskConsole());
    EXPECT_EQ(settings->consoleIdentityText(), QStringLiteral("FOH left"));
    // Changed after loading on purpose: the new answer must show through, so the flag may not be
    // cached by load().
    info->qesk = false;
    EXPECT_FALSE(settings->isQeskConsole());
}

// A null info object is accepted. The store is empty here, so the level of 1 is also the plain
// default.
TEST_F(ConsoleSettingsTest, WithoutConsoleInformationAnswersTheNeutralValues)
{
    ConsoleSettings settings(nullptr);
    settings.load();
    EXPECT_FALSE(settings.isQeskConsole());
    EXPECT_TRUE(settings.consoleIdentityText().isEmpty());
    EXPECT_EQ(settings.cardSlotLoggingLevel(), 1);
}

// The channel numbers form ranges that do not overlap: inputs 0 to 59, buses 64 to 87, master 88,
// matrices 89 to 96 and solos 100 to 101. Changing a count or a first number means checking its
// neighbours too.
TEST(ConsoleSettingsLayout, AnswersTheConsoleFamilyConstants)
{
    ConsoleSettings settings(std::make_shared<SettableConsoleInfo>());
    const Orvenna::Engine::IEngineSettings &engine = settings;
    struct Case
    {
        const char *name;
        quint16 actual;
        quint16 expected;
    };
    const Case cases[] = {
        {"firstInputChannelNumber", engine.firstInputChannelNumber(), 0},
        {"firstBusChannelNumber", engine.firstBusChannelNumber(), 64},
        {"masterChannelNumber", engine.masterChannelNumber(), 88},
        {"firstSoloChannelNumber", engine.firstSoloChannelNumber(), 100},
        {"masterBusNumber", engine.masterBusNumber(), 24},
        {"inputChannelCount", engine.inputChannelCount(), 60},
        {"busChannelCount", engine.busChannelCount(), 24},
        {"soloChannelCount", engine.soloChannelCount(), 2},
        {"matrixChannelCount", engine.matrixChannelCount(), 8},
        {"matrixInputCount", engine.matrixInputCount(), 10},
        {"equaliserBandCount", settings.equaliserBandCount(), 4},
        {"controlGroupCount", settings.controlGroupCount(), 10},
        {"firstMatrixChannelNumber", settings.firstMatrixChannelNumber(), 89},
        {"firstControlGroupNumber", settings.firstControlGroupNumber(), 0},
        {"graphicEqualiserCount", settings.graphicEqualiserCount(), 16},
        {"effectCount", settings.effectCount(), 8},
        {"valvixLimit", settings.valvixLimit(), 21},
        {"multibandDynamicsLimit", settings.multibandDynamicsLimit(), 21},
        {"sharcDelayLimit", settings.sharcDelayLimit(), 6},
        {"maxChannelsInGang", settings.maxChannelsInGang(), 10},
        {"dynamicEqualiserLimit", settings.dynamicEqualiserLimit(), 21},
        {"maxPresetCount", settings.maxPresetCount(), 250},
        {"wrexaPortSenderSocketCount", settings.wrexaPortSenderSocketCount(), 64},
        {"wrexaPortReceiverSocketCount", settings.wrexaPortReceiverSocketCount(), 64},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

// Plug-ins load from beside the executable, not from wherever the program was started.
TEST(ConsoleSettingsPlugins, DirectoryIgnoresTheWorkingDirectory)
{
    const QString expected = QCoreApplication::applicationDirPath() + QStringLiteral("/plugins");
    ConsoleSettings settings(std::make_shared<SettableConsoleInfo>());

    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    const QString answered = settings.pluginDirectory();
    // Restored before the checks and before the temporary folder is removed, so the process does
    // not stay in a deleted directory and later tests keep their starting point.
    QDir::setCurrent(previous);

    EXPECT_EQ(answered, expected);
    EXPECT_FALSE(answered.startsWith(elsewhere.path()));
    EXPECT_TRUE(answered.endsWith(QStringLiteral("/plugins")));
}

// The ids 0 and 65535 are the ends of the quint16 range, so neither may serve as a marker for
// "none". A duplicate is refused without changing the list, releasing the unknown id 42 does
// nothing, and an id acquired again goes to the end instead of its old place.
TEST(ConsoleSettingsServerConnections, IdsAreUniqueAndKeptInOrder)
{
    ConsoleSettings settings(nullptr);
    Orvenna::IServerConnectionManager &manager = settings;

    EXPECT_TRUE(manager.acquireServerConnection(7));
    EXPECT_TRUE(manager.acquireServerConnection(65535));
    EXPECT_TRUE(manager.acquireServerConnection(0));
    EXPECT_FALSE(manager.acquireServerConnection(7));
    EXPECT_EQ(settings.serverConnections(), (QVector<quint16>{7, 65535, 0}));

    manager.releaseServerConnection(42);
    EXPECT_EQ(settings.serverConnections(), (QVector<quint16>{7, 65535, 0}));

    manager.releaseServerConnection(7);
    EXPECT_EQ(settings.serverConnections(), (QVector<quint16>{65535, 0}));
    EXPECT_TRUE(manager.acquireServerConnection(7));
    EXPECT_EQ(settings.serverConnections(), (QVector<quint16>{65535, 0, 7}));
}

} // namespace
