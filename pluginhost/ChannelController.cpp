/*
 * Reads and changes the channel values of a session for callers that name a channel by type and
 * number, with a band, bus, insert or processor index where needed. A finder turns the address
 * into a block or null, and a Field holds the read and write functions of one value. Getters pass
 * both to readValue and read the model directly in the caller's thread. Setters just emit a
 * request signal, which connectRequests ties to a finder and field so that the write runs in the
 * session's thread. A getter called right after a setter may therefore still return the old value.
 */
#include "pluginhost/ChannelController.h"

#include "pluginhost/InterfaceConversions.h"

#include "assembly/CoreMetaTypes.h"
#include "assembly/session/ISession.h"

#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IDynamicsProcessor.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IInsert.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IOutput.h"
#include "model/blocks/IPanner.h"
#include "model/blocks/IPassband.h"
#include "model/blocks/IValvix.h"
#include "model/channels/IAudioReceiver.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/meters/IMeter.h"
#include "model/meters/IStereoMeter.h"

#include <cmath>

namespace Orvenna::Core {

namespace {

using Type = Orvenna::InterfaceChannelType;
// Passed as the origin wherever a field sets a property directly instead of calling a setter of
// the block.
constexpr Orvenna::Common::ValueChangeOrigin UserEdit = 0;

// Where the block of a value is, from the address a face names: channel type, number, any index.
template <typename Block, typename... Index>
using Finder = Block *(*)(const ChannelLookup &, Type, ushort, Index...);

// A value of a block as the faces read it and as a request writes it.
template <typename Block, typename Value> struct Field
{
    // Called after a null check on the block, so it may dereference its argument. A generic lambda
    // converts to this pointer only if it returns exactly Value, so a getter of another type needs
    // a cast in the lambda.
    Value (*read)(Block *);
    // Null for a value that can only be read. handleRequests calls it without a check, so such a
    // field must not be connected to a request.
    void (*write)(Block *, Value);
};

// The value in the block the address finds, or the type's zero when there is none.
template <typename Block, typename Value, typename... Index>
Value readValue(const ChannelLookup &lookup, Finder<Block, Index...> find, Field<Block, Value> field, Type t,
                ushort n, Index... index)
{
    // The block is looked up again on every read, so no pointer into the model is kept between
    // calls.
    Block *block = find(lookup, t, n, index...);
    // Value{} is 0, false, an empty QString or the enum value numbered 0. A caller cannot tell a
    // missing block from a block that really holds that value.
    return block ? field.read(block) : Value{};
}

// Writes each request of the signal, in the session's thread, into the block its address finds.
template <typename Block, typename Value, typename... Index, typename... Arguments>
void handleRequests(ChannelController *controller, QObject *session, const ChannelLookup &lookup,
                    void (ChannelController::*request)(Type, ushort, Arguments...),
                    Finder<Block, Index...> find, Field<Block, Value> field)
{
    // The session is the context object, so Qt runs the lambda in the session's thread: queued
    // when the signal comes from another thread, directly when it is emitted in that thread. The
    // lookup is captured by reference and has to outlive the deliveries, while find and field are
    // copied because they are parameters of this call. The lambda takes the arguments in the order
    // of the signal: type, number, index, value. For a band gain, Index is ushort and Value is
    // float.
    QObject::connect(controller, request, session,
                     [&lookup, find, field](Type t, ushort n, Index... index, Value v) {
                         // The address is resolved when the request is delivered, not when it is
                         // emitted. If no block is found at that moment, the request is dropped
                         // without a report.
                         if (Block *block = find(lookup, t, n, index...))
                             field.write(block, v);
                     });
}

// The blocks of a channel.

// A part of a block, or none without the block.
template <typename Block, typename Part> auto partOf(Block *block, Part part) -> decltype(part(block))
{
    // The result type is that of part(), which has to be a pointer for nullptr to fit. Passing
    // null on lets finders be chained: filters() goes from channel to equaliser to passband, and a
    // null at either step ends as null.
    return block ? part(block) : nullptr;
}

// Goes through anyChannel(), the look-up that controlGroup() uses too, whereas the block finders
// below start from narrower look-ups.
OrvennaCore::IChannel *channel(const ChannelLookup &lookup, Type t, ushort n)
{
    return lookup.anyChannel(t, n);
}
// A null from audioChannel() or from input() itself ends the same way: a read gives zero and a
// write is dropped. The other finders built on partOf follow this rule.
OrvennaCore::IInput *input(const ChannelLookup &lookup, Type t, ushort n)
{
    return partOf(lookup.audioChannel(t, n), [](auto *x) { return x->input(); });
}
OrvennaCore::IValvix *valvix(const ChannelLookup &lookup, Type t, ushort n)
{
    return partOf(lookup.audioChannel(t, n), [](auto *x) { return x->valvix(); });
}
// The channel's own panner. A bus send has a separate one, found by sendPanner().
Orvenna::Core::IPanner *panner(const ChannelLookup &lookup, Type t, ushort n)
{
    return partOf(lookup.audioChannel(t, n), [](auto *x) { return x->panner(); });
}
// InsertA leads to preInsert() and InsertB to postInsert(). Another value finds nothing, so its
// read gives false and its write is dropped. The parameter hides the function's own name inside
// the body.
OrvennaCore::IInsert *insert(const ChannelLookup &lookup, Type t, ushort n,
                             Orvenna::InterfaceInsertType insert)
{
    auto *channel = lookup.audioChannel(t, n);
    if (!channel)
        return nullptr;
    if (insert == Orvenna::InterfaceInsertType::InsertA)
        return channel->preInsert();
    if (insert == Orvenna::InterfaceInsertType::InsertB)
        return channel->postInsert();
    return nullptr;
}
OrvennaCore::IEqualiser *equaliser(const ChannelLookup &lookup, Type t, ushort n)
{
    return partOf(lookup.audioChannel(t, n), [](auto *x) { return x->equaliser(); });
}
// The passband inside the equaliser. The multiband and keyed dynamics blocks have passbands of
// their own, reached by multibandFilters() and keyedFilters().
OrvennaCore::IPassband *filters(const ChannelLookup &lookup, Type t, ushort n)
{
    return partOf(equaliser(lookup, t, n), [](auto *x) { return x->passband(); });
}
// The band index is handed on unchecked; which bands exist is decided by the lookup.
OrvennaCore::IEqualiserBand *equaliserBand(const ChannelLookup &lookup, Type t, ushort n, ushort band)
{
    return lookup.equaliserBand(t, n, band);
}
OrvennaCore::IChannelBusSend *send(const ChannelLookup &lookup, Type t, ushort n, ushort bus)
{
    return lookup.busSend(t, n, bus);
}
// Builds on send(), so a missing send and a send without a panner both give null.
Orvenna::Core::IPanner *sendPanner(const ChannelLookup &lookup, Type t, ushort n, ushort bus)
{
    return partOf(send(lookup, t, n, bus), [](auto *x) { return x->panner(); });
}
OrvennaCore::IMultiBandDynamics *multiband(const ChannelLookup &lookup, Type t, ushort n)
{
    return partOf(lookup.audioChannel(t, n), [](auto *x) { return x->multiBandDynamics(); });
}
OrvennaCore::IPassband *multibandFilters(const ChannelLookup &lookup, Type t, ushort n)
{
    return partOf(multiband(lookup, t, n), [](auto *x) { return x->passband(); });
}
// Takes an index because a multiband block has several processors, whereas keyedProcessor() needs
// none.
OrvennaCore::IDynamicsProcessor *multibandProcessor(const ChannelLookup &lookup, Type t, ushort n,
                                                    ushort processor)
{
    return lookup.multibandProcessor(t, n, processor);
}
OrvennaCore::IKeyedDynamics *keyed(const ChannelLookup &lookup, Type t, ushort n)
{
    return partOf(lookup.audioChannel(t, n), [](auto *x) { return x->keyedDynamics(); });
}
OrvennaCore::IPassband *keyedFilters(const ChannelLookup &lookup, Type t, ushort n)
{
    return partOf(keyed(lookup, t, n), [](auto *x) { return x->passband(); });
}
// Two steps, from the channel to its keyed dynamics and on to the one processor of that block.
OrvennaCore::IDynamicsProcessor *keyedProcessor(const ChannelLookup &lookup, Type t, ushort n)
{
    return partOf(keyed(lookup, t, n), [](auto *x) { return x->processor(); });
}
// Starts from inputChannel() and not audioChannel(), so the socket values exist just for addresses
// that this look-up finds.
OrvennaCore::IAudioReceiver *receiver(const ChannelLookup &lookup, Type t, ushort n)
{
    return partOf(lookup.inputChannel(t, n), [](auto *x) { return x->receiver(); });
}
// Control groups are addressed by number alone, so the type is filled in here. A dynamic_cast of
// null gives null, so a missing channel and a channel of another class have the same result.
OrvennaCore::IControlGroupChannel *controlGroup(const ChannelLookup &lookup, ushort n)
{
    return dynamic_cast<OrvennaCore::IControlGroupChannel *>(lookup.anyChannel(Type::ControlGroup, n));
}

// The values, by the block that holds them; a value without a write is only read.

using OrvennaCore::IChannel;
// The channel's own fader level, separate from the total and control-group gains below, which have
// no write function.
constexpr Field<IChannel, float> FaderGain{[](auto *x) { return x->faderGain(); },
                                           [](auto *x, float v) { x->setFaderGain(v); }};
// The null write marks a read-only value: it may go to readValue, but not to handleRequests.
constexpr Field<IChannel, float> TotalGain{[](auto *x) { return x->totalGain(); }, nullptr};
constexpr Field<IChannel, bool> Muted{[](auto *x) { return x->muted(); },
                                      [](auto *x, bool v) { x->setMuted(v); }};
constexpr Field<IChannel, bool> Soloed{[](auto *x) { return x->soloed(); },
                                       [](auto *x, bool v) { x->setSoloed(v); }};
// Callers see just stereo or not stereo, so a mode other than Stereo reads as false.
constexpr Field<IChannel, bool> IsStereo{[](auto *x) { return x->stereoMode() == Orvenna::Core::Stereo; },
                                         [](auto *x, bool v) {
                                             const auto mode =
                                                 v ? Orvenna::Core::Stereo : Orvenna::Core::Mono;
                                             // A request for the mode the channel already has
                                             // stops here and does not touch the property. Asking
                                             // for stereo on a stereo channel thus does nothing,
                                             // while true on a mono channel sets Stereo.
                                             if (x->stereoMode() != mode)
                                                 x->stereoModeProperty.set(mode, false, UserEdit);
                                         }};
// The string is taken by value because a Field uses the same Value type for its read result and
// its write argument.
constexpr Field<IChannel, QString> Name{[](auto *x) { return x->name(); },
                                        [](auto *x, QString v) { x->setName(v); }};
constexpr Field<IChannel, bool> ControlGroupMuted{[](auto *x) { return x->controlGroupMuted(); }, nullptr};
constexpr Field<IChannel, float> ControlGroupGain{[](auto *x) { return x->controlGroupGain(); }, nullptr};

// Serves the panner of a channel and that of a bus send alike, since both finders return an
// IPanner. The write sets the property directly and marks the change with the user origin.
constexpr Field<Orvenna::Core::IPanner, float> Balance{
    [](auto *x) { return x->balanceProperty.value(); },
    [](auto *x, float v) { x->balanceProperty.set(v, false, UserEdit); }};

// One definition for blocks that have enabled() and setEnabled(). It is used for the valvix block,
// inserts, the equaliser, bus sends and both kinds of dynamics block. The block type has to be
// written out at the point of use, as in Enabled<IValvix>.
template <typename Block>
constexpr Field<Block, bool> Enabled{[](auto *x) { return x->enabled(); },
                                     [](auto *x, bool v) { x->setEnabled(v); }};
// The same idea for gain() and setGain(), used for socket receivers, equaliser bands, bus sends
// and dynamics processors. gain() has to return float exactly for the lambda to convert.
template <typename Block>
constexpr Field<Block, float> Gain{[](auto *x) { return x->gain(); },
                                   [](auto *x, float v) { x->setGain(v); }};

using OrvennaCore::IInput;
constexpr Field<IInput, float> Trim{[](auto *x) { return x->trim(); },
                                    [](auto *x, float v) { x->setTrim(v); }};
// The number is carried over by casts in both directions, so the interface and model enums have to
// number their polarities alike. A value inserted in one of them would shift the meaning without a
// compile error.
constexpr Field<IInput, Orvenna::InterfaceInputPolarity> Polarity{
    [](auto *x) { return static_cast<Orvenna::InterfaceInputPolarity>(x->polarity()); },
    [](auto *x, Orvenna::InterfaceInputPolarity v) {
        x->setPolarity(static_cast<OrvennaCore::InputPolarity>(v));
    }};
// The balance of the input block, a separate value from the panner's Balance.
constexpr Field<IInput, float> InputBalance{[](auto *x) { return x->balance(); },
                                            [](auto *x, float v) { x->setBalance(v); }};
constexpr Field<IInput, bool> GainTracking{[](auto *x) { return x->gainTrackingEnabled(); },
                                           [](auto *x, bool v) { x->setGainTrackingEnabled(v); }};
constexpr Field<IInput, float> Width{[](auto *x) { return x->width(); },
                                     [](auto *x, float v) { x->setWidth(v); }};
// A write calls setDelay() alone; the switch has its own field and request.
constexpr Field<IInput, float> Delay{[](auto *x) { return x->delay(); },
                                     [](auto *x, float v) { x->setDelay(v); }};
constexpr Field<IInput, bool> DelayEnabled{[](auto *x) { return x->delayEnabled(); },
                                           [](auto *x, bool v) { x->setDelayEnabled(v); }};

using OrvennaCore::IValvix;
constexpr Field<IValvix, int> Bias{[](auto *x) { return x->bias(); }, [](auto *x, int v) { x->setBias(v); }};
constexpr Field<IValvix, float> Drive{[](auto *x) { return x->drive(); },
                                      [](auto *x, float v) { x->setDrive(v); }};

using OrvennaCore::IAudioReceiver;
// Without a write function, so the routing can be seen through this class but not changed.
constexpr Field<IAudioReceiver, bool> Routed{[](auto *x) { return x->isRouted(); }, nullptr};
constexpr Field<IAudioReceiver, bool> Phantom{[](auto *x) { return x->phantomEnabled(); },
                                              [](auto *x, bool v) { x->setPhantomEnabled(v); }};
constexpr Field<IAudioReceiver, bool> Pad{[](auto *x) { return x->padEnabled(); },
                                          [](auto *x, bool v) { x->setPadEnabled(v); }};

using OrvennaCore::IPassband;
// The passband fields are written once for three users: the equaliser, multiband and keyed
// filters. The finder paired with the field decides which passband is meant.
constexpr Field<IPassband, float> HighPassFrequency{
    [](auto *x) { return x->highPassFilterFrequency(); },
    [](auto *x, float v) { x->setHighPassFilterFrequency(v); }};
// Paired with the equaliser's filters alone; for the dynamics passbands this class offers just the
// frequencies.
constexpr Field<IPassband, bool> HighPassEnabled{[](auto *x) { return x->highPassFilterEnabled(); },
                                                 [](auto *x, bool v) { x->setHighPassFilterEnabled(v); }};
constexpr Field<IPassband, float> LowPassFrequency{[](auto *x) { return x->lowPassFilterFrequency(); },
                                                   [](auto *x, float v) { x->setLowPassFilterFrequency(v); }};
constexpr Field<IPassband, bool> LowPassEnabled{[](auto *x) { return x->lowPassFilterEnabled(); },
                                                [](auto *x, bool v) { x->setLowPassFilterEnabled(v); }};

using OrvennaCore::IEqualiserBand;
constexpr Field<IEqualiserBand, float> QValue{[](auto *x) { return x->qValue(); },
                                              [](auto *x, float v) { x->setQValue(v); }};
// Whole hertz: a request is truncated toward zero.
constexpr Field<IEqualiserBand, float> BandFrequency{
    [](auto *x) { return static_cast<float>(x->frequency()); },
    [](auto *x, float v) { x->setFrequency(static_cast<int>(std::trunc(v))); }};
// Translated by a function for each direction instead of a cast, so a new band type has to be
// known to both functions.
constexpr Field<IEqualiserBand, Orvenna::InterfaceEqualiserBandType> BandType{
    [](auto *x) { return toInterfaceBandType(x->bandType()); },
    [](auto *x, Orvenna::InterfaceEqualiserBandType v) { x->setBandType(toModelBandType(v)); }};
// This and the other dynamics values of a band are written through their properties with the user
// origin, while the plain band values above go through setters.
constexpr Field<IEqualiserBand, bool> BandDynamicsEnabled{
    [](auto *x) { return x->dynamicsEnabled(); },
    [](auto *x, bool v) { x->dynamicsEnabledProperty.set(v, false, UserEdit); }};
// Any non-zero mode requested is under.
constexpr Field<IEqualiserBand, Orvenna::InterfaceEqualiserBandDynamicsMode> BandDynamicsMode{
    [](auto *x) {
        // A mode other than Over is reported as Under, so the caller gets one of two values
        // whatever the model holds.
        return x->dynamicsMode() != Orvenna::Core::Over ? Orvenna::InterfaceEqualiserBandDynamicsMode::Under
                                                        : Orvenna::InterfaceEqualiserBandDynamicsMode::Over;
    },
    [](auto *x, Orvenna::InterfaceEqualiserBandDynamicsMode v) {
        // The test is on the number, so 0 gives Over, and 1 or 5 gives Under.
        const auto mode = static_cast<int>(v) != 0 ? Orvenna::Core::Under : Orvenna::Core::Over;
        x->dynamicsModeProperty.set(mode, false, UserEdit);
    }};
constexpr Field<IEqualiserBand, float> BandDynamicsThreshold{
    [](auto *x) { return x->dynamicsThreshold(); },
    [](auto *x, float v) { x->dynamicsThresholdProperty.set(v, false, UserEdit); }};
constexpr Field<IEqualiserBand, float> BandDynamicsRatio{
    [](auto *x) { return x->dynamicsRatio(); },
    [](auto *x, float v) { x->dynamicsRatioProperty.set(v, false, UserEdit); }};
constexpr Field<IEqualiserBand, float> BandDynamicsAttack{
    [](auto *x) { return x->dynamicsAttack(); },
    [](auto *x, float v) { x->dynamicsAttackProperty.set(v, false, UserEdit); }};
constexpr Field<IEqualiserBand, float> BandDynamicsRelease{
    [](auto *x) { return x->dynamicsRelease(); },
    [](auto *x, float v) { x->dynamicsReleaseProperty.set(v, false, UserEdit); }};

// Uses a conversion function in each direction, unlike KeyedMode below, which relies on equal
// numbering.
constexpr Field<OrvennaCore::IMultiBandDynamics, Orvenna::InterfaceMultiBandDynamicsMode> MultibandMode{
    [](auto *x) { return toInterfaceMultibandMode(x->mode()); },
    [](auto *x, Orvenna::InterfaceMultiBandDynamicsMode v) { x->setMode(toModelMultibandMode(v)); }};
// Reading casts the model's mode and writing passes the bare number to setMode(), so a number has
// to mean the same mode on both sides.
constexpr Field<OrvennaCore::IKeyedDynamics, Orvenna::InterfaceKeyedDynamicsMode> KeyedMode{
    [](auto *x) { return static_cast<Orvenna::InterfaceKeyedDynamicsMode>(x->mode()); },
    [](auto *x, Orvenna::InterfaceKeyedDynamicsMode v) { x->setMode(static_cast<int>(v)); }};

using OrvennaCore::IDynamicsProcessor;
// The processor fields from here on do not know whether they act on a multiband or a keyed
// processor; that is settled by the finder they are paired with.
constexpr Field<IDynamicsProcessor, bool> Listen{[](auto *x) { return x->listen(); },
                                                 [](auto *x, bool v) { x->setListen(v); }};
constexpr Field<IDynamicsProcessor, float> Threshold{[](auto *x) { return x->threshold(); },
                                                     [](auto *x, float v) { x->setThreshold(v); }};
constexpr Field<IDynamicsProcessor, float> Attack{[](auto *x) { return x->attack(); },
                                                  [](auto *x, float v) { x->setAttack(v); }};
constexpr Field<IDynamicsProcessor, float> Release{[](auto *x) { return x->release(); },
                                                   [](auto *x, float v) { x->setRelease(v); }};
constexpr Field<IDynamicsProcessor, float> Ratio{[](auto *x) { return x->ratio(); },
                                                 [](auto *x, float v) { x->setRatio(v); }};
// A whole number, unlike the other numeric processor values, so the signals and accessors for the
// knee use int as well.
constexpr Field<IDynamicsProcessor, int> Knee{[](auto *x) { return x->knee(); },
                                              [](auto *x, int v) { x->setKnee(v); }};
// Hold and Range are paired with the keyed processor alone, although the multiband processors
// share the same type.
constexpr Field<IDynamicsProcessor, float> Hold{[](auto *x) { return x->hold(); },
                                                [](auto *x, float v) { x->setHold(v); }};
constexpr Field<IDynamicsProcessor, float> Range{[](auto *x) { return x->range(); },
                                                 [](auto *x, float v) { x->setRange(v); }};

// Gives the id of one side of a stereo meter, with 0 for a missing meter or a missing side. The
// caller's shared pointer keeps the meter alive during the call.
quint64 stereoMeterId(const std::shared_ptr<OrvennaCore::IStereoMeter> &meter,
                      Orvenna::InterfaceMeterType type)
{
    if (!meter)
        return 0;
    // Right picks the right side; any other meter type falls back to the left one.
    auto side = type == Orvenna::InterfaceMeterType::Right ? meter->right() : meter->left();
    return side ? side->id() : 0;
}

// Locks the weak pointer before use, so the meter cannot be destroyed between the check and the
// call to id(). An expired or empty pointer gives 0.
quint64 meterId(const std::weak_ptr<OrvennaCore::IMeter> &meter)
{
    auto locked = meter.lock();
    return locked ? locked->id() : 0;
}

} // namespace

// Prepares the argument types and connects the requests. The lookup is built from the same session
// pointer, including a null one.
ChannelController::ChannelController(OrvennaCore::ISession *session) : m_session(session), m_lookup(session)
{
    // The requests reach the session's thread queued, with the interface's types as arguments.
    OrvennaCore::registerCoreMetaTypes();
    // Queued delivery copies the arguments through their meta types, so the registration comes
    // before a request can be sent. The name is spelt with its namespace, as Qt matches types by
    // their full name.
    qRegisterMetaType<Orvenna::InterfaceControlGroupMode>("Orvenna::InterfaceControlGroupMode");
    // Without a session no request is connected: the setters still emit their signals, but no
    // write function is run for them.
    if (!m_session)
        return;
    connectRequests();
}

// Pairs each request signal with the finder and field that carry it out. The constructor calls
// this once; a second call would connect the signals again, and every request would then be
// written twice. A new setter needs a line here, or its signal changes nothing.
void ChannelController::connectRequests()
{
    // Fills in the arguments that are the same for each connection, so the lines below name just
    // signal, finder and field. As an example, a band gain request for channel 1, band 2 and value
    // -3 looks up that band and calls setGain(-3) on it.
    const auto handle = [this](auto request, auto find, auto field) {
        handleRequests(this, m_session, m_lookup, request, find, field);
    };
    // Refers to the member, not to a local object, so lambdas that capture it by reference stay
    // valid after this method returns.
    const ChannelLookup &lookup = m_lookup;

    // Channel face.
    handle(&ChannelController::setChannelGainRequest, channel, FaderGain);
    handle(&ChannelController::setChannelMuteRequest, channel, Muted);
    handle(&ChannelController::setChannelSoloRequest, channel, Soloed);
    // Goes to the channel's panner, while the input balance request further down goes to the input
    // block.
    handle(&ChannelController::setChannelPanBalanceRequest, panner, Balance);
    handle(&ChannelController::setChannelStereoRequest, channel, IsStereo);
    handle(&ChannelController::setChannelNameRequest, channel, Name);
    // Connected by hand because the signal has no channel type, which handleRequests expects as
    // the first argument. The mode is cast, so both enums have to number their modes alike.
    connect(this, &ChannelController::setControlGroupChannelModeRequest, m_session,
            [&lookup](ushort n, Orvenna::InterfaceControlGroupMode v) {
                if (auto *group = controlGroup(lookup, n))
                    group->setControlMode(static_cast<OrvennaCore::ControlGroupControlMode>(v));
            });

    // Input and insert faces.
    handle(&ChannelController::setChannelInputTrimRequest, input, Trim);
    handle(&ChannelController::setChannelInputPolarityRequest, input, Polarity);
    handle(&ChannelController::setChannelInputBalanceRequest, input, InputBalance);
    handle(&ChannelController::setChannelInputGainTrackingRequest, input, GainTracking);
    handle(&ChannelController::setChannelInputWidthRequest, input, Width);
    handle(&ChannelController::setChannelInputDelayRequest, input, Delay);
    handle(&ChannelController::setChannelInputDelayEnabledRequest, input, DelayEnabled);
    handle(&ChannelController::setChannelValvixBiasRequest, valvix, Bias);
    handle(&ChannelController::setChannelValvixDriveRequest, valvix, Drive);
    handle(&ChannelController::setChannelValvixEnabledRequest, valvix, Enabled<IValvix>);
    // The three socket requests are paired with the receiver finder, so they are dropped for a
    // channel that inputChannel() does not find.
    handle(&ChannelController::setChannelInputSocketGainRequest, receiver, Gain<IAudioReceiver>);
    handle(&ChannelController::setChannelInputSocketPhantomRequest, receiver, Phantom);
    handle(&ChannelController::setChannelInputSocketPadRequest, receiver, Pad);
    // The index is an insert type here instead of a number; it stands between channel number and
    // value, as in the other indexed requests.
    handle(&ChannelController::setChannelInsetEnabledRequest, insert, Enabled<OrvennaCore::IInsert>);

    // Equaliser face.
    handle(&ChannelController::setChannelHighPassFilterFrequencyRequest, filters, HighPassFrequency);
    handle(&ChannelController::setChannelHighPassFilterEnabledRequest, filters, HighPassEnabled);
    handle(&ChannelController::setChannelLowPassFilterFrequencyRequest, filters, LowPassFrequency);
    handle(&ChannelController::setChannelLowPassFilterEnabledRequest, filters, LowPassEnabled);
    handle(&ChannelController::setChannelEqualiserEnabledRequest, equaliser,
           Enabled<OrvennaCore::IEqualiser>);
    // A command without a value, so there is no Field to write; the lambda does the look-up and
    // null check that handleRequests does elsewhere.
    connect(this, &ChannelController::flattenEqualiserRequest, m_session, [&lookup](Type t, ushort n) {
        if (auto *block = equaliser(lookup, t, n))
            block->resetBands();
    });
    // The band requests from here on carry the band index between the channel number and the
    // value, which fits the extra parameter of the equaliserBand finder.
    handle(&ChannelController::setChannelEqualiserBandQValueRequest, equaliserBand, QValue);
    handle(&ChannelController::setChannelEqualiserBandGainRequest, equaliserBand, Gain<IEqualiserBand>);
    handle(&ChannelController::setChannelEqualiserBandFrequencyRequest, equaliserBand, BandFrequency);
    handle(&ChannelController::setChannelEqualiserBandTypeRequest, equaliserBand, BandType);
    handle(&ChannelController::setChannelEqualiserBandDynamicsEnabledRequest, equaliserBand,
           BandDynamicsEnabled);
    handle(&ChannelController::setChannelEqualiserBandDynamicsModeRequest, equaliserBand, BandDynamicsMode);
    handle(&ChannelController::setChannelEqualiserBandDynamicsThresholdRequest, equaliserBand,
           BandDynamicsThreshold);
    handle(&ChannelController::setChannelEqualiserBandDynamicsRatioRequest, equaliserBand, BandDynamicsRatio);
    handle(&ChannelController::setChannelEqualiserBandDynamicsAttackRequest, equaliserBand,
           BandDynamicsAttack);
    handle(&ChannelController::setChannelEqualiserBandDynamicsReleaseRequest, equaliserBand,
           BandDynamicsRelease);

    // Bus-send face.
    handle(&ChannelController::setChannelBusSendGainRequest, send, Gain<OrvennaCore::IChannelBusSend>);
    handle(&ChannelController::setChannelBusSendEnabledRequest, send, Enabled<OrvennaCore::IChannelBusSend>);
    // The same Balance field as for the channel, but with the finder that takes the bus index too.
    handle(&ChannelController::setChannelBusSendBalanceRequest, sendPanner, Balance);

    // Dynamics face.
    handle(&ChannelController::setChannelMultibandModeRequest, multiband, MultibandMode);
    handle(&ChannelController::setChannelMultibandEnabledRequest, multiband,
           Enabled<OrvennaCore::IMultiBandDynamics>);
    // Just the two frequencies of the dynamics filters can be requested; their enable switches
    // have no signal in this class.
    handle(&ChannelController::setChannelMultibandHighPassFrequencyRequest, multibandFilters,
           HighPassFrequency);
    handle(&ChannelController::setChannelMultibandLowPassFrequencyRequest, multibandFilters,
           LowPassFrequency);
    handle(&ChannelController::setChannelKeyedModeRequest, keyed, KeyedMode);
    handle(&ChannelController::setChannelKeyedEnabledRequest, keyed, Enabled<OrvennaCore::IKeyedDynamics>);
    handle(&ChannelController::setChannelKeyedHighPassFrequencyRequest, keyedFilters, HighPassFrequency);
    handle(&ChannelController::setChannelKeyedLowPassFrequencyRequest, keyedFilters, LowPassFrequency);
    // In the pairs that follow, the multiband request carries a processor index and the keyed one
    // does not. Swapping the two finders would not compile for the keyed signal, which has no
    // index to pass.
    handle(&ChannelController::setChannelMultibandListenRequest, multibandProcessor, Listen);
    handle(&ChannelController::setChannelKeyedListenRequest, keyedProcessor, Listen);
    handle(&ChannelController::setChannelMultibandThresholdRequest, multibandProcessor, Threshold);
    handle(&ChannelController::setChannelKeyedThresholdRequest, keyedProcessor, Threshold);
    handle(&ChannelController::setChannelMultibandAttackRequest, multibandProcessor, Attack);
    handle(&ChannelController::setChannelKeyedAttackRequest, keyedProcessor, Attack);
    handle(&ChannelController::setChannelMultibandReleaseRequest, multibandProcessor, Release);
    handle(&ChannelController::setChannelKeyedReleaseRequest, keyedProcessor, Release);
    handle(&ChannelController::setChannelMultibandGainRequest, multibandProcessor, Gain<IDynamicsProcessor>);
    handle(&ChannelController::setChannelKeyedGainRequest, keyedProcessor, Gain<IDynamicsProcessor>);
    handle(&ChannelController::setChannelMultibandRatioRequest, multibandProcessor, Ratio);
    handle(&ChannelController::setChannelKeyedRatioRequest, keyedProcessor, Ratio);
    handle(&ChannelController::setChannelMultibandKneeRequest, multibandProcessor, Knee);
    handle(&ChannelController::setChannelKeyedKneeRequest, keyedProcessor, Knee);
    // The last two have no multiband counterpart.
    handle(&ChannelController::setChannelKeyedHoldRequest, keyedProcessor, Hold);
    handle(&ChannelController::setChannelKeyedRangeRequest, keyedProcessor, Range);
}

// Channel face.

quint64 ChannelController::channelInputMeterId(Type t, ushort n, Orvenna::InterfaceMeterType meter) const
{
    auto *block = input(m_lookup, t, n);
    return block ? stereoMeterId(block->meter(), meter) : 0;
}

// Works like channelInputMeterId, but on the output block. It checks channel and output itself
// because no finder exists for the output, and the local pointer hides the channel finder.
quint64 ChannelController::channelOutputMeterId(Type t, ushort n, Orvenna::InterfaceMeterType meter) const
{
    auto *channel = m_lookup.audioChannel(t, n);
    auto *output = channel ? channel->output() : nullptr;
    return output ? stereoMeterId(output->meter(), meter) : 0;
}

// Like the other setters, it emits its request and returns nothing, so a caller does not learn
// whether the address led to a channel.
void ChannelController::setChannelGain(Type t, ushort n, float v)
{
    emit setChannelGainRequest(t, n, v);
}
// A result of 0 may be a real gain of 0 or a missing channel; channelInfo does not settle this
// either, as it gives a default result for a missing channel.
float ChannelController::channelGain(Type t, ushort n) const
{
    return readValue(m_lookup, channel, FaderGain, t, n);
}
// Has no matching setter, because the value is read-only; change the fader gain instead.
float ChannelController::channelTotalGain(Type t, ushort n) const
{
    return readValue(m_lookup, channel, TotalGain, t, n);
}
void ChannelController::setChannelMute(Type t, ushort n, bool v)
{
    emit setChannelMuteRequest(t, n, v);
}
bool ChannelController::channelMute(Type t, ushort n) const
{
    return readValue(m_lookup, channel, Muted, t, n);
}
void ChannelController::setChannelSolo(Type t, ushort n, bool v)
{
    emit setChannelSoloRequest(t, n, v);
}
bool ChannelController::channelSolo(Type t, ushort n) const
{
    return readValue(m_lookup, channel, Soloed, t, n);
}
void ChannelController::setChannelPanBalance(Type t, ushort n, float v)
{
    emit setChannelPanBalanceRequest(t, n, v);
}
// Reads the panner that setChannelPanBalance writes, not the input balance.
float ChannelController::channelPanBalance(Type t, ushort n) const
{
    return readValue(m_lookup, panner, Balance, t, n);
}
void ChannelController::setChannelStereo(Type t, ushort n, bool v)
{
    emit setChannelStereoRequest(t, n, v);
}
// False stands for a mono channel and for one that was not found.
bool ChannelController::channelStereo(Type t, ushort n) const
{
    return readValue(m_lookup, channel, IsStereo, t, n);
}
// The string is passed by reference, but queued delivery makes a copy, so the caller's string need
// not live on after the call.
void ChannelController::setChannelName(Type t, ushort n, const QString &v)
{
    emit setChannelNameRequest(t, n, v);
}
// A missing channel gives an empty name.
QString ChannelController::channelName(Type t, ushort n) const
{
    return readValue(m_lookup, channel, Name, t, n);
}
// Reports the mute that comes from control groups as a value apart from channelMute. It can be
// read but not set here.
bool ChannelController::channelControlGroupMute(Type t, ushort n) const
{
    return readValue(m_lookup, channel, ControlGroupMuted, t, n);
}
float ChannelController::channelControlGroupGain(Type t, ushort n) const
{
    return readValue(m_lookup, channel, ControlGroupGain, t, n);
}

// Looks the channel up once and takes the values from that one object, where calling the single
// getters would repeat the look-up for each. A missing channel gives a default-made result.
Orvenna::InterfaceChannelInfo ChannelController::channelInfo(Type t, ushort n) const
{
    auto *channel = m_lookup.anyChannel(t, n);
    if (!channel)
        return {};
    // Filled by position, so the order has to match the fields of InterfaceChannelInfo. Four
    // neighbouring values are flags and two are gains, so a swap among them would compile
    // unnoticed.
    return {channel->name(),
            channel->stereoMode() == Orvenna::Core::Stereo,
            channel->muted(),
            channel->soloed(),
            channel->totalMuteEnabled(),
            channel->faderGain(),
            channel->controlGroupGain()};
}

// Takes no channel type; the handler in connectRequests finds the group by number among the
// control groups.
void ChannelController::setControlGroupChannelMode(ushort n, Orvenna::InterfaceControlGroupMode v)
{
    emit setControlGroupChannelModeRequest(n, v);
}
// A missing group gives the named ControlGroup mode, unlike the getters built on readValue, which
// give the value numbered 0.
Orvenna::InterfaceControlGroupMode ChannelController::controlGroupChannelMode(ushort n) const
{
    auto *group = controlGroup(m_lookup, n);
    return group ? static_cast<Orvenna::InterfaceControlGroupMode>(group->controlMode())
                 : Orvenna::InterfaceControlGroupMode::ControlGroup;
}

// Input face.

void ChannelController::setChannelInputTrim(Type t, ushort n, float v)
{
    emit setChannelInputTrimRequest(t, n, v);
}
float ChannelController::channelInputTrim(Type t, ushort n) const
{
    return readValue(m_lookup, input, Trim, t, n);
}
void ChannelController::setChannelInputPolarity(Type t, ushort n, Orvenna::InterfaceInputPolarity v)
{
    emit setChannelInputPolarityRequest(t, n, v);
}
// For a channel without an input block the result is the polarity numbered 0.
Orvenna::InterfaceInputPolarity ChannelController::channelInputPolarity(Type t, ushort n) const
{
    return readValue(m_lookup, input, Polarity, t, n);
}
void ChannelController::setChannelInputBalance(Type t, ushort n, float v)
{
    emit setChannelInputBalanceRequest(t, n, v);
}
// Reads the balance held by the input block; channelPanBalance reads the panner.
float ChannelController::channelInputBalance(Type t, ushort n) const
{
    return readValue(m_lookup, input, InputBalance, t, n);
}
void ChannelController::setChannelInputGainTracking(Type t, ushort n, bool v)
{
    emit setChannelInputGainTrackingRequest(t, n, v);
}
bool ChannelController::channelInputGainTracking(Type t, ushort n) const
{
    return readValue(m_lookup, input, GainTracking, t, n);
}
void ChannelController::setChannelInputWidth(Type t, ushort n, float v)
{
    emit setChannelInputWidthRequest(t, n, v);
}
float ChannelController::channelInputWidth(Type t, ushort n) const
{
    return readValue(m_lookup, input, Width, t, n);
}
// Requests a new time and leaves the switch to setChannelInputDelayEnabled, so a caller that wants
// both sends two requests.
void ChannelController::setChannelInputDelay(Type t, ushort n, float v)
{
    emit setChannelInputDelayRequest(t, n, v);
}
float ChannelController::channelInputDelay(Type t, ushort n) const
{
    return readValue(m_lookup, input, Delay, t, n);
}
void ChannelController::setChannelInputDelayEnabled(Type t, ushort n, bool v)
{
    emit setChannelInputDelayEnabledRequest(t, n, v);
}
bool ChannelController::channelInputDelayEnabled(Type t, ushort n) const
{
    return readValue(m_lookup, input, DelayEnabled, t, n);
}
void ChannelController::setChannelValvixBias(Type t, ushort n, int v)
{
    emit setChannelValvixBiasRequest(t, n, v);
}
int ChannelController::channelValvixBias(Type t, ushort n) const
{
    return readValue(m_lookup, valvix, Bias, t, n);
}
void ChannelController::setChannelValvixDrive(Type t, ushort n, float v)
{
    emit setChannelValvixDriveRequest(t, n, v);
}
float ChannelController::channelValvixDrive(Type t, ushort n) const
{
    return readValue(m_lookup, valvix, Drive, t, n);
}
void ChannelController::setChannelValvixEnabled(Type t, ushort n, bool v)
{
    emit setChannelValvixEnabledRequest(t, n, v);
}
// The block type is written out because Enabled is a template, and the pairing compiles only when
// it matches what the finder returns.
bool ChannelController::channelValvixEnabled(Type t, ushort n) const
{
    return readValue(m_lookup, valvix, Enabled<IValvix>, t, n);
}

// False can mean that the receiver is not routed or that no receiver was found.
bool ChannelController::channelInputSocketRouted(Type t, ushort n) const
{
    return readValue(m_lookup, receiver, Routed, t, n);
}
// Changes the gain held by the receiver, which is a different value from the trim of the input
// block.
void ChannelController::setChannelInputSocketGain(Type t, ushort n, float v)
{
    emit setChannelInputSocketGainRequest(t, n, v);
}
float ChannelController::channelInputSocketGain(Type t, ushort n) const
{
    return readValue(m_lookup, receiver, Gain<IAudioReceiver>, t, n);
}
void ChannelController::setChannelInputSocketPhantom(Type t, ushort n, bool v)
{
    emit setChannelInputSocketPhantomRequest(t, n, v);
}
bool ChannelController::channelInputSocketPhantom(Type t, ushort n) const
{
    return readValue(m_lookup, receiver, Phantom, t, n);
}
void ChannelController::setChannelInputSocketPad(Type t, ushort n, bool v)
{
    emit setChannelInputSocketPadRequest(t, n, v);
}
bool ChannelController::channelInputSocketPad(Type t, ushort n) const
{
    return readValue(m_lookup, receiver, Pad, t, n);
}

// Insert face.

void ChannelController::setChannelInsertEnabled(Type t, ushort n, Orvenna::InterfaceInsertType i, bool v)
{
    emit setChannelInsetEnabledRequest(t, n, i, v);
}
// The insert type goes last in the readValue call because the index follows type and number in a
// finder. Only InsertA and InsertB can lead to a block; another value reads as false.
bool ChannelController::channelInsertEnabled(Type t, ushort n, Orvenna::InterfaceInsertType i) const
{
    return readValue(m_lookup, insert, Enabled<OrvennaCore::IInsert>, t, n, i);
}

// Equaliser face.

void ChannelController::setChannelHighPassFilterFrequency(Type t, ushort n, float v)
{
    emit setChannelHighPassFilterFrequencyRequest(t, n, v);
}
float ChannelController::channelHighPassFilterFrequency(Type t, ushort n) const
{
    return readValue(m_lookup, filters, HighPassFrequency, t, n);
}
void ChannelController::setChannelHighPassFilterEnabled(Type t, ushort n, bool v)
{
    emit setChannelHighPassFilterEnabledRequest(t, n, v);
}
bool ChannelController::channelHighPassFilterEnabled(Type t, ushort n) const
{
    return readValue(m_lookup, filters, HighPassEnabled, t, n);
}
void ChannelController::setChannelLowPassFilterFrequency(Type t, ushort n, float v)
{
    emit setChannelLowPassFilterFrequencyRequest(t, n, v);
}
float ChannelController::channelLowPassFilterFrequency(Type t, ushort n) const
{
    return readValue(m_lookup, filters, LowPassFrequency, t, n);
}
void ChannelController::setChannelLowPassFilterEnabled(Type t, ushort n, bool v)
{
    emit setChannelLowPassFilterEnabledRequest(t, n, v);
}
bool ChannelController::channelLowPassFilterEnabled(Type t, ushort n) const
{
    return readValue(m_lookup, filters, LowPassEnabled, t, n);
}
// Requests a change of the switch on the equaliser block; the filters and the dynamics of a band
// have switches and requests of their own.
void ChannelController::setChannelEqualiserEnabled(Type t, ushort n, bool v)
{
    emit setChannelEqualiserEnabledRequest(t, n, v);
}
bool ChannelController::channelEqualiserEnabled(Type t, ushort n) const
{
    return readValue(m_lookup, equaliser, Enabled<OrvennaCore::IEqualiser>, t, n);
}
// Here and in the other band setters, the index is passed on as given. A band that the lookup does
// not find drops the request.
void ChannelController::setChannelEqualiserBandQValue(Type t, ushort n, ushort band, float v)
{
    emit setChannelEqualiserBandQValueRequest(t, n, band, v);
}
float ChannelController::channelEqualiserBandQValue(Type t, ushort n, ushort band) const
{
    return readValue(m_lookup, equaliserBand, QValue, t, n, band);
}
void ChannelController::setChannelEqualiserBandGain(Type t, ushort n, ushort band, float v)
{
    emit setChannelEqualiserBandGainRequest(t, n, band, v);
}
float ChannelController::channelEqualiserBandGain(Type t, ushort n, ushort band) const
{
    return readValue(m_lookup, equaliserBand, Gain<IEqualiserBand>, t, n, band);
}
// The fraction is cut off when the request is written: 440.9 calls setFrequency(440).
void ChannelController::setChannelEqualiserBandFrequency(Type t, ushort n, ushort band, float v)
{
    emit setChannelEqualiserBandFrequencyRequest(t, n, band, v);
}
// Converts the band's whole number back to float, so a fraction given to the setter does not come
// back.
float ChannelController::channelEqualiserBandFrequency(Type t, ushort n, ushort band) const
{
    return readValue(m_lookup, equaliserBand, BandFrequency, t, n, band);
}
void ChannelController::setChannelEqualiserBandType(Type t, ushort n, ushort band,
                                                    Orvenna::InterfaceEqualiserBandType v)
{
    emit setChannelEqualiserBandTypeRequest(t, n, band, v);
}
// A missing band does not go through the conversion function; it gives the interface type numbered
// 0.
Orvenna::InterfaceEqualiserBandType ChannelController::channelEqualiserBandType(Type t, ushort n,
                                                                                ushort band) const
{
    return readValue(m_lookup, equaliserBand, BandType, t, n, band);
}
void ChannelController::setChannelEqualiserBandDynamicsEnabled(Type t, ushort n, ushort band, bool v)
{
    emit setChannelEqualiserBandDynamicsEnabledRequest(t, n, band, v);
}
bool ChannelController::channelEqualiserBandDynamicsEnabled(Type t, ushort n, ushort band) const
{
    return readValue(m_lookup, equaliserBand, BandDynamicsEnabled, t, n, band);
}
void ChannelController::setChannelEqualiserBandDynamicsMode(Type t, ushort n, ushort band,
                                                            Orvenna::InterfaceEqualiserBandDynamicsMode v)
{
    emit setChannelEqualiserBandDynamicsModeRequest(t, n, band, v);
}
// A missing band reads as the mode numbered 0, the same number that a request takes as Over. The
// result therefore does not show whether the band exists.
Orvenna::InterfaceEqualiserBandDynamicsMode
ChannelController::channelEqualiserBandDynamicsMode(Type t, ushort n, ushort band) const
{
    return readValue(m_lookup, equaliserBand, BandDynamicsMode, t, n, band);
}
void ChannelController::setChannelEqualiserBandDynamicsThreshold(Type t, ushort n, ushort band, float v)
{
    emit setChannelEqualiserBandDynamicsThresholdRequest(t, n, band, v);
}
float ChannelController::channelEqualiserBandDynamicsThreshold(Type t, ushort n, ushort band) const
{
    return readValue(m_lookup, equaliserBand, BandDynamicsThreshold, t, n, band);
}
// The dynamics values of a band have a request each, so a caller that changes ratio, attack and
// release sends three, and they are written one after another.
void ChannelController::setChannelEqualiserBandDynamicsRatio(Type t, ushort n, ushort band, float v)
{
    emit setChannelEqualiserBandDynamicsRatioRequest(t, n, band, v);
}
float ChannelController::channelEqualiserBandDynamicsRatio(Type t, ushort n, ushort band) const
{
    return readValue(m_lookup, equaliserBand, BandDynamicsRatio, t, n, band);
}
void ChannelController::setChannelEqualiserBandDynamicsAttack(Type t, ushort n, ushort band, float v)
{
    emit setChannelEqualiserBandDynamicsAttackRequest(t, n, band, v);
}
float ChannelController::channelEqualiserBandDynamicsAttack(Type t, ushort n, ushort band) const
{
    return readValue(m_lookup, equaliserBand, BandDynamicsAttack, t, n, band);
}
void ChannelController::setChannelEqualiserBandDynamicsRelease(Type t, ushort n, ushort band, float v)
{
    emit setChannelEqualiserBandDynamicsReleaseRequest(t, n, band, v);
}
float ChannelController::channelEqualiserBandDynamicsRelease(Type t, ushort n, ushort band) const
{
    return readValue(m_lookup, equaliserBand, BandDynamicsRelease, t, n, band);
}
// Ends in resetBands() on the equaliser found at delivery. There is nothing to read back but the
// single band values.
void ChannelController::flattenEqualiser(Type t, ushort n)
{
    emit flattenEqualiserRequest(t, n);
}

// Bus-send face.

void ChannelController::setChannelBusSendGain(Type t, ushort n, ushort bus, float v)
{
    emit setChannelBusSendGainRequest(t, n, bus, v);
}
float ChannelController::channelBusSendGain(Type t, ushort n, ushort bus) const
{
    return readValue(m_lookup, send, Gain<OrvennaCore::IChannelBusSend>, t, n, bus);
}
void ChannelController::setChannelBusSendEnabled(Type t, ushort n, ushort bus, bool v)
{
    emit setChannelBusSendEnabledRequest(t, n, bus, v);
}
// False stands for a send that is switched off and for one that was not found.
bool ChannelController::channelBusSendEnabled(Type t, ushort n, ushort bus) const
{
    return readValue(m_lookup, send, Enabled<OrvennaCore::IChannelBusSend>, t, n, bus);
}
// Writes to the panner of the send, so the channel's own pan balance is not the value addressed.
void ChannelController::setChannelBusSendBalance(Type t, ushort n, ushort bus, float v)
{
    emit setChannelBusSendBalanceRequest(t, n, bus, v);
}
// Needs both the send and its panner; if either is missing the result is 0.
float ChannelController::channelBusSendBalance(Type t, ushort n, ushort bus) const
{
    return readValue(m_lookup, sendPanner, Balance, t, n, bus);
}

// Dynamics face.

quint64 ChannelController::channelDynamicsMeterId(Type t, ushort n, ushort processor) const
{
    auto *dynamics =
        processor < 3 ? m_lookup.multibandProcessor(t, n, processor) : keyedProcessor(m_lookup, t, n);
    // A missing processor gives 0, as does a meter that no longer exists.
    return dynamics ? meterId(dynamics->meter()) : 0;
}
void ChannelController::setChannelMultibandMode(Type t, ushort n, Orvenna::InterfaceMultiBandDynamicsMode v)
{
    emit setChannelMultibandModeRequest(t, n, v);
}
// Converted from the model's mode by a function; without a multiband block the result is the mode
// numbered 0.
Orvenna::InterfaceMultiBandDynamicsMode ChannelController::channelMultibandMode(Type t, ushort n) const
{
    return readValue(m_lookup, multiband, MultibandMode, t, n);
}
void ChannelController::setChannelMultibandEnabled(Type t, ushort n, bool v)
{
    emit setChannelMultibandEnabledRequest(t, n, v);
}
bool ChannelController::channelMultibandEnabled(Type t, ushort n) const
{
    return readValue(m_lookup, multiband, Enabled<OrvennaCore::IMultiBandDynamics>, t, n);
}
// The passband of the multiband block, not the equaliser's high-pass filter, although both use the
// same field.
void ChannelController::setChannelMultibandHighPassFrequency(Type t, ushort n, float v)
{
    emit setChannelMultibandHighPassFrequencyRequest(t, n, v);
}
float ChannelController::channelMultibandHighPassFrequency(Type t, ushort n) const
{
    return readValue(m_lookup, multibandFilters, HighPassFrequency, t, n);
}
void ChannelController::setChannelMultibandLowPassFrequency(Type t, ushort n, float v)
{
    emit setChannelMultibandLowPassFrequencyRequest(t, n, v);
}
float ChannelController::channelMultibandLowPassFrequency(Type t, ushort n) const
{
    return readValue(m_lookup, multibandFilters, LowPassFrequency, t, n);
}
void ChannelController::setChannelKeyedMode(Type t, ushort n, Orvenna::InterfaceKeyedDynamicsMode v)
{
    emit setChannelKeyedModeRequest(t, n, v);
}
// A plain cast of the model's mode, so it depends on the equal numbering that KeyedMode asks for.
Orvenna::InterfaceKeyedDynamicsMode ChannelController::channelKeyedMode(Type t, ushort n) const
{
    return readValue(m_lookup, keyed, KeyedMode, t, n);
}
void ChannelController::setChannelKeyedEnabled(Type t, ushort n, bool v)
{
    emit setChannelKeyedEnabledRequest(t, n, v);
}
bool ChannelController::channelKeyedEnabled(Type t, ushort n) const
{
    return readValue(m_lookup, keyed, Enabled<OrvennaCore::IKeyedDynamics>, t, n);
}
void ChannelController::setChannelKeyedHighPassFrequency(Type t, ushort n, float v)
{
    emit setChannelKeyedHighPassFrequencyRequest(t, n, v);
}
// Reads the passband of the keyed block through the field that the equaliser and multiband filters
// share.
float ChannelController::channelKeyedHighPassFrequency(Type t, ushort n) const
{
    return readValue(m_lookup, keyedFilters, HighPassFrequency, t, n);
}
void ChannelController::setChannelKeyedLowPassFrequency(Type t, ushort n, float v)
{
    emit setChannelKeyedLowPassFrequencyRequest(t, n, v);
}
float ChannelController::channelKeyedLowPassFrequency(Type t, ushort n) const
{
    return readValue(m_lookup, keyedFilters, LowPassFrequency, t, n);
}

// Addresses the keyed processor by channel alone, as the block has just one.
void ChannelController::setChannelKeyedListen(Type t, ushort n, bool v)
{
    emit setChannelKeyedListenRequest(t, n, v);
}
bool ChannelController::channelKeyedListen(Type t, ushort n) const
{
    return readValue(m_lookup, keyedProcessor, Listen, t, n);
}
// The processor index p selects one processor of the block. It is used in the same way by the
// multiband setters below, and unlike channelDynamicsMeterId they do not turn 3 into the keyed
// processor.
void ChannelController::setChannelMultibandListen(Type t, ushort n, ushort p, bool v)
{
    emit setChannelMultibandListenRequest(t, n, p, v);
}
bool ChannelController::channelMultibandListen(Type t, ushort n, ushort p) const
{
    return readValue(m_lookup, multibandProcessor, Listen, t, n, p);
}
void ChannelController::setChannelKeyedThreshold(Type t, ushort n, float v)
{
    emit setChannelKeyedThresholdRequest(t, n, v);
}
float ChannelController::channelKeyedThreshold(Type t, ushort n) const
{
    return readValue(m_lookup, keyedProcessor, Threshold, t, n);
}
void ChannelController::setChannelMultibandThreshold(Type t, ushort n, ushort p, float v)
{
    emit setChannelMultibandThresholdRequest(t, n, p, v);
}
// With p = 1 this reads processor 1 of the channel's multiband block; an index the lookup does not
// find gives 0.
float ChannelController::channelMultibandThreshold(Type t, ushort n, ushort p) const
{
    return readValue(m_lookup, multibandProcessor, Threshold, t, n, p);
}
void ChannelController::setChannelKeyedAttack(Type t, ushort n, float v)
{
    emit setChannelKeyedAttackRequest(t, n, v);
}
float ChannelController::channelKeyedAttack(Type t, ushort n) const
{
    return readValue(m_lookup, keyedProcessor, Attack, t, n);
}
void ChannelController::setChannelMultibandAttack(Type t, ushort n, ushort p, float v)
{
    emit setChannelMultibandAttackRequest(t, n, p, v);
}
float ChannelController::channelMultibandAttack(Type t, ushort n, ushort p) const
{
    return readValue(m_lookup, multibandProcessor, Attack, t, n, p);
}
void ChannelController::setChannelKeyedRelease(Type t, ushort n, float v)
{
    emit setChannelKeyedReleaseRequest(t, n, v);
}
float ChannelController::channelKeyedRelease(Type t, ushort n) const
{
    return readValue(m_lookup, keyedProcessor, Release, t, n);
}
void ChannelController::setChannelMultibandRelease(Type t, ushort n, ushort p, float v)
{
    emit setChannelMultibandReleaseRequest(t, n, p, v);
}
float ChannelController::channelMultibandRelease(Type t, ushort n, ushort p) const
{
    return readValue(m_lookup, multibandProcessor, Release, t, n, p);
}
// Sets the gain held by the processor, a separate value from the fader gain and from the gain of a
// band or send.
void ChannelController::setChannelKeyedGain(Type t, ushort n, float v)
{
    emit setChannelKeyedGainRequest(t, n, v);
}
float ChannelController::channelKeyedGain(Type t, ushort n) const
{
    return readValue(m_lookup, keyedProcessor, Gain<IDynamicsProcessor>, t, n);
}
void ChannelController::setChannelMultibandGain(Type t, ushort n, ushort p, float v)
{
    emit setChannelMultibandGainRequest(t, n, p, v);
}
float ChannelController::channelMultibandGain(Type t, ushort n, ushort p) const
{
    return readValue(m_lookup, multibandProcessor, Gain<IDynamicsProcessor>, t, n, p);
}
void ChannelController::setChannelKeyedRatio(Type t, ushort n, float v)
{
    emit setChannelKeyedRatioRequest(t, n, v);
}
float ChannelController::channelKeyedRatio(Type t, ushort n) const
{
    return readValue(m_lookup, keyedProcessor, Ratio, t, n);
}
void ChannelController::setChannelMultibandRatio(Type t, ushort n, ushort p, float v)
{
    emit setChannelMultibandRatioRequest(t, n, p, v);
}
float ChannelController::channelMultibandRatio(Type t, ushort n, ushort p) const
{
    return readValue(m_lookup, multibandProcessor, Ratio, t, n, p);
}
// Takes an int, matching the Knee field, so a fractional knee cannot be requested.
void ChannelController::setChannelKeyedKnee(Type t, ushort n, int v)
{
    emit setChannelKeyedKneeRequest(t, n, v);
}
int ChannelController::channelKeyedKnee(Type t, ushort n) const
{
    return readValue(m_lookup, keyedProcessor, Knee, t, n);
}
void ChannelController::setChannelMultibandKnee(Type t, ushort n, ushort p, int v)
{
    emit setChannelMultibandKneeRequest(t, n, p, v);
}
int ChannelController::channelMultibandKnee(Type t, ushort n, ushort p) const
{
    return readValue(m_lookup, multibandProcessor, Knee, t, n, p);
}
// Exists for the keyed processor alone; the multiband face has no hold.
void ChannelController::setChannelKeyedHold(Type t, ushort n, float v)
{
    emit setChannelKeyedHoldRequest(t, n, v);
}
float ChannelController::channelKeyedHold(Type t, ushort n) const
{
    return readValue(m_lookup, keyedProcessor, Hold, t, n);
}
void ChannelController::setChannelKeyedRange(Type t, ushort n, float v)
{
    emit setChannelKeyedRangeRequest(t, n, v);
}
// As with hold, there is no multiband counterpart. 0 can be a stored range or a channel without a
// keyed processor.
float ChannelController::channelKeyedRange(Type t, ushort n) const
{
    return readValue(m_lookup, keyedProcessor, Range, t, n);
}

} // namespace Orvenna::Core
