/*
 * Checks the byte link between the program and a card slot, in its real and its emulated form. The
 * real link packs written bytes into engine messages, which a recording sender keeps for
 * inspection, and buffers received bytes until they are read. The emulated link ends in an
 * emulator shared by the connections of a slot and sends no engine messages. Its objects are
 * created, changed and destroyed on an engine thread, so those tests queue work there and wait for
 * it before looking at results. The final test lets the card-slot controller find emulated cards.
 */
#include "tests/ui/LayoutFixture.h"

#include "ui/io/wrexa/WrexaConnection.h"
#include "ui/io/wrexa/WrexaConnectionFactory.h"
#include "ui/io/wrexa/WrexaEmulation.h"
#include "ui/io/wrexa/WrexaEmulationConnectionWrapper.h"

#include "assembly/console/ConsoleSettings.h"
#include "cardslot/IWrexaLogger.h"
#include "cardslot/emulation/EmulatingWrexaConnection.h"
#include "cardslot/emulation/MadiWrexaCard.h"
#include "cardslot/emulation/WrexaEmulator.h"
#include "engine/link/IEngineMessageSender.h"
#include "io/cardslots/WrexaCard.h"
#include "io/cardslots/WrexaController.h"
#include "io/cardslots/WrexaPort.h"
#include "io/cardslots/WrexaPortFactory.h"
#include "io/cardslots/WrexaPortScanner.h"
#include "io/cardslots/WrexaSettings.h"
#include "io/common/SamplerateSource.h"
#include "io/ports/IOHardwareFactory.h"

#include <QTest>

#include <QThread>

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace {

using Orvenna::UI::WrexaConnection;
using Orvenna::UI::WrexaConnectionFactory;
using Orvenna::UI::WrexaEmulation;

// The engine link is not on this machine: the messages are kept for the test to read.
class RecordingSender : public Orvenna::Engine::IEngineMessageSender
{
public:
    // Locked because messages may be posted on one thread and read on another.
    void post(EMS::EngineMessage message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_messages.push_back(std::move(message));
    }
    void discard(quint16, quint8) override {}

    // Hands out a copy, so a test can go through the messages without holding the lock.
    std::vector<EMS::EngineMessage> messages() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_messages;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<EMS::EngineMessage> m_messages;
};

class SilentLogger : public Tervane::Wrexa::IWrexaLogger
{
public:
    bool isEnabled(int) const override { return false; }
    void log(int, uint8_t, const std::string &) override {}
};

// Takes ints because values such as 0xE1 could not be listed as char where char is signed: a
// braced list forbids narrowing.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

// The pointer looks into the array's own storage and is good only while that array lives
// unchanged.
const uint8_t *raw(const QByteArray &data)
{
    return reinterpret_cast<const uint8_t *>(data.constData());
}

TEST(WrexaConnectionTest, ConstructionSendsTheBaudRateOnceToTheSlotsPort)
{
    for (int slot : {1, 2}) {
        auto sender = std::make_shared<RecordingSender>();
        WrexaConnection connection(slot, sender);

        const auto messages = sender->messages();
        // Building the connection is enough to post this message; the tests below therefore find
        // it at position 0 and start at 1.
        ASSERT_EQ(messages.size(), 1u) << "slot " << slot;
        const EMS::EngineMessage &message = messages.front();
        EXPECT_EQ(message.channel(), 0);
        // The slot number is used as it is, counted from 1, and not turned into an index.
        EXPECT_EQ(message.portBandBuss(), slot);
        EXPECT_EQ(message.module(), 0);
        EXPECT_EQ(message.parameter(), 43);
        EXPECT_EQ(message.messageType(), EMS::EngineMessage::AckRequired);
        EXPECT_EQ(message.payload(), bytes({0x00, 0x00, 0xE1, 0x47}));
        EXPECT_EQ(connection.slotNumber(), slot);
    }
}

TEST(WrexaConnectionTest, WriteSendsLengthAndBytesInMessagesThatAreNeverMerged)
{
    auto sender = std::make_shared<RecordingSender>();
    WrexaConnection connection(2, sender);
    const QByteArray data = bytes({0xAA, 0xBB, 0xCC, 0xDD, 0xEE});

    // The two writes are equal on purpose: same header and same bytes, the case in which merging
    // would lose one without a trace.
    EXPECT_EQ(connection.write(raw(data), data.size()), 5);
    EXPECT_EQ(connection.write(raw(data), data.size()), 5);

    const auto messages = sender->messages();
    ASSERT_EQ(messages.size(), 3u);
    for (std::size_t i = 1; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i].parameter(), 44);
        EXPECT_EQ(messages[i].portBandBuss(), 2);
        EXPECT_EQ(messages[i].module(), 0);
        EXPECT_EQ(messages[i].messageType(), EMS::EngineMessage::AckRequired);
        // Four length bytes, lowest first, come before the data, so five bytes of data make a
        // payload of nine.
        EXPECT_EQ(messages[i].payload(), bytes({0x05, 0x00, 0x00, 0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE}));
        // The messenger replaces a pending replaceable message of the same header: link bytes would be lost.
        EXPECT_FALSE(messages[i].isReplaceable());
    }
}

TEST(WrexaConnectionTest, WriteLongerThanOneMessageHoldsIsSplitInOrder)
{
    auto sender = std::make_shared<RecordingSender>();
    WrexaConnection connection(1, sender);
    QByteArray data(2500, '\0');
    // The pattern repeats every 251 bytes, so parts that were swapped, dropped or shifted are very
    // likely to break the final comparison.
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i % 251);

    EXPECT_EQ(connection.write(raw(data), data.size()), 2500);

    const auto messages = sender->messages();
    // The message from construction and three parts.
    ASSERT_EQ(messages.size(), 4u);
    QByteArray carried;
    for (std::size_t i = 1; i < messages.size(); ++i) {
        const QByteArray &payload = messages[i].payload();
        ASSERT_LE(payload.size(), EMS::EngineMessage::MaximumPayloadSize);
        // The length word counts the data of its own part and leaves out its own four bytes.
        EXPECT_EQ(int(messages[i].payloadWord(0)), payload.size() - 4);
        carried += payload.mid(4);
    }
    EXPECT_EQ(carried, data);
}

TEST(WrexaConnectionTest, NothingToWriteSendsNothing)
{
    auto sender = std::make_shared<RecordingSender>();
    WrexaConnection connection(1, sender);
    const QByteArray data = bytes({1, 2, 3});

    // Length zero, a negative length and missing data all count as nothing written; they return 0
    // and do not report an error value.
    EXPECT_EQ(connection.write(raw(data), 0), 0);
    EXPECT_EQ(connection.write(raw(data), -3), 0);
    EXPECT_EQ(connection.write(nullptr, 3), 0);
    // The one message is that of the construction, so none of the three calls posted.
    EXPECT_EQ(sender->messages().size(), 1u);
}

TEST(WrexaConnectionTest, ReadTakesFromTheFrontAndTellsWhatIsLeft)
{
    WrexaConnection connection(1, std::make_shared<RecordingSender>());
    connection.appendReceivedData(bytes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    ASSERT_EQ(connection.bytesAvailable(), 10);
    uint8_t buffer[20] = {};

    {
        UiTest::LogCapture log;
        // Ten bytes less four leaves six, and that remainder is logged.
        EXPECT_EQ(connection.read(buffer, 4), 4);
        EXPECT_EQ(QByteArray(reinterpret_cast<char *>(buffer), 4), bytes({0, 1, 2, 3}));
        EXPECT_TRUE(log.contains(QStringLiteral("Data left in Wrexa read buffer after read 6")));
    }
    {
        UiTest::LogCapture log;
        // Asking for more than there is returns what is there; the buffer is then empty, so no
        // remainder is logged.
        EXPECT_EQ(connection.read(buffer, 20), 6);
        EXPECT_EQ(QByteArray(reinterpret_cast<char *>(buffer), 6), bytes({4, 5, 6, 7, 8, 9}));
        EXPECT_FALSE(log.contains(QStringLiteral("Data left")));
    }
    // An empty buffer gives 0 at once and does not wait for data.
    EXPECT_EQ(connection.read(buffer, 20), 0);
}

TEST(WrexaConnectionTest, ReadOfNothingAndClearLeaveTheBufferSafe)
{
    WrexaConnection connection(1, std::make_shared<RecordingSender>());
    connection.appendReceivedData(bytes({7, 8}));
    uint8_t buffer[4] = {0xFF, 0xFF, 0xFF, 0xFF};

    EXPECT_EQ(connection.read(buffer, 0), 0);
    EXPECT_EQ(connection.read(buffer, -1), 0);
    EXPECT_EQ(connection.read(nullptr, 4), 0);
    // A refused read neither writes to the caller's memory nor uses up received bytes: both are
    // still there for the next read.
    EXPECT_EQ(buffer[0], 0xFF);
    EXPECT_EQ(connection.bytesAvailable(), 2);

    connection.clearReceiveBuffer();
    EXPECT_EQ(connection.bytesAvailable(), 0);
}

TEST(WrexaConnectionTest, BytesAppendedFromAnotherThreadAreReadWhole)
{
    WrexaConnection connection(1, std::make_shared<RecordingSender>());
    constexpr int Chunks = 200;
    std::unique_ptr<QThread> engineSide(QThread::create([&] {
        for (int i = 0; i < Chunks; ++i)
            connection.appendReceivedData(bytes({i % 256, 0xAB}));
    }));
    engineSide->start();

    QByteArray received;
    // Seven bytes do not divide into two-byte chunks, so reads can end in the middle of a chunk
    // and the next one has to carry on there.
    uint8_t buffer[7];
    while (received.size() < Chunks * 2) {
        const int64_t count = connection.read(buffer, sizeof buffer);
        received.append(reinterpret_cast<char *>(buffer), int(count));
        // Gives the writing thread a chance to run when the buffer has been emptied.
        if (count == 0)
            QThread::yieldCurrentThread();
    }
    engineSide->wait();

    // Chunk i must lie at positions 2i and 2i + 1, which proves both order and completeness; with
    // 200 chunks the number still fits a byte.
    for (int i = 0; i < Chunks; ++i) {
        EXPECT_EQ(uchar(received[2 * i]), i % 256);
        EXPECT_EQ(uchar(received[2 * i + 1]), 0xAB);
    }
}

// Settings stores and the home folder's firmware in a folder of this test.
struct CardSlotSandbox
{
    CardSlotSandbox()
    {
        // The home folder is redirected before the settings are loaded, so the load already sees
        // the test's own folder.
        qputenv("HOME", folder.path().toLocal8Bit());
        settings->load();
    }
    ~CardSlotSandbox() { qputenv("HOME", oldHome); }

    // Declared first, so it is in place before the settings object is made and goes after it.
    UiTest::SettingsSandbox settingsSandbox;
    QTemporaryDir folder;
    // Read by the member initialiser, which runs before the constructor body replaces the
    // variable, so this is the value from outside the test.
    QByteArray oldHome = qgetenv("HOME");
    std::shared_ptr<Orvenna::Core::ConsoleSettings> settings =
        std::make_shared<Orvenna::Core::ConsoleSettings>(nullptr);
};

// Card-slot ports without sockets: the controller does not look at them here.
class SocketlessPortFactory : public Orvenna::Core::IWrexaPortFactory
{
public:
    std::shared_ptr<Orvenna::Core::IWrexaPort>
    create(quint8 slotNumber, std::shared_ptr<Orvenna::Core::WrexaCard> card,
           std::shared_ptr<Orvenna::Core::WrexaCardController> cardController,
           std::shared_ptr<Orvenna::IAudioSocketController>) override
    {
        // Only the socket lists are left empty; the card and its controller are passed on, so the
        // port still works with the objects the caller made.
        return std::make_shared<Orvenna::Core::WrexaPort>(
            slotNumber, slotNumber == 2, QStringLiteral("WREXA %1").arg(slotNumber),
            OrvennaCore::SenderSocketList(), OrvennaCore::ReceiverSocketList(), std::move(card),
            std::move(cardController));
    }
};

// The emulation and the connections, built on a running "EngineThread" as the composition root does.
class WrexaEmulationTest : public testing::Test
{
protected:
    // The thread must be running before the first blocking call, since its event loop carries out
    // the work. The emulation and factory are made over there so that they belong to that thread
    // from the start.
    WrexaEmulationTest()
    {
        engineThread.setObjectName(QStringLiteral("EngineThread"));
        engineThread.start();
        engineSide.moveToThread(&engineThread);
        onEngineThread([this] {
            emulation = std::make_shared<WrexaEmulation>(std::make_shared<SilentLogger>());
            factory = std::make_shared<WrexaConnectionFactory>(sender, emulation);
        });
    }
    ~WrexaEmulationTest() override
    {
        // Both are released on the thread they were made on. This has to come before quit, as no
        // further job would be served after it.
        onEngineThread([this] {
            factory.reset();
            emulation.reset();
        });
        engineThread.quit();
        engineThread.wait();
    }

    // Runs work on "EngineThread" after everything queued there before it.
    template <typename Work> void onEngineThread(Work work)
    {
        // The caller waits until the work is done, so it may capture local variables by reference.
        // Calling this from the engine thread itself would wait forever.
        QMetaObject::invokeMethod(&engineSide, work, Qt::BlockingQueuedConnection);
    }

    // The emulated card of a slot, read where it is changed.
    std::shared_ptr<Tervane::Wrexa::Emulation::WrexaCardBase> emulatedCard(int slotIndex)
    {
        std::shared_ptr<Tervane::Wrexa::Emulation::WrexaCardBase> card;
        // The returned pointer shares ownership, so the card stays valid for the test even if the
        // slot is changed afterwards.
        onEngineThread([&] { card = emulation->emulatorFor(slotIndex)->connection()->card(); });
        return card;
    }

    QThread engineThread;
    QObject engineSide;
    std::shared_ptr<RecordingSender> sender = std::make_shared<RecordingSender>();
    std::shared_ptr<WrexaEmulation> emulation;
    std::shared_ptr<WrexaConnectionFactory> factory;
};

TEST_F(WrexaEmulationTest, TwoConnectionsOfOneSlotShareOneEmulator)
{
    std::shared_ptr<Orvenna::Core::IWrexaConnection> first;
    std::shared_ptr<Orvenna::Core::IWrexaConnection> second;
    std::shared_ptr<Orvenna::Core::IWrexaConnection> other;
    onEngineThread([&] {
        first = factory->createConnection(0);
        second = factory->createConnection(0);
        other = factory->createConnection(1);
    });

    ASSERT_TRUE(first && second && other);
    // Each call makes a connection object of its own; what the two have in common is the emulator
    // behind them.
    EXPECT_NE(first, second);
    EXPECT_NE(dynamic_cast<WrexaEmulationConnectionWrapper *>(first.get()), nullptr);
    EXPECT_EQ(emulation->emulatorFor(0), emulation->emulatorFor(0));
    EXPECT_NE(emulation->emulatorFor(0), emulation->emulatorFor(1));
    // The emulation's direct access to a link must lead to the same object the slot's emulator
    // uses.
    EXPECT_EQ(emulation->connectionFor(0), emulation->emulatorFor(0)->connection());
    // The library numbers its slots from 1; the emulation is keyed by index.
    EXPECT_EQ(first->slotNumber(), 1);
    EXPECT_EQ(other->slotNumber(), 2);
    // Emulated links never reach the engine link.
    EXPECT_TRUE(sender->messages().empty());
}

TEST_F(WrexaEmulationTest, EngineBytesOnAnEmulatedLinkAreDroppedWithALine)
{
    std::shared_ptr<Orvenna::Core::IWrexaConnection> connection;
    onEngineThread([&] { connection = factory->createConnection(0); });
    // Compared with a count taken beforehand and not with zero, as the emulator may have bytes of
    // its own waiting.
    const int64_t before = connection->bytesAvailable();

    UiTest::LogCapture log;
    connection->appendReceivedData(bytes({1, 2, 3}));

    EXPECT_EQ(log.lines.count(QStringLiteral("Emulation connection received Wrexa data......")), 1);
    EXPECT_EQ(connection->bytesAvailable(), before);
}

TEST_F(WrexaEmulationTest, EmulationIsAlwaysOnAndSaysSo)
{
    UiTest::LogCapture log;
    // Asked twice because each query must log its line, not only the first.
    EXPECT_TRUE(emulation->isEmulationEnabled());
    EXPECT_TRUE(emulation->isEmulationEnabled());
    EXPECT_EQ(log.lines.count(QStringLiteral("!!!! Using Wrexa emulation !!!!")), 2);
}

TEST_F(WrexaEmulationTest, SlotIndicesOutsideTheTwoSlotsGiveNothing)
{
    // Valid indices are 0 and 1, so these are the values next to either end and one far outside.
    for (int index : {-1, 2, 255}) {
        EXPECT_EQ(emulation->emulatorFor(index), nullptr) << index;
        EXPECT_EQ(emulation->connectionFor(index), nullptr) << index;
        EXPECT_EQ(factory->createConnection(index), nullptr) << index;
        bool ran = false;
        emulation->changeEmulator(index, [&](WrexaEmulation::Emulator &) { ran = true; });
        // Changes are queued, so an empty job is waited for first; without it, false could just
        // mean not run yet.
        onEngineThread([] {});
        EXPECT_FALSE(ran) << index;
    }
}

TEST_F(WrexaEmulationTest, ChangesFromTheGuiThreadRunWholeOnTheEngineThread)
{
    QThread *ranOn = nullptr;
    // Captures a local by reference although it runs later on the other thread. That holds because
    // reading the card below blocks until this change has been carried out.
    emulation->changeEmulator(0, [&](WrexaEmulation::Emulator &emulator) {
        ranOn = QThread::currentThread();
        emulator.setEmulatedCardType(20);
        emulator.setEmulationRackType(2);
        emulator.setEmulationRackCardType(2, 0);
        emulator.setEmulationRackCardType(8, 7);
    });

    const auto card = emulatedCard(0);
    EXPECT_EQ(ranOn, &engineThread);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->cardType(), 20);
    EXPECT_NE(std::dynamic_pointer_cast<Tervane::Wrexa::Emulation::MadiWrexaCard>(card), nullptr);
    // The other slot's emulator was not touched and still has no card.
    EXPECT_EQ(emulatedCard(1), nullptr);

    // Type 0 takes the card out, after which the slot gives a null pointer.
    emulation->changeEmulator(0, [](WrexaEmulation::Emulator &emulator) { emulator.setEmulatedCardType(0); });
    EXPECT_EQ(emulatedCard(0), nullptr);
}

TEST_F(WrexaEmulationTest, AChangeStillQueuedWhenTheEmulationGoesIsDropped)
{
    bool ran = false;
    std::shared_ptr<WrexaEmulation> leaving;
    onEngineThread([&] { leaving = std::make_shared<WrexaEmulation>(std::make_shared<SilentLogger>()); });
    // Held up on the engine thread until the emulation is gone.
    QMetaObject::invokeMethod(&engineSide, [&] {
        // Even when called on the engine thread the change is queued, not run at once. The
        // emulation goes within the same job, so the change loses its receiver before its turn
        // comes.
        leaving->changeEmulator(1, [&](WrexaEmulation::Emulator &) { ran = true; });
        leaving.reset();
    });
    // The first empty job may get into the queue ahead of the change, which is posted only while
    // the outer job runs. The second is queued after that job has ended and so lies behind both.
    onEngineThread([] {});
    onEngineThread([] {});
    EXPECT_FALSE(ran);
}

TEST_F(WrexaEmulationTest, TheCardSlotControllerFindsTheCardsChosenFromTheGuiThread)
{
    using namespace std::chrono_literals;
    // Declared before the controller, so that the settings and the home folder are still there
    // until the controller is gone.
    CardSlotSandbox environment;
    std::unique_ptr<Orvenna::Core::WrexaController> controller;
    // The controller is built and started on the engine thread, like the emulation it reads from.
    onEngineThread([&] {
        auto logger = std::make_shared<SilentLogger>();
        controller = std::make_unique<Orvenna::Core::WrexaController>(
            std::make_shared<Orvenna::Core::WrexaSettings>(environment.settings, logger), logger, factory,
            nullptr, std::make_shared<SocketlessPortFactory>(),
            std::make_shared<Orvenna::Core::IOHardwareFactory>(),
            std::make_shared<Orvenna::Core::SamplerateSource>(), nullptr, nullptr, nullptr, 5ms, 5ms);
        controller->start();
    });

    // The cards are chosen after the start, so the controller must discover them while running,
    // not just at its beginning.
    emulation->changeEmulator(0,
                              [](WrexaEmulation::Emulator &emulator) { emulator.setEmulatedCardType(20); });
    emulation->changeEmulator(1,
                              [](WrexaEmulation::Emulator &emulator) { emulator.setEmulatedCardType(36); });

    const auto cardTypes = [&] {
        std::pair<int, int> types;
        // Both types are read in one job on the engine thread, so the pair belongs to a single
        // moment.
        onEngineThread([&] {
            const auto scanners = controller->createPortScanners();
            const auto cardType = [&](int index) {
                return std::static_pointer_cast<Orvenna::Core::WrexaPortScanner>(scanners.at(index))
                    ->cardState()
                    ->cardType();
            };
            types = {cardType(0), cardType(1)};
        });
        return types;
    };
    // The controller finds cards in its own time, so the state is polled, for at most ten seconds,
    // until both slots show the chosen types.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cardTypes() == std::pair<int, int>(20, 36); }, 10000));

    emulation->changeEmulator(0,
                              [](WrexaEmulation::Emulator &emulator) { emulator.setEmulatedCardType(25); });
    // Here one card replaces another with no empty slot set in between; the controller must notice
    // a type going from 20 to 25.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cardTypes().first == 25; }, 10000));
    // Destroyed on its own thread while the fixture still runs it; left to the end of the test, it
    // would go on the wrong thread.
    onEngineThread([&] { controller.reset(); });
}

} // namespace
