/*
 * Builds a saturation record, disabled with bias and drive at 0, and registers the three settings.
 */
#include "database/repositories/records/SqlValvixData.h"

namespace OrvennaDatabase {

// The channel number and type are kept as constants and not registered.
SqlValvixData::SqlValvixData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                             OrvennaCore::ChannelType channelType)
    : SqlDataItem(id, snapshotId), m_channelNumber(channelNumber), m_channelType(channelType),
      m_enabled(false), m_bias(0), m_drive(0.0f)
{
    addProperty(&m_enabled);
    addProperty(&m_bias);
    addProperty(&m_drive);
}

} // namespace OrvennaDatabase
