/*
 * Supplies the base fixture for layout tests, with a log capture and a session stub beside it. One
 * channel layer is built per suite, and each test wraps it in its own settings, session stub,
 * console, banks and assigner. A test can seed records through the helpers and then run the
 * assigner, or edit the banks directly. The channels belong to the shared layer, so they outlive
 * the test that changed them.
 */
#pragma once

// The console root, its banks, the bank manager and the assigner over in-memory records, sharing
// one wrapped console per test suite (building it is the slow part).

#include "tests/ui/ChannelLayerFixture.h"
#include "tests/ui/InMemoryLayout.h"

#include "ui/channels/console/BankManager.h"
#include "ui/channels/console/ChannelAssigner.h"
#include "ui/channels/console/ChannelBank.h"
#include "ui/channels/console/ChannelModel.h"
#include "ui/channels/console/Console.h"
#include "ui/channels/console/ConsoleBanks.h"
#include "ui/channels/console/UiChannelDataProvider.h"
#include "ui/io/settings/DesktopSettings.h"

#include <QStringList>

namespace UiTest {

// Collects the messages written while it lives, passing them on.
class LogCapture
{
public:
    // Only one capture may live at a time: current() holds a single pointer, and the destructor
    // sets it to null rather than to an earlier capture.
    LogCapture() : m_previous(qInstallMessageHandler(&LogCapture::handle)) { current() = this; }
    ~LogCapture()
    {
        // The earlier handler goes back first, so new messages stop arriving here before the
        // pointer is cleared.
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }

    bool contains(const QString &text) const
    {
        // Part of a line is enough for a match, so callers can leave out any text around the
        // message.
        return std::any_of(lines.begin(), lines.end(),
                           [&](const QString &line) { return line.contains(text); });
    }

    QStringList lines;

private:
    // Qt takes a plain function as message handler, with no room for an object, so the handler
    // finds its capture through this static pointer.
    static LogCapture *&current()
    {
        static LogCapture *capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        // The pointer is still null between installing the handler and the end of the constructor;
        // a message in that gap is dropped.
        if (LogCapture *capture = current()) {
            capture->lines.append(text);
            if (capture->m_previous)
                capture->m_previous(type, context, text);
        }
    }

    QtMessageHandler m_previous;
};

// The session wrapper as the console root sees it.
class SessionStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::ChannelList *channels READ channels CONSTANT)
    Q_PROPERTY(bool sessionLoading READ sessionLoading NOTIFY sessionLoadingStateChanged)

public:
    explicit SessionStandIn(UserInterface::ChannelList *channels) : m_channels(channels) {}
    UserInterface::ChannelList *channels() const { return m_channels; }
    bool sessionLoading() const { return m_loading; }
    void setLoading(bool loading)
    {
        // The value is stored before the signal, so a slot that reads sessionLoading gets the new
        // state. The signal goes out on each call, even when the value stays the same.
        m_loading = loading;
        emit sessionLoadingStateChanged(loading);
    }

signals:
    void sessionLoadingStateChanged(bool loading);

private:
    UserInterface::ChannelList *m_channels;
    bool m_loading = false;
};

class LayoutTest : public testing::Test
{
protected:
    // Googletest runs this before the first test of a suite, also for suites of derived fixtures
    // that don't hide it, so each such suite gets a fresh layer.
    static void SetUpTestSuite() { sharedLayer = new ChannelLayer; }
    static void TearDownTestSuite()
    {
        delete sharedLayer;
        sharedLayer = nullptr;
    }

    LayoutTest()
    {
        testModel(banks);
        testModel(console.unusedChannels());
        testModel(console.pinnedChannels());
    }

    UserInterface::Channel *channel(int row) const { return layer.channels->at(row); }
    UserInterface::Channel *input(int number) const { return layer.input(number); }

    void assign() { assigner.assignChannels(); }

    // A bank over a stored record, listed in the console's banks.
    UserInterface::ChannelBank *addStoredBank(quint16 number)
    {
        // The count is read before the bank is added, so the first bank is stored with 0 and the
        // next with 1.
        auto *bank = bankFactory->create(bankRecords->store(number, quint16(banks->count())), &owner);
        banks->add(bank);
        return bank;
    }

    // A placement record attached to the channel.
    void place(UserInterface::Channel *channel, int bank, int index, int pinned = -1)
    {
        channel->setUiChannelData(
            channelRecords->store(channel->channelNumber(), channel->coreChannelType(), bank, index, pinned));
    }

    static inline ChannelLayer *sharedLayer = nullptr;
    // Bound when the fixture is constructed, which needs SetUpTestSuite() to have run already.
    ChannelLayer &layer = *sharedLayer;
    SettingsSandbox sandbox;
    // Declared ahead of the members that are given it as parent, so they are destroyed first and
    // leave its child list before it deletes what remains.
    QObject owner;
    Orvenna::UI::DesktopSettings settings{layer.assembly.channels.settings};
    SessionStandIn session{layer.channels};
    // Deleted by its parent, which happens after the console, the assigner and the bank manager
    // that point to it are gone.
    UserInterface::ConsoleBanks *banks = new UserInterface::ConsoleBanks(&owner);
    UserInterface::Console console{layer.console, &session, banks, nullptr, nullptr, &settings};
    std::shared_ptr<InMemoryBankRepository> bankRecords = std::make_shared<InMemoryBankRepository>();
    std::shared_ptr<InMemoryChannelRepository> channelRecords = std::make_shared<InMemoryChannelRepository>();
    std::shared_ptr<UserInterface::ChannelBankFactory> bankFactory =
        std::make_shared<UserInterface::ChannelBankFactory>(&settings);
    std::shared_ptr<UserInterface::UiChannelDataProvider> dataProvider =
        std::make_shared<UserInterface::UiChannelDataProvider>(&settings);
    UserInterface::ChannelAssigner assigner{bankFactory,
                                            &console,
                                            layer.channels,
                                            banks,
                                            console.unusedChannels(),
                                            console.pinnedChannels(),
                                            bankRecords,
                                            channelRecords,
                                            dataProvider,
                                            &settings,
                                            &owner};
    UserInterface::BankManager bankManager{
        banks, layer.channels, console.unusedChannels(), bankRecords, bankFactory, &settings, &owner};
};

} // namespace UiTest
