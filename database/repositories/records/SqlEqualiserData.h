/*
 * Stores whether one channel's equaliser is on, identified by channel number and channel type. The
 * bands are separate records, so the setter here changes none of them.
 */
#pragma once

#include "database/repositories/records/SqlDataItem.h"

#include "model/ModelTypes.h"
#include "model/records/IEqualiserData.h"

namespace OrvennaDatabase {

class SqlEqualiserRepository;

// The stored switch of one channel equaliser. Row of table Equaliser.
class SqlEqualiserData : public Orvenna::Database::SqlDataItem<OrvennaCore::IEqualiserData>
{
public:
    SqlEqualiserData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                     OrvennaCore::ChannelType channelType);

    quint16 channelNumber() const { return m_channelNumber; }
    OrvennaCore::ChannelType channelType() const { return m_channelType; }

    bool enabled() const override { return value(m_enabled); }
    // Setting the value it already has leaves the change count alone and notifies nobody.
    void setEnabled(bool enabled) override { setValue(m_enabled, enabled); }

private:
    // Gives access to m_enabled without going through the locking getter.
    friend class SqlEqualiserRepository;

    const quint16 m_channelNumber;
    const OrvennaCore::ChannelType m_channelType;
    Orvenna::Database::MappedSqlProperty<bool> m_enabled;
};

} // namespace OrvennaDatabase
