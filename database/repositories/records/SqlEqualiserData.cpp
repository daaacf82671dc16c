/*
 * Builds an equaliser record that starts switched off, and registers that switch as its one stored
 * value.
 */
#include "database/repositories/records/SqlEqualiserData.h"

namespace OrvennaDatabase {

SqlEqualiserData::SqlEqualiserData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                                   OrvennaCore::ChannelType channelType)
    : SqlDataItem(id, snapshotId), m_channelNumber(channelNumber), m_channelType(channelType),
      m_enabled(false)
{
    addProperty(&m_enabled);
}

} // namespace OrvennaDatabase
