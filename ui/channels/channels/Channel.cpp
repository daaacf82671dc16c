/*
 * Implements the UI channel as a thin layer over a core channel: getters read the core, setters
 * write to it, and the constructor relays core signals so that QML hears of changes from either
 * side. Abilities that not every channel has, such as gangs and equaliser order, go through
 * optional interface pointers that are null when the core object lacks them. Bank positions live
 * in a separate weakly held data object, and touch counts are kept here. Copying from another
 * channel and loading a preset share one path into the core.
 */
#include "ui/channels/channels/Channel.h"

#include "ui/channels/CoreChanges.h"
#include "ui/channels/channels/Gang.h"
#include "ui/channels/presets/Preset.h"
#include "ui/channels/scopes/ChannelCopyMonitor.h"
#include "ui/channels/scopes/ChannelCopyScopeModel.h"

#include "database/tables/IUiChannelData.h"
#include "model/channels/IGangableChannel.h"

#include <QHash>

#include <cmath>
#include <limits>

namespace UserInterface {

using ChannelGang = Gang<OrvennaCore::IGangableChannel, Channel>;

namespace {

// Fractions of a millisecond are cut off, not rounded: 0.25 gives 250, while 0.0019 gives 1.
std::chrono::milliseconds crossfadeMilliseconds(float seconds)
{
    // NaN and negatives fail the comparison; huge values stop at the largest count.
    if (!(seconds > 0.0f))
        return std::chrono::milliseconds(0);
    const double milliseconds = double(seconds) * 1000.0;
    constexpr double largest = double(std::numeric_limits<std::chrono::milliseconds::rep>::max());
    // With a 64-bit count, the largest value rounds up to 2^63 as a double, one more than fits, so
    // equality must be caught too before the cast below.
    if (milliseconds >= largest)
        return std::chrono::milliseconds::max();
    return std::chrono::milliseconds(std::chrono::milliseconds::rep(milliseconds));
}

} // namespace

// A core value other than the second or both buses reads as Solo1.
OrvennaTypes::SoloBusNumber soloBusNumberOf(int coreSoloBus)
{
    switch (coreSoloBus) {
    case OrvennaCore::SecondSoloBus:
        return OrvennaTypes::Solo2;
    case OrvennaCore::BothSoloBuses:
        return OrvennaTypes::Solo1AndSolo2;
    default:
        return OrvennaTypes::Solo1;
    }
}

// The casts find out once which optional interfaces the core object has; later methods test the
// stored pointers instead of casting again. Type and number are also read just once, so they stay
// as they were at construction.
Channel::Channel(OrvennaCore::IChannel *coreChannel, const ChannelBlocks &blocks, QObject *parent)
    : ISoloable(parent), m_coreChannel(coreChannel), m_coreChannelType(coreChannel->channelType()),
      m_channelNumber(coreChannel->channelNumber()),
      m_audioChannel(dynamic_cast<OrvennaCore::IAudioChannel *>(coreChannel)),
      m_gangableChannel(dynamic_cast<OrvennaCore::IGangableChannel *>(coreChannel)), m_blocks(blocks)
{
    using Core = OrvennaCore::IChannel;
    auto *changes = coreChanges(this);
    changes->relayAcross(coreChannel, &Core::nameChanged, this, &Channel::nameChanged);
    // One core change feeds two properties, the stereo flag and the full mode, and each needs its
    // own signal.
    changes->relayAcross(coreChannel, &Core::stereoModeChanged, this, &Channel::isStereoChanged);
    changes->relayAcross(coreChannel, &Core::stereoModeChanged, this, &Channel::stereoModeChanged);
    changes->relayAcross(coreChannel, &Core::soloedChanged, this, &Channel::soloEnabledChanged);
    changes->relayAcross(coreChannel, &Core::totalMuteEnabledChanged, this, &Channel::muteEnabledChanged);
    changes->relayAcross(coreChannel, &Core::faderGainChanged, this, &Channel::faderGainChanged);
    changes->relayAcross(coreChannel, &Core::totalGainChanged, this, &Channel::totalGainChanged);
    changes->relayAcross(coreChannel, &Core::safeEnabledChanged, this, &Channel::safeEnabledChanged);
    changes->relayAcross(coreChannel, &Core::soloTargetBusChanged, this, &Channel::soloTargetBusChanged);
    changes->relayAcross(coreChannel, &Core::crossfadeTimeChanged, this, &Channel::crossfadeTimeChanged);
    changes->relayAcross(coreChannel, &Core::inControlGroupChanged, this, &Channel::inControlGroupChanged);
    changes->relayAcross(coreChannel, &Core::controlGroupMuteChanged, this,
                         &Channel::controlGroupMutedChanged);
    changes->relayAcross(coreChannel, &Core::controlGroupSoloChanged, this,
                         &Channel::controlGroupSoloedChanged);
    if (m_audioChannel) {
        changes->relayAcross(m_audioChannel, &OrvennaCore::IAudioChannel::eqDynamicsOrderChanged, this,
                             &Channel::eqDynOrderChanged);
    }
    // The input's polarity cycle follows the channel's stereo mode.
    if (Input *input = m_blocks.input) {
        // Passing the input as context object ends the connection when the input is destroyed, so
        // the lambda cannot use a dangling pointer.
        connect(this, &Channel::isStereoChanged, input, [this, input] { input->setStereo(isStereo()); });
    }
    if (m_gangableChannel) {
        // Membership, colour and identifier all derive from the current gang, so a single gang
        // change has to announce all three.
        changes->relayAcross(m_gangableChannel, &OrvennaCore::IGangableChannel::currentGangChanged, this,
                             [this] {
                                 emit belongsToGangChanged();
                                 emit gangColorChanged();
                                 emit gangIdChanged();
                             });
        changes->relayAcross(m_gangableChannel, &OrvennaCore::IGangableChannel::gangLockChanged, this,
                             &Channel::gangLockChanged);
    }
}

bool Channel::soloEnabled() const
{
    return m_coreChannel->soloed();
}

void Channel::setSoloEnabled(bool enabled)
{
    m_coreChannel->setSoloed(enabled);
}

OrvennaTypes::SoloBusNumber Channel::soloBus() const
{
    return soloBusNumberOf(m_coreChannel->soloTargetBus());
}

void Channel::setSoloBus(OrvennaTypes::SoloBusNumber bus)
{
    switch (bus) {
    case OrvennaTypes::Solo1:
        m_coreChannel->setSoloTargetBus(OrvennaCore::FirstSoloBus);
        break;
    case OrvennaTypes::Solo2:
        m_coreChannel->setSoloTargetBus(OrvennaCore::SecondSoloBus);
        break;
    case OrvennaTypes::Solo1AndSolo2:
        m_coreChannel->setSoloTargetBus(OrvennaCore::BothSoloBuses);
        break;
    }
    // Emitted on each call, even when the bus stays the same, and separately from the relayed
    // soloTargetBusChanged.
    emit soloBusChanged();
}

// Plain bus channels have no case here and would read as empty; BusChannel overrides this to work
// out their type from the bus mode.
OrvennaTypes::StripType Channel::stripType() const
{
    switch (m_coreChannel->channelType()) {
    case OrvennaCore::InputChannelType:
        return OrvennaTypes::StripTypeInput;
    case OrvennaCore::ControlGroupChannelType:
        return OrvennaTypes::StripTypeControlGroup;
    case OrvennaCore::MasterChannelType:
        return OrvennaTypes::StripTypeMaster;
    case OrvennaCore::MatrixChannelType:
        return OrvennaTypes::StripTypeMatrix;
    case OrvennaCore::SoloChannelType:
        return OrvennaTypes::StripTypeSolo;
    default:
        return OrvennaTypes::StripTypeEmpty;
    }
}

// The type is fixed in the base class, so the request is ignored; BusChannel overrides this.
void Channel::setStripType(OrvennaTypes::StripType) {}

// Three things can be missing: the gang interface, its controller, or the gang itself, which is
// held weakly and may have expired while the controller remains.
bool Channel::belongsToGang() const
{
    return m_gangableChannel && m_gangableChannel->gangController() &&
           !m_gangableChannel->gangController()->gang().expired();
}

QColor Channel::gangColor() const
{
    if (!m_gangableChannel || !m_gangableChannel->gangController())
        return QColor(Qt::transparent);
    // Locking keeps the gang alive while its colour is read. An expired gang leads to an invalid
    // QColor, the same result as an unknown colour name, so one check below covers both.
    const auto gang = m_gangableChannel->gangController()->gang().lock();
    const QColor color = gang ? QColor(gang->color) : QColor();
    return color.isValid() ? color : QColor(Qt::transparent);
}

quint64 Channel::gangId() const
{
    if (!m_gangableChannel || !m_gangableChannel->gangController())
        return 0;
    const auto gang = m_gangableChannel->gangController()->gang().lock();
    return gang ? gang->id : 0;
}

IGang *Channel::currentGang() const
{
    if (!belongsToGang())
        return nullptr;
    // The new wrapper is given the weak reference, so holding it need not keep the core gang
    // alive.
    return new ChannelGang(m_gangableChannel->gangController()->gang());
}

bool Channel::assignToGang(IGang *gang)
{
    // The cast gives null for a null argument and for a gang built for another kind of member, so
    // both are refused with false.
    auto *channelGang = dynamic_cast<ChannelGang *>(gang);
    if (!channelGang || !m_gangableChannel || !m_gangableChannel->gangController())
        return false;
    const bool joined = m_gangableChannel->gangController()->joinGang(channelGang->coreGang());
    // Announced whether or not the join succeeded, so the UI reads the actual membership again
    // after a refusal too.
    m_gangableChannel->announceCurrentGang();
    return joined;
}

bool Channel::removeFromGang()
{
    if (!m_gangableChannel || !m_gangableChannel->gangController())
        return false;
    const bool left = m_gangableChannel->gangController()->leaveGang();
    m_gangableChannel->announceCurrentGang();
    return left;
}

QString Channel::name() const
{
    return m_coreChannel->name();
}

void Channel::setName(const QString &name)
{
    m_coreChannel->setName(name);
}

float Channel::totalGain() const
{
    const float gain = m_coreChannel->totalGain();
    // Tiny remainders show as exactly zero: 0.05 and -0.05 become 0, while 0.1 and -0.1 pass
    // unchanged.
    return std::fabs(gain) <= 0.09f ? 0.0f : gain;
}

float Channel::faderGain() const
{
    return m_coreChannel->faderGain();
}

void Channel::setFaderGain(float gain)
{
    m_coreChannel->setFaderGain(gain);
}

// Reads the total mute while the setter writes through setMuted, so do not assume that a written
// value reads back the same.
bool Channel::muteEnabled() const
{
    return m_coreChannel->totalMuteEnabled();
}

void Channel::setMuteEnabled(bool muted)
{
    m_coreChannel->setMuted(muted);
}

bool Channel::faderTouched() const
{
    return m_faderTouchCount > 0;
}

bool Channel::rotaryTouched() const
{
    return m_rotaryTouchCount > 0;
}

bool Channel::isStereo() const
{
    return m_coreChannel->stereoMode() == Orvenna::Core::Stereo;
}

// False always asks for Mono. A channel in LRM mode already reads as not stereo, yet setting false
// still switches it to Mono.
void Channel::setIsStereo(bool stereo)
{
    setStereoMode(stereo ? Stereo : Mono);
}

Channel::ChannelMode Channel::stereoMode() const
{
    // The cast needs ChannelMode here and the core's enum to keep the same numbers.
    return ChannelMode(m_coreChannel->stereoMode());
}

void Channel::setStereoMode(ChannelMode mode)
{
    // Values outside the enum could arrive as plain integers from QML, and passing them on would
    // put an undefined mode into the core. An unchanged mode is dropped as well.
    if (mode < Mono || mode > LRM || ChannelMode(m_coreChannel->stereoMode()) == mode)
        return;
    m_coreChannel->stereoModeProperty.set(Orvenna::Core::ChannelMode(mode), false, 0);
}

// The bank data may be unset or already destroyed; -1 then means no position, as it does in
// bankIndex and pinnedIndex.
int Channel::indexInBank() const
{
    const auto data = m_uiChannelData.lock();
    return data ? data->indexInBank() : -1;
}

void Channel::setIndexInBank(int index)
{
    const auto data = m_uiChannelData.lock();
    // Without data the index is dropped, not remembered for later. The equality test avoids a
    // needless write and signal.
    if (!data || data->indexInBank() == index)
        return;
    data->setIndexInBank(index);
    emit indexInBankChanged();
}

int Channel::bankIndex() const
{
    const auto data = m_uiChannelData.lock();
    return data ? data->assignedBankNumber() : -1;
}

void Channel::setAssignedBank(int bankNumber)
{
    const auto data = m_uiChannelData.lock();
    if (!data || data->assignedBankNumber() == bankNumber)
        return;
    data->setAssignedBankNumber(bankNumber);
    emit assignedBankNumberChanged();
}

int Channel::pinnedIndex() const
{
    const auto data = m_uiChannelData.lock();
    return data ? data->pinnedIndex() : -1;
}

void Channel::setPinnedIndex(int index)
{
    const auto data = m_uiChannelData.lock();
    if (data && data->pinnedIndex() != index)
        data->setPinnedIndex(index);
}

// Both values are read through this pointer, so replacing it can change them without a setter
// being called, and both signals are sent without comparing.
void Channel::setUiChannelData(std::weak_ptr<OrvennaDatabase::IUiChannelData> data)
{
    m_uiChannelData = std::move(data);
    emit indexInBankChanged();
    emit assignedBankNumberChanged();
}

bool Channel::inControlGroup() const
{
    return m_audioChannel && m_coreChannel->inControlGroup();
}

// The mute flag counts only while the channel is in a control group, so a flag left set in the
// core does not show once the channel has left. The solo flag follows the same rule.
bool Channel::controlGroupMuted() const
{
    return m_coreChannel->inControlGroup() && m_coreChannel->controlGroupMuted();
}

bool Channel::controlGroupSoloed() const
{
    return m_coreChannel->inControlGroup() && m_coreChannel->controlGroupSoloed();
}

QString Channel::soloBusName() const
{
    switch (soloBus()) {
    case OrvennaTypes::Solo1:
        return QStringLiteral("Solo 1");
    case OrvennaTypes::Solo2:
        return QStringLiteral("Solo 2");
    case OrvennaTypes::Solo1AndSolo2:
        return QStringLiteral("Solo 1+2");
    }
    // The mapping behind soloBus gives one of the three values above, so this line just completes
    // the function.
    return QString();
}

bool Channel::onSoloBus1() const
{
    // Being on both buses counts as being on each: Solo1AndSolo2 makes this and onSoloBus2 true,
    // whereas Solo2 makes only the other true.
    return soloBus() != OrvennaTypes::Solo2;
}

bool Channel::onSoloBus2() const
{
    return soloBus() != OrvennaTypes::Solo1;
}

bool Channel::safeEnabled() const
{
    return m_coreChannel->isSafeEnabled();
}

void Channel::setSafeEnabled(bool safe)
{
    m_coreChannel->setSafeEnabled(safe);
}

bool Channel::gangLock() const
{
    return m_gangableChannel && m_gangableChannel->gangLocked();
}

Channel::EqDynOrder Channel::eqDynOrder() const
{
    // Channels without the audio interface report the equaliser first, the order that needs no
    // core value.
    return m_audioChannel ? EqDynOrder(m_audioChannel->eqDynamicsOrder()) : EqualiserFirst;
}

void Channel::setEqDynOrder(EqDynOrder order)
{
    if (!m_audioChannel || (order != EqualiserFirst && order != DynamicsFirst))
        return;
    // The second argument passes on whether the console is applying its initial defaults, where
    // the other property writes here pass a plain false.
    m_audioChannel->eqDynamicsOrderProperty.set(Orvenna::Core::EqDynamicsOrder(order),
                                                m_audioChannel->consoleApplyingInitialDefaults(), 0);
}

float Channel::crossfadeTime() const
{
    // The core counts whole milliseconds, so 250 reads as 0.25, and a finer time that was set
    // comes back shortened: 0.0019 reads as 0.001.
    return float(m_coreChannel->crossfadeTimeProperty.value().count()) / 1000.0f;
}

void Channel::setCrossfadeTime(float seconds)
{
    m_coreChannel->crossfadeTimeProperty.set(crossfadeMilliseconds(seconds), false, 0);
}

QVariant Channel::roleValue(const QByteArray &roleName) const
{
    // Built on the first call and shared by all channels, which works because each entry takes the
    // channel as an argument and captures nothing. The type entry calls a virtual method, so a bus
    // channel reports its own strip type.
    static const QHash<QByteArray, std::function<QVariant(const Channel *)>> values = {
        {"channel", [](const Channel *c) { return QVariant::fromValue(const_cast<Channel *>(c)); }},
        {"name", [](const Channel *c) { return QVariant(c->name()); }},
        {"type", [](const Channel *c) { return QVariant(int(c->stripType())); }},
        {"output", [](const Channel *c) { return QVariant::fromValue(c->output()); }},
        {"preinsert", [](const Channel *c) { return QVariant::fromValue(c->preInsert()); }},
        {"postinsert", [](const Channel *c) { return QVariant::fromValue(c->postInsert()); }},
        {"input", [](const Channel *c) { return QVariant::fromValue(c->input()); }},
        {"equaliser", [](const Channel *c) { return QVariant::fromValue(c->eq()); }},
        {"multiDynamics", [](const Channel *c) { return QVariant::fromValue(c->multiDynamics()); }},
        {"keyedDynamics", [](const Channel *c) { return QVariant::fromValue(c->keyedDynamics()); }},
        {"sends", [](const Channel *c) { return QVariant::fromValue(c->sends()); }},
        {"members", [](const Channel *c) { return QVariant::fromValue(c->members()); }},
    };
    const auto value = values.find(roleName);
    // An unknown role gives an invalid QVariant, not an error.
    return value == values.end() ? QVariant() : (*value)(this);
}

ushort Channel::channelNumber() const
{
    return m_channelNumber;
}

void Channel::toggleSoloBus1()
{
    // A channel never ends up without a solo bus: from both buses this leaves Solo2, from Solo2 it
    // gives both, and from Solo1 alone it moves to Solo2 instead of clearing.
    setSoloBus(onSoloBus1() ? OrvennaTypes::Solo2 : OrvennaTypes::Solo1AndSolo2);
}

void Channel::toggleSoloBus2()
{
    setSoloBus(onSoloBus2() ? OrvennaTypes::Solo1 : OrvennaTypes::Solo1AndSolo2);
}

// Counts overlapping touches so that only the first touch and the last release reach the core.
// Touch, touch, release, release takes the count through 1, 2, 1, 0, and the core is told at the
// first 1 and at 0.
void Channel::onFaderTouched(bool touched)
{
    if (touched) {
        ++m_faderTouchCount;
        if (m_faderTouchCount <= 1)
            tellCoreFaderTouched();
        return;
    }
    // A release without a matching touch leaves the count at zero instead of taking it below, but
    // still repeats the untouched state to the core.
    if (m_faderTouchCount == 0) {
        tellCoreFaderTouched();
        return;
    }
    if (--m_faderTouchCount == 0)
        tellCoreFaderTouched();
}

// Call this after the count has been updated, since both the listeners and the core get their
// state from it.
void Channel::tellCoreFaderTouched()
{
    emit faderTouchedChanged();
    m_coreChannel->setFaderTouched(m_faderTouchCount > 0);
}

void Channel::onRotaryTouched(bool touched)
{
    if (touched)
        ++m_rotaryTouchCount;
    else if (m_rotaryTouchCount > 0)
        --m_rotaryTouchCount;
    // Sent on every call, even when a second overlapping touch leaves the state true. Unlike the
    // fader's, the rotary state is not passed to the core.
    emit rotaryTouchedChanged();
}

// Does nothing without a source or a scope; the reporter is optional.
void Channel::copy(Channel *from, Orvenna::UI::ChannelCopyScopeModel *scope,
                   Orvenna::UI::ChannelCopyMonitor *reporter)
{
    if (from && scope)
        copyFrom(from->coreChannel(), scope, reporter);
}

void Channel::load(Orvenna::UI::Preset *preset, Orvenna::UI::ChannelCopyScopeModel *scope,
                   Orvenna::UI::ChannelCopyMonitor *reporter)
{
    if (!preset || !scope)
        return;
    // The preset's stored data as a copy source, for this one copy.
    if (const auto source = preset->createSerializer())
        copyFrom(source.get(), scope, reporter);
}

void Channel::copyFrom(const Orvenna::Core::ICopyableChannel *source,
                       Orvenna::UI::ChannelCopyScopeModel *scope, Orvenna::UI::ChannelCopyMonitor *reporter)
{
    // The scope narrows the properties the source offers, so the copy covers what the masking
    // leaves. Without a reporter the core gets a null limit reporter.
    m_coreChannel->copyFrom(source, scope->maskCopyProperties(source->copyProperties()),
                            reporter ? reporter->copyLimitReporter() : nullptr);
}

} // namespace UserInterface
