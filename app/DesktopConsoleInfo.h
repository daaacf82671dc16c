#pragma once

#include "assembly/IConsoleInfo.h"

namespace UserInterface {

// The offline editor's view of the console identity: always "Zorlo Desktop Software", never a Qesk.
class DesktopConsoleInfo : public Orvenna::Core::IConsoleInfo
{
public:
    explicit DesktopConsoleInfo(bool developerMode) : m_developerMode(developerMode) {}

    bool isQeskConsole() const override { return false; }
    quint32 consoleId() const override { return 0; }
    QString consoleName() const override { return QStringLiteral("Zorlo Desktop Software"); }
    bool inDeveloperMode() const override { return m_developerMode; }
    bool isOfflineEditor() const override { return true; }

private:
    const bool m_developerMode;
};

} // namespace UserInterface
