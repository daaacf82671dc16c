/*
 * Builds a control-group channel record: initialises its own two values and puts them, after the
 * inherited fader and mute, in the property list.
 */
#include "database/repositories/records/SqlControlGroupChannelData.h"

namespace OrvennaDatabase {

SqlControlGroupChannelData::SqlControlGroupChannelData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                                                       OrvennaCore::ChannelType channelType)
    : SqlFadedChannelData(id, snapshotId, channelNumber, channelType), m_controlGroupMemberIds(std::string()),
      m_controlGroupControlMode(OrvennaCore::ControlGroupControlMode(0))
{
    // Fader and mute are inherited members, registered here in the body, where the base part is
    // already built.
    addProperty(&m_faderCrossfade);
    addProperty(&m_mute);
    addProperty(&m_controlGroupMemberIds);
    addProperty(&m_controlGroupControlMode);
}

} // namespace OrvennaDatabase
