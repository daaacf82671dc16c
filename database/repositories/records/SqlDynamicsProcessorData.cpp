/*
 * Fills a dynamics processor record with its identity and zeroed settings, then registers the
 * eight settings in the base's property list.
 */
#include "database/repositories/records/SqlDynamicsProcessorData.h"

namespace OrvennaDatabase {

SqlDynamicsProcessorData::SqlDynamicsProcessorData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                                                   OrvennaCore::ChannelType channelType,
                                                   OrvennaCore::DynamicsType dynamicsType,
                                                   quint16 processorNumber)
    : SqlDataItem(id, snapshotId), m_channelNumber(channelNumber), m_channelType(channelType),
      m_dynamicsType(dynamicsType), m_processorNumber(processorNumber), m_gain(0.0f), m_range(0.0f),
      m_threshold(0.0f), m_knee(0), m_ratio(0.0f), m_attack(0.0f), m_release(0.0f), m_hold(0.0f)
{
    // The list holds raw pointers to these members, which stay valid because the record cannot be
    // copied. A setting left out would still work through its getter and setter but be missing
    // from properties().
    addProperty(&m_gain);
    addProperty(&m_range);
    addProperty(&m_threshold);
    addProperty(&m_knee);
    addProperty(&m_ratio);
    addProperty(&m_attack);
    addProperty(&m_release);
    addProperty(&m_hold);
}

} // namespace OrvennaDatabase
