/*
 * Swaps in a Qt message handler for the lifetime of one object and sorts the lines by type into
 * lists a test can query. The handler is a plain function that finds its object through one static
 * pointer, so two captures must not overlap. Meanwhile the earlier handler gets no lines.
 */
#pragma once

// Collects the Qt log lines written while it exists.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

namespace EngineTesting {

class LogCapture
{
public:
    LogCapture()
    {
        // Set before the handler goes in, so that the first line already finds its object; the
        // destructor undoes both in reverse.
        instance() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        instance() = nullptr;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines(QtMsgType type) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return type == QtWarningMsg ? m_warnings : type == QtDebugMsg ? m_debug : m_others;
    }
    // Compares whole lines, so the text has to match down to a trailing space.
    bool contains(QtMsgType type, const QString &text) const { return lines(type).contains(text); }

private:
    static LogCapture *&instance()
    {
        static LogCapture *current = nullptr;
        return current;
    }
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        LogCapture *capture = instance();
        if (!capture)
            return;
        // Qt calls the handler on whichever thread logs, hence the lock.
        std::lock_guard<std::mutex> lock(capture->m_mutex);
        (type == QtWarningMsg ? capture->m_warnings
         : type == QtDebugMsg ? capture->m_debug
                              : capture->m_others)
            .append(message);
    }

    QtMessageHandler m_previous = nullptr;
    mutable std::mutex m_mutex;
    QStringList m_warnings;
    QStringList m_debug;
    QStringList m_others;
};

} // namespace EngineTesting
