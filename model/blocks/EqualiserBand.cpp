/*
 * Keeps the settings of one equaliser band and keeps them consistent with its type and with the
 * console's limit on dynamic equalisers. Most values pass through inherited properties, while the
 * name sits behind a mutex and the type is an atomic that is stored first and announced
 * afterwards. The type decides the upper limit of the Q, so a type change runs the Q through its
 * check again. Enabling the dynamics needs a claim from the console limits, which is given back on
 * disabling and on destruction.
 */
#include "model/blocks/EqualiserBand.h"

#include "model/IConsoleLimits.h"
#include "model/IConsoleState.h"
#include "model/meters/IMeter.h"
#include "model/property/ValueChangeObservers.h"

namespace OrvennaCore {

namespace {

constexpr Orvenna::Common::ValueChangeOrigin EditOrigin = 0;
constexpr Orvenna::Common::ValueChangeOrigin CopyOrigin = 1;
using Orvenna::Common::DefaultsOrigin;

constexpr float DefaultQValue = 0.71f;

// Without a console state there are no limits, and checkDynamicsLimit then refuses to enable the
// dynamics.
Orvenna::Core::IConsoleLimits *limitsOf(IConsoleState *consoleState)
{
    return consoleState ? consoleState->consoleLimits() : nullptr;
}

} // namespace

// The starting frequency is the same for any band number; the value that fits the band comes with
// setDefaults or resetBand. A solo channel's band is SessionOnly, others are PerSnapshot.
EqualiserBand::EqualiserBand(const QString &address, quint16 addressNumber, quint16 channelNumber,
                             ChannelType channelType, quint8 bandNumber,
                             const QVector<EqualiserBandType> &allowedTypes, std::shared_ptr<IMeter> meter,
                             IConsoleState *consoleState, QObject *parent)
    : IEqualiserBand(consoleState, channelType == SoloChannelType ? SessionOnly : PerSnapshot, parent),
      m_address(address), m_addressNumber(addressNumber), m_channelNumber(channelNumber),
      m_channelType(channelType), m_bandNumber(bandNumber), m_meter(std::move(meter)),
      m_allowedTypes(allowedTypes), m_limits(limitsOf(consoleState))
{
    // Constructor values, before anyone observes.
    frequencyProperty.set(100, false, EditOrigin);
    qValueProperty.set(DefaultQValue, false, EditOrigin);
    dynamicsModeProperty.set(Orvenna::Core::Under, false, EditOrigin);
    dynamicsRatioProperty.set(3.0f, false, EditOrigin);
    dynamicsAttackProperty.set(0.01f, false, EditOrigin);
    dynamicsReleaseProperty.set(0.5f, false, EditOrigin);

    using Orvenna::Common::makeMemberObserver;
    gainProperty.addObserver(makeMemberObserver<float>(this, &IEqualiserBand::gainChanged));
    frequencyProperty.addObserver(makeMemberObserver<int>(this, &IEqualiserBand::frequencyCanged));
    qValueProperty.addObserver(makeMemberObserver<float>(this, &IEqualiserBand::QValueCanged));
    bandTypeProperty.addObserver(
        makeMemberObserver<EqualiserBandType>(this, &IEqualiserBand::bandTypeChanged));
    dynamicsEnabledProperty.addObserver(
        makeMemberObserver<bool>(this, &IEqualiserBand::dynamicsEnabledChanged));
    dynamicsModeProperty.addObserver(makeMemberObserver<Orvenna::Core::EqualiserBandDynamicsMode>(
        this, &IEqualiserBand::dynamicsModeChanged));
    dynamicsThresholdProperty.addObserver(
        makeMemberObserver<float>(this, &IEqualiserBand::dynamicsThresholdChanged));
    dynamicsRatioProperty.addObserver(makeMemberObserver<float>(this, &IEqualiserBand::dynamicsRatioChanged));
    dynamicsAttackProperty.addObserver(
        makeMemberObserver<float>(this, &IEqualiserBand::dynamicsAttackChanged));
    dynamicsReleaseProperty.addObserver(
        makeMemberObserver<float>(this, &IEqualiserBand::dynamicsReleaseChanged));

    // Runs on the emitting thread and touches only the atomic Q and band type.
    connect(this, &IEqualiserBand::bandTypeChanged, this, &EqualiserBand::onBandTypeChanged,
            Qt::DirectConnection);
}

EqualiserBand::~EqualiserBand()
{
    // Gives back a claim the band may still hold, so that its slot does not stay taken by a
    // destroyed object.
    if (m_limits)
        m_limits->releaseDynamicEqualiser(this);
}

// The outer bands 0 and 3 can also act as shelves, and bands 1 and 2 are bell only. For any other
// number the list is empty, and a band built with an empty list keeps its type, because
// applyBandType stores listed types only.
QVector<EqualiserBandType> EqualiserBand::allowedTypesFor(quint8 bandNumber)
{
    switch (bandNumber) {
    case 0:
        return {BellBand, LowShelfBand};
    case 1:
    case 2:
        return {BellBand};
    case 3:
        return {BellBand, HighShelfBand};
    default:
        return {};
    }
}

// Used by both resetBand and setDefaults. Band 2, for example, returns to 1600, and a number above
// 3 gives 10000.
int EqualiserBand::defaultFrequencyFor(quint8 bandNumber)
{
    switch (bandNumber) {
    case 0:
        return 100;
    case 1:
        return 300;
    case 2:
        return 1600;
    case 3:
        return 6300;
    default:
        return 10000;
    }
}

QString EqualiserBand::defaultNameFor(quint8 bandNumber)
{
    switch (bandNumber) {
    case 0:
        return QStringLiteral("A");
    case 1:
        return QStringLiteral("B");
    case 2:
        return QStringLiteral("C");
    case 3:
        return QStringLiteral("D");
    default:
        return QStringLiteral("E");
    }
}

QString EqualiserBand::address() const
{
    return m_address;
}

quint16 EqualiserBand::addressNumber() const
{
    return m_addressNumber;
}

quint16 EqualiserBand::channelNumber() const
{
    return m_channelNumber;
}

ChannelType EqualiserBand::channelType() const
{
    return m_channelType;
}

quint8 EqualiserBand::bandNumber() const
{
    return m_bandNumber;
}

void EqualiserBand::setName(const QString &name)
{
    {
        // The lock ends before the signal is emitted, because a slot that calls name() takes the
        // same mutex and would otherwise block itself.
        std::lock_guard<std::mutex> lock(m_nameMutex);
        if (m_name == name && !consoleApplyingInitialDefaults())
            return;
        m_name = name;
    }
    emit nameChanged();
}

void EqualiserBand::setGain(float gain)
{
    gainProperty.set(gain, consoleApplyingInitialDefaults(), EditOrigin);
}

void EqualiserBand::setFrequency(int frequency)
{
    frequencyProperty.set(frequency, consoleApplyingInitialDefaults(), EditOrigin);
}

void EqualiserBand::setQValue(float qValue)
{
    qValueProperty.set(qValue, consoleApplyingInitialDefaults(), EditOrigin);
}

void EqualiserBand::setBandType(EqualiserBandType type)
{
    // The announcement follows the store, so observers that ask for the type see the new one.
    // While the initial defaults are applied, the type is announced even if it is unchanged.
    if ((currentBandType() != type && applyBandType(type)) || consoleApplyingInitialDefaults())
        bandTypeProperty.announce(EditOrigin);
}

std::shared_ptr<IMeter> EqualiserBand::meter() const
{
    return m_meter;
}

// Resets gain, Q and frequency. Name, band type and dynamics settings stay as they are, unlike in
// setDefaults.
void EqualiserBand::resetBand()
{
    gainProperty.set(0.0f, false, DefaultsOrigin);
    qValueProperty.set(DefaultQValue, false, DefaultsOrigin);
    frequencyProperty.set(defaultFrequencyFor(m_bandNumber), false, DefaultsOrigin);
}

void EqualiserBand::copyFrom(const Orvenna::Core::ICopyableEqualiserBand *other)
{
    // The cast turns this into a pointer to the same interface, so the comparison recognises the
    // band itself.
    if (!other || other == static_cast<const Orvenna::Core::ICopyableEqualiserBand *>(this))
        return;
    setName(other->name());
    // The type goes first so the Q is clamped for it.
    const EqualiserBandType type = other->bandType();
    // The type is compared first, so an equal type is not announced again during a copy.
    if (type != currentBandType() && applyBandType(type))
        bandTypeProperty.announce(CopyOrigin);
    gainProperty.set(other->gain(), false, CopyOrigin);
    frequencyProperty.set(other->frequency(), false, CopyOrigin);
    qValueProperty.set(other->qValue(), false, CopyOrigin);
    // The claim may be refused here, leaving the dynamics off although the source has them on.
    // Equaliser::copyFrom compares both afterwards to report it.
    dynamicsEnabledProperty.set(other->dynamicsEnabled(), false, CopyOrigin);
    dynamicsModeProperty.set(other->dynamicsMode(), false, CopyOrigin);
    dynamicsThresholdProperty.set(other->dynamicsThreshold(), false, CopyOrigin);
    dynamicsRatioProperty.set(other->dynamicsRatio(), false, CopyOrigin);
    dynamicsAttackProperty.set(other->dynamicsAttack(), false, CopyOrigin);
    dynamicsReleaseProperty.set(other->dynamicsRelease(), false, CopyOrigin);
}

EqualiserBandType EqualiserBand::currentBandType() const
{
    return m_bandType.load();
}

// The result tells the caller whether to announce, not whether the type was stored. A type outside
// the allowed list leaves m_bandType as it was and still gives true, so observers are sent the
// type that remains in force.
bool EqualiserBand::applyBandType(EqualiserBandType type)
{
    if (type == m_bandType.load() && !consoleApplyingInitialDefaults())
        return false;
    if (m_allowedTypes.contains(type))
        m_bandType.store(type);
    return true;
}

QString EqualiserBand::name() const
{
    std::lock_guard<std::mutex> lock(m_nameMutex);
    return m_name;
}

float EqualiserBand::gain() const
{
    return gainProperty.value();
}

int EqualiserBand::frequency() const
{
    return frequencyProperty.value();
}

float EqualiserBand::qValue() const
{
    return qValueProperty.value();
}

EqualiserBandType EqualiserBand::bandType() const
{
    return currentBandType();
}

bool EqualiserBand::dynamicsEnabled() const
{
    return dynamicsEnabledProperty.value();
}

Orvenna::Core::EqualiserBandDynamicsMode EqualiserBand::dynamicsMode() const
{
    return dynamicsModeProperty.value();
}

float EqualiserBand::dynamicsThreshold() const
{
    return dynamicsThresholdProperty.value();
}

float EqualiserBand::dynamicsRatio() const
{
    return dynamicsRatioProperty.value();
}

float EqualiserBand::dynamicsAttack() const
{
    return dynamicsAttackProperty.value();
}

float EqualiserBand::dynamicsRelease() const
{
    return dynamicsReleaseProperty.value();
}

void EqualiserBand::setDefaults()
{
    CoreObject::setDefaults();
    setName(defaultNameFor(m_bandNumber));
    frequencyProperty.set(defaultFrequencyFor(m_bandNumber), false, DefaultsOrigin);
    // The type is set before the Q, so the default Q below is checked against the bell limit.
    setBandType(BellBand);
    gainProperty.set(0.0f, false, DefaultsOrigin);
    qValueProperty.set(DefaultQValue, false, DefaultsOrigin);
    // Switching the dynamics off also returns the claim through checkDynamicsLimit.
    dynamicsEnabledProperty.set(false, false, DefaultsOrigin);
    dynamicsModeProperty.set(Orvenna::Core::Under, false, DefaultsOrigin);
    dynamicsThresholdProperty.set(0.0f, false, DefaultsOrigin);
    dynamicsRatioProperty.set(3.0f, false, DefaultsOrigin);
    dynamicsAttackProperty.set(0.01f, false, DefaultsOrigin);
    dynamicsReleaseProperty.set(0.5f, false, DefaultsOrigin);
}

float EqualiserBand::checkQValue(const float &qValue) const
{
    using Limits = Orvenna::Core::Limits::EqualiserBand::QValue;
    // The limit follows the type in force at the time of the call, so a new type must be stored
    // before a Q meant for it is set.
    const float upper = currentBandType() == BellBand ? Limits::maximum : Limits::shelfMaximum;
    const float limited = qValue > upper ? upper : qValue;
    // A NaN fails the comparison and ends at the lower bound.
    return limited > Limits::minimum ? limited : Limits::minimum;
}

// Returns the state the band may take, not whether something changed. Enabling gives the answer of
// the claim; disabling releases it and gives false.
bool EqualiserBand::checkDynamicsLimit(const bool &enabled)
{
    if (!m_limits)
        return false;
    if (enabled)
        return m_limits->claimDynamicEqualiser(this);
    m_limits->releaseDynamicEqualiser(this);
    return false;
}

void EqualiserBand::onBandTypeChanged()
{
    // Setting the Q to its own value looks idle but sends it through checkQValue with the new
    // type. A Q above the new type's maximum is cut to that maximum, and one within the range
    // stays.
    qValueProperty.set(qValueProperty.value(), false, EditOrigin);
}

} // namespace OrvennaCore
