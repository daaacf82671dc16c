/*
 * Models one channel's send to one bus, whose meaning follows the bus mode. On an aux bus an input
 * channel's send has a gain and an enabled state; on a group or master bus the send is an on/off
 * assignment. Each meaning has its own enabled flag, and applyEnabled and currentEnabled pick the
 * one that fits the current mode. Edits go through properties carrying an origin, while the
 * mode-specific setters can also write the stored values directly. Changes of the bus mode or the
 * owner's mode cause the values to be announced again.
 */
#include "model/blocks/ChannelBusSend.h"

#include "model/blocks/IPanner.h"
#include "model/channels/IBus.h"
#include "model/channels/IBusChannelLink.h"

namespace OrvennaCore {

namespace {

// Tags given to the properties with a change: 0 for edits and defaults, 1 for values copied from
// another send, 2 for repeats after a bus mode change.
constexpr Orvenna::Common::ValueChangeOrigin EditOrigin = 0;
constexpr Orvenna::Common::ValueChangeOrigin CopyOrigin = 1;
constexpr Orvenna::Common::ValueChangeOrigin ReannounceOrigin = 2;

bool isGroupOrMaster(BusMode mode)
{
    return mode == GroupBusMode || mode == MasterBusMode;
}

float clampGain(float gain)
{
    return Orvenna::Common::clampToLimits<float, BusGainLimits>(gain);
}

} // namespace

ChannelBusSend::ChannelBusSend(IConsoleState *consoleState, const QString &address, int addressNumber,
                               int channelType, int channelNumber, IBus *bus, Orvenna::Core::IPanner *panner,
                               QObject *parent)
    : IChannelBusSend(consoleState, channelType == SoloChannelType ? SessionOnly : PerSnapshot, parent),
      m_address(address), m_addressNumber(addressNumber), m_channelType(channelType),
      m_channelNumber(channelNumber), m_bus(bus), m_panner(panner), m_gainInAuxMode(BusGainLimits::minimum)
{
    // A send may have no bus. It then reports bus number 0 and aux mode, so on an input channel it
    // still behaves as an aux send.
    if (m_bus) {
        connect(m_bus, &IBus::modeChanged, this, &ChannelBusSend::onBusModeChanged);
        connect(m_bus, &IBus::nameChanged, this, &IChannelBusSend::nameChanged);
        connect(m_bus, &IBus::stereoModeChanged, this, &IChannelBusSend::stereoModeChanged);
    }
}

ChannelBusSend::~ChannelBusSend()
{
    // Cut while the members that onOwnerBusModeChanged reads still exist; the QObject base is
    // destroyed after them.
    disconnect(m_ownerConnection);
}

QString ChannelBusSend::address() const
{
    return m_address;
}

int ChannelBusSend::addressNumber() const
{
    return m_addressNumber;
}

int ChannelBusSend::channelType() const
{
    return m_channelType;
}

int ChannelBusSend::channelNumber() const
{
    return m_channelNumber;
}

quint16 ChannelBusSend::busNumber() const
{
    return m_bus ? m_bus->busNumber() : 0;
}

quint16 ChannelBusSend::busChannelNumber() const
{
    return m_bus ? m_bus->busChannelNumber() : 0;
}

QString ChannelBusSend::busName() const
{
    return m_bus ? m_bus->busName() : QString();
}

void ChannelBusSend::setGain(float gain)
{
    gainProperty.set(gain, consoleApplyingInitialDefaults(), EditOrigin);
}

void ChannelBusSend::setEnabled(bool enabled)
{
    enabledProperty.set(enabled, consoleApplyingInitialDefaults(), EditOrigin);
}

void ChannelBusSend::setPosition(ChannelBusSendPosition position)
{
    positionProperty.set(position, consoleApplyingInitialDefaults(), EditOrigin);
}

void ChannelBusSend::setBusSoloed(bool soloed)
{
    if (m_bus)
        m_bus->setBusSoloed(soloed);
}

bool ChannelBusSend::isBusInGroupOrMasterMode() const
{
    return isGroupOrMaster(busMode());
}

bool ChannelBusSend::isBusInMasterMode() const
{
    return busMode() == MasterBusMode;
}

Orvenna::Core::ChannelMode ChannelBusSend::busStereoMode() const
{
    return m_bus ? m_bus->busStereoMode() : Orvenna::Core::Mono;
}

Orvenna::Core::IPanner *ChannelBusSend::panner() const
{
    return m_panner;
}

void ChannelBusSend::setOwnerChannel(IBusChannelLink *channel)
{
    // The former owner must be disconnected first, or its mode changes would still alter this
    // send. Null leaves the send without an owner.
    disconnect(m_ownerConnection);
    m_ownerConnection = {};
    m_ownerChannel.store(channel);
    if (channel)
        m_ownerConnection =
            channel->connectBusModeChanged(this, [this](BusMode) { onOwnerBusModeChanged(); });
}

void ChannelBusSend::onOwnerBusModeChanged()
{
    // An input channel's send on an aux bus keeps its aux flag and loses its group flag. For all
    // other sends the aux flag is cleared.
    if (m_channelType != InputChannelType || busMode() != AuxBusMode) {
        m_enabledInAuxMode.store(false);
        emit enabledInAuxModeChanged();
    } else {
        if (actsAsGroupAssignment())
            enabledProperty.set(false, consoleApplyingInitialDefaults(), EditOrigin);
        else
            m_enabledInGroupMode.store(false);
        emit enabledInGroupModeChanged();
    }
    emit enabledChanged(currentEnabled());
}

float ChannelBusSend::gainInAuxMode() const
{
    return m_gainInAuxMode.load();
}

void ChannelBusSend::setGainInAuxMode(float gain)
{
    // An unchanged gain sends no signals.
    if (!(gain != m_gainInAuxMode.load()))
        return;
    // Writes the stored gain directly, so it works in any bus mode and does not clamp. Outside an
    // aux send the signal below therefore carries 0, as currentGain does.
    storeAuxGain(gain);
    emit gainChanged(currentGain(), 0.0f);
}

bool ChannelBusSend::enabledInAuxMode() const
{
    return m_enabledInAuxMode.load();
}

void ChannelBusSend::setEnabledInAuxMode(bool enabled)
{
    // The property takes the edit only where the aux flag is what counts. The store below runs in
    // any mode, so the value is kept for a later switch to aux.
    if (isAuxSend())
        enabledProperty.set(enabled, consoleApplyingInitialDefaults(), EditOrigin);
    m_enabledInAuxMode.store(enabled);
    emit enabledInAuxModeChanged();
}

bool ChannelBusSend::enabledInGroupMode() const
{
    return m_enabledInGroupMode.load();
}

void ChannelBusSend::setEnabledInGroupMode(bool enabled)
{
    if (actsAsGroupAssignment())
        enabledProperty.set(enabled, consoleApplyingInitialDefaults(), EditOrigin);
    else
        m_enabledInGroupMode.store(enabled && !ownerInMasterMode());
    emit enabledInGroupModeChanged();
}

void ChannelBusSend::copyFrom(const Orvenna::Core::ICopyableChannelBusSend *other,
                              const Orvenna::Core::CopyFlagGroup5 &flags)
{
    using namespace Orvenna::Core;
    // The cast gives both pointers the same interface type, so copying a send onto itself is
    // recognised and skipped.
    if (!other || other == static_cast<const ICopyableChannelBusSend *>(this))
        return;
    if (!flags.at(AuxSendsFlag) && !flags.at(GroupAssignsFlag))
        return;
    const BusMode mode = busMode();
    // Gain and enabled mean different things in different modes, so a copy needs the same mode on
    // both sides. The flag for that mode must be set too: with only AuxSendsFlag, a group bus send
    // is left alone.
    if (other->busMode() != mode)
        return;
    if (mode == AuxBusMode && !flags.at(AuxSendsFlag))
        return;
    if (isGroupOrMaster(mode) && !flags.at(GroupAssignsFlag))
        return;

    if (flags.at(SendEnabledFlag))
        enabledProperty.set(other->enabled(), false, CopyOrigin);
    if (flags.at(SendGainFlag))
        gainProperty.set(other->gain(), false, CopyOrigin);
    if (flags.at(SendPositionFlag))
        positionProperty.set(other->position(), false, CopyOrigin);
    // The panner is copied whenever the checks above pass, whatever the enabled, gain and position
    // flags say.
    if (m_panner) {
        if (const auto otherPanner = other->copyablePanner())
            m_panner->copyFrom(otherPanner, CopyFlagGroup2{true, true});
    }
}

float ChannelBusSend::applyGain(float gain)
{
    // Only an aux send has a gain; in other cases the stored value stays and the change is 0.
    if (!isAuxSend())
        return 0.0f;
    const float clamped = clampGain(gain);
    const float old = m_gainInAuxMode.load();
    storeAuxGain(clamped);
    // The change is measured from the stored gain, which offsetGain may have pushed past the
    // limits. If it stands 4 above the maximum and the maximum is applied, the result is -4.
    return clamped - old;
}

float ChannelBusSend::offsetGain(float change)
{
    // Stored without clamping so that overshoot is not lost: from the maximum, +5 and then -5 ends
    // at the maximum again, and currentGain reads the maximum in between.
    storeAuxGain(m_gainInAuxMode.load() + change);
    return change;
}

float ChannelBusSend::currentGain() const
{
    return isAuxSend() ? clampGain(m_gainInAuxMode.load()) : 0.0f;
}

bool ChannelBusSend::applyEnabled(bool enabled)
{
    if (actsAsGroupAssignment()) {
        // With the owner in master mode the flag stays false even for a request to enable, yet the
        // result is true because the request was handled.
        m_enabledInGroupMode.store(enabled && !ownerInMasterMode());
        emit enabledInGroupModeChanged();
        return true;
    }
    if (isAuxSend()) {
        m_enabledInAuxMode.store(enabled);
        emit enabledInAuxModeChanged();
        return true;
    }
    // Neither meaning applies, for example for a non-input channel on an aux bus, so nothing is
    // stored.
    return false;
}

bool ChannelBusSend::currentEnabled() const
{
    // A bus channel's send to its own bus always reads as off, whatever the flags hold.
    if (m_channelType != InputChannelType && busChannelNumber() == m_channelNumber)
        return false;
    if (isAuxSend())
        return m_enabledInAuxMode.load();
    if (actsAsGroupAssignment())
        return m_enabledInGroupMode.load();
    return false;
}

bool ChannelBusSend::applyPosition(ChannelBusSendPosition position)
{
    m_position.store(position);
    return true;
}

ChannelBusSendPosition ChannelBusSend::currentPosition() const
{
    return m_position.load();
}

float ChannelBusSend::gain() const
{
    return currentGain();
}

bool ChannelBusSend::enabled() const
{
    return currentEnabled();
}

ChannelBusSendPosition ChannelBusSend::position() const
{
    return currentPosition();
}

const Orvenna::Core::ICopyablePanner *ChannelBusSend::copyablePanner() const
{
    return m_panner;
}

BusMode ChannelBusSend::busMode() const
{
    return m_bus ? m_bus->busMode() : AuxBusMode;
}

void ChannelBusSend::setDefaults()
{
    CoreObject::setDefaults();
    const bool force = consoleApplyingInitialDefaults();
    // Outside an aux send applyGain stores nothing, so the default has to be written directly.
    if (isAuxSend())
        gainProperty.set(BusGainLimits::minimum, force, EditOrigin);
    else
        storeAuxGain(BusGainLimits::minimum);
    // Only an input channel on a master bus starts out assigned, and not if its owner is in master
    // mode.
    setEnabledInGroupMode(m_channelType == InputChannelType && busMode() == MasterBusMode);
    if (isAuxSend())
        enabledProperty.set(false, force, EditOrigin);
    // Resets the aux flag in the other modes too, so that a later switch to aux does not bring
    // back an old state.
    m_enabledInAuxMode.store(false);
    emit enabledInAuxModeChanged();
    positionProperty.set(PostFade, force, EditOrigin);
    if (m_panner)
        m_panner->setDefaults();
}

void ChannelBusSend::onBusModeChanged()
{
    // The stored values have not changed, but what currentEnabled and currentGain return depends
    // on the mode, so both are announced again.
    enabledProperty.announce(ReannounceOrigin);
    gainProperty.announce(ReannounceOrigin);
    emit isSendingToGroupBusChanged();
}

bool ChannelBusSend::isAuxSend() const
{
    return m_channelType == InputChannelType && busMode() == AuxBusMode;
}

bool ChannelBusSend::actsAsGroupAssignment() const
{
    if (!isGroupOrMaster(busMode()))
        return false;
    if (m_channelType == InputChannelType)
        return true;
    const auto owner = m_ownerChannel.load();
    // A send from a channel other than an input counts as an assignment only if its owner is
    // itself in group or master mode; without an owner it does not.
    return owner && isGroupOrMaster(owner->linkedBusMode());
}

bool ChannelBusSend::ownerInMasterMode() const
{
    const auto owner = m_ownerChannel.load();
    return owner && owner->linkedBusMode() == MasterBusMode;
}

void ChannelBusSend::storeAuxGain(float gain)
{
    // Read before the store, which would overwrite it. It is needed below, where leaving or
    // reaching the minimum also announces the enabled state.
    const float previous = currentGain();
    m_gainInAuxMode.store(gain);
    emit gainInAuxModeChanged();
    if (isAuxSend() && (previous == BusGainLimits::minimum || gain == BusGainLimits::minimum))
        emit enabledChanged(currentEnabled());
}

} // namespace OrvennaCore
