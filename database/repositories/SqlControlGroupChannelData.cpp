#include "SqlControlGroupChannelData.h"

namespace OrvennaDatabase {

SqlControlGroupChannelData::SqlControlGroupChannelData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                                                       OrvennaCore::ChannelType channelType)
    : SqlDataItem(id, snapshotId), m_channelNumber(channelNumber), m_channelType(channelType),
      m_name(QStringLiteral("")), m_stereoMode(Orvenna::Core::ChannelMode(0)), m_gain(0.0f),
      m_faderCrossfade(0), m_mute(false), m_controlGroupMemberIds(std::string()),
      m_controlGroupControlMode(OrvennaCore::ControlGroupControlMode(0))
{
    addProperty(&m_name);
    addProperty(&m_stereoMode);
    addProperty(&m_gain);
    addProperty(&m_faderCrossfade);
    addProperty(&m_mute);
    addProperty(&m_controlGroupMemberIds);
    addProperty(&m_controlGroupControlMode);
}

} // namespace OrvennaDatabase
