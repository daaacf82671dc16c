/*
 * Checks that signals of the core can cross threads, first by resolving the argument type names of
 * the listed classes' signals, then by sending a table of signals from a pool thread to a receiver
 * on the test thread. Each table row gives a signature, the object to listen to and the action
 * that causes the signal, and runs with new emitters and a new receiver. Both tests register the
 * core meta-types before anything else, because a name can be resolved only once it is registered.
 * The moc output is included at the end because QObject classes are declared in this source file.
 */
#include "assembly/CoreMetaTypes.h"
#include "assembly/blocks/IDynamicsFactory.h"
#include "assembly/blocks/IDynamicsProcessorFactory.h"
#include "assembly/blocks/IEffectFactory.h"
#include "assembly/blocks/IEqualiserBandFactory.h"
#include "assembly/blocks/IEqualiserFactory.h"
#include "assembly/blocks/IGraphicEqualiserFactory.h"
#include "assembly/blocks/IInputFactory.h"
#include "assembly/blocks/IInsertFactory.h"
#include "assembly/blocks/IMatrixInputFactory.h"
#include "assembly/blocks/IOutputFactory.h"
#include "assembly/blocks/IValvixFactory.h"
#include "assembly/channels/IChannelBusSendFactory.h"
#include "assembly/channels/IChannelFactory.h"
#include "assembly/console/IMeterPreferences.h"
#include "assembly/console/NotificationCenter.h"
#include "assembly/macros/IMacro.h"
#include "assembly/macros/MacroManager.h"
#include "assembly/scopes/ISoloController.h"
#include "assembly/session/ISession.h"
#include "assembly/session/ISessionFactory.h"
#include "assembly/session/SessionLoadContext.h"
#include "assembly/snapshots/ISnapshot.h"
#include "model/ConsoleState.h"
#include "model/CoreObject.h"
#include "model/IChannelLoadScope.h"
#include "model/IConsoleLimits.h"
#include "model/IConsoleState.h"
#include "model/IGlobalScope.h"
#include "model/IGlobalTapTempoControl.h"
#include "model/ISessionTapTempo.h"
#include "model/blocks/IAutomixer.h"
#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IDynamicsProcessor.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IGraphicEqualiser.h"
#include "model/blocks/IGraphicEqualiserBand.h"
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
#include "model/channels/ControlGroupChannel.h"
#include "model/channels/IAudioChannel.h"
#include "model/channels/IBus.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IBusMember.h"
#include "model/channels/IChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IGangableChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/channels/ISoloChannel.h"
#include "model/channels/ISoloable.h"
#include "model/effects/DelayFx.h"
#include "model/effects/IChorusFx.h"
#include "model/effects/IDelayFx.h"
#include "model/effects/IEffect.h"
#include "model/effects/IEnhancerFx.h"
#include "model/effects/IFlangerFx.h"
#include "model/effects/IPhaserFx.h"
#include "model/effects/IReverbFx.h"
#include "model/effects/IStereoThickenFx.h"
#include "model/effects/ITenTapDelayFx.h"
#include "model/io/HeadphoneControllerSignals.h"
#include "model/io/IGpioController.h"
#include "model/io/IInternalSocketInfo.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISamplerateSource.h"
#include "model/io/ISenderSocket.h"
#include "model/io/IWrexaCardState.h"
#include "model/io/WrexaPortSignals.h"
#include "model/meters/IMeter.h"
#include "model/meters/IResponseCurve.h"
#include "model/records/IMacroData.h"
#include "model/records/ISessionData.h"
#include "model/records/ISnapshotData.h"
#include "model/records/ISnapshotDataList.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QThread>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace OrvennaCore;

// Every class of the core that declares signals.
const QMetaObject *const SignalClasses[] = {
    &OrvennaCore::CoreObject::staticMetaObject,
    &OrvennaCore::HeadphoneControllerSignals::staticMetaObject,
    &OrvennaCore::IAudioChannel::staticMetaObject,
    &Orvenna::Core::IAutomixer::staticMetaObject,
    &OrvennaCore::IBus::staticMetaObject,
    &OrvennaCore::IBusChannel::staticMetaObject,
    &OrvennaCore::IBusMember::staticMetaObject,
    &OrvennaCore::IChannel::staticMetaObject,
    &OrvennaCore::IChannelBusSend::staticMetaObject,
    &OrvennaCore::IChannelLoadScope::staticMetaObject,
    &OrvennaCore::IChorusFx::staticMetaObject,
    &Orvenna::Core::IConsoleLimits::staticMetaObject,
    &OrvennaCore::IConsoleState::staticMetaObject,
    &OrvennaCore::IControlGroupChannel::staticMetaObject,
    &OrvennaCore::IDelayFx::staticMetaObject,
    &OrvennaCore::IDynamicsProcessor::staticMetaObject,
    &OrvennaCore::IEffect::staticMetaObject,
    &OrvennaCore::IEnhancerFx::staticMetaObject,
    &OrvennaCore::IEqualiser::staticMetaObject,
    &OrvennaCore::IEqualiserBand::staticMetaObject,
    &OrvennaCore::IFlangerFx::staticMetaObject,
    &OrvennaCore::IGangableChannel::staticMetaObject,
    &OrvennaCore::IGlobalScope::staticMetaObject,
    &OrvennaCore::IGlobalTapTempoControl::staticMetaObject,
    &Orvenna::Core::IGpioController::staticMetaObject,
    &OrvennaCore::IGraphicEqualiser::staticMetaObject,
    &Orvenna::Core::IGraphicEqualiserBand::staticMetaObject,
    &OrvennaCore::IInput::staticMetaObject,
    &OrvennaCore::IInputChannel::staticMetaObject,
    &OrvennaCore::IInsert::staticMetaObject,
    &OrvennaCore::IInternalSocketInfo::staticMetaObject,
    &OrvennaCore::IKeyedDynamics::staticMetaObject,
    &OrvennaCore::IMacroData::staticMetaObject,
    &OrvennaCore::IMatrixBusSend::staticMetaObject,
    &OrvennaCore::IMatrixInput::staticMetaObject,
    &OrvennaCore::IMeter::staticMetaObject,
    &OrvennaCore::IMultiBandDynamics::staticMetaObject,
    &OrvennaCore::IOutput::staticMetaObject,
    &Orvenna::Core::IPanner::staticMetaObject,
    &OrvennaCore::IPassband::staticMetaObject,
    &OrvennaCore::IPhaserFx::staticMetaObject,
    &OrvennaCore::IReceiverSocket::staticMetaObject,
    &Common::IResponseCurve::staticMetaObject,
    &OrvennaCore::IReverbFx::staticMetaObject,
    &Orvenna::Core::ISamplerateSource::staticMetaObject,
    &OrvennaCore::ISenderSocket::staticMetaObject,
    &Orvenna::Core::ISessionData::staticMetaObject,
    &OrvennaCore::ISessionTapTempo::staticMetaObject,
    &OrvennaCore::ISnapshotData::staticMetaObject,
    &OrvennaCore::ISnapshotDataList::staticMetaObject,
    &OrvennaCore::ISoloChannel::staticMetaObject,
    &OrvennaCore::ISoloable::staticMetaObject,
    &OrvennaCore::IStereoThickenFx::staticMetaObject,
    &OrvennaCore::ITenTapDelayFx::staticMetaObject,
    &OrvennaCore::IValvix::staticMetaObject,
    &Orvenna::Core::IWrexaCardState::staticMetaObject,
    &Orvenna::Core::WrexaPortSignals::staticMetaObject,
    &OrvennaCore::IChannelBusSendFactory::staticMetaObject,
    &OrvennaCore::IChannelFactory::staticMetaObject,
    &OrvennaCore::IDynamicsFactory::staticMetaObject,
    &OrvennaCore::IDynamicsProcessorFactory::staticMetaObject,
    &OrvennaCore::IEffectFactory::staticMetaObject,
    &OrvennaCore::IEqualiserBandFactory::staticMetaObject,
    &Orvenna::Core::IEqualiserFactory::staticMetaObject,
    &OrvennaCore::IGraphicEqualiserFactory::staticMetaObject,
    &OrvennaCore::IInputFactory::staticMetaObject,
    &OrvennaCore::IInsertFactory::staticMetaObject,
    &OrvennaCore::IMacro::staticMetaObject,
    &OrvennaCore::IMatrixInputFactory::staticMetaObject,
    &Orvenna::Core::IMeterPreferences::staticMetaObject,
    &OrvennaCore::IOutputFactory::staticMetaObject,
    &OrvennaCore::ISession::staticMetaObject,
    &OrvennaCore::ISessionFactory::staticMetaObject,
    &OrvennaCore::ISnapshot::staticMetaObject,
    &OrvennaCore::ISoloController::staticMetaObject,
    &OrvennaCore::IValvixFactory::staticMetaObject,
    &OrvennaCore::MacroManager::staticMetaObject,
    &Orvenna::Core::NotificationCenter::staticMetaObject,
    &Orvenna::Core::SessionLoadContext::staticMetaObject,
};

// A queued connection copies each argument through the meta-type system, found by the name
// the signal declares: every such name must resolve.
TEST(QueuedSignalTest, EverySignalArgumentTypeOfTheCoreIsRegistered)
{
    // The registry is shared by the whole process and looked up by name, so registration has to
    // precede the walk. Each test does it for itself, so either one can run alone under a filter.
    registerCoreMetaTypes();
    for (const QMetaObject *meta : SignalClasses) {
        // Starting at methodOffset() leaves out inherited methods, so QObject's own signals are
        // not tested again for each class. With 12 inherited methods and a methodCount() of 15,
        // only indexes 12, 13 and 14 are examined. Signals of a base class are therefore covered
        // only if that base has its own row in SignalClasses.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // Slots and invokable methods share the index range with signals and are passed over.
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            // These are the type names as the signal's declaration spells them, so a type
            // registered only under another spelling still fails. A signal without arguments
            // yields an empty list and passes. EXPECT instead of ASSERT lets one run report all
            // unresolved names together with the class and signature that carry them.
            for (const QByteArray &type : method.parameterTypes())
                EXPECT_NE(QMetaType::type(type), QMetaType::UnknownType)
                    << meta->className() << "::" << method.methodSignature().toStdString() << " carries "
                    << type.toStdString();
        }
    }
}

// Counts what arrives, and on which thread.
class Receiver : public QObject
{
    Q_OBJECT
public:
    int deliveries = 0;
    // Can only fall: one delivery on a wrong thread keeps it false even if later ones are right.
    // It also stays true when nothing arrives, so it says something only together with the
    // delivery count.
    bool onOwnThread = true;

public slots:
    // Takes no arguments so that one slot fits every row; Qt lets a slot accept fewer arguments
    // than the signal sends. The signal's argument types are still looked up for the queued
    // connection, so dropping them here does not weaken the test.
    void delivered()
    {
        ++deliveries;
        // thread() is the thread the receiver belongs to, here the one that created it, while
        // currentThread() is the one running the slot.
        onOwnThread = onOwnThread && QThread::currentThread() == thread();
    }
};

// A stand-in list whose only work is to announce a snapshot record.
class AnnouncingSnapshotList : public ISnapshotDataList
{
    Q_OBJECT
public:
    // The overrides from here on only make the class concrete. Their answers agree with an empty
    // list: no records, nothing found, and 1 as the next free number.
    int count() const override { return 0; }
    void add(std::unique_ptr<ISnapshotContext>) override {}
    void remove(int) override {}
    void clear() override {}
    void makeRoom(int) override {}
    void notifyNumberingChanged() override {}
    ISnapshotContext *find(int) const override { return nullptr; }
    int nextFreeNumber() const override { return 1; }
    void snapshotChanged(quint64) override {}
};

// The objects a case emits from: real channels where the signal is a channel's.
struct Emitters
{
    // Declared first because both control group channels receive its address. Members are built in
    // this order and destroyed in reverse, so the state exists for as long as the channels do.
    ConsoleState state{nullptr};
    Orvenna::Core::ControlGroupChannel group{&state, 0, nullptr};
    // The joining side of the two membership rows: they call joinControlGroup() on this channel,
    // but listen for the signal on group.
    Orvenna::Core::ControlGroupChannel member{&state, 1, nullptr};
    AnnouncingSnapshotList snapshots;
    OrvennaCore::DelayFx delay;
};

// One row of the cross-thread test. The connection is made on the test thread before the action is
// handed to the pool, so the sender and the action are separate functions. Both take the Emitters
// as an argument, which lets the table stay constant while each row works on new objects.
struct QueuedCase
{
    // Signature without the leading digit that a string connection expects. It must name the types
    // with their namespaces as the signal declares them, since a mismatch makes the connection
    // fail.
    const char *signature;
    std::function<QObject *(Emitters &)> sender;
    // Runs on the pool thread and must cause the signal exactly once, because the test demands one
    // delivery.
    std::function<void(Emitters &)> emitOnPool;
};

// Shared by the rows that listen to the control group, including those where another object is
// acted on.
QObject *group(Emitters &e)
{
    return &e.group;
}

// The argument types range over weak pointers, a raw interface pointer, enums, a chrono duration
// and plain integers and booleans. The weak pointers are sent empty, since only the copying of the
// type matters. The two joining rows perform the same action and await different signals from it.
const QueuedCase QueuedCases[] = {
    {"snapshotDataAdded(std::weak_ptr<OrvennaCore::ISnapshotData>)",
     [](Emitters &e) -> QObject * { return &e.snapshots; },
     [](Emitters &e) { emit e.snapshots.snapshotDataAdded(std::weak_ptr<ISnapshotData>()); }},
    {"snapshotDataRemoved(std::weak_ptr<OrvennaCore::ISnapshotData>)",
     [](Emitters &e) -> QObject * { return &e.snapshots; },
     [](Emitters &e) { emit e.snapshots.snapshotDataRemoved(std::weak_ptr<ISnapshotData>()); }},
    {"spillSelectionAdded(Orvenna::Core::IControlGroupMember*)", group,
     [](Emitters &e) { e.member.joinControlGroup(&e.group); }},
    {"controlGroupMemberAdded(OrvennaCore::ChannelType,ushort)", group,
     [](Emitters &e) { e.member.joinControlGroup(&e.group); }},
    {"crossfadeTimeChanged(std::chrono::milliseconds)", group,
     [](Emitters &e) { e.group.crossfadeTimeProperty.set(std::chrono::milliseconds(250), false, 0); }},
    {"controlModeChanged(OrvennaCore::ControlGroupControlMode)", group,
     [](Emitters &e) { e.group.setControlMode(MuteGroup); }},
    {"mutedChanged(bool,OrvennaCore::GangingMode)", group, [](Emitters &e) { e.group.setMuted(true); }},
    {"unitChanged(OrvennaCore::DelayUnit,OrvennaCore::DelayUnit)",
     [](Emitters &e) -> QObject * { return &e.delay; }, [](Emitters &e) { e.delay.setUnit(Unit_Samples); }},
    {"soloTargetBusChanged(OrvennaCore::SoloBusType)", group,
     [](Emitters &e) { e.group.setSoloTargetBus(SecondSoloBus); }},
};

// Connected by name, as a string connection or QML does, and emitted on a pool thread as a
// recall does: each arrives once, on the receiver's thread.
TEST(QueuedSignalTest, EachSignalIsDeliveredQueuedAcrossThreads)
{
    // An explicitly queued string connection looks up the signal's argument types when it is made.
    // With a type still unregistered, connect() would return an invalid connection.
    registerCoreMetaTypes();
    for (const QueuedCase &c : QueuedCases) {
        // New objects for each row keep earlier changes out: a group already muted or already
        // joined might have nothing left to announce. The receiver is declared after the emitters,
        // so it is destroyed first and takes its connection with it.
        Emitters emitters;
        Receiver receiver;
        // SIGNAL() puts a 2 in front of its text, but it works on literals, so the digit is added
        // by hand here. The mute row thus connects with
        // 2mutedChanged(bool,OrvennaCore::GangingMode).
        const QByteArray signal = QByteArray("2") + c.signature;
        // A failed connection ends the whole test, since the counts below would then say only that
        // nothing arrived.
        ASSERT_TRUE(QObject::connect(c.sender(emitters), signal.constData(), &receiver, SLOT(delivered()),
                                     Qt::QueuedConnection))
            << c.signature;
        // Capturing by reference holds only because waitForDone() returns after the action has
        // finished, while c and emitters are still in scope.
        QThreadPool::globalInstance()->start([&] { c.emitOnPool(emitters); });
        QThreadPool::globalInstance()->waitForDone();
        // Waiting for the pool does not run this thread's event loop, so the call must still be
        // pending. A count of 1 here would mean that the slot ran directly on the pool thread.
        EXPECT_EQ(receiver.deliveries, 0) << c.signature;
        // The receiver belongs to this thread, so its posted call runs here. An action that
        // emitted twice would give a count of 2 below.
        QCoreApplication::processEvents();
        EXPECT_EQ(receiver.deliveries, 1) << c.signature;
        EXPECT_TRUE(receiver.onOwnThread) << c.signature;
    }
}

} // namespace

#include "QueuedSignalTest.moc"
