#pragma once

#include "assembly/snapshots/ISnapshotDataLoader.h"
#include "recall/loaders/IDataLoader.h"

#include <functional>
#include <memory>

namespace Orvenna::Core {
class IAutomixer;
class IGraphicEqualiserBand;
class IMatrixInputDataLoader;
class IPanner;
class ISocketRegistry;
} // namespace Orvenna::Core

namespace OrvennaCore {

class IBusChannel;
class IChannelBusSend;
class IControlGroupChannel;
class IDynamicsProcessor;
class IEffect;
class IEqualiser;
class IEqualiserBand;
class IGraphicEqualiser;
class IInput;
class IInputChannel;
class IInsert;
class IKeyedDynamics;
class IMatrixBusSend;
class IMatrixInput;
class IMultiBandDynamics;
class IOutput;
class IPassband;
class IReceiverSocket;
class ISenderSocket;
class ISoloController;
class IValvix;

// The entity loaders a recall and a multi-edit reach.
struct SnapshotEntityLoaders
{
    template <typename Entity> using Loader = std::shared_ptr<Orvenna::Core::IDataLoader<Entity>>;

    Loader<IInputChannel> inputChannel;
    Loader<IBusChannel> busChannel;
    Loader<IControlGroupChannel> controlGroupChannel;
    Loader<IInput> input;
    Loader<IValvix> valvix;
    Loader<IInsert> insert;
    Loader<IOutput> output;
    Loader<IEqualiser> equaliser;
    Loader<IEqualiserBand> equaliserBand;
    Loader<IPassband> passband;
    Loader<Orvenna::Core::IPanner> panner;
    Loader<IChannelBusSend> channelBusSend;
    Loader<IMultiBandDynamics> multiBandDynamics;
    Loader<IKeyedDynamics> keyedDynamics;
    Loader<IDynamicsProcessor> dynamicsProcessor;
    Loader<IGraphicEqualiser> graphicEqualiser;
    Loader<Orvenna::Core::IGraphicEqualiserBand> graphicEqualiserBand;
    // Reached by recalls only; a matrix input stores nothing of its own to multi-edit.
    std::shared_ptr<Orvenna::Core::IMatrixInputDataLoader> matrixInput;
    Loader<IMatrixBusSend> matrixBusSend;
    Loader<IEffect> effect;
    Loader<IReceiverSocket> receiverSocket;
    Loader<ISenderSocket> senderSocket;
    Loader<Orvenna::Core::IAutomixer> automixer;
};

// Recalls a snapshot entity by entity in a fixed group order, testing before each entity whether the
// recall is still wanted, and fans the multi-edit steps out to the entity loaders.
class SnapshotDataLoader : public ISnapshotDataLoader
{
public:
    // Monotonic milliseconds.
    using Clock = std::function<qint64()>;

    // Every loader must be set. Without a clock a monotonic timer is used.
    SnapshotDataLoader(SnapshotEntityLoaders loaders, ISoloController *soloController,
                       std::shared_ptr<Orvenna::Core::ISocketRegistry> socketRegistry, Clock clock = {});

    void load(ISession &session, ISnapshotContext &context,
              const Orvenna::Core::DataLoadContext &loadContext) override;
    // Tells every loader that the snapshot is new, so that no read of its records waits
    // behind the database thread's writes, then fills it as load does.
    void create(ISession &session, ISnapshotContext &context, quint64 snapshotId) override;
    void beginMultiEdit() override;
    void addToMultiEdit(quint64 snapshotId) override;
    void removeFromMultiEdit(quint64 snapshotId) override;
    void endMultiEdit(quint64 currentSnapshotId, bool saved) override;

private:
    // Every loader that stores records (all but the matrix inputs), in the multi-edit order.
    template <typename Step> void forEachRecordLoader(const Step &step) const;

    const SnapshotEntityLoaders m_loaders;
    ISoloController *const m_soloController;
    const std::shared_ptr<Orvenna::Core::ISocketRegistry> m_socketRegistry;
    const Clock m_clock;
};

} // namespace OrvennaCore
