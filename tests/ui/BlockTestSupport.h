/*
 * Sets up the ground the wrapper tests stand on: a console built by the test assembly, one object
 * holding the wrapper factories, and a guard that turns item-model faults into test failures. A
 * test takes a core block from one of the console's input channels and hands it to a factory,
 * which returns the wrapper to be driven. The factories hold pointers to one another and the
 * fixture's members build on one another, so declaration order matters in both. The model guard
 * works through Qt's process-wide message handler, which it takes over for its lifetime.
 */
#pragma once

// The user-interface block factories as the composition root wires them, over a real console.

#include "tests/support/ConsoleAssembly.h"

#include "ui/channels/blocks/DynamicsFactory.h"
#include "ui/channels/blocks/DynamicsProcessorFactory.h"
#include "ui/channels/blocks/InputFactory.h"
#include "ui/channels/blocks/InsertFactory.h"
#include "ui/channels/blocks/OutputFactory.h"
#include "ui/channels/blocks/PanFactory.h"
#include "ui/channels/blocks/PassbandFactory.h"
#include "ui/channels/blocks/ValvixFactory.h"
#include "ui/channels/effects/EffectFactory.h"
#include "ui/channels/effects/EffectModelFactory.h"
#include "ui/channels/equalisers/EqualiserBandFactory.h"
#include "ui/channels/equalisers/EqualiserBandsFactory.h"
#include "ui/channels/equalisers/EqualiserFactory.h"
#include "ui/channels/equalisers/GraphicEqItemFactory.h"
#include "ui/channels/equalisers/GraphicEqModelFactory.h"
#include "ui/channels/macros/MacroModelFactory.h"
#include "ui/channels/matrix/MatrixBusSend.h"
#include "ui/channels/matrix/MatrixBusSendModel.h"
#include "ui/channels/matrix/MatrixInput.h"
#include "ui/channels/matrix/MatrixInputModel.h"
#include "ui/channels/meters/MeterFactory.h"
#include "ui/channels/sends/ChannelBusSendFactory.h"
#include "ui/channels/sends/ChannelBusSendsFactory.h"
#include "ui/io/sockets/AudioReceiverFactory.h"
#include "ui/io/sockets/AudioSourceFactory.h"
#include "ui/io/sockets/SocketFactory.h"
#include "ui/io/sockets/SocketStore.h"

#include "assembly/console/IConsole.h"
#include "assembly/session/ISession.h"
#include "model/channels/IInputChannel.h"

#include <QAbstractItemModelTester>
#include <QStringList>

#include <gtest/gtest.h>

namespace UiBlocksTest {

// Members are initialised in declaration order and nearly all take the addresses of earlier ones,
// so a factory must stay below those it points to. The pointers lead into this same object, so a
// copy would still refer to the factories of the original.
struct BlockFactories
{
    // The list factory needs the console state as well as a sibling, so it is initialised here and
    // not in its declaration.
    explicit BlockFactories(OrvennaCore::IConsoleState *consoleState) : sendLists(&sends, consoleState) {}

    UserInterface::MeterFactory meters;
    UserInterface::SocketStore store;
    UserInterface::SocketFactory sockets{&meters, &store};
    UserInterface::AudioReceiverFactory receivers{&sockets};
    UserInterface::AudioSourceFactory sources{&sockets};
    UserInterface::PanFactory pans;
    UserInterface::PassbandFactory passbands;
    UserInterface::InputFactory inputs{&meters};
    UserInterface::ValvixFactory valvixes{&meters};
    UserInterface::InsertFactory inserts{&receivers, &sources};
    UserInterface::OutputFactory outputs{&pans, &sources, &meters};
    UserInterface::DynamicsProcessorFactory processors{&meters};
    UserInterface::DynamicsFactory dynamics{&processors, &passbands, &sockets, &meters};
    UserInterface::EqualiserBandFactory bands{&meters};
    UserInterface::EqualiserBandsFactory bandLists{&bands};
    UserInterface::EqualiserFactory equalisers{&passbands, &bandLists, &sources};
    UserInterface::ChannelBusSendFactory sends{&pans};
    UserInterface::ChannelBusSendsFactory sendLists;
    // The session-wide models.
    UserInterface::GraphicEqItemFactory graphicEqItems{&sockets, &meters};
    UserInterface::GraphicEqModelFactory graphicEqModels{&graphicEqItems};
    UserInterface::EffectFactory effects{&receivers, &sources};
    UserInterface::EffectModelFactory effectModels{&effects};
    UserInterface::MatrixBusSendFactory matrixSends;
    UserInterface::MatrixBusSendModelFactory matrixSendModels{&matrixSends};
    UserInterface::MatrixInputFactory matrixInputs{&sockets, &matrixSendModels};
    UserInterface::MatrixInputModelFactory matrixInputModels{&matrixInputs};
    UserInterface::MacroModelFactory macroModels;
};

// The assembled console after its first session defaults; the wrappers are children of the
// core channels, as the channel factory makes them.
class ConsoleBlocksTest : public testing::Test
{
protected:
    // The member initialisers have run by now, so the console already exists when the defaults are
    // applied to the state.
    ConsoleBlocksTest() { assembly.state.applySessionDefaults(); }

    // The index must lie within the session's channel list, as at() does no recovery for one
    // outside it.
    OrvennaCore::IInputChannel *input(int index) const
    {
        return console->session()->inputChannels().at(index);
    }

    // Destruction runs upwards: the factories go first, then the owner with whatever is parented
    // to it, and the assembly last, so the state outlives the objects built on it.
    TestSupport::ConsoleAssembly assembly;
    QObject owner;
    OrvennaCore::IConsole *console = assembly.consoleFactory.createConsole(&owner);
    BlockFactories factories{&assembly.state};
};

// QAbstractItemModelTester in warning mode; a "FAIL!" line fails the test. A model whose display
// role is an object by design names the tester's string check it is exempt from.
class CheckedModel
{
public:
    // The handler is installed while m_previous is initialised, before m_tester exists, so faults
    // found by the tester's constructor are recorded too. This relies on m_previous being declared
    // first.
    explicit CheckedModel(QAbstractItemModel *model, QString exemptCheck = QString())
        : m_previous(install(std::move(exemptCheck))),
          m_tester(model, QAbstractItemModelTester::FailureReportingMode::Warning)
    {}
    ~CheckedModel()
    {
        // The handler goes back before the check, so the check's own output is not recorded. The
        // lists are emptied afterwards because they are static and would carry over into the next
        // instance.
        qInstallMessageHandler(m_previous);
        EXPECT_TRUE(failures().isEmpty()) << failures().join('\n').toStdString();
        failures().clear();
        exempt().clear();
    }

private:
    // A Qt message handler is a plain function without an object, so the recorded lines and the
    // exemption are static. Two instances alive at once would share them.
    static QStringList &failures()
    {
        static QStringList list;
        return list;
    }
    static QtMessageHandler install(QString exemptCheck)
    {
        exempt() = std::move(exemptCheck);
        return qInstallMessageHandler(&CheckedModel::record);
    }
    static QString &exempt()
    {
        static QString check;
        return check;
    }
    static void record(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        // With no exemption set, each "FAIL!" line counts. The isEmpty() test is needed because a
        // string always contains the empty string, which would otherwise exempt everything.
        // Messages that do not match are dropped, not passed to the previous handler.
        if (message.contains(QLatin1String("FAIL!")) && (exempt().isEmpty() || !message.contains(exempt())))
            failures() << message;
    }

    QtMessageHandler m_previous;
    QAbstractItemModelTester m_tester;
};

} // namespace UiBlocksTest
