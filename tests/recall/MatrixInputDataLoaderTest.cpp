/*
 * Loads a matrix input and checks what reaches its bus sends. The input's loader passes the sends
 * on, in list order, to a send loader, which ties each send to stored records and, on a recall,
 * copies either the record to the send or the send to the record. The scope rows of the matrix
 * input decide which way that copy goes. The fixture shares one console state, scope manager and
 * send repository, and the recall tests load snapshot 1 without recalling before they recall the
 * snapshot under test.
 */
#include "tests/recall/InMemoryRepository.h"
#include "tests/recall/RecallTestDoubles.h"
#include "tests/support/ScopeTestDoubles.h"

#include "assembly/scopes/ScopeManager.h"
#include "model/ConsoleState.h"
#include "model/blocks/MatrixBusSend.h"
#include "model/blocks/MatrixInput.h"
#include "model/records/IMatrixBusSendData.h"
#include "recall/loaders/MatrixBusSendDataLoader.h"
#include "recall/loaders/MatrixInputDataLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Orvenna::Core::MatrixBusSendDataLoader;
using Orvenna::Core::MatrixInputDataLoader;
using OrvennaCore::IMatrixBusSend;

namespace {

constexpr quint64 S = 6;
// Scope rows are looked up under this number, 2, while the sends are built with 3. The scope cases
// therefore pass only when the offset of one is undone on the way to the row.
constexpr quint16 InputNumber = 2;

struct SendValues
{
    bool enabled = false;
    float gain = -90.0f;
};

// Every getter and setter passes its field name to read() or write(), so a test can ask accesses()
// in which order a loader touched the fields.
class SendRecord : public OrvennaCore::IMatrixBusSendData, public RecallTesting::StoredValues<SendValues>
{
public:
    using Values = SendValues;
    using StoredValues::StoredValues;

    bool enabled() const override { return read("enabled", &Values::enabled); }
    void setEnabled(bool enabled) override { write("enabled", &Values::enabled, enabled); }
    float gain() const override { return read("gain", &Values::gain); }
    void setGain(float gain) override { write("gain", &Values::gain, gain); }
};

using SendRepository =
    RecallTesting::InMemoryRepository<IMatrixBusSend, OrvennaCore::IMatrixBusSendData, SendRecord>;

class MatrixInputDataLoaderTest : public ::testing::Test
{
protected:
    MatrixInputDataLoaderTest()
    {
        // A send carries its matrix input's number + 1.
        for (int index = 0; index < 3; ++index)
            sends.push_back(std::make_unique<OrvennaCore::MatrixBusSend>(&state, InputNumber + 1, nullptr));
        // The list holds plain pointers; the fixture's vector keeps ownership. Its order is the
        // one the first test expects the loader to follow.
        QVector<IMatrixBusSend *> list;
        for (const auto &send : sends)
            list.append(send.get());
        matrixInput =
            std::make_unique<OrvennaCore::MatrixInput>(&state, InputNumber, InputNumber + 1, list, nullptr);
    }

    OrvennaCore::ConsoleState state{nullptr};
    // Declared after the state they point to and before the matrix input that points to them.
    // Members are destroyed in reverse order, so the input goes first and the state last.
    std::vector<std::unique_ptr<OrvennaCore::MatrixBusSend>> sends;
    std::unique_ptr<OrvennaCore::MatrixInput> matrixInput;
    // Kept by the fixture as well as by the scope manager, so that a test can change the rows the
    // manager reads.
    std::shared_ptr<InMemoryScopeRepository> objectScopes = std::make_shared<InMemoryScopeRepository>();
    std::shared_ptr<OrvennaCore::ScopeManager> scopeManager = std::make_shared<OrvennaCore::ScopeManager>(
        std::make_shared<InMemoryChannelScopeRepository>(), objectScopes);
    std::shared_ptr<SendRepository> repository = std::make_shared<SendRepository>();
    std::shared_ptr<MatrixBusSendDataLoader> sendLoader =
        std::make_shared<MatrixBusSendDataLoader>(repository, scopeManager);
    MatrixInputDataLoader loader{sendLoader};
};

TEST_F(MatrixInputDataLoaderTest, LoadsEachSendInListOrderWithTheCallersContext)
{
    // The recording double stands where the send loader would, so this test sees the forwarding
    // alone and needs no stored records.
    auto log = std::make_shared<std::vector<RecallTesting::LoadCall>>();
    MatrixInputDataLoader recording(
        std::make_shared<RecallTesting::RecordingDataLoader<IMatrixBusSend>>("send", log));
    recording.load(matrixInput.get(), {S, true, false});

    ASSERT_EQ(log->size(), 3u);
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(log->at(index).entity, sends[index].get());
        EXPECT_EQ(log->at(index).snapshotId, S);
    }
}

TEST_F(MatrixInputDataLoaderTest, SendsRecallByTheirMatrixInputsScope)
{
    struct Case
    {
        const char *name;
        bool inputSafe;
        bool typeExcluded;
        bool recalled;
    };
    const Case cases[] = {
        {"in scope", false, false, true},
        {"own Scope row enabled", true, false, false},
        {"type-wide row enabled", false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An enabled scope row means the object is kept out of the recall, so either this row or
        // the type-wide one below is enough to block it.
        objectScopes->record(0, OrvennaCore::ScopeManager::MatrixInputObjectKind, InputNumber)
            ->setScopeEnabled(c.inputSafe);
        objectScopes->record(1, OrvennaCore::ScopeManager::MatrixInputObjectKind, 0)
            ->setScopeEnabled(c.typeExcluded);
        // Each case starts with an empty repository. The fixture's loader still holds the earlier
        // one, which is why the case builds its own.
        repository = std::make_shared<SendRepository>();
        MatrixInputDataLoader scoped(std::make_shared<MatrixBusSendDataLoader>(repository, scopeManager));
        std::vector<std::shared_ptr<SendRecord>> records;
        for (std::size_t index = 0; index < sends.size(); ++index) {
            sends[index]->setEnabled(true);
            sends[index]->setGain(-6.0f);
            repository->store(sends[index].get(), 0, {true, -6.0f});
            // The stored values differ from the live ones in both fields, and the gain differs per
            // send (-20, -21, -22), so a record applied to the wrong send would show.
            records.push_back(repository->store(sends[index].get(), S, {false, -20.0f - float(index)}));
        }
        scoped.load(matrixInput.get(), {1, false, false});
        scoped.load(matrixInput.get(), {S, false, true});

        for (std::size_t index = 0; index < sends.size(); ++index) {
            // For the third send, index 2, an in-scope recall gives -20 - 2 = -22 and disabled; a
            // blocked one leaves -6 and enabled.
            const float expectedGain = c.recalled ? -20.0f - float(index) : -6.0f;
            EXPECT_EQ(sends[index]->enabled(), !c.recalled);
            EXPECT_FLOAT_EQ(sends[index]->gain(), expectedGain);
            // A blocked recall writes the other way: the record stored as disabled at -22 ends up
            // enabled at -6.
            EXPECT_EQ(records[index]->values().enabled, !c.recalled) << "the record holds the send's values";
            EXPECT_FLOAT_EQ(records[index]->values().gain, expectedGain);
        }
    }
}

TEST_F(MatrixInputDataLoaderTest, RecallSetsTheSwitchBeforeTheClampedGain)
{
    const auto record = repository->store(sends[0].get(), S, {true, 25.0f});
    loader.load(matrixInput.get(), {1, false, false});
    // Clearing the log here makes front() below the first access of the recall itself.
    record->clearLog();
    loader.load(matrixInput.get(), {S, false, true});

    EXPECT_TRUE(sends[0]->enabled());
    EXPECT_FLOAT_EQ(sends[0]->gain(), 10.0f);
    const auto accesses = record->accesses();
    ASSERT_FALSE(accesses.empty());
    EXPECT_EQ(std::string(accesses.front()), "enabled");
    // The clamped gain is written back through the change signal.
    EXPECT_FLOAT_EQ(record->values().gain, 10.0f);
    // After the recall, a live edit goes to the recalled snapshot's record and to the one of
    // snapshot 0.
    sends[0]->setGain(-30.0f);
    EXPECT_FLOAT_EQ(record->values().gain, -30.0f);
    EXPECT_FLOAT_EQ(repository->record(sends[0].get(), 0)->values().gain, -30.0f);
}

} // namespace
