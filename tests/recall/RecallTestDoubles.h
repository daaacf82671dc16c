/*
 * Gives the recall tests a small live entity, records held in memory, and doubles that note how a
 * recall uses them. Entities keep the live values, while the record classes reach their stored
 * fields by passing StoredValues a field name together with a member pointer. Loaders built by
 * recordingLoader append to one shared log, so the order of loads across different block types can
 * be read from a single vector. Scope answers are plain switches that a test flips, and fades
 * handed over are kept, not run.
 */
#pragma once

// Entities, records and collaborators of the recall tests.

#include "tests/recall/InMemoryRepository.h"

#include "assembly/session/ICrossfadeManager.h"
#include "model/CoreObject.h"
#include "model/ICrossfade.h"
#include "model/property/Property.h"
#include "model/records/IInputChannelData.h"
#include "recall/loaders/ChannelBlockLoaders.h"
#include "recall/loaders/IDataLoader.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace RecallTesting {

// Handed to Property as a type, so the bounds are compile-time constants. The default of -20 that
// setDefaults uses lies inside them.
struct LevelLimits
{
    static constexpr float minimum = -100.0f;
    static constexpr float maximum = 10.0f;
};

// The least bound entity: one Property field and one getter/setter field.
class TestEntity : public OrvennaCore::CoreObject
{
    Q_OBJECT
public:
    using LevelProperty = Orvenna::Common::Property<float, LevelLimits, 0>;

    explicit TestEntity(int dataScope) : CoreObject(nullptr, dataScope) {}

    // Returns a copy made under the lock, so a reader on another thread cannot meet a half-written
    // string.
    QString label() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_label;
    }
    // An equal label returns early and neither counts nor signals. On a new entity, setting "A"
    // twice leaves labelSets at 1 with one labelChanged.
    void setLabel(const QString &label)
    {
        {
            // The lock ends with this inner block, before the signal. A directly connected slot
            // that calls label() would otherwise lock the same non-recursive mutex again on its
            // own thread.
            std::lock_guard<std::mutex> lock(m_mutex);
            if (label == m_label)
                return;
            m_label = label;
        }
        ++labelSets;
        emit labelChanged(label);
    }

    void setDefaults() override
    {
        // The level change is tagged with DefaultsOrigin. The label goes through the ordinary
        // setter instead, so defaults also raise labelSets unless the label is already "Default".
        levelProperty.set(-20.0f, false, Orvenna::Common::DefaultsOrigin);
        setLabel(QStringLiteral("Default"));
    }

    LevelProperty levelProperty;
    // Counts changes, not calls. It is raised after the mutex is released, hence the atomic.
    std::atomic<int> labelSets{0};

signals:
    void labelChanged(const QString &label);

private:
    // Guards m_label alone; mutable because the const getter has to lock it.
    mutable std::mutex m_mutex;
    QString m_label;
};

struct TestValues
{
    float level = 0.0f;
    QString label;
};

// One class fills both record parameters of TestRepository. In each accessor the string and the
// member pointer must name the same field, since nothing ties them together at compile time.
class TestEntityData : public StoredValues<TestValues>
{
public:
    using Values = TestValues;
    using StoredValues::StoredValues;

    float level() const { return read("level", &TestValues::level); }
    void setLevel(float level) { write("level", &TestValues::level, level); }
    QString label() const { return read("label", &TestValues::label); }
    void setLabel(const QString &label) { write("label", &TestValues::label, label); }
};

using TestRepository = InMemoryRepository<TestEntity, TestEntityData, TestEntityData>;

// Recall scopes of the test entity, with every question counted.
class TestScopes
{
public:
    // Entity and snapshot id are ignored: the answer is the same for all of them until a test
    // changes the switch.
    bool entityInScope(const TestEntity *, quint64) { return ask(entityAnswer); }
    bool levelInScope(const TestEntity *, quint64) { return ask(levelAnswer); }

    bool entityAnswer = true;
    bool levelAnswer = true;
    // Both questions share this counter, so asking once for the entity and once for its level
    // gives 2.
    std::atomic<int> questions{0};

private:
    bool ask(bool answer)
    {
        ++questions;
        return answer;
    }
};

// Enums and times are held as plain integers and converted by the record class. A fresh record has
// zero, false or empty fields, apart from soloTargetBus, which starts at 1.
struct InputChannelValues
{
    QString name;
    int stereoMode = 0;
    float gain = 0.0f;
    bool mute = false;
    QString controlGroupMemberIds;
    int soloTargetBus = 1;
    quint64 gangId = 0;
    int eqDynamicsOrder = 0;
    // A count of milliseconds: a fade time of 250 ms is held as 250.
    qint64 faderCrossfade = 0;
    int automixerMode = 0;
    float automixerWeight = 0.0f;
};

class InMemoryInputChannelData : public OrvennaCore::IInputChannelData,
                                 public StoredValues<InputChannelValues>
{
public:
    using Values = InputChannelValues;
    using StoredValues::StoredValues;

    QString name() const override { return read("name", &Values::name); }
    void setName(const QString &name) override { write("name", &Values::name, name); }
    // Kept as an int and cast back on reading, so what setStereoMode wrote comes back unchanged.
    // The other enum fields follow the same pattern.
    Orvenna::Core::ChannelMode stereoMode() const override
    {
        return Orvenna::Core::ChannelMode(read("stereoMode", &Values::stereoMode));
    }
    void setStereoMode(Orvenna::Core::ChannelMode mode) override
    {
        write("stereoMode", &Values::stereoMode, int(mode));
    }
    float gain() const override { return read("gain", &Values::gain); }
    void setGain(float gain) override { write("gain", &Values::gain, gain); }
    bool mute() const override { return read("mute", &Values::mute); }
    void setMute(bool mute) override { write("mute", &Values::mute, mute); }
    QString controlGroupMemberIds() const override
    {
        return read("controlGroupMemberIds", &Values::controlGroupMemberIds);
    }
    void setControlGroupMemberIds(const QString &ids) override
    {
        write("controlGroupMemberIds", &Values::controlGroupMemberIds, ids);
    }
    OrvennaCore::SoloBusType soloTargetBus() const override
    {
        return OrvennaCore::SoloBusType(read("soloTargetBus", &Values::soloTargetBus));
    }
    void setSoloTargetBus(OrvennaCore::SoloBusType bus) override
    {
        write("soloTargetBus", &Values::soloTargetBus, int(bus));
    }
    quint64 gangId() const override { return read("gangId", &Values::gangId); }
    void setGangId(quint64 id) override { write("gangId", &Values::gangId, id); }
    Orvenna::Core::EqDynamicsOrder eqDynamicsOrder() const override
    {
        return Orvenna::Core::EqDynamicsOrder(read("eqDynamicsOrder", &Values::eqDynamicsOrder));
    }
    void setEqDynamicsOrder(Orvenna::Core::EqDynamicsOrder order) override
    {
        write("eqDynamicsOrder", &Values::eqDynamicsOrder, int(order));
    }
    std::chrono::milliseconds faderCrossfade() const override
    {
        return std::chrono::milliseconds(read("faderCrossfade", &Values::faderCrossfade));
    }
    void setFaderCrossfade(std::chrono::milliseconds fadeTime) override
    {
        write("faderCrossfade", &Values::faderCrossfade, qint64(fadeTime.count()));
    }
    Orvenna::Core::AutomixerMode automixerMode() const override
    {
        return Orvenna::Core::AutomixerMode(read("automixerMode", &Values::automixerMode));
    }
    void setAutomixerMode(Orvenna::Core::AutomixerMode mode) override
    {
        write("automixerMode", &Values::automixerMode, int(mode));
    }
    float automixerWeight() const override { return read("automixerWeight", &Values::automixerWeight); }
    void setAutomixerWeight(float weight) override
    {
        write("automixerWeight", &Values::automixerWeight, weight);
    }
};

// A block loader that only records what it is asked to load, into a log shared by all of them.
struct LoadCall
{
    QString loader;
    // Untyped, so that one log can hold calls for different entity types. It keeps the address of
    // the loader's Entity interface; compare it with a pointer of that same type, as another base
    // of the object may have another address.
    const void *entity;
    quint64 snapshotId;
};

template <typename Entity> class RecordingDataLoader : public Orvenna::Core::IDataLoader<Entity>
{
public:
    RecordingDataLoader(QString name, std::shared_ptr<std::vector<LoadCall>> log)
        : m_name(std::move(name)), m_log(std::move(log))
    {}

    void load(Entity *entity, const Orvenna::Core::DataLoadContext &context) override
    {
        // Logged before the callback runs, so loads that the callback starts appear after this
        // one.
        m_log->push_back({m_name, entity, context.snapshotId});
        if (onLoad)
            onLoad(entity);
    }
    void beginMultiEdit() override {}
    void addToMultiEdit(quint64) override {}
    void removeFromMultiEdit(quint64) override {}
    void endMultiEdit(quint64, bool) override {}
    void entityLoaded(Entity *, bool, const Orvenna::Core::DataLoadContext &) override {}

    // Optional hook for a test to act in the middle of a load. It is checked before use because
    // calling an empty std::function throws.
    std::function<void(Entity *)> onLoad;

private:
    QString m_name;
    // Shared ownership keeps the log alive as long as any loader does. Pushes take no lock, so
    // loaders with a common log must not run at the same time.
    std::shared_ptr<std::vector<LoadCall>> m_log;
};

// Entity cannot be deduced from the arguments and has to be spelled out by the caller.
template <typename Entity>
std::shared_ptr<RecordingDataLoader<Entity>> recordingLoader(const char *name,
                                                             std::shared_ptr<std::vector<LoadCall>> log)
{
    return std::make_shared<RecordingDataLoader<Entity>>(QString::fromLatin1(name), std::move(log));
}

// The block loaders of a channel loader, each logging what it loads under its block's name.
inline Orvenna::Core::ChannelBlockLoaders
recordingBlockLoaders(std::shared_ptr<Orvenna::Core::IDataLoader<OrvennaCore::IInput>> inputLoader,
                      const std::shared_ptr<std::vector<LoadCall>> &log,
                      std::shared_ptr<OrvennaCore::IGangManager> gangManager)
{
    // Eight loaders made here get a copy of the log pointer. The input loader comes ready from the
    // caller and appears in the log only if it was built to write there.
    return Orvenna::Core::ChannelBlockLoaders(
        std::move(inputLoader), recordingLoader<OrvennaCore::IValvix>("valvix", log),
        recordingLoader<OrvennaCore::IOutput>("output", log),
        recordingLoader<OrvennaCore::IEqualiser>("equaliser", log),
        recordingLoader<Orvenna::Core::IPanner>("panner", log),
        recordingLoader<OrvennaCore::IChannelBusSend>("send", log),
        recordingLoader<OrvennaCore::IMultiBandDynamics>("multiBand", log),
        recordingLoader<OrvennaCore::IKeyedDynamics>("keyed", log),
        recordingLoader<OrvennaCore::IInsert>("insert", log), std::move(gangManager));
}

// Keeps the fades a recall hands over so that a test can advance them by chosen times.
class CollectingCrossfadeManager : public Orvenna::Core::ICrossfadeManager
{
public:
    // Destroys the fades, so raw pointers a test took from the list are invalid afterwards.
    void reset() override { fades.clear(); }
    void stop() override {}
    // Takes ownership and drops null, so a test can use the kept elements without checking them.
    void add(std::unique_ptr<Orvenna::Core::ICrossfade> crossfade) override
    {
        if (crossfade)
            fades.push_back(std::move(crossfade));
    }
    void start() override {}
    void stopWhenIdle() override {}

    std::vector<std::unique_ptr<Orvenna::Core::ICrossfade>> fades;
};

} // namespace RecallTesting
