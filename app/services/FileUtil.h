#pragma once

#include <QObject>
#include <QUrl>

// File-system chores for the QML file dialogs. A string is read as a URL only when it starts
// with "file:"; every other string is a local path as it stands.
class FileUtil : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE QUrl createUrl(const QString &path) const;
    Q_INVOKABLE QString urlToLocalFile(const QString &url) const;
    Q_INVOKABLE bool fileExists(const QString &filePath) const;
    Q_INVOKABLE bool mkdir(const QString &filePath) const;
    // Removes a directory and its contents without following symbolic links; a link given
    // itself is removed as a link.
    Q_INVOKABLE bool rmdir(const QString &filePath) const;
    Q_INVOKABLE bool rmfile(const QString &filePath) const;
    Q_INVOKABLE bool renameFile(const QString &oldPath, const QString &newPath) const;
    Q_INVOKABLE bool copyFile(const QString &sourcePath, const QString &destinationPath) const;

public slots:
    void sync() {}
};
