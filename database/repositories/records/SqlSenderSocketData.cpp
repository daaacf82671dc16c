/*
 * Builds a sender socket record with its settings at zero or false, except the frequency, and
 * registers all seven.
 */
#include "database/repositories/records/SqlSenderSocketData.h"

namespace OrvennaDatabase {

// The frequency is the one setting with a non-zero start, 20.
SqlSenderSocketData::SqlSenderSocketData(quint64 id, quint64 snapshotId, quint64 socketId)
    : SqlDataItem(id, snapshotId), m_socketId(socketId), m_trim(0.0f), m_phantomPower(false), m_gain(0.0f),
      m_sampleRateConvert(false), m_frequency(20), m_padEnabled(false), m_socketSwitchedToMic(false)
{
    addProperty(&m_trim);
    addProperty(&m_phantomPower);
    addProperty(&m_gain);
    addProperty(&m_sampleRateConvert);
    addProperty(&m_frequency);
    addProperty(&m_padEnabled);
    addProperty(&m_socketSwitchedToMic);
}

} // namespace OrvennaDatabase
