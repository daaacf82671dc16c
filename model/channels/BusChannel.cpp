/*
 * Implements the channel that stands behind a bus and keeps the bus's mode. The constructor links
 * the channel to its bus and relays its stereo mode, bus mode and name changes there; the
 * destructor takes the link back. Calls run both ways: member operations go from the channel to
 * the bus, while the bus answers its own queries through the linked methods here. Default mode,
 * stereo mode and name are worked out from the channel number and the bus count, and the mode has
 * to be settled before the other two.
 */
#include "model/channels/BusChannel.h"

#include "model/QueuedCallBatch.h"
#include "model/channels/IBus.h"

namespace OrvennaCore {

namespace {

constexpr Orvenna::Common::ValueChangeOrigin EditOrigin = 0;
constexpr Orvenna::Common::ValueChangeOrigin CopyOrigin = 1;
// The limit is inclusive: 16 buses count as small, 17 don't.
constexpr ushort SmallConsoleBusCount = 16;

// Both setBusMode and copyFrom filter through this, so neither stores another mode.
bool isAuxOrGroup(BusMode mode)
{
    return mode == AuxBusMode || mode == GroupBusMode;
}

// Recalls emit from a pool thread; the queued deliveries need the types by name.
void registerBusTypes()
{
    // The initialiser of a function-local static runs once, so later channels skip the
    // registration.
    static const bool registered = [] {
        qRegisterMetaType<OrvennaCore::BusMode>();
        qRegisterMetaType<Orvenna::Core::ChannelMode>();
        return true;
    }();
    (void)registered;
}

} // namespace

BusChannel::BusChannel(IConsoleState *consoleState, ushort addressNumber, ushort channelNumber, IBus *bus,
                       IInput *input, IValvix *valvix, IOutput *output, IInsert *preInsert,
                       IInsert *postInsert, IEqualiser *equaliser, IMultiBandDynamics *multiBandDynamics,
                       IKeyedDynamics *keyedDynamics, Orvenna::Core::IPanner *panner,
                       IChannelBusSends *busSends, IChannelLoadScope *loadScope,
                       const std::shared_ptr<IGangControllerFactory> &gangControllerFactory, ushort busCount,
                       QObject *parent)
    : GangableChannel<IBusChannel>(consoleState, addressNumber, channelNumber, loadScope, PerSnapshot, parent,
                                   input, valvix, output, preInsert, postInsert, equaliser, multiBandDynamics,
                                   keyedDynamics, panner, busSends, gangControllerFactory),
      m_bus(bus), m_busCount(busCount)
{
    // Comes before the relays are set up, since their queued calls carry these types.
    registerBusTypes();
    if (!bus)
        return;
    bus->setBusChannel(this);
    // A recall's changes reach the bus's thread with the other changes of its pass, in order.
    auto *changes = new Orvenna::Core::QueuedCallBatch(bus, Orvenna::Core::QueuedCallBatch::threadQueue());
    changes->relayAcross(this, &IChannel::stereoModeChanged, bus, &IBus::stereoModeChanged);
    // The bus reports the mode of the copy face, so it says the same.
    changes->relayAcross(this, &IBusChannel::busModeChanged, bus,
                         [self = QPointer<BusChannel>(this), bus](BusMode mode) {
                             // Reads the mode when the call is delivered; if the channel is gone
                             // by then, the mode carried by the signal is used.
                             emit bus->modeChanged(self ? self->busMode() : mode);
                         });
    changes->relayAcross(this, &IChannel::nameChanged, bus, &IBus::nameChanged);
}

BusChannel::~BusChannel()
{
    // The link is cleared only if it still points to this channel, so a channel that has since
    // taken over the bus stays linked. The cast gives the same base pointer that the bus stored.
    if (m_bus && m_bus->busChannel() == static_cast<IBusChannelLink *>(this))
        m_bus->setBusChannel(nullptr);
}

IBus *BusChannel::bus() const
{
    return m_bus.data();
}

ushort BusChannel::busCount() const
{
    return m_busCount;
}

ChannelType BusChannel::channelType() const
{
    return BusChannelType;
}

ChannelType BusChannel::memberChannelType() const
{
    return channelType();
}

Orvenna::Core::ChannelCopyProperties BusChannel::copyProperties() const
{
    // The set of properties depends on the current mode, so it can differ after a switch between
    // aux and group.
    return Orvenna::Core::ChannelCopyProperties::forBusChannel(busMode());
}

BusMode BusChannel::busMode() const
{
    return busModeProperty.value();
}

ushort BusChannel::busNumber() const
{
    // 0 stands for no bus, either because none was given or because it has been destroyed.
    return m_bus ? m_bus->busNumber() : 0;
}

IBusMembers *BusChannel::busMembers() const
{
    return m_bus ? m_bus->busMembers() : nullptr;
}

void BusChannel::resetMembers()
{
    if (m_bus)
        m_bus->resetMembers();
}

void BusChannel::setMembersPosition(ChannelBusSendPosition position)
{
    if (m_bus)
        m_bus->setMembersPosition(position);
}

void BusChannel::setBusMode(BusMode mode)
{
    // Any other mode is ignored, and the stored one stays.
    if (!isAuxOrGroup(mode))
        return;
    busModeProperty.set(mode, consoleApplyingInitialDefaults(), EditOrigin);
}

void BusChannel::copyFrom(const Orvenna::Core::ICopyableChannel *source,
                          const Orvenna::Core::ChannelCopyProperties &properties,
                          Orvenna::Core::ICopyLimitReporter *reporter)
{
    if (!source || isOwnFace(source))
        return;
    GangableChannel<IBusChannel>::copyFrom(source, properties, reporter);
    // A source that isn't a bus channel still gives everything the base copy takes; just the bus
    // mode is skipped.
    const auto *busSource = dynamic_cast<const Orvenna::Core::ICopyableBusChannel *>(source);
    if (!busSource || !properties.busMode)
        return;
    // A master or matrix source answers a mode no aux or group strip can take.
    const BusMode mode = busSource->busMode();
    if (isAuxOrGroup(mode))
        busModeProperty.set(mode, false, CopyOrigin);
}

void BusChannel::setDefaults()
{
    // Set ahead of the base defaults because defaultStereoMode and defaultName read the stored
    // mode. With an old mode still in place, a group strip could get an aux name.
    busModeProperty.set(defaultBusMode(), consoleApplyingInitialDefaults(), Orvenna::Common::DefaultsOrigin);
    GangableChannel<IBusChannel>::setDefaults();
}

Orvenna::Core::ChannelMode BusChannel::defaultStereoMode() const
{
    const bool small = m_busCount <= SmallConsoleBusCount;
    // The highest channel number that defaults to mono. With 16 buses, auxes 1 to 4 are mono and 5
    // to 8 stereo, groups 9 to 12 mono and 13 to 16 stereo. With more buses, stereo starts at
    // channel 6 for auxes and 18 for groups.
    const ushort above = busModeProperty.value() == GroupBusMode ? (small ? 12 : 17) : (small ? 4 : 5);
    return channelNumber() > above ? Orvenna::Core::Stereo : Orvenna::Core::Mono;
}

QString BusChannel::defaultName() const
{
    if (busModeProperty.value() != GroupBusMode)
        return QStringLiteral("Aux %1").arg(channelNumber());
    // Makes the groups count from 1: channel 9 of 16 buses becomes Group 1, and so does channel 11
    // of 24. The offset is one less than firstGroup in defaultBusMode, so the two have to change
    // together.
    const int offset = m_busCount <= SmallConsoleBusCount ? 8 : 10;
    return QStringLiteral("Group %1").arg(int(channelNumber()) - offset);
}

quint16 BusChannel::linkedChannelNumber() const
{
    return channelNumber();
}

QString BusChannel::linkedChannelName() const
{
    return name();
}

BusMode BusChannel::linkedBusMode() const
{
    return busMode();
}

void BusChannel::setLinkedBusMode(BusMode mode)
{
    // Goes through setBusMode, so a mode set from the bus meets the same aux or group filter as a
    // direct edit.
    setBusMode(mode);
}

Orvenna::Core::ChannelMode BusChannel::linkedStereoMode() const
{
    return currentStereoMode();
}

void BusChannel::setLinkedSoloed(bool soloed)
{
    setSoloed(soloed);
}

QMetaObject::Connection BusChannel::connectBusModeChanged(QObject *context,
                                                          std::function<void(BusMode)> handler)
{
    if (!context || !handler)
        return {};
    // The handler gets the mode held when it runs. If it runs queued on another thread, two quick
    // changes can both report the later mode. Qt drops the connection when the context or this
    // channel is destroyed.
    return connect(this, &IBusChannel::busModeChanged, context,
                   [self = QPointer<BusChannel>(this), handler = std::move(handler)](BusMode mode) {
                       handler(self ? self->busMode() : mode);
                   });
}

BusMode BusChannel::defaultBusMode() const
{
    // With 16 buses, channels 1 to 8 default to aux and 9 upwards to group; with more than 16,
    // groups start at channel 11.
    const ushort firstGroup = m_busCount <= SmallConsoleBusCount ? 9 : 11;
    return channelNumber() >= firstGroup ? GroupBusMode : AuxBusMode;
}

} // namespace OrvennaCore
