/*
 * Diverts Qt's messages into one static list, as a message handler is a plain function without an
 * object; the constructor empties it and the destructor puts the previous handler back.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the log lines written while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        lines().clear();
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    static QStringList &lines()
    {
        static QStringList captured;
        return captured;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &text) { lines().append(text); }

    QtMessageHandler m_previous = nullptr;
};
