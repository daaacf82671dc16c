#include "database/repositories/records/SqlAutomixerData.h"

namespace Orvenna::Database {

SqlAutomixerData::SqlAutomixerData(quint64 id, quint64 snapshotId)
    : SqlDataItem(id, snapshotId), m_mixerAEnabled(false), m_mixerAFloor(-130.0f), m_mixerBEnabled(false),
      m_mixerBFloor(-130.0f)
{
    addProperty(&m_mixerAEnabled);
    addProperty(&m_mixerAFloor);
    addProperty(&m_mixerBEnabled);
    addProperty(&m_mixerBFloor);
}

} // namespace Orvenna::Database
