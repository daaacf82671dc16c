#pragma once

#include <QString>
#include <QStringList>

namespace Orvenna {
namespace Database {

// The temporary files of a save, named so that only this program makes them, and what a save
// cut short leaves of them. A record in the session directory lists the folders with a save
// under way, so that the next start removes what a killed save left there.
class SaveLeftovers
{
public:
    explicit SaveLeftovers(QString recordPath);

    // The QTemporaryFile template of a copy beside the target.
    static QString temporaryTemplate(const QString &target);
    static bool isLeftover(const QString &fileName);
    // Removes this program's temporary save files, and their journals, in the folder.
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
