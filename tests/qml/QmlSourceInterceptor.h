#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlAbstractUrlInterceptor>

// Resource URLs that the build does not hold are read from the test folder's stand-ins, for views
// the program does not ship yet. While PELMORA_QML_SOURCE names the source tree, the program's and
// the components' QML files are read from that tree, so QML edits are tried without a rebuild.
class QmlSourceInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    QmlSourceInterceptor(const QString &standIns)
        : m_tree(qEnvironmentVariable("PELMORA_QML_SOURCE")), m_standIns(standIns)
    {}

    QUrl intercept(const QUrl &url, DataType) override
    {
        if (url.scheme() != QLatin1String("qrc"))
            return url;
        if (!m_tree.isEmpty()) {
            for (const char *folder : {"qml", "components"}) {
                const QFileInfo file(QDir(m_tree).filePath(QLatin1String(folder) + url.path()));
                if (file.isFile())
                    return QUrl::fromLocalFile(file.absoluteFilePath());
            }
        }
        if (QFile::exists(QLatin1Char(':') + url.path()))
            return url;
        const QFileInfo standIn(m_standIns + url.path());
        return standIn.isFile() ? QUrl::fromLocalFile(standIn.absoluteFilePath()) : url;
    }

private:
    const QString m_tree;
    const QString m_standIns;
};
