/*
 * Turns a name prefix into a library wildcard for the directory search and builds the framing line
 * for load logs.
 */
#include "pluginhost/PluginLibraries.h"

#include "model/CommonHelpers.h"

namespace Orvenna::Core {

QStringList pluginLibraries(const QString &directory, const QString &prefix)
{
    return Common::findLibraryFiles(directory, Common::libraryFileName(prefix + QLatin1Char('*')));
}

QString pluginLogSeparator()
{
    return QLatin1Char('\n') + QString(84, QLatin1Char('='));
}

} // namespace Orvenna::Core
