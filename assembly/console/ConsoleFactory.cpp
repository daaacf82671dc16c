/*
 * Builds a whole console in one call. createConsole asks each injected factory for its part, then
 * wraps the results in a Console. A missing factory does not stop the build: its part becomes null
 * or an empty list. The order matters in two places: meta-types are registered before anything is
 * built, and port configurations are made before the scanners that need them.
 */
#include "assembly/console/ConsoleFactory.h"

#include "assembly/CoreMetaTypes.h"
#include "assembly/blocks/ISignalGeneratorFactory.h"
#include "assembly/blocks/ISpectrumAnalyzerFactory.h"
#include "assembly/console/Console.h"
#include "assembly/console/IPortFactories.h"
#include "assembly/session/ISessionFactory.h"

#include "model/io/ISamplerateSource.h"
#include "model/io/ISenderSocket.h"

namespace OrvennaCore {

ConsoleFactory::ConsoleFactory(
    IConsoleState *consoleState, ISessionFactory *sessionFactory,
    std::shared_ptr<Orvenna::Core::IPortConfigurationFactory> portConfigurationFactory,
    std::shared_ptr<Orvenna::Core::IPortScannerFactory> portScannerFactory,
    std::shared_ptr<ISpectrumAnalyzerFactory> spectrumAnalyzerFactory,
    std::shared_ptr<Orvenna::Core::ISignalGeneratorFactory> signalGeneratorFactory,
    std::shared_ptr<Orvenna::Core::ISamplerateSource> samplerateSource, QObject *parent)
    : QObject(parent), m_consoleState(consoleState), m_sessionFactory(sessionFactory),
      m_portConfigurationFactory(std::move(portConfigurationFactory)),
      m_portScannerFactory(std::move(portScannerFactory)),
      m_spectrumAnalyzerFactory(std::move(spectrumAnalyzerFactory)),
      m_signalGeneratorFactory(std::move(signalGeneratorFactory)),
      m_samplerateSource(std::move(samplerateSource))
{}

IConsole *ConsoleFactory::createConsole(QObject *parent)
{
    // Comes first because Qt cannot queue a signal whose argument type it does not know, and the
    // objects built below may start signalling at once.
    registerCoreMetaTypes();

    // Holds one configuration, or none without the factory. The scanner factory is called either
    // way and must accept an empty list.
    QVector<Orvenna::Core::PortConfiguration> configurations;
    if (m_portConfigurationFactory)
        configurations.append(m_portConfigurationFactory->createPortConfiguration());

    // The session, the analyzers and the console receive the caller's parent; the scanners and
    // generator sockets are made without one and held in the lists.
    ISession *session = m_sessionFactory
                            ? m_sessionFactory->createSession(m_consoleState, m_samplerateSource, parent)
                            : nullptr;
    IConsole::PortScanners scanners = m_portScannerFactory
                                          ? m_portScannerFactory->createPortScanners(configurations)
                                          : IConsole::PortScanners();
    Console::SignalGenerators generators = m_signalGeneratorFactory
                                               ? m_signalGeneratorFactory->createSignalGeneratorSockets()
                                               : Console::SignalGenerators();
    // The factory counts analyzers from 0, the console from 1: index 0 becomes
    // spectrumAnalyzer1().
    ISpectrumAnalyzer *first =
        m_spectrumAnalyzerFactory ? m_spectrumAnalyzerFactory->createSpectrumAnalyzer(0, parent) : nullptr;
    ISpectrumAnalyzer *second =
        m_spectrumAnalyzerFactory ? m_spectrumAnalyzerFactory->createSpectrumAnalyzer(1, parent) : nullptr;

    // The lists are moved because this is their last use. The parent deletes the console; with a
    // null parent that falls to the caller. A second call builds a second, separate set.
    return new Console(session, m_consoleState, std::move(scanners), first, second, std::move(generators),
                       parent);
}

} // namespace OrvennaCore
