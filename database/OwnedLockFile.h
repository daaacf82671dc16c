#pragma once

#include <QLockFile>
#include <QString>

namespace Orvenna {
namespace Database {

// A lock file that only a live process keeps. The lock of a process that is gone is taken over
// however old it is, and so, with a warning line, is a lock file whose owner cannot be read (cut
// short between its creation and its write) once it is older than such a write takes.
class OwnedLockFile
{
public:
    explicit OwnedLockFile(QString path);

    // False while a live process, this one included, holds the lock.
    bool tryLock();
    bool isLocked() const { return m_lock.isLocked(); }
    // Removes the lock file.
    void unlock();
    QString path() const { return m_path; }

private:
    bool takeOverUnreadable();

    const QString m_path;
    QLockFile m_lock;
};

} // namespace Database
} // namespace Orvenna
