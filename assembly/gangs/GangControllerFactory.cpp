/*
 * Creates the gang controller of a channel or graphic equaliser and wires the member's ganged
 * parameters to it once, at creation. Channel properties get an observer each, while muting and
 * the graphic equaliser use Qt signals. Each observer or propagator is handed code that finds the
 * matching block in another member and applies the change there. They are given the controller or
 * a locker on it, not a gang, so joining or leaving needs no rewiring. A block that the member
 * lacks is skipped in the wiring.
 */
#include "assembly/gangs/GangControllerFactory.h"

#include "assembly/gangs/GangController.h"
#include "assembly/gangs/GangedPropertyValueObserver.h"
#include "assembly/gangs/GangedSwitchPropagator.h"
#include "assembly/gangs/GangedValueChangePropagator.h"

#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IChannelBusSends.h"
#include "model/blocks/IDynamicsProcessor.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IGraphicEqualiser.h"
#include "model/blocks/IGraphicEqualiserBand.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IInsert.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IPassband.h"
#include "model/blocks/IValvix.h"
#include "model/channels/IGangableChannel.h"

#include <type_traits>
#include <utility>

namespace OrvennaCore {

namespace {

using Member = IGangableChannel;
using Controller = IGangController<Member>;

// Passed with the property writes below that copy a change, which marks them apart from other
// origins. The setters behind the Qt signals are called without it.
constexpr Orvenna::Common::ValueChangeOrigin GangOrigin = 3;

// The type that the property's value() returns, without reference or const. It is worked out
// without creating a block, and attach needs it to declare its setter.
template <typename Block, typename Property>
using ValueOf = std::decay_t<decltype((std::declval<Block &>().*std::declval<Property Block::*>()).value())>;

// Kinds A to D: the property clamps (or its owner checks) and announces only real changes.
// A change moves each member from its own value; properties announcing values only never
// receive one.
template <typename Block, typename Property, typename Getter>
void attach(Controller *controller, Block *own, Property Block::*property, Getter blockOf)
{
    if (!own)
        return;
    using V = ValueOf<Block, Property>;
    // Captures the lookup and the property pointer by value, because the setter outlives this
    // call. It holds no block: the other member's block is looked up anew for each change.
    auto setter = [blockOf, property](Member *member, const V &value, bool relative) {
        Block *block = blockOf(member);
        if (!block)
            return;
        auto &target = block->*property;
        if constexpr (std::is_floating_point_v<V>) {
            // A relative change keeps the members' spacing: +2 takes a member at -3 to -1, as far
            // as its limits allow.
            target.set(relative ? target.value() + value : value, false, GangOrigin);
        } else {
            // For a type that is not floating point a relative request is ignored; only a complete
            // value is written.
            if (!relative)
                target.set(value, false, GangOrigin);
        }
    };
    (own->*property).addObserver(new GangedPropertyValueObserver<Member, V>(controller, std::move(setter)));
}

// Kind E, fader-like gains: a change goes through the owner's offset entry, a value through
// its setter (which may refuse it while another member leads).
template <typename Block, typename Property, typename Getter>
void attachGain(Controller *controller, Block *own, Property Block::*property, Getter blockOf)
{
    if (!own)
        return;
    auto setter = [blockOf, property](Member *member, const float &value, bool relative) {
        Block *block = blockOf(member);
        if (!block)
            return;
        auto &target = block->*property;
        if (relative) {
            if (value != 0.0f)
                target.offset(value, GangOrigin);
        } else {
            // The crossfade is stopped before the value is written, so that it does not go on
            // moving the gain afterwards.
            target.stopCrossfade();
            target.set(value, false, GangOrigin);
        }
    };
    (own->*property)
        .addObserver(new GangedPropertyValueObserver<Member, float>(controller, std::move(setter)));
}

// Wires one dynamics processor, whichever block it sits in. processorOf has to return the
// processor in the same position of the other member, or the settings would land on the wrong one.
template <typename Getter>
void attachProcessor(Controller *controller, IDynamicsProcessor *own, Getter processorOf)
{
    if (!own)
        return;
    attach(controller, own, &IDynamicsProcessor::enabledProperty, processorOf);
    attach(controller, own, &IDynamicsProcessor::gainProperty, processorOf);
    attach(controller, own, &IDynamicsProcessor::rangeProperty, processorOf);
    attach(controller, own, &IDynamicsProcessor::thresholdProperty, processorOf);
    attach(controller, own, &IDynamicsProcessor::kneeProperty, processorOf);
    attach(controller, own, &IDynamicsProcessor::ratioProperty, processorOf);
    attach(controller, own, &IDynamicsProcessor::attackProperty, processorOf);
    attach(controller, own, &IDynamicsProcessor::releaseProperty, processorOf);
    attach(controller, own, &IDynamicsProcessor::holdProperty, processorOf);
}

template <typename Getter> void attachInsert(Controller *controller, IInsert *own, Getter insertOf)
{
    attach(controller, own, &IInsert::enabledProperty, insertOf);
    attach(controller, own, &IInsert::sendTrimProperty, insertOf);
    attach(controller, own, &IInsert::returnTrimProperty, insertOf);
}

// Serves the passbands of the two dynamics blocks, where only the frequencies are ganged; the
// equaliser wires its filter switches as well.
template <typename Getter>
void attachPassbandFrequencies(Controller *controller, IPassband *own, Getter passbandOf)
{
    attach(controller, own, &IPassband::highPassFilterFrequencyProperty, passbandOf);
    attach(controller, own, &IPassband::lowPassFilterFrequencyProperty, passbandOf);
}

// Matches by band number, not by position, so members may list their bands in different orders.
// Null, for a member without an equaliser or without that band, makes the setter from attach skip
// that member.
IEqualiserBand *bandNumbered(const Member *member, quint8 number)
{
    const IEqualiser *equaliser = member->equaliser();
    if (!equaliser)
        return nullptr;
    for (IEqualiserBand *band : equaliser->bands()) {
        if (band && band->bandNumber() == number)
            return band;
    }
    return nullptr;
}

// A send is keyed by the bus it feeds.
IChannelBusSend *sendToBus(const Member *member, quint16 busNumber)
{
    const IChannelBusSends *sends = member->busSends();
    if (!sends)
        return nullptr;
    for (IChannelBusSend *send : sends->sends()) {
        if (send && send->busNumber() == busNumber)
            return send;
    }
    return nullptr;
}

void attachEqualiser(Controller *controller, IEqualiser *own)
{
    // Checked here although attach checks too, because the bands and the passband are read from
    // the block directly.
    if (!own)
        return;
    const auto equaliserOf = [](Member *member) { return member->equaliser(); };
    attach(controller, own, &IEqualiser::enabledProperty, equaliserOf);
    for (IEqualiserBand *band : own->bands()) {
        if (!band)
            continue;
        const quint8 number = band->bandNumber();
        const auto bandOf = [number](Member *member) { return bandNumbered(member, number); };
        attach(controller, band, &IEqualiserBand::gainProperty, bandOf);
        attach(controller, band, &IEqualiserBand::frequencyProperty, bandOf);
        attach(controller, band, &IEqualiserBand::qValueProperty, bandOf);
        attach(controller, band, &IEqualiserBand::bandTypeProperty, bandOf);
        attach(controller, band, &IEqualiserBand::dynamicsEnabledProperty, bandOf);
        attach(controller, band, &IEqualiserBand::dynamicsModeProperty, bandOf);
        attach(controller, band, &IEqualiserBand::dynamicsThresholdProperty, bandOf);
        attach(controller, band, &IEqualiserBand::dynamicsRatioProperty, bandOf);
        attach(controller, band, &IEqualiserBand::dynamicsAttackProperty, bandOf);
        attach(controller, band, &IEqualiserBand::dynamicsReleaseProperty, bandOf);
    }
    const auto passbandOf = [](Member *member) -> IPassband * {
        IEqualiser *equaliser = member->equaliser();
        return equaliser ? equaliser->passband() : nullptr;
    };
    IPassband *passband = own->passband();
    attach(controller, passband, &IPassband::highPassFilterEnabledProperty, passbandOf);
    attach(controller, passband, &IPassband::highPassFilterFrequencyProperty, passbandOf);
    attach(controller, passband, &IPassband::lowPassFilterEnabledProperty, passbandOf);
    attach(controller, passband, &IPassband::lowPassFilterFrequencyProperty, passbandOf);
}

void attachMultiBandDynamics(Controller *controller, IMultiBandDynamics *own)
{
    if (!own)
        return;
    const auto blockOf = [](Member *member) { return member->multiBandDynamics(); };
    attach(controller, own, &IMultiBandDynamics::modeProperty, blockOf);
    attach(controller, own, &IMultiBandDynamics::enabledProperty, blockOf);
    using ProcessorAccessor = IDynamicsProcessor *(IMultiBandDynamics::*)() const;
    // Goes through the processors by member function pointer, so that the accessor used on this
    // channel is also the one captured for the others: the second processor is copied to the
    // second, not to the first.
    for (ProcessorAccessor accessor :
         {&IMultiBandDynamics::firstProcessor, &IMultiBandDynamics::secondProcessor,
          &IMultiBandDynamics::thirdProcessor}) {
        attachProcessor(controller, (own->*accessor)(), [accessor](Member *member) -> IDynamicsProcessor * {
            IMultiBandDynamics *block = member->multiBandDynamics();
            return block ? (block->*accessor)() : nullptr;
        });
    }
    attachPassbandFrequencies(controller, own->passband(), [](Member *member) -> IPassband * {
        IMultiBandDynamics *block = member->multiBandDynamics();
        return block ? block->passband() : nullptr;
    });
}

void attachKeyedDynamics(Controller *controller, IKeyedDynamics *own)
{
    if (!own)
        return;
    const auto blockOf = [](Member *member) { return member->keyedDynamics(); };
    attach(controller, own, &IKeyedDynamics::modeProperty, blockOf);
    attach(controller, own, &IKeyedDynamics::enabledProperty, blockOf);
    attachProcessor(controller, own->processor(), [](Member *member) -> IDynamicsProcessor * {
        IKeyedDynamics *block = member->keyedDynamics();
        return block ? block->processor() : nullptr;
    });
    attachPassbandFrequencies(controller, own->passband(), [](Member *member) -> IPassband * {
        IKeyedDynamics *block = member->keyedDynamics();
        return block ? block->passband() : nullptr;
    });
}

// Sends added after this are not ganged.
void attachBusSends(Controller *controller, IChannelBusSends *own)
{
    if (!own)
        return;
    for (IChannelBusSend *send : own->sends()) {
        if (!send)
            continue;
        // The captured key is the bus number: a change to the send for bus 5 reaches another
        // member's send for bus 5, wherever it stands in that member's list.
        const quint16 busNumber = send->busNumber();
        const auto sendOf = [busNumber](Member *member) { return sendToBus(member, busNumber); };
        attachGain(controller, send, &IChannelBusSend::gainProperty, sendOf);
        attach(controller, send, &IChannelBusSend::enabledProperty, sendOf);
        attach(controller, send, &IChannelBusSend::positionProperty, sendOf);
    }
}

// Yields the member's current gang at each call, or null when it is in none or the gang has
// expired. The shared pointer keeps the gang alive while the caller uses it. Only the bare
// controller pointer is captured, so the controller must outlive the calls.
template <typename T> std::function<std::shared_ptr<Gang<T>>()> gangLocker(IGangController<T> *controller)
{
    return [controller] { return controller->gang().lock(); };
}

// The lookup for signals whose value sits on the member itself and not in one of its blocks.
template <typename T> T *itself(T *member)
{
    return member;
}

} // namespace

// A null channel still gets a controller, but an unwired one whose joinGang refuses. Call this
// once the channel's blocks, bands and sends exist, since only those present now are wired.
std::unique_ptr<IGangController<IGangableChannel>>
GangControllerFactory::createChannelGangController(IGangableChannel *channel)
{
    auto controller = std::make_unique<GangController<Member>>(channel);
    if (!channel)
        return controller;
    Controller *face = controller.get();

    // Muting follows the signal, not a property. The direct connection runs the copy in the
    // emitting thread before the emit returns, and naming the channel as context ends the
    // connection with it.
    QObject::connect(
        channel, &IChannel::mutedChanged, channel,
        GangedSwitchPropagator<Member, Member>{channel, gangLocker(face), &itself<Member>,
                                               [](Member *other, bool muted) { other->setMuted(muted); }},
        Qt::DirectConnection);

    const auto channelOf = [](Member *member) { return member; };
    // The casts make both arguments name the class that declares the property; a plain channel
    // pointer would give a second, conflicting type for Block and not compile.
    attachGain(face, static_cast<IChannel *>(channel), &IChannel::faderGainProperty, channelOf);
    attach(face, static_cast<IAudioChannel *>(channel), &IAudioChannel::eqDynamicsOrderProperty, channelOf);

    const auto inputOf = [](Member *member) { return member->input(); };
    IInput *input = channel->input();
    attach(face, input, &IInput::trimProperty, inputOf);
    attach(face, input, &IInput::delayProperty, inputOf);
    attach(face, input, &IInput::delayEnabledProperty, inputOf);
    attach(face, input, &IInput::gainTrackingEnabledProperty, inputOf);
    attach(face, input, &IInput::widthProperty, inputOf);
    attach(face, input, &IInput::balanceProperty, inputOf);

    const auto valvixOf = [](Member *member) { return member->valvix(); };
    IValvix *valvix = channel->valvix();
    attach(face, valvix, &IValvix::enabledProperty, valvixOf);
    attach(face, valvix, &IValvix::biasProperty, valvixOf);
    attach(face, valvix, &IValvix::driveProperty, valvixOf);

    // Each insert gets its own lookup, so a change to the pre insert goes to the other member's
    // pre insert and not to its post insert.
    attachInsert(face, channel->preInsert(), [](Member *member) { return member->preInsert(); });
    attachInsert(face, channel->postInsert(), [](Member *member) { return member->postInsert(); });
    attachEqualiser(face, channel->equaliser());
    attachMultiBandDynamics(face, channel->multiBandDynamics());
    attachKeyedDynamics(face, channel->keyedDynamics());
    attachBusSends(face, channel->busSends());
    return controller;
}

// As for channels, a null equaliser yields an unwired controller. The wiring here is by signals
// throughout, and the copies go through the other equaliser's ordinary setters.
std::unique_ptr<IGangController<IGraphicEqualiser>>
GangControllerFactory::createGraphicEqualiserGangController(IGraphicEqualiser *equaliser)
{
    using Equaliser = IGraphicEqualiser;
    using Band = Orvenna::Core::IGraphicEqualiserBand;
    auto controller = std::make_unique<GangController<Equaliser>>(equaliser);
    if (!equaliser)
        return controller;
    IGangController<Equaliser> *face = controller.get();

    // The propagator for a level takes a getter as well as a setter, so it can read the other
    // equaliser's trim; the one for a switch is given the setter only.
    QObject::connect(equaliser, &Equaliser::outputTrimChanged, equaliser,
                     GangedValueChangePropagator<Equaliser, Equaliser>{
                         equaliser, gangLocker(face), &itself<Equaliser>,
                         [](const Equaliser *other) { return other->outputTrim(); },
                         [](Equaliser *other, float trim) { other->setOutputTrim(trim); }},
                     Qt::DirectConnection);
    QObject::connect(equaliser, &Equaliser::enabledChanged, equaliser,
                     GangedSwitchPropagator<Equaliser, Equaliser>{
                         equaliser, gangLocker(face), &itself<Equaliser>,
                         [](Equaliser *other, bool enabled) { other->setEnabled(enabled); }},
                     Qt::DirectConnection);
    for (Band *band : equaliser->bands()) {
        if (!band)
            continue;
        const quint16 index = band->bandIndex();
        // Captures the index, not the band, and searches the other equaliser's list, so the order
        // of bands does not matter. Null entries are passed over and an unknown index gives null.
        const auto bandOf = [index](Equaliser *other) -> Band * {
            for (Band *candidate : other->bands()) {
                if (candidate && candidate->bandIndex() == index)
                    return candidate;
            }
            return nullptr;
        };
        // The band sends the signal but the equaliser is the context, so the connection ends when
        // either is destroyed.
        QObject::connect(band, &Band::gainChanged, equaliser,
                         GangedValueChangePropagator<Equaliser, Band>{
                             equaliser, gangLocker(face), bandOf,
                             [](const Band *other) { return other->gain(); },
                             [](Band *other, float gain) { other->setGain(gain); }},
                         Qt::DirectConnection);
    }
    return controller;
}

} // namespace OrvennaCore
