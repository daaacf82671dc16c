/*
 * Builds an input record whose settings start at zero or false and registers the seven of them
 * with the SqlDataItem base.
 */
#include "database/repositories/records/SqlInputData.h"

namespace OrvennaDatabase {

// InputPolarity(0) converts the number directly, so renumbering that enum would change the
// starting polarity.
SqlInputData::SqlInputData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                           OrvennaCore::ChannelType channelType)
    : SqlDataItem(id, snapshotId), m_channelNumber(channelNumber), m_channelType(channelType),
      m_gainTrackingEnabled(false), m_trim(0.0f), m_delay(0.0f), m_delayEnabled(false), m_balance(0.0f),
      m_width(0.0f), m_polarity(OrvennaCore::InputPolarity(0))
{
    // The channel number and type are not registered, since they are const and identify the
    // record.
    addProperty(&m_gainTrackingEnabled);
    addProperty(&m_trim);
    addProperty(&m_delay);
    addProperty(&m_delayEnabled);
    addProperty(&m_balance);
    addProperty(&m_width);
    addProperty(&m_polarity);
}

} // namespace OrvennaDatabase
