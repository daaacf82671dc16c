/*
 * Builds a pan record with its three levels at 0 and registers them with the base.
 */
#include "database/repositories/records/SqlPanData.h"

namespace OrvennaDatabase {

// Parent id and pan type are part of the identity, so they are kept but not registered.
SqlPanData::SqlPanData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                       OrvennaCore::ChannelType channelType, quint16 parentId, int panType)
    : SqlDataItem(id, snapshotId), m_channelNumber(channelNumber), m_channelType(channelType),
      m_parentId(parentId), m_panType(panType), m_balance(0.0f), m_lcrBlend(0.0f), m_lrmSendGain(0.0f)
{
    addProperty(&m_balance);
    addProperty(&m_lcrBlend);
    addProperty(&m_lrmSendGain);
}

} // namespace OrvennaDatabase
