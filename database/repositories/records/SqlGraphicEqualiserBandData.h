/*
 * Keeps the gain of one band, identified by equaliser number and band number, both fixed at
 * construction. Only the gain can change, and it does so under the base's lock.
 */
#pragma once

#include "database/repositories/records/SqlDataItem.h"

#include "model/records/IGraphicEqualiserBandData.h"

namespace OrvennaDatabase {

class SqlGraphicEqualiserBandRepository;

// The stored gain of one graphic equaliser band. Row of table GraphicEqualiserBand.
class SqlGraphicEqualiserBandData
    : public Orvenna::Database::SqlDataItem<OrvennaCore::IGraphicEqualiserBandData>
{
public:
    SqlGraphicEqualiserBandData(quint64 id, quint64 snapshotId, quint16 equaliserNumber, quint16 bandNumber);

    quint16 equaliserNumber() const { return m_equaliserNumber; }
    quint16 bandNumber() const { return m_bandNumber; }

    float gain() const override { return value(m_gain); }
    // A NaN gain is logged and dropped, leaving the old one; no limit is applied to other values.
    void setGain(float gain) override { setValue(m_gain, gain); }

private:
    friend class SqlGraphicEqualiserBandRepository;

    const quint16 m_equaliserNumber;
    const quint16 m_bandNumber;
    Orvenna::Database::MappedSqlProperty<float> m_gain;
};

} // namespace OrvennaDatabase
