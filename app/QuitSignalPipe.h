#pragma once

#include <QObject>

class QSocketNotifier;

namespace UserInterface {

// SIGINT, SIGTERM and SIGHUP quit the event loop. The handler only writes one byte to a pipe; the
// GUI thread reads it and calls quit, so a signal that comes before the loop runs quits once it runs.
class QuitSignalPipe : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignalPipe(QObject *parent = nullptr);
    // Restores the default handlers before the pipe closes.
    ~QuitSignalPipe() override;

    // A quit asked for before the event loop ran is lost by Qt: the loop's owner repeats it.
    bool quitRequested() const { return m_quitRequested; }

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
    bool m_quitRequested = false;
};

} // namespace UserInterface
