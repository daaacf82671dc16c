/*
 * Answers the maintenance commands that need more than an empty body: it logs refusals and passes
 * address requests to the console status. That status comes from a source function shared by all
 * instances.
 */
#include "app/services/SystemControl.h"

#include "app/services/AppLog.h"
#include "app/services/ConsoleStatus.h"

#include <QDebug>

#include <cstdlib>

namespace UserInterface {

namespace {

// A local static is built on first use, so it is ready whenever the setter or a constructor asks.
SystemControl::ConsoleStatusSource &consoleStatusSource()
{
    static SystemControl::ConsoleStatusSource source;
    return source;
}

} // namespace

void SystemControl::setConsoleStatusSource(ConsoleStatusSource source)
{
    consoleStatusSource() = std::move(source);
}

// The source is asked once, here, so it must be set before QML creates the object; a later source
// does not reach existing ones.
SystemControl::SystemControl(QObject *parent)
    : QObject(parent), m_consoleStatus(consoleStatusSource() ? consoleStatusSource()() : nullptr)
{}

void SystemControl::quitForURLUpdate(const QString &)
{
    qCWarning(appLog) << Q_FUNC_INFO << "Updating is only supported on consoles";
}

bool SystemControl::overrideFirmware(const QString &)
{
    qCWarning(appLog) << Q_FUNC_INFO << "Firmware overriding is only supported on consoles";
    return false;
}

bool SystemControl::removeOverrideFirmware(const QString &)
{
    qCWarning(appLog) << Q_FUNC_INFO << "Firmware overriding is only supported on consoles";
    return false;
}

void SystemControl::crash()
{
    if (m_consoleStatus && m_consoleStatus->inDeveloperMode())
        std::abort();
}

void SystemControl::dhcpRenew()
{
    if (m_consoleStatus)
        m_consoleStatus->startAddressRefresh();
}

// Both values are ignored; only the refresh is started.
void SystemControl::setIpAddress(const QString &, const QString &)
{
    dhcpRenew();
}

} // namespace UserInterface
