/*
 * Serves one state to two readers: QML, through properties and their notify signals, and the
 * engine side, through IConsoleInfo. Identity lives in m_eeprom, whose signals are passed on;
 * build texts are fixed at construction; address values are worked out at each read. The address,
 * the mask and hasAddress share ipAddressChanged, so one signal refreshes them together.
 */
#pragma once

#include "app/services/BuildInformation.h"
#include "app/services/EepromUtil.h"
#include "app/services/IAddressSource.h"

#include "assembly/console/IConsoleInfo.h"

#include <QHostAddress>
#include <QObject>

#include <QTimer>
#include <atomic>

class QRegExpValidator;

namespace Orvenna::UI {

// What the user interface knows of the machine it runs on: the console identity, the build, the
// developer switch and the network address.
class ConsoleStatus : public QObject, public Orvenna::Core::IConsoleInfo
{
    Q_OBJECT
    Q_PROPERTY(bool isConsole READ isConsole CONSTANT)
    Q_PROPERTY(bool eepromValid READ eepromValid NOTIFY eepromChanged)
    Q_PROPERTY(QString product READ product NOTIFY eepromChanged)
    Q_PROPERTY(QString serial READ serial NOTIFY eepromChanged)
    Q_PROPERTY(QString birthday READ birthday NOTIFY eepromChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(
        bool inDeveloperMode READ inDeveloperMode WRITE setInDeveloperMode NOTIFY inDeveloperModeChanged)
    Q_PROPERTY(QString ipAddress READ ipAddress NOTIFY ipAddressChanged)
    Q_PROPERTY(QString subnetMask READ subnetMask NOTIFY ipAddressChanged)
    Q_PROPERTY(bool hasAddress READ hasAddress NOTIFY ipAddressChanged)
    Q_PROPERTY(unsigned int consoleId READ consoleId CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString devVersion READ devVersion CONSTANT)
    Q_PROPERTY(QString branch READ branch CONSTANT)
    Q_PROPERTY(QString date READ date CONSTANT)
    Q_PROPERTY(QString author READ author CONSTANT)
    Q_PROPERTY(QString hash READ hash CONSTANT)
    Q_PROPERTY(QString qtRuntime READ qtRuntime CONSTANT)
    Q_PROPERTY(QString qtBuildtime READ qtBuildtime CONSTANT)
    Q_PROPERTY(QRegExpValidator *serialValidator READ serialValidator CONSTANT)
public:
    // Delegates to the constructor below with a new BearerAddressSource and the compiled build
    // texts.
    explicit ConsoleStatus(bool developerMode, QObject *parent = nullptr);
    // Takes ownership of the address source.
    ConsoleStatus(bool developerMode, IAddressSource *addressSource, BuildInformation build,
                  QObject *parent = nullptr);

    bool isQeskConsole() const override;
    QString consoleName() const override;
    quint32 consoleId() const override;
    // Read by the engine side on its own thread while the menus may switch it.
    bool inDeveloperMode() const override { return m_developerMode.load(std::memory_order_relaxed); }
    // Fixed to true here, which makes isConsole false throughout.
    bool isOfflineEditor() const override { return true; }

    bool isConsole() const { return !isOfflineEditor(); }
    bool eepromValid() const { return m_eeprom.isValid(); }
    // simplified trims the ends and turns inner runs of white space into single blanks;
    // isQeskConsole compares the text without this step.
    QString product() const { return m_eeprom.product().simplified(); }
    QString serial() const { return m_eeprom.serial(); }
    QString birthday() const;
    QString name() const;
    // EepromUtil ignores the name, so a write changes nothing and no nameChanged follows.
    void setName(const QString &name) { m_eeprom.setName(name); }
    void setInDeveloperMode(bool developerMode);

    QHostAddress currentAddress() const;
    QString ipAddress() const;
    QString subnetMask() const;
    bool hasAddress() const { return !currentAddress().isNull(); }

    QString version() const;
    QString devVersion() const;
    QString branch() const { return m_build.branch; }
    QString date() const;
    QString author() const;
    QString hash() const { return m_build.hash; }
    // The Qt library loaded at run time, which can differ from the headers the program was
    // compiled with; qtBuildtime gives those.
    QString qtRuntime() const { return QString::fromLatin1(qVersion()); }
    QString qtBuildtime() const { return QStringLiteral(QT_VERSION_STR); }
    // Still owned by m_eeprom; callers must not delete it.
    QRegExpValidator *serialValidator() const { return m_eeprom.validator(); }

    Q_INVOKABLE void initialiseEeprom(const QString &productType, const QString &serialNumber);
    Q_INVOKABLE void resetEeprom() { m_eeprom.reset(); }

    // Polls the address every 2000 ms until it changes, 15 ticks at most.
    void startAddressRefresh();
    bool addressRefreshActive() const { return m_refreshTimer.isActive(); }
    // Ticks since the last startAddressRefresh; back to 0 once polling ends.
    int addressRefreshTicks() const { return m_refreshTicks; }

public slots:
    void informNetworkInterfacesChanged();
    void refreshIpTimeout();

signals:
    void inDeveloperModeChanged();
    void ipAddressChanged(const QHostAddress &new_ip);
    void eepromChanged();
    void nameChanged();
    void gpoJackChanged(bool);

private:
    // A version text equal to the hash counts as having no version; version and devVersion then
    // read "Experimental".
    bool isBuildWithoutVersion() const { return m_build.version == m_build.hash; }

    EepromUtil m_eeprom;
    // Relaxed order is enough because the flag stands alone: no other data is published through
    // it.
    std::atomic<bool> m_developerMode;
    BuildInformation m_build;
    // Deleted through its QObject parent, this object, so no destructor is needed for it.
    IAddressSource *m_addressSource;
    QTimer m_refreshTimer;
    int m_refreshTicks = 0;
    // The address seen when the last poll ended, kept between polls;
    // informNetworkInterfacesChanged leaves it alone.
    QString m_lastReportedAddress;
};

} // namespace Orvenna::UI

// Stands outside the namespace, since the macro specialises a template at global scope;
// qRegisterMetaType in the constructor relies on it.
Q_DECLARE_METATYPE(QHostAddress)
