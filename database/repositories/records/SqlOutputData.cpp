/*
 * Builds an output record with trim 0 and the send position of value 0, and registers both.
 */
#include "database/repositories/records/SqlOutputData.h"

namespace OrvennaDatabase {

// The number and type of the channel stay outside the registered properties.
SqlOutputData::SqlOutputData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                             OrvennaCore::ChannelType channelType)
    : SqlDataItem(id, snapshotId), m_channelNumber(channelNumber), m_channelType(channelType), m_trim(0.0f),
      m_position(OrvennaCore::ChannelBusSendPosition(0))
{
    addProperty(&m_trim);
    addProperty(&m_position);
}

} // namespace OrvennaDatabase
