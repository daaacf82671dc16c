/*
 * Gives QML the screenshot calls without any effect: the one without a name forwards to the one
 * with a name, whose body is empty.
 */
#pragma once

#include <QObject>

class FileSystemMonitor;

// Screenshots are a console's feature; the desktop takes none.
class ScreenShotter : public QObject
{
    Q_OBJECT
public:
    explicit ScreenShotter(FileSystemMonitor *storage, QObject *parent = nullptr)
        : QObject(parent), m_storage(storage)
    {}

    Q_INVOKABLE void takeScreenshot(const QString &) {}
    Q_INVOKABLE void takeScreenshot() { takeScreenshot(QStringLiteral("Untitled")); }

signals:
    void screenshotSaved(const QString &fileName);

private:
    FileSystemMonitor *m_storage;
};
