/*
 * Gives QML tests a storage model whose mounted volumes are folders in a temporary directory. A
 * test builds folders, files and links by relative path, then attaches a folder as a volume or
 * detaches it. Both change the list that the base class reads through the function passed to its
 * constructor, and then ask it to update.
 */
#pragma once

#include "app/services/FileSystemMonitor.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>

// The storage model over folders of a temporary tree that a test mounts and unmounts, with the
// few file chores QML cannot do itself.
class TemporaryVolumes : public FileSystemMonitor
{
    Q_OBJECT
    Q_PROPERTY(QString path READ path CONSTANT)
public:
    // The function returns the list as it stands at each call, so later mounts are seen without
    // passing a new one.
    explicit TemporaryVolumes(QObject *parent = nullptr)
        : FileSystemMonitor([this] { return m_mounted; }, parent)
    {}

    QString path() const { return m_folder.path(); }

    Q_INVOKABLE QString localPath(const QString &relative) const { return QDir(path()).filePath(relative); }
    Q_INVOKABLE QUrl url(const QString &relative) const { return QUrl::fromLocalFile(localPath(relative)); }
    Q_INVOKABLE bool makeFolder(const QString &relative) const { return QDir().mkpath(localPath(relative)); }
    Q_INVOKABLE bool makeLink(const QString &target, const QString &link) const
    {
        return QFile::link(localPath(target), localPath(link));
    }
    // The parent folder must exist already, since opening a file does not create it; an existing
    // file is cut to one byte.
    Q_INVOKABLE bool makeFile(const QString &relative) const
    {
        QFile file(localPath(relative));
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
    }
    Q_INVOKABLE bool exists(const QString &relative) const
    {
        const QFileInfo info(localPath(relative));
        // QFileInfo::exists follows links and is false for a dangling one, so isSymLink is asked
        // too.
        return info.exists() || info.isSymLink();
    }
    Q_INVOKABLE bool isLink(const QString &relative) const
    {
        return QFileInfo(localPath(relative)).isSymLink();
    }

    // Every entry below the tree, links not followed, sorted.
    Q_INVOKABLE QStringList entries() const
    {
        QStringList found;
        // Without the System flag QDir leaves out links whose target is gone.
        QDirIterator it(path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(path()).relativeFilePath(it.next());
        found.sort();
        return found;
    }

    Q_INVOKABLE void attach(const QString &relative, const QString &name)
    {
        MountedVolume volume;
        volume.rootPath = localPath(relative);
        volume.name = name;
        volume.fileSystemType = "ext4";
        volume.bytesTotal = 1000000000;
        volume.bytesAvailable = 500000000;
        m_mounted.append(volume);
        updateVolumeInfo();
    }

    // Takes the volume off the list but leaves its folder and files on disk, so it can be attached
    // again.
    Q_INVOKABLE void detach(const QString &relative)
    {
        const QString rootPath = localPath(relative);
        m_mounted.erase(
            std::remove_if(m_mounted.begin(), m_mounted.end(),
                           [&](const MountedVolume &volume) { return volume.rootPath == rootPath; }),
            m_mounted.end());
        updateVolumeInfo();
    }

private:
    // Removes the whole tree from disk when this object is destroyed.
    QTemporaryDir m_folder;
    QList<MountedVolume> m_mounted;
};
