#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <functional>

// Wall-clock time and date for the top bar, sampled once a minute. Setting the system clock is
// a console's business; here the writes do nothing.
class RealTimeClock : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString time READ time WRITE setTime NOTIFY timeChanged)
    Q_PROPERTY(QString date READ date WRITE setDate NOTIFY dateChanged)
public:
    using TimeSource = std::function<QDateTime()>;

    explicit RealTimeClock(QObject *parent = nullptr);
    RealTimeClock(TimeSource timeSource, QObject *parent = nullptr);

    QString time() const { return m_sampled.toString(QStringLiteral("HH:mm")); }
    QString date() const { return m_sampled.date().toString(Qt::ISODate); }
    void setTime(const QString &) {}
    void setDate(const QString &) {}

    Q_INVOKABLE void ntpUpdate() {}
    Q_INVOKABLE void setTimeZone(const QUrl &) {}

public slots:
    void timeout();

signals:
    void timeChanged();
    void dateChanged();

private:
    TimeSource m_timeSource;
    QDateTime m_sampled;
    QTimer m_timer;
};
