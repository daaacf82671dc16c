#include "database/repositories/records/SqlBusChannelData.h"

namespace OrvennaDatabase {

SqlBusChannelData::SqlBusChannelData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                                     OrvennaCore::ChannelType channelType)
    : SqlFadedChannelData(id, snapshotId, channelNumber, channelType), m_gangId(0),
      m_controlGroupMemberIds(QStringLiteral("")), m_busMode(OrvennaCore::BusMode(0)),
      m_soloTargetBus(OrvennaCore::SoloBusType(1)), m_eqDynamicsOrder(Orvenna::Core::EqDynamicsOrder(0))
{
    addProperty(&m_faderCrossfade);
    addProperty(&m_mute);
    addProperty(&m_gangId);
    addProperty(&m_controlGroupMemberIds);
    addProperty(&m_busMode);
    addProperty(&m_soloTargetBus);
    addProperty(&m_eqDynamicsOrder);
}

} // namespace OrvennaDatabase
