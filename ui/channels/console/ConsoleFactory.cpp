/*
 * Assembles a console from its core counterpart: the session wrapper, the bank list and both
 * spectrum analysers are made by the injected factories and then handed to the Console
 * constructor. The factory keeps none of the results.
 */
#include "ui/channels/console/ConsoleFactory.h"

#include "ui/channels/console/Console.h"
#include "ui/channels/console/ConsoleBanks.h"
#include "ui/channels/meters/ISpectrumAnalyzerFactory.h"
#include "ui/channels/meters/SpectrumAnalyzer.h"
#include "ui/channels/session/ISessionFactory.h"
#include "ui/channels/session/Session.h"

#include "assembly/console/IConsole.h"

namespace UserInterface {

ConsoleFactory::ConsoleFactory(ISessionFactory *sessionFactory, IConsoleBanksFactory *banksFactory,
                               ISpectrumAnalyzerFactory *spectrumAnalyzerFactory,
                               const Orvenna::UI::IConsoleSettings *settings, QObject *parent)
    : QObject(parent), m_sessionFactory(sessionFactory), m_banksFactory(banksFactory),
      m_spectrumAnalyzerFactory(spectrumAnalyzerFactory), m_settings(settings)
{}

// The core console is used at once and must not be null. The parts get the same parent as the
// console, not the console itself, so deleting the console alone does not delete them as its
// QObject children.
Console *ConsoleFactory::create(OrvennaCore::IConsole *coreConsole, QObject *parent)
{
    Session *session = m_sessionFactory->create(coreConsole->session(), parent);
    ConsoleBanks *banks = m_banksFactory->create(parent);
    SpectrumAnalyzer *left = m_spectrumAnalyzerFactory->create(coreConsole->spectrumAnalyzer1(), parent);
    SpectrumAnalyzer *right = m_spectrumAnalyzerFactory->create(coreConsole->spectrumAnalyzer2(), parent);
    return new Console(coreConsole, session, banks, left, right, m_settings, parent);
}

} // namespace UserInterface
