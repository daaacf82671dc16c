/*
 * Builds an input channel record: sets defaults for its own six values, then registers them after
 * the inherited fader and mute.
 */
#include "database/repositories/records/SqlInputChannelData.h"

namespace OrvennaDatabase {

// The solo target bus starts at enum value 1, unlike the dynamics order and the automixer mode,
// which start at 0.
SqlInputChannelData::SqlInputChannelData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                                         OrvennaCore::ChannelType channelType)
    : SqlFadedChannelData(id, snapshotId, channelNumber, channelType), m_gangId(0),
      m_controlGroupMemberIds(QStringLiteral("")), m_soloTargetBus(OrvennaCore::SoloBusType(1)),
      m_eqDynamicsOrder(Orvenna::Core::EqDynamicsOrder(0)), m_automixerMode(Orvenna::Core::AutomixerMode(0)),
      m_automixerWeight(0.0f)
{
    addProperty(&m_faderCrossfade);
    addProperty(&m_mute);
    addProperty(&m_gangId);
    addProperty(&m_controlGroupMemberIds);
    addProperty(&m_soloTargetBus);
    addProperty(&m_eqDynamicsOrder);
    addProperty(&m_automixerMode);
    addProperty(&m_automixerWeight);
}

} // namespace OrvennaDatabase
