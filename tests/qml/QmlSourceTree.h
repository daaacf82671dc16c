#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QObject>
#include <QRegularExpression>
#include <QStringList>

// For the load test: the QML and JavaScript files of the source tree's qml/ and components/
// folders, and those the program's and the plug-in's resources ship, as paths below their roots;
// and the root type of a shipped file.
class QmlSourceTree : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE QStringList sourceFiles(const QString &folder) const
    {
        return files(QStringLiteral(PELMORA_SOURCE_DIR "/") + folder);
    }

    Q_INVOKABLE QStringList resourceFiles() const { return files(QStringLiteral(":/")); }

    // The type name of a shipped QML file's root object: the first line after the imports and
    // pragmas that opens a block.
    Q_INVOKABLE QString rootType(const QString &resource) const
    {
        QFile file(QLatin1Char(':') + resource);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QString();
        static const QRegularExpression opening(QStringLiteral("^\\s*([A-Z][\\w.]*)\\s*\\{"));
        while (!file.atEnd()) {
            const QRegularExpressionMatch match = opening.match(QString::fromUtf8(file.readLine()));
            if (match.hasMatch())
                return match.captured(1);
        }
        return QString();
    }

private:
    static QStringList files(const QString &root)
    {
        QStringList found;
        QDirIterator it(root, {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(root).relativeFilePath(it.next());
        found.sort();
        return found;
    }
};
