#include "SqlInputChannelData.h"

namespace OrvennaDatabase {

SqlInputChannelData::SqlInputChannelData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                                         OrvennaCore::ChannelType channelType)
    : SqlDataItem(id, snapshotId), m_channelNumber(channelNumber), m_channelType(channelType),
      m_name(QStringLiteral("")), m_stereoMode(Orvenna::Core::ChannelMode(0)), m_gain(0.0f),
      m_faderCrossfade(0), m_mute(false), m_gangId(0), m_controlGroupMemberIds(QStringLiteral("")),
      m_soloTargetBus(OrvennaCore::SoloBusType(1)), m_eqDynamicsOrder(Orvenna::Core::EqDynamicsOrder(0)),
      m_automixerMode(Orvenna::Core::AutomixerMode(0)), m_automixerWeight(0.0f)
{
    addProperty(&m_name);
    addProperty(&m_stereoMode);
    addProperty(&m_gain);
    addProperty(&m_faderCrossfade);
    addProperty(&m_mute);
    addProperty(&m_gangId);
    addProperty(&m_controlGroupMemberIds);
    addProperty(&m_soloTargetBus);
    addProperty(&m_eqDynamicsOrder);
    addProperty(&m_automixerMode);
    addProperty(&m_automixerWeight);
}

} // namespace OrvennaDatabase
