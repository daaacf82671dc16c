/*
 * Builds slash-separated addresses, names and finds shared libraries, and picks a value by mode.
 * The joining functions all go through joinPath, so a change there reaches each of them.
 */
#include "model/CommonHelpers.h"

#include <QDir>
#include <QFileInfo>

namespace Common {

QString joinPath(const QString &base, const QString &segment)
{
    QString result;
    // Room for the two slashes that may be added.
    result.reserve(base.size() + segment.size() + 2);
    if (!base.startsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    result += base;
    if (!base.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    result += segment;
    // Joining a and b/ builds /a/b/ and returns /a/b.
    if (result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result;
}

QString joinPathSegments(const QString &base, const QString &segment)
{
    return joinPath(base, segment);
}

QString normalisePath(const QString &text)
{
    return joinPath(text, QString());
}

// Only the suffix is added: mixer becomes mixer.so on Linux, with no lib prefix.
QString libraryFileName(const QString &name)
{
#if defined(Q_OS_WIN)
    return name + QStringLiteral(".dll");
#elif defined(Q_OS_MACOS)
    return name + QStringLiteral(".dylib");
#else
    return name + QStringLiteral(".so");
#endif
}

QStringList findLibraryFiles(const QString &directory, const QString &nameFilter)
{
    QStringList result;
    const QDir top(directory);
    // An empty path would make QDir stand for the working directory, so it is turned away
    // explicitly.
    if (directory.isEmpty() || !top.exists())
        return result;

    // Files lying directly in the directory are not found, and the order of the result is not
    // defined.
    const QStringList subdirectories = top.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &entry : subdirectories) {
        const QString path = QFileInfo(top.absolutePath() + QDir::separator() + entry).absoluteFilePath();
        const QDir sub(path);
        const QFileInfoList files = sub.entryInfoList(QStringList{nameFilter}, QDir::Files, QDir::Unsorted);
        for (const QFileInfo &file : files)
            result << file.absoluteFilePath();
    }
    return result;
}

quint8 selectByMode(int mode, quint8 current)
{
    if (mode == 0)
        return 0;
    if (mode == 1)
        return 1;
    return current;
}

} // namespace Common
