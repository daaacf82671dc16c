/*
 * Keeps the switch and the two trims of one insert point. Channel number, channel type and insert
 * type together say which insert the record describes, and they stay as constructed. The
 * changeable part goes through the inherited value() and setValue().
 */
#pragma once

#include "database/repositories/records/SqlDataItem.h"

#include "model/blocks/IInsert.h"
#include "model/records/IInsertData.h"

namespace OrvennaDatabase {

class SqlInsertRepository;

// The stored values of one insert point. Row of table InsertData.
class SqlInsertData : public Orvenna::Database::SqlDataItem<OrvennaCore::IInsertData>
{
public:
    SqlInsertData(quint64 id, quint64 snapshotId, quint16 channelNumber, OrvennaCore::ChannelType channelType,
                  OrvennaCore::InsertType insertType);

    quint16 channelNumber() const { return m_channelNumber; }
    OrvennaCore::ChannelType channelType() const { return m_channelType; }
    // Tells apart several inserts that share one channel number and channel type.
    OrvennaCore::InsertType insertType() const { return m_insertType; }

    bool enabled() const override { return value(m_enabled); }
    // Leaves both trims untouched, so disabling an insert does not lose its levels.
    void setEnabled(bool enabled) override { setValue(m_enabled, enabled); }
    float sendTrim() const override { return value(m_sendTrim); }
    void setSendTrim(float sendTrim) override { setValue(m_sendTrim, sendTrim); }
    float returnTrim() const override { return value(m_returnTrim); }
    void setReturnTrim(float returnTrim) override { setValue(m_returnTrim, returnTrim); }

private:
    friend class SqlInsertRepository;

    // These three have no setters; describing another insert point means constructing another
    // record.
    const quint16 m_channelNumber;
    const OrvennaCore::ChannelType m_channelType;
    const OrvennaCore::InsertType m_insertType;
    Orvenna::Database::MappedSqlProperty<bool> m_enabled;
    Orvenna::Database::MappedSqlProperty<float> m_sendTrim;
    Orvenna::Database::MappedSqlProperty<float> m_returnTrim;
};

} // namespace OrvennaDatabase
