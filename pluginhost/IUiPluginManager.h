#pragma once

#include <QString>

namespace Orvenna::UI {

class IConsoleUiPlugin;

struct PluginEntry
{
    QString directoryPath;
    IConsoleUiPlugin *plugin = nullptr;
};

// The UI plug-in host as the plug-in list model reads it.
class IPluginManager
{
public:
    virtual ~IPluginManager() = default;
    virtual int pluginCount() const = 0;
    // An empty path and no plug-in for an index out of range.
    virtual PluginEntry pluginAt(ushort index) const = 0;
};

} // namespace Orvenna::UI
