/*
 * Gives card listener tests a complete slot to work on and a way to see what a listener caused.
 * The port holds the card and the session record, and the two conformers only note that they were
 * called. Hardware lists are turned into short strings so that a test can compare a whole layout
 * at once.
 */
#pragma once

// What the card listeners are built with: the slot's card state and port, the hardware factory and
// counting stand-ins for the scanner's conformer faces.

#include "io/cardslots/IWrexaHardwareConformer.h"
#include "io/cardslots/WrexaCard.h"
#include "io/cardslots/WrexaPort.h"
#include "io/ports/IOHardwareFactory.h"

#include "tests/io/CardSlotTestSupport.h"

#include "database/tables/SqlSessionData.h"
#include "model/io/HardwareCard.h"
#include "model/io/HardwareDevice.h"
#include "model/io/HardwareSocket.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class CountingHardwareConformer : public Orvenna::Core::IWrexaHardwareConformer
{
public:
    void conformSoft() override { ++conforms; }
    int conforms = 0;
};

// Keeps the argument of each call, so a test can check number, order and values together.
class CountingMadiConformer : public Orvenna::Core::IMadiCardConformer
{
public:
    void conformMadi(bool refresh) override { refreshes.push_back(refresh); }
    void applyMadiTransmitMode(int portIndex) override { resentPorts.push_back(portIndex); }
    std::vector<bool> refreshes;
    std::vector<int> resentPorts;
};

class CardListenerTest : public testing::Test
{
protected:
    // The port already exists here, because members are initialised before the constructor body
    // runs.
    CardListenerTest() { port->setSessionData(record); }

    // "device type/number: card type/number [sockets]" per device and card, in order.
    static std::vector<std::string>
    layout(const Orvenna::Core::IWrexaCardHardwareProvider::HardwareList &list)
    {
        // A device of port device type 3, type 13 and number 1, holding card 2 of type 4 with two
        // sockets, becomes "3 13/1: 4/2 [2]".
        std::vector<std::string> result;
        for (const auto &device : list) {
            std::string line = std::to_string(device->portDeviceType()) + " " +
                               std::to_string(device->deviceType()) + "/" +
                               std::to_string(device->deviceNumber()) + ":";
            for (const auto &card : device->cards())
                line += " " + std::to_string(card->cardType()) + "/" + std::to_string(card->cardNumber()) +
                        " [" + std::to_string(card->sockets().size()) + "]";
            result.push_back(line);
        }
        return result;
    }
    // Counts over all cards of the device; a type that does not occur gives 0.
    static int socketsOfType(const Orvenna::Core::HardwareDevice &device, int socketType)
    {
        int count = 0;
        for (const auto &card : device.cards())
            for (const auto &socket : card->sockets())
                count += socket->socketType() == socketType ? 1 : 0;
        return count;
    }

    // The order matters from here on: the card is built with the logger, and the port further down
    // with the card.
    std::shared_ptr<RecordingWrexaLogger> logger = std::make_shared<RecordingWrexaLogger>();
    std::shared_ptr<Orvenna::Core::WrexaCard> card =
        std::make_shared<Orvenna::Core::WrexaCard>(nullptr, logger, 1);
    std::shared_ptr<OrvennaDatabase::SqlSessionData> record =
        std::make_shared<OrvennaDatabase::SqlSessionData>(1, QStringLiteral("show"));
    std::shared_ptr<Orvenna::Core::WrexaPort> port = std::make_shared<Orvenna::Core::WrexaPort>(
        1, false, QStringLiteral("WREXA 1"), OrvennaCore::SenderSocketList(),
        OrvennaCore::ReceiverSocketList(), card, nullptr);
    std::shared_ptr<Orvenna::Core::IOHardwareFactory> factory =
        std::make_shared<Orvenna::Core::IOHardwareFactory>();
    CountingHardwareConformer conformer;
    CountingMadiConformer madiConformer;
};
