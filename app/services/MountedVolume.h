#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One mounted volume as the operating system reports it.
struct MountedVolume
{
    QString rootPath;
    QString name;
    QByteArray fileSystemType;
    qint64 bytesTotal = 0;
    qint64 bytesAvailable = 0;
    bool isValid = true;
    bool isReady = true;
    bool isRoot = false;

    // The machine's mounts now.
    static QList<MountedVolume> mountedVolumes();
};
