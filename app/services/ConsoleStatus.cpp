/*
 * Answers interface queries by forwarding them to the identity record, the build texts or the
 * address source, and turns their changes into its own signals. Addresses are not cached: a query
 * walks the source's current sessions. News of an address comes on two paths, the source's
 * sessionsChanged signal and a timer that runs after startAddressRefresh; both end in
 * ipAddressChanged.
 */
#include "app/services/ConsoleStatus.h"

#include "app/services/AppLog.h"
#include "app/services/BearerAddressSource.h"

#include <QDebug>
#include <QHostInfo>
#include <QLocale>
#include <QRegularExpression>

namespace Orvenna::UI {

namespace {

// The first entry that carries a usable IPv4 address.
const QNetworkAddressEntry *firstUsableEntry(const QList<QNetworkAddressEntry> &entries)
{
    // Entries of other protocols are skipped even when they come first. The returned pointer aims
    // into the caller's list and is valid only as long as that list.
    for (const QNetworkAddressEntry &entry : entries) {
        const QHostAddress &address = entry.ip();
        if (!address.isNull() && !address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
            return &entry;
    }
    return nullptr;
}

} // namespace

ConsoleStatus::ConsoleStatus(bool developerMode, QObject *parent)
    : ConsoleStatus(developerMode, new BearerAddressSource, BuildInformation::compiled(), parent)
{}

ConsoleStatus::ConsoleStatus(bool developerMode, IAddressSource *addressSource, BuildInformation build,
                             QObject *parent)
    : QObject(parent), m_developerMode(developerMode), m_build(std::move(build)),
      m_addressSource(addressSource)
{
    // Lets ipAddressChanged carry its QHostAddress argument through queued connections.
    qRegisterMetaType<QHostAddress>();
    // The parent link is what deletes the source along with this object; the source must not be
    // null.
    m_addressSource->setParent(this);
    connect(m_addressSource, &IAddressSource::sessionsChanged, this,
            &ConsoleStatus::informNetworkInterfacesChanged);
    connect(&m_eeprom, &EepromUtil::eepromChanged, this, &ConsoleStatus::eepromChanged);
    connect(&m_eeprom, &EepromUtil::nameChanged, this, &ConsoleStatus::nameChanged);
    m_refreshTimer.setInterval(2000);
    connect(&m_refreshTimer, &QTimer::timeout, this, &ConsoleStatus::refreshIpTimeout);
}

bool ConsoleStatus::isQeskConsole() const
{
    return m_eeprom.product().toUpper() == QLatin1String("QESK");
}

QString ConsoleStatus::consoleName() const
{
    return m_eeprom.name();
}

quint32 ConsoleStatus::consoleId() const
{
    return m_eeprom.consoleId();
}

QString ConsoleStatus::birthday() const
{
    return QLocale().toString(m_eeprom.birthday(), QStringLiteral("MMMM yyyy"));
}

QString ConsoleStatus::name() const
{
    return QHostInfo::localHostName();
}

void ConsoleStatus::setInDeveloperMode(bool developerMode)
{
    // exchange stores the new value and returns the old one in a single step, so of two threads
    // setting the same value only one sees a change and emits.
    if (m_developerMode.exchange(developerMode, std::memory_order_relaxed) == developerMode)
        return;
    emit inDeveloperModeChanged();
    qCDebug(appLog) << "Developer mode turned:" << (developerMode ? "ON" : "OFF");
}

QHostAddress ConsoleStatus::currentAddress() const
{
    // The named copy keeps the entries alive while the helper's pointer is read.
    const auto sessions = m_addressSource->sessionEntries();
    for (const auto &entries : sessions) {
        if (const QNetworkAddressEntry *entry = firstUsableEntry(entries))
            return entry->ip();
    }
    return {};
}

QString ConsoleStatus::ipAddress() const
{
    const QHostAddress address = currentAddress();
    return address.isNull() ? QString() : address.toString();
}

QString ConsoleStatus::subnetMask() const
{
    const auto sessions = m_addressSource->sessionEntries();
    if (sessions.isEmpty())
        return {};
    const QNetworkAddressEntry *entry = firstUsableEntry(sessions.first());
    return entry ? entry->netmask().toString() : QString();
}

QString ConsoleStatus::version() const
{
    return isBuildWithoutVersion() ? QStringLiteral("Experimental") : m_build.version;
}

QString ConsoleStatus::devVersion() const
{
    return isBuildWithoutVersion() ? QStringLiteral("Experimental")
                                   : QStringLiteral("%1 +%2").arg(m_build.version, m_build.count);
}

QString ConsoleStatus::date() const
{
    return QString(m_build.date).replace(QLatin1Char('_'), QLatin1Char(' '));
}

QString ConsoleStatus::author() const
{
    if (inDeveloperMode())
        return QString(m_build.author).replace(QLatin1Char('_'), QLatin1Char(' '));
    // Outside developer mode only the capitals A to Z remain: "First_Last" gives "FL".
    return QString(m_build.author).remove(QRegularExpression(QStringLiteral("[^A-Z]")));
}

void ConsoleStatus::initialiseEeprom(const QString &productType, const QString &serialNumber)
{
    m_eeprom.initialise(productType, serialNumber);
}

void ConsoleStatus::startAddressRefresh()
{
    // A repeated call leaves a running timer in step but restarts the count, so polling gets a
    // full 15 ticks again.
    if (!m_refreshTimer.isActive())
        m_refreshTimer.start();
    m_refreshTicks = 0;
}

void ConsoleStatus::informNetworkInterfacesChanged()
{
    emit ipAddressChanged(currentAddress());
}

void ConsoleStatus::refreshIpTimeout()
{
    ++m_refreshTicks;
    const QString address = ipAddress();
    // Without a change, ticks 1 to 14 do nothing and tick 15, about 30 seconds after the start,
    // stops the timer and reports the unchanged address, so listeners hear an outcome either way.
    // m_lastReportedAddress starts empty, so an address found at the first tick ends the first
    // poll at once.
    if (address != m_lastReportedAddress || m_refreshTicks > 14) {
        m_refreshTimer.stop();
        m_refreshTicks = 0;
        m_lastReportedAddress = address;
        emit ipAddressChanged(currentAddress());
    }
}

} // namespace Orvenna::UI
