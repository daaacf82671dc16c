/*
 * Passes reads and writes of the input settings on to the core input, which holds the values.
 * Setters emit nothing themselves; a change is announced when the core reports it and the
 * factory's relay passes it on. The only setting kept here is the stereo flag, which decides how
 * many polarities togglePolarity() steps through.
 */
#include "ui/channels/blocks/Input.h"

#include "model/blocks/IInput.h"

#include <cmath>

namespace UserInterface {

namespace {

// Two decimals, halves away from zero.
float roundToHundredths(float value)
{
    // For example, 0.256 scales to 25.6, rounds to 26 and comes back as 0.26.
    return std::round(value * 100.0f) / 100.0f;
}

} // namespace

Input::Input(OrvennaCore::IInput *input, StereoMeter *meter, QObject *parent)
    : QObject(parent), m_input(input), m_meter(meter)
{}

float Input::trim() const
{
    return m_input->trim();
}

void Input::setTrim(float trim)
{
    m_input->setTrim(trim);
}

bool Input::gainTrackingEnabled() const
{
    return m_input->gainTrackingEnabled();
}

void Input::setGainTrackingEnabled(bool enabled)
{
    m_input->setGainTrackingEnabled(enabled);
}

float Input::delay() const
{
    return m_input->delay();
}

void Input::setDelay(float delay)
{
    m_input->setDelay(delay);
}

bool Input::delayEnabled() const
{
    return m_input->delayEnabled();
}

void Input::setDelayEnabled(bool enabled)
{
    m_input->setDelayEnabled(enabled);
}

float Input::balance() const
{
    return m_input->balance();
}

void Input::setBalance(float balance)
{
    m_input->setBalance(roundToHundredths(balance));
}

float Input::width() const
{
    return m_input->width();
}

void Input::setWidth(float width)
{
    m_input->setWidth(roundToHundredths(width));
}

Input::Polarity Input::polarity() const
{
    // A plain cast, so this enum and the core's must number the polarities alike.
    return Polarity(m_input->polarity());
}

void Input::setPolarity(Polarity polarity)
{
    m_input->setPolarity(OrvennaCore::InputPolarity(polarity));
}

QString Input::polarityName() const
{
    switch (m_input->polarity()) {
    case OrvennaCore::PolarityNormal:
        return QStringLiteral("Standard");
    case OrvennaCore::PolarityReversed:
        return QStringLiteral("Inverse");
    case OrvennaCore::PolarityLeftReversed:
        return QStringLiteral("Left Inv.");
    case OrvennaCore::PolarityRightReversed:
        return QStringLiteral("Right Inv.");
    // A value outside the four known polarities gives an empty name.
    default:
        return QString();
    }
}

bool Input::safeEnabled() const
{
    return m_input->isSafeEnabled();
}

void Input::setSafeEnabled(bool safe)
{
    m_input->setSafeEnabled(safe);
}

void Input::setStereo(bool stereo)
{
    m_stereo = stereo;
    // Full reversal survives the switch to mono, and switching to stereo leaves the polarity
    // alone.
    const auto current = m_input->polarity();
    if (!stereo &&
        (current == OrvennaCore::PolarityLeftReversed || current == OrvennaCore::PolarityRightReversed))
        m_input->setPolarity(OrvennaCore::PolarityNormal);
}

void Input::togglePolarity()
{
    // Mono wraps after two values: from 1, (1 + 1) % 2 gives 0. Stereo goes on from 1 to 2, and
    // from 3 wraps to 0.
    const int count = m_stereo ? 4 : 2;
    m_input->setPolarity(OrvennaCore::InputPolarity((int(m_input->polarity()) + 1) % count));
}

void Input::setBalanceToDefault()
{
    // Set through the property rather than setBalance(), so that the change carries
    // DefaultsOrigin.
    m_input->balanceProperty.set(0.0f, false, Orvenna::Common::DefaultsOrigin);
}

void Input::setWidthToDefault()
{
    m_input->widthProperty.set(0.0f, false, Orvenna::Common::DefaultsOrigin);
}

} // namespace UserInterface
