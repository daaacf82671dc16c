#include "tests/database/repositories/RepositoryTestSupport.h"

#include "tests/recall/RecallTestDoubles.h"
#include "tests/support/ChannelAssembly.h"

#include "tests/assembly/InMemoryGangRepository.h"

#include "assembly/gangs/GangManager.h"
#include "assembly/scopes/ScopeManager.h"
#include "database/IdentityProvider.h"
#include "database/repositories/instances/SqlInputChannelRepository.h"
#include "model/ConsoleState.h"
#include "model/blocks/Automixer.h"
#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IInsert.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IOutput.h"
#include "model/blocks/IPanner.h"
#include "model/blocks/IValvix.h"
#include "recall/loaders/InputChannelDataLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using OrvennaCore::IInputChannel;

// The input-channel loader over the real repository of table Channel on a session file.
class InputChannelFileTest : public RepositoryTest::WorkerFixture
{
protected:
    InputChannelFileTest() : state(nullptr), automixer(std::make_shared<Orvenna::Core::Automixer>(&state))
    {
        assembly.busFactory->createBuses(&parent);
        auto *builder = assembly.builderFactory.createInputChannelBuilder(&parent);
        channel = assembly.channelFactory.createInputChannel(builder, 1, &state, automixer, &parent);
    }

    void SetUp() override { open(); }

    double column(const std::string &name, int snapshotId)
    {
        return realOf("SELECT " + name +
                      " AS v FROM Channel WHERE type = 0 AND channelNumber = 1 AND snapshotId = " +
                      std::to_string(snapshotId));
    }

    TestSupport::ChannelAssembly assembly;
    OrvennaCore::ConsoleState state;
    std::shared_ptr<Orvenna::Core::IAutomixer> automixer;
    QObject parent;
    IInputChannel *channel = nullptr;
    std::shared_ptr<OrvennaDatabase::SqlInputChannelRepository> repository =
        std::make_shared<OrvennaDatabase::SqlInputChannelRepository>(
            &database, std::make_shared<Orvenna::Database::IdentityProvider>("Channel", &database));
    std::shared_ptr<RecallTesting::CollectingCrossfadeManager> crossfades =
        std::make_shared<RecallTesting::CollectingCrossfadeManager>();
    std::shared_ptr<std::vector<RecallTesting::LoadCall>> log =
        std::make_shared<std::vector<RecallTesting::LoadCall>>();
    Orvenna::Core::InputChannelDataLoader loader{
        repository,
        RecallTesting::recordingBlockLoaders(
            RecallTesting::recordingLoader<OrvennaCore::IInput>("input", log), log,
            std::make_shared<OrvennaCore::GangManager>(
                std::make_shared<GangTesting::InMemoryGangRepository>(), &state)),
        std::make_shared<OrvennaCore::ScopeManager>(std::make_shared<InMemoryChannelScopeRepository>(),
                                                    std::make_shared<InMemoryScopeRepository>()),
        crossfades};
};

TEST_F(InputChannelFileTest, UserChangesReachBothRowsAndFadeStepsTheSessionRowOnly)
{
    exec("INSERT INTO Channel (id, snapshotId, channelNumber, type, gain, gain_saved, mute, mute_saved) "
         "VALUES "
         "(1, 0, 1, 0, 0.0, 0.0, 0, 0), (2, 1, 1, 0, -10.0, -10.0, 0, 0)");
    exec("UPDATE Channel SET faderCrossfade = 1000 WHERE id = 2");
    loader.load(channel, {1, true, false});
    ASSERT_FLOAT_EQ(channel->faderGain(), 0.0f);

    channel->setMuted(true);
    drain();
    EXPECT_EQ(column("mute", 0), 1.0);
    EXPECT_EQ(column("mute", 1), 1.0);

    loader.load(channel, {1, true, false});
    ASSERT_EQ(crossfades->fades.size(), 1u);
    EXPECT_FALSE(crossfades->fades[0]->advance(500));
    drain();
    EXPECT_FLOAT_EQ(channel->faderGain(), -5.0f);
    EXPECT_DOUBLE_EQ(column("gain", 0), -5.0);
    EXPECT_DOUBLE_EQ(column("gain", 1), -10.0);

    EXPECT_TRUE(crossfades->fades[0]->advance(1000));
    drain();
    EXPECT_DOUBLE_EQ(column("gain", 0), -10.0);
    EXPECT_DOUBLE_EQ(column("gain", 1), -10.0);
}

} // namespace
