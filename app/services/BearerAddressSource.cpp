/*
 * Keeps one session object per known network configuration and announces when the set or its
 * addresses may have changed. The manager's signals and a delayed first pass both lead to
 * networkConfigurationAdded, which skips identifiers already held, so the two may overlap in any
 * order. The announcement carries no data: a listener calls sessionEntries to read the current
 * state.
 */
#include "app/services/BearerAddressSource.h"

#include "app/services/AppLog.h"

#include <QDebug>
#include <QTimer>

// Stays in force down to the QT_WARNING_POP at the end, because the uses below would warn as well
// as the includes.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

#include <QNetworkConfigurationManager>
#include <QNetworkInterface>
#include <QNetworkSession>

namespace Orvenna::UI {

namespace {

// The configurations known at start are added once the constructor's caller has connected to the source.
constexpr int existingConfigurationsDelayMs = 10;

} // namespace

BearerAddressSource::BearerAddressSource(QObject *parent)
    : IAddressSource(parent), m_manager(new QNetworkConfigurationManager(this))
{
    connect(m_manager, &QNetworkConfigurationManager::configurationAdded, this,
            &BearerAddressSource::networkConfigurationAdded);
    connect(m_manager, &QNetworkConfigurationManager::configurationRemoved, this,
            &BearerAddressSource::networkConfigurationRemoved);
    connect(m_manager, &QNetworkConfigurationManager::configurationChanged, this,
            &BearerAddressSource::networkConfigurationChanged);
    // With this as its context, the timer calls nothing if the source is deleted first.
    QTimer::singleShot(existingConfigurationsDelayMs, this,
                       &BearerAddressSource::addExistingNetworkConfigurations);
}

BearerAddressSource::~BearerAddressSource() = default;

void BearerAddressSource::SessionDeleter::operator()(QNetworkSession *session) const
{
    // Leaves the deletion to the event loop, so a session is not destroyed beneath a call still
    // running in it.
    session->deleteLater();
}

QList<QList<QNetworkAddressEntry>> BearerAddressSource::sessionEntries() const
{
    // One inner list per session, in the order held; it is empty for a session without a valid
    // interface.
    QList<QList<QNetworkAddressEntry>> entries;
    for (const HeldSession &session : m_sessions)
        entries.append(session->interface().addressEntries());
    return entries;
}

void BearerAddressSource::addExistingNetworkConfigurations()
{
    const auto configurations = m_manager->allConfigurations();
    for (const QNetworkConfiguration &configuration : configurations) {
        qCDebug(appLog) << "Found network configuration:" << configuration.name();
        networkConfigurationAdded(configuration);
    }
    // Sent even when nothing was found or added, so a listener hears at least once after the
    // start.
    emit sessionsChanged();
}

std::vector<BearerAddressSource::HeldSession>::iterator
BearerAddressSource::findSession(const QString &identifier)
{
    // Gives end() for an unknown identifier. Adding or erasing a session invalidates the iterator,
    // so use it at once.
    return std::find_if(m_sessions.begin(), m_sessions.end(), [&](const HeldSession &session) {
        return session->configuration().identifier() == identifier;
    });
}

void BearerAddressSource::networkConfigurationAdded(const QNetworkConfiguration &configuration)
{
    if (configuration.state() == QNetworkConfiguration::Undefined)
        return;
    if (findSession(configuration.identifier()) != m_sessions.end())
        return;
    m_sessions.emplace_back(new QNetworkSession(configuration));
    emit sessionsChanged();
}

void BearerAddressSource::networkConfigurationRemoved(const QNetworkConfiguration &configuration)
{
    const auto found = findSession(configuration.identifier());
    if (found != m_sessions.end())
        m_sessions.erase(found);
    emit sessionsChanged();
}

void BearerAddressSource::networkConfigurationChanged(const QNetworkConfiguration &configuration)
{
    // No session is added or replaced here; listeners are only told to read again.
    if (findSession(configuration.identifier()) != m_sessions.end())
        emit sessionsChanged();
}

} // namespace Orvenna::UI

QT_WARNING_POP
