/*
 * Adds a centre socket to the audio receiver and exposes its stereo mode as a plain number.
 */
#include "model/channels/LCRReceiver.h"

#include <algorithm>

namespace OrvennaCore {

LCRReceiver::LCRReceiver(std::shared_ptr<IReceiverSocket> left, std::shared_ptr<IReceiverSocket> right,
                         std::shared_ptr<IReceiverSocket> centre, QObject *parent)
    : AudioReceiver(std::move(left), std::move(right), std::move(centre), parent)
{}

void LCRReceiver::setMode(int mode)
{
    // Out-of-range numbers are clamped before the cast: -1 gives mono, 7 gives LRM.
    setStereoMode(
        Orvenna::Core::ChannelMode(std::clamp(mode, int(Orvenna::Core::Mono), int(Orvenna::Core::LRM))));
}

int LCRReceiver::mode() const
{
    return stereoMode();
}

} // namespace OrvennaCore
