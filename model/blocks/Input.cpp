/*
 * Runs a channel's input stage: trim, delay, polarity, balance, width and gain tracking. Edits,
 * copies and gang moves write the same properties but carry different origins, so observers can
 * tell them apart. Polarity has its own path, as its value lives in an atomic field beside the
 * stereo mode and applyPolarity checks one against the other. Leaving stereo therefore has to
 * repair the polarity, and copies skip width and balance outside stereo.
 */
#include "model/blocks/Input.h"

namespace OrvennaCore {

namespace {

constexpr Orvenna::Common::ValueChangeOrigin EditOrigin = 0;
constexpr Orvenna::Common::ValueChangeOrigin CopyOrigin = 1;
constexpr Orvenna::Common::ValueChangeOrigin GangOrigin = 3;

// Brings a cast or copied number into the enum's range: -1 becomes 0 and 5 becomes 3, while 1, 2
// and 3 pass unchanged.
InputPolarity clampPolarity(InputPolarity polarity)
{
    const int value = static_cast<int>(polarity);
    if (value < PolarityReversed)
        return PolarityNormal;
    if (value > PolarityRightReversed)
        return PolarityRightReversed;
    return polarity;
}

} // namespace

// The data scope is chosen from the channelType parameter because the base class is built before
// m_channelType has a value.
Input::Input(IConsoleState *consoleState, const QString &address, quint16 addressNumber,
             quint16 channelNumber, ChannelType channelType, std::shared_ptr<IStereoMeter> meter,
             QObject *parent)
    : IInput(consoleState, channelType == SoloChannelType ? SessionOnly : PerSnapshot, parent),
      m_addressNumber(addressNumber), m_channelNumber(channelNumber), m_channelType(channelType),
      m_address(address), m_meter(std::move(meter))
{}

QString Input::address() const
{
    return m_address;
}

quint16 Input::addressNumber() const
{
    return m_addressNumber;
}

quint16 Input::channelNumber() const
{
    return m_channelNumber;
}

ChannelType Input::channelType() const
{
    return m_channelType;
}

void Input::setStereoMode(Orvenna::Core::ChannelMode mode)
{
    // Stored first, so an applyPolarity call made from here on judges against the new mode.
    m_stereoMode.store(mode);
    const InputPolarity current = currentPolarity();
    if (mode != Orvenna::Core::Stereo &&
        (current == PolarityLeftReversed || current == PolarityRightReversed)) {
        // Normal polarity is accepted in every mode, so this repair cannot be refused.
        // applyPolarity writes the field without going through the property, so the change has to
        // be announced by hand.
        if (applyPolarity(PolarityNormal))
            polarityProperty.announce(EditOrigin);
    }
}

void Input::setGainTrackingEnabled(bool enabled)
{
    gainTrackingEnabledProperty.set(enabled, consoleApplyingInitialDefaults(), EditOrigin);
}

void Input::setTrim(float trim)
{
    trimProperty.set(trim, consoleApplyingInitialDefaults(), EditOrigin);
}

void Input::setDelay(float delay)
{
    delayProperty.set(delay, consoleApplyingInitialDefaults(), EditOrigin);
}

void Input::setDelayEnabled(bool enabled)
{
    delayEnabledProperty.set(enabled, consoleApplyingInitialDefaults(), EditOrigin);
}

void Input::setBalance(float balance)
{
    balanceProperty.set(balance, consoleApplyingInitialDefaults(), EditOrigin);
}

void Input::setWidth(float width)
{
    widthProperty.set(width, consoleApplyingInitialDefaults(), EditOrigin);
}

void Input::setPolarity(InputPolarity polarity)
{
    polarityProperty.set(clampPolarity(polarity), consoleApplyingInitialDefaults(), EditOrigin);
}

std::shared_ptr<IStereoMeter> Input::meter() const
{
    return m_meter;
}

// Copies just the flagged values. Whether width and balance are taken depends on this input's own
// mode, not on the source's.
void Input::copyFrom(const Orvenna::Core::ICopyableInput *other,
                     const Orvenna::Core::CopyFlagGroup7 &properties)
{
    using namespace Orvenna::Core;
    // The cast gives this object's ICopyableInput address, the form in which other arrives, so
    // copying an input onto itself is caught.
    if (!other || other == static_cast<const ICopyableInput *>(this))
        return;
    if (properties.at(InputTrimFlag))
        trimProperty.set(other->trim(), false, CopyOrigin);
    if (properties.at(InputPolarityFlag))
        polarityProperty.set(clampPolarity(other->polarity()), false, CopyOrigin);
    if (properties.at(InputDelayFlag))
        delayProperty.set(other->delay(), false, CopyOrigin);
    if (properties.at(InputDelayEnabledFlag))
        delayEnabledProperty.set(other->delayEnabled(), false, CopyOrigin);
    if (properties.at(InputGainTrackingFlag))
        gainTrackingEnabledProperty.set(other->gainTrackingEnabled(), false, CopyOrigin);
    // Width and balance mean nothing to a channel that is not stereo.
    if (m_stereoMode.load() == Stereo) {
        if (properties.at(InputWidthFlag))
            widthProperty.set(other->width(), false, CopyOrigin);
        if (properties.at(InputBalanceFlag))
            balanceProperty.set(other->balance(), false, CopyOrigin);
    }
}

// The result says whether an announcement is due, not whether the value was stored. With a mono
// input at 0, a request for 2 leaves 0 in place and returns true, while a request for 0 returns
// false.
bool Input::applyPolarity(InputPolarity polarity)
{
    if (polarity == currentPolarity())
        return false;
    // A one-sided polarity is refused outside stereo, yet answered true so the stored value is announced.
    if (m_stereoMode.load() == Orvenna::Core::Stereo || polarity == PolarityNormal ||
        polarity == PolarityReversed)
        m_polarity.store(polarity);
    return true;
}

InputPolarity Input::currentPolarity() const
{
    return static_cast<InputPolarity>(m_polarity.load());
}

float Input::trim() const
{
    return trimProperty.value();
}

float Input::delay() const
{
    return delayProperty.value();
}

bool Input::delayEnabled() const
{
    return delayEnabledProperty.value();
}

float Input::balance() const
{
    return balanceProperty.value();
}

float Input::width() const
{
    return widthProperty.value();
}

bool Input::gainTrackingEnabled() const
{
    return gainTrackingEnabledProperty.value();
}

InputPolarity Input::polarity() const
{
    return currentPolarity();
}

// Goes through the ordinary setters, so each value carries the edit origin and follows the
// console's initial-defaults state.
void Input::setDefaults()
{
    CoreObject::setDefaults();
    setGainTrackingEnabled(false);
    setTrim(0.0f);
    setDelay(0.0f);
    setDelayEnabled(false);
    setBalance(0.0f);
    setWidth(0.0f);
    setPolarity(PolarityNormal);
}

void Input::trackedGainChanged(float gainDelta)
{
    if (!gainTrackingEnabledProperty.value())
        return;
    // The delta is subtracted so that the trim offsets the gain change: a delta of +6 with a trim
    // of 2 requests a trim of -4.
    trimProperty.set(trimProperty.value() - gainDelta, false, GangOrigin);
}

} // namespace OrvennaCore
