/*
 * Checks the wrappers that show the console's I/O as a tree: ports hold device models, devices
 * hold card models, and cards hold receiver and sender sockets. `CoreRig` and `CardSlot` build the
 * core side, the factories in `ui` wrap it, and the tests then compare both sides or change the
 * core and watch the wrappers' signals. A port builds its device model when it is created; later
 * core changes reach that model through a `PortUpdater`. Wrappers do not keep their core devices
 * alive, so a test has to hold on to these itself. The last test stands apart and checks the
 * monitor of free processing counts.
 */
#include "tests/ui/IoTreeTestSupport.h"
#include "tests/ui/LayoutFixture.h"

#include "ui/io/iotree/Card.h"
#include "ui/io/iotree/CardModel.h"
#include "ui/io/iotree/ConsoleLimitMonitor.h"
#include "ui/io/iotree/Headphones.h"
#include "ui/io/iotree/HeadphonesFactory.h"
#include "ui/io/iotree/IIODevice.h"
#include "ui/io/iotree/IODeviceModel.h"
#include "ui/io/iotree/IOModel.h"
#include "ui/io/iotree/IOModelFactory.h"
#include "ui/io/iotree/Port.h"
#include "ui/io/iotree/PortModel.h"
#include "ui/io/iotree/PortUpdater.h"
#include "ui/io/sockets/ReceiverSocket.h"
#include "ui/io/sockets/ReceiverSocketModel.h"
#include "ui/io/sockets/SenderSocket.h"
#include "ui/io/sockets/SenderSocketModel.h"

#include "assembly/console/ConsoleSettings.h"
#include "model/ConsoleLimitMonitor.h"
#include "model/io/HeadphoneController.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace UserInterface;
using IoTreeSupport::CoreRig;

using IoTreeSupport::watch;

// Members are destroyed in reverse order, so `owner` goes first and takes the objects parented to
// it along while the factories and core devices still exist.
class IoTreeTest : public testing::Test
{
protected:
    // The parameter hides the member `devices`; what is moved into the port is the caller's list.
    Port *portOver(Orvenna::Core::Port::Devices devices)
    {
        return ui.ports.create(CoreRig::localPort(std::move(devices)), &owner);
    }
    // The device is stored first because the wrapper does not keep it alive. Without that it could
    // expire as soon as the helper returned, and the model would have nothing to read.
    CardModel *cardsOf(std::shared_ptr<OrvennaCore::IODevice> device)
    {
        devices.push_back(device);
        return ui.cardModels.create(device, &owner);
    }
    IIODevice *deviceOf(std::shared_ptr<OrvennaCore::IODevice> device)
    {
        devices.push_back(device);
        return ui.devices.create(device, &owner);
    }

    CoreRig core;
    IoTreeSupport::UiIoFactories ui;
    std::vector<std::shared_ptr<OrvennaCore::IODevice>> devices;
    QObject owner;
};

TEST_F(IoTreeTest, APortShowsItsDevicesButHidesTheMatrixAndSkipsInsertsAndSideChains)
{
    // `core.card` takes number, type, receiver count and sender count. Of the five devices two are
    // shown and one, of type 8, is kept as hidden; those of types 4 and 5 appear in neither list.
    Port *port =
        portOver({CoreRig::device(1, {core.card(1, 2, 2, 2)}), CoreRig::device(8, {core.card(1, 6, 8, 0)}),
                  CoreRig::device(4), CoreRig::device(5), CoreRig::device(9, {core.card(1, 1, 0, 4)})});
    IODeviceModel *model = port->devices();
    const auto tester = watch(model);

    ASSERT_EQ(model->count(), 2);
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->deviceAt(0)->deviceType(), DeviceTypeClass::LocalIO);
    EXPECT_EQ(model->deviceAt(1)->deviceType(), DeviceTypeClass::SignalGenerator);
    ASSERT_EQ(model->hiddenDevices().size(), 1);
    EXPECT_EQ(model->hiddenDevices().first()->deviceType(), DeviceTypeClass::Matrix);
    // `Qt::UserRole + 1` is the role that delegates reach by the name "device"; it must give the
    // same wrapper as `deviceAt`.
    EXPECT_EQ(model->data(model->index(1), Qt::UserRole + 1).value<IIODevice *>(), model->deviceAt(1));
    EXPECT_EQ(model->roleNames().value(Qt::UserRole + 1), "device");
    EXPECT_TRUE(model->haveInputs());
    EXPECT_TRUE(model->haveOutputs());
    for (int index : {-1, 2})
        EXPECT_EQ(model->deviceAt(index), nullptr) << index;

    // Shown again at the end, hidden again as it was.
    IIODevice *matrix = model->hiddenDevices().first();
    QSignalSpy counts(model, &IODeviceModel::countChanged);
    // The matrix sat second in the port's list but comes back at row 2, after the devices already
    // shown. The count goes from 2 to 3 and back to 2, which makes two signals, the last carrying
    // 2.
    model->setDeviceHidden(matrix, false);
    EXPECT_EQ(model->deviceAt(2), matrix);
    EXPECT_TRUE(model->hiddenDevices().isEmpty());
    model->setDeviceHidden(matrix, true);
    EXPECT_EQ(model->count(), 2);
    EXPECT_EQ(counts.count(), 2);
    EXPECT_EQ(counts.last().at(0).toInt(), 2);
}

TEST_F(IoTreeTest, DeviceNamesFollowTheCoreTypeThePortDeviceTypeAndThePortNumber)
{
    // The type shown is usually the core type, but 24 appears as 19. For the same core type the
    // port device type can decide the name: 30 with 1 ends in "Port A", 30 with 2 in "Port B".
    // Types without a name, such as 34, give empty text.
    const struct
    {
        int coreType;
        int portDeviceType;
        int shownType;
        const char *name;
        const char *shortName;
    } cases[] = {
        {24, 3, 19, "HosvarRack", "HosvarRack"},
        {30, 1, 30, "Yarnic-Rack (Port A)", "Yarnic-Rack (Port A)"},
        {30, 2, 30, "Yarnic-Rack (Port B)", "Yarnic-Rack (Port B)"},
        {29, 0, 29, "Juvelt-Rack (Port A)", "Juvelt-Rack (Port A)"},
        {20, 17, 20, "Dante 64", "Dante 64"},
        {20, 10, 20, "Dante", "Dante"},
        {2, 2, 2, "Graphic EQs", "GEQs"},
        {17, 3, 17, "Gavrin-Mini Rack", "Gavrin-Min R"},
        {32, 18, 32, "KLANG", "KLANG"},
        {0, 0, 0, "", ""},
        {34, 0, 34, "", ""},
    };
    for (const auto &c : cases) {
        // Adds the expected name to a failure message, since the assertions below are shared by
        // the rows.
        SCOPED_TRACE(c.name);
        // The core device reports the port number it was made for with its port device type.
        IIODevice *device = deviceOf(CoreRig::device(c.coreType, {}, c.portDeviceType));
        EXPECT_EQ(int(device->deviceType()), c.shownType);
        EXPECT_EQ(device->deviceName(), QString::fromUtf8(c.name));
        EXPECT_EQ(device->deviceNameShort(), QString::fromUtf8(c.shortName));
    }
}

TEST_F(IoTreeTest, AnExpiredDeviceGivesNeutralAnswers)
{
    // The local `core` hides the fixture member, hence `this->core` for the card. The device is
    // wrapped without `deviceOf`, which would store a second strong pointer and stop the reset
    // below from ending its life.
    auto core = CoreRig::device(1, {this->core.card(0, 2, 0, 8)});
    IIODevice *device = ui.devices.create(core, &owner);
    EXPECT_FALSE(device->cardCountDiffers());
    // A rack shows its positions, not its cards.
    EXPECT_TRUE(deviceOf(CoreRig::device(16, {this->core.card(0, 2, 0, 8)}))->cardCountDiffers());
    core.reset();

    EXPECT_EQ(device->deviceType(), DeviceTypeClass::None);
    EXPECT_TRUE(device->deviceName().isEmpty());
    // This answer flips from false to true when the device expires, whereas `conformsToHardware`
    // stays true, so a device that has gone is not reported as a mismatch.
    EXPECT_TRUE(device->cardCountDiffers());
    EXPECT_TRUE(device->conformsToHardware());
    // An empty pointer still gives a usable model with no rows, so callers need no null check on
    // the model.
    EXPECT_EQ(ui.cardModels.create(std::weak_ptr<OrvennaCore::IIODevice>(), &owner)->count(), 0);
}

TEST_F(IoTreeTest, PlainDevicesShowTheirCardsInNumberOrderWithoutHeadphones)
{
    // Cards 3, 1, 2 and 0 go in and 0, 2 and 3 come out. Number 1, the one of type 5, is left out,
    // so row 1 holds card 2.
    CardModel *cards = cardsOf(CoreRig::device(
        1, {core.card(3, 2, 0, 4), core.card(1, 5, 2, 0), core.card(2, 3, 8, 0), core.card(0, 4, 1, 1)}));
    const auto tester = watch(cards);

    ASSERT_EQ(cards->count(), 3);
    EXPECT_EQ(cards->itemAt(0)->inputCardNumber(), 0);
    EXPECT_EQ(cards->itemAt(1)->inputCardNumber(), 2);
    EXPECT_EQ(cards->itemAt(2)->inputCardNumber(), 3);
    EXPECT_EQ(cards->itemAt(1)->outputCardType(), CardTypeClass::AnalogOutCard);
    EXPECT_EQ(cards->roleNames().value(Qt::UserRole + 1), "card");
    for (int index : {-1, 3})
        EXPECT_EQ(cards->itemAt(index), nullptr) << index;

    // Channel outputs hand out their senders only.
    CardModel *outputs = cardsOf(CoreRig::device(3, {core.card(1, 6, 4, 4)}));
    EXPECT_FALSE(outputs->itemAt(0)->hasReceiverSockets());
    EXPECT_TRUE(outputs->itemAt(0)->hasSenderSockets());
    EXPECT_EQ(outputs->senderSocketCountAt(0), 4);
    EXPECT_EQ(outputs->receiverSocketCountAt(0), 0);
    // A row that does not exist gives -1, which keeps it apart from an existing card without
    // receivers, which gives 0.
    EXPECT_EQ(outputs->receiverSocketCountAt(1), -1);

    // Cards without senders make no inputs.
    IODeviceModel *onlyOutputs = portOver({CoreRig::device(1, {core.card(1, 3, 8, 0)})})->devices();
    EXPECT_FALSE(onlyOutputs->haveInputs());
    EXPECT_TRUE(onlyOutputs->haveOutputs());
}

TEST_F(IoTreeTest, SocketLookUpsOfACardModelAcceptTheLastSocketOfThePreviousCard)
{
    // The socket counts differ from card to card, so a look-up that lands on the wrong card gives
    // a different result or null.
    CardModel *cards =
        cardsOf(CoreRig::device(1, {core.card(0, 4, 2, 2), core.card(1, 4, 3, 1), core.card(2, 4, 1, 1)}));
    Card *second = cards->itemAt(1);

    // The arguments are card row and socket index. Index -1 steps back to the last socket of the
    // card before: from row 2 that is card 1, receiver 2 of its three, or sender 0 as it has just
    // one.
    EXPECT_EQ(cards->receiverSocket(2, -1), second->receiverSocketAt(2));
    EXPECT_NE(cards->receiverSocket(2, -1), nullptr);
    EXPECT_EQ(cards->senderSocket(2, -1), second->senderSocketAt(0));
    // Row 0 has no card before it, so -1 finds nothing.
    EXPECT_EQ(cards->receiverSocket(0, -1), nullptr);
    EXPECT_EQ(cards->receiverSocket(1, 1), second->receiverSocketAt(1));
    EXPECT_EQ(cards->receiverSocket(3, 0), nullptr);
    EXPECT_EQ(cards->senderSocket(-1, 0), nullptr);
    EXPECT_EQ(second->receiverSocketAt(3), nullptr);
    EXPECT_EQ(second->receiverSocketAt(-1), nullptr);
    EXPECT_EQ(second->senderSocketAt(1), nullptr);

    // A disabled socket leaves the shown rows.
    ReceiverSocket *first = second->receiverSocketAt(0);
    // The card started with three receivers. Disabling the first leaves two, and the rest move up,
    // so index 0 now means another socket.
    first->setEnabled(false);
    EXPECT_EQ(cards->receiverSocketCountAt(1), 2);
    EXPECT_NE(second->receiverSocketAt(0), first);
}

TEST_F(IoTreeTest, RackPositionsPairInputAndOutputCardsByTheRackLayout)
{
    constexpr int Empty = CardTypeClass::Empty;
    constexpr int Invalid = CardTypeClass::InvalidCardType;
    // Type 18 marks a missing card: position 0's output card is gone, its input card has senders.
    CardModel *nano =
        cardsOf(CoreRig::device(18, {core.card(0, 2, 0, 8), core.card(1, 2, 0, 8), core.card(8, 3, 8, 0)}));
    const auto tester = watch(nano);
    ASSERT_EQ(nano->count(), 2);
    EXPECT_EQ(nano->itemAt(0)->inputCardType(), CardTypeClass::AnalogInCard);
    EXPECT_EQ(nano->itemAt(0)->outputCardType(), Invalid);
    EXPECT_EQ(nano->itemAt(0)->inputCardNumber(), 1);
    EXPECT_EQ(nano->itemAt(0)->outputCardNumber(), 8);
    EXPECT_EQ(nano->itemAt(1)->outputCardType(), CardTypeClass::AnalogOutCard);
    EXPECT_EQ(nano->itemAt(1)->receiverSockets().size(), 8);
    EXPECT_EQ(nano->itemAt(1)->senderSockets().size(), 8);

    // The same gap on a rack that does not mark missing cards stays Empty.
    CardModel *gavrin = cardsOf(CoreRig::device(16, {core.card(0, 2, 0, 8)}));
    // The rack has seven positions although one card is present, because rows follow the layout
    // and not the cards. The last position shows output number 14, from 6 + 7 + 1.
    ASSERT_EQ(gavrin->count(), 7);
    EXPECT_EQ(gavrin->itemAt(0)->outputCardType(), Empty);
    EXPECT_EQ(gavrin->itemAt(1)->inputCardType(), Empty);
    EXPECT_EQ(gavrin->itemAt(6)->outputCardNumber(), 14);

    // The Lumbra rack pairs two of its four positions; the others are single.
    CardModel *lumbra = cardsOf(CoreRig::device(14, {core.card(0, 2, 0, 8), core.card(3, 2, 0, 8)}));
    ASSERT_EQ(lumbra->count(), 4);
    EXPECT_EQ(lumbra->itemAt(1)->outputCardNumber(), 9);
    // A position without an output side gives type None and number 0. Position 2 also lacks its
    // input card, but as that side exists in the layout it reads Empty.
    EXPECT_EQ(lumbra->itemAt(2)->outputCardType(), CardTypeClass::None);
    EXPECT_EQ(lumbra->itemAt(2)->outputCardNumber(), 0);
    EXPECT_EQ(lumbra->itemAt(2)->inputCardType(), Empty);
    EXPECT_EQ(lumbra->itemAt(3)->inputCardType(), CardTypeClass::AnalogInCard);
}

TEST_F(IoTreeTest, AnAnetOutputOfSixteenReceiversTakesOverTheNextRackPosition)
{
    // Tries the start, the middle and the last position that still has a neighbour after it.
    for (int position : {0, 2, 5}) {
        SCOPED_TRACE(position);
        OrvennaCore::IODevice::Cards rack;
        // Fills the input side of all seven positions, core numbers 0 to 6, so that just the
        // output side varies.
        for (int i = 0; i < 7; ++i)
            rack.push_back(core.card(ushort(i), 2, 0, 8));
        // Output cards start at core number 7, so this one lands at `position`. Its 16 receivers
        // are what makes it take up two places.
        rack.push_back(core.card(ushort(position + 7), CardTypeClass::AviomAnetCard, 16, 0));
        CardModel *cards = cardsOf(CoreRig::device(19, rack));

        ASSERT_EQ(cards->count(), 7);
        Card *anet = cards->itemAt(position);
        EXPECT_EQ(anet->outputCardType(), CardTypeClass::AviomAnetCard);
        // For position 2 the core number is 9 and the number shown is 10.
        EXPECT_EQ(anet->outputCardNumber(), position + 8);
        if (position + 1 < 7) {
            Card *next = cards->itemAt(position + 1);
            // The neighbour loses its output side alone: its input card keeps its normal number,
            // for position 2 the value 4.
            EXPECT_EQ(next->inputCardNumber(), position + 2);
            EXPECT_EQ(next->outputCardNumber(), 0);
            EXPECT_EQ(next->outputCardType(), CardTypeClass::None);
        }
        // Numbering resumes as if nothing had been skipped: for position 2, row 4 shows 12. For
        // position 5 there is no such row, so the check is passed over.
        if (position + 2 < 7) {
            EXPECT_EQ(cards->itemAt(position + 2)->outputCardNumber(), position + 10);
        }
    }
}

TEST_F(IoTreeTest, PortSearchesFindDevicesAndTheMatchingSocketOfTheOtherKind)
{
    // The first card has sockets of both kinds, while the other two have senders alone, so a
    // search for a matching receiver can succeed on the first and has to fail on the second.
    auto first = core.card(1, 4, 2, 2);
    auto second = core.card(2, 4, 0, 2);
    auto other = core.card(1, 2, 0, 3);
    Port *port = portOver({CoreRig::device(1, {first, second}, 2, 1), CoreRig::device(6, {other}, 2, 2)});
    IIODevice *localIo = port->devices()->deviceAt(0);
    IIODevice *aes = port->devices()->deviceAt(1);
    Card *firstCard = localIo->cards()->itemAt(0);
    Card *secondCard = localIo->cards()->itemAt(1);

    SenderSocket *sender = firstCard->senderSocketAt(1);
    ReceiverSocket *receiver = firstCard->receiverSocketAt(1);
    EXPECT_EQ(port->findDeviceForSenderSocket(sender), localIo);
    EXPECT_EQ(port->findDeviceForReceiverSocket(receiver), localIo);
    EXPECT_EQ(port->findDeviceForSenderSocket(aes->cards()->itemAt(0)->senderSocketAt(2)), aes);
    // The partner is the socket with the same number on the same card: sender 1 pairs with
    // receiver 1, and the search works in both directions.
    EXPECT_EQ(port->findReceiverForSenderSocket(sender), receiver);
    EXPECT_EQ(port->findSenderForReceiverSocket(receiver), sender);
    // A card without receivers of that number passes the search on; nothing matches then.
    EXPECT_EQ(port->findReceiverForSenderSocket(secondCard->senderSocketAt(0)), nullptr);
    // Null input gives null, so callers may pass on the result of a failed look-up unchecked.
    EXPECT_EQ(port->findDeviceForSenderSocket(nullptr), nullptr);
    EXPECT_EQ(port->findSenderForReceiverSocket(nullptr), nullptr);

    // A port finds sockets of its own devices; a receiver that lives on another port gives null.
    Port *elsewhere = portOver({});
    EXPECT_EQ(elsewhere->findDeviceForReceiverSocket(receiver), nullptr);
}

TEST_F(IoTreeTest, ALocalPortHasNoCardSlotSettings)
{
    Port *port = portOver({CoreRig::device(1, {core.card(1, 4, 1, 1)})});
    // The spies are connected before the writes, so a signal sent for an ignored setting would be
    // counted.
    QSignalSpy modes(port, &Port::socketControlModeChanged);
    QSignalSpy transmit(port, &Port::madiTransmitModeChanged);

    // These three writes must have no effect: the control mode still reads Full and the transmit
    // mode Auto, and neither signals.
    port->setSocketControlMode(Port::ReadOnly);
    port->setMadiTransmitMode(Port::Madi48K);
    port->setWrexaCardOperationMode(Port::Redundant);

    EXPECT_EQ(port->name(), "Local I/O");
    EXPECT_EQ(port->number(), 1);
    EXPECT_EQ(port->portType(), Port::PortLocal);
    EXPECT_EQ(port->socketControlMode(), Port::Full);
    EXPECT_EQ(port->madiTransmitMode(), Port::Auto);
    EXPECT_FALSE(port->madiTransmitModeSetToFixed());
    EXPECT_FALSE(port->hasSocketControlMode());
    EXPECT_TRUE(port->isConnected());
    EXPECT_TRUE(port->conformsToHardware());
    EXPECT_TRUE(port->connectedDeviceSupported());
    EXPECT_FALSE(port->currentDeviceNotSupported());
    EXPECT_EQ(port->wrexaPort(), nullptr);
    EXPECT_EQ(modes.count(), 0);
    EXPECT_EQ(transmit.count(), 0);
}

TEST_F(IoTreeTest, ACardSlotPortRelaysItsCoreSignalsAndHandsWritesToTheCore)
{
    // The slot number shows up both as the port number and in the port name.
    IoTreeSupport::CardSlot slot(2);
    Port *port = ui.ports.create(slot.scanner, &owner);
    QSignalSpy connected(port, &Port::isConnectedChanged);
    QSignalSpy contents(port, &Port::portContentsChanged);
    QSignalSpy controlMode(port, &Port::socketControlModeChanged);
    QSignalSpy deviceType(port, &Port::portDeviceTypeChanged);

    EXPECT_EQ(port->portType(), Port::PortWrexa);
    EXPECT_EQ(port->name(), "WREXA 2");
    EXPECT_EQ(port->number(), 2);
    EXPECT_FALSE(port->isConnected());
    // Setting a card type is what turns the port from not connected to connected. The signal may
    // come more than once, so the check is for at least one.
    slot.card->setCardType(20);
    EXPECT_TRUE(port->isConnected());
    EXPECT_GE(connected.count(), 1);

    slot.port->setPortDeviceType(3);
    EXPECT_EQ(deviceType.count(), 1);
    // Without a session the port keeps the free transmit mode.
    EXPECT_EQ(port->madiTransmitMode(), Port::Auto);
    EXPECT_FALSE(port->madiTransmitModeSetToFixed());
    // The core announces the mode without a new value being written here; the wrapper has to relay
    // the signal all the same.
    slot.port->notifySocketControlModeChanged();
    EXPECT_EQ(controlMode.count(), 1);
    slot.port->addDevice(CoreRig::device(13, {core.card(0, 0, 2, 2)}, 3));
    EXPECT_EQ(contents.count(), 1);
}

TEST_F(IoTreeTest, ThePortModelListsThePortsAndTellsOfChangedContents)
{
    // The slot port is the second row of the model, so a wrong row in the signal below would show
    // up as 0.
    IoTreeSupport::CardSlot slot(1);
    PortModel *ports = ui.portModels.create(
        {CoreRig::localPort({CoreRig::device(1, {core.card(1, 4, 1, 1)})}), slot.scanner}, &owner);
    const auto tester = watch(ports);
    QSignalSpy changed(ports, &QAbstractItemModel::dataChanged);

    ASSERT_EQ(ports->count(), 2);
    EXPECT_EQ(ports->portAt(1)->portType(), Port::PortWrexa);
    EXPECT_EQ(ports->data(ports->index(0), Qt::UserRole + 1).value<Port *>(), ports->portAt(0));
    EXPECT_FALSE(ports->data(ports->index(0), Qt::DisplayRole).isValid());
    EXPECT_EQ(ports->roleNames().value(Qt::UserRole + 1), "port");
    for (int index : {-1, 2})
        EXPECT_EQ(ports->portAt(index), nullptr) << index;

    // New contents in a port must mark its own row as changed, once, and leave the row of the
    // local port alone.
    slot.port->addDevice(CoreRig::device(13, {}, 3));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changed.first().at(1).toModelIndex().row(), 1);
}

TEST_F(IoTreeTest, ThePortUpdaterRebuildsEveryCoreDeviceWhenThePortChanges)
{
    IoTreeSupport::CardSlot slot(1);
    Port *port = ui.ports.create(slot.scanner, &owner);
    // Has to exist before the devices are added, as it listens to the port and rebuilds the model
    // on each change.
    PortUpdater updater(port, &ui.devices, &owner);
    IODeviceModel *model = port->devices();
    const auto tester = watch(model);

    slot.port->addDevice(CoreRig::device(13, {core.card(0, 0, 2, 2)}, 3, 1));
    slot.port->addDevice(CoreRig::device(8, {}, 3, 2));
    ASSERT_EQ(model->count(), 2);
    // Unlike the first build, the rebuild hides nothing.
    EXPECT_EQ(model->deviceAt(1)->deviceType(), DeviceTypeClass::Matrix);
    // A `QPointer` turns null when its object is deleted, so the test can ask later whether the
    // old wrapper still exists.
    QPointer<IIODevice> replaced = model->deviceAt(0);

    // Records both signals in one list, as two separate spies would not show which came first. The
    // count must be announced before `devicesUpdated`, and each just once.
    QStringList order;
    QObject::connect(model, &IODeviceModel::countChanged,
                     [&](int count) { order << QStringLiteral("count %1").arg(count); });
    QObject::connect(model, &IODeviceModel::devicesUpdated, [&] { order << QStringLiteral("updated"); });
    slot.port->clearDevices();

    EXPECT_EQ(model->count(), 0);
    EXPECT_EQ(order, QStringList({"count 0", "updated"}));
    // A delegate may still read the old wrapper until the event loop runs.
    EXPECT_FALSE(replaced.isNull());
    // No event loop runs in the test, so the pending `deleteLater` calls are delivered by hand.
    // Until then the replaced wrapper still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(replaced.isNull());
}

TEST_F(IoTreeTest, TheIoModelHoldsThePortsTheHeadphonesAndOneUpdaterPerPort)
{
    OrvennaCore::HeadphoneController controller;
    controller.addReceivers({core.sockets.receiver(90, 1, 1, 3, TestSupport::RealSockets::HeadphoneOutput)});
    HeadphonesFactory headphones(&controller);
    IOModelFactory factory(&ui.portModels, &headphones, &ui.devices);
    IoTreeSupport::CardSlot first(1);
    IoTreeSupport::CardSlot second(2);
    IOModel *model = factory.create(
        {CoreRig::localPort({CoreRig::device(1, {core.card(1, 4, 1, 1)})}), first.scanner, second.scanner},
        &owner);

    ASSERT_EQ(model->ports()->count(), 3);
    ASSERT_EQ(model->portUpdaters().size(), 3);
    // Updater and port share the same index, and the updaters are parented to the owner passed to
    // the factory.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(model->portUpdaters().at(i)->port(), model->ports()->portAt(i));
        EXPECT_EQ(model->portUpdaters().at(i)->parent(), &owner);
    }
    // Proves that the updaters are connected: the device goes into the second slot, which is row 2
    // after the local port and the first slot, and its model grows to one.
    second.port->addDevice(CoreRig::device(13, {}, 3));
    EXPECT_EQ(model->ports()->portAt(2)->devices()->count(), 1);

    // The trim lives in the controller; its changes come back as the wrapper's.
    QSignalSpy trims(model->headphones(), &Headphones::trimChanged);
    model->headphones()->setTrim(-6.0f);
    EXPECT_FLOAT_EQ(model->headphones()->trim(), controller.trim());
    EXPECT_FLOAT_EQ(model->headphones()->trim(), -6.0f);
    EXPECT_EQ(trims.count(), 1);
}

TEST_F(IoTreeTest, WrappersMayGoInAnyOrder)
{
    IoTreeSupport::CardSlot slot(1);
    Port *port = ui.ports.create(slot.scanner, &owner);
    PortUpdater updater(port, &ui.devices, nullptr);
    slot.port->addDevice(CoreRig::device(13, {core.card(0, 0, 2, 2)}, 3));
    IIODevice *device = port->devices()->deviceAt(0);
    ASSERT_NE(device, nullptr);

    // Deletes the card model from under its device. The device must notice and answer as if it had
    // no cards, not follow a stale pointer.
    delete device->cards();
    EXPECT_EQ(device->cards(), nullptr);
    EXPECT_FALSE(device->hasCardsWithSenderSockets());
    EXPECT_TRUE(device->cardCountDiffers());
    EXPECT_EQ(port->findDeviceForSenderSocket(nullptr), nullptr);

    // The port goes while its updater and the core slot still exist. The two core calls after it
    // would normally reach the port, so they check that no connection to the deleted object is
    // left.
    delete port;
    slot.port->clearDevices();
    slot.card->setCardType(20);
    // The updater has to see that its port is gone and report null.
    EXPECT_EQ(updater.port(), nullptr);
}

TEST(ConsoleLimitMonitorTest, EachLimitTypeSignalsItsOwnCount)
{
    Orvenna::Core::ConsoleLimitMonitor limits(std::make_shared<Orvenna::Core::ConsoleSettings>(nullptr));
    ConsoleLimitMonitor monitor(&limits, nullptr);
    QSignalSpy valvix(&monitor, &ConsoleLimitMonitor::freeValvixCountChanged);
    QSignalSpy multiband(&monitor, &ConsoleLimitMonitor::freeMultiBandDynamicsCountChanged);
    QSignalSpy delays(&monitor, &ConsoleLimitMonitor::freeSharcDelayCountChanged);
    QSignalSpy equalisers(&monitor, &ConsoleLimitMonitor::freeDynamicEqualiserCountChanged);

    // Each getter must read the limit of its own type, so the four are compared with the core one
    // by one.
    EXPECT_EQ(monitor.freeSharcDelayCount(), limits.freeCount(Orvenna::Core::SharcDelayLimit));
    EXPECT_EQ(monitor.freeValvixCount(), limits.freeCount(Orvenna::Core::ValvixLimit));
    EXPECT_EQ(monitor.freeMultibandDynamicsCount(), limits.freeCount(Orvenna::Core::MultiBandDynamicsLimit));
    EXPECT_EQ(monitor.freeDynamicEqualiserCount(), limits.freeCount(Orvenna::Core::DynamicEqualiserLimit));

    // Signals are public member functions in Qt, so the test can emit this one for the core object
    // without using up any real resource.
    emit limits.freeLimitCountChanged(Orvenna::Core::SharcDelayLimit);
    EXPECT_EQ(delays.count(), 1);
    EXPECT_EQ(valvix.count() + multiband.count() + equalisers.count(), 0);
    // The value 9 matches none of the four limits, so no spy may move. The sum of 1 is the delay
    // signal from the step before.
    emit limits.freeLimitCountChanged(static_cast<Orvenna::Core::ConsoleLimitType>(9));
    EXPECT_EQ(valvix.count() + multiband.count() + delays.count() + equalisers.count(), 1);
}

} // namespace
