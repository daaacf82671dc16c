#pragma once

#include "ui/io/settings/ConsoleSettingsBase.h"

namespace Orvenna::UI {

// The desktop editor's settings ("settings" in QML): the console model it behaves as and the card
// emulated in each card slot.
class DesktopSettings : public ConsoleSettingsBase
{
    Q_OBJECT
    Q_PROPERTY(ushort numberOfScreens READ numberOfScreens NOTIFY numberOfScreensChanged)
    Q_PROPERTY(ushort minBankCount READ minBankCount CONSTANT)
    Q_PROPERTY(
        Orvenna::UI::IConsoleSettings::ConsoleType consoleType READ consoleType NOTIFY consoleTypeChanged)
    Q_PROPERTY(ushort minScreenHeight READ minScreenHeight CONSTANT)
    Q_PROPERTY(ushort maxScreenHeight READ maxScreenHeight CONSTANT)
    Q_PROPERTY(ushort contentHeightAdjust READ contentHeightAdjust CONSTANT)

public:
    static const char *const ApplicationName;
    static const char *const ConsoleModeKey;
    // By slot index.
    static const char *const EmulatedCardKeys[2];

    explicit DesktopSettings(std::shared_ptr<Orvenna::Core::IConsoleSettings> coreSettings,
                             QObject *parent = nullptr);

    ushort numberOfScreens() const override;
    ushort minBankCount() const override;
    ConsoleType consoleType() const override;
    ushort minScreenHeight() const { return 700; }
    ushort maxScreenHeight() const { return 1200; }
    ushort contentHeightAdjust() const { return 40; }

    // Values other than the two console types are ignored.
    Q_INVOKABLE void setConsoleType(Orvenna::UI::IConsoleSettings::ConsoleType console_type);

    // The card emulated in a card slot (index 0 or 1) as a port device type: Empty when none is
    // stored or the stored value names no card.
    int emulatedCard(int slotIndex) const;
    // Stored at once; other slot indices are ignored.
    void setEmulatedCard(int slotIndex, int portDeviceType);

signals:
    void numberOfScreensChanged();
    void consoleTypeChanged();

private:
    // The key of a slot index; null for any other index.
    static const char *emulatedCardKey(int slotIndex);

    ConsoleType m_consoleType = TervaneZorlo;
};

} // namespace Orvenna::UI
