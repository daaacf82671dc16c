/*
 * Builds a graphic equaliser band record with a gain of 0 and registers that gain as its only
 * stored value.
 */
#include "database/repositories/records/SqlGraphicEqualiserBandData.h"

namespace OrvennaDatabase {

SqlGraphicEqualiserBandData::SqlGraphicEqualiserBandData(quint64 id, quint64 snapshotId,
                                                         quint16 equaliserNumber, quint16 bandNumber)
    : SqlDataItem(id, snapshotId), m_equaliserNumber(equaliserNumber), m_bandNumber(bandNumber), m_gain(0.0f)
{
    addProperty(&m_gain);
}

} // namespace OrvennaDatabase
