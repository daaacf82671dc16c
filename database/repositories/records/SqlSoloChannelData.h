/*
 * Adds the solo-specific settings to the common channel record. The constructor hands ids, channel
 * number and channel type to SqlChannelData, which is why no identity fields appear here. The
 * added settings are read with value() and written with setValue().
 */
#pragma once

#include "database/repositories/records/SqlChannelData.h"

#include "model/ModelTypes.h"
#include "model/records/ISoloChannelData.h"

namespace OrvennaDatabase {

class SqlSoloChannelRepository;

// The stored values of one solo channel. Row of table Channel.
class SqlSoloChannelData : public SqlChannelData<OrvennaCore::ISoloChannelData>
{
public:
    SqlSoloChannelData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                       OrvennaCore::ChannelType channelType);

    Orvenna::Core::EqDynamicsOrder eqDynamicsOrder() const override { return value(m_eqDynamicsOrder); }
    void setEqDynamicsOrder(Orvenna::Core::EqDynamicsOrder eqDynamicsOrder) override
    {
        setValue(m_eqDynamicsOrder, eqDynamicsOrder);
    }
    OrvennaCore::SoloMode soloMode() const override { return value(m_soloMode); }
    // Does not change pre-fader listen; the two are stored independently.
    void setSoloMode(OrvennaCore::SoloMode soloMode) override { setValue(m_soloMode, soloMode); }
    bool preFaderListenEnabled() const override { return value(m_preFaderListenEnabled); }
    void setPreFaderListenEnabled(bool preFaderListenEnabled) override
    {
        setValue(m_preFaderListenEnabled, preFaderListenEnabled);
    }

private:
    friend class SqlSoloChannelRepository;

    // Starts as true, and the solo mode below starts at the enumerator with value 2, so a fresh
    // record is not all zeros.
    Orvenna::Database::MappedSqlProperty<bool> m_preFaderListenEnabled;
    Orvenna::Database::MappedSqlProperty<OrvennaCore::SoloMode> m_soloMode;
    Orvenna::Database::MappedSqlProperty<Orvenna::Core::EqDynamicsOrder> m_eqDynamicsOrder;
};

} // namespace OrvennaDatabase
