#include "database/repositories/records/SqlChannelBusSendData.h"

namespace OrvennaDatabase {

SqlChannelBusSendData::SqlChannelBusSendData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                                             OrvennaCore::ChannelType channelType, quint16 busId)
    : SqlDataItem(id, snapshotId), m_channelNumber(channelNumber), m_channelType(channelType), m_busId(busId),
      m_gainInAuxMode(0.0f), m_enabledInAuxMode(false), m_enabledInGroupMode(false),
      m_sendPosition(OrvennaCore::ChannelBusSendPosition(1)), m_panLinked(false)
{
    addProperty(&m_gainInAuxMode);
    addProperty(&m_enabledInAuxMode);
    addProperty(&m_enabledInGroupMode);
    addProperty(&m_sendPosition);
    addProperty(&m_panLinked);
}

} // namespace OrvennaDatabase
