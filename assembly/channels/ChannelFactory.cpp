/*
 * Assembles a complete channel out of blocks made by injected factories, one create call per
 * channel. Except for control groups, the path is the same: a name source is made first because
 * sockets and blocks take it, then the blocks, then the channel object that receives them all. The
 * channel gets its defaults, the name source is pointed at it, and a created signal announces it.
 * Bus, master and matrix channels run through one shared routine that branches on the type. Input,
 * bus and master channels also have their bus memberships named after them, with later renames
 * relayed.
 */
#include "assembly/channels/ChannelFactory.h"

#include "assembly/blocks/IDynamicsFactory.h"
#include "assembly/blocks/IEqualiserFactory.h"
#include "assembly/blocks/IInputFactory.h"
#include "assembly/blocks/IInsertFactory.h"
#include "assembly/blocks/IOutputFactory.h"
#include "assembly/blocks/IPannerFactory.h"
#include "assembly/blocks/IValvixFactory.h"
#include "assembly/channels/IAudioReceiverFactory.h"
#include "assembly/channels/IChannelBusSendsAndMembersFactory.h"
#include "assembly/console/ChannelInternalSocketInfo.h"
#include "assembly/console/InternalSockets.h"
#include "assembly/scopes/IScopeFactory.h"
#include "assembly/scopes/IScopeManager.h"
#include "assembly/scopes/ISoloController.h"

#include "model/CommonHelpers.h"
#include "model/IChannelLoadScope.h"
#include "model/IConsoleSettings.h"
#include "model/QueuedCallBatch.h"
#include "model/addresses/IChannelOscAddressBuilder.h"
#include "model/addresses/ISoloChannelOscAddressBuilder.h"
#include "model/blocks/IChannelBusSendsAndMembers.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IOutput.h"
#include "model/channels/BusChannel.h"
#include "model/channels/ControlGroupChannel.h"
#include "model/channels/IAudioSource.h"
#include "model/channels/IBusMember.h"
#include "model/channels/IUninitializedBusMember.h"
#include "model/channels/InputChannel.h"
#include "model/channels/LCRReceiver.h"
#include "model/channels/MasterChannel.h"
#include "model/channels/MatrixChannel.h"
#include "model/channels/SoloChannel.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/meters/IMeterFactory.h"
#include "model/meters/IStereoMeter.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace OrvennaCore {

namespace {

constexpr int LcrReceiverMode = 2;

// Tells each receiver socket of the channel input which senders its own channel output has.
void addChannelSenders(const IAudioReceiver *receiver, const IOutput *output)
{
    // A missing output yields a null source, so the single test below covers both an absent output
    // and an output without an audio source.
    const Orvenna::Core::IAudioSource *source = output ? output->audioSource() : nullptr;
    if (!receiver || !source)
        return;
    // Both receiver sockets get both senders, because left and right are not paired: with a full
    // stereo receiver and source that makes four registrations.
    for (const auto &weakSocket : {receiver->leftSocket(), receiver->rightSocket()}) {
        // The receiver hands out weak references. Locking keeps the socket alive for the two
        // calls, and an expired one is skipped without losing the other side.
        const auto socket = weakSocket.lock();
        if (!socket)
            continue;
        socket->addChannelSender(source->firstSocket());
        socket->addChannelSender(source->secondSocket());
    }
}

} // namespace

// Stores its arguments and calls nothing on them. The raw pointers are not owned through these
// members, so they have to stay valid for as long as channels are made; the shared ones are kept
// alive from here. Of all of them, just the solo controller is tested for null before use.
ChannelFactory::ChannelFactory(IInputFactory *inputFactory, IValvixFactory *valvixFactory,
                               IOutputFactory *outputFactory, IInsertFactory *insertFactory,
                               Orvenna::Core::IEqualiserFactory *equaliserFactory,
                               IDynamicsFactory *dynamicsFactory,
                               std::shared_ptr<Orvenna::Core::IPannerFactory> pannerFactory,
                               IAudioReceiverFactory *audioReceiverFactory,
                               std::shared_ptr<IChannelBusSendsAndMembersFactory> sendsAndMembersFactory,
                               std::shared_ptr<IScopeFactory> scopeFactory, ISoloController *soloController,
                               std::shared_ptr<IScopeManager> scopeManager,
                               std::shared_ptr<IGangControllerFactory> gangControllerFactory,
                               std::shared_ptr<IMeterFactory> meterFactory,
                               std::shared_ptr<Orvenna::Core::IConsoleSettings> consoleSettings,
                               QObject *parent)
    : IChannelFactory(parent), m_inputFactory(inputFactory), m_valvixFactory(valvixFactory),
      m_outputFactory(outputFactory), m_insertFactory(insertFactory), m_equaliserFactory(equaliserFactory),
      m_dynamicsFactory(dynamicsFactory), m_pannerFactory(std::move(pannerFactory)),
      m_audioReceiverFactory(audioReceiverFactory),
      m_sendsAndMembersFactory(std::move(sendsAndMembersFactory)), m_scopeFactory(std::move(scopeFactory)),
      m_soloController(soloController), m_scopeManager(std::move(scopeManager)),
      m_gangControllerFactory(std::move(gangControllerFactory)), m_meterFactory(std::move(meterFactory)),
      m_consoleSettings(std::move(consoleSettings))
{}

// Builds the blocks in dependency order: the input comes before the receiver, which borrows its
// meter, and the output comes before the sender registration that reads its audio source. This is
// the one kind that gets a stereo receiver, a third insert and an automixer with its own meter.
IInputChannel *ChannelFactory::createInputChannel(IChannelOscAddressBuilder *builder, quint16 number,
                                                  IConsoleState *consoleState,
                                                  std::shared_ptr<Orvenna::Core::IAutomixer> &automixer,
                                                  QObject *parent)
{
    // Tested before anything is allocated, so a refused call leaves no half-built blocks under the
    // parent.
    if (!builder)
        return nullptr;
    constexpr ChannelType type = InputChannelType;
    auto *nameSource = new ChannelInternalSocketInfo(m_scopeManager, type, parent);

    IInputOscAddressBuilder *inputBuilder = builder->createInputBuilder();
    IInput *input = m_inputFactory->createInput(number, type, consoleState, inputBuilder, parent);
    // The receiver's two sockets report into the input block's own meter halves. When there is no
    // input, or it has no meter, the factory's null meter takes both places.
    const std::shared_ptr<IStereoMeter> meter = input ? input->meter() : nullptr;
    IAudioReceiver *receiver = m_audioReceiverFactory->createStereoReceiver(
        inputBuilder->createReceiverBuilder()->address(), InternalSockets::ChannelInputKind, nameSource,
        PerSnapshot, meter ? meter->left() : m_meterFactory->nullMeter(),
        meter ? meter->right() : m_meterFactory->nullMeter(), parent);
    // Just the left socket's tracked gain is wired to the input. The lock is needed for the
    // connect call alone: the connection does not keep the socket alive, and Qt drops it when
    // either end is destroyed.
    if (receiver && input) {
        if (const auto left = receiver->leftSocket().lock())
            connect(left.get(), &IReceiverSocket::trackedGainChanged, input, &IInput::trackedGainChanged);
    }

    IValvix *valvix =
        m_valvixFactory->createValvix(consoleState, builder->createValvixBuilder(), number, type, parent);
    IOutput *output = m_outputFactory->createOutput(consoleState, builder->createOutputBuilder(), number,
                                                    type, nameSource, parent);
    IInsert *preInsert = m_insertFactory->createInsert(consoleState, builder->createFirstInsertBuilder(),
                                                       number, type, nameSource, parent);
    IInsert *postInsert = m_insertFactory->createInsert(consoleState, builder->createSecondInsertBuilder(),
                                                        number, type, nameSource, parent);
    IInsert *recordingInsert = m_insertFactory->createInsert(
        consoleState, builder->createThirdInsertBuilder(), number, type, nameSource, parent);
    IEqualiser *equaliser = m_equaliserFactory->createEqualiser(
        builder->createEqualiserBuilder(), consoleState, number, type, nameSource, parent);
    IMultiBandDynamics *multiBand = m_dynamicsFactory->createMultiBandDynamics(
        consoleState, number, type, builder->createDynamicsBuilder(), parent);
    IKeyedDynamics *keyed = m_dynamicsFactory->createKeyedDynamics(
        consoleState, number, type, builder->createDynamicsBuilder(), nameSource, parent);
    Orvenna::Core::IPanner *panner = m_pannerFactory->createPanner(
        builder->createPannerBuilder(), consoleState, number, number, type, 0, parent);
    IChannelBusSendsAndMembers *sends = m_sendsAndMembersFactory->createSendsAndMembers(
        builder->createBusSendsBuilder(), consoleState, number, type, parent);
    IChannelLoadScope *scope = m_scopeFactory->createChannelLoadScope(type, parent);
    // The automixer meter sits below the channel's own address, under the name amm, and is moved
    // into the channel, which takes over this reference.
    std::shared_ptr<IMeter> automixerMeter =
        m_meterFactory->createLinearMeter(Common::joinPath(builder->address(), QStringLiteral("amm")));

    // Has to follow the creation of both the receiver and the output, since it reads the sockets
    // of each; either may be null.
    addChannelSenders(receiver, output);

    auto *channel =
        new InputChannel(consoleState, builder->number(), number, receiver, input, valvix, output, preInsert,
                         postInsert, recordingInsert, equaliser, multiBand, keyed, panner, sends, scope,
                         m_gangControllerFactory, automixer, std::move(automixerMeter), parent);
    // Defaults go in before the signal below, so whoever listens to inputChannelCreated gets a
    // channel that already has them.
    channel->setDefaults();
    nameSource->setChannel(channel);
    emit inputChannelCreated(channel);
    initialiseMembers(channel, sends);
    return channel;
}

IBusChannel *ChannelFactory::createBusChannel(IChannelOscAddressBuilder *builder, quint16 number, IBus *bus,
                                              IConsoleState *consoleState, QObject *parent)
{
    return createBusKindChannel(BusChannelType, builder, number, bus, consoleState, parent);
}

// The master type makes the shared routine also hand this channel's output to the solo controller
// as its alternative source.
IBusChannel *ChannelFactory::createMasterChannel(IChannelOscAddressBuilder *builder, quint16 number,
                                                 IBus *bus, IConsoleState *consoleState, QObject *parent)
{
    return createBusKindChannel(MasterChannelType, builder, number, bus, consoleState, parent);
}

// The matrix type makes the shared routine leave out the bus sends, and with them the naming of
// memberships.
IBusChannel *ChannelFactory::createMatrixChannel(IChannelOscAddressBuilder *builder, quint16 number,
                                                 IBus *bus, IConsoleState *consoleState, QObject *parent)
{
    return createBusKindChannel(MatrixChannelType, builder, number, bus, consoleState, parent);
}

// Makes the blocks the three bus kinds have in common, then lets the type decide on the sends, on
// the class to construct and on the extra wiring. The type is tested in two places, for the sends
// and in the switch, so a further kind has to be considered in both.
IBusChannel *ChannelFactory::createBusKindChannel(ChannelType type, IChannelOscAddressBuilder *builder,
                                                  quint16 number, IBus *bus, IConsoleState *consoleState,
                                                  QObject *parent)
{
    if (!builder)
        return nullptr;
    auto *nameSource = new ChannelInternalSocketInfo(m_scopeManager, type, parent);

    // The input is made for a bus, so there is no audio receiver here, and therefore no sender
    // registration as for input channels.
    IInput *input =
        m_inputFactory->createBusInput(number, type, consoleState, builder->createInputBuilder(), parent);
    IValvix *valvix =
        m_valvixFactory->createValvix(consoleState, builder->createValvixBuilder(), number, type, parent);
    IOutput *output = m_outputFactory->createOutput(consoleState, builder->createOutputBuilder(), number,
                                                    type, nameSource, parent);
    IInsert *preInsert = m_insertFactory->createInsert(consoleState, builder->createFirstInsertBuilder(),
                                                       number, type, nameSource, parent);
    IInsert *postInsert = m_insertFactory->createInsert(consoleState, builder->createSecondInsertBuilder(),
                                                        number, type, nameSource, parent);
    IEqualiser *equaliser = m_equaliserFactory->createEqualiser(
        builder->createEqualiserBuilder(), consoleState, number, type, nameSource, parent);
    IMultiBandDynamics *multiBand = m_dynamicsFactory->createMultiBandDynamics(
        consoleState, number, type, builder->createDynamicsBuilder(), parent);
    IKeyedDynamics *keyed = m_dynamicsFactory->createKeyedDynamics(
        consoleState, number, type, builder->createDynamicsBuilder(), nameSource, parent);
    Orvenna::Core::IPanner *panner = m_pannerFactory->createPanner(
        builder->createPannerBuilder(), consoleState, number, number, type, 0, parent);
    IChannelLoadScope *scope = m_scopeFactory->createChannelLoadScope(type, parent);
    // Matrix channels send to no bus.
    IChannelBusSendsAndMembers *sends =
        type == MatrixChannelType ? nullptr
                                  : m_sendsAndMembersFactory->createSendsAndMembers(
                                        builder->createBusSendsBuilder(), consoleState, number, type, parent);

    BusChannel *channel = nullptr;
    // The three callers pass bus, master or matrix, so the default branch stands for matrix. Each
    // branch sets the defaults itself, which lets it put its own wiring before or after that step.
    switch (type) {
    case BusChannelType:
        // The bus channel count is read from the console settings once, at construction. This is
        // the one branch that dereferences the settings, so they must be present before a bus
        // channel is made.
        channel = new BusChannel(consoleState, builder->number(), number, bus, input, valvix, output,
                                 preInsert, postInsert, equaliser, multiBand, keyed, panner, sends, scope,
                                 m_gangControllerFactory, m_consoleSettings->busChannelCount(), parent);
        if (scope) {
            QPointer<IChannelLoadScope> guardedScope(scope);
            // Connected before setDefaults(), so that a mode change raised while the defaults are
            // applied is caught too. The direct connection runs the lambda inside the emit, on the
            // emitting thread, so the scope is up to date when the emit returns. The scope is also
            // the context object, which ends the connection with it.
            connect(
                channel, &IBusChannel::busModeChanged, scope,
                [guardedScope](BusMode mode) {
                    // Works in one direction: changing to AuxBusMode switches the loading of bus
                    // group send data on, while changing to another mode leaves the flag as it is.
                    if (mode == AuxBusMode && guardedScope)
                        guardedScope->setLoadBusGroupSendData(true);
                },
                Qt::DirectConnection);
        }
        channel->setDefaults();
        break;
    case MasterChannelType:
        channel = new MasterChannel(consoleState, builder->number(), number, bus, input, valvix, output,
                                    preInsert, postInsert, equaliser, multiBand, keyed, panner, sends, scope,
                                    m_gangControllerFactory, parent);
        // The solo controller is optional. Without an output it is still called, with a null
        // source, rather than being left with whatever it held before.
        if (m_soloController)
            m_soloController->setAltSource(output ? output->audioSource() : nullptr);
        channel->setDefaults();
        break;
    default:
        channel = new MatrixChannel(consoleState, builder->number(), number, bus, input, valvix, output,
                                    preInsert, postInsert, equaliser, multiBand, keyed, panner, sends, scope,
                                    m_gangControllerFactory, parent);
        channel->setDefaults();
        break;
    }

    // Shared by all three kinds, and possible just now: the blocks above took the name source
    // before there was a channel to point it at.
    nameSource->setChannel(channel);
    // Sends are null for matrix channels. For the other kinds the memberships are named and the
    // owner is set before busChannelCreated goes out, so its listeners find both done.
    if (sends) {
        initialiseMembers(channel, sends);
        sends->setOwner(channel);
    }
    emit busChannelCreated(channel);
    return channel;
}

// The address builder is ignored, so a null one is accepted here, unlike in the other create
// methods. A control group gets a load scope but no blocks, sockets or name source, which leaves
// nothing to wire up.
IControlGroupChannel *ChannelFactory::createControlGroupChannel(IChannelOscAddressBuilder *, quint16 number,
                                                                IConsoleState *consoleState, QObject *parent)
{
    IChannelLoadScope *scope = m_scopeFactory->createChannelLoadScope(ControlGroupChannelType, parent);
    auto *channel = new Orvenna::Core::ControlGroupChannel(consoleState, number, scope, parent);
    channel->setDefaults();
    emit controlGroupChannelCreated(channel);
    return channel;
}

// Collects the blocks in one structure rather than passing them singly, and makes no valvix and no
// bus sends. The solo bus and the watched channels are passed to the channel unchanged; the flag
// for the first channel matters just for the registration at the end.
ISoloChannel *ChannelFactory::createSoloChannel(ISoloChannelOscAddressBuilder *builder, quint16 number,
                                                IConsoleState *consoleState, int soloBus,
                                                const std::vector<IChannel *> &watchedChannels, bool first,
                                                QObject *parent)
{
    if (!builder)
        return nullptr;
    constexpr ChannelType type = SoloChannelType;
    auto *nameSource = new ChannelInternalSocketInfo(m_scopeManager, type, parent);

    SoloChannelBlocks blocks;
    IInputOscAddressBuilder *inputBuilder = builder->createInputBuilder();
    blocks.input = m_inputFactory->createInput(number, type, consoleState, inputBuilder, parent);
    const std::shared_ptr<IStereoMeter> meter = blocks.input ? blocks.input->meter() : nullptr;
    // The receiver has a third, centre socket, but a stereo meter offers just left and right, so
    // the centre gets the null meter. Its data scope is SessionOnly, where the input channel's
    // receiver uses PerSnapshot.
    LCRReceiver *receiver = m_audioReceiverFactory->createLcrReceiver(
        inputBuilder->address(), InternalSockets::SoloAlternativeSourceKind, nameSource, SessionOnly,
        meter ? meter->left() : m_meterFactory->nullMeter(),
        meter ? meter->right() : m_meterFactory->nullMeter(), m_meterFactory->nullMeter(), parent);
    if (receiver)
        receiver->setMode(LcrReceiverMode);

    blocks.output = m_outputFactory->createOutput(consoleState, builder->createOutputBuilder(), number, type,
                                                  nameSource, parent);
    blocks.preInsert = m_insertFactory->createInsert(consoleState, builder->createFirstInsertBuilder(),
                                                     number, type, nameSource, parent);
    blocks.postInsert = m_insertFactory->createInsert(consoleState, builder->createSecondInsertBuilder(),
                                                      number, type, nameSource, parent);
    blocks.equaliser = m_equaliserFactory->createEqualiser(builder->createEqualiserBuilder(), consoleState,
                                                           number, type, nameSource, parent);
    blocks.multiBandDynamics = m_dynamicsFactory->createMultiBandDynamics(
        consoleState, number, type, builder->createDynamicsBuilder(), parent);
    blocks.keyedDynamics = m_dynamicsFactory->createKeyedDynamics(
        consoleState, number, type, builder->createDynamicsBuilder(), nameSource, parent);
    blocks.panner = m_pannerFactory->createPanner(builder->createPannerBuilder(), consoleState, number,
                                                  number, type, 0, parent);
    IChannelLoadScope *scope = m_scopeFactory->createChannelLoadScope(type, parent);

    auto *channel = new SoloChannel(consoleState, number, builder->number(), blocks, receiver, soloBus,
                                    watchedChannels, scope, parent);
    channel->setDefaults();
    nameSource->setChannel(channel);
    // One solo channel per session is meant to be registered, chosen by the caller's flag. It is
    // handed over after its defaults and name source are set, and before listeners hear of it.
    if (first && m_soloController)
        m_soloController->addSoloChannel(channel);
    emit soloChannelCreated(channel);
    return channel;
}

// Works in two steps: each membership gets a function that looks up the channel's name on demand,
// and then a single relay tells all of them when that name changes. The first serves reads, the
// second serves notification. It does nothing if either argument is null.
void ChannelFactory::initialiseMembers(IChannel *channel, const IChannelBusSendsAndMembers *sends)
{
    if (!channel || !sends)
        return;
    // The memberships keep the name function and may outlive the channel. The guarded pointer
    // turns null with the channel, and the function then returns an empty string instead of
    // reading a dead object.
    QPointer<IChannel> guarded(channel);
    auto members = std::make_shared<std::vector<QPointer<IBusMember>>>();
    // The callback refers to the local list, so forEachMembership() has to run it before returning
    // and must not store it for later.
    sends->forEachMembership([guarded, &members](IBusMember *member) {
        // Members that do not offer this interface are passed over: they get no name function and
        // are left out of the rename relay as well. A null member fails the cast and is skipped
        // the same way.
        auto *uninitialised = dynamic_cast<IUninitializedBusMember *>(member);
        if (!uninitialised)
            return;
        // Captures the channel and not its present name, so a call made after a rename returns the
        // new name.
        uninitialised->setMemberName([guarded]() { return guarded ? guarded->name() : QString(); });
        members->emplace_back(member);
    });
    // Without a collected membership there is nobody to tell, so no batch is created and no
    // connection made.
    if (members->empty())
        return;
    // One hop per name for all the memberships: a recall renames channels off the GUI thread, and
    // the members tell the GUI's wrappers on its thread, with the other changes of the pass.
    auto *changes =
        new Orvenna::Core::QueuedCallBatch(channel, Orvenna::Core::QueuedCallBatch::threadQueue());
    // The list moves into the handler as a pointer to const: it is fixed from here on, and the
    // local pointer is empty afterwards. A membership added later would not hear of renames
    // through this relay.
    changes->relayAcross(channel, &IChannel::nameChanged, channel,
                         [members = std::shared_ptr<const std::vector<QPointer<IBusMember>>>(
                              std::move(members))](const QString &name) {
                             for (const QPointer<IBusMember> &member : *members) {
                                 // A membership can be destroyed between setup and a rename, or
                                 // while a call waits in the queue. Of three collected with the
                                 // second one gone, the first and third still emit.
                                 if (member)
                                     emit member->memberNameChanged(name);
                             }
                         });
}

} // namespace OrvennaCore
