#pragma once

#include <QObject>

namespace OrvennaCore {
class IConsole;
}

namespace Orvenna::UI {
class IConsoleSettings;
}

namespace UserInterface {

class Console;
class IConsoleBanksFactory;
class ISessionFactory;
class ISpectrumAnalyzerFactory;

// Builds the console root once: the session wrapper, the bank list and the two analysers first.
class ConsoleFactory : public QObject
{
    Q_OBJECT
public:
    ConsoleFactory(ISessionFactory *sessionFactory, IConsoleBanksFactory *banksFactory,
                   ISpectrumAnalyzerFactory *spectrumAnalyzerFactory,
                   const Orvenna::UI::IConsoleSettings *settings, QObject *parent = nullptr);

    Console *create(OrvennaCore::IConsole *coreConsole, QObject *parent);

private:
    ISessionFactory *const m_sessionFactory;
    IConsoleBanksFactory *const m_banksFactory;
    ISpectrumAnalyzerFactory *const m_spectrumAnalyzerFactory;
    const Orvenna::UI::IConsoleSettings *const m_settings;
};

} // namespace UserInterface
