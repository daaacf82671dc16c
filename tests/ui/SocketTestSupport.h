/*
 * Provides the fixture for the socket tests: core senders and receivers built on one console state
 * and controller, plus the factory, store and meters that make their user interface wrappers.
 */
#pragma once

// Real local sockets of the I/O model and the socket wrappers' factory over them.

#include "ui/channels/meters/MeterFactory.h"
#include "ui/io/sockets/SocketFactory.h"
#include "ui/io/sockets/SocketStore.h"

#include "io/sockets/LocalAudioSocketController.h"
#include "io/sockets/ReceiverSocket.h"
#include "io/sockets/SenderSocket.h"
#include "model/ConsoleState.h"
#include "model/meters/Meter.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

namespace UiBlocksTest {

class LocalSocketsTest : public testing::Test
{
protected:
    // Socket types: 2 local analogue input (with gain), 3 local analogue output, 5 AES input.
    std::shared_ptr<OrvennaCore::SenderSocket> sender(int socketType, quint16 number, int mode = 0)
    {
        // Each call makes a new core socket, so two calls with the same number give two sockets,
        // not one shared.
        return std::make_shared<OrvennaCore::SenderSocket>(
            &state, controller, QStringLiteral("/io/local/input/%1/signal").arg(number), number, socketType,
            number, std::make_shared<OrvennaCore::Meter>(number), mode, 3);
    }
    std::shared_ptr<OrvennaCore::ReceiverSocket> receiver(quint16 number)
    {
        // The offset of 1000 keeps receiver meters apart from sender meters: receiver 1 has meter
        // 1001, sender 1 has meter 1.
        return std::make_shared<OrvennaCore::ReceiverSocket>(
            &state, controller, nullptr, QStringLiteral("/io/local/output/%1/source").arg(number), number, 3,
            number, std::make_shared<OrvennaCore::Meter>(1000 + number), 0, 3);
    }

    OrvennaCore::ConsoleState state{nullptr};
    std::shared_ptr<Orvenna::Core::LocalAudioSocketController> controller =
        std::make_shared<Orvenna::Core::LocalAudioSocketController>();
    UserInterface::MeterFactory meters;
    UserInterface::SocketStore store;
    // Holds the addresses of the two members above, which must therefore be declared first. The
    // owner comes last, so the wrappers it parents are destroyed while factory and store still
    // exist.
    UserInterface::SocketFactory factory{&meters, &store};
    QObject owner;
};

} // namespace UiBlocksTest
