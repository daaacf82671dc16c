#pragma once

#include <QObject>
#include <QRegExp>
#include <QString>
#include <QUrl>

// The file browser's changes to a volume. Each call names the volume's root folder, the folder
// shown and a name typed by the user, never a path: a name that is not a plain entry name, or a
// folder that does not lie inside the root once links are resolved, is refused and nothing is
// touched. Typed names must also match namePattern; while it is unset every typed name is refused.
class BrowserFileOperations : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QRegExp namePattern READ namePattern WRITE setNamePattern NOTIFY namePatternChanged)
public:
    using QObject::QObject;

    QRegExp namePattern() const { return m_namePattern; }
    void setNamePattern(const QRegExp &pattern);

    // The form of a local folder URL that Qt's folder list model reads back as that folder; it
    // cuts a plain URL's path at "#" or "?".
    Q_INVOKABLE QUrl listingUrl(const QUrl &folder) const;
    // The folder holding folder; empty for the file system's root.
    Q_INVOKABLE QUrl parentFolder(const QUrl &folder) const;
    // Whether folder is root or lies below it.
    Q_INVOKABLE bool contains(const QUrl &root, const QUrl &folder) const;
    // The URL of a new file named name plus extension in folder; empty when refused.
    Q_INVOKABLE QUrl fileUrl(const QUrl &root, const QUrl &folder, const QString &name,
                             const QString &extension = QString()) const;
    // Creates one folder; false when refused or when the name is taken.
    Q_INVOKABLE bool makeFolder(const QUrl &root, const QUrl &folder, const QString &name) const;
    // Removes the file entryName; a link is removed itself. Folders are refused.
    Q_INVOKABLE bool removeFile(const QUrl &root, const QUrl &folder, const QString &entryName) const;
    // Removes the folder entryName with its contents, never following a link.
    Q_INVOKABLE bool removeFolder(const QUrl &root, const QUrl &folder, const QString &entryName) const;
    // Renames the entry entryName to newName plus extension, never replacing an entry. Gives the
    // entry's new URL, empty when refused or when it failed.
    Q_INVOKABLE QUrl rename(const QUrl &root, const QUrl &folder, const QString &entryName,
                            const QString &newName, const QString &extension = QString()) const;

signals:
    void namePatternChanged();

private:
    QString entryPath(const QUrl &root, const QUrl &folder, const QString &name) const;
    bool isTypedName(const QString &name) const;

    QRegExp m_namePattern;
};
