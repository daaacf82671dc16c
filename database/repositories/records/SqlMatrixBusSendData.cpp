/*
 * Builds a bus send record that starts disabled with gain 0 and registers both settings.
 */
#include "database/repositories/records/SqlMatrixBusSendData.h"

namespace OrvennaDatabase {

// The two numbers are adjacent quint16 parameters, so swapping them compiles without complaint.
SqlMatrixBusSendData::SqlMatrixBusSendData(quint64 id, quint64 snapshotId, quint16 matrixInputNumber,
                                           quint16 matrixBusId)
    : SqlDataItem(id, snapshotId), m_matrixInputNumber(matrixInputNumber), m_matrixBusId(matrixBusId),
      m_enabled(false), m_gain(0.0f)
{
    addProperty(&m_enabled);
    addProperty(&m_gain);
}

} // namespace OrvennaDatabase
