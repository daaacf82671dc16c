#include "SaveLeftovers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <utility>

namespace Orvenna {
namespace Database {

namespace {

const QString temporaryMark = QStringLiteral(".pelmora-save-");

} // namespace

SaveLeftovers::SaveLeftovers(QString recordPath) : m_recordPath(std::move(recordPath)) {}

QString SaveLeftovers::temporaryTemplate(const QString &target)
{
    return target + temporaryMark + QStringLiteral("XXXXXX");
}

bool SaveLeftovers::isLeftover(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^.+\\.pelmora-save-[A-Za-z0-9]{6}(-journal)?$"));
    return pattern.match(fileName).hasMatch();
}

void SaveLeftovers::removeIn(const QString &folder)
{
    const QDir directory(folder);
    const QStringList candidates =
        directory.entryList({QStringLiteral("*") + temporaryMark + QStringLiteral("*")},
                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : candidates) {
        if (isLeftover(name))
            QFile::remove(directory.absoluteFilePath(name));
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
    QSaveFile record(m_recordPath);
    if (!record.open(QIODevice::WriteOnly))
        return;
    for (const QString &folder : folders)
        record.write(folder.toUtf8() + '\n');
    record.commit();
}

} // namespace Database
} // namespace Orvenna
