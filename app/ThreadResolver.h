#pragma once

#include <QObject>

#include <atomic>

namespace Orvenna {

// Builds its objects on the thread it was moved to: start runs there when the thread starts and
// shutdown when it finishes.
class DependencyResolver : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    void start();
    void shutdown();

protected:
    virtual void doStart() = 0;
    virtual void doShutdown() = 0;

    // Set with release order after doStart has stored what it built.
    bool started() const { return m_started.load(std::memory_order_acquire); }

private:
    std::atomic<bool> m_started{false};
};

} // namespace Orvenna
