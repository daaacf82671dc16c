/*
 * Turns termination signals into a normal quit of the Qt event loop. A notifier on the pipe's read
 * end wakes the loop, and its slot drains the pipe, records the request and quits. The pipe ends
 * are file-wide because a plain signal handler gets no context pointer, so only one instance may
 * exist at a time.
 */
#include "app/QuitSignalPipe.h"

#include "app/services/AppLog.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace UserInterface {

namespace {

int pipeEnds[2] = {-1, -1};
constexpr int QuitSignals[] = {SIGINT, SIGTERM, SIGHUP};

void writeSignal(int)
{
    const char byte = 1;
    // Async-signal-safe; a full pipe already holds a pending quit.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
}

} // namespace

QuitSignalPipe::QuitSignalPipe(QObject *parent) : QObject(parent)
{
    // Non-blocking at both ends: a full pipe cannot stall the handler, and the draining read ends
    // once the pipe is empty.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(appLog,
                  "Unable to create the signal pipe; SIGINT, SIGTERM and SIGHUP end the program at once");
        return;
    }
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignalPipe::readSignal);

    struct sigaction action = {};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : QuitSignals)
        ::sigaction(signal, &action, nullptr);
}

QuitSignalPipe::~QuitSignalPipe()
{
    // A null notifier means pipe creation failed and no handler was installed.
    if (!m_notifier)
        return;
    for (const int signal : QuitSignals)
        std::signal(signal, SIG_DFL);
    // The notifier goes while its descriptor is still open.
    delete m_notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void QuitSignalPipe::readSignal()
{
    char bytes[16];
    // Several signals may have queued bytes; 3 bytes take one read and yield one quit.
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    m_quitRequested = true;
    QCoreApplication::quit();
}

} // namespace UserInterface
