/*
 * Builds the record of one equaliser band: three identity values come from the caller, eleven
 * stored values from defaults, and those eleven are then registered.
 */
#include "database/repositories/records/SqlEqualiserBandData.h"

namespace OrvennaDatabase {

// Dynamics start disabled, yet mode 1, ratio 3, attack 0.01 and release 0.5 are already set, so
// enabling them later does not start from an all-zero set.
SqlEqualiserBandData::SqlEqualiserBandData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                                           OrvennaCore::ChannelType channelType, quint8 bandNumber)
    : SqlDataItem(id, snapshotId), m_channelNumber(channelNumber), m_channelType(channelType),
      m_bandNumber(bandNumber), m_name(QStringLiteral("")), m_gain(0.0f), m_frequency(0), m_qvalue(0.0f),
      m_bandType(OrvennaCore::EqualiserBandType(0)), m_dynamicsEnabled(false),
      m_dynamicsMode(Orvenna::Core::EqualiserBandDynamicsMode(1)), m_dynamicsThreshold(0.0f),
      m_dynamicsRatio(3.0f), m_dynamicsAttack(0.01f), m_dynamicsRelease(0.5f)
{
    addProperty(&m_name);
    addProperty(&m_gain);
    addProperty(&m_frequency);
    addProperty(&m_qvalue);
    addProperty(&m_bandType);
    addProperty(&m_dynamicsEnabled);
    addProperty(&m_dynamicsMode);
    addProperty(&m_dynamicsThreshold);
    addProperty(&m_dynamicsRatio);
    addProperty(&m_dynamicsAttack);
    addProperty(&m_dynamicsRelease);
}

} // namespace OrvennaDatabase
