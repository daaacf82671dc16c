/*
 * Exposes a console's dimensions, input patterns and a few changeable choices to QML, and gives
 * subclasses a settings store to keep their own choices in. The class stays abstract: it leaves
 * the number of screens, the minimum bank count and the console type to the subclass. A subclass
 * passes its application name to the constructor, then reads its keys through storedChoice() and
 * writes them to m_store. Values that can change have a notify signal; the rest are constant
 * properties.
 */
#pragma once

#include "ui/io/settings/IConsoleSettings.h"

#include <QObject>
#include <QSettings>

#include <memory>

namespace Orvenna::Core {
// Shares its name with the UI interface this class implements but is a separate type, so uses of
// it are written with the full namespace.
class IConsoleSettings;
}

namespace Orvenna::UI {

// The settings every console build shares; the subclass names its store and adds its type.
class ConsoleSettingsBase : public QObject, public IConsoleSettings
{
    Q_OBJECT
    Q_PROPERTY(ushort screenHeight READ screenHeight CONSTANT)
    Q_PROPERTY(ushort screenWidth READ screenWidth CONSTANT)
    Q_PROPERTY(ushort channelsPerBank READ channelsPerBank CONSTANT)
    Q_PROPERTY(ushort maxChannelsInGang READ maxChannelsInGang CONSTANT)
    Q_PROPERTY(ushort maxBankCount READ maxBankCount CONSTANT)
    Q_PROPERTY(ushort numberOfBusChannels READ numberOfBusChannels CONSTANT)
    Q_PROPERTY(ushort numberOfInputChannels READ numberOfInputChannels CONSTANT)
    Q_PROPERTY(QRegExp fileNameRegExp READ fileNameRegExp CONSTANT)
    Q_PROPERTY(QRegExp ipAddressRegExp READ ipAddressRegExp CONSTANT)
    Q_PROPERTY(QRegExp timeRegExp READ timeRegExp CONSTANT)
    Q_PROPERTY(QRegExp dateRegExp READ dateRegExp CONSTANT)
    Q_PROPERTY(QUrl sessionFilesDir READ sessionFilesDir CONSTANT)
    Q_PROPERTY(Orvenna::UI::IConsoleSettings::FaderMode faderMode READ faderMode WRITE setFaderMode NOTIFY
                   faderModeChanged)
    Q_PROPERTY(bool automaticTarnakRackUpdate READ automaticTarnakRackUpdate WRITE
                   setAutomaticTarnakRackUpdate NOTIFY automaticTarnakRackUpdateChanged)
    Q_PROPERTY(Orvenna::UI::ConsoleSettingsBase::LoggingLevel wrexaLoggingLevel READ wrexaLoggingLevel NOTIFY
                   wrexaLoggingLevelChanged)

public:
    enum LoggingLevel
    {
        Debug = 0,
        Info = 1,
        Warning = 2,
    };
    // Must follow the enum's declaration; it lets QML and debug output use the level names.
    Q_ENUM(LoggingLevel)

    static const char *const OrganisationName;
    static const char *const FaderModeKey;

    // The base and its m_store are complete before a subclass's constructor body runs, so that
    // body may already call storedChoice().
    ConsoleSettingsBase(std::shared_ptr<Orvenna::Core::IConsoleSettings> coreSettings,
                        const QString &applicationName, QObject *parent = nullptr);

    // QML does not watch a CONSTANT property for changes, so these getters must give the same
    // result for the object's lifetime.
    ushort screenHeight() const override;
    ushort screenWidth() const override;
    ushort defaultBankCount() const override;
    ushort masterBankIndex() const override;
    ushort maxBankCount() const override;
    ushort channelsPerBank() const override;
    ushort numberOfInputChannels() const override;
    ushort numberOfBusChannels() const override;
    ushort maxChannelsInGang() const override;
    QRegExp fileNameRegExp() const override;
    QRegExp ipAddressRegExp() const override;
    QRegExp timeRegExp() const override;
    QRegExp dateRegExp() const override;
    QUrl sessionFilesDir() const override;
    bool automaticTarnakRackUpdate() const override;
    // Not part of IConsoleSettings: code holding only the interface can read this choice but not
    // change it.
    void setAutomaticTarnakRackUpdate(bool enabled);

    FaderMode faderMode() const;
    void setFaderMode(FaderMode mode);

    LoggingLevel wrexaLoggingLevel() const;
    // The property has no WRITE function, so QML changes the level through this call.
    Q_INVOKABLE void toggleWrexaLoggingLevel();

signals:
    void faderModeChanged();
    void automaticTarnakRackUpdateChanged();
    void wrexaLoggingLevelChanged();

protected:
    // The stored value of the key when it is a whole number in range, else the fallback.
    int storedChoice(const char *key, int fallback, int lowest, int highest) const;

    QSettings m_store;

private:
    // Shared ownership keeps the core settings alive at least as long as this object.
    std::shared_ptr<Orvenna::Core::IConsoleSettings> m_coreSettings;
    FaderMode m_faderMode = Protected;
};

} // namespace Orvenna::UI
