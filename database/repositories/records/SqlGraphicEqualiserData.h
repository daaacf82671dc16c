/*
 * Holds the output trim, on/off state and gang id of one graphic equaliser; band gains live in
 * separate records. The equaliser number is const and read without the lock, while the other three
 * pass through the base's locked value() and setValue().
 */
#pragma once

#include "database/repositories/records/SqlDataItem.h"

#include "model/records/IGraphicEqualiserData.h"

namespace OrvennaDatabase {

class SqlGraphicEqualiserRepository;

// The stored values of one graphic equaliser. Row of table GraphicEqualiser.
class SqlGraphicEqualiserData : public Orvenna::Database::SqlDataItem<OrvennaCore::IGraphicEqualiserData>
{
public:
    SqlGraphicEqualiserData(quint64 id, quint64 snapshotId, quint16 equaliserNumber);

    quint16 equaliserNumber() const override { return m_equaliserNumber; }

    float outputTrim() const override { return value(m_outputTrim); }
    void setOutputTrim(float outputTrim) override { setValue(m_outputTrim, outputTrim); }
    bool enabled() const override { return value(m_enabled); }
    void setEnabled(bool enabled) override { setValue(m_enabled, enabled); }
    quint64 gangId() const override { return value(m_gangId); }
    // Stores the id in this record only; the setter does not look up other equalisers with the
    // same gang id.
    void setGangId(quint64 gangId) override { setValue(m_gangId, gangId); }

private:
    friend class SqlGraphicEqualiserRepository;

    const quint16 m_equaliserNumber;
    Orvenna::Database::MappedSqlProperty<float> m_outputTrim;
    Orvenna::Database::MappedSqlProperty<bool> m_enabled;
    Orvenna::Database::MappedSqlProperty<quint64> m_gangId;
};

} // namespace OrvennaDatabase
