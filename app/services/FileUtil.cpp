/*
 * Turns strings from the dialogs into local paths and runs simple file operations on them,
 * answering with a bool instead of an error. The "file:" test in isUrl decides how a string is
 * read; urlToLocalFile applies it for the existence check, mkdir and the two removals.
 */
#include "app/services/FileUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool isUrl(const QString &text)
{
    return text.startsWith(QLatin1String("file:"));
}

} // namespace

QUrl FileUtil::createUrl(const QString &path) const
{
    // An empty path gives an empty QUrl, not one with a file scheme.
    if (path.isEmpty())
        return {};
    return isUrl(path) ? QUrl(path) : QUrl::fromLocalFile(path);
}

QString FileUtil::urlToLocalFile(const QString &url) const
{
    return isUrl(url) ? QUrl(url).toLocalFile() : url;
}

bool FileUtil::fileExists(const QString &filePath) const
{
    return !filePath.isEmpty() && QFileInfo::exists(urlToLocalFile(filePath));
}

bool FileUtil::mkdir(const QString &filePath) const
{
    if (filePath.isEmpty())
        return false;
    const QString local = urlToLocalFile(filePath);
    // mkpath creates missing parents and also succeeds for a directory that exists, so the check
    // before it makes an existing path answer false.
    return !QFileInfo::exists(local) && QDir().mkpath(local);
}

bool FileUtil::rmdir(const QString &filePath) const
{
    const QFileInfo info(urlToLocalFile(filePath));
    // isDir() looks through a link, so a link to a directory has to be caught first:
    // removeRecursively would empty the directory it points to. A link to a plain file is left
    // alone and answers false.
    if (info.isSymLink())
        return info.isDir() && QFile::remove(info.filePath());
    return info.isDir() && QDir(info.filePath()).removeRecursively();
}

bool FileUtil::rmfile(const QString &filePath) const
{
    const QString local = urlToLocalFile(filePath);
    return QFileInfo::exists(local) && QFile::remove(local);
}

bool FileUtil::renameFile(const QString &oldPath, const QString &newPath) const
{
    return QFileInfo::exists(oldPath) && QFile::rename(oldPath, newPath);
}

bool FileUtil::copyFile(const QString &sourcePath, const QString &destinationPath) const
{
    return fileExists(sourcePath) && QFile::copy(sourcePath, destinationPath);
}
