#include "assembly/Console.h"
#include "assembly/Session.h"
#include "model/ConsoleState.h"
#include "model/IPort.h"
#include "model/IPortScanner.h"
#include "model/ISenderSocket.h"
#include "model/ISpectrumAnalyzer.h"

#include <gtest/gtest.h>

using namespace OrvennaCore;

namespace {

class PlainPort : public Orvenna::Core::IPort
{
public:
    QString name() const override { return {}; }
    int portType() const override { return 1; }
    quint16 number() const override { return 1; }
    int portDeviceType() const override { return 2; }
    int deviceCount() const override { return 0; }
    std::shared_ptr<OrvennaCore::IIODevice> device(int) const override { return nullptr; }
};

class PlainScanner : public Orvenna::Core::IPortScanner
{
public:
    explicit PlainScanner(std::shared_ptr<Orvenna::Core::IPort> port) : m_port(std::move(port)) {}
    std::shared_ptr<Orvenna::Core::IPort> port() const override { return m_port; }
    void start() override {}
    void prepareSessionLoad() override {}
    void applySessionData(std::weak_ptr<Orvenna::Core::ISessionData>) override {}
    void sessionLoaded() override {}

private:
    std::shared_ptr<Orvenna::Core::IPort> m_port;
};

class PlainAnalyzer : public ISpectrumAnalyzer
{
public:
    QVector<std::weak_ptr<IMeter>> meters() const override { return {}; }
    IReceiverSocket *inputSocket() const override { return nullptr; }
};

TEST(ConsoleTest, KeepsOneScannerListAndAnswersEachScannersPort)
{
    auto first = std::make_shared<PlainPort>();
    auto second = std::make_shared<PlainPort>();
    IConsole::PortScanners scanners{std::make_shared<PlainScanner>(first), nullptr,
                                    std::make_shared<PlainScanner>(second)};
    PlainAnalyzer analyzer0, analyzer1;
    ConsoleState consoleState{nullptr};
    IConsoleState *state = &consoleState;
    QObject root;
    auto *session = new Session(state, nullptr, nullptr, {}, {}, {}, {}, {}, nullptr, nullptr, {}, {}, {},
                                nullptr, nullptr, nullptr, nullptr, &root);
    auto *console = new Console(session, state, scanners, &analyzer0, &analyzer1, {}, &root);

    EXPECT_EQ(console->portScanners(), scanners);
    EXPECT_EQ(console->ports(), (IConsole::Ports{first, second})) << "a missing scanner has no port";
    EXPECT_EQ(console->spectrumAnalyzer1(), &analyzer0);
    EXPECT_EQ(console->spectrumAnalyzer2(), &analyzer1);
    EXPECT_EQ(console->session(), static_cast<ISession *>(session));
    EXPECT_EQ(console->consoleState(), state);
    EXPECT_TRUE(console->signalGenerators().isEmpty());
    EXPECT_EQ(console->parent(), &root);
}

} // namespace
