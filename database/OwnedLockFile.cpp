/*
 * Wraps a QLockFile that is tried without waiting, and takes over a lock file that exists but
 * names no owner.
 */
#include "database/OwnedLockFile.h"

#include "database/DatabaseLog.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>

#include <utility>

namespace Orvenna {
namespace Database {

namespace {

// How long the owner of a new lock file may take to write its name into it.
constexpr qint64 unreadableOwnerGrace = 2000;

} // namespace

OwnedLockFile::OwnedLockFile(QString path) : m_path(std::move(path)), m_lock(m_path)
{
    // Zero turns off staleness by age, so a lock held for a long time is not lost for that reason.
    m_lock.setStaleLockTime(0);
}

bool OwnedLockFile::tryLock()
{
    if (m_lock.isLocked())
        return true;
    return m_lock.tryLock(0) || takeOverUnreadable();
}

void OwnedLockFile::unlock()
{
    if (m_lock.isLocked())
        m_lock.unlock();
}

bool OwnedLockFile::takeOverUnreadable()
{
    qint64 pid = 0;
    QString host;
    QString application;
    // Goes on only if the lock file is held and its owner cannot be read.
    if (m_lock.error() != QLockFile::LockFailedError || m_lock.getLockInfo(&pid, &host, &application))
        return false;
    const QDateTime written = QFileInfo(m_path).lastModified();
    // A young file may still be waiting for its owner's name. The absolute difference also covers
    // a time slightly in the future.
    if (written.isValid() && qAbs(written.msecsTo(QDateTime::currentDateTime())) < unreadableOwnerGrace)
        return false;
    qCWarning(databaseLog) << "The lock file names no owner; it is stale and taken over:" << m_path;
    return m_lock.removeStaleLockFile() && m_lock.tryLock(0);
}

} // namespace Database
} // namespace Orvenna
