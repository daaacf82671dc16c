/*
 * Builds a graphic equaliser record that starts enabled, with output trim 0 and gang id 0, and
 * registers these three values.
 */
#include "database/repositories/records/SqlGraphicEqualiserData.h"

namespace OrvennaDatabase {

SqlGraphicEqualiserData::SqlGraphicEqualiserData(quint64 id, quint64 snapshotId, quint16 equaliserNumber)
    : SqlDataItem(id, snapshotId), m_equaliserNumber(equaliserNumber), m_outputTrim(0.0f), m_enabled(true),
      m_gangId(0)
{
    addProperty(&m_outputTrim);
    addProperty(&m_enabled);
    addProperty(&m_gangId);
}

} // namespace OrvennaDatabase
