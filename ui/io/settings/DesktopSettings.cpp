/*
 * Keeps the emulated console model and the card of each slot in the inherited store. The model is
 * read once, at construction, and then served from m_consoleType, which the setter keeps in step
 * with the store. Cards have no such copy: each read goes back to the store.
 */
#include "ui/io/settings/DesktopSettings.h"

#include "ui/io/iotree/Port.h"

#include <iterator>

namespace Orvenna::UI {

const char *const DesktopSettings::ApplicationName = "DesktopSettings";
const char *const DesktopSettings::ConsoleModeKey = "console_mode";
const char *const DesktopSettings::EmulatedCardKeys[2] = {"wrexa1_emulated_card", "wrexa2_emulated_card"};

DesktopSettings::DesktopSettings(std::shared_ptr<Orvenna::Core::IConsoleSettings> coreSettings,
                                 QObject *parent)
    : ConsoleSettingsBase(std::move(coreSettings), ApplicationName, parent)
{
    // The fallback is the member's initial TervaneZorlo, so a stored 1 selects TervaneQesk while a
    // missing entry or a 7 leaves TervaneZorlo.
    m_consoleType = ConsoleType(storedChoice(ConsoleModeKey, m_consoleType, TervaneZorlo, TervaneQesk));
}

ushort DesktopSettings::numberOfScreens() const
{
    return m_consoleType == TervaneQesk ? 3 : 2;
}

ushort DesktopSettings::minBankCount() const
{
    return 3;
}

IConsoleSettings::ConsoleType DesktopSettings::consoleType() const
{
    return m_consoleType;
}

void DesktopSettings::setConsoleType(ConsoleType console_type)
{
    if (console_type != TervaneZorlo && console_type != TervaneQesk)
        return;
    if (console_type == m_consoleType)
        return;
    // Changed before the signals, because handlers reading numberOfScreens() get a result computed
    // from this member.
    m_consoleType = console_type;
    m_store.setValue(ConsoleModeKey, int(console_type));
    emit numberOfScreensChanged();
    emit consoleTypeChanged();
}

const char *DesktopSettings::emulatedCardKey(int slotIndex)
{
    // The size is cast to int to keep the comparison signed; index 2 or -1 gives null.
    return slotIndex >= 0 && slotIndex < int(std::size(EmulatedCardKeys)) ? EmulatedCardKeys[slotIndex]
                                                                          : nullptr;
}

int DesktopSettings::emulatedCard(int slotIndex) const
{
    using UserInterface::Port;
    const char *const key = emulatedCardKey(slotIndex);
    return key ? storedChoice(key, Port::Empty, Port::Madi, Port::Avb) : Port::Empty;
}

void DesktopSettings::setEmulatedCard(int slotIndex, int portDeviceType)
{
    const char *const key = emulatedCardKey(slotIndex);
    if (!key)
        return;
    m_store.setValue(key, portDeviceType);
    m_store.sync();
}

} // namespace Orvenna::UI
