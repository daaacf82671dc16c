/*
 * Serves the console's settings from three sources: fixed values in the code, the core settings
 * object, and a store opened under the organisation and application names. The fader mode is read
 * from the store once, in the constructor, then answered from memory and written back on each
 * change. Core values are asked for at every call, and without a core object the getters fall back
 * to 0, false or Info.
 */
#include "ui/io/settings/ConsoleSettingsBase.h"

#include "model/IConsoleSettings.h"

#include <QStandardPaths>

namespace Orvenna::UI {

const char *const ConsoleSettingsBase::OrganisationName = "Tervane";
// The key under which saved modes are found; renaming it would make existing stores fall back to
// Protected.
const char *const ConsoleSettingsBase::FaderModeKey = "fader_mode";

ConsoleSettingsBase::ConsoleSettingsBase(std::shared_ptr<Orvenna::Core::IConsoleSettings> coreSettings,
                                         const QString &applicationName, QObject *parent)
    : QObject(parent), m_store(OrganisationName, applicationName), m_coreSettings(std::move(coreSettings))
{
    // Protected is both the fallback and the lowest accepted value, Free the highest.
    m_faderMode = FaderMode(storedChoice(FaderModeKey, Protected, Protected, Free));
}

int ConsoleSettingsBase::storedChoice(const char *key, int fallback, int lowest, int highest) const
{
    // Only a stored integer counts: a text such as "1x" or "one" is unreadable.
    const QVariant stored = m_store.value(key);
    bool readable = false;
    // A missing key also fails this conversion and ends in the fallback.
    const int value = stored.toString().toInt(&readable);
    if (!readable || value < lowest || value > highest)
        return fallback;
    return value;
}

ushort ConsoleSettingsBase::screenHeight() const
{
    return 800;
}

ushort ConsoleSettingsBase::screenWidth() const
{
    return 1280;
}

ushort ConsoleSettingsBase::defaultBankCount() const
{
    return 12;
}

ushort ConsoleSettingsBase::masterBankIndex() const
{
    return 22;
}

ushort ConsoleSettingsBase::maxBankCount() const
{
    return 12;
}

ushort ConsoleSettingsBase::channelsPerBank() const
{
    return 10;
}

ushort ConsoleSettingsBase::numberOfInputChannels() const
{
    // Without a core object the count is 0, so loops over channels simply do nothing.
    return m_coreSettings ? m_coreSettings->inputChannelCount() : 0;
}

ushort ConsoleSettingsBase::numberOfBusChannels() const
{
    return m_coreSettings ? m_coreSettings->busChannelCount() : 0;
}

ushort ConsoleSettingsBase::maxChannelsInGang() const
{
    return m_coreSettings ? m_coreSettings->maxChannelsInGang() : 0;
}

QRegExp ConsoleSettingsBase::fileNameRegExp() const
{
    return QRegExp(R"(^[\w-\&\@\(\)]+$)");
}

QRegExp ConsoleSettingsBase::ipAddressRegExp() const
{
    return QRegExp(
        R"(^(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)$)");
}

// The hour's first digit and the decade are classes of digits: a comma is no digit.
QRegExp ConsoleSettingsBase::timeRegExp() const
{
    // The hour may have one digit, the minutes need two: 9:05 and 23:59 match, 9:5 and 24:00 do
    // not.
    return QRegExp(R"(^([01]?\d|2[0-3])\:[0-5]\d$)");
}

QRegExp ConsoleSettingsBase::dateRegExp() const
{
    // Years run from 2010 to 2029, and month and day may drop a leading zero, as in 2024-3-7.
    return QRegExp(R"(^20[12]\d\-(0?[1-9]|1[012])\-(0?[1-9]|[12][0-9]|3[01])$)");
}

QUrl ConsoleSettingsBase::sessionFilesDir() const
{
    const QStringList homes = QStandardPaths::standardLocations(QStandardPaths::HomeLocation);
    return homes.isEmpty() ? QUrl() : QUrl::fromLocalFile(homes.first());
}

bool ConsoleSettingsBase::automaticTarnakRackUpdate() const
{
    return m_coreSettings && m_coreSettings->rackAutoUpdate();
}

void ConsoleSettingsBase::setAutomaticTarnakRackUpdate(bool enabled)
{
    if (m_coreSettings)
        m_coreSettings->setRackAutoUpdate(enabled);
    // Emitted without a core object too, so listeners read the getter again and get false.
    emit automaticTarnakRackUpdateChanged();
}

IConsoleSettings::FaderMode ConsoleSettingsBase::faderMode() const
{
    return m_faderMode;
}

void ConsoleSettingsBase::setFaderMode(FaderMode mode)
{
    if (mode == m_faderMode)
        return;
    m_faderMode = mode;
    m_store.setValue(FaderModeKey, int(mode));
    // Pushes the change to permanent storage now instead of leaving it for a later write.
    m_store.sync();
    emit faderModeChanged();
}

ConsoleSettingsBase::LoggingLevel ConsoleSettingsBase::wrexaLoggingLevel() const
{
    return LoggingLevel(m_coreSettings ? m_coreSettings->cardSlotLoggingLevel() : Info);
}

void ConsoleSettingsBase::toggleWrexaLoggingLevel()
{
    if (m_coreSettings) {
        // Cycles from Debug to Info to Warning and back to Debug; another level is left as it is.
        switch (m_coreSettings->cardSlotLoggingLevel()) {
        case Debug:
            m_coreSettings->setCardSlotLoggingLevel(Info);
            break;
        case Info:
            m_coreSettings->setCardSlotLoggingLevel(Warning);
            break;
        case Warning:
            m_coreSettings->setCardSlotLoggingLevel(Debug);
            break;
        default:
            break;
        }
    }
    emit wrexaLoggingLevelChanged();
}

} // namespace Orvenna::UI
