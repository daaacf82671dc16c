/*
 * Fills a session from one snapshot by handing each entity to the loader for its type, and passes
 * multi-edit steps to the loaders that store records. load first lets those loaders prefetch, then
 * goes through the session's groups and the socket registry, noting the clock between groups for a
 * log message on slow loads. For entities taken from the session, context.isLoading() is tested
 * before each one, so a recall that is no longer loading skips the rest of them. create announces
 * a new snapshot to the loaders and then runs the same load.
 */
#include "recall/snapshots/SnapshotDataLoader.h"

#include "assembly/scopes/ISoloController.h"
#include "assembly/session/ISession.h"
#include "model/CoreLog.h"
#include "model/ISnapshotContext.h"
#include "model/blocks/IAutomixer.h"
#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IDynamicsProcessor.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IGraphicEqualiser.h"
#include "model/blocks/IGraphicEqualiserBand.h"
#include "model/blocks/IGraphicEqualiserModel.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IInsert.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMatrixBusSend.h"
#include "model/blocks/IMatrixInput.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IOutput.h"
#include "model/blocks/IPanner.h"
#include "model/blocks/IPassband.h"
#include "model/blocks/IValvix.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/effects/IEffect.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/io/ISocketRegistry.h"
#include "recall/loaders/IMatrixInputDataLoader.h"

#include <QDebug>
#include <QElapsedTimer>

#include <array>

namespace OrvennaCore {

namespace {

// The returned function owns the timer through the shared pointer, so the timer lives as long as
// any copy of the function. Readings count from the timer's start; load therefore subtracts a
// start of its own.
SnapshotDataLoader::Clock monotonicClock()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed(); };
}

// Loads one channel inside its load bracket.
template <typename Channel>
void loadChannel(Orvenna::Core::IDataLoader<Channel> &loader, Channel *channel,
                 const Orvenna::Core::DataLoadContext &loadContext)
{
    channel->beginLoad();
    loader.load(channel, loadContext);
    channel->endLoad();
}

template <typename Socket>
void loadSockets(const std::vector<std::weak_ptr<Socket>> &sockets,
                 Orvenna::Core::IDataLoader<Socket> &loader,
                 const Orvenna::Core::DataLoadContext &loadContext)
{
    // The references are weak, so a socket may be gone by now; lock also keeps a live one in place
    // until its load returns. Sockets whose info id is 0 are passed over.
    for (const auto &reference : sockets) {
        const auto socket = reference.lock();
        if (socket && socket->socketInfoId() != 0)
            loader.load(socket.get(), loadContext);
    }
}

// One label for each group, in the order load runs them. load calls mark after each group but the
// last, so ten marks serve eleven labels; adding or moving a group means changing both places.
constexpr std::array<const char *, 11> breakdownLabels{
    "Automixer took              ", "Effects took                ", "Control Groups channels took",
    "Input channels took         ", "Master channel took         ", "Bus channels took           ",
    "Matrix channels took        ", "Graphic equalisers took     ", "Matrix inputs took          ",
    "Sender sockets took         ", "Receiver sockets took       "};

// The comparison is strict, so a load of exactly 2000 ms logs nothing.
constexpr qint64 breakdownThresholdMs = 2000;

} // namespace

SnapshotDataLoader::SnapshotDataLoader(SnapshotEntityLoaders loaders, ISoloController *soloController,
                                       std::shared_ptr<Orvenna::Core::ISocketRegistry> socketRegistry,
                                       Clock clock)
    : m_loaders(std::move(loaders)), m_soloController(soloController),
      m_socketRegistry(std::move(socketRegistry)), m_clock(clock ? std::move(clock) : monotonicClock())
{}

void SnapshotDataLoader::load(ISession &session, ISnapshotContext &context,
                              const Orvenna::Core::DataLoadContext &loadContext)
{
    const qint64 start = m_clock();
    std::array<qint64, breakdownLabels.size()> marks{};
    std::size_t group = 0;
    // A group that is skipped or empty still gets its mark, which keeps the later times under
    // their own labels.
    const auto mark = [&] { marks[group++] = m_clock() - start; };

    // Prefetching comes before the first entity. Its time counts towards the automixer's label,
    // since no mark separates them.
    if (context.isLoading())
        forEachRecordLoader([&](auto &loader) { loader.prefetch(loadContext.snapshotId); });
    if (const auto automixer = session.automixer(); automixer && context.isLoading())
        m_loaders.automixer->load(automixer.get(), loadContext);
    mark();
    for (IEffect *effect : session.effects())
        if (context.isLoading())
            m_loaders.effect->load(effect, loadContext);
    mark();
    for (IControlGroupChannel *channel : session.controlGroupChannels())
        if (context.isLoading())
            m_loaders.controlGroupChannel->load(channel, loadContext);
    mark();
    for (IInputChannel *channel : session.inputChannels())
        if (context.isLoading())
            loadChannel(*m_loaders.inputChannel, channel, loadContext);
    mark();
    if (IBusChannel *master = session.masterChannel(); master && context.isLoading())
        loadChannel(*m_loaders.busChannel, master, loadContext);
    mark();
    for (IBusChannel *channel : session.busChannels())
        if (context.isLoading())
            loadChannel(*m_loaders.busChannel, channel, loadContext);
    mark();
    for (IBusChannel *channel : session.matrixChannels())
        if (context.isLoading())
            loadChannel(*m_loaders.busChannel, channel, loadContext);
    mark();
    if (IGraphicEqualiserModel *equalisers = session.graphicEqualiserModel()) {
        for (int i = 0; i < equalisers->equaliserCount(); ++i)
            if (context.isLoading())
                m_loaders.graphicEqualiser->load(equalisers->equaliserAt(i), loadContext);
    }
    mark();
    for (IMatrixInput *matrixInput : session.matrixInputs())
        if (context.isLoading())
            m_loaders.matrixInput->load(matrixInput, loadContext);
    mark();

    // Both lists are fetched before the sender sockets load, so that time falls under the sender
    // label. Without a registry the lists are empty and the two socket groups do nothing.
    const auto senders = m_socketRegistry ? m_socketRegistry->senderSockets()
                                          : Orvenna::Core::ISocketRegistry::SenderSockets{};
    const auto receivers = m_socketRegistry ? m_socketRegistry->receiverSockets()
                                            : Orvenna::Core::ISocketRegistry::ReceiverSockets{};
    loadSockets(senders, *m_loaders.senderSocket, loadContext);
    mark();
    loadSockets(receivers, *m_loaders.receiverSocket, loadContext);
    const qint64 total = m_clock() - start;

    if (total > breakdownThresholdMs) {
        // The text gathers in this one QDebug and goes out as a single message when the object is
        // destroyed at the end of the block.
        QDebug line =
            QMessageLogger(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, QT_MESSAGELOG_FUNC).debug(coreLog());
        line << "Snapshot load time breakdown: \n";
        qint64 previous = 0;
        for (std::size_t i = 0; i < breakdownLabels.size(); ++i) {
            // Marks count from the start, so a group's share is its mark less the one before:
            // marks of 40 and 100 ms give the automixer 40 and the effects 60. The last group has
            // no mark and ends at the total.
            const qint64 end = i + 1 < breakdownLabels.size() ? marks[i] : total;
            line << breakdownLabels[i] << end - previous << "ms\n";
            previous = end;
        }
        line << "Total time:                 " << total << "ms\n";
    }

    // Comes after all the groups, and is left out when the context stopped loading on the way.
    if (context.isLoading() && m_soloController)
        m_soloController->applyAltSource();
}

// The context must already be loading when this is called, since load skips the session's entities
// otherwise. snapshotCreated has to reach the loaders before load asks them for records.
void SnapshotDataLoader::create(ISession &session, ISnapshotContext &context, quint64 snapshotId)
{
    forEachRecordLoader([snapshotId](auto &loader) { loader.snapshotCreated(snapshotId); });
    load(session, context, Orvenna::Core::DataLoadContext{snapshotId, false, false});
}

// Each loader has its own type, so step must be callable with all of them, as a generic lambda is.
// load, create and the multi-edit methods go through this list: a record loader left out of it
// gets no prefetch and takes no part in multi-edits. The pointers are dereferenced without a test,
// which relies on the constructor's rule.
template <typename Step> void SnapshotDataLoader::forEachRecordLoader(const Step &step) const
{
    step(*m_loaders.automixer);
    step(*m_loaders.inputChannel);
    step(*m_loaders.busChannel);
    step(*m_loaders.controlGroupChannel);
    step(*m_loaders.input);
    step(*m_loaders.valvix);
    step(*m_loaders.insert);
    step(*m_loaders.output);
    step(*m_loaders.equaliser);
    step(*m_loaders.equaliserBand);
    step(*m_loaders.passband);
    step(*m_loaders.panner);
    step(*m_loaders.channelBusSend);
    step(*m_loaders.multiBandDynamics);
    step(*m_loaders.keyedDynamics);
    step(*m_loaders.dynamicsProcessor);
    step(*m_loaders.graphicEqualiser);
    step(*m_loaders.graphicEqualiserBand);
    step(*m_loaders.matrixBusSend);
    step(*m_loaders.effect);
    step(*m_loaders.receiverSocket);
    step(*m_loaders.senderSocket);
}

// The loaders are called one after another on this thread and the timer covers them together; work
// that a loader leaves to another thread after returning is not counted.
void SnapshotDataLoader::beginMultiEdit()
{
    QElapsedTimer timer;
    timer.start();
    forEachRecordLoader([](auto &loader) { loader.beginMultiEdit(); });
    qCDebug(coreLog) << "Started snapshot multiedit. Start load took:" << timer.elapsed();
}

void SnapshotDataLoader::addToMultiEdit(quint64 snapshotId)
{
    QElapsedTimer timer;
    timer.start();
    forEachRecordLoader([snapshotId](auto &loader) { loader.addToMultiEdit(snapshotId); });
    qCDebug(coreLog) << "Adding snapshot with id:" << snapshotId << "to multiedit took:" << timer.elapsed();
}

void SnapshotDataLoader::removeFromMultiEdit(quint64 snapshotId)
{
    QElapsedTimer timer;
    timer.start();
    forEachRecordLoader([snapshotId](auto &loader) { loader.removeFromMultiEdit(snapshotId); });
    qCDebug(coreLog) << "Unloading snapshot with id:" << snapshotId
                     << "from multiedit took:" << timer.elapsed();
}

void SnapshotDataLoader::endMultiEdit(quint64 currentSnapshotId, bool saved)
{
    QElapsedTimer timer;
    timer.start();
    forEachRecordLoader(
        [currentSnapshotId, saved](auto &loader) { loader.endMultiEdit(currentSnapshotId, saved); });
    qCDebug(coreLog) << "Ending the multi edit took:" << timer.elapsed()
                     << "Current snapshot id is:" << currentSnapshotId;
}

} // namespace OrvennaCore
