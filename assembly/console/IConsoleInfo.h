#pragma once

#include <QString>
#include <QtGlobal>

namespace Orvenna::Core {

// What the application shell knows about the console it runs as.
class IConsoleInfo
{
public:
    virtual ~IConsoleInfo() = default;

    // True when the stored product is the Qesk model.
    virtual bool isQeskConsole() const = 0;
    virtual QString consoleName() const = 0;
    virtual quint32 consoleId() const = 0;
    virtual bool inDeveloperMode() const = 0;
    // True in the desktop editor.
    virtual bool isOfflineEditor() const = 0;
};

} // namespace Orvenna::Core
