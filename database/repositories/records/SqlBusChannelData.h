#pragma once

#include "database/repositories/records/SqlChannelData.h"

#include "model/ModelTypes.h"
#include "model/records/IBusChannelData.h"

namespace OrvennaDatabase {

class SqlBusChannelRepository;

// The stored values of one aux, group, master or matrix channel. Row of table Channel.
class SqlBusChannelData : public SqlFadedChannelData<OrvennaCore::IBusChannelData>
{
public:
    SqlBusChannelData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                      OrvennaCore::ChannelType channelType);

    QString controlGroupMemberIds() const override { return value(m_controlGroupMemberIds); }
    void setControlGroupMemberIds(const QString &controlGroupMemberIds) override
    {
        setValue(m_controlGroupMemberIds, controlGroupMemberIds);
    }
    OrvennaCore::BusMode busMode() const override { return value(m_busMode); }
    void setBusMode(OrvennaCore::BusMode busMode) override { setValue(m_busMode, busMode); }
    OrvennaCore::SoloBusType soloTargetBus() const override { return value(m_soloTargetBus); }
    void setSoloTargetBus(OrvennaCore::SoloBusType soloTargetBus) override
    {
        setValue(m_soloTargetBus, soloTargetBus);
    }
    quint64 gangId() const override { return value(m_gangId); }
    void setGangId(quint64 gangId) override { setValue(m_gangId, gangId); }
    Orvenna::Core::EqDynamicsOrder eqDynamicsOrder() const override { return value(m_eqDynamicsOrder); }
    void setEqDynamicsOrder(Orvenna::Core::EqDynamicsOrder eqDynamicsOrder) override
    {
        setValue(m_eqDynamicsOrder, eqDynamicsOrder);
    }

private:
    friend class SqlBusChannelRepository;

    Orvenna::Database::MappedSqlProperty<quint64> m_gangId;
    Orvenna::Database::MappedSqlProperty<QString> m_controlGroupMemberIds;
    Orvenna::Database::MappedSqlProperty<OrvennaCore::BusMode> m_busMode;
    Orvenna::Database::MappedSqlProperty<OrvennaCore::SoloBusType> m_soloTargetBus;
    Orvenna::Database::MappedSqlProperty<Orvenna::Core::EqDynamicsOrder> m_eqDynamicsOrder;
};

} // namespace OrvennaDatabase
