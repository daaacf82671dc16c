/*
 * Supplies the console's fixed channel layout and limits, keeps two stored preferences, and tracks
 * which server connection ids are taken. The layout methods return constants that depend on each
 * other, so a changed count or first number has to be checked against its neighbours. Preferences
 * start from built-in defaults, are replaced by load(), and are written back by their setters when
 * they change. Facts about the particular console come from IConsoleInfo, with a neutral answer
 * when there is none.
 */
#include "assembly/console/ConsoleSettings.h"

#include "assembly/console/IConsoleInfo.h"

#include <QCoreApplication>

namespace Orvenna::Core {

// These two names locate the store and the keys below locate the values in it; after changing one,
// preferences saved earlier are no longer found.
const char *const ConsoleSettings::OrganisationName = "Tervane";
const char *const ConsoleSettings::ApplicationName = "CoreConsoleSettings";
const char *const ConsoleSettings::RackAutoUpdateKey = "tarnak_rack_auto_update";
const char *const ConsoleSettings::CardSlotLoggingLevelKey = "card_slot_logging_level";

ConsoleSettings::ConsoleSettings(std::shared_ptr<IConsoleInfo> consoleInfo)
    : m_store(QString::fromLatin1(OrganisationName), QString::fromLatin1(ApplicationName)),
      m_consoleInfo(std::move(consoleInfo))
{}

void ConsoleSettings::load()
{
    // The current member is the fallback, so a key that was never stored leaves the default in
    // place.
    m_rackAutoUpdate = m_store.value(QString::fromLatin1(RackAutoUpdateKey), m_rackAutoUpdate).toBool();
    m_cardSlotLoggingLevel =
        m_store.value(QString::fromLatin1(CardSlotLoggingLevelKey), m_cardSlotLoggingLevel.load()).toInt();
}

bool ConsoleSettings::rackAutoUpdate() const
{
    return m_rackAutoUpdate;
}

int ConsoleSettings::cardSlotLoggingLevel() const
{
    // The stored level counts only in developer mode. With 3 stored, the result is 3 in that mode
    // and 1 otherwise, and the 3 is kept for later.
    if (m_consoleInfo && m_consoleInfo->inDeveloperMode())
        return m_cardSlotLoggingLevel.load(std::memory_order_relaxed);
    return 1;
}

quint16 ConsoleSettings::firstInputChannelNumber() const
{
    // Ranges must not overlap: inputs take 0 to 59, buses 64 to 87, the master 88, matrices 89 to
    // 96 and solo channels 100 to 101.
    return 0;
}

quint16 ConsoleSettings::firstBusChannelNumber() const
{
    return 64;
}

quint16 ConsoleSettings::masterChannelNumber() const
{
    return 88;
}

quint16 ConsoleSettings::firstSoloChannelNumber() const
{
    return 100;
}

quint16 ConsoleSettings::masterBusNumber() const
{
    // Fits the bus channel numbering: 64 + 24 = 88, the master channel's number.
    return 24;
}

quint16 ConsoleSettings::inputChannelCount() const
{
    return 60;
}

quint16 ConsoleSettings::busChannelCount() const
{
    return 24;
}

quint16 ConsoleSettings::soloChannelCount() const
{
    return 2;
}

quint16 ConsoleSettings::matrixChannelCount() const
{
    return 8;
}

quint16 ConsoleSettings::matrixInputCount() const
{
    return 10;
}

bool ConsoleSettings::isQeskConsole() const
{
    return m_consoleInfo && m_consoleInfo->isQeskConsole();
}

QString ConsoleSettings::consoleIdentityText() const
{
    return m_consoleInfo ? m_consoleInfo->consoleName() : QString();
}

quint16 ConsoleSettings::equaliserBandCount() const
{
    return 4;
}

quint16 ConsoleSettings::controlGroupCount() const
{
    return 10;
}

quint16 ConsoleSettings::firstMatrixChannelNumber() const
{
    return 89;
}

quint16 ConsoleSettings::firstControlGroupNumber() const
{
    // Control groups count from 0 like the inputs, so a number alone does not tell which of the
    // two is meant.
    return 0;
}

quint16 ConsoleSettings::graphicEqualiserCount() const
{
    return 16;
}

quint16 ConsoleSettings::effectCount() const
{
    return 8;
}

quint16 ConsoleSettings::valvixLimit() const
{
    return 21;
}

quint16 ConsoleSettings::multibandDynamicsLimit() const
{
    return 21;
}

quint16 ConsoleSettings::sharcDelayLimit() const
{
    return 6;
}

quint16 ConsoleSettings::maxChannelsInGang() const
{
    return 10;
}

quint16 ConsoleSettings::dynamicEqualiserLimit() const
{
    return 21;
}

quint16 ConsoleSettings::maxPresetCount() const
{
    return 250;
}

QString ConsoleSettings::pluginDirectory() const
{
    // Needs a running QCoreApplication, since Qt finds the executable's folder through it.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/plugins");
}

quint16 ConsoleSettings::wrexaPortSenderSocketCount() const
{
    return 64;
}

quint16 ConsoleSettings::wrexaPortReceiverSocketCount() const
{
    return 64;
}

void ConsoleSettings::setRackAutoUpdate(bool enabled)
{
    // An unchanged value returns early and saves a write to disk.
    if (enabled == m_rackAutoUpdate)
        return;
    m_rackAutoUpdate = enabled;
    m_store.setValue(QString::fromLatin1(RackAutoUpdateKey), enabled);
    // Writes at once instead of waiting for Qt's own later flush, so the choice survives a sudden
    // exit.
    m_store.sync();
}

void ConsoleSettings::setCardSlotLoggingLevel(int level)
{
    // The exchange stores the new level and yields the old one in a single step, so a reader on
    // another thread sees either level, and equal calls skip the store.
    if (m_cardSlotLoggingLevel.exchange(level, std::memory_order_relaxed) == level)
        return;
    m_store.setValue(QString::fromLatin1(CardSlotLoggingLevelKey), level);
    m_store.sync();
}

bool ConsoleSettings::acquireServerConnection(quint16 id)
{
    // An id has one holder at a time: a second request for 7 gets false until 7 is released.
    if (m_serverConnections.contains(id))
        return false;
    m_serverConnections.append(id);
    return true;
}

void ConsoleSettings::releaseServerConnection(quint16 id)
{
    // Releasing an id that is not held changes nothing.
    m_serverConnections.removeAll(id);
}

QVector<quint16> ConsoleSettings::serverConnections() const
{
    return m_serverConnections;
}

} // namespace Orvenna::Core
