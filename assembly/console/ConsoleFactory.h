/*
 * Gathers the factories and shared objects that a console is built from, and offers one method to
 * build it. The constructor just stores them; the work happens in createConsole, which may run
 * more than once.
 */
#pragma once

#include <QObject>

#include <memory>

namespace Orvenna::Core {
class IPortConfigurationFactory;
class IPortScannerFactory;
class ISamplerateSource;
class ISignalGeneratorFactory;
} // namespace Orvenna::Core

namespace OrvennaCore {

class IConsole;
class IConsoleState;
class ISessionFactory;
class ISpectrumAnalyzerFactory;

// The one entry through which the live console model is built.
class ConsoleFactory : public QObject
{
    Q_OBJECT
public:
    // Any of the five factories may be null, and the matching part of the console is then null or
    // empty. The console state is passed on unchecked.
    ConsoleFactory(IConsoleState *consoleState, ISessionFactory *sessionFactory,
                   std::shared_ptr<Orvenna::Core::IPortConfigurationFactory> portConfigurationFactory,
                   std::shared_ptr<Orvenna::Core::IPortScannerFactory> portScannerFactory,
                   std::shared_ptr<ISpectrumAnalyzerFactory> spectrumAnalyzerFactory,
                   std::shared_ptr<Orvenna::Core::ISignalGeneratorFactory> signalGeneratorFactory,
                   std::shared_ptr<Orvenna::Core::ISamplerateSource> samplerateSource,
                   QObject *parent = nullptr);

    // Registers the core meta-types, then builds the session and the console around it.
    IConsole *createConsole(QObject *parent);

private:
    // Not owned: the console state and the session factory must still exist when createConsole is
    // called.
    IConsoleState *const m_consoleState;
    ISessionFactory *const m_sessionFactory;
    const std::shared_ptr<Orvenna::Core::IPortConfigurationFactory> m_portConfigurationFactory;
    const std::shared_ptr<Orvenna::Core::IPortScannerFactory> m_portScannerFactory;
    const std::shared_ptr<ISpectrumAnalyzerFactory> m_spectrumAnalyzerFactory;
    const std::shared_ptr<Orvenna::Core::ISignalGeneratorFactory> m_signalGeneratorFactory;
    // Unlike the other members this one is not const; it is passed to the session factory as it
    // stands, not as a copy made here.
    std::shared_ptr<Orvenna::Core::ISamplerateSource> m_samplerateSource;
};

} // namespace OrvennaCore
