/*
 * Builds the program's core over its composition root and checks which persistence objects the
 * root has connected, and in what sequence. One test turns the registered snapshot repositories
 * and load observers into type names and compares them with two written-out lists, then compares
 * pointers to show that the pre-loader, the snapshot manager and the root's accessors share the
 * same instances. The other test checks who is told of a socket deletion, and in which order.
 * Neither loads a session: constructing the run is enough to create the wiring.
 */
#include "tests/app/ProgramRun.h"

#include "database/repositories/instances/SqlAutomixerDataRepository.h"
#include "database/repositories/instances/SqlBusChannelRepository.h"
#include "database/repositories/instances/SqlChannelBusSendRepository.h"
#include "database/repositories/instances/SqlControlGroupChannelRepository.h"
#include "database/repositories/instances/SqlDynamicsProcessorDataRepository.h"
#include "database/repositories/instances/SqlEffectRepository.h"
#include "database/repositories/instances/SqlEqualiserBandRepository.h"
#include "database/repositories/instances/SqlEqualiserRepository.h"
#include "database/repositories/instances/SqlGraphicEqualiserBandRepository.h"
#include "database/repositories/instances/SqlGraphicEqualiserRepository.h"
#include "database/repositories/instances/SqlInputChannelRepository.h"
#include "database/repositories/instances/SqlInputRepository.h"
#include "database/repositories/instances/SqlInsertRepository.h"
#include "database/repositories/instances/SqlKeyedDynamicsRepository.h"
#include "database/repositories/instances/SqlMatrixBusSendRepository.h"
#include "database/repositories/instances/SqlMultiBandDynamicsRepository.h"
#include "database/repositories/instances/SqlOutputRepository.h"
#include "database/repositories/instances/SqlPanRepository.h"
#include "database/repositories/instances/SqlPassbandRepository.h"
#include "database/repositories/instances/SqlReceiverSocketRepository.h"
#include "database/repositories/instances/SqlSenderSocketRepository.h"
#include "database/repositories/instances/SqlValvixRepository.h"
#include "database/tables/SqlSocketInfoRepository.h"
#include "recall/loaders/AutomixerDataLoader.h"
#include "recall/loaders/BusChannelDataLoader.h"
#include "recall/loaders/ChannelBusSendDataLoader.h"
#include "recall/loaders/ControlGroupChannelDataLoader.h"
#include "recall/loaders/DynamicsProcessorDataLoader.h"
#include "recall/loaders/EffectDataLoader.h"
#include "recall/loaders/EqualiserBandDataLoader.h"
#include "recall/loaders/EqualiserDataLoader.h"
#include "recall/loaders/GraphicEqualiserBandDataLoader.h"
#include "recall/loaders/GraphicEqualiserDataLoader.h"
#include "recall/loaders/InputChannelDataLoader.h"
#include "recall/loaders/InputDataLoader.h"
#include "recall/loaders/InsertDataLoader.h"
#include "recall/loaders/KeyedDynamicsDataLoader.h"
#include "recall/loaders/MatrixBusSendDataLoader.h"
#include "recall/loaders/MultiBandDynamicsDataLoader.h"
#include "recall/loaders/OutputDataLoader.h"
#include "recall/loaders/PanDataLoader.h"
#include "recall/loaders/PassbandDataLoader.h"
#include "recall/loaders/ReceiverSocketDataLoader.h"
#include "recall/loaders/SenderSocketDataLoader.h"
#include "recall/loaders/ValvixDataLoader.h"
#include "recall/snapshots/SnapshotDataPreLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

using namespace Orvenna::Core;
using namespace OrvennaCore;
using namespace OrvennaDatabase;
using AppTest::Notices;
using AppTest::ProgramRun;

// Dereferencing before typeid yields the concrete class behind an interface pointer, not the
// interface. A null entry becomes "null", so it shows up as a mismatch at its position; typeid on
// a dereferenced null pointer would throw instead.
template <typename Objects> std::vector<std::string> typesOf(const Objects &objects)
{
    std::vector<std::string> types;
    for (const auto &object : objects)
        types.emplace_back(object ? typeid(*object).name() : "null");
    return types;
}

// The pack expands in the order written, so the argument order is the expected order. The names
// from typeid differ between compilers, which is harmless here because both sides of a comparison
// come from the same build.
template <typename... Types> std::vector<std::string> typesNamed()
{
    return {typeid(Types).name()...};
}

// Both members are constructed before a test body and destroyed after it, so they outlive the
// local run. The run needs that: its GPIO connection keeps a reference to the notices, and its
// database thread works in the session folder.
class PersistenceWiringTest : public testing::Test
{
protected:
    DatabaseTest::TemporarySessionDirectory folder;
    Notices notices;
};

TEST_F(PersistenceWiringTest, RepositoriesAndLoadObserversAreRegisteredInTheirOrder)
{
    ProgramRun run(notices);
    // Vector equality compares position by position, so a reordered repository fails just as a
    // missing one does. A newly registered repository needs an entry here at its own place, and
    // the size and index checks below must follow.
    const std::vector<std::string> repositories =
        typesNamed<Orvenna::Database::SqlAutomixerDataRepository, SqlInputRepository, SqlEqualiserRepository,
                   SqlEqualiserBandRepository, SqlPanRepository, SqlChannelBusSendRepository,
                   SqlGraphicEqualiserBandRepository, SqlGraphicEqualiserRepository, SqlInsertRepository,
                   SqlOutputRepository, SqlValvixRepository, SqlMatrixBusSendRepository,
                   SqlInputChannelRepository, SqlBusChannelRepository, SqlControlGroupChannelRepository,
                   SqlEffectRepository, SqlPassbandRepository, SqlMultiBandDynamicsRepository,
                   SqlKeyedDynamicsRepository, SqlDynamicsProcessorDataRepository,
                   SqlReceiverSocketRepository, SqlSenderSocketRepository>();
    // The loaders stand in the same sequence as the repositories above, one for each, ending with
    // the receiver and then the sender socket.
    const std::vector<std::string> observers =
        typesNamed<AutomixerDataLoader, InputDataLoader, EqualiserDataLoader, EqualiserBandDataLoader,
                   PanDataLoader, ChannelBusSendDataLoader, GraphicEqualiserBandDataLoader,
                   GraphicEqualiserDataLoader, InsertDataLoader, OutputDataLoader, ValvixDataLoader,
                   MatrixBusSendDataLoader, InputChannelDataLoader, BusChannelDataLoader,
                   ControlGroupChannelDataLoader, EffectDataLoader, PassbandDataLoader,
                   MultiBandDynamicsDataLoader, KeyedDynamicsDataLoader, DynamicsProcessorDataLoader,
                   ReceiverSocketDataLoader, SenderSocketDataLoader>();

    const auto &registered = run.manager->snapshotAwareRepositories();
    EXPECT_EQ(typesOf(registered), repositories);
    const auto *preLoader =
        dynamic_cast<SnapshotDataPreLoader *>(run.resolver->snapshotDataPreLoader().get());
    // A failed cast gives null, and the next check dereferences the pointer, so the test has to
    // stop here.
    ASSERT_NE(preLoader, nullptr);
    // Equal type names could also come from a second set of objects. This compares the pointers
    // themselves.
    EXPECT_EQ(preLoader->repositories(), registered) << "the pre-loader reads the same objects";
    EXPECT_EQ(typesOf(run.manager->snapshotLoadObservers()), observers);

    // The socket loaders and repositories are the ones the root hands out.
    ASSERT_EQ(registered.size(), 22u);
    // The indexes are only valid because the size was asserted first. With 22 entries, 20 and 21
    // are the last two: receiver, then sender.
    EXPECT_EQ(registered[20], run.resolver->receiverSocketRepository());
    EXPECT_EQ(registered[21], run.resolver->senderSocketRepository());
    ASSERT_EQ(run.manager->snapshotLoadObservers().size(), 22u);
    EXPECT_EQ(run.manager->snapshotLoadObservers()[20], run.resolver->receiverSocketDataLoader());
    EXPECT_EQ(run.manager->snapshotLoadObservers()[21], run.resolver->senderSocketDataLoader());
}

// The order is the reverse of the snapshot lists, where the receiver comes before the sender. The
// expected pointers are converted to the listener interface first, so that both sides compare
// addresses of the same base type.
TEST_F(PersistenceWiringTest, SocketDeletionsReachTheSenderThenTheReceiverRepository)
{
    ProgramRun run(notices);
    const std::vector<ISocketDeleteListener *> expected{run.resolver->senderSocketRepository().get(),
                                                        run.resolver->receiverSocketRepository().get()};
    EXPECT_EQ(run.resolver->sessionRepositories().socketInfos->socketDeleteListeners(), expected);
}

} // namespace
