/*
 * Builds a complete console with its channel wrappers for a test to poke at, and supplies two
 * helpers: one puts a Qt model under constant consistency checks, the other redirects QSettings to
 * a temporary folder. The layer's factories point at each other, so they are declared in
 * dependency order, and the constructor body uses them once all exist.
 */
#pragma once

// The real console with every channel wrapped, as the composition root builds the channel layer.

#include "tests/support/ConsoleAssembly.h"
#include "tests/ui/BlockTestSupport.h"

#include "ui/channels/channels/Channel.h"
#include "ui/channels/channels/ChannelFactory.h"
#include "ui/channels/channels/GroupMember.h"
#include "ui/channels/channels/GroupMembersModel.h"
#include "ui/channels/console/ChannelList.h"
#include "ui/channels/console/UiChannelResolver.h"
#include "ui/channels/scopes/ChannelScopeFactory.h"

#include "assembly/console/IConsole.h"
#include "assembly/session/ISession.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace UiTest {

// Fails the running test on every complaint of a model tester; other messages pass on.
inline void failOnModelTesterComplaints()
{
    // Static because a lambda passed as a plain function pointer cannot capture, yet the handler
    // must reach it.
    static QtMessageHandler previous = nullptr;
    // The static initialiser runs once per process. A second install would return this very
    // handler as the previous one, and forwarding would then recurse without end.
    static const bool installed = [] {
        previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &text) {
                if (text.contains(QLatin1String("FAIL!")))
                    ADD_FAILURE() << text.toStdString();
                if (previous)
                    previous(type, context, text);
            });
        return true;
    }();
    Q_UNUSED(installed)
}

inline void testModel(QAbstractItemModel *model)
{
    failOnModelTesterComplaints();
    // The model is also the tester's parent, so the tester is deleted with it and needs no owner
    // here.
    new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Warning, model);
}

// Qt settings stores of this test live in a folder of their own.
class SettingsSandbox
{
public:
    SettingsSandbox()
    {
        // A changed path applies only to QSettings objects made afterwards, so build the sandbox
        // before the settings under test.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_directory.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_directory.path());
    }

private:
    QTemporaryDir m_directory;
};

struct ChannelLayer
{
    ChannelLayer()
    {
        console = assembly.consoleFactory.createConsole(&owner);
        assembly.state.applySessionDefaults();
        session = console->session();
        channels = listFactory.create(session, &owner);
    }

    // Numbers count from 1 while rows count from 0: input 1 is row 0, and bus 1 is row 60, right
    // after the sixty inputs.
    UserInterface::Channel *input(int number) const { return channels->at(number - 1); }
    UserInterface::Channel *bus(int number) const { return channels->at(59 + number); }

    TestSupport::ConsoleAssembly assembly;
    // Declared after the assembly and so destroyed before it: children of this object go while the
    // core services still exist.
    QObject owner;
    OrvennaCore::IConsole *console = nullptr;
    OrvennaCore::ISession *session = nullptr;
    std::shared_ptr<UserInterface::UiChannelResolver> resolver =
        std::make_shared<UserInterface::UiChannelResolver>();
    UserInterface::GroupMemberFactory memberFactory;
    UserInterface::GroupMembersModelFactory membersFactory{&memberFactory};
    UiBlocksTest::BlockFactories blocks{&assembly.state};
    std::shared_ptr<UserInterface::ChannelScopeFactory> scopes =
        std::make_shared<UserInterface::ChannelScopeFactory>();
    UserInterface::ChannelFactory channelFactory{
        &blocks.inputs,     &blocks.valvixes, &blocks.outputs,   &blocks.inserts,
        &blocks.equalisers, &blocks.dynamics, &blocks.sendLists, &membersFactory,
        resolver,           scopes,           &blocks.receivers, &blocks.meters};
    UserInterface::ChannelListFactory listFactory{&channelFactory};
    UserInterface::ChannelList *channels = nullptr;
};

} // namespace UiTest
