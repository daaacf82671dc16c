/*
 * Builds a multiband dynamics record, disabled and in the mode with value 0, and registers both
 * settings.
 */
#include "database/repositories/records/SqlMultiBandDynamicsData.h"

namespace OrvennaDatabase {

// The dynamics type parameter is unnamed and ignored, since dynamicsType() returns a constant.
SqlMultiBandDynamicsData::SqlMultiBandDynamicsData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                                                   OrvennaCore::ChannelType channelType,
                                                   OrvennaCore::DynamicsType)
    : SqlDataItem(id, snapshotId), m_channelNumber(channelNumber), m_channelType(channelType),
      m_enabled(false), m_mode(OrvennaCore::MultiBandDynamicsMode(0))
{
    addProperty(&m_enabled);
    addProperty(&m_mode);
}

} // namespace OrvennaDatabase
