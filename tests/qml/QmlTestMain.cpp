#include "app/ConsoleApplication.h"
#include "app/Program.h"

#include "PrivateHome.h"
#include "QmlSourceInterceptor.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QtQuickTest>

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
    }

private:
    UserInterface::Program &m_program;
    QmlSourceInterceptor m_sources{QStringLiteral(PELMORA_QML_TEST_DIR "/standins")};
};

} // namespace

// The program's own start-up without its window, then Qt Quick Test over the test file named by
// -input, in an engine that has the program's context properties.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    usePrivateHome();
    UserInterface::ConsoleApplication application(argc, argv);
    UserInterface::Program program(application, {});
    if (!program.startWithoutWindow())
        return 1;
    Setup setup(program);
    return quick_test_main_with_setup(argc, argv, "qml_tests", PELMORA_QML_TEST_DIR, &setup);
}

#include "QmlTestMain.moc"
