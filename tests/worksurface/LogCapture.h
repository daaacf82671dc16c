/*
 * Takes over Qt's global message handler for the object's lifetime and gathers each message in
 * lines, without passing it on to the previous handler, which the destructor puts back. Use one
 * instance at a time, since they share a single static pointer.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the process's log lines while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        // Set first, because handle() drops messages while this is null.
        current() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }

    QStringList lines;

    int count(const QString &part) const { return int(lines.filter(part).size()); }
    bool contains(const QString &part) const { return count(part) > 0; }

private:
    static LogCapture *&current()
    {
        static LogCapture *capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (current())
            current()->lines.append(message);
    }

    QtMessageHandler m_previous = nullptr;
};
