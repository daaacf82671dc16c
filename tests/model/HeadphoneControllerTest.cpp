/*
 * Checks that HeadphoneController presents a group of headphone output sockets as one trim. The
 * sockets hold the value: the controller writes its trim to each of them less ten decibels, adds
 * the ten back when read, and passes their change signals on.
 */
#include "tests/support/RealSockets.h"

#include "model/io/HeadphoneController.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

using OrvennaCore::HeadphoneController;
using OrvennaCore::IReceiverSocket;
using TestSupport::RealSockets;

// Headphone outputs are the receivers that keep a trim.
class HeadphoneControllerTest : public testing::Test
{
protected:
    std::shared_ptr<OrvennaCore::ReceiverSocket> headphoneOutput(int hardwareNumber = 20)
    {
        return sockets.receiver(hardwareNumber, 1, 1, 0, RealSockets::HeadphoneOutput);
    }
    RealSockets sockets;
};

// Without a socket there is nowhere to keep the 3, so the trim still reads 0.
TEST_F(HeadphoneControllerTest, TrimIsZeroWithoutSockets)
{
    HeadphoneController controller;
    EXPECT_FLOAT_EQ(controller.trim(), 0.0f);
    controller.setTrim(3.0f);
    EXPECT_FLOAT_EQ(controller.trim(), 0.0f);
    EXPECT_EQ(controller.asQObject(), &controller);
}

TEST_F(HeadphoneControllerTest, SetTrimPutsEverySocketTenDecibelsLower)
{
    HeadphoneController controller;
    auto left = headphoneOutput(20);
    auto right = headphoneOutput(21);
    left->setTrim(-10.0f);
    right->setTrim(-10.0f);
    controller.addReceivers({left, right});
    EXPECT_FLOAT_EQ(controller.trim(), 0.0f);

    controller.setTrim(6.0f);
    EXPECT_FLOAT_EQ(left->trim(), -4.0f);
    EXPECT_FLOAT_EQ(right->trim(), -4.0f);
    EXPECT_FLOAT_EQ(controller.trim(), 6.0f);
}

// A trim of 30 asks the socket for 20, which it holds at 10, so the controller reads back 20.
TEST_F(HeadphoneControllerTest, TrimFollowsTheSocketClamp)
{
    HeadphoneController controller;
    auto socket = headphoneOutput();
    controller.addReceivers({socket});
    controller.setTrim(30.0f);
    EXPECT_FLOAT_EQ(socket->trim(), 10.0f);
    EXPECT_FLOAT_EQ(controller.trim(), 20.0f);
    controller.setTrim(-500.0f);
    EXPECT_FLOAT_EQ(socket->trim(), -150.0f);
}

// Null and repeated sockets are skipped, so one change relays once. The relayed -12 is the
// socket's own value, without the ten added. Two references remain: the test's and the
// controller's.
TEST_F(HeadphoneControllerTest, SocketsAreHeldOnceAndRelayTheirTrim)
{
    HeadphoneController controller;
    auto socket = headphoneOutput();
    controller.addReceivers({socket, nullptr, socket});
    controller.addReceivers({socket});
    QSignalSpy spy(&controller, &OrvennaCore::HeadphoneControllerSignals::trimChanged);

    socket->setTrim(-12.0f);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FLOAT_EQ(spy.at(0).at(0).toFloat(), -12.0f);

    controller.setTrim(1.0f);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(socket.use_count(), 2);
}

} // namespace
