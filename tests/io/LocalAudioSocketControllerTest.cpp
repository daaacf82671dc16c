/*
 * Checks the messages LocalAudioSocketController sends when socket settings change or a receiver
 * is routed. Each test acts on the controller or on real sockets that use it, and a log attached
 * to the controller collects what goes out. The last test skips the log and builds the message
 * straight from a receiver.
 */
#include "io/sockets/LocalAudioSocketController.h"

#include "io/sockets/ReceiverSocket.h"
#include "io/sockets/SenderSocket.h"

#include "tests/io/SocketTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace IoTest;
using Orvenna::Core::LocalAudioSocketController;
using OrvennaCore::ReceiverSocket;
using OrvennaCore::SenderSocket;

class LocalAudioSocketControllerTest : public testing::Test
{
protected:
    std::shared_ptr<LocalAudioSocketController> controller = std::make_shared<LocalAudioSocketController>();
    // Members are built in the order they are declared, so the controller has to stay above the
    // log that takes its pointer.
    MessageLog log{controller.get()};
    FlagConsoleState state;
};

TEST_F(LocalAudioSocketControllerTest, SettingsBecomeIoMessages)
{
    struct Case
    {
        const char *name;
        std::function<void()> call;
        quint16 index;
        quint32 type;
        int parameter;
        QVariant value;
    };
    // The first argument of each call returns as the message index. The second influences how it
    // is addressed: trim goes out as parameter 30 for 4 and 60 for 11, and the frequency call with
    // 7 is sent with type 9 instead of 10.
    const Case cases[] = {
        {"gain", [this] { controller->setSocketGain(5, 2, 12.5f); }, 5, 10, 134, QVariant(12.5f)},
        {"phantom", [this] { controller->setSocketPhantomPower(5, 2, true); }, 5, 10, 131, QVariant(true)},
        {"headphone trim", [this] { controller->setSocketTrim(20, 4, -3.0f); }, 20, 10, 30, QVariant(-3.0f)},
        {"line trim", [this] { controller->setSocketTrim(2, 11, -3.0f); }, 2, 10, 60, QVariant(-3.0f)},
        {"generator frequency", [this] { controller->setSocketFrequency(2, 7, 1000); }, 2, 9, 54,
         QVariant(1000.0f)}};
    for (const auto &c : cases) {
        log.messages.clear();
        c.call();
        ASSERT_EQ(log.messages.size(), 1u) << c.name;
        const auto &message = log.messages[0];
        EXPECT_EQ(message.kind(), 9) << c.name;
        EXPECT_EQ(message.index(), c.index) << c.name;
        EXPECT_EQ(message.type(), c.type) << c.name;
        EXPECT_EQ(message.subIndex(), 0) << c.name;
        EXPECT_EQ(message.parameter(), c.parameter) << c.name;
        EXPECT_EQ(message.value(), c.value) << c.name;
        // QVariant equality can convert between number types, so the stored type is compared as
        // well; the frequency is passed as the integer 1000 but must leave as a float.
        EXPECT_EQ(message.value().userType(), c.value.userType()) << c.name;
    }
    log.messages.clear();
    // For these arguments neither the pad nor the microphone switch produces a message.
    controller->setSocketPad(5, 12, true);
    controller->setSocketMicSwitch(5, 12, true);
    EXPECT_TRUE(log.messages.empty());
}

TEST_F(LocalAudioSocketControllerTest, RoutingSendsBothEndsEachWithTheOthersAddress)
{
    auto sender = std::make_shared<SenderSocket>(
        &state, controller, QStringLiteral("/io/local/input/1/signal"), 1, 2, 2, nullptr, 2, 3);
    sender->setMode(2);
    auto receiver = std::make_shared<ReceiverSocket>(
        &state, controller, controller, QStringLiteral("/io/local/output/4/source"), 4, 3, 5, nullptr, 4, 3);
    // The receiver, index 4, is told the sender's address first, then the sender, index 1, is told
    // the receiver's.
    receiver->routeTo(sender);
    ASSERT_EQ(log.messages.size(), 2u);
    EXPECT_EQ(log.messages[0].index(), 4);
    EXPECT_EQ(log.messages[0].parameter(), 225);
    EXPECT_EQ(log.messages[0].value().toByteArray(), QByteArray("/io/local/input/1/signal"));
    EXPECT_EQ(log.messages[1].index(), 1);
    EXPECT_EQ(log.messages[1].parameter(), 161);
    EXPECT_EQ(log.messages[1].value().toByteArray(), QByteArray("/io/local/output/4/source"));

    log.messages.clear();
    // Routing to an empty pointer undoes the route in the opposite order: the sender's message
    // comes first, then the receiver's with a null value in place of an address.
    receiver->routeTo({});
    ASSERT_EQ(log.messages.size(), 2u);
    EXPECT_EQ(log.messages[0].parameter(), 162) << "the sender hears it lost the receiver";
    EXPECT_EQ(log.messages[1].parameter(), 225);
    EXPECT_TRUE(log.messages[1].value().isNull());
}

TEST_F(LocalAudioSocketControllerTest, ASideChainReceiverUsesTheKeySelectParameter)
{
    auto receiver = std::make_shared<ReceiverSocket>(&state, controller, controller, QStringLiteral("/key"),
                                                     4, 0, 5, nullptr, 4, 3);
    auto row = std::make_shared<SocketInfoRow>(3, 1, 5, 0);
    receiver->setSocketInfo(row);
    // No routing takes place here; with this socket information the parameter is 22, where the
    // routed receiver in the test above used 225.
    EXPECT_EQ(Orvenna::Core::receiverSocketConsoleMessage(*receiver).parameter(), 22);
}

} // namespace
