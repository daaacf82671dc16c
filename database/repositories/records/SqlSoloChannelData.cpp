/*
 * Builds a solo channel record with pre-fader listen on, and registers its own settings along with
 * the inherited mute.
 */
#include "database/repositories/records/SqlSoloChannelData.h"

namespace OrvennaDatabase {

SqlSoloChannelData::SqlSoloChannelData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                                       OrvennaCore::ChannelType channelType)
    : SqlChannelData(id, snapshotId, channelNumber, channelType), m_preFaderListenEnabled(true),
      m_soloMode(OrvennaCore::SoloMode(2)), m_eqDynamicsOrder(Orvenna::Core::EqDynamicsOrder(0))
{
    // m_mute is declared in the base, yet it is registered here with this class's own properties.
    addProperty(&m_mute);
    addProperty(&m_preFaderListenEnabled);
    addProperty(&m_soloMode);
    addProperty(&m_eqDynamicsOrder);
}

} // namespace OrvennaDatabase
