/*
 * Names, creates, renames and deletes the entries of folders within a root. The paths it changes
 * come from entryPath, which resolves folder and root to canonical form and returns nothing unless
 * the folder is the root or below it and the name is a single entry. Newly typed names must also
 * match the name pattern; names of existing entries need not. Failure is reported as false or an
 * empty URL, without a reason.
 */
#include "app/services/BrowserFileOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Longest entry name most file systems hold, in bytes.
constexpr int MaximumNameBytes = 255;

// The canonical path of an existing local folder, else empty.
QString canonicalFolder(const QUrl &url)
{
    if (!url.isLocalFile())
        return {};
    const QFileInfo info(url.toLocalFile());
    // The canonical path has links and ".." resolved, so a link inside the root that leads
    // elsewhere is judged by where it leads.
    return info.isDir() ? info.canonicalFilePath() : QString();
}

// Whether path is root or below it, compared by whole folder names.
bool lies(const QString &path, const QString &root)
{
    if (path.isEmpty() || root.isEmpty())
        return false;
    // The closing separator keeps "/data/show2" from counting as below "/data/show"; the root "/"
    // already ends in one.
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return path == root || path.startsWith(prefix);
}

// A single entry of a folder: no separator, no control character, not "." or "..".
bool isEntryName(const QString &name)
{
    // The length is counted after encoding: in UTF-8, 200 letters of two bytes each make 400 bytes
    // and are refused.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        QFile::encodeName(name).size() > MaximumNameBytes)
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// Whether anything, a dangling link too, has this path.
bool taken(const QString &path)
{
    // exists follows a link and is false when the target is gone, hence the second test.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

void BrowserFileOperations::setNamePattern(const QRegExp &pattern)
{
    if (pattern == m_namePattern)
        return;
    m_namePattern = pattern;
    emit namePatternChanged();
}

QUrl BrowserFileOperations::listingUrl(const QUrl &folder) const
{
    if (!folder.isLocalFile())
        return {};
    // The folder "/a#b" becomes the path "/a%23b" within the URL, so toLocalFile on the result
    // does not give the folder back. Slashes stay as they are.
    return QUrl::fromLocalFile(QString::fromLatin1(QUrl::toPercentEncoding(folder.toLocalFile(), "/")));
}

QUrl BrowserFileOperations::parentFolder(const QUrl &folder) const
{
    QDir dir(folder.toLocalFile());
    // cdUp fails at the top of the file system, which gives an empty URL. The browser's root plays
    // no part here; contains answers for that.
    return folder.isLocalFile() && dir.cdUp() ? QUrl::fromLocalFile(dir.absolutePath()) : QUrl();
}

bool BrowserFileOperations::contains(const QUrl &root, const QUrl &folder) const
{
    return lies(canonicalFolder(folder), canonicalFolder(root));
}

QString BrowserFileOperations::entryPath(const QUrl &root, const QUrl &folder, const QString &name) const
{
    const QString shown = canonicalFolder(folder);
    if (!isEntryName(name) || !lies(shown, canonicalFolder(root)))
        return {};
    const QString path = QDir(shown).filePath(name);
    return QFileInfo(path).absolutePath() == shown ? path : QString();
}

bool BrowserFileOperations::isTypedName(const QString &name) const
{
    // The pattern must match the whole name, and while none is set no name is accepted.
    return !m_namePattern.isEmpty() && m_namePattern.exactMatch(name);
}

QUrl BrowserFileOperations::fileUrl(const QUrl &root, const QUrl &folder, const QString &name,
                                    const QString &extension) const
{
    if (!isTypedName(name))
        return {};
    // The extension is added after the pattern test, so the pattern need not allow for it, but it
    // counts towards the length limit in entryPath.
    const QString path = entryPath(root, folder, name + extension);
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

bool BrowserFileOperations::makeFolder(const QUrl &root, const QUrl &folder, const QString &name) const
{
    if (!isTypedName(name))
        return false;
    const QString path = entryPath(root, folder, name);
    return !path.isEmpty() && !taken(path) && QDir(QFileInfo(path).absolutePath()).mkdir(name);
}

bool BrowserFileOperations::removeFile(const QUrl &root, const QUrl &folder, const QString &entryName) const
{
    const QFileInfo entry(entryPath(root, folder, entryName));
    // A link to a folder is accepted here, as removing it deletes the link and not the folder.
    if (entry.filePath().isEmpty() || !taken(entry.filePath()) || (entry.isDir() && !entry.isSymLink()))
        return false;
    return QFile::remove(entry.filePath());
}

bool BrowserFileOperations::removeFolder(const QUrl &root, const QUrl &folder, const QString &entryName) const
{
    const QFileInfo entry(entryPath(root, folder, entryName));
    if (entry.filePath().isEmpty())
        return false;
    // Must come before the recursive removal: isDir follows links, and the contents of the linked
    // folder would be deleted.
    if (entry.isSymLink())
        return QFile::remove(entry.filePath());
    return entry.isDir() && QDir(entry.filePath()).removeRecursively();
}

QUrl BrowserFileOperations::rename(const QUrl &root, const QUrl &folder, const QString &entryName,
                                   const QString &newName, const QString &extension) const
{
    if (!isTypedName(newName))
        return {};
    const QString from = entryPath(root, folder, entryName);
    const QString to = entryPath(root, folder, newName + extension);
    // An existing target is not overwritten. Renaming an entry to its present name fails too,
    // since that name is taken by the entry itself.
    if (from.isEmpty() || to.isEmpty() || !taken(from) || taken(to))
        return {};
    return QDir(QFileInfo(from).absolutePath()).rename(entryName, newName + extension)
               ? QUrl::fromLocalFile(to)
               : QUrl();
}
