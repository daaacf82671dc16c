/*
 * Gives tests a loader and channels whose stored records live in memory, so a recall can be
 * followed without a database. A test stores one record under snapshot 0 for the session and one
 * under S, and loads the channel once to bind it. The next load then recalls S, with its block
 * loads noted in log and its fades collected in crossfades. The loader shares its repository,
 * scopes and gang manager with the fixture, so a test can alter them between loads.
 */
#pragma once

// Real input channels bound by a real input-channel loader over an in-memory channel repository,
// real scope and gang managers, and block loaders that record what they are asked to load.

#include "tests/recall/RecallTestDoubles.h"
#include "tests/support/ChannelAssembly.h"

#include "tests/assembly/InMemoryGangRepository.h"

#include "assembly/gangs/GangManager.h"
#include "assembly/scopes/ScopeManager.h"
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
#include "model/channels/IInputChannel.h"
#include "recall/loaders/InputChannelDataLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace RecallTesting {

using InputChannelRepository =
    InMemoryRepository<OrvennaCore::IInputChannel, OrvennaCore::IInputChannelData, InMemoryInputChannelData>;

class InputChannelFixture : public ::testing::Test
{
protected:
    // Differs from 0, the key of the session's record, so the two records of a channel stay apart.
    static constexpr quint64 S = 3;

    // Members are built in the order of their declaration, not of this list. The repository and
    // crossfades have initialisers of their own and are declared before loader, so they exist when
    // it takes them; moving loader above them would hand it unbuilt pointers.
    InputChannelFixture()
        : state(nullptr), automixer(std::make_shared<Orvenna::Core::Automixer>(&state)),
          channelScopes(std::make_shared<InMemoryChannelScopeRepository>()),
          objectScopes(std::make_shared<InMemoryScopeRepository>()),
          scopeManager(std::make_shared<OrvennaCore::ScopeManager>(channelScopes, objectScopes)),
          gangRepository(std::make_shared<GangTesting::InMemoryGangRepository>()),
          gangManager(std::make_shared<OrvennaCore::GangManager>(gangRepository, &state)),
          log(std::make_shared<std::vector<LoadCall>>()),
          inputLoader(recordingLoader<OrvennaCore::IInput>("input", log)),
          loader(std::make_shared<Orvenna::Core::InputChannelDataLoader>(
              repository, recordingBlockLoaders(inputLoader, log, gangManager), scopeManager, crossfades))
    {
        a.busFactory->createBuses(&parent);
    }

    // The channel is created with parent as its QObject parent and uses the fixture's state and
    // automixer, so it should not be used after the fixture has gone.
    OrvennaCore::IInputChannel *makeChannel(quint16 number)
    {
        auto *builder = a.builderFactory.createInputChannelBuilder(&parent);
        return a.channelFactory.createInputChannel(builder, number, &state, automixer, &parent);
    }

    // Stored records of the session and of snapshot S; both start from the defaults.
    static InputChannelValues values(float gain, const QString &name)
    {
        InputChannelValues stored;
        stored.gain = gain;
        stored.name = name;
        return stored;
    }

    // A channel already loaded once from its session record, so that the next load recalls S.
    OrvennaCore::IInputChannel *loadedChannel(const InputChannelValues &session,
                                              const InputChannelValues &loaded)
    {
        OrvennaCore::IInputChannel *channel = makeChannel(1);
        repository->store(channel, 0, session);
        repository->store(channel, S, loaded);
        // This load names S but leaves the channel with the session's values, as the first load of
        // a channel does.
        loader->load(channel, {S, true, false});
        // Forgets the block loads of the binding step, so that log holds just what the test's own
        // recall asks for.
        log->clear();
        return channel;
    }

    TestSupport::ChannelAssembly a;
    OrvennaCore::ConsoleState state;
    QObject parent;
    std::shared_ptr<Orvenna::Core::IAutomixer> automixer;
    std::shared_ptr<InMemoryChannelScopeRepository> channelScopes;
    std::shared_ptr<InMemoryScopeRepository> objectScopes;
    std::shared_ptr<OrvennaCore::ScopeManager> scopeManager;
    std::shared_ptr<GangTesting::InMemoryGangRepository> gangRepository;
    std::shared_ptr<OrvennaCore::GangManager> gangManager;
    std::shared_ptr<InputChannelRepository> repository = std::make_shared<InputChannelRepository>();
    std::shared_ptr<CollectingCrossfadeManager> crossfades = std::make_shared<CollectingCrossfadeManager>();
    // Shared with the recording block loaders, so their calls appear here in one common sequence.
    std::shared_ptr<std::vector<LoadCall>> log;
    // The same instance that the channel loader calls, held here so that a test can reach it
    // directly.
    std::shared_ptr<RecordingDataLoader<OrvennaCore::IInput>> inputLoader;
    std::shared_ptr<Orvenna::Core::InputChannelDataLoader> loader;
};

} // namespace RecallTesting
