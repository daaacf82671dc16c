/*
 * Pins a matrix strip to mono: the requested mode is ignored, while storing, handing to the blocks
 * and signalling still run.
 */
#include "model/channels/MatrixChannel.h"

namespace OrvennaCore {

bool MatrixChannel::applyStereoMode(Orvenna::Core::ChannelMode)
{
    const bool initial = consoleApplyingInitialDefaults();
    // Solos are released only during the initial defaults, since no later request can alter the
    // mode.
    if (initial && soloed())
        unsoloForStereoChange();
    storeStereoMode(Orvenna::Core::Mono);
    handStereoModeToBlocks(Orvenna::Core::Mono);
    emit stereoModeChanged(Orvenna::Core::Mono);
    return false;
}

Orvenna::Core::ChannelMode MatrixChannel::currentStereoMode() const
{
    return Orvenna::Core::Mono;
}

Orvenna::Core::ChannelMode MatrixChannel::defaultStereoMode() const
{
    return Orvenna::Core::Mono;
}

QString MatrixChannel::defaultName() const
{
    return QStringLiteral("Matrix %1").arg(channelNumber());
}

} // namespace OrvennaCore
