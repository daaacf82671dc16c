/*
 * Read-only holder for the parts of one console, fixed at construction and reached through
 * getters. Users work through IConsole, while the signal generators are exposed with a list type
 * of this class.
 */
#pragma once

#include "assembly/console/IConsole.h"

#include <QObject>

namespace OrvennaCore {

class ISenderSocket;

// Holds what the console factory built; owns nothing of it but the lists.
class Console : public QObject, public IConsole
{
    Q_OBJECT
public:
    using SignalGenerators = QVector<std::shared_ptr<ISenderSocket>>;

    Console(ISession *session, IConsoleState *consoleState, PortScanners portScanners,
            ISpectrumAnalyzer *spectrumAnalyzer1, ISpectrumAnalyzer *spectrumAnalyzer2,
            SignalGenerators signalGenerators, QObject *parent = nullptr);

    ISession *session() const override;
    IConsoleState *consoleState() const override;
    Ports ports() const override;
    const PortScanners &portScanners() const override;
    ISpectrumAnalyzer *spectrumAnalyzer1() const override;
    ISpectrumAnalyzer *spectrumAnalyzer2() const override;
    const SignalGenerators &signalGenerators() const;

private:
    // Plain pointers do not notice a deletion, so the objects behind them must outlive their use
    // through this class.
    ISession *const m_session;
    IConsoleState *const m_consoleState;
    const PortScanners m_portScanners;
    ISpectrumAnalyzer *const m_spectrumAnalyzer1;
    ISpectrumAnalyzer *const m_spectrumAnalyzer2;
    // The elements are shared pointers, so a socket stays alive at least as long as this list.
    const SignalGenerators m_signalGenerators;
};

} // namespace OrvennaCore
