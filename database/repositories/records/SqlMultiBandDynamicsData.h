/*
 * Keeps the switch and mode of one multiband dynamics block. It offers the same identity getters
 * as SqlKeyedDynamicsData, but its dynamics type is fixed by the class and needs no field. The two
 * settings go through the inherited value() and setValue().
 */
#pragma once

#include "database/repositories/records/SqlDataItem.h"

#include "model/ModelTypes.h"
#include "model/blocks/IDynamicsProcessor.h"
#include "model/records/IMultiBandDynamicsData.h"

namespace OrvennaDatabase {

class SqlMultiBandDynamicsRepository;

// The stored values of one multiband dynamics block. Row of table Dynamics.
class SqlMultiBandDynamicsData : public Orvenna::Database::SqlDataItem<OrvennaCore::IMultiBandDynamicsData>
{
public:
    // Accepts a dynamics type so that its parameter list matches that of SqlKeyedDynamicsData; the
    // argument has no effect.
    SqlMultiBandDynamicsData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                             OrvennaCore::ChannelType channelType, OrvennaCore::DynamicsType);

    quint16 channelNumber() const { return m_channelNumber; }
    OrvennaCore::ChannelType channelType() const { return m_channelType; }
    // Gives MultiBandDynamicsType whatever type was passed to the constructor.
    OrvennaCore::DynamicsType dynamicsType() const { return OrvennaCore::MultiBandDynamicsType; }

    bool enabled() const override { return value(m_enabled); }
    void setEnabled(bool enabled) override { setValue(m_enabled, enabled); }
    OrvennaCore::MultiBandDynamicsMode mode() const override { return value(m_mode); }
    void setMode(OrvennaCore::MultiBandDynamicsMode mode) override { setValue(m_mode, mode); }

private:
    friend class SqlMultiBandDynamicsRepository;

    const quint16 m_channelNumber;
    const OrvennaCore::ChannelType m_channelType;
    Orvenna::Database::MappedSqlProperty<bool> m_enabled;
    Orvenna::Database::MappedSqlProperty<OrvennaCore::MultiBandDynamicsMode> m_mode;
};

} // namespace OrvennaDatabase
