/*
 * Wraps QElapsedTimer for QML; elapsed has no notify signal, so bindings do not follow it and QML
 * has to read it again.
 */
#pragma once

#include <QElapsedTimer>
#include <QObject>

namespace UserInterface {

// A monotonic stopwatch for QML; elapsed reads 0 while it is invalid.
class ElapsedTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool valid READ isValid NOTIFY validChanged)
    Q_PROPERTY(qint64 elapsed READ elapsed)
public:
    using QObject::QObject;

    bool isValid() const { return m_timer.isValid(); }
    // QElapsedTimer leaves elapsed undefined on an invalid timer, hence the check.
    qint64 elapsed() const { return m_timer.isValid() ? m_timer.elapsed() : 0; }

    Q_INVOKABLE void start() { m_timer.start(); }
    // Call it only on a timer that is already valid.
    Q_INVOKABLE void restart() { m_timer.restart(); }
    Q_INVOKABLE void invalidate()
    {
        m_timer.invalidate();
        emit validChanged();
    }

signals:
    void validChanged();

private:
    QElapsedTimer m_timer;
};

} // namespace UserInterface
