/*
 * Tests the user interface wrappers of sender and receiver sockets: their names, their one-to-one
 * tie to core sockets, the proxy that stands for a receiver's current sender, the store of
 * receivers, the list models and the stereo gain nudge. Wrappers come from the fixture's factory,
 * and most changes are made on the core sockets to see whether they reach the wrapper. Routing is
 * the state these parts share: the proxy, the store's lookups and the stereo receiver read their
 * answers from it.
 */
#include "tests/ui/BlockTestSupport.h"
#include "tests/ui/SocketTestSupport.h"

#include "ui/io/sockets/AudioReceiver.h"
#include "ui/io/sockets/AudioReceiverFactory.h"
#include "ui/io/sockets/ReceiverSocket.h"
#include "ui/io/sockets/ReceiverSocketModel.h"
#include "ui/io/sockets/SenderSocket.h"
#include "ui/io/sockets/SenderSocketModel.h"
#include "ui/io/sockets/SenderSocketProxy.h"

#include "model/meters/IMeter.h"
#include "ui/channels/meters/IMeter.h"

#include "database/tables/SqlSocketInfo.h"
#include "io/cardslots/WrexaSenderSocket.h"
#include "model/channels/AudioReceiver.h"

#include <QMetaMethod>
#include <QSignalSpy>

#include <new>

namespace {

using UiBlocksTest::CheckedModel;
using UserInterface::ReceiverSocket;
using UserInterface::SenderSocket;

using SocketWrappersTest = UiBlocksTest::LocalSocketsTest;

TEST_F(SocketWrappersTest, NamesFollowTheSocketTypeNumberAndMode)
{
    const struct
    {
        int type;
        int mode;
        const char *name;
        const char *fullName;
    } cases[] = {{2, 0, "Mic", "Mic 12 "},
                 {2, 1, "Mic", "Mic 12 L"},
                 {3, 2, "Out", "Out 12 R"},
                 {5, 0, "AES In", "AES In 12 "},
                 {4, 4, "Headphones", "Headphones C"},
                 {0, 3, "Unknown", "Unknown S/C"}};
    for (const auto &c : cases) {
        auto core = sender(c.type, 12, c.mode);
        SenderSocket *socket = factory.createSenderSocket(core, &owner);
        EXPECT_EQ(socket->name(), c.name) << c.type;
        EXPECT_EQ(socket->fullName(), c.fullName) << c.type << " mode " << c.mode;
        EXPECT_EQ(socket->number(), 12);
    }
}

TEST_F(SocketWrappersTest, CardSocketsAreNamedByDeviceThenCardType)
{
    const struct
    {
        int socketType;
        int deviceType;
        int cardType;
        const char *name;
        int shownDeviceType;
    } cases[] = {{10, 23, 0, "Pellion In", 23}, {10, 1, 13, "ADAT In", 1},  {10, 1, 2, "Line In", 1},
                 {11, 27, 0, "ME Out", 27},     {10, 27, 0, "Line In", 27}, {11, 25, 15, "Dante Out", 25},
                 {10, 24, 0, "Line In", 19}};
    for (const auto &c : cases) {
        auto row = std::make_shared<OrvennaDatabase::SqlSocketInfo>(1, 1, 2, 1, c.socketType, 0, 4, 0, 0,
                                                                    c.deviceType, 0, c.cardType, 0);
        auto core = std::make_shared<OrvennaCore::WrexaSenderSocket>(
            &state, controller, QStringLiteral("/io/wrexa/1/4/signal"), 4, 0, 4, nullptr, 0, false, 3);
        // The constructor is given no socket type; the type, device and card that decide the name
        // come from this row.
        core->setSocketInfo(row);
        SenderSocket *socket = factory.createSenderSocket(core, &owner);
        EXPECT_EQ(socket->name(), c.name) << c.deviceType << "/" << c.cardType;
        EXPECT_EQ(socket->deviceType(), c.shownDeviceType);
    }
}

TEST_F(SocketWrappersTest, OneCoreSocketHasOneWrapperWhateverTheParent)
{
    auto core = sender(2, 1);
    QObject other;
    SenderSocket *first = factory.createSenderSocket(core, &owner);
    // The second request returns the existing wrapper and ignores the new parent, so the first
    // caller's owner decides how long it lives.
    EXPECT_EQ(factory.createSenderSocket(core, &other), first);
    EXPECT_EQ(first->parent(), &owner);

    auto receiverCore = receiver(1);
    QSignalSpy registered(&store, &UserInterface::ISocketStore::socketRegistered);
    ReceiverSocket *wrapper = factory.createReceiverSocket(receiverCore, &owner);
    EXPECT_EQ(factory.createReceiverSocket(receiverCore, &other), wrapper);
    // Only the making of a wrapper registers it; the repeated request adds no second entry.
    EXPECT_EQ(registered.count(), 1);
    EXPECT_EQ(store.allSockets(), QList<ReceiverSocket *>{wrapper});

    // A socket that no longer exists gets null, not an empty wrapper.
    std::weak_ptr<OrvennaCore::ISenderSocket> gone;
    EXPECT_EQ(factory.createSenderSocket(gone, &owner), nullptr);
}

TEST_F(SocketWrappersTest, ASocketMadeAtAFreedAddressGetsAWrapperOfItsOwn)
{
    // Fixed storage forces the second socket to the address of the first, which a heap allocation
    // could not promise.
    alignas(OrvennaCore::SenderSocket) unsigned char storage[sizeof(OrvennaCore::SenderSocket)];
    const auto construct = [&](quint16 number, int type) {
        auto *socket = new (storage) OrvennaCore::SenderSocket(&state, controller, QStringLiteral("/io/x"),
                                                               number, type, number, nullptr, 0, 3);
        // The deleter only runs the destructor, because the memory belongs to the array. The
        // reference count lives apart from the object, so old weak pointers still read as expired
        // once the address is used again.
        return std::shared_ptr<OrvennaCore::SenderSocket>(
            socket, [](OrvennaCore::SenderSocket *s) { s->~SenderSocket(); });
    };
    auto first = construct(1, 2);
    SenderSocket *stale = factory.createSenderSocket(first, &owner);
    first.reset();
    EXPECT_EQ(stale->name(), QString()) << "a wrapper whose socket is gone reads empty";

    auto second = construct(2, 3);
    ASSERT_EQ(static_cast<void *>(second.get()), static_cast<void *>(storage));
    SenderSocket *fresh = factory.createSenderSocket(second, &owner);
    // A lookup by address alone would hand back the stale wrapper; the factory must also notice
    // that its socket has gone.
    EXPECT_NE(fresh, stale);
    EXPECT_EQ(fresh->name(), "Out");
    EXPECT_EQ(fresh->socket().lock(), second);
    // Both wrappers belong to the same address, so the stale one's cleanup must not take out the
    // entry that now stands for the fresh one.
    delete stale;
    EXPECT_EQ(factory.createSenderSocket(second, &owner), fresh)
        << "the old wrapper's end keeps the new entry";
    delete fresh;
    second.reset();
}

TEST_F(SocketWrappersTest, TheProxyFollowsTheRouteAndAnnouncesEachChangeOnce)
{
    auto core = receiver(1);
    auto mic = sender(2, 5), aes = sender(5, 6);
    ReceiverSocket *wrapper = factory.createReceiverSocket(core, &owner);
    UserInterface::SenderSocketProxy *proxy = wrapper->senderSocket();
    // The order counts: the routes signal must stay last, since counts() drops the last entry, and
    // gainChanged must stay at index 4, which is read by position below.
    const char *announced[] = {"nameChanged",
                               "enabledChanged",
                               "modeChanged",
                               "socketControlModeChanged",
                               "gainChanged",
                               "phantomPowerChanged",
                               "trimChanged",
                               "padEnabledChanged",
                               "socketSwitchedToMicChanged",
                               "frequencyChanged",
                               "typeChanged",
                               "hasPropertyChanged",
                               "safeEnabledChanged",
                               "deviceTypeChanged",
                               "portTypeChanged",
                               "portNumberChanged",
                               "socketRoutesChanged"};
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const char *name : announced) {
        // Signals are looked up by name, so a misspelt entry gives an invalid method and a spy
        // that never counts.
        const QMetaMethod signal = proxy->metaObject()->method(
            proxy->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(QByteArray(name) + "()")));
        spies.push_back(std::make_unique<QSignalSpy>(proxy, signal));
    }
    // The routes signal also carries the old sender's route removal, which comes while the proxy still
    // stands for it; the retarget itself announces each of the 17 once.
    const auto counts = [&] {
        std::vector<int> result;
        for (const auto &spy : spies)
            result.push_back(spy->count());
        result.pop_back();
        return result;
    };

    // Routes through the wrapper, while the next step routes on the core socket; the proxy must
    // follow both alike.
    wrapper->setAudioSource(factory.createSenderSocket(mic, &owner));
    EXPECT_EQ(counts(), std::vector<int>(16, 1));
    EXPECT_EQ(spies.back()->count(), 1);
    EXPECT_EQ(proxy->fullName(), "Mic 5 ");
    EXPECT_TRUE(proxy->hasGainProperty());

    core->routeTo(aes);
    EXPECT_EQ(counts(), std::vector<int>(16, 2));
    // The number of route announcements is not fixed, so it is kept for comparison with the
    // repeated routing below.
    const int routes = spies.back()->count();
    EXPECT_GE(routes, 2);
    EXPECT_EQ(proxy->name(), "AES In");
    // The proxy and the sender's own wrapper both count as the routed sender, so callers may hold
    // either.
    EXPECT_TRUE(wrapper->isRoutedTo(proxy));
    EXPECT_TRUE(wrapper->isRoutedTo(factory.createSenderSocket(aes, &owner)));
    EXPECT_FALSE(wrapper->isRoutedTo(nullptr));

    core->routeTo(aes);
    EXPECT_EQ(counts(), std::vector<int>(16, 2)) << "the same sender again changes nothing";
    EXPECT_EQ(spies.back()->count(), routes);

    // gainChanged already stands at 2 from the two routings; a proxy still tied to the microphone
    // would make it 3.
    mic->setGain(20.0f);
    EXPECT_EQ(spies[4]->count(), 2) << "the old sender no longer reaches the proxy";

    aes->meter().lock()->setValue(90);
    EXPECT_EQ(proxy->meter()->value(), 90);
    // The sender's meter still holds 90, so reading 0 shows that the proxy let go of it.
    wrapper->setAudioSource(nullptr);
    EXPECT_EQ(proxy->meter()->value(), 0) << "an unrouted proxy shows no level";
    EXPECT_EQ(proxy->type(), UserInterface::SocketTypeClass::Internal);
    EXPECT_EQ(proxy->name(), QString());
    EXPECT_FALSE(proxy->hasGainProperty());
    EXPECT_FALSE(wrapper->isRouted());
}

TEST_F(SocketWrappersTest, TheStoreListsRoutedReceiversInRegistrationOrder)
{
    auto a = receiver(1), b = receiver(2);
    auto mic = sender(2, 1);
    ReceiverSocket *first = factory.createReceiverSocket(a, &owner);
    ReceiverSocket *second = factory.createReceiverSocket(b, &owner);
    SenderSocket *source = factory.createSenderSocket(mic, &owner);
    EXPECT_TRUE(store.receiversRoutedTo(source).isEmpty());
    EXPECT_EQ(source->receiverSocket(), nullptr);
    EXPECT_FALSE(source->isRouted());

    // Routed in the opposite order to registration, so a list built in routing order would fail
    // here.
    b->routeTo(mic);
    a->routeTo(mic);
    EXPECT_EQ(store.receiversRoutedTo(source), (QList<ReceiverSocket *>{first, second}));
    EXPECT_EQ(source->receiverSocketCount(), 2);
    EXPECT_EQ(source->receiverSocket(), first);
    // With two receivers the valid positions are 0 and 1; the checks sit just outside at both
    // ends.
    EXPECT_EQ(source->receiverSocketAt(-1), nullptr);
    EXPECT_EQ(source->receiverSocketAt(2), nullptr);

    // Destroying the wrapper is enough to unlist it, although its core socket is still alive and
    // routed.
    delete first;
    EXPECT_EQ(store.allSockets(), QList<ReceiverSocket *>{second});
}

TEST(SocketLifetimeTest, ASenderWrapperOutlivesItsStore)
{
    auto store = std::make_unique<UserInterface::SocketStore>();
    // The wrapper is given a plain pointer to the store and no core socket, so the queries below
    // hold only if it notices the store's end.
    UserInterface::SenderSocket sender({}, nullptr, store.get(), nullptr);
    store.reset();
    EXPECT_TRUE(sender.receiverSockets().isEmpty());
    EXPECT_EQ(sender.receiverSocketAt(0), nullptr);
}

TEST_F(SocketWrappersTest, TheEmptyReceiverIsSharedAndUnlisted)
{
    ReceiverSocket *empty = factory.emptyReceiverSocket(&owner);
    EXPECT_EQ(factory.emptyReceiverSocket(&owner), empty);
    EXPECT_EQ(empty->type(), UserInterface::SocketTypeClass::None);
    EXPECT_EQ(empty->name(), "Unknown");
    EXPECT_FALSE(empty->isRouted());
    // Requests share this placeholder, which stands for no socket, so it must not turn up among
    // the registered receivers.
    EXPECT_FALSE(store.allSockets().contains(empty));
}

TEST_F(SocketWrappersTest, SocketModelsHideDisabledSockets)
{
    std::vector<std::shared_ptr<OrvennaCore::ReceiverSocket>> cores;
    QList<ReceiverSocket *> wrappers;
    for (quint16 i = 0; i < 5; ++i) {
        cores.push_back(receiver(i));
        wrappers << factory.createReceiverSocket(cores.back(), &owner);
    }
    // Disabled before the model is built, so it is left out from the start: wrappers 0, 1, 2 and 4
    // fill the rows, and wrapper 4 sits at row 3.
    cores[3]->setEnabled(false);
    UserInterface::ReceiverSocketModel model(wrappers, &owner);
    CheckedModel checked(&model);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.itemAt(3), wrappers[4]);
    EXPECT_EQ(model.indexOf(wrappers[4]), 3);
    EXPECT_EQ(model.indexOf(wrappers[3]), -1);
    EXPECT_EQ(model.itemAt(4), nullptr);
    EXPECT_EQ(model.data(model.index(0, 0), Qt::UserRole + 2).toString(), wrappers[0]->name());
    // A role the model does not offer must give an invalid value.
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::UserRole + 5).isValid());

    cores[3]->setEnabled(true);
    EXPECT_EQ(model.rowCount(), 5);
    // Once enabled, the socket returns to its place in the original list, row 3, and pushes
    // wrapper 4 down instead of being appended.
    EXPECT_EQ(model.itemAt(3), wrappers[3]);

    QList<SenderSocket *> senders;
    auto mic = sender(2, 1), aes = sender(5, 2);
    senders << factory.createSenderSocket(mic, &owner) << factory.createSenderSocket(aes, &owner);
    UserInterface::SenderSocketModel senderModel(senders, &owner);
    CheckedModel checkedSenders(&senderModel);
    EXPECT_EQ(senderModel.indexOf(senders[1]), 1);
    EXPECT_EQ(senderModel.indexOf(wrappers[0]), -1) << "a receiver is not in a sender list";
}

TEST_F(SocketWrappersTest, InputGainNudgeKeepsBothSidesEqual)
{
    auto left = receiver(1), right = receiver(2);
    OrvennaCore::AudioReceiver core(left, right);
    UserInterface::AudioReceiverFactory receivers(&factory);
    UserInterface::AudioReceiver *wrapper = receivers.create(&core, &owner);
    auto leftMic = sender(2, 1), rightMic = sender(2, 2);
    QSignalSpy routed(wrapper, &UserInterface::AudioReceiver::isRoutedChanged);
    left->routeTo(leftMic);
    right->routeTo(rightMic);
    EXPECT_TRUE(wrapper->isRouted());
    // Each side's routing is announced, even the second, when isRouted() is already true.
    EXPECT_EQ(routed.count(), 2);
    leftMic->setGain(10.0f);
    rightMic->setGain(30.0f);

    EXPECT_TRUE(wrapper->updateInputGain(2.0f));
    // Both sides land on 11, one above the left's 10; the right's 30 is overwritten, not nudged by
    // itself. A step of 2 is thus not added as it stands.
    EXPECT_FLOAT_EQ(leftMic->gain(), 11.0f);
    EXPECT_FLOAT_EQ(rightMic->gain(), 11.0f);
    EXPECT_FLOAT_EQ(wrapper->gain(), 11.0f);
    EXPECT_TRUE(wrapper->hasGainProperty());

    auto aes = sender(5, 3);
    left->routeTo(aes);
    // The left sender now has no gain, so the nudge is refused as a whole and the right side keeps
    // its 11.
    EXPECT_FALSE(wrapper->updateInputGain(2.0f));
    EXPECT_FLOAT_EQ(rightMic->gain(), 11.0f);

    // Without a core receiver the wrapper still answers, with a gain of 0, a frequency of 20 and
    // the shared empty socket, so callers need no null check on its sockets.
    UserInterface::AudioReceiver *none = receivers.create(nullptr, &owner);
    EXPECT_FALSE(none->isRouted());
    EXPECT_FLOAT_EQ(none->gain(), 0.0f);
    EXPECT_EQ(none->frequency(), 20);
    EXPECT_EQ(none->leftSocket(), factory.emptyReceiverSocket(&owner));
}

} // namespace
