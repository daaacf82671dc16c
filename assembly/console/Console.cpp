/*
 * Keeps the parts of a built console and hands them back as they were given. The exception is
 * ports(), which is worked out from the scanners at each call. Pointers may be null, since the
 * factory passes null for a part it could not build.
 */
#include "assembly/console/Console.h"

#include "model/io/IPortScanner.h"
#include "model/io/ISenderSocket.h"

namespace OrvennaCore {

Console::Console(ISession *session, IConsoleState *consoleState, PortScanners portScanners,
                 ISpectrumAnalyzer *spectrumAnalyzer1, ISpectrumAnalyzer *spectrumAnalyzer2,
                 SignalGenerators signalGenerators, QObject *parent)
    : QObject(parent), m_session(session), m_consoleState(consoleState),
      m_portScanners(std::move(portScanners)), m_spectrumAnalyzer1(spectrumAnalyzer1),
      m_spectrumAnalyzer2(spectrumAnalyzer2), m_signalGenerators(std::move(signalGenerators))
{}

ISession *Console::session() const
{
    return m_session;
}

IConsoleState *Console::consoleState() const
{
    return m_consoleState;
}

IConsole::Ports Console::ports() const
{
    Ports ports;
    ports.reserve(m_portScanners.size());
    for (const auto &scanner : m_portScanners) {
        // Empty scanners are skipped, so positions here need not match portScanners(): scanners A,
        // null, B give two ports, with B's at index 1.
        if (scanner)
            ports.append(scanner->port());
    }
    return ports;
}

const IConsole::PortScanners &Console::portScanners() const
{
    return m_portScanners;
}

ISpectrumAnalyzer *Console::spectrumAnalyzer1() const
{
    return m_spectrumAnalyzer1;
}

ISpectrumAnalyzer *Console::spectrumAnalyzer2() const
{
    return m_spectrumAnalyzer2;
}

const Console::SignalGenerators &Console::signalGenerators() const
{
    return m_signalGenerators;
}

} // namespace OrvennaCore
