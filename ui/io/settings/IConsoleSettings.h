#pragma once

#include <QObject>
#include <QRegExp>
#include <QUrl>

namespace Orvenna::UI {

// The console's fixed dimensions and the desktop's kept choices, as the models see them.
class IConsoleSettings
{
    Q_GADGET
public:
    enum ConsoleType
    {
        TervaneZorlo = 0,
        TervaneQesk = 1,
    };
    Q_ENUM(ConsoleType)

    enum FaderMode
    {
        Protected = 0,
        Free = 1,
    };
    Q_ENUM(FaderMode)

    virtual ~IConsoleSettings() = default;

    virtual ushort screenHeight() const = 0;
    virtual ushort screenWidth() const = 0;
    virtual ushort numberOfScreens() const = 0;
    // Banks a session without stored banks starts with.
    virtual ushort defaultBankCount() const = 0;
    // The bank index the master bank carries, outside every list position.
    virtual ushort masterBankIndex() const = 0;
    virtual ushort minBankCount() const = 0;
    virtual ushort maxBankCount() const = 0;
    virtual ushort channelsPerBank() const = 0;
    virtual ushort numberOfInputChannels() const = 0;
    virtual ushort numberOfBusChannels() const = 0;
    virtual ushort maxChannelsInGang() const = 0;
    virtual QRegExp fileNameRegExp() const = 0;
    virtual QRegExp ipAddressRegExp() const = 0;
    virtual QRegExp timeRegExp() const = 0;
    virtual QRegExp dateRegExp() const = 0;
    virtual QUrl sessionFilesDir() const = 0;
    virtual ConsoleType consoleType() const = 0;
    virtual bool automaticTarnakRackUpdate() const = 0;
};

} // namespace Orvenna::UI

Q_DECLARE_METATYPE(Orvenna::UI::IConsoleSettings::ConsoleType)
Q_DECLARE_METATYPE(Orvenna::UI::IConsoleSettings::FaderMode)
