/*
 * Builds a keyed dynamics record, disabled and without side chain, and registers its three
 * settings with the base.
 */
#include "database/repositories/records/SqlKeyedDynamicsData.h"

namespace OrvennaDatabase {

// The mode starts at the enumerator whose value is 2, not at 0, so reordering KeyedDynamicsMode
// would silently change the starting mode.
SqlKeyedDynamicsData::SqlKeyedDynamicsData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                                           OrvennaCore::ChannelType channelType,
                                           OrvennaCore::DynamicsType dynamicsType)
    : SqlDataItem(id, snapshotId), m_channelNumber(channelNumber), m_channelType(channelType),
      m_dynamicsType(dynamicsType), m_enabled(false), m_mode(OrvennaCore::KeyedDynamicsMode(2)),
      m_sideChainEnabled(false)
{
    addProperty(&m_enabled);
    addProperty(&m_mode);
    addProperty(&m_sideChainEnabled);
}

} // namespace OrvennaDatabase
