/*
 * Turns the program's arguments into four start-up switches by asking a parser local to the
 * constructor which flags are present and storing the answers in members.
 */
#include "app/DependencyResolverOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace UserInterface {

DependencyResolverOptions::DependencyResolverOptions(const QStringList &arguments)
{
    const QCommandLineOption engineLogging(QStringLiteral("enable-engine-logging"));
    const QCommandLineOption oscLogging(QStringLiteral("enable-osc-logging"));
    const QCommandLineOption oldLocalIo(QStringLiteral("use-old-local-io"));
    const QCommandLineOption warmBoot(QStringLiteral("warm-boot"));

    QCommandLineParser parser;
    parser.addOption(engineLogging);
    parser.addOption(oscLogging);
    parser.addOption(oldLocalIo);
    parser.addOption(warmBoot);
    // Unknown options only make parse report an error; every known flag is still recognised.
    parser.parse(arguments);

    // These reads must follow parse, because isSet answers from its result; an absent flag gives
    // false.
    m_engineLoggingEnabled = parser.isSet(engineLogging);
    m_oscLoggingEnabled = parser.isSet(oscLogging);
    m_useOldLocalIo = parser.isSet(oldLocalIo);
    m_warmBoot = parser.isSet(warmBoot);
}

} // namespace UserInterface
