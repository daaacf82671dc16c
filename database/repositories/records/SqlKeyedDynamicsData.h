/*
 * Keeps the settings of one keyed dynamics block next to the constants that identify it. The
 * dynamics type is given by the creator and kept, since this one class can stand for more than one
 * type. Settings are read with value() and written with setValue(), both from the base.
 */
#pragma once

#include "database/repositories/records/SqlDataItem.h"

#include "model/ModelTypes.h"
#include "model/blocks/IDynamicsProcessor.h"
#include "model/records/IKeyedDynamicsData.h"

namespace OrvennaDatabase {

class SqlKeyedDynamicsRepository;

// The stored values of one keyed dynamics block. Row of table Dynamics.
class SqlKeyedDynamicsData : public Orvenna::Database::SqlDataItem<OrvennaCore::IKeyedDynamicsData>
{
public:
    SqlKeyedDynamicsData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                         OrvennaCore::ChannelType channelType, OrvennaCore::DynamicsType dynamicsType);

    quint16 channelNumber() const { return m_channelNumber; }
    OrvennaCore::ChannelType channelType() const { return m_channelType; }
    // Returns what the constructor was given, unlike SqlMultiBandDynamicsData, which answers with
    // a fixed type. Both classes belong to table Dynamics, so a change to that table concerns
    // both.
    OrvennaCore::DynamicsType dynamicsType() const { return m_dynamicsType; }

    bool enabled() const override { return value(m_enabled); }
    void setEnabled(bool enabled) override { setValue(m_enabled, enabled); }
    OrvennaCore::KeyedDynamicsMode mode() const override { return value(m_mode); }
    void setMode(OrvennaCore::KeyedDynamicsMode mode) override { setValue(m_mode, mode); }
    bool sideChainEnabled() const override { return value(m_sideChainEnabled); }
    // Does not touch the mode or the enabled flag; the three settings are stored independently.
    void setSideChainEnabled(bool sideChainEnabled) override
    {
        setValue(m_sideChainEnabled, sideChainEnabled);
    }

private:
    friend class SqlKeyedDynamicsRepository;

    const quint16 m_channelNumber;
    const OrvennaCore::ChannelType m_channelType;
    const OrvennaCore::DynamicsType m_dynamicsType;
    Orvenna::Database::MappedSqlProperty<bool> m_enabled;
    Orvenna::Database::MappedSqlProperty<OrvennaCore::KeyedDynamicsMode> m_mode;
    Orvenna::Database::MappedSqlProperty<bool> m_sideChainEnabled;
};

} // namespace OrvennaDatabase
