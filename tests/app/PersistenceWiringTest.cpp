#include "ProgramRun.h"

#include "database/SqlSocketInfoRepository.h"
#include "database/repositories/SqlAutomixerDataRepository.h"
#include "database/repositories/SqlBusChannelRepository.h"
#include "database/repositories/SqlChannelBusSendRepository.h"
#include "database/repositories/SqlControlGroupChannelRepository.h"
#include "database/repositories/SqlDynamicsProcessorDataRepository.h"
#include "database/repositories/SqlEffectRepository.h"
#include "database/repositories/SqlEqualiserBandRepository.h"
#include "database/repositories/SqlEqualiserRepository.h"
#include "database/repositories/SqlGraphicEqualiserBandRepository.h"
#include "database/repositories/SqlGraphicEqualiserRepository.h"
#include "database/repositories/SqlInputChannelRepository.h"
#include "database/repositories/SqlInputRepository.h"
#include "database/repositories/SqlInsertRepository.h"
#include "database/repositories/SqlKeyedDynamicsRepository.h"
#include "database/repositories/SqlMatrixBusSendRepository.h"
#include "database/repositories/SqlMultiBandDynamicsRepository.h"
#include "database/repositories/SqlOutputRepository.h"
#include "database/repositories/SqlPanRepository.h"
#include "database/repositories/SqlPassbandRepository.h"
#include "database/repositories/SqlReceiverSocketRepository.h"
#include "database/repositories/SqlSenderSocketRepository.h"
#include "database/repositories/SqlValvixRepository.h"
#include "recall/AutomixerDataLoader.h"
#include "recall/BusChannelDataLoader.h"
#include "recall/ChannelBusSendDataLoader.h"
#include "recall/ControlGroupChannelDataLoader.h"
#include "recall/DynamicsProcessorDataLoader.h"
#include "recall/EffectDataLoader.h"
#include "recall/EqualiserBandDataLoader.h"
#include "recall/EqualiserDataLoader.h"
#include "recall/GraphicEqualiserBandDataLoader.h"
#include "recall/GraphicEqualiserDataLoader.h"
#include "recall/InputChannelDataLoader.h"
#include "recall/InputDataLoader.h"
#include "recall/InsertDataLoader.h"
#include "recall/KeyedDynamicsDataLoader.h"
#include "recall/MatrixBusSendDataLoader.h"
#include "recall/MultiBandDynamicsDataLoader.h"
#include "recall/OutputDataLoader.h"
#include "recall/PanDataLoader.h"
#include "recall/PassbandDataLoader.h"
#include "recall/ReceiverSocketDataLoader.h"
#include "recall/SenderSocketDataLoader.h"
#include "recall/SnapshotDataPreLoader.h"
#include "recall/ValvixDataLoader.h"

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

template <typename Objects> std::vector<std::string> typesOf(const Objects &objects)
{
    std::vector<std::string> types;
    for (const auto &object : objects)
        types.emplace_back(object ? typeid(*object).name() : "null");
    return types;
}

template <typename... Types> std::vector<std::string> typesNamed()
{
    return {typeid(Types).name()...};
}

class PersistenceWiringTest : public testing::Test
{
protected:
    DatabaseTest::TemporarySessionDirectory folder;
    Notices notices;
};

TEST_F(PersistenceWiringTest, RepositoriesAndLoadObserversAreRegisteredInTheirOrder)
{
    ProgramRun run(notices);
    const std::vector<std::string> repositories =
        typesNamed<Orvenna::Database::SqlAutomixerDataRepository, SqlInputRepository, SqlEqualiserRepository,
                   SqlEqualiserBandRepository, SqlPanRepository, SqlChannelBusSendRepository,
                   SqlGraphicEqualiserBandRepository, SqlGraphicEqualiserRepository, SqlInsertRepository,
                   SqlOutputRepository, SqlValvixRepository, SqlMatrixBusSendRepository,
                   SqlInputChannelRepository, SqlBusChannelRepository, SqlControlGroupChannelRepository,
                   SqlEffectRepository, SqlPassbandRepository, SqlMultiBandDynamicsRepository,
                   SqlKeyedDynamicsRepository, SqlDynamicsProcessorDataRepository,
                   SqlReceiverSocketRepository, SqlSenderSocketRepository>();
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
    ASSERT_NE(preLoader, nullptr);
    EXPECT_EQ(preLoader->repositories(), registered) << "the pre-loader reads the same objects";
    EXPECT_EQ(typesOf(run.manager->snapshotLoadObservers()), observers);

    // The socket loaders and repositories are the ones the root hands out.
    ASSERT_EQ(registered.size(), 22u);
    EXPECT_EQ(registered[20], run.resolver->receiverSocketRepository());
    EXPECT_EQ(registered[21], run.resolver->senderSocketRepository());
    ASSERT_EQ(run.manager->snapshotLoadObservers().size(), 22u);
    EXPECT_EQ(run.manager->snapshotLoadObservers()[20], run.resolver->receiverSocketDataLoader());
    EXPECT_EQ(run.manager->snapshotLoadObservers()[21], run.resolver->senderSocketDataLoader());
}

TEST_F(PersistenceWiringTest, SocketDeletionsReachTheSenderThenTheReceiverRepository)
{
    ProgramRun run(notices);
    const std::vector<ISocketDeleteListener *> expected{run.resolver->senderSocketRepository().get(),
                                                        run.resolver->receiverSocketRepository().get()};
    EXPECT_EQ(run.resolver->sessionRepositories().socketInfos->socketDeleteListeners(), expected);
}

} // namespace
