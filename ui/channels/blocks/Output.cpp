/*
 * Forwards trim, tap position and safe state to the core output, which holds them; the pan, source
 * and meter are only stored.
 */
#include "ui/channels/blocks/Output.h"

#include "model/blocks/IOutput.h"

namespace UserInterface {

Output::Output(OrvennaCore::IOutput *output, Pan *pan, AudioSource *audioSource, StereoMeter *meter,
               QObject *parent)
    : QObject(parent), m_output(output), m_pan(pan), m_audioSource(audioSource), m_meter(meter)
{}

float Output::trim() const
{
    return m_output->trim();
}

void Output::setTrim(float trim)
{
    m_output->setTrim(trim);
}

OrvennaTypes::SendPosition Output::position() const
{
    return OrvennaTypes::SendPosition(m_output->outputPositionProperty.value());
}

void Output::setPosition(OrvennaTypes::SendPosition position)
{
    // Written straight to the core property. The cast here and the one in position() need both
    // enums to number the positions alike.
    m_output->outputPositionProperty.set(OrvennaCore::ChannelBusSendPosition(position), false, 0);
}

bool Output::safeEnabled() const
{
    return m_output->isSafeEnabled();
}

void Output::setSafeEnabled(bool safe)
{
    m_output->setSafeEnabled(safe);
}

} // namespace UserInterface
