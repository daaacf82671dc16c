/*
 * Installs a Qt message handler that keeps message texts for tests to search, and puts the
 * previous handler back on destruction.
 */
#pragma once

#include <QStringList>
#include <QtGlobal>

namespace UiTest {

// Collects the messages logged while it lives; one at a time.
class LogCapture
{
public:
    LogCapture() : m_previous(qInstallMessageHandler(&LogCapture::record)) { lines().clear(); }
    ~LogCapture() { qInstallMessageHandler(m_previous); }

    bool contains(const QString &text) const
    {
        for (const QString &line : lines())
            if (line.contains(text))
                return true;
        return false;
    }
    QStringList all() const { return lines(); }

private:
    // Qt takes a plain function as handler, with no object attached, so the texts must live in
    // static storage.
    static QStringList &lines()
    {
        static QStringList list;
        return list;
    }
    static void record(QtMsgType, const QMessageLogContext &, const QString &message) { lines() << message; }

    QtMessageHandler m_previous;
};

} // namespace UiTest
