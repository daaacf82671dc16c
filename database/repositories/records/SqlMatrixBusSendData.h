/*
 * Keeps the switch and gain of one send from a matrix input to a matrix bus. The pair of input
 * number and bus id is the fixed identity, while the other two values change through the inherited
 * setValue().
 */
#pragma once

#include "database/repositories/records/SqlDataItem.h"

#include "model/records/IMatrixBusSendData.h"

namespace OrvennaDatabase {

class SqlMatrixBusSendRepository;

// The stored values of one matrix bus send. Row of table MatrixBusSend.
class SqlMatrixBusSendData : public Orvenna::Database::SqlDataItem<OrvennaCore::IMatrixBusSendData>
{
public:
    SqlMatrixBusSendData(quint64 id, quint64 snapshotId, quint16 matrixInputNumber, quint16 matrixBusId);

    quint16 matrixInputNumber() const { return m_matrixInputNumber; }
    quint16 matrixBusId() const { return m_matrixBusId; }

    bool enabled() const override { return value(m_enabled); }
    // The gain survives switching off: with gain 0.5f, setEnabled(false) still leaves gain() at
    // 0.5f.
    void setEnabled(bool enabled) override { setValue(m_enabled, enabled); }
    float gain() const override { return value(m_gain); }
    void setGain(float gain) override { setValue(m_gain, gain); }

private:
    friend class SqlMatrixBusSendRepository;

    const quint16 m_matrixInputNumber;
    const quint16 m_matrixBusId;
    Orvenna::Database::MappedSqlProperty<bool> m_enabled;
    Orvenna::Database::MappedSqlProperty<float> m_gain;
};

} // namespace OrvennaDatabase
