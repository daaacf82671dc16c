/*
 * Tests the card-slot front end at two levels. The first fixture builds a controller over two
 * hand-made slots and a local port, puts a recorder where the hardware controller would be, and
 * reads back the bytes that the emulated cards send. The later fixtures start the whole program,
 * follow a chosen card from the front end through the emulation to its port, and check what a
 * restart brings back. Slots are counted from 0 in calls but from 1 in port names, so slot 1 is
 * "WREXA 2". Emulator state belongs to another thread, so it is fetched with blocking calls in the
 * first fixture and awaited by polling in the others.
 */
#include "tests/app/ProgramRun.h"
#include "tests/ui/ChannelLayerFixture.h"
#include "tests/ui/IoTreeTestSupport.h"
#include "tests/ui/LayoutFixture.h"

#include "ui/io/iotree/CardTypeClass.h"
#include "ui/io/iotree/FilteredPortModel.h"
#include "ui/io/iotree/IODeviceModel.h"
#include "ui/io/iotree/IOModel.h"
#include "ui/io/iotree/Port.h"
#include "ui/io/iotree/PortModel.h"
#include "ui/io/wrexa/CardOptionModel.h"
#include "ui/io/wrexa/RackModel.h"
#include "ui/io/wrexa/WrexaCard.h"
#include "ui/io/wrexa/WrexaController.h"
#include "ui/io/wrexa/WrexaEmulation.h"

#include "cardslot/IWrexaLogger.h"
#include "cardslot/IWrexaMessageHandler.h"
#include "cardslot/WrexaFrameParser.h"
#include "cardslot/WrexaMessage.h"
#include "cardslot/emulation/EmulatingWrexaConnection.h"
#include "cardslot/emulation/WrexaCardBase.h"
#include "cardslot/emulation/WrexaEmulator.h"
#include "io/cardslots/FirmwareStore.h"
#include "io/cardslots/WrexaController.h"
#include "io/common/IWrexaController.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Orvenna::UI::CardOptionModel;
using Orvenna::UI::RackModel;
using Orvenna::UI::WrexaCard;
using Orvenna::UI::WrexaController;
using Orvenna::UI::WrexaEmulation;
using UserInterface::CardTypeClass;
using UserInterface::Port;

// The rack model's roles, written out as numbers rather than taken from the model, so a role
// renumbered there has to be changed here too. The same number means something else on other
// models: Qt::UserRole + 1 is "modelData" on the controller and "name" on a slot's option list.
constexpr int CardNameRole = Qt::UserRole + 1;
constexpr int HasOptionsRole = Qt::UserRole + 2;
constexpr int OptionsRole = Qt::UserRole + 3;
constexpr int CardNumberRole = Qt::UserRole + 4;
constexpr int SelectedIndexRole = Qt::UserRole + 5;

using IoTreeSupport::watch;

// The card-slot controller's requests as the front end makes them; the hardware is not on this machine.
class RecordingCardSlotController : public Orvenna::IWrexaController
{
public:
    void start() override {}
    void stop() override {}
    bool isSyncSourceAvailable(Orvenna::SyncSourceOption) override { return true; }
    void setSyncSource(Orvenna::SyncSourceOption) override {}
    void disconnectCard(quint16 slot) override { calls << QStringLiteral("disconnect %1").arg(slot); }
    void appendReceivedData(quint8, const QByteArray &) override {}
    void requestCardStatus(quint16 slot) override { calls << QStringLiteral("status %1").arg(slot); }
    void startFullCardUpdate(quint16 slot) override { calls << QStringLiteral("full update %1").arg(slot); }
    void startTivaFirmwareUpdate(quint16 slot, const QString &file) override
    {
        // The slot is filled in before the file, so a file name that itself holds a place marker
        // such as %1 is left as it is.
        calls << QStringLiteral("cpu update %1 %2").arg(slot).arg(file);
    }
    void startFpgaFirmwareUpdate(quint16 slot, const QString &file) override
    {
        calls << QStringLiteral("fpga update %1 %2").arg(slot).arg(file);
    }
    void conformSlotToHardware(quint16 slot) override { calls << QStringLiteral("conform %1").arg(slot); }
    void resetPortData(quint16 slot) override { calls << QStringLiteral("reset %1").arg(slot); }
    void addStatusListener(const std::shared_ptr<Orvenna::IWrexaStatusListener> &) override {}

    // One text for each recorded request, in call order and with the slot index as it was passed.
    // Tests compare the whole list, so an extra, missing or reordered request fails them.
    QStringList calls;
};

// Gives the emulation the logger it is constructed with, but reports each level as disabled and
// drops what is logged regardless.
class SilentLogger : public Tervane::Wrexa::IWrexaLogger
{
public:
    bool isEnabled(int) const override { return false; }
    void log(int, uint8_t, const std::string &) override {}
};

// What an emulated card told its host, as (message type, data bytes).
class MessageList : public Tervane::Wrexa::IWrexaMessageHandler
{
public:
    void handleMessage(const Tervane::Wrexa::WrexaMessage &message) override
    {
        // The bytes are copied out as ints, so an entry does not depend on the message after the
        // call, compares with a plain braced list and is printed by a failing test as numbers.
        std::vector<int> data;
        for (size_t i = 0; i < message.dataSize(); ++i)
            data.push_back(message.data()[i]);
        messages.emplace_back(int(message.type()), data);
    }
    // Bytes reported as invalid leave no entry, so a test notices them only through a message that
    // is absent.
    void handleInvalidData(const std::vector<uint8_t> &) override {}

    std::vector<std::pair<int, std::vector<int>>> messages;
};

// Rack model and front end over two card-slot ports and a local port; the emulation lives on a
// running "EngineThread", the only thread that changes its emulators.
class WrexaControllerTest : public testing::Test
{
protected:
    // As the expectations below read them, a rack type message carries one byte, the rack's code,
    // and a rack card message two, a position and a card code.
    static constexpr int RackTypeMessage = 40;
    static constexpr int RackCardMessage = 41;

    // The order matters. The thread must be running before the first blocking call, which would
    // otherwise wait for ever, and the ports and cards must exist before the controller that is
    // given them. The local port is created first and becomes port 0, so slot index 0 belongs to
    // port 1 and slot index 1 to port 2.
    WrexaControllerTest()
    {
        engineThread.setObjectName(QStringLiteral("EngineThread"));
        engineThread.start();
        engineSide.moveToThread(&engineThread);
        onEngineThread(
            [this] { emulation = std::make_shared<WrexaEmulation>(std::make_shared<SilentLogger>()); });
        ports = ui.portModels.create({IoTreeSupport::CoreRig::localPort({}), first.scanner, second.scanner},
                                     &owner);
        cards = {new WrexaCard(first.port, ports->portAt(1)), new WrexaCard(second.port, ports->portAt(2))};
        controller =
            new WrexaController(emulation, {ports->portAt(1), ports->portAt(2)}, cards, recorder, &owner);
    }
    // The controller goes first, so no reference it holds to the emulation can outlast the reset
    // that follows on the engine thread. That reset is a blocking call and needs the thread's
    // event loop, hence quit comes after it. The wait is needed because destroying a QThread that
    // still runs ends the program.
    ~WrexaControllerTest() override
    {
        delete controller;
        onEngineThread([this] { emulation.reset(); });
        engineThread.quit();
        engineThread.wait();
    }

    // Runs the work on the thread that engineSide lives on and returns when it is done, so a
    // lambda may capture locals by reference. Calls queued to that thread earlier at the same
    // priority have run by then, too. It must not be called from the engine thread itself, where a
    // blocking queued call would deadlock.
    template <typename Work> void onEngineThread(Work work)
    {
        QMetaObject::invokeMethod(&engineSide, work, Qt::BlockingQueuedConnection);
    }

    // The emulated card of a slot (0 without one) and what it has sent since the last look.
    std::pair<int, MessageList> emulated(int slotIndex)
    {
        std::pair<int, MessageList> seen{0, {}};
        // The card type and the bytes are taken in one call, so nothing else on that thread can
        // swap the card between the two reads.
        onEngineThread([&] {
            const auto connection = emulation->emulatorFor(slotIndex)->connection();
            seen.first = connection->card() ? connection->card()->cardType() : 0;
            // The buffer is sized for the whole backlog and then cut to the number of bytes read.
            // Reading consumes them, which is why a test can call this once and ignore the result
            // to clear out older traffic.
            std::vector<uint8_t> bytes(size_t(connection->bytesAvailable()));
            bytes.resize(size_t(connection->read(bytes.data(), int64_t(bytes.size()))));
            Tervane::Wrexa::parseWrexaFrames(bytes, seen.second);
        });
        return seen;
    }

    // Keeps the order and the duplicates of the matching messages and passes over other types, so
    // an expectation does not depend on what else a card sends.
    static std::vector<std::vector<int>> sent(const MessageList &list, int type)
    {
        std::vector<std::vector<int>> found;
        for (const auto &message : list.messages) {
            if (message.first == type)
                found.push_back(message.second);
        }
        return found;
    }

    // Goes through setData as an edit from a view would. The result is dropped, so a test tells a
    // refused index by the card name that stays the same.
    void select(int row, int index)
    {
        controller->rackModel()->setData(controller->rackModel()->index(row), index, SelectedIndexRole);
    }
    QString cardName(int row) const
    {
        return controller->rackModel()->data(controller->rackModel()->index(row), CardNameRole).toString();
    }

    QThread engineThread;
    QObject engineSide;
    std::shared_ptr<WrexaEmulation> emulation;
    IoTreeSupport::UiIoFactories ui;
    IoTreeSupport::CardSlot first{1};
    IoTreeSupport::CardSlot second{2};
    // Declared after the factories and the card slots and therefore destroyed before them:
    // whatever is parented to it goes while those still exist.
    QObject owner;
    UserInterface::PortModel *ports = nullptr;
    QList<WrexaCard *> cards;
    std::shared_ptr<RecordingCardSlotController> recorder = std::make_shared<RecordingCardSlotController>();
    WrexaController *controller = nullptr;
};

TEST_F(WrexaControllerTest, RowsAreTheTwoCardSlotPorts)
{
    const auto tester = watch(controller);
    ASSERT_EQ(controller->rowCount(), 2);
    EXPECT_EQ(controller->data(controller->index(0), Qt::UserRole + 1).value<Port *>(), ports->portAt(1));
    EXPECT_EQ(controller->data(controller->index(1), Qt::UserRole + 1).value<Port *>(), ports->portAt(2));
    EXPECT_FALSE(controller->data(controller->index(0), Qt::DisplayRole).isValid());
    EXPECT_EQ(controller->roleNames().value(Qt::UserRole + 1), "modelData");

    // A controller without ports keeps its two rows, and a row that has no port answers with an
    // invalid variant rather than a null pointer.
    WrexaController alone(emulation, {}, {}, recorder);
    const auto aloneTester = watch(&alone);
    EXPECT_EQ(alone.rowCount(), 2);
    EXPECT_FALSE(alone.data(alone.index(0), Qt::UserRole + 1).isValid());
}

TEST_F(WrexaControllerTest, TheRackTypeRebuildsTheRackOnceAndIgnoresOtherTypes)
{
    RackModel *rack = controller->rackModel();
    const auto tester = watch(rack);
    QSignalSpy resets(rack, &QAbstractItemModel::modelReset);
    QSignalSpy types(controller, &WrexaController::rackTypeChanged);

    // Setting the type that is already set must not rebuild the model, since a reset makes views
    // drop their state. The two calls give one reset and one signal.
    controller->setRackType(16);
    controller->setRackType(16);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(types.count(), 1);
    EXPECT_EQ(rack->rowCount(), 14);
    // 13 and 20 are the direct neighbours of the accepted types 14 to 19. An ignored type leaves
    // the earlier rack, its rows and the reset count as they were.
    for (int ignored : {0, 13, 20, -1})
        controller->setRackType(ignored);
    EXPECT_EQ(controller->rackType(), 16);
    EXPECT_EQ(rack->rowCount(), 14);
    EXPECT_EQ(resets.count(), 1);
    // Card numbers count from 1 and positions from 0, so the last of 14 rows has number 14 and
    // position 13.
    EXPECT_EQ(rack->data(rack->index(13), CardNumberRole).toInt(), 14);
    EXPECT_EQ(rack->entryAt(13)->position(), 13);
    // The selection can be written through this role but not read back through it. The editable
    // flag has to be set all the same.
    EXPECT_FALSE(rack->data(rack->index(0), SelectedIndexRole).isValid());
    EXPECT_TRUE(rack->flags(rack->index(0)) & Qt::ItemIsEditable);

    controller->setRackType(17);
    ASSERT_EQ(rack->rowCount(), 4);
    // This rack lists its cards downwards: row 0 is card 4 at position 3, and row 3 is card 1 at
    // position 0. Code that takes the row for the position would address the wrong card here.
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(rack->data(rack->index(row), CardNumberRole).toInt(), 4 - row);
        EXPECT_EQ(rack->entryAt(row)->position(), 3 - row);
        EXPECT_EQ(rack->entryAt(row)->rowCount(), 11);
        EXPECT_TRUE(rack->data(rack->index(row), HasOptionsRole).toBool());
        EXPECT_EQ(cardName(row), "Empty");
    }
    // The options role hands out the row's entry itself, which is a list model of its own. Its
    // eleven options have the indices 0 to 10, so index 10 is the last.
    auto *options = rack->data(rack->index(0), OptionsRole).value<QAbstractListModel *>();
    ASSERT_EQ(options, rack->entryAt(0));
    const auto optionsTester = watch(options);
    EXPECT_EQ(options->data(options->index(10), Qt::UserRole + 1).toString(), "Aviom D-16 Card");
    EXPECT_EQ(options->roleNames().value(Qt::UserRole + 1), "name");
}

TEST_F(WrexaControllerTest, EveryRackTypeHasItsSlots)
{
    // Both lists run in row order and are indexed by the same row, so they must be equally long.
    // Type 18 counts downwards, and on type 15 the number of options differs by slot: rows 3 to 5
    // offer two, rows 8 and 9 four, the others one.
    const struct
    {
        int rackType;
        std::vector<int> numbers;
        std::vector<int> optionCounts;
    } racks[] = {
        {14, {1, 2, 3, 4, 5, 6}, {1, 1, 1, 1, 1, 1}},
        {15, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 1, 1, 2, 2, 2, 1, 1, 4, 4}},
        {18, {2, 1}, {11, 11}},
        {19, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
    };
    for (const auto &r : racks) {
        SCOPED_TRACE(r.rackType);
        controller->setRackType(r.rackType);
        RackModel *rack = controller->rackModel();
        // Has to be an ASSERT: with more rows than expected numbers, the loop below would index
        // past the end of the vectors.
        ASSERT_EQ(rack->rowCount(), int(r.numbers.size()));
        for (int row = 0; row < rack->rowCount(); ++row) {
            EXPECT_EQ(rack->entryAt(row)->cardNumber(), r.numbers[size_t(row)]) << row;
            EXPECT_EQ(rack->entryAt(row)->optionCount(), r.optionCounts[size_t(row)]) << row;
        }
    }
    // The Fiskel rack's outputs sit at positions 7 to 10.
    controller->setRackType(15);
    // Position 6 is skipped on this rack, so from row 6 on the position is the row plus one: row 6
    // gives 7 and row 9 gives 10. The messages to the emulated card carry positions, not rows.
    EXPECT_EQ(controller->rackModel()->entryAt(6)->position(), 7);
    EXPECT_EQ(controller->rackModel()->entryAt(9)->position(), 10);
    EXPECT_EQ(cardName(0), "Mic/Line In Card");
}

TEST_F(WrexaControllerTest, TheSelectedCardIndexIsKeptOnlyWhenItNamesAnOption)
{
    const auto tester = watch(controller->rackModel());
    QSignalSpy changed(controller->rackModel(), &QAbstractItemModel::dataChanged);
    controller->setRackType(14);
    // The slots of type 14 have a single option, so index 3 names nothing and the card stays the
    // one it was.
    select(0, 3);
    EXPECT_EQ(cardName(0), "Mic/Line In Card");

    controller->setRackType(16);
    // One value below the range, one far above it and one just past the options of this slot. The
    // slot keeps its first option, Empty.
    for (int ignored : {-1, 256, 8})
        select(0, ignored);
    EXPECT_EQ(cardName(0), "Empty");
    select(0, 3);
    EXPECT_EQ(cardName(0), "AES In/Out");
    // Both calls return false, yet the name moves from "AES In/Out" to "AES In". The return value
    // therefore does not tell whether an index was taken, and a view gets no dataChanged for it
    // either, as the count at the end shows.
    EXPECT_FALSE(controller->rackModel()->setData(controller->rackModel()->index(0), 2, SelectedIndexRole));
    EXPECT_FALSE(controller->rackModel()->setData(controller->rackModel()->index(0), 2, CardNumberRole));
    EXPECT_EQ(cardName(0), "AES In");
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(WrexaControllerTest, RackCardNamesAreFixedTexts)
{
    // These are card codes, not option indices: "AES In" is code 7 here but option 2 in the first
    // slot of a type 16 rack. A code without a name, such as 1 or 1000, gives "Unknown" instead of
    // an empty text.
    const std::pair<int, const char *> names[] = {{0, "Empty"},
                                                  {2, "Mic/Line In Card"},
                                                  {3, "Analog Out Card"},
                                                  {7, "AES In"},
                                                  {8, "AES Out"},
                                                  {9, "AES In/Out"},
                                                  {10, "AES-42 In Card"},
                                                  {12, "Aviom D-16 Card"},
                                                  {13, "ADAT In/Out Card"},
                                                  {14, "DH-SDI Card"},
                                                  {15, "Dante In/Out Card"},
                                                  {1, "Unknown"},
                                                  {1000, "Unknown"}};
    for (const auto &name : names)
        EXPECT_EQ(CardOptionModel::cardName(name.first), name.second) << name.first;
}

TEST_F(WrexaControllerTest, ConnectingACardChangesTheSlotsEmulatorOnTheEngineThread)
{
    // An empty rack list means that no rack type may be sent, as for Klang although a rack is set.
    // In the GavrinRack case, option 1 at row 0 is sent as {0, 2} and option 3 at row 7 as {7, 8},
    // so the code is not the option index, and the slots left alone send nothing. In the
    // FiskelRack case, row 9 shows up as position 10, and most of the other entries come from what
    // the slots hold without a selection.
    const struct
    {
        const char *name;
        int rackType;
        std::vector<std::pair<int, int>> selections; // row, option index
        int portDeviceType;
        int card;
        std::vector<int> rack;                   // the rack type sent, if any
        std::vector<std::vector<int>> rackCards; // position, code
    } cases[] = {
        {"Madi without a rack", 0, {}, Port::Madi, 20, {}, {}},
        {"Madi on an empty HosvarRack", 19, {}, Port::Madi, 20, {1}, {}},
        {"Madi on a GavrinRack", 16, {{0, 1}, {7, 3}}, Port::Madi, 20, {2}, {{0, 2}, {7, 8}}},
        {"MadiCat5 on a FiskelRack",
         15,
         {{3, 1}, {9, 2}},
         Port::MadiCat5,
         24,
         {6},
         {{0, 2}, {1, 2}, {2, 2}, {3, 4}, {4, 2}, {5, 2}, {7, 1}, {8, 1}, {10, 3}}},
        {"Klang", 19, {}, Port::Klang, 36, {}, {}},
        {"Avb", 0, {}, Port::Avb, 37, {}, {}},
        {"Dante 64", 0, {}, Port::Dante6496, 31, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Type 0 is ignored, so the first case runs before a rack is set, while the Avb and Dante
        // 64 cases still have the rack of the Klang case before them. They expect no rack messages
        // even so.
        controller->setRackType(c.rackType);
        for (const auto &selection : c.selections)
            select(selection.first, selection.second);
        // Takes out the card of the case before, and the read after it discards whatever was sent
        // until then, so the next read holds just the messages of this case.
        controller->disconnectWrexaCard(0);
        emulated(0);

        controller->connectWrexaCard(0, c.portDeviceType);

        const auto seen = emulated(0);
        EXPECT_EQ(seen.first, c.card);
        const auto racks = sent(seen.second, RackTypeMessage);
        // An ASSERT, because front() below is defined only if a message really was sent.
        ASSERT_EQ(racks.size(), c.rack.size());
        if (!c.rack.empty()) {
            EXPECT_EQ(racks.front(), std::vector<int>{c.rack.front()});
        }
        EXPECT_EQ(sent(seen.second, RackCardMessage), c.rackCards);
        // The other slot has to stay empty throughout, whatever slot 0 is given.
        EXPECT_EQ(emulated(1).first, 0);
    }
}

TEST_F(WrexaControllerTest, CardsWithoutAnEmulationLeaveTheEmulatorAndEmptyRemovesTheCard)
{
    QSignalSpy chosen(controller, &WrexaController::emulatedCardChosen);
    controller->connectWrexaCard(1, Port::Aes);
    EXPECT_EQ(emulated(1).first, 23);
    // Three port device types that have no emulated card and two bare numbers. 20 is the code that
    // an emulated Madi card reports, which must not be taken for a port device type. The Aes card,
    // code 23, survives them.
    for (int unchanged : {int(Port::Optocore), int(Port::Internal), int(Port::LocalIO), 20, -1}) {
        controller->connectWrexaCard(1, unchanged);
        EXPECT_EQ(emulated(1).first, 23) << unchanged;
    }
    // Only what reached an emulator is told, as the port device type chosen.
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0), (QVariantList{ushort(1), int(Port::Aes)}));
    // The editor's Empty takes the card out, as disconnecting does.
    controller->connectWrexaCard(1, Port::Empty);
    EXPECT_EQ(emulated(1).first, 0);
    controller->connectWrexaCard(1, Port::Tarnak);
    EXPECT_EQ(emulated(1).first, 32);
    controller->disconnectWrexaCard(1);
    EXPECT_EQ(emulated(1).first, 0);
    // Disconnecting is announced as well, with Port::Empty as the type, so a listener needs no
    // second signal to learn that a slot was emptied.
    EXPECT_EQ(chosen.last(), (QVariantList{ushort(1), int(Port::Empty)}));
    // Slot indices outside the two slots change nothing.
    controller->connectWrexaCard(2, Port::Aes);
    EXPECT_EQ(emulated(0).first, 0);
    // The four are Aes, Empty, Tarnak and the disconnect. The call for slot index 2 adds none.
    EXPECT_EQ(chosen.count(), 4);
}

TEST_F(WrexaControllerTest, PortRequestsNameTheSlotIndexOfACardSlotPort)
{
    // Port 2 is the second card slot, so its requests are expected with slot index 1, and the one
    // request for port 1 with index 0.
    Port *wrexa2 = ports->portAt(2);
    ASSERT_EQ(wrexa2->name(), "WREXA 2");
    controller->requestCardStatus(wrexa2);
    controller->disconnectCard(wrexa2);
    controller->updateCardFirmwareIfNeeded(wrexa2);
    controller->conformPortToHardware(wrexa2);
    controller->resetPort(wrexa2);
    // The space checks that the URL is handed on as a plain local path and not in percent-encoded
    // form.
    controller->updateCardTivaFirmwareTo(wrexa2, QUrl::fromLocalFile("/tmp/firmware/cpu image.bin"));
    controller->updateCardFpgaFirmwareTo(ports->portAt(1), QUrl("file:///tmp/fpga.bin"));

    EXPECT_EQ(recorder->calls,
              QStringList({"status 1", "disconnect 1", "full update 1", "conform 1", "reset 1",
                           "cpu update 1 /tmp/firmware/cpu image.bin", "fpga update 0 /tmp/fpga.bin"}));
}

TEST_F(WrexaControllerTest, OnlyLocalFirmwareFilesAreHandedOn)
{
    // Must be in place before the calls, since it is to catch the messages they log.
    UiTest::LogCapture log;
    controller->updateCardTivaFirmwareTo(ports->portAt(1), QUrl("https://example.org/cpu.bin"));
    // A resource URL and an empty one both go to this method. The check on the log asks for the
    // method's name, so it is met by either of them.
    controller->updateCardFpgaFirmwareTo(ports->portAt(1), QUrl("qrc:/firmware/fpga.bin"));
    controller->updateCardFpgaFirmwareTo(ports->portAt(1), QUrl());
    EXPECT_TRUE(recorder->calls.isEmpty());
    EXPECT_TRUE(log.contains("updateCardTivaFirmwareTo"));
    EXPECT_TRUE(log.contains("updateCardFpgaFirmwareTo"));
}

TEST_F(WrexaControllerTest, PortsThatAreNotCardSlotsDoNothing)
{
    Port *local = ports->portAt(0);
    // The cast gives both entries the type Port *. With a bare nullptr the list would have no
    // common type to deduce.
    for (Port *port : {local, static_cast<Port *>(nullptr)}) {
        controller->requestCardStatus(port);
        controller->disconnectCard(port);
        controller->updateCardFirmwareIfNeeded(port);
        // A valid local file, so that the port is the one reason for the request to be refused.
        controller->updateCardTivaFirmwareTo(port, QUrl::fromLocalFile("/tmp/cpu.bin"));
        controller->updateCardFpgaFirmwareTo(port, QUrl::fromLocalFile("/tmp/fpga.bin"));
        controller->conformPortToHardware(port);
        controller->resetPort(port);
        EXPECT_EQ(controller->wrexaCardFor(port), nullptr);
    }
    EXPECT_TRUE(recorder->calls.isEmpty());
    // The same lookup still finds the cards of the real slots, so the null results above are due
    // to the ports passed.
    EXPECT_EQ(controller->wrexaCardFor(ports->portAt(1)), cards.at(0));
    EXPECT_EQ(controller->wrexaCardFor(ports->portAt(2)), cards.at(1));
}

TEST_F(WrexaControllerTest, RackUpdatingIsTrueWhileSomeCardUpdatesItsRack)
{
    QSignalSpy updating(controller, &WrexaController::rackUpdatingChanged);
    EXPECT_FALSE(controller->rackUpdating());
    second.card->updateStarted(Orvenna::Core::RackUpdate);
    EXPECT_TRUE(controller->rackUpdating());
    first.card->updateStarted(Orvenna::Core::RackUpdate);
    // The first card's rack update ends while the second card's still runs, so the flag must stay
    // true. A single flag cleared by whichever card finishes first would fail here.
    first.card->updateFinished(Orvenna::Core::RackUpdate, true);
    EXPECT_TRUE(controller->rackUpdating());
    // An update ends for the flag whichever value the last argument has: true for the first card,
    // false for this one.
    second.card->updateFinished(Orvenna::Core::RackUpdate, false);
    EXPECT_FALSE(controller->rackUpdating());
    // One signal for the change to true and one for the change back. The first card's update in
    // between changed nothing and must not be announced.
    EXPECT_EQ(updating.count(), 2);
    first.card->updateStarted(Orvenna::Core::FpgaUpdate);
    EXPECT_FALSE(controller->rackUpdating());
}

TEST_F(WrexaControllerTest, EmulationIsAlwaysOnAndVersionQueriesMapTheCardCode)
{
    QSignalSpy enabled(controller, &WrexaController::emulationEnabledChanged);
    EXPECT_TRUE(controller->emulationEnabled(1));
    controller->setEmulationEnabled(1, false);
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_TRUE(controller->emulationEnabled(0));

    // Pairs of a port device type and the card code whose firmware is looked up. This mapping is
    // not the one used for emulation: Klang and Avb are emulated as cards 36 and 37 but give 0
    // here, as do Empty and the unknown type 99.
    const std::pair<int, int> codes[] = {
        {Port::Madi, 20}, {Port::MadiCat5, 24}, {Port::Dante6496, 31}, {Port::Klang, 0},
        {Port::Avb, 0},   {Port::Optocore, 0},  {Port::Empty, 0},      {99, 0}};
    for (const auto &code : codes) {
        SCOPED_TRACE(code.first);
        // Both sides ask the same lookup, so this checks the mapping to a code and not the
        // versions themselves. It would also hold if the lookup gave 0 throughout, which the last
        // check of the test rules out for Madi.
        EXPECT_EQ(controller->cardTivaVersionAvailableFor(code.first),
                  Orvenna::Core::availableCpuFirmwareVersion(code.second));
        EXPECT_EQ(controller->cardFPGAVersionAvailableFor(code.first),
                  Orvenna::Core::availableFpgaFirmwareDate(code.second));
    }
    // The compiled-in placeholder images cover the MADI card.
    EXPECT_NE(controller->cardTivaVersionAvailableFor(Port::Madi), 0);
}

TEST_F(WrexaControllerTest, TheControllerOutlivesThePortsAndCards)
{
    // A QPointer turns null when its object is destroyed, which shows that the card goes with its
    // port. The raw pointer in cards.at(0) dangles from then on and must not be used again.
    QPointer<WrexaCard> card = cards.at(0);
    delete ports->portAt(1);
    EXPECT_TRUE(card.isNull());
    // The port model still answers for index 2 after the deletion, and the controller still finds
    // the second card by it. The row of the deleted port stays but has no valid data.
    EXPECT_EQ(controller->wrexaCardFor(ports->portAt(2)), cards.at(1));
    EXPECT_FALSE(controller->data(controller->index(0), Qt::UserRole + 1).isValid());
    // The surviving card must still be heard: its update has to reach the flag even though the
    // other card is gone.
    second.card->updateStarted(Orvenna::Core::RackUpdate);
    EXPECT_TRUE(controller->rackUpdating());
}

// The whole program's console: its internal, local and card-slot ports, the real card-slot controller
// and the emulation on "EngineThread", as the composition root hands them out.
class CardSlotProgramTest : public testing::Test
{
protected:
    CardSlotProgramTest()
        : io(run.resolver->ioModel(&run.application)),
          controller(run.resolver->uiWrexaController(&run.application))
    {}

    // The order of these members matters. The settings sandbox and the session folder are made
    // before the program and destroyed after it, so the program starts and ends within them, and
    // the two pointers at the end are initialised from the running program.
    UiTest::SettingsSandbox sandbox;
    DatabaseTest::TemporarySessionDirectory folder;
    AppTest::Notices notices;
    AppTest::ProgramRun run{notices};
    UserInterface::IOModel *const io;
    WrexaController *const controller;
};

TEST_F(CardSlotProgramTest, QmlFiltersTheConsolesCardSlotPorts)
{
    qmlRegisterType<UserInterface::FilteredPortModel>("orvenna", 1, 0, "FilteredPortModel");
    qmlRegisterUncreatableType<UserInterface::PortModel>("orvenna", 1, 0, "PortModel",
                                                         "Cannot create PortModel from QML");
    qmlRegisterUncreatableType<Port>("orvenna", 1, 0, "Port", "Cannot create Port from QML");
    QQmlEngine engine;
    // Set before the component is created, because the sourceModel binding reads ioModel during
    // creation.
    engine.rootContext()->setContextProperty("ioModel", io);
    QQmlComponent component(&engine);
    // The handlers are part of the QML object, so they record the changes made while it is being
    // created, which a QSignalSpy attached afterwards would miss.
    component.setData("import QtQml 2.15\nimport orvenna 1.0\n"
                      "FilteredPortModel {\n"
                      "  property var statuses: []\n"
                      "  property int counts: 0\n"
                      "  onStatusChanged: statuses.push(status)\n"
                      "  onCountChanged: counts += 1\n"
                      "  portTypeFilter: FilteredPortModel.PortWrexa\n"
                      "  sourceModel: ioModel.ports\n"
                      "}",
                      QUrl());
    // Declared after the engine and the component, so the object is destroyed before both of them.
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto *filtered = qobject_cast<UserInterface::FilteredPortModel *>(root.get());
    ASSERT_NE(filtered, nullptr);
    const auto tester = watch(filtered);

    ASSERT_EQ(filtered->count(), 2);
    EXPECT_EQ(filtered->itemAt(0)->name(), "WREXA 1");
    EXPECT_EQ(filtered->itemAt(1)->name(), "WREXA 2");
    // An index past the last match gives null, so QML can ask for a row without checking the count
    // first.
    EXPECT_EQ(filtered->itemAt(2), nullptr);
    EXPECT_EQ(filtered->status(), UserInterface::FilteredPortModel::Ready);
    // The filter must announce Filtering and then Ready, once each. The number of count changes is
    // left open, so that check asks for at least one.
    const QVariantList statuses = root->property("statuses").toList();
    ASSERT_EQ(statuses.size(), 2);
    EXPECT_EQ(statuses.at(0).toInt(), int(UserInterface::FilteredPortModel::Filtering));
    EXPECT_EQ(statuses.at(1).toInt(), int(UserInterface::FilteredPortModel::Ready));
    EXPECT_GE(root->property("counts").toInt(), 1);

    QSignalSpy counts(filtered, &UserInterface::FilteredPortModel::countChanged);
    // The new filter applies at once, without a return to the event loop: the count is read
    // directly after the call. PortNone further down matches no port.
    filtered->setPortTypeFilter(UserInterface::FilteredPortModel::PortLocal);
    EXPECT_EQ(filtered->count(), 1);
    EXPECT_EQ(filtered->itemAt(0)->portType(), Port::PortLocal);
    EXPECT_GE(counts.count(), 1);
    filtered->setPortTypeFilter(UserInterface::FilteredPortModel::PortNone);
    EXPECT_EQ(filtered->count(), 0);
    // Without a source model, asking for an item must still be harmless and give null.
    filtered->setPortModel(nullptr);
    EXPECT_EQ(filtered->itemAt(0), nullptr);
}

TEST_F(CardSlotProgramTest, AnEmulatedCardChosenInTheFrontEndReachesThePortThroughTheRealController)
{
    Port *wrexa2 = nullptr;
    // The port is looked up by name, as the program also has internal and local ports and its
    // order is not fixed here.
    for (int i = 0; i < io->ports()->count(); ++i) {
        if (io->ports()->portAt(i)->name() == "WREXA 2")
            wrexa2 = io->ports()->portAt(i);
    }
    ASSERT_NE(wrexa2, nullptr);
    // Card slots conform their ports once a session is loaded.
    run.loadCleanSession();
    WrexaCard *card = controller->wrexaCardFor(wrexa2);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(wrexa2->isConnected());
    // Attached before the card is chosen, so that the change to connected cannot be missed.
    QSignalSpy connected(wrexa2, &Port::isConnectedChanged);

    controller->connectWrexaCard(1, Port::Aes);
    // The card's answer arrives asynchronously, so qWaitFor keeps the event loop running until
    // both the card type and the port have followed. The ten seconds are an upper limit, and the
    // wait ends as soon as the condition holds.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return card->wrexaCardType() == WrexaCard::Aes && wrexa2->isConnected(); }, 10000));
    EXPECT_EQ(card->cardName(), "Aes");
    EXPECT_TRUE(QTest::qWaitFor([&] { return connected.count() >= 1; }, 10000));
    // Waited for separately, since the devices may appear later than the connection itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return wrexa2->devices()->count() > 0; }, 10000));
    EXPECT_TRUE(wrexa2->devices()->haveInputs());

    // The emulated card goes, and the slot lets go of it at once rather than after its timeout.
    controller->disconnectWrexaCard(1);
    // Two different calls in spite of their names: the one above takes the emulated card out of
    // slot index 1, this one asks the card-slot controller to disconnect the slot of the port.
    controller->disconnectCard(wrexa2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !card->connected() && !wrexa2->isConnected(); }, 10000));
}

// The program started twice over one settings file and one session folder, as a user quits and starts
// it again.
class CardSlotRestartTest : public testing::Test
{
protected:
    // A started program with its card-slot front end made, as start-up makes it before the first load.
    std::unique_ptr<AppTest::ProgramRun> startProgram()
    {
        auto run = std::make_unique<AppTest::ProgramRun>(notices);
        // Called for its effect, so the returned pointer is dropped. The front end has to exist
        // before the session is loaded.
        run->resolver->uiWrexaController(&run->application);
        return run;
    }

    static WrexaController *frontEnd(AppTest::ProgramRun &run)
    {
        return run.resolver->uiWrexaController(&run.application);
    }

    static Port *port(AppTest::ProgramRun &run, const QString &name)
    {
        UserInterface::PortModel *const ports = run.resolver->ioModel(&run.application)->ports();
        for (int i = 0; i < ports->count(); ++i) {
            if (ports->portAt(i)->name() == name)
                return ports->portAt(i);
        }
        // Null when no port has the name. The polling check below accepts that as "not yet".
        return nullptr;
    }

    // The slot's port is connected to a card of that type.
    static bool holds(AppTest::ProgramRun &run, const QString &portName, WrexaCard::WrexaCardType type)
    {
        // Every step tolerates a missing port or card, so this can be polled while the program is
        // still settling. The card's state and the port's must agree before it is true.
        Port *const slot = port(run, portName);
        WrexaCard *const card = slot ? frontEnd(run)->wrexaCardFor(slot) : nullptr;
        return card && card->connected() && card->wrexaCardType() == type && slot->isConnected();
    }

    // The card put into the slot through the front end.
    static void setUp(AppTest::ProgramRun &run, ushort slot, int portDeviceType,
                      WrexaCard::WrexaCardType type)
    {
        // The two type parameters name the same card in two enums, one for the request and one for
        // the result. Slot 0 is awaited as "WREXA 1". A failed ASSERT leaves only this helper, so
        // callers wrap it in ASSERT_NO_FATAL_FAILURE to end the test as well.
        frontEnd(run)->connectWrexaCard(slot, portDeviceType);
        ASSERT_TRUE(
            AppTest::settleUntil([&] { return holds(run, QStringLiteral("WREXA %1").arg(slot + 1), type); }));
    }

    // The settings and the session folder belong to the fixture and not to a program, which is
    // what lets a second program find what the first one left.
    UiTest::SettingsSandbox sandbox;
    DatabaseTest::TemporarySessionDirectory folder;
    AppTest::Notices notices;
};

TEST_F(CardSlotRestartTest, AnEmulatedCardIsInItsSlotAgainAfterARestart)
{
    {
        // The inner block ends the first program before the second starts. Without it both would
        // run at once over the same settings and session.
        const auto run = startProgram();
        run->loadSession();
        ASSERT_NO_FATAL_FAILURE(setUp(*run, 0, Port::Dante, WrexaCard::Dante));
    }

    const auto run = startProgram();
    run->loadSession();
    // Nothing is chosen in this second run, so a card in the slot can have come only from what the
    // first run kept.
    EXPECT_TRUE(AppTest::settleUntil([&] { return holds(*run, "WREXA 1", WrexaCard::Dante); }))
        << "the card chosen before the restart is back in its slot";
    WrexaCard *const other = frontEnd(*run)->wrexaCardFor(port(*run, "WREXA 2"));
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->connected()) << "the other slot stays empty";
}

// A restored card is handed to its emulator before any card the user chooses: once the user's card
// shows, a restored card would have shown too.
TEST_F(CardSlotRestartTest, AnUnreadableOrEmptiedChoiceStartsEmpty)
{
    // Written before the program starts. The temporary QSettings object writes its value out when
    // it is destroyed at the end of the statement.
    QSettings("Tervane", "DesktopSettings").setValue("wrexa2_emulated_card", "a card");
    {
        const auto run = startProgram();
        run->loadSession();
        ASSERT_NO_FATAL_FAILURE(setUp(*run, 0, Port::Aes, WrexaCard::Aes));
        EXPECT_FALSE(frontEnd(*run)->wrexaCardFor(port(*run, "WREXA 2"))->connected())
            << "an unreadable choice leaves its slot empty";
        // Slot 0 has held a card by now, so this tests a choice that was made and then withdrawn,
        // not a slot left alone. The card put into slot 1 afterwards takes the place of the
        // unreadable entry.
        frontEnd(*run)->disconnectWrexaCard(0);
        ASSERT_TRUE(AppTest::settleUntil([&] { return !port(*run, "WREXA 1")->isConnected(); }));
        ASSERT_NO_FATAL_FAILURE(setUp(*run, 1, Port::LineIn, WrexaCard::LineIn));
    }

    const auto run = startProgram();
    run->loadSession();
    // Waiting for the restored card in slot 1 comes first. Checked straight after loading, slot 0
    // could look empty merely because restoring had not got that far.
    EXPECT_TRUE(AppTest::settleUntil([&] { return holds(*run, "WREXA 2", WrexaCard::LineIn); }));
    EXPECT_FALSE(frontEnd(*run)->wrexaCardFor(port(*run, "WREXA 1"))->connected())
        << "the emptied slot stays empty";
}

} // namespace
