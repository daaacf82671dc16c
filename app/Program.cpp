#include "Program.h"

#include "BuildInformation.h"
#include "ConsoleApplication.h"
#include "QuitSignalPipe.h"
#include "WorkerThreads.h"

#include "database/SqlWorker.h"

#include <QColor>
#include <QDebug>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QStyleHints>

namespace UserInterface {

namespace {

// The few values the window frame reads of the desktop settings, metrics and colours.
QQmlPropertyMap *frameValues(std::initializer_list<std::pair<const char *, QVariant>> values, QObject *parent)
{
    auto *map = new QQmlPropertyMap(parent);
    for (const auto &[name, value] : values)
        map->insert(QString::fromLatin1(name), value);
    return map;
}

} // namespace

Program::Program(int &argc, char **argv) : Program(argc, argv, Seams()) {}

Program::Program(int &argc, char **argv, Seams seams)
    : m_seams(seams), m_application(std::make_unique<ConsoleApplication>(argc, argv)),
      m_quitSignals(new QuitSignalPipe(m_application.get()))
{}

Program::~Program()
{
    m_qmlEngine.reset();
    m_threads.reset();
    m_application.reset();
}

QString Program::messagePattern()
{
    return QStringLiteral("%1 %2%3").arg(
        QStringLiteral("[%{time hh:mm:ss}]"),
        QStringLiteral(
            "%{if-warning}WARNING: %{endif}%{if-critical}CRITICAL: %{endif}%{if-fatal}FATAL: %{endif}"),
        QStringLiteral("%{message}"));
}

bool Program::start()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tervane"));
    QCoreApplication::setOrganizationDomain(QString::fromLatin1(ConsoleApplication::OrganisationDomain));
    QCoreApplication::setApplicationName(QStringLiteral("Pelmora"));

    m_threads = std::make_unique<WorkerThreads>(QCoreApplication::arguments(), m_seams.crossfadePollLimit,
                                                m_seams.buildBound);
    const bool shiftHeld = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    if (!m_threads->initialise(m_application.get(), m_application->developerMode(), shiftHeld))
        return false;

    writeStartupLog();
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(250);
    qSetMessagePattern(messagePattern());

    m_qmlEngine = std::make_unique<QQmlApplicationEngine>();
    setContextProperties(m_qmlEngine->rootContext(), m_application.get());

    QObject::connect(
        m_application.get(), &QCoreApplication::aboutToQuit, m_application.get(),
        [this] { m_threads->quitThreads(); }, Qt::DirectConnection);
    QObject::connect(m_qmlEngine.get(), &QQmlEngine::quit, m_application.get(), &QCoreApplication::quit);
    m_qmlEngine->load(QUrl(QStringLiteral("qrc:/DesktopMain.qml")));

    m_threads->database()->openSession(false);
    return true;
}

int Program::exec()
{
    if (m_quitSignals->quitRequested())
        QMetaObject::invokeMethod(m_application.get(), &QCoreApplication::quit, Qt::QueuedConnection);
    return QCoreApplication::exec();
}

void Program::writeStartupLog() const
{
    const bool developerMode = m_application->developerMode();
    qDebug() << "\nAPI details";
    qDebug() << "===========";
    qDebug() << "Buildtime Qt: \t" << QT_VERSION_STR;
    qDebug() << "Runtime   Qt: \t" << qVersion();
    qDebug() << "QPA Platform: \t" << QGuiApplication::platformName().toLocal8Bit().constData();
    qDebug() << "On console?:  \t" << false;
    qDebug() << "Dev Mode?:    \t" << developerMode;
    qDebug() << "\nBuild details";
    qDebug() << "=============";
    qDebug() << "App version:  \t" << BuildInformation::version;
    qDebug() << "Commit branch:\t" << BuildInformation::branch;
    qDebug() << "Commit date:  \t" << BuildInformation::date;
    qDebug() << "Commit author:\t" << BuildInformation::author;
    qDebug() << "Commit hash:  \t" << BuildInformation::hash;
    qDebug() << "\nRuntime console output";
    qDebug() << "======================";
}

void Program::setContextProperties(QQmlContext *context, ConsoleApplication *application)
{
    context->setContextProperty(QStringLiteral("metrics"), frameValues({{"stripWidth", 80}}, application));
    context->setContextProperty(
        QStringLiteral("colors"),
        frameValues({{"background", QColor(QStringLiteral("#1e1e1e"))}}, application));
    context->setContextProperty(QStringLiteral("settings"),
                                frameValues({{"screenWidth", 1280}, {"screenHeight", 800}}, application));
    context->setContextProperty(QStringLiteral("guiApp"), application);
}

} // namespace UserInterface
