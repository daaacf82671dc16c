/*
 * Supplies the master strip's two defaults: stereo mode and the name "Master".
 */
#include "model/channels/MasterChannel.h"

namespace OrvennaCore {

Orvenna::Core::ChannelMode MasterChannel::defaultStereoMode() const
{
    return Orvenna::Core::Stereo;
}

QString MasterChannel::defaultName() const
{
    return QStringLiteral("Master");
}

} // namespace OrvennaCore
