/*
 * Declares a progress monitor that sits between a file operation and QML. The operation calls the
 * notifier methods, which update the running and progress values and emit their change signals.
 */
#pragma once

#include "model/IFileProgressNotifier.h"

#include <QObject>
#include <QString>

namespace Orvenna::UI {

// Shows QML how a long file operation (a preset import or export) proceeds.
class FileOperationMonitor : public QObject, public Orvenna::Core::IFileProgressNotifier
{
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(int progress READ progressValue NOTIFY progressChanged)

public:
    explicit FileOperationMonitor(QObject *parent = nullptr);

    bool running() const { return m_running; }
    // Backs the progress property; the method named progress is the notifier call that sets the
    // value.
    int progressValue() const { return m_progress; }

    void started() override;
    void finished() override;
    // Kept to 0 .. 255.
    void progress(int percent) override;
    void error(int code) override;

signals:
    void runningChanged();
    void progressChanged();
    void fileOperationError(const QString &error_string);

private:
    // The one place that writes m_progress, which keeps its range and avoids signals for an
    // unchanged value.
    void storeProgress(int percent);

    bool m_running = false;
    quint8 m_progress = 0;
};

} // namespace Orvenna::UI
