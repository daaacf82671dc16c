/*
 * Builds a filter record with both filters off and both frequencies at 0, and registers the four
 * settings.
 */
#include "database/repositories/records/SqlPassbandData.h"

namespace OrvennaDatabase {

// The frequencies start at 0.0f as placeholders in the record, so they need setting before a
// filter is switched on with a meaningful cutoff.
SqlPassbandData::SqlPassbandData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                                 OrvennaCore::ChannelType channelType, OrvennaCore::PassbandType passbandType)
    : SqlDataItem(id, snapshotId), m_passbandType(passbandType), m_channelNumber(channelNumber),
      m_channelType(channelType), m_highPassEnabled(false), m_highPassFrequency(0.0f),
      m_lowPassEnabled(false), m_lowPassFrequency(0.0f)
{
    addProperty(&m_highPassEnabled);
    addProperty(&m_highPassFrequency);
    addProperty(&m_lowPassEnabled);
    addProperty(&m_lowPassFrequency);
}

} // namespace OrvennaDatabase
