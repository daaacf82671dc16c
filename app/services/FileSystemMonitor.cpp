/*
 * Keeps a flat list model in step with the mounted volumes by comparing two lists.
 * updateVolumeInfo fetches the mounts, drops those not to be shown, inserts the new ones and then
 * removes the rows whose mount is gone. Mounts are matched by root path alone, and views follow
 * each step through the model's begin and end calls. volumeCountChanged comes once at the end, and
 * only when something was inserted or removed.
 */
#include "app/services/FileSystemMonitor.h"

#include "app/services/AppLog.h"

#include <QDebug>

namespace {

const QString internalRootPath = QStringLiteral("/media/sda3");

bool isShown(const MountedVolume &volume)
{
    return volume.isValid && volume.isReady && !volume.isRoot && !volume.fileSystemType.startsWith("tmpfs");
}

} // namespace

FileSystemMonitor::FileSystemMonitor(QObject *parent)
    : FileSystemMonitor(&MountedVolume::mountedVolumes, parent)
{}

FileSystemMonitor::FileSystemMonitor(VolumeSource volumeSource, QObject *parent)
    : QAbstractListModel(parent), m_volumeSource(std::move(volumeSource))
{}

// Falls back to the first volume of whatever kind when none is internal, so null means an empty
// list.
UserStorage *FileSystemMonitor::firstInternal() const
{
    for (UserStorage *volume : m_volumes) {
        if (volume->isInternal())
            return volume;
    }
    return m_volumes.isEmpty() ? nullptr : m_volumes.first();
}

int FileSystemMonitor::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_volumes.size();
}

QVariant FileSystemMonitor::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_volumes.size())
        return {};
    const UserStorage *volume = m_volumes.at(index.row());
    switch (role) {
    case VolumePathRole:
        return volume->path();
    case VolumeNameRole:
        return volume->name();
    case VolumeTotalSizeRole:
        return qint64(volume->bytesTotal());
    case VolumeAvailableRole:
        return qint64(volume->bytesAvailable());
    case VolumeUsedRole:
        return qint64(volume->bytesUsed());
    case VolumePercentUsedRole:
        return double(volume->percentUsed());
    case VolumeFSTypeRole:
        return volume->fileSystem();
    case VolumeIsInternalRole:
        return volume->isInternal();
    default:
        return {};
    }
}

QHash<int, QByteArray> FileSystemMonitor::roleNames() const
{
    return {{VolumePathRole, "volumePath"},           {VolumeNameRole, "volumeName"},
            {VolumeTotalSizeRole, "volumeTotalSize"}, {VolumeAvailableRole, "volumeAvailable"},
            {VolumeUsedRole, "volumeUsed"},           {VolumePercentUsedRole, "volumePercentUsed"},
            {VolumeFSTypeRole, "volumeFSType"},       {VolumeIsInternalRole, "volumeIsInternal"}};
}

bool FileSystemMonitor::holds(const QString &rootPath) const
{
    return std::any_of(m_volumes.cbegin(), m_volumes.cend(),
                       [&](const UserStorage *volume) { return volume->rootPath() == rootPath; });
}

void FileSystemMonitor::insert(const MountedVolume &volume)
{
    const bool internal = volume.rootPath == internalRootPath;
    // The internal volume gets a fixed name and a folder below its mount point as path, while its
    // root path stays the mount point, which later updates compare. For the others an escaped
    // blank is undone: "USB\x20STICK" becomes "USB STICK". Negative sizes become 0, since the cast
    // to unsigned would turn -1 into a huge number.
    auto *storage = new UserStorage(
        {volume.rootPath,
         internal ? QStringLiteral("Internal")
                  : QString(volume.name).replace(QStringLiteral("\\x20"), QStringLiteral(" ")),
         internal ? QStringLiteral("/media/sda3/home/root") : volume.rootPath,
         QString::fromLatin1(volume.fileSystemType), internal, quint64(qMax<qint64>(0, volume.bytesTotal)),
         quint64(qMax<qint64>(0, volume.bytesAvailable))},
        this);
    // The internal volume goes to the front and others to the end, in the order they were found,
    // which lastAttached relies on.
    const int row = internal ? 0 : m_volumes.size();
    beginInsertRows(QModelIndex(), row, row);
    m_volumes.insert(row, storage);
    endInsertRows();
    qCDebug(appLog).noquote()
        << QStringLiteral(
               "FileSystemMonitor: Detected %1 volume with name %2 at %3. %4MB (%5%) of %6MB used.")
               .arg(storage->fileSystem(), storage->name(), storage->path())
               .arg(storage->bytesUsed() / 1000000)
               .arg(QString::number(double(storage->percentUsed()), 'f', 0))
               .arg(storage->bytesTotal() / 1000000);
}

void FileSystemMonitor::updateVolumeInfo()
{
    // One snapshot serves both passes, so a mount that changes meanwhile cannot be inserted and
    // removed in the same update.
    QList<MountedVolume> mounted = m_volumeSource();
    mounted.erase(
        std::remove_if(mounted.begin(), mounted.end(), [](const MountedVolume &v) { return !isShown(v); }),
        mounted.end());
    bool changed = false;
    for (const MountedVolume &volume : qAsConst(mounted)) {
        // A volume already held keeps its UserStorage; this update passes it no new sizes.
        if (holds(volume.rootPath))
            continue;
        insert(volume);
        changed = true;
    }
    // Runs from the end so that removing a row does not shift the rows still to be checked.
    for (int row = m_volumes.size() - 1; row >= 0; --row) {
        UserStorage *volume = m_volumes.at(row);
        const bool stillMounted = std::any_of(mounted.cbegin(), mounted.cend(), [&](const MountedVolume &v) {
            return v.rootPath == volume->rootPath();
        });
        if (stillMounted)
            continue;
        // The row is announced before the list changes, as QAbstractItemModel requires.
        beginRemoveRows(QModelIndex(), row, row);
        m_volumes.removeAt(row);
        emit volumeRemoved(volume->rootPath());
        endRemoveRows();
        // arg fills the lowest marker present, so %2 alone takes the name.
        qCDebug(appLog).noquote()
            << QStringLiteral("FileSystemMonitor: Volume %2 removed.").arg(volume->name());
        changed = true;
    }
    if (!changed)
        return;
    // An empty list has no valid first or last index, so dataChanged is left out once the last
    // volume is gone.
    if (!m_volumes.isEmpty())
        emit dataChanged(index(0), index(m_volumes.size() - 1));
    emit volumeCountChanged();
}
