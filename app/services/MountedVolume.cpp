/*
 * Copies what QStorageInfo reports into plain values, which do not follow later changes.
 */
#include "app/services/MountedVolume.h"

#include <QStorageInfo>

QList<MountedVolume> MountedVolume::mountedVolumes()
{
    QList<MountedVolume> volumes;
    const auto mounted = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &storage : mounted) {
        // Filled by position: the order must match the struct's fields.
        volumes.append({storage.rootPath(), storage.name(), storage.fileSystemType(), storage.bytesTotal(),
                        storage.bytesAvailable(), storage.isValid(), storage.isReady(), storage.isRoot()});
    }
    return volumes;
}
