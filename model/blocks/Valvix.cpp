/*
 * Implements a channel block whose enabled state is tied to a limits object from the console
 * state, while bias and drive are plain stored values. Edits, copies and defaults end in the same
 * three properties and differ in the origin they pass along. checkEnabledLimit turns an on or off
 * request into a claim or a release, and the destructor releases as well.
 */
#include "model/blocks/Valvix.h"

#include "model/IConsoleLimits.h"
#include "model/IConsoleState.h"
#include "model/copy/ICopyLimitReporter.h"

namespace OrvennaCore {

namespace {

constexpr Orvenna::Common::ValueChangeOrigin EditOrigin = 0;
constexpr Orvenna::Common::ValueChangeOrigin CopyOrigin = 1;

} // namespace

// A block on a solo channel gets the SessionOnly scope, a block on another channel type
// PerSnapshot. A null console state leaves m_limits null.
Valvix::Valvix(IConsoleState *consoleState, quint16 addressNumber, quint16 channelNumber,
               ChannelType channelType, std::shared_ptr<IStereoMeter> meter, QObject *parent)
    : IValvix(consoleState, channelType == SoloChannelType ? SessionOnly : PerSnapshot, parent),
      m_addressNumber(addressNumber), m_channelNumber(channelNumber), m_channelType(channelType),
      m_meter(std::move(meter)), m_limits(consoleState ? consoleState->consoleLimits() : nullptr)
{}

Valvix::~Valvix()
{
    // m_limits is a QPointer, so it reads null if the limits object was destroyed before this
    // block.
    if (m_limits)
        m_limits->releaseValvix(this);
}

quint16 Valvix::addressNumber() const
{
    return m_addressNumber;
}

quint16 Valvix::channelNumber() const
{
    return m_channelNumber;
}

ChannelType Valvix::channelType() const
{
    return m_channelType;
}

void Valvix::setEnabled(bool enabled)
{
    enabledProperty.set(enabled, consoleApplyingInitialDefaults(), EditOrigin);
}

void Valvix::setBias(int bias)
{
    biasProperty.set(bias, consoleApplyingInitialDefaults(), EditOrigin);
}

void Valvix::setDrive(float drive)
{
    driveProperty.set(drive, consoleApplyingInitialDefaults(), EditOrigin);
}

std::shared_ptr<IStereoMeter> Valvix::meter() const
{
    return m_meter;
}

void Valvix::copyFrom(const Orvenna::Core::ICopyableValvix *other,
                      const Orvenna::Core::CopyFlagGroup3 &properties,
                      Orvenna::Core::ICopyLimitReporter *reporter)
{
    using namespace Orvenna::Core;
    if (!other || other == static_cast<const ICopyableValvix *>(this))
        return;
    if (properties.at(ValvixEnabledFlag)) {
        const bool wanted = other->enabled();
        enabledProperty.set(wanted, false, CopyOrigin);
        // The value is read back because set may leave something other than what was asked. If
        // true was wanted and false is stored, the reporter is told; bias and drive have no such
        // check.
        if (reporter && wanted != enabledProperty.value())
            reporter->valvixLimitReached();
    }
    if (properties.at(ValvixBiasFlag))
        biasProperty.set(other->bias(), false, CopyOrigin);
    if (properties.at(ValvixDriveFlag))
        driveProperty.set(other->drive(), false, CopyOrigin);
}

bool Valvix::checkEnabledLimit(bool requested)
{
    // Without a limit monitor no unit can be held, so the block stays off.
    if (!m_limits)
        return false;
    if (requested)
        return m_limits->claimValvix(this);
    // An off request gives the unit back, and the false returned is the requested state itself.
    m_limits->releaseValvix(this);
    return false;
}

bool Valvix::enabled() const
{
    return enabledProperty.value();
}

int Valvix::bias() const
{
    return biasProperty.value();
}

float Valvix::drive() const
{
    return driveProperty.value();
}

void Valvix::setDefaults()
{
    CoreObject::setDefaults();
    enabledProperty.set(false, false, Orvenna::Common::DefaultsOrigin);
    biasProperty.set(DefaultBias, false, Orvenna::Common::DefaultsOrigin);
    driveProperty.set(DefaultDrive, false, Orvenna::Common::DefaultsOrigin);
}

} // namespace OrvennaCore
