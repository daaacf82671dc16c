/*
 * Builds real receiver and sender sockets for tests out of a socket configuration and the given
 * controller. Address, numbers and type come from the configuration, and the remaining constructor
 * arguments are fixed.
 */
#pragma once

#include "io/IWrexaSocketFactory.h"
#include "io/WrexaReceiverSocket.h"
#include "io/WrexaSenderSocket.h"
#include "model/SocketConfiguration.h"
#include "tests/support/ModelTestDoubles.h"

#include <memory>

// Makes the card-slot sockets the port factory asks for, from their configurations.
class PlainWrexaSocketFactory : public Orvenna::Core::IWrexaSocketFactory
{
public:
    std::shared_ptr<OrvennaCore::WrexaReceiverSocket>
    createReceiverSocket(const Orvenna::Core::SocketConfiguration &configuration,
                         std::shared_ptr<Orvenna::IAudioSocketController> controller) override
    {
        // Each call makes a new socket with a TestMeter of its own; nothing is cached. The flag
        // near the end is true for card slot 2 alone.
        return std::make_shared<OrvennaCore::WrexaReceiverSocket>(
            nullptr, std::move(controller), nullptr, configuration.address(), configuration.hardwareNumber(),
            configuration.socketType(), configuration.socketNumber(), std::make_shared<TestMeter>(), 0,
            configuration.cardSlot() == 2, 3);
    }
    std::shared_ptr<OrvennaCore::WrexaSenderSocket>
    createSenderSocket(const Orvenna::Core::SocketConfiguration &configuration,
                       std::shared_ptr<Orvenna::IAudioSocketController> controller) override
    {
        // Takes one null argument fewer than the receiver, so the two positional lists must not be
        // copied over each other.
        return std::make_shared<OrvennaCore::WrexaSenderSocket>(
            nullptr, std::move(controller), configuration.address(), configuration.hardwareNumber(),
            configuration.socketType(), configuration.socketNumber(), std::make_shared<TestMeter>(), 0,
            configuration.cardSlot() == 2, 3);
    }
};
