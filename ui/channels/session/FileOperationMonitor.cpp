/*
 * Turns the notifier calls of a file operation into properties and signals that QML can follow.
 * Progress goes through one clamping setter, and error codes become message texts.
 */
#include "ui/channels/session/FileOperationMonitor.h"

#include <QtGlobal>

namespace Orvenna::UI {

FileOperationMonitor::FileOperationMonitor(QObject *parent) : QObject(parent) {}

void FileOperationMonitor::started()
{
    m_running = true;
    emit runningChanged();
    storeProgress(0);
}

void FileOperationMonitor::finished()
{
    // Progress reaches 100 before running drops, so a handler of runningChanged sees the finished
    // value.
    storeProgress(100);
    m_running = false;
    emit runningChanged();
}

void FileOperationMonitor::progress(int percent)
{
    storeProgress(percent);
}

void FileOperationMonitor::storeProgress(int percent)
{
    // Clamping comes before the cast, which would otherwise wrap: 300 becomes 255, not 44, and -5
    // becomes 0.
    const auto value = static_cast<quint8>(qBound(0, percent, 255));
    if (value == m_progress)
        return;
    m_progress = value;
    emit progressChanged();
}

// Reports the text and leaves running as it is; the operation still needs finished() to end it.
void FileOperationMonitor::error(int code)
{
    switch (code) {
    case FileNotOpened:
        emit fileOperationError(QStringLiteral("Unable to open file"));
        break;
    case InvalidFormat:
        emit fileOperationError(QStringLiteral("The fileformat of the file was not valid"));
        break;
    default:
        emit fileOperationError(QStringLiteral("Unknown file operation error"));
        break;
    }
}

} // namespace Orvenna::UI
