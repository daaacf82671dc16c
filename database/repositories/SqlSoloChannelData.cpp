/*
 * Gives a new solo channel record its starting values and registers its mapped properties with the
 * base class; the channel number and type are not registered.
 */
#include "SqlSoloChannelData.h"

namespace OrvennaDatabase {

SqlSoloChannelData::SqlSoloChannelData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                                       OrvennaCore::ChannelType channelType)
    : SqlDataItem(id, snapshotId), m_channelNumber(channelNumber), m_channelType(channelType),
      m_name(QStringLiteral("")), m_stereoMode(Orvenna::Core::ChannelMode(0)), m_gain(0.0f), m_mute(false),
      m_preFaderListenEnabled(true), m_soloMode(OrvennaCore::SoloMode(2)),
      m_eqDynamicsOrder(Orvenna::Core::EqDynamicsOrder(0))
{
    // The initializer list has already run, so each registered property holds its starting value.
    addProperty(&m_name);
    addProperty(&m_stereoMode);
    addProperty(&m_gain);
    addProperty(&m_mute);
    addProperty(&m_preFaderListenEnabled);
    addProperty(&m_soloMode);
    addProperty(&m_eqDynamicsOrder);
}

} // namespace OrvennaDatabase
