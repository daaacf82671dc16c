#include "io/cardslots/StructureConformers.h"
#include "io/cardslots/WrexaCard.h"
#include "io/cardslots/WrexaPortFactory.h"
#include "io/ports/IOHardwareFactory.h"

#include "tests/io/CardSlotTestSupport.h"
#include "tests/io/SessionConformer.h"

#include "database/tables/SessionRepositories.h"
#include "database/tables/SqlSocketInfoRepository.h"
#include "model/io/HardwareCard.h"
#include "model/io/HardwareDevice.h"
#include "model/io/IHardwareIODevice.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/io/ISocketInfo.h"
#include "model/io/IWrexaPort.h"

#include <gtest/gtest.h>

using namespace Orvenna::Core;

namespace {

// A card-slot port of real sockets over the session's real socket-information repository.
class StructureConformersTest : public testing::Test
{
protected:
    StructureConformersTest()
        : port(WrexaPortFactory(environment.settings, environment.sockets)
                   .create(1, std::make_shared<WrexaCard>(nullptr, nullptr, 1), nullptr, nullptr))
    {}

    IWrexaPort::HardwareList madi() const { return {hardware.createWrexaDevice(1, 3, 13, 64, 64)}; }

    CardSlotEnvironment environment;
    SessionConformer session{environment};
    Orvenna::Database::SessionRepositories &repositories = session.repositories;
    IOHardwareFactory hardware;
    std::shared_ptr<PortStructureConformer> conformer = session.conformer;
    std::shared_ptr<IWrexaPort> port;
};

TEST_F(StructureConformersTest, MadiHardwareBindsAndRecordsEverySocket)
{
    conformer->conform(*port, madi(), HardConform);
    ASSERT_EQ(port->deviceCount(), 1);
    EXPECT_EQ(port->portDeviceType(), 3);
    const auto device = port->device(0);
    EXPECT_EQ(device->deviceType(), 13);
    ASSERT_EQ(device->cardCount(), 1);
    const auto card = device->card(0).lock();
    EXPECT_EQ(card->senderSockets().size(), 64u);
    EXPECT_EQ(card->receiverSockets().size(), 64u);
    const auto info = port->senderSockets()[5]->socketInfo().lock();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->socketInfoType(), 1);
    EXPECT_EQ(info->socketType(), 10);
    EXPECT_EQ(info->socketHWNumber(), 5);
    EXPECT_EQ(info->socketNumber(), 6);
    EXPECT_EQ(info->deviceType(), 13);
    EXPECT_EQ(port->receiverSockets()[0]->socketInfo().lock()->socketType(), 11);
    EXPECT_TRUE(port->conformsTo(madi()));
}

TEST_F(StructureConformersTest, HardConformToNothingRemovesTheDeviceAndTheSocketRecords)
{
    conformer->conform(*port, madi(), HardConform);
    conformer->conform(*port, {}, HardConform);
    EXPECT_EQ(port->deviceCount(), 0);
    EXPECT_EQ(port->portDeviceType(), 0);
    EXPECT_TRUE(port->senderSockets()[0]->socketInfo().expired());
    EXPECT_TRUE(port->receiverSockets()[0]->socketInfo().expired());
}

TEST_F(StructureConformersTest, SoftConformToNothingKeepsTheDevice)
{
    conformer->conform(*port, madi(), HardConform);
    conformer->conform(*port, {}, SoftConform);
    EXPECT_EQ(port->deviceCount(), 1);
    EXPECT_EQ(port->portDeviceType(), 0);
    EXPECT_FALSE(port->senderSockets()[0]->socketInfo().expired());
}

TEST_F(StructureConformersTest, UnknownDeviceLeavesThePortUntouched)
{
    conformer->conform(*port, madi(), HardConform);
    conformer->conform(*port, {hardware.createWrexaDevice(1, 3, 9, 8, 8)}, HardConform);
    EXPECT_EQ(port->deviceCount(), 1);
    EXPECT_EQ(port->portDeviceType(), 3);
}

TEST_F(StructureConformersTest, EmptyCardPlacesNeedNoModelCard)
{
    auto device = hardware.createEmptyDevice(3, 14, 1);
    device->addCard(hardware.createRackCard(1, 3, 14, 1, 0, 1, 0));
    device->addCard(hardware.createRackCard(1, 3, 14, 1, 13, 2, 0));
    conformer->conform(*port, {device}, HardConform);
    ASSERT_EQ(port->deviceCount(), 1);
    EXPECT_EQ(port->device(0)->cardCount(), 1);
    EXPECT_TRUE(port->conformsTo({device}));
}

TEST_F(StructureConformersTest, AviomCardOfSixteenSocketsCoversTheNextPlace)
{
    auto device = hardware.createEmptyDevice(16, 16, 1);
    device->addCard(hardware.createRackCard(1, 16, 16, 1, 12, 1, 0));
    device->addCard(hardware.createRackCard(1, 16, 16, 1, 13, 2, 0));
    conformer->conform(*port, {device}, HardConform);
    ASSERT_EQ(port->deviceCount(), 1);
    EXPECT_EQ(port->device(0)->cardCount(), 1);
}

TEST_F(StructureConformersTest, OnlyATarnakDeviceJoinsAPortThatHasOne)
{
    conformer->conform(*port, madi(), HardConform);
    auto second = madi();
    second.push_back(hardware.createWrexaDevice(1, 3, 2, 13, 8, 8));
    conformer->conform(*port, second, SoftConform);
    EXPECT_EQ(port->deviceCount(), 1);
    second.push_back(hardware.createWrexaDevice(1, 16, 3, 29, 0, 0));
    conformer->conform(*port, second, SoftConform);
    EXPECT_EQ(port->deviceCount(), 2);
}

} // namespace
