#pragma once

#include "database/OwnedLockFile.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace Orvenna {
namespace Database {

// The temporary files of a save, named so that only this program makes them, and what a save
// cut short leaves of them. A record in the session directory lists the folders with a save
// under way, so that the next start removes what a killed save left there. Each copy has a lock
// file beside it while its save lives: another instance cleaning the same folder leaves it alone.
class SaveLeftovers
{
public:
    explicit SaveLeftovers(QString recordPath);

    // A new, empty copy beside the target, locked for the caller until the lock goes; null when
    // the folder refuses it.
    static std::unique_ptr<OwnedLockFile> createCopy(const QString &target, QString *copyPath);
    static bool isLeftover(const QString &fileName);
    // Removes this program's temporary save files, their journals and locks, in the folder,
    // except those of a save under way.
    static void removeIn(const QString &folder);

    void saveStarting(const QString &folder);
    void saveEnded(const QString &folder);
    // Removes the leftovers in every recorded folder and empties the record.
    void removeRecorded();

private:
    QStringList recordedFolders() const;
    void writeRecord(const QStringList &folders) const;

    const QString m_recordPath;
};

} // namespace Database
} // namespace Orvenna
