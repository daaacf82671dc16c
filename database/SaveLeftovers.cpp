/*
 * Makes uniquely named temporary copies beside a save target, each guarded by a lock file, and
 * sweeps away copies whose owner is gone. A record file with one folder per line carries the state
 * from one run to the next: saveStarting adds a folder, saveEnded takes it out, and removeRecorded
 * sweeps the folders still listed. The name built in createCopy and the pattern in isLeftover
 * describe the same shape, so they must change together.
 */
#include "database/SaveLeftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

#include <utility>

namespace Orvenna {
namespace Database {

namespace {

const QString temporaryMark = QStringLiteral(".pelmora-save-");
const QString lockSuffix = QStringLiteral(".lock");

} // namespace

SaveLeftovers::SaveLeftovers(QString recordPath) : m_recordPath(std::move(recordPath)) {}

std::unique_ptr<OwnedLockFile> SaveLeftovers::createCopy(const QString &target, QString *copyPath)
{
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix;
        for (int index = 0; index < 6; ++index)
            suffix += letters.at(QRandomGenerator::global()->bounded(letters.size()));
        // For a target "a.db" this gives, say, "a.db.pelmora-save-x7Kq2Z", with
        // "a.db.pelmora-save-x7Kq2Z.lock" as its lock.
        const QString path = target + temporaryMark + suffix;
        // The lock comes first: a cleaner never sees the copy without it.
        auto lock = std::make_unique<OwnedLockFile>(path + lockSuffix);
        if (!lock->tryLock())
            continue;
        QFile copy(path);
        // NewOnly makes the open fail when the file exists, so a file already there is left
        // untouched and the next attempt draws another suffix.
        if (copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            *copyPath = path;
            return lock;
        }
        lock->unlock();
        // Without the folder the remaining attempts would fail as well, so the search ends early.
        if (!QFileInfo(target).dir().exists())
            return nullptr;
    }
    return nullptr;
}

bool SaveLeftovers::isLeftover(const QString &fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral("^.+\\.pelmora-save-[A-Za-z0-9]{6}(-journal|\\.lock)?$"));
    return pattern.match(fileName).hasMatch();
}

void SaveLeftovers::removeIn(const QString &folder)
{
    const QDir directory(folder);
    const QStringList candidates =
        directory.entryList({QStringLiteral("*") + temporaryMark + QStringLiteral("*")},
                            QDir::Files | QDir::Hidden | QDir::System);
    QStringList copies;
    for (const QString &name : candidates) {
        if (!isLeftover(name))
            continue;
        QString copy = name;
        // A copy, its journal and its lock all reduce to the copy's name. A journal or lock left
        // on its own is therefore still found, and each group is handled once.
        for (const QString &suffix : {QStringLiteral("-journal"), lockSuffix}) {
            if (copy.endsWith(suffix))
                copy.chop(suffix.size());
        }
        if (!copies.contains(copy))
            copies.append(copy);
    }
    for (const QString &copy : copies) {
        const QString path = directory.absoluteFilePath(copy);
        OwnedLockFile lock(path + lockSuffix);
        if (!lock.tryLock())
            continue;
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
        lock.unlock();
    }
}

void SaveLeftovers::saveStarting(const QString &folder)
{
    QStringList folders = recordedFolders();
    if (!folders.contains(folder)) {
        folders.append(folder);
        writeRecord(folders);
    }
}

void SaveLeftovers::saveEnded(const QString &folder)
{
    QStringList folders = recordedFolders();
    if (folders.removeAll(folder) > 0)
        writeRecord(folders);
}

void SaveLeftovers::removeRecorded()
{
    const QStringList folders = recordedFolders();
    for (const QString &folder : folders)
        removeIn(folder);
    // The record goes last, so a sweep cut short is repeated from the same list.
    if (!folders.isEmpty())
        QFile::remove(m_recordPath);
}

QStringList SaveLeftovers::recordedFolders() const
{
    QFile record(m_recordPath);
    if (!record.open(QIODevice::ReadOnly))
        return {};
    QStringList folders;
    for (const QByteArray &line : record.readAll().split('\n')) {
        if (!line.isEmpty())
            folders.append(QString::fromUtf8(line));
    }
    return folders;
}

void SaveLeftovers::writeRecord(const QStringList &folders) const
{
    if (folders.isEmpty()) {
        QFile::remove(m_recordPath);
        return;
    }
    // QSaveFile replaces the old record only on commit, so an interrupted write leaves the
    // previous list intact.
    QSaveFile record(m_recordPath);
    if (!record.open(QIODevice::WriteOnly))
        return;
    for (const QString &folder : folders)
        record.write(folder.toUtf8() + '\n');
    record.commit();
}

} // namespace Database
} // namespace Orvenna
