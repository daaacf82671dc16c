#pragma once

#include <QString>
#include <QStringList>

namespace Orvenna::Core {

// The plug-in libraries named prefix + "*" in the subdirectories of directory, never directly in it.
QStringList pluginLibraries(const QString &directory, const QString &prefix);

// The separator line that frames a plug-in load log: a line feed and 84 "=".
QString pluginLogSeparator();

} // namespace Orvenna::Core
