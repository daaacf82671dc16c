#include "app/ConsoleApplication.h"
#include "app/Program.h"

#include "tests/qml/AddresslessConsoleStatus.h"
#include "tests/qml/BackgroundLogger.h"
#include "tests/qml/MainThreadTestLog.h"
#include "tests/qml/MeterLevels.h"
#include "tests/qml/QmlSourceInterceptor.h"
#include "tests/qml/QmlSourceTree.h"
#include "tests/qml/TemporaryVolumes.h"
#include "tests/support/PrivateHome.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTimer>
#include <QtQuickTest>

#include <vector>

// Leak reports wholly inside Qt and the libraries below it are not ours.
extern "C" const char *__lsan_default_options()
{
    return "suppressions=" PELMORA_LEAK_SUPPRESSIONS;
}

namespace {

// Gives each test engine what the program's own engine has: its context properties and the
// folder of the two QML plug-ins.
class Setup : public QObject
{
    Q_OBJECT
public:
    explicit Setup(UserInterface::Program &program) : m_program(program) {}

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral(PELMORA_QML_IMPORT_DIR));
        m_program.applyContextProperties(engine->rootContext());
        engine->setUrlInterceptor(&m_sources);
        engine->rootContext()->setContextProperty(QStringLiteral("qmlSourceTree"), &m_tree);
        engine->rootContext()->setContextProperty(QStringLiteral("backgroundLogger"), &m_logger);
        engine->rootContext()->setContextProperty(QStringLiteral("meterLevels"), &m_levels);
    }

private:
    UserInterface::Program &m_program;
    QmlSourceInterceptor m_sources{QStringLiteral(PELMORA_QML_TEST_DIR "/standins")};
    QmlSourceTree m_tree;
    BackgroundLogger m_logger;
    MeterLevels m_levels{m_program.resolver().meterStore()};
};

} // namespace

// The program's own start-up without its window, then Qt Quick Test over the test file named by
// -input, in an engine that has the program's context properties.
int main(int argc, char **argv)
{
    MainThreadTestLog::install();
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    usePrivateHome();
    // A warm boot: no engine answers here, and its reset warning would land inside a test.
    std::vector<char *> programArguments(argv, argv + argc);
    char warmBoot[] = "--warm-boot";
    programArguments.push_back(warmBoot);
    int programArgumentCount = int(programArguments.size());
    programArguments.push_back(nullptr);
    UserInterface::ConsoleApplication application(programArgumentCount, programArguments.data());
    UserInterface::Program program(application, {});
    if (!program.startWithoutWindow())
        return 1;
    qmlRegisterType<AddresslessConsoleStatus>("PelmoraTest", 1, 0, "AddresslessConsoleStatus");
    qmlRegisterType<TemporaryVolumes>("PelmoraTest", 1, 0, "TemporaryVolumes");
    Setup setup(program);
    const int result = quick_test_main_with_setup(argc, argv, "qml_tests", PELMORA_QML_TEST_DIR, &setup);
    // Objects the test engines gave up are deleted, then the program ends through its own quit
    // path, which lets its loads end and stops its threads.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    program.exec();
    return result;
}

#include "QmlTestMain.moc"
