/*
 * Checks how card-slot sockets, the cards that hold them and the devices that hold the cards
 * behave together. The sockets come from the real factory, which enters them in a registry and
 * gives them meters and recall scope; the test then places them in cards and the cards in devices.
 * Conformance tests compare this model with separately built hardware descriptions. Routing tests
 * read what the sockets report to a recording route controller and what a device clears on its
 * sockets.
 */
#include "io/cardslots/WrexaReceiverSocket.h"
#include "io/cardslots/WrexaSenderSocket.h"
#include "io/cardslots/WrexaSocketFactory.h"
#include "io/ports/Card.h"
#include "io/ports/IODevice.h"
#include "io/sockets/SocketRegistry.h"

#include "tests/io/SocketTestSupport.h"

#include "assembly/scopes/ScopeManager.h"
#include "model/io/HardwareCard.h"
#include "model/io/HardwareDevice.h"
#include "model/io/HardwareSocket.h"
#include "model/io/SocketConfiguration.h"
#include "model/meters/IMeter.h"
#include "model/meters/MeterFactory.h"
#include "model/meters/MeterStore.h"
#include "tests/support/ScopeTestDoubles.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace OrvennaCore;
using Orvenna::Core::HardwareCard;
using Orvenna::Core::HardwareDevice;
using Orvenna::Core::HardwareSocket;
using Orvenna::Core::SocketConfiguration;

// Plain integer codes shared by the model cards and the hardware descriptions. Conformance
// compares them, so both sides have to use the same ones.
constexpr int CardSlotPort = 2;
constexpr int LineInput = 10;
constexpr int LineOutput = 11;
constexpr int IOCard = 4;
constexpr int MadiDevice = 13;

// Card-slot sockets from the real factory, with the registry and recall scope it enters them in.
class CardAndDeviceTest : public testing::Test
{
protected:
    // A console input is a sender socket. The socket number is the hardware number plus one, and
    // the address contains the slot and the hardware number: input(3, 2) has socket number 4 and
    // the address /io/wrexa/2/3/signal.
    std::shared_ptr<WrexaSenderSocket> input(int hardwareNumber, int slot = 1)
    {
        return factory.createSenderSocket(SocketConfiguration(QStringLiteral("/io/wrexa/%1/").arg(slot),
                                                              quint16(hardwareNumber), LineInput,
                                                              quint16(hardwareNumber + 1), slot, true),
                                          nullptr);
    }
    // An output is a receiver socket, whose address ends in source instead of signal. Its
    // numbering follows input().
    std::shared_ptr<WrexaReceiverSocket> output(int hardwareNumber, int slot = 1)
    {
        return factory.createReceiverSocket(SocketConfiguration(QStringLiteral("/io/wrexa/%1/").arg(slot),
                                                                quint16(hardwareNumber), LineOutput,
                                                                quint16(hardwareNumber + 1), slot, false),
                                            nullptr);
    }
    std::shared_ptr<Card> card(ushort number, ReceiverSocketList receivers = {},
                               SenderSocketList senders = {})
    {
        // The card type is fixed to IOCard, so a hardware card has to be described with IOCard as
        // well to conform.
        return std::make_shared<Card>(CardSlotPort, number, IOCard, std::move(receivers), std::move(senders));
    }
    // The hardware card describing a model card with these inputs and outputs.
    static std::shared_ptr<HardwareCard> hardwareCard(ushort number, int cardType, std::vector<int> inputs,
                                                      std::vector<int> outputs)
    {
        // The sockets get the numbers n and n + 1, just as input() and output() give them, so a
        // description differs from the model only in what a test changes on purpose.
        auto described = std::make_shared<HardwareCard>(CardSlotPort, 1, 3, MadiDevice, 1, number, cardType);
        for (int n : inputs)
            described->addSocket(std::make_shared<HardwareSocket>(n, quint16(n + 1), 0, LineInput));
        for (int n : outputs)
            described->addSocket(std::make_shared<HardwareSocket>(n, quint16(n + 1), 0, LineOutput));
        return described;
    }

    // The factory gets only a plain pointer to this, so it must be declared before the factory to
    // outlive it.
    IoTest::FlagConsoleState state;
    std::shared_ptr<Orvenna::Core::SocketRegistry> registry =
        std::make_shared<Orvenna::Core::SocketRegistry>();
    // Shared with the scope manager, so that tests can look up the records a socket has changed.
    std::shared_ptr<InMemoryScopeRepository> scopes = std::make_shared<InMemoryScopeRepository>();
    std::shared_ptr<ScopeManager> scopeManager =
        std::make_shared<ScopeManager>(std::make_shared<InMemoryChannelScopeRepository>(), scopes);
    // The store behind the meter factory, kept here so that a meter can be found again by its id.
    std::shared_ptr<Orvenna::Core::MeterStore> meters = std::make_shared<Orvenna::Core::MeterStore>();
    // A plain member so that tests can read its list of calls. It must outlive the factory below.
    IoTest::RecordingRouteController routes;
    // Needs everything above and therefore stays last. The shared pointer to the route controller
    // has an empty deleter, because the fixture owns that object and a normal one would delete a
    // member.
    Orvenna::Core::WrexaSocketFactory factory{
        &state, std::shared_ptr<IoTest::RecordingRouteController>(&routes, [](auto *) {}),
        std::make_shared<MeterFactory>(meters, true), registry, scopeManager};
};

TEST_F(CardAndDeviceTest, TheSocketFactoryRegistersItsSocketsWithTheirMeters)
{
    // Different slots and numbers for the two sockets show that neither value is fixed: 2 and 3
    // for the sender, the default slot 1 and 5 for the receiver.
    const auto sender = input(3, 2);
    const auto receiver = output(5);
    EXPECT_EQ(sender->address(), QStringLiteral("/io/wrexa/2/3/signal"));
    EXPECT_EQ(receiver->address(), QStringLiteral("/io/wrexa/1/5/source"));
    EXPECT_EQ(sender->hardwareNumber(), 3);
    EXPECT_EQ(sender->socketNumber(), 4);
    EXPECT_EQ(sender->dataScope(), 3);
    EXPECT_EQ(registry->senderSockets().size(), 1u);
    EXPECT_EQ(registry->receiverSockets().size(), 1u);
    // The sockets hand out weak pointers, so a successful lock shows that something else keeps the
    // meters alive.
    const auto senderMeter = sender->meter().lock();
    const auto receiverMeter = receiver->meter().lock();
    ASSERT_NE(senderMeter, nullptr);
    ASSERT_NE(receiverMeter, nullptr);
    EXPECT_NE(senderMeter, receiverMeter);
    EXPECT_EQ(meters->findById(senderMeter->id()).lock(), senderMeter);

    // Routing reports two calls in order: first the old route is given up, with a dash because
    // there was none, then the new one is made.
    receiver->routeTo(sender);
    EXPECT_EQ(routes.calls, QStringList({"unrouted /io/wrexa/1/5/source -",
                                         "routed /io/wrexa/1/5/source /io/wrexa/2/3/signal"}))
        << "the receivers report to the factory's route controller";
}

TEST_F(CardAndDeviceTest, ASocketsRecallSafeFlagReachesTheRecordItWasGivenLater)
{
    const auto sender = input(0);
    const auto receiver = output(0);
    const auto senderRow = std::make_shared<IoTest::SocketInfoRow>(41, LineInput, MadiDevice);
    const auto receiverRow = std::make_shared<IoTest::SocketInfoRow>(42, LineOutput, MadiDevice);
    // The rows bring the ids 41 and 42. They are set before the flag, because the flag has to land
    // on the record of the id a socket has by then.
    sender->setSocketInfo(senderRow);
    receiver->setSocketInfo(receiverRow);

    sender->setSafeEnabled(true);
    receiver->setSafeEnabled(true);
    EXPECT_TRUE(scopes->record(0, ScopeManager::SenderSocketObjectKind, 41)->scopeEnabled());
    EXPECT_TRUE(scopes->record(0, ScopeManager::ReceiverSocketObjectKind, 42)->scopeEnabled());
    // The records under id 0 must stay off, or the flag would have gone to a record that belongs
    // to neither row.
    EXPECT_FALSE(scopes->record(0, ScopeManager::SenderSocketObjectKind, 0)->scopeEnabled());
    EXPECT_FALSE(scopes->record(0, ScopeManager::ReceiverSocketObjectKind, 0)->scopeEnabled());
}

TEST_F(CardAndDeviceTest, ACardConformsWhenTypeNumberAndEverySocketMatch)
{
    // One output and two inputs, so that a change in number, type or count of sockets can be tried
    // with everything else equal.
    const auto model = card(1, {output(0)}, {input(0), input(1)});
    struct Case
    {
        const char *name;
        std::shared_ptr<HardwareCard> described;
        bool conforms;
    };
    // Apart from the first, each row changes one thing. A missing socket and an extra one both
    // fail, so the match has to hold in both directions.
    const Case cases[] = {
        {"same sockets", hardwareCard(1, IOCard, {0, 1}, {0}), true},
        {"another card type", hardwareCard(1, 2, {0, 1}, {0}), false},
        {"another card number", hardwareCard(2, IOCard, {0, 1}, {0}), false},
        {"an input missing", hardwareCard(1, IOCard, {0}, {0}), false},
        {"an input of another number", hardwareCard(1, IOCard, {0, 2}, {0}), false},
        {"one socket more", hardwareCard(1, IOCard, {0, 1, 2}, {0}), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(model->conformsTo(*c.described), c.conforms) << c.name;

    // A card without sockets conforms to a description without sockets, but not to one that lists
    // an input.
    EXPECT_TRUE(card(3)->conformsTo(*hardwareCard(3, IOCard, {}, {})));
    EXPECT_FALSE(card(3)->conformsTo(*hardwareCard(3, IOCard, {0}, {})));
}

TEST_F(CardAndDeviceTest, ADeviceConformsWhenEveryCardHasItsHardwareAndEmptyPlacesNeedNone)
{
    IODevice device(CardSlotPort, 3, 1, MadiDevice, {card(4)});
    // Describes card 4 together with a card of type 0 and number 0, which stands for an empty
    // place. Only the device number and type vary between the calls.
    const auto withEmptyPlace = [](int deviceNumber, int deviceType) {
        return HardwareDevice(3, ushort(deviceNumber), deviceType,
                              {hardwareCard(0, 0, {}, {}), hardwareCard(4, IOCard, {}, {})}, true);
    };
    // The empty place has no model card and still does not break the match, while a real hardware
    // card without a model card does so further down.
    EXPECT_TRUE(device.conformsTo(withEmptyPlace(1, MadiDevice)));
    EXPECT_FALSE(device.conformsTo(withEmptyPlace(2, MadiDevice)));
    EXPECT_FALSE(device.conformsTo(withEmptyPlace(1, 14)));
    EXPECT_FALSE(device.conformsTo(HardwareDevice(3, 1, MadiDevice, {hardwareCard(5, IOCard, {}, {})}, true)))
        << "no hardware card of the model card's number";
    EXPECT_FALSE(
        device.conformsTo(HardwareDevice(3, 1, MadiDevice, {hardwareCard(4, IOCard, {0}, {})}, true)))
        << "the card itself does not conform";
    EXPECT_FALSE(device.conformsTo(HardwareDevice(
        3, 1, MadiDevice, {hardwareCard(4, IOCard, {}, {}), hardwareCard(5, IOCard, {}, {})}, true)))
        << "a hardware card without a model card";
}

TEST_F(CardAndDeviceTest, ADeviceKeepsItsCardsSortedAndOnce)
{
    const auto first = card(1);
    const auto second = card(2);
    // The cards are handed over in the wrong order so that the sorting by number can be seen.
    IODevice device(CardSlotPort, 3, 1, MadiDevice, {second, first});
    ASSERT_EQ(device.cardCount(), 2);
    EXPECT_EQ(device.card(0).lock(), first);
    EXPECT_EQ(device.card(1).lock(), second);
    // An index past the end or below zero yields an empty weak pointer, so callers have to check
    // the lock.
    EXPECT_TRUE(device.card(2).expired());
    EXPECT_TRUE(device.card(-1).expired());
    EXPECT_EQ(device.cardByNumber(2).lock(), second);

    // A card that is already there is not added twice.
    device.addCard(first);
    EXPECT_EQ(device.cardCount(), 2);
    const auto zero = card(0);
    // Card 0 sorts to the front, which moves the other cards up by one index.
    device.addCard(zero);
    EXPECT_EQ(device.card(0).lock(), zero);
    // The type comes first and the number second. Card 2 is found as IOCard, but not as a card of
    // type 2.
    EXPECT_TRUE(device.hasCard(IOCard, 2));
    EXPECT_FALSE(device.hasCard(2, 2));
    EXPECT_TRUE(device.hasCardNumber(0));
    EXPECT_FALSE(device.hasCardNumber(7));

    // An index out of range is ignored and all three cards stay. Index 0 then removes card 0,
    // since that is the first after sorting.
    device.removeCardAt(5);
    EXPECT_EQ(device.cardCount(), 3);
    device.removeCardAt(0);
    EXPECT_FALSE(device.hasCardNumber(0));
    EXPECT_FALSE(device.isEmpty());
}

TEST_F(CardAndDeviceTest, ADeviceFindsAndUnroutesTheSocketsOfItsCards)
{
    const auto sender = input(0);
    const auto receiver = output(0);
    // Made by the same factory but put in no card, so the device must not claim it.
    const auto outsider = input(1);
    IODevice device(CardSlotPort, 3, 1, MadiDevice, {card(1, {receiver}, {sender})});
    EXPECT_TRUE(device.containsSenderSocket(sender));
    EXPECT_TRUE(device.containsReceiverSocket(receiver));
    EXPECT_FALSE(device.containsSenderSocket(outsider));
    EXPECT_EQ(device.portType(), CardSlotPort);
    EXPECT_EQ(device.portDeviceType(), 3);

    receiver->routeTo(sender);
    // The spy has to exist before unrouteAll(), because it records only signals emitted after it
    // was made.
    QSignalSpy cleared(sender.get(), &ISenderSocket::clearAllCurrentSocketRoutings);
    // Both ends are cleared: the receiver loses its routed socket and the sender is told once to
    // drop its routings.
    device.unrouteAll();
    EXPECT_TRUE(receiver->routedSocket().expired());
    EXPECT_EQ(cleared.count(), 1);
}

} // namespace
