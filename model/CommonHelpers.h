#pragma once

#include <QString>
#include <QStringList>

namespace Common {

// Joins slash-separated address parts: a leading "/" is added to base when missing, a "/"
// between the two when base does not end in one; one trailing "/" is dropped. Only base is
// examined, so join("/a", "/b") gives /a//b.
QString joinPath(const QString &base, const QString &segment);
QString joinPathSegments(const QString &base, const QString &segment);

// The join of text with the empty segment: "graphiceq" gives /graphiceq, "/" the empty text.
QString normalisePath(const QString &text);

// The platform's file name of a shared library called name.
QString libraryFileName(const QString &name);

// Absolute paths of the files matching nameFilter in the immediate subdirectories of directory.
QStringList findLibraryFiles(const QString &directory, const QString &nameFilter);

// 0 for mode 0, 1 for mode 1, otherwise current unchanged.
quint8 selectByMode(int mode, quint8 current);

} // namespace Common
