/*
 * Connects one input channel's automix mode, weight and active state to QML. Reads come from the
 * channel on each call, writes go to its properties, and three connections bring its change
 * signals back. The channel is a plain pointer used without checks, so it must not be null and
 * must outlive the use of this object.
 */
#include "ui/io/automixer/ChannelAutoMixer.h"

#include "model/channels/IInputChannel.h"
#include "ui/channels/meters/IMeter.h"

namespace Orvenna::UI {

namespace {

constexpr Orvenna::Common::ValueChangeOrigin userEdit = 0;

} // namespace

ChannelAutoMixer::ChannelAutoMixer(OrvennaCore::IInputChannel *channel, UserInterface::IMeter *shareMeter,
                                   QObject *parent)
    : QObject(parent), m_channel(channel), m_shareMeter(shareMeter)
{
    using Core = OrvennaCore::IInputChannel;
    connect(channel, &Core::automixModeChanged, this, &ChannelAutoMixer::automixerModeChanged);
    connect(channel, &Core::automixWeightChanged, this, &ChannelAutoMixer::automixerWeightChanged);
    connect(channel, &Core::automixerActiveChanged, this, &ChannelAutoMixer::activeChanged);
}

bool ChannelAutoMixer::active() const
{
    return m_channel->automixerActive();
}

ChannelAutoMixer::AutomixerMode ChannelAutoMixer::automixerMode() const
{
    return static_cast<AutomixerMode>(m_channel->automixModeProperty.value());
}

void ChannelAutoMixer::setAutomixerMode(AutomixerMode mode)
{
    // A caller can pass a number outside the enumeration. A 3 is dropped here, before the cast
    // would hand it to the core as a mode.
    if (mode < MixerOff || mode > MixerB)
        return;
    m_channel->automixModeProperty.set(static_cast<Orvenna::Core::AutomixerMode>(mode), false, userEdit);
}

float ChannelAutoMixer::automixerWeight() const
{
    return m_channel->automixWeightProperty.value();
}

void ChannelAutoMixer::setAutomixerWeight(float weight)
{
    m_channel->automixWeightProperty.set(weight, false, userEdit);
}

void ChannelAutoMixer::resetWeight()
{
    // Written like any other weight edit, so QML sees the 0 through the same core signal.
    m_channel->automixWeightProperty.set(0.0f, false, userEdit);
}

void ChannelAutoMixer::onFaderTouched(bool) {}

} // namespace Orvenna::UI
