#pragma once

#include <QDebug>
#include <QObject>

#include <atomic>
#include <chrono>
#include <thread>

// A thread that logs a line every millisecond from start until the harness ends, past the end of
// Qt Test's log, as the program's card and engine threads may.
class BackgroundLogger : public QObject
{
    Q_OBJECT
public:
    ~BackgroundLogger() override
    {
        m_running = false;
        if (m_thread.joinable())
            m_thread.join();
    }

    Q_INVOKABLE void start()
    {
        if (m_thread.joinable())
            return;
        m_thread = std::thread([this] {
            for (int line = 0; m_running; ++line) {
                qDebug() << "Background line" << line;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }

private:
    std::atomic_bool m_running{true};
    std::thread m_thread;
};
