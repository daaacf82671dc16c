#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace Orvenna::UI {
class ConsoleStatus;
}

namespace UserInterface {

// The maintenance commands of the system and developer menus. On the desktop most do nothing,
// updates and firmware are refused, and the network commands refresh the address.
class SystemControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool omblermadiUpdating READ omblermadiUpdating NOTIFY omblermadiUpdatingChanged)
    Q_PROPERTY(bool fileCopying READ fileCopying NOTIFY diagnosticsCopyingChanged)
    Q_PROPERTY(unsigned int fileCopyProgress READ fileCopyProgress NOTIFY fileCopyProgressChanged)
public:
    using ConsoleStatusSource = std::function<Orvenna::UI::ConsoleStatus *()>;

    // Where QML-created objects find the console status; without one they are harmless.
    static void setConsoleStatusSource(ConsoleStatusSource source);

    explicit SystemControl(QObject *parent = nullptr);

    bool omblermadiUpdating() const { return false; }
    bool fileCopying() const { return false; }
    unsigned int fileCopyProgress() const { return 0; }

    Q_INVOKABLE void resetSystem() {}
    Q_INVOKABLE void flashOmblermadi() {}
    Q_INVOKABLE void copyDiagnostics(const QString &) {}
    Q_INVOKABLE void copyUserPartition(const QString &) {}
    Q_INVOKABLE void clearUserPartition() {}
    Q_INVOKABLE void cancelFileCopy() {}
    Q_INVOKABLE void restartSystem() {}
    Q_INVOKABLE void quitForWorksurfaceTest() {}
    Q_INVOKABLE void quitForSimpleWorksurfaceTest() {}
    Q_INVOKABLE void quitForURLUpdate(const QString &url);
    Q_INVOKABLE bool overrideFirmware(const QString &location);
    Q_INVOKABLE bool removeOverrideFirmware(const QString &firmware);
    Q_INVOKABLE void crash();
    Q_INVOKABLE void dhcpRenew();
    Q_INVOKABLE void setIpAddress(const QString &ipAddress, const QString &subnetMask);
    Q_INVOKABLE void setDviResolution(const QString &) {}
    Q_INVOKABLE void setDviEnabled(bool) {}

signals:
    void omblermadiUpdatingChanged();
    void diagnosticsCopyingChanged();
    void fileCopyProgressChanged();

private:
    QPointer<Orvenna::UI::ConsoleStatus> m_consoleStatus;
};

} // namespace UserInterface
