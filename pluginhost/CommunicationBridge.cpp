/*
 * Passes changes in the session model on to plug-in listeners. The register methods walk the
 * session once and describe, through relay, which signal leads to which listener call. Each kind
 * of listener has its own list, and a signal is connected only once that list has a listener;
 * until then the connection waits in the list and add makes it. Sessions, snapshot managers and
 * listeners can therefore arrive in any order. On delivery the lambdas turn model values into the
 * interface's types and address the channel by type and number.
 */
#include "pluginhost/CommunicationBridge.h"

#include "pluginhost/InterfaceConversions.h"

#include "assembly/session/ISession.h"

#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IChannelBusSends.h"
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
#include "model/blocks/IPanner.h"
#include "model/blocks/IPassband.h"
#include "model/blocks/IValvix.h"
#include "model/channels/IAudioReceiver.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/records/ISnapshotDataList.h"
#include "pluginhost/PluginsLog.h"
#include "recall/snapshots/ISnapshotManager.h"

#include <QDebug>

#include <algorithm>

namespace Orvenna::Core {

namespace {

using Type = Orvenna::InterfaceChannelType;

// A channel as plug-ins address it, worked out when a change is delivered.
struct ChannelId
{
    // Held as a bare pointer and copied into the lambdas, so the channel must outlive every
    // connection that uses it. Type and number are asked for again at each delivery and are not
    // frozen at registration.
    const OrvennaCore::IChannel *channel;
    Type type() const { return interfaceChannelType(channel); }
    ushort number() const { return channel->channelNumber(); }
};

} // namespace

CommunicationBridge::CommunicationBridge(QObject *parent) : QObject(parent) {}

// Clearing drops the bridge's share in each listener, and a listener nobody else holds is
// destroyed here, while the bridge's members still exist. One that sits in several lists lives
// until the last of them is cleared, so the order of these lines decides when it goes.
CommunicationBridge::~CommunicationBridge()
{
    // The last list first.
    m_dynamicsListeners.listeners.clear();
    m_busSendListeners.listeners.clear();
    m_equaliserListeners.listeners.clear();
    m_insertListeners.listeners.clear();
    m_inputListeners.listeners.clear();
    m_channelListeners.listeners.clear();
    m_matrixListeners.listeners.clear();
    m_graphicEQListeners.listeners.clear();
    m_snapshotListeners.listeners.clear();
    m_sessionListeners.listeners.clear();
}

// Takes a listener into its list and, if it is the first, makes the connections that relay had put
// off. A null listener is ignored and leaves the pending connections waiting.
template <typename Listener>
void CommunicationBridge::add(ListenerList<Listener> &list, const std::shared_ptr<Listener> &listener)
{
    if (!listener)
        return;
    auto &listeners = list.listeners;
    // Compares the pointers, so adding the same object twice to one list has no effect. Without
    // this it would get every change twice.
    if (std::any_of(listeners.begin(), listeners.end(), [&](const auto &known) { return known == listener; }))
        return;
    // The listener goes in before the signals are connected, so that the first change delivered
    // already finds it.
    listeners.push_back(listener);
    for (const auto &connectList : list.pendingConnections)
        connectList();
    // Cleared so that the next listener does not connect the same signals again, which would
    // deliver each change twice to everyone in the list.
    list.pendingConnections.clear();
}

// Each overload serves one interface and one list. An object that implements several interfaces
// has to be added once for each, with the pointer converted to the wanted interface first, as the
// call would otherwise be ambiguous.
void CommunicationBridge::addListener(const std::shared_ptr<Orvenna::ISessionListener> &l)
{
    add(m_sessionListeners, l);
}
void CommunicationBridge::addListener(const std::shared_ptr<Orvenna::ISnapshotListener> &l)
{
    add(m_snapshotListeners, l);
}
void CommunicationBridge::addListener(const std::shared_ptr<Orvenna::IGraphicEQListener> &l)
{
    add(m_graphicEQListeners, l);
}
void CommunicationBridge::addListener(const std::shared_ptr<Orvenna::IMatrixListener> &l)
{
    add(m_matrixListeners, l);
}
void CommunicationBridge::addListener(const std::shared_ptr<Orvenna::IChannelListener> &l)
{
    add(m_channelListeners, l);
}
void CommunicationBridge::addListener(const std::shared_ptr<Orvenna::IChannelInputListener> &l)
{
    add(m_inputListeners, l);
}
void CommunicationBridge::addListener(const std::shared_ptr<Orvenna::IChannelInsertListener> &l)
{
    add(m_insertListeners, l);
}
void CommunicationBridge::addListener(const std::shared_ptr<Orvenna::IChannelEqualiserListener> &l)
{
    add(m_equaliserListeners, l);
}
void CommunicationBridge::addListener(const std::shared_ptr<Orvenna::IChannelBusSendListener> &l)
{
    add(m_busSendListeners, l);
}
void CommunicationBridge::addListener(const std::shared_ptr<Orvenna::IChannelDynamicsListener> &l)
{
    add(m_dynamicsListeners, l);
}

// The signal's arguments are copied where it is emitted; deliver runs on the bridge's thread for
// each listening listener.
template <typename Listener, typename Sender, typename Signal, typename Deliver>
void CommunicationBridge::relay(Sender *sender, Signal signal, ListenerList<Listener> &list, Deliver deliver)
{
    // A block the channel does not have arrives here as null and is skipped. Callers rely on this
    // and pass panners, inserts and passbands without a check of their own.
    if (!sender)
        return;
    // The list is captured by reference and the sender as a bare pointer, so both must still exist
    // when a pending connection is finally made. The signal and the deliver function are copied,
    // since the caller's are gone by then.
    auto connectList = [this, sender, signal, &list, deliver] {
        m_changes.relay(sender, signal, [&list, deliver](auto... args) {
            // The list is read at delivery, so one connection serves all listeners, including
            // those added later. With three listeners, one fader move gives one relayed change and
            // up to three calls.
            for (const auto &listener : list.listeners) {
                // Asked anew for every change. What happens while a listener is not listening is
                // skipped and not kept for it.
                if (listener->isListening())
                    deliver(*listener, args...);
            }
        });
    };
    // With no listener yet, the connection is stored instead of made, so a kind of change that
    // nobody follows costs no signal traffic. The first add on this list runs what is stored;
    // after that, relay connects at once.
    if (list.listeners.empty())
        list.pendingConnections.push_back(connectList);
    else
        connectList();
}

// Sets up the relays for every part of the session. What gets registered depends on the kind of
// channel: only inputs have sockets, inputs and buses have sends, and control groups have neither
// sends nor audio processing.
void CommunicationBridge::registerSession(OrvennaCore::ISession *session)
{
    // Only the first session counts. A second call, even with another session, does nothing, since
    // a repeated walk would connect each signal twice. A null session is ignored and leaves room
    // for a later call.
    if (m_session || !session)
        return;
    // Must be set before the last three calls below, which read m_session instead of taking the
    // session as an argument.
    m_session = session;
    for (auto *channel : session->inputChannels()) {
        registerChannel(channel);
        registerChannelProcessing(channel);
        registerGangableChannel(channel);
        registerInputSockets(channel);
    }
    // A copy of the session's list, so the master can be appended and go through the same
    // registration as the buses without changing the session itself.
    auto buses = session->busChannels();
    if (auto *master = session->masterChannel())
        buses.append(master);
    for (auto *channel : buses) {
        registerChannel(channel);
        registerChannelProcessing(channel);
        registerGangableChannel(channel);
    }
    // Matrix channels get the channel and processing relays but none for bus sends.
    for (auto *channel : session->matrixChannels()) {
        registerChannel(channel);
        registerChannelProcessing(channel);
    }
    for (auto *group : session->controlGroupChannels()) {
        registerChannel(group);
        // Read once and kept, unlike the number in ChannelId, because this callback needs no
        // channel type and so no channel pointer.
        const ushort number = group->channelNumber();
        relay(group, &OrvennaCore::IControlGroupChannel::controlModeChanged, m_channelListeners,
              [number](Orvenna::IChannelListener &l, OrvennaCore::ControlGroupControlMode mode) {
                  // The cast carries the number over unchanged, so the two enums must keep the
                  // same values in the same order. The same holds for the input polarity and the
                  // keyed dynamics mode further down.
                  l.controlGroupChannelModeChanged(number,
                                                   static_cast<Orvenna::InterfaceControlGroupMode>(mode));
              });
    }
    registerGraphicEqualisers();
    registerMatrixInputs();
    registerSessionProperties();
}

// The receiver the channel has now; its values are read when a change is delivered.
void CommunicationBridge::registerInputSockets(OrvennaCore::IInputChannel *channel)
{
    auto *receiver = channel->receiver();
    // An input without a receiver at this moment gets no socket relays.
    if (!receiver)
        return;
    using R = OrvennaCore::IAudioReceiver;
    using In = Orvenna::IChannelInputListener;
    const ChannelId id{channel};
    auto &list = m_inputListeners;
    // These three signals bring no value along, so the lambda asks the receiver. If the gain goes
    // from 10 to 20 to 30 before the first change is delivered, both calls report 30.
    relay(receiver, &R::gainChanged, list, [id, receiver](In &l) {
        l.channelInputSocketGainChanged(id.type(), id.number(), receiver->gain());
    });
    relay(receiver, &R::phantomEnabledChanged, list, [id, receiver](In &l) {
        l.channelInputSocketPhantomChanged(id.type(), id.number(), receiver->phantomEnabled());
    });
    relay(receiver, &R::padEnabledChanged, list, [id, receiver](In &l) {
        l.channelInputSocketPadChanged(id.type(), id.number(), receiver->padEnabled());
    });
}

// The relays that every kind of channel shares, control groups included. It therefore takes the
// base interface and uses only what IChannel and ISoloable offer.
void CommunicationBridge::registerChannel(OrvennaCore::IChannel *channel)
{
    using C = OrvennaCore::IChannel;
    using L = Orvenna::IChannelListener;
    const ChannelId id{channel};
    auto &list = m_channelListeners;
    // The signal has a second float that the interface has no use for. The lambda must still
    // accept it, because relay passes on all of a signal's arguments.
    relay(channel, &C::faderGainChanged, list,
          [id](L &l, float gain, float) { l.channelGainChanged(id.type(), id.number(), gain); });
    relay(channel, &C::totalGainChanged, list,
          [id](L &l, float gain) { l.channelTotalGainChanged(id.type(), id.number(), gain); });
    relay(channel, &C::mutedChanged, list, [id](L &l, bool muted, OrvennaCore::GangingMode) {
        l.channelMuteChanged(id.type(), id.number(), muted);
    });
    relay(channel, &OrvennaCore::ISoloable::soloedChanged, list,
          [id](L &l, bool soloed) { l.channelSoloChanged(id.type(), id.number(), soloed); });
    relay(channel, &C::nameChanged, list,
          [id](L &l, const QString &name) { l.channelNameChanged(id.type(), id.number(), name); });
    // The interface knows only stereo or not, so every mode other than Stereo is reported as
    // false.
    relay(channel, &C::stereoModeChanged, list, [id](L &l, Orvenna::Core::ChannelMode mode) {
        l.channelStereoChanged(id.type(), id.number(), mode == Orvenna::Core::Stereo);
    });
    relay(channel, &C::controlGroupGainChanged, list,
          [id](L &l, float gain) { l.channelControlGroupGainChanged(id.type(), id.number(), gain); });
    // The signal has no argument, so the mute state is read from the channel at delivery and may
    // be newer than the change that caused the call.
    relay(channel, &C::controlGroupMuteChanged, list, [id, channel](L &l) {
        l.channelControlGroupMuteChanged(id.type(), id.number(), channel->controlGroupMuted());
    });
}

// Connects the processing blocks of an audio channel. Any block may be absent, and its relays are
// then left out. Blocks with parts of their own are checked here, because those parts are fetched
// through the block's pointer before relay could see a null.
void CommunicationBridge::registerChannelProcessing(OrvennaCore::IAudioChannel *channel)
{
    const ChannelId id{channel};
    using In = Orvenna::IChannelInputListener;
    if (auto *input = channel->input()) {
        using B = OrvennaCore::IInput;
        auto &list = m_inputListeners;
        relay(input, &B::trimChanged, list,
              [id](In &l, float v, float) { l.channelInputTrimChanged(id.type(), id.number(), v); });
        relay(input, &B::polarityChanged, list, [id](In &l, OrvennaCore::InputPolarity v) {
            l.channelInputPolarityChanged(id.type(), id.number(),
                                          static_cast<Orvenna::InterfaceInputPolarity>(v));
        });
        relay(input, &B::gainTrackingEnabledChanged, list,
              [id](In &l, bool v) { l.channelInputGainTrackingChanged(id.type(), id.number(), v); });
        relay(input, &B::balanceChanged, list,
              [id](In &l, float v) { l.channelInputBalanceChanged(id.type(), id.number(), v); });
        relay(input, &B::widthChanged, list,
              [id](In &l, float v) { l.channelInputWidthChanged(id.type(), id.number(), v); });
        relay(input, &B::delayChanged, list,
              [id](In &l, float v, float) { l.channelInputDelayChanged(id.type(), id.number(), v); });
        relay(input, &B::delayEnabledChanged, list,
              [id](In &l, bool v) { l.channelInputDelayEnabledChanged(id.type(), id.number(), v); });
    }
    // The valvix has no listener interface of its own; its changes go to the same listeners as
    // those of the input block.
    if (auto *valvix = channel->valvix()) {
        using B = OrvennaCore::IValvix;
        auto &list = m_inputListeners;
        relay(valvix, &B::biasChanged, list,
              [id](In &l, int v) { l.channelValvixBiasChanged(id.type(), id.number(), v); });
        relay(valvix, &B::driveChanged, list,
              [id](In &l, float v) { l.channelValvixDriveChanged(id.type(), id.number(), v); });
        relay(valvix, &B::enabledChanged, list,
              [id](In &l, bool v) { l.channelValvixEnabledChanged(id.type(), id.number(), v); });
    }
    // Pan belongs to the general channel listeners, not to the input listeners that get the input
    // block's balance above.
    relay(channel->panner(), &Orvenna::Core::IPanner::balanceChanged, m_channelListeners,
          [id](Orvenna::IChannelListener &l, float v) {
              l.channelPanBalanceChanged(id.type(), id.number(), v);
          });
    using Ins = Orvenna::IChannelInsertListener;
    // The two inserts share one callback and are told apart by the type: the insert before is
    // InsertA, the one after is InsertB.
    relay(channel->preInsert(), &OrvennaCore::IInsert::enabledChanged, m_insertListeners,
          [id](Ins &l, bool v) {
              l.channelInsertEnabledChanged(id.type(), id.number(), Orvenna::InterfaceInsertType::InsertA, v);
          });
    relay(channel->postInsert(), &OrvennaCore::IInsert::enabledChanged, m_insertListeners,
          [id](Ins &l, bool v) {
              l.channelInsertEnabledChanged(id.type(), id.number(), Orvenna::InterfaceInsertType::InsertB, v);
          });

    using Eq = Orvenna::IChannelEqualiserListener;
    using P = OrvennaCore::IPassband;
    if (auto *equaliser = channel->equaliser()) {
        auto &list = m_equaliserListeners;
        // The filters are a part of the equaliser that can be missing on its own; the bands and
        // the enabled state are still registered then.
        if (auto *filters = equaliser->passband()) {
            relay(filters, &P::highPassFilterEnabledChanged, list,
                  [id](Eq &l, bool v) { l.channelHighPassFilterEnabledChanged(id.type(), id.number(), v); });
            relay(filters, &P::highPassFilterFrequencyChanged, list, [id](Eq &l, float v) {
                l.channelHighPassFilterFrequencyChanged(id.type(), id.number(), v);
            });
            relay(filters, &P::lowPassFilterEnabledChanged, list,
                  [id](Eq &l, bool v) { l.channelLowPassFilterEnabledChanged(id.type(), id.number(), v); });
            relay(filters, &P::lowPassFilterFrequencyChanged, list, [id](Eq &l, float v) {
                l.channelLowPassFilterFrequencyChanged(id.type(), id.number(), v);
            });
        }
        relay(equaliser, &OrvennaCore::IEqualiser::enabledChanged, list,
              [id](Eq &l, bool v) { l.channelEqualiserEnabledChanged(id.type(), id.number(), v); });
        // A null band is allowed here, as registerEqualiserBand returns at once for it.
        for (auto *band : equaliser->bands())
            registerEqualiserBand(channel, band);
    }

    using Dyn = Orvenna::IChannelDynamicsListener;
    auto &dynamics = m_dynamicsListeners;
    if (auto *multiband = channel->multiBandDynamics()) {
        relay(multiband, &OrvennaCore::IMultiBandDynamics::modeChanged, dynamics,
              [id](Dyn &l, OrvennaCore::MultiBandDynamicsMode v) {
                  // Converted by a function, not a cast, so the values of these two enums need not
                  // match. The equaliser band type is handled the same way.
                  l.channelMultibandModeChanged(id.type(), id.number(), toInterfaceMultibandMode(v));
              });
        relay(multiband, &OrvennaCore::IMultiBandDynamics::enabledChanged, dynamics,
              [id](Dyn &l, bool v) { l.channelMultibandEnabledChanged(id.type(), id.number(), v); });
        // The passband signals are the same ones the equaliser uses, but here they come from the
        // multiband's own passband object and go to the dynamics listeners. Only the two
        // frequencies are relayed, not the enabled states.
        relay(multiband->passband(), &P::highPassFilterFrequencyChanged, dynamics, [id](Dyn &l, float v) {
            l.channelMultibandHighPassFrequencyChanged(id.type(), id.number(), v);
        });
        relay(multiband->passband(), &P::lowPassFilterFrequencyChanged, dynamics, [id](Dyn &l, float v) {
            l.channelMultibandLowPassFrequencyChanged(id.type(), id.number(), v);
        });
        // Any of the three may be null; registerDynamicsProcessor skips it. The order here has no
        // effect on the numbers plug-ins see, as each processor reports its own index.
        for (auto *processor :
             {multiband->firstProcessor(), multiband->secondProcessor(), multiband->thirdProcessor()})
            registerDynamicsProcessor(channel, processor);
    }
    if (auto *keyed = channel->keyedDynamics()) {
        relay(keyed, &OrvennaCore::IKeyedDynamics::modeChanged, dynamics,
              [id](Dyn &l, OrvennaCore::KeyedDynamicsMode v) {
                  l.channelKeyedModeChanged(id.type(), id.number(),
                                            static_cast<Orvenna::InterfaceKeyedDynamicsMode>(v));
              });
        relay(keyed, &OrvennaCore::IKeyedDynamics::enabledChanged, dynamics,
              [id](Dyn &l, bool v) { l.channelKeyedEnabledChanged(id.type(), id.number(), v); });
        relay(keyed->passband(), &P::highPassFilterFrequencyChanged, dynamics,
              [id](Dyn &l, float v) { l.channelKeyedHighPassFrequencyChanged(id.type(), id.number(), v); });
        relay(keyed->passband(), &P::lowPassFilterFrequencyChanged, dynamics,
              [id](Dyn &l, float v) { l.channelKeyedLowPassFrequencyChanged(id.type(), id.number(), v); });
        // The keyed dynamics have a single processor, so it gets its own method with callbacks
        // that carry no band number.
        registerKeyedProcessor(channel, keyed->processor());
    }
}

// Relays one equaliser band. Each callback names the channel, then the band, then the new value;
// the second float some signals bring is dropped.
void CommunicationBridge::registerEqualiserBand(OrvennaCore::IChannel *channel,
                                                OrvennaCore::IEqualiserBand *band)
{
    if (!band)
        return;
    using B = OrvennaCore::IEqualiserBand;
    using Eq = Orvenna::IChannelEqualiserListener;
    const ChannelId id{channel};
    // Taken once at registration, so a band must keep its number for as long as the connections
    // last. The channel's type and number are still looked up at each delivery.
    const ushort n = band->bandNumber();
    auto &list = m_equaliserListeners;
    relay(band, &B::QValueCanged, list,
          [id, n](Eq &l, float v) { l.channelEqualiserBandQValueChanged(id.type(), id.number(), n, v); });
    relay(band, &B::frequencyCanged, list,
          [id, n](Eq &l, int v) { l.channelEqualiserBandFrequencyChanged(id.type(), id.number(), n, v); });
    relay(band, &B::gainChanged, list, [id, n](Eq &l, float v, float) {
        l.channelEqualiserBandGainChanged(id.type(), id.number(), n, v);
    });
    relay(band, &B::bandTypeChanged, list, [id, n](Eq &l, OrvennaCore::EqualiserBandType v) {
        l.channelEqualiserBandTypeChanged(id.type(), id.number(), n, toInterfaceBandType(v));
    });
    relay(band, &B::dynamicsEnabledChanged, list, [id, n](Eq &l, bool v) {
        l.channelEqualiserBandDynamicsEnabledChanged(id.type(), id.number(), n, v);
    });
    // Only Over is tested for; any other mode is reported as Under. A third mode in the model
    // would need its own case here.
    relay(band, &B::dynamicsModeChanged, list, [id, n](Eq &l, Orvenna::Core::EqualiserBandDynamicsMode v) {
        l.channelEqualiserBandDynamicsModeChanged(id.type(), id.number(), n,
                                                  v == Orvenna::Core::Over
                                                      ? Orvenna::InterfaceEqualiserBandDynamicsMode::Over
                                                      : Orvenna::InterfaceEqualiserBandDynamicsMode::Under);
    });
    relay(band, &B::dynamicsThresholdChanged, list, [id, n](Eq &l, float v, float) {
        l.channelEqualiserBandDynamicsThresholdChanged(id.type(), id.number(), n, v);
    });
    relay(band, &B::dynamicsRatioChanged, list, [id, n](Eq &l, float v, float) {
        l.channelEqualiserBandDynamicsRatioChanged(id.type(), id.number(), n, v);
    });
    relay(band, &B::dynamicsAttackChanged, list, [id, n](Eq &l, float v, float) {
        l.channelEqualiserBandDynamicsAttackChanged(id.type(), id.number(), n, v);
    });
    relay(band, &B::dynamicsReleaseChanged, list, [id, n](Eq &l, float v, float) {
        l.channelEqualiserBandDynamicsReleaseChanged(id.type(), id.number(), n, v);
    });
}

// Relays one processor of the multiband dynamics. It listens to the same signals as
// registerKeyedProcessor, but the callbacks differ, so a new processor value has to be added in
// both methods.
void CommunicationBridge::registerDynamicsProcessor(OrvennaCore::IChannel *channel,
                                                    OrvennaCore::IDynamicsProcessor *processor)
{
    if (!processor)
        return;
    using B = OrvennaCore::IDynamicsProcessor;
    using Dyn = Orvenna::IChannelDynamicsListener;
    const ChannelId id{channel};
    // The index is fixed at registration and is the one ChannelLookup::multibandProcessor searches
    // for.
    const ushort n = processor->bandIndex();
    auto &list = m_dynamicsListeners;
    relay(processor, &B::attackChanged, list,
          [id, n](Dyn &l, float v, float) { l.channelMultibandAttackChanged(id.type(), id.number(), n, v); });
    relay(processor, &B::releaseChanged, list, [id, n](Dyn &l, float v, float) {
        l.channelMultibandReleaseChanged(id.type(), id.number(), n, v);
    });
    relay(processor, &B::ratioChanged, list,
          [id, n](Dyn &l, float v, float) { l.channelMultibandRatioChanged(id.type(), id.number(), n, v); });
    relay(processor, &B::thresholdChanged, list, [id, n](Dyn &l, float v, float) {
        l.channelMultibandThresholdChanged(id.type(), id.number(), n, v);
    });
    relay(processor, &B::kneeChanged, list,
          [id, n](Dyn &l, int v) { l.channelMultibandKneeChanged(id.type(), id.number(), n, v); });
    relay(processor, &B::gainChanged, list,
          [id, n](Dyn &l, float v, float) { l.channelMultibandGainChanged(id.type(), id.number(), n, v); });
    relay(processor, &B::holdChanged, list,
          [id, n](Dyn &l, float v, float) { l.channelMultibandHoldChanged(id.type(), id.number(), n, v); });
    relay(processor, &B::rangeChanged, list,
          [id, n](Dyn &l, float v, float) { l.channelMultibandRangeChanged(id.type(), id.number(), n, v); });
    relay(processor, &B::listenChanged, list,
          [id, n](Dyn &l, bool v) { l.channelMultibandListenChanged(id.type(), id.number(), n, v); });
}

// The same processor interface as in the multiband dynamics, reported through the keyed callbacks.
// These need only the channel, as there is one keyed processor for each.
void CommunicationBridge::registerKeyedProcessor(OrvennaCore::IChannel *channel,
                                                 OrvennaCore::IDynamicsProcessor *processor)
{
    if (!processor)
        return;
    using B = OrvennaCore::IDynamicsProcessor;
    using Dyn = Orvenna::IChannelDynamicsListener;
    const ChannelId id{channel};
    auto &list = m_dynamicsListeners;
    relay(processor, &B::listenChanged, list,
          [id](Dyn &l, bool v) { l.channelKeyedListenChanged(id.type(), id.number(), v); });
    relay(processor, &B::attackChanged, list,
          [id](Dyn &l, float v, float) { l.channelKeyedAttackChanged(id.type(), id.number(), v); });
    relay(processor, &B::holdChanged, list,
          [id](Dyn &l, float v, float) { l.channelKeyedHoldChanged(id.type(), id.number(), v); });
    relay(processor, &B::releaseChanged, list,
          [id](Dyn &l, float v, float) { l.channelKeyedReleaseChanged(id.type(), id.number(), v); });
    relay(processor, &B::thresholdChanged, list,
          [id](Dyn &l, float v, float) { l.channelKeyedThresholdChanged(id.type(), id.number(), v); });
    relay(processor, &B::rangeChanged, list,
          [id](Dyn &l, float v, float) { l.channelKeyedRangeChanged(id.type(), id.number(), v); });
    relay(processor, &B::gainChanged, list,
          [id](Dyn &l, float v, float) { l.channelKeyedGainChanged(id.type(), id.number(), v); });
    relay(processor, &B::ratioChanged, list,
          [id](Dyn &l, float v, float) { l.channelKeyedRatioChanged(id.type(), id.number(), v); });
    relay(processor, &B::kneeChanged, list,
          [id](Dyn &l, int v) { l.channelKeyedKneeChanged(id.type(), id.number(), v); });
}

// Relays the bus sends of an input, a bus or the master. Changes are reported by the number of the
// bus a send feeds, which is also what ChannelLookup::busSend looks for.
void CommunicationBridge::registerGangableChannel(OrvennaCore::IGangableChannel *channel)
{
    auto *sends = channel->busSends();
    // Unlike other absent blocks, missing sends are logged, as each channel passed in here is
    // expected to have them. The channel's other relays are not affected.
    if (!sends) {
        qCWarning(pluginsLog) << Q_FUNC_INFO << "Null sends!";
        return;
    }
    using S = Orvenna::IChannelBusSendListener;
    const ChannelId id{channel};
    auto &list = m_busSendListeners;
    for (int index = 0; index < sends->sendCount(); ++index) {
        auto *send = sends->sendAt(quint16(index));
        // An empty slot is passed over and the remaining sends are still registered.
        if (!send)
            continue;
        // The send is captured so that its bus number and type are read at delivery. A bus that
        // was aux at registration and is now a group is thus reported as GroupSend without
        // connecting anything again.
        relay(send, &OrvennaCore::IChannelBusSend::enabledChanged, list, [id, send](S &l, bool enabled) {
            const auto type = send->isBusInGroupOrMasterMode() ? Orvenna::InterfaceBusSendType::GroupSend
                                                               : Orvenna::InterfaceBusSendType::AuxSend;
            l.channelBusSendEnabledChanged(id.type(), id.number(), send->busNumber(), type, enabled);
        });
        relay(send, &OrvennaCore::IChannelBusSend::gainChanged, list, [id, send](S &l, float gain, float) {
            l.channelBusSendGainChanged(id.type(), id.number(), send->busNumber(), gain);
        });
        // The send's own panner, not the channel's. A send without one passes null, and relay
        // leaves it out.
        relay(send->panner(), &Orvenna::Core::IPanner::balanceChanged, list, [id, send](S &l, float balance) {
            l.channelBusSendBalanceChanged(id.type(), id.number(), send->busNumber(), balance);
        });
    }
}

// Graphic equalisers come from a model on the session and not from a channel, so they are
// addressed by their own number. A session without that model has nothing to register.
void CommunicationBridge::registerGraphicEqualisers()
{
    auto *model = m_session->graphicEqualiserModel();
    if (!model)
        return;
    using G = Orvenna::IGraphicEQListener;
    for (int index = 0; index < model->equaliserCount(); ++index) {
        auto *equaliser = model->equaliserAt(index);
        if (!equaliser)
            continue;
        // Both numbers are copied into the lambdas, so delivery needs neither the equaliser nor
        // the band, and neither may be renumbered afterwards.
        const ushort number = ushort(equaliser->equaliserNumber());
        relay(equaliser, &OrvennaCore::IGraphicEqualiser::enabledChanged, m_graphicEQListeners,
              [number](G &l, bool enabled, OrvennaCore::GangingMode) {
                  l.graphicEQEnabledChanged(number, enabled);
              });
        for (auto *band : equaliser->bands()) {
            // The interface carries the band in one byte, so the index has to lie between 0 and
            // 255.
            const uchar bandNumber = uchar(band->bandIndex());
            relay(band, &Orvenna::Core::IGraphicEqualiserBand::gainChanged, m_graphicEQListeners,
                  [number, bandNumber](G &l, float gain, float, OrvennaCore::GangingMode) {
                      l.graphicEQBandGainChanged(number, bandNumber, gain);
                  });
        }
    }
}

// Relays the names of the matrix inputs and the state of their sends. A send is identified by two
// numbers, its input's and its bus's, both fixed at registration.
void CommunicationBridge::registerMatrixInputs()
{
    using M = Orvenna::IMatrixListener;
    for (auto *input : m_session->matrixInputs()) {
        const ushort number = input->matrixInputNumber();
        relay(input, &OrvennaCore::IMatrixInput::nameChanged, m_matrixListeners,
              [number](M &l, const QString &name) { l.matrixNameChanged(number, name); });
        for (auto *send : input->matrixSends()) {
            const ushort sendNumber = send->busNumber();
            relay(send, &OrvennaCore::IMatrixBusSend::enabledChanged, m_matrixListeners,
                  [number, sendNumber](M &l, bool enabled) {
                      l.matrixSendEnabledChanged(number, sendNumber, enabled);
                  });
            relay(send, &OrvennaCore::IMatrixBusSend::gainChanged, m_matrixListeners,
                  [number, sendNumber](M &l, float gain) {
                      l.matrixSendGainChanged(number, sendNumber, gain);
                  });
        }
    }
}

// Relays what concerns the session as a whole, along with the bus modes. The master is not among
// the buses here, as it was appended only to the copy in registerSession.
void CommunicationBridge::registerSessionProperties()
{
    using L = Orvenna::ISessionListener;
    auto *session = m_session;
    // One signal with a flag becomes two separate callbacks: true means that loading has begun,
    // false that it has ended.
    relay(session, &OrvennaCore::ISession::sessionLoadingStateChanged, m_sessionListeners,
          [](L &l, bool loading) {
              if (loading)
                  l.sessionLoadStarted();
              else
                  l.sessionLoadFinished();
          });
    // Connected here because the list belongs to the session, yet delivered to the snapshot
    // listeners. It works without a snapshot manager being registered.
    relay(session->snapshotDataList(), &OrvennaCore::ISnapshotDataList::snapshotNumberingChanged,
          m_snapshotListeners, [](Orvenna::ISnapshotListener &l) { l.snapshotNumberingChanged(); });
    relay(session, &OrvennaCore::ISession::nameChanged, m_sessionListeners,
          [](L &l, const QString &name) { l.sessionNameChanged(name); });
    relay(session, &OrvennaCore::ISession::fileUrlChanged, m_sessionListeners,
          [](L &l, const QString &url) { l.sessionFileUrlChanged(url); });
    for (auto *bus : session->busChannels()) {
        // Goes out for every bus and carries no details; a listener has to look up which bus
        // changed and how.
        relay(bus, &OrvennaCore::IBusChannel::busModeChanged, m_sessionListeners,
              [](L &l, OrvennaCore::BusMode) { l.busModeChanged(); });
        // The mode at registration decides whether a bus also gets the more specific callback
        // below. A bus in any other mode at this point keeps only the general one.
        const auto mode = bus->busMode();
        if (mode != OrvennaCore::AuxBusMode && mode != OrvennaCore::GroupBusMode)
            continue;
        relay(bus, &OrvennaCore::IBusChannel::busModeChanged, m_sessionListeners,
              [bus](L &l, OrvennaCore::BusMode) {
                  // The mode is read from the bus at delivery and not taken from the signal, so
                  // the callback reflects the state the bus is in by then.
                  if (bus->busMode() == OrvennaCore::AuxBusMode)
                      l.busModeChangedToAux();
                  else
                      l.busModeChangedToGroup();
              });
    }
}

// Relays the snapshot events. It is separate from registerSession and does not use m_session, so
// the two can be called in either order.
void CommunicationBridge::registerSnapshotManager(OrvennaCore::ISnapshotManager *snapshotManager)
{
    // As with the session, only the first manager that is not null is used; a second registration
    // would deliver every event twice.
    if (m_snapshotManager || !snapshotManager)
        return;
    m_snapshotManager = snapshotManager;
    using M = OrvennaCore::ISnapshotManager;
    using S = Orvenna::ISnapshotListener;
    auto &list = m_snapshotListeners;
    // Start and end of a load share one callback: false means that loading has begun, true that
    // the snapshot is loaded. Loading snapshot 5 thus gives (false, 5) and then (true, 5).
    relay(snapshotManager, &M::snapshotLoadStarted, list,
          [](S &l, int number) { l.snapshotLoadStateChanged(false, ushort(number)); });
    relay(snapshotManager, &M::snapshotLoaded, list,
          [](S &l, int number) { l.snapshotLoadStateChanged(true, ushort(number)); });
    // The model counts snapshots in int and the interface in ushort, so numbers must lie between 0
    // and 65535 to arrive unchanged. This applies to all the snapshot callbacks here.
    relay(snapshotManager, &M::snapshotCreated, list,
          [](S &l, int number) { l.snapshotCreated(ushort(number)); });
    relay(snapshotManager, &M::snapshotDeleted, list,
          [](S &l, int number) { l.snapshotDeleted(ushort(number)); });
    relay(snapshotManager, &M::snapshotRenamed, list,
          [](S &l, int number) { l.snapshotRenamed(ushort(number)); });
    relay(snapshotManager, &M::snapshotUpdated, list,
          [](S &l, int number) { l.snapshotUpdated(ushort(number)); });
}

} // namespace Orvenna::Core
