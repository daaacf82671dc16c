/*
 * Checks how a BusRepository sorts, filters and forgets buses it does not own. Each test adds Bus
 * objects by raw pointer and reads back the two separate lists, buses() and matrixBuses(). The
 * later tests compare pointers, not just numbers, and destroy bus and repository in either order.
 */
#include "assembly/channels/BusRepository.h"

#include "model/channels/Bus.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace OrvennaCore;

namespace {

std::vector<int> numbers(const QVector<IBus *> &buses)
{
    std::vector<int> result;
    for (const IBus *bus : buses)
        result.push_back(bus->busNumber());
    return result;
}

TEST(BusRepositoryTest, BusesAreListedByNumber)
{
    Bus five(5, AuxOrGroupBusKind), one(1, AuxOrGroupBusKind), three(3, AuxOrGroupBusKind);
    BusRepository repository;
    repository.addBus(&five);
    repository.addBus(&one);
    repository.addBus(&three);
    EXPECT_EQ(numbers(repository.buses()), (std::vector<int>{1, 3, 5}));
    EXPECT_TRUE(repository.matrixBuses().isEmpty());
}

TEST(BusRepositoryTest, TheMasterBusComesAfterTheLastMixBus)
{
    // Declared before the repository, so the repository is destroyed first and the buses after it.
    std::vector<std::unique_ptr<Bus>> buses;
    BusRepository repository;
    buses.push_back(std::make_unique<Bus>(24, MasterBusKind));
    repository.addBus(buses.back().get());
    // The master went in first and these go in from 23 down, so only a sorted list puts 23 at
    // index 23 and the master at index 24.
    for (int number = 23; number >= 0; --number) {
        buses.push_back(std::make_unique<Bus>(number, AuxOrGroupBusKind));
        repository.addBus(buses.back().get());
    }
    ASSERT_EQ(repository.buses().size(), 25);
    EXPECT_EQ(repository.buses().at(23)->busNumber(), 23);
    EXPECT_EQ(repository.buses().last()->busKind(), MasterBusKind);
}

TEST(BusRepositoryTest, NullRepeatedAndWrongKindBusesAreIgnored)
{
    Bus mix(2, AuxOrGroupBusKind), matrixTwo(2, MatrixBusKind), matrixZero(0, MatrixBusKind);
    BusRepository repository;

    repository.addBus(nullptr);
    repository.addBus(&mix);
    repository.addBus(&mix);
    repository.addBus(&matrixTwo);
    repository.addMatrixBus(nullptr);
    // Shares number 2 with mix, which is no clash because the lists are separate.
    repository.addMatrixBus(&matrixTwo);
    repository.addMatrixBus(&matrixTwo);
    repository.addMatrixBus(&mix);
    // Added last but expected first, as 0 sorts before 2.
    repository.addMatrixBus(&matrixZero);

    EXPECT_EQ(repository.buses(), (QVector<IBus *>{&mix}));
    EXPECT_EQ(repository.matrixBuses(), (QVector<IBus *>{&matrixZero, &matrixTwo}));
}

TEST(BusRepositoryTest, ADestroyedBusLeavesTheLists)
{
    auto mix = std::make_unique<Bus>(2, AuxOrGroupBusKind);
    auto matrix = std::make_unique<Bus>(1, MatrixBusKind);
    Bus kept(4, AuxOrGroupBusKind);
    BusRepository repository;
    repository.addBus(mix.get());
    repository.addBus(&kept);
    repository.addMatrixBus(matrix.get());

    // Destroyed while still listed; an entry left behind would make numbers() below read a dead
    // object.
    mix.reset();
    matrix.reset();
    ASSERT_EQ(repository.buses(), (QVector<IBus *>{&kept}));
    EXPECT_EQ(numbers(repository.buses()), (std::vector<int>{4}));
    EXPECT_TRUE(repository.matrixBuses().isEmpty());
}

TEST(BusRepositoryTest, ABusMayOutliveTheRepository)
{
    Bus mix(2, AuxOrGroupBusKind);
    {
        BusRepository repository;
        repository.addBus(&mix);
    }
    // Destroying the bus afterwards must not reach the gone repository.
}

} // namespace
