/*
 * Builds an insert record that starts disabled with both trims at 0 and registers those three
 * settings with the base.
 */
#include "database/repositories/records/SqlInsertData.h"

namespace OrvennaDatabase {

// Channel number, channel type and insert type are fixed here for the life of the object and are
// not registered as properties.
SqlInsertData::SqlInsertData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                             OrvennaCore::ChannelType channelType, OrvennaCore::InsertType insertType)
    : SqlDataItem(id, snapshotId), m_channelNumber(channelNumber), m_channelType(channelType),
      m_insertType(insertType), m_enabled(false), m_sendTrim(0.0f), m_returnTrim(0.0f)
{
    addProperty(&m_enabled);
    addProperty(&m_sendTrim);
    addProperty(&m_returnTrim);
}

} // namespace OrvennaDatabase
