/*
 * Adapts one core bus send, and optionally its pan, for the UI. Values are read from and written
 * to the core directly; the stereo state alone is cached, so that its change signal can be held
 * back when nothing changed.
 */
#include "ui/channels/sends/ChannelBusSend.h"

#include "ui/channels/blocks/Pan.h"

#include "model/blocks/IChannelBusSend.h"

namespace UserInterface {

namespace {

// At or below this level a send counts as off for the switch-on rule.
constexpr float SendFloor = -90.0f;

} // namespace

ChannelBusSend::ChannelBusSend(OrvennaCore::IChannelBusSend *send, Pan *pan, QObject *parent)
    : QObject(parent), m_send(send), m_pan(pan), m_stereo(coreIsStereo())
{}

QString ChannelBusSend::name() const
{
    return m_send->busName();
}

float ChannelBusSend::level() const
{
    return m_send->gain();
}

void ChannelBusSend::setLevel(float level)
{
    // Raising a send from the floor switches it on before the gain is set: -90 to -20 enables it,
    // while -90 to -95 or -60 to -20 leaves the switch alone.
    const float current = m_send->gain();
    if (current <= SendFloor && level - current > 0.0f)
        m_send->setEnabled(true);
    m_send->setGain(level);
}

OrvennaTypes::SendPosition ChannelBusSend::type() const
{
    // The cast needs both enums to use the same numbers for the same positions.
    return OrvennaTypes::SendPosition(m_send->position());
}

void ChannelBusSend::setType(OrvennaTypes::SendPosition position)
{
    m_send->setPosition(OrvennaCore::ChannelBusSendPosition(position));
}

bool ChannelBusSend::enabled() const
{
    return m_send->enabled();
}

void ChannelBusSend::setEnabled(bool enabled)
{
    m_send->setEnabled(enabled);
}

bool ChannelBusSend::isSendingToGroupBus() const
{
    return m_send->isBusInGroupOrMasterMode();
}

bool ChannelBusSend::safeEnabled() const
{
    return m_send->isSafeEnabled();
}

void ChannelBusSend::setSafeEnabled(bool safe)
{
    m_send->setSafeEnabled(safe);
    // Pan is optional. It is kept in step when written here, but safeEnabled reports the send's
    // flag only.
    if (m_pan)
        m_pan->setSafeEnabled(safe);
}

ushort ChannelBusSend::busId() const
{
    return m_send->busNumber();
}

void ChannelBusSend::soloBusMaster(bool solo)
{
    m_send->setBusSoloed(solo);
}

void ChannelBusSend::checkGainLevelToEnableSend(float gainDelta, float minLimit)
{
    // The same floor rule for callers that know the change and not the new level; a delta equal to
    // minLimit does not enable the send.
    if (m_send->gain() <= SendFloor && gainDelta > minLimit)
        m_send->setEnabled(true);
}

void ChannelBusSend::onFaderTouched(bool touched)
{
    // While the fader is held, loads must not move the gain, and a crossfade in progress is
    // stopped too. Release accepts loads again but does not restart the crossfade.
    m_send->gainProperty.setAcceptLoads(!touched);
    if (touched)
        m_send->gainProperty.stopCrossfade();
}

void ChannelBusSend::isStereoChanged()
{
    const bool stereo = coreIsStereo();
    if (stereo == m_stereo)
        return;
    m_stereo = stereo;
    emit stereoStateChanged();
}

bool ChannelBusSend::coreIsStereo() const
{
    return m_send->busStereoMode() == Orvenna::Core::Stereo;
}

} // namespace UserInterface
