#pragma once

// What a test plug-in library notes about the calls it gets: "<call>@<thread name>" lines, read by
// the tests through the library's root object ("calls" is invokable).

#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

namespace TestPlugins {

class Record
{
public:
    void note(const QString &call)
    {
        QMutexLocker lock(&m_mutex);
        m_calls << call + QLatin1Char('@') + QThread::currentThread()->objectName();
    }
    QStringList calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_calls.clear();
    }

private:
    mutable QMutex m_mutex;
    QStringList m_calls;
};

} // namespace TestPlugins
