/*
 * Builds a Console from hand-made scanners, analysers, state and session, and checks that it hands
 * the same objects back and derives its port list from the scanners.
 */
#include "assembly/console/Console.h"
#include "assembly/session/Session.h"
#include "io/ports/InternalPort.h"
#include "io/ports/LocalPortScanners.h"
#include "io/ports/Port.h"
#include "model/ConsoleState.h"
#include "model/io/IPort.h"
#include "model/io/IPortScanner.h"
#include "model/io/ISenderSocket.h"
#include "model/meters/ISpectrumAnalyzer.h"

#include <gtest/gtest.h>

using namespace OrvennaCore;

namespace {

// Answers nothing of its own, because the test compares analysers by address alone.
class PlainAnalyzer : public ISpectrumAnalyzer
{
public:
    QVector<std::weak_ptr<IMeter>> meters() const override { return {}; }
    IReceiverSocket *inputSocket() const override { return nullptr; }
};

// The scanner list has a null in the middle. It must come back unchanged, null included, while the
// port list skips the gap: three scanner entries give the two ports first and second, in that
// order.
TEST(ConsoleTest, KeepsOneScannerListAndAnswersEachScannersPort)
{
    auto first = std::make_shared<Orvenna::Core::InternalPort>();
    auto second = std::make_shared<Orvenna::Core::Port>(1, 1, QStringLiteral("Local I/O"),
                                                        Orvenna::Core::Port::Devices{});
    IConsole::PortScanners scanners{std::make_shared<Orvenna::Core::InternallPortScanner>(first, nullptr),
                                    nullptr,
                                    std::make_shared<Orvenna::Core::LocalPortScanner>(second, nullptr)};
    PlainAnalyzer analyzer0, analyzer1;
    ConsoleState consoleState{nullptr};
    IConsoleState *state = &consoleState;
    // Declared after the analysers and the state, so it is destroyed before them. The console, as
    // its child, is then deleted while the objects it points to still exist.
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
